#pragma once

#include "core/random.h"
#include "puzzle/arithmetic.h"
#include "puzzle/hint_texts.h"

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

// How five numbers reach the values 1..50 by the three shapes of a solution
// the game counts, each with its own conditions on the positions taken:
//   ((a with b) with c) with (d with e)
//   ((a with b) with (c with d)) with e
//   (a with b) with ((c with d) with e)
// Intermediate results of 51 or more take no part. Each value keeps the first
// step of the last way of the first shape met, or else of the first way of
// the other two.
struct Reach {
    std::array<int, 51> ways{};  // entries 1..50
    std::array<FirstStep, 51> first_step{};
};

Reach enumerate(const std::array<int, 5>& numbers, Rules rules);

// Whether a value is a target on `level`, from its ways under the level's
// rules and under the first level's rules (not counted on level 1).
bool is_candidate(int level, int ways, int easy_ways);

// The first hint: " HINT   A + C =  13".
std::string first_step_hint(const FirstStep& step);

}  // namespace quorvex::five_number
