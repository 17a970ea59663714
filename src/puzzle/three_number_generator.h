#pragma once

#include "core/random.h"

#include <array>
#include <string>

namespace quorvex::three_number {

// What a deal reads from the game in progress.
struct DealContext {
    int level = 1;              // 1..4 (game_number on the three-number screen)
    bool combat_mode = false;
    int problem_number = 1;     // already advanced to the problem being dealt
    int unsolvable_dealt = 0;   // unsolvable problems dealt so far in this game
};

struct Deal {
    std::array<int, 3> numbers{};  // A, B, C: pairwise different
    int target = 0;
    bool unsolvable = false;       // the caller adds 1 to its unsolvable_dealt count
    std::string hint_text;
};

// Deals one problem; every draw comes from `random` in a fixed order, so a
// scripted sequence of uniforms reproduces a deal exactly.
Deal deal_problem(const DealContext& context, Random& random);

// The hint for a solvable target: the first step of the first way the deal's
// enumeration meets ("HINT    A + B =  7"; the combat prefix when
// combat_mode). Empty when the target cannot be reached.
std::string first_step_hint(const std::array<int, 3>& numbers, int target, bool combat_mode);

// A first step is accepted when its result and the remaining number can still
// reach the target by one of the four operations of combine_pair.
bool first_step_can_reach(int remaining, int result, int target);

}  // namespace quorvex::three_number
