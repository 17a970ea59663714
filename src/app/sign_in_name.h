#pragma once

#include <QString>

#include <span>
#include <string>

namespace quorvex {

// Why a typed name cannot sign a new player in.
enum class NameProblem {
    none,
    empty,
    quotation_mark,     // the score file keeps names between quotation marks
    cannot_be_stored,   // a line break, or text that cannot be written back
    already_used,       // the roster has it, in some letter case
};

struct NewPlayerName {
    NameProblem problem = NameProblem::none;
    std::string full_name;  // as it will be stored, when there is no problem
};

// The checks of the new-player sign-in, in the order the player meets them,
// on the name without the blanks around it.
NewPlayerName check_new_player_name(const QString& typed, std::span<const std::string> roster);

}  // namespace quorvex
