/*
 * Maps each sound cue to its wave file name and keeps two fixed cue lists, each built once on
 * first use and returned by reference.
 */
#include "core/sound.h"

namespace quorvex {

std::string_view cue_file_name(Cue cue)
{
    switch (cue) {
    case Cue::pop: return "pop.wav";
    case Cue::drop2: return "drop2.wav";
    case Cue::shhh: return "shhh.wav";
    case Cue::type: return "type.wav";
    case Cue::tada: return "tada.wav";
    case Cue::right: return "right.wav";
    case Cue::cheer: return "cheer.wav";
    case Cue::waytogo: return "waytogo.wav";
    case Cue::whoosh: return "whoosh.wav";
    case Cue::superb: return "superb.wav";
    case Cue::m_error: return "m_error.wav";
    // Names are returned exactly as written here, including this capital letter and the applause
    // file's differing spelling.
    case Cue::musica: return "Musica.wav";
    case Cue::excelnt: return "excelnt.wav";
    case Cue::greatjob: return "greatjob.wav";
    case Cue::laserppt: return "laserppt.wav";
    case Cue::ds9sting: return "ds9sting.wav";
    case Cue::applause: return "5applaus.wav";
    case Cue::cor_glis: return "cor_glis.wav";
    case Cue::drumroll: return "drumroll.wav";
    }
    // Reached only for a value outside the enum, and yields an empty name.
    return {};
}

const std::array<Cue, cue_count>& all_cues()
{
    // A function-local static is built on the first call and shared by every later caller.
    static const std::array<Cue, cue_count> cues{
        Cue::pop, Cue::drop2, Cue::shhh, Cue::type, Cue::tada, Cue::right, Cue::cheer,
        Cue::waytogo, Cue::whoosh, Cue::superb, Cue::m_error, Cue::musica, Cue::excelnt,
        Cue::greatjob, Cue::laserppt, Cue::ds9sting, Cue::applause, Cue::cor_glis, Cue::drumroll,
    };
    return cues;
}

const std::array<Cue, 6>& praise_cues()
{
    // A draw of 1 picks cor_glis and 6 picks superb, so the index is the draw minus one.
    static const std::array<Cue, 6> cues{
        Cue::cor_glis, Cue::right, Cue::greatjob, Cue::waytogo, Cue::excelnt, Cue::superb,
    };
    return cues;
}

}  // namespace quorvex
