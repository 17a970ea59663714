#pragma once

#include "core/sound.h"

#include <QtGlobal>

#include <filesystem>

// The one entry point of a sound module: makes the module's sound system for
// the given working directory. The caller owns the result; the module stays
// loaded for the rest of the run.
#define QUORVEX_SOUND_MODULE_ENTRY quorvex_make_sound_v1

namespace quorvex {

using SoundModuleEntry = Sound* (*)(const std::filesystem::path& working_directory);

// The entry point's symbol name. Its version changes with Sound or the entry's
// signature, so a module from another build is refused rather than misused.
inline constexpr const char* sound_module_entry_name = QT_STRINGIFY(QUORVEX_SOUND_MODULE_ENTRY);

}  // namespace quorvex
