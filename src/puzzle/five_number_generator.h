#pragma once

#include "core/random.h"
#include "puzzle/five_number_reach.h"

#include <array>
#include <string>

namespace quorvex::five_number {

struct Deal {
    std::array<int, 5> numbers{};  // A to E: pairwise different, 1..18, ascending
    int target = 0;                // 1..50, always reachable
    std::string hint_text;
};

// Deals one problem of `level` (1..4). Every draw comes from `random` in a
// fixed order, and each attempt reseeds it before drawing the target, so a
// scripted sequence of uniforms reproduces a deal exactly.
Deal deal_problem(int level, Random& random);

// The first hint: " HINT   A + C =  13".
std::string first_step_hint(const FirstStep& step);

}  // namespace quorvex::five_number
