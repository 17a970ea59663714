// A sound module that records what it is asked to play, for the loading
// side's tests.
#include "sound/sound_module.h"

#include <vector>

namespace {

std::vector<quorvex::Cue> played;

class RecordingSound final : public quorvex::Sound {
public:
    RecordingSound() { played.clear(); }
    void play(quorvex::Cue cue) override { played.push_back(cue); }
    void beep() override {}
};

}  // namespace

extern "C" Q_DECL_EXPORT quorvex::Sound* QUORVEX_SOUND_MODULE_ENTRY(const std::filesystem::path&)
{
    return new RecordingSound;
}

extern "C" Q_DECL_EXPORT const std::vector<quorvex::Cue>* fake_sound_played()
{
    return &played;
}
