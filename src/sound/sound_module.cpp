// The real sound system as a loadable module: Qt Multimedia and the audio
// libraries behind it are loaded only when the game loads this.
#include "sound/qt_sound.h"
#include "sound/sound_module.h"

#include <QtGlobal>

extern "C" Q_DECL_EXPORT quorvex::Sound* QUORVEX_SOUND_MODULE_ENTRY(const std::filesystem::path& working_directory)
{
    return new quorvex::QtSound(working_directory);
}
