#pragma once

#include "core/random.h"
#include "puzzle/four_number_reach.h"

#include <array>
#include <string>

namespace quorvex::four_number {

// What a deal reads from the game in progress.
struct DealContext {
    int level = 1;             // 1..4 (game_number - 4)
    bool combat_mode = false;
    int problem_number = 1;    // already advanced to the problem being dealt
    int unsolvable_dealt = 0;  // unsolvable problems dealt so far in this game
};

struct Deal {
    std::array<int, 4> numbers{};  // A to D: pairwise different, ascending
    int target = 0;
    bool unsolvable = false;       // the caller adds 1 to its unsolvable_dealt count
    std::string hint_text;
};

// Deals one problem; every draw comes from `random` in a fixed order, so a
// scripted sequence of uniforms reproduces a deal exactly.
Deal deal_problem(const DealContext& context, Random& random);

// The first-step hint for a recorded step: "HINT    A + C =  9" (the combat
// prefix when combat_mode).
std::string first_step_hint(const FirstStep& step, bool combat_mode);

}  // namespace quorvex::four_number
