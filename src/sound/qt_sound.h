#pragma once

#include "core/sound.h"

#include <array>
#include <filesystem>
#include <memory>

class QSoundEffect;
class QUrl;

namespace quorvex {

// Where a cue's wave file is taken from: the working directory when the file
// is there, else the copy built into the program.
QUrl cue_source(const std::filesystem::path& working_directory, Cue cue);

// One preloaded effect per cue; the wave file in the working directory wins
// over the copy built into the program. One cue plays at a time. The audio
// system starts with the first cue, not with the module.
class QtSound final : public Sound {
public:
    explicit QtSound(std::filesystem::path working_directory);
    ~QtSound() override;
    void play(Cue cue) override;
    void beep() override;

private:
    void load();

    std::filesystem::path working_directory_;
    bool loaded_ = false;
    std::array<std::unique_ptr<QSoundEffect>, cue_count> effects_;
    QSoundEffect* playing_ = nullptr;
};

}  // namespace quorvex
