#pragma once

#include <array>
#include <string_view>

namespace quorvex {

// The nineteen sound cues, one per wave file.
enum class Cue {
    pop,
    drop2,
    shhh,
    type,
    tada,
    right,
    cheer,
    waytogo,
    whoosh,
    superb,
    m_error,
    musica,
    excelnt,
    greatjob,
    laserppt,
    ds9sting,
    applause,
    cor_glis,
    drumroll,
};

inline constexpr int cue_count = 19;

// The wave file of a cue, as it is named in the working directory.
std::string_view cue_file_name(Cue cue);

// Every cue, in enum order.
const std::array<Cue, cue_count>& all_cues();

// The six praise cues in the order of a 1..6 draw.
const std::array<Cue, 6>& praise_cues();

// Plays cues. Callers test sound_on first; the player does not.
class Sound {
public:
    virtual ~Sound() = default;
    // Starts the cue at once; a cue already playing is replaced.
    virtual void play(Cue cue) = 0;
    virtual void beep() = 0;
};

}  // namespace quorvex
