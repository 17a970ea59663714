#pragma once

#include "puzzle/arithmetic.h"
#include "puzzle/hint_texts.h"

#include <array>
#include <cstdint>

namespace quorvex::four_number {

using quorvex::FirstStep;
using quorvex::Rules;

// Which values 1..50 four numbers reach, and for each the first step of one
// way there (positions 1..4, the step's two values and its result).
struct Reach {
    std::array<int, 51> ways{};  // entries 1..50: combinations ending there
    std::array<FirstStep, 51> first_step{};
};

// One pass over both shapes of a solution, ((i with j) with c) with d and
// (i with j) with (c with d). Bounded, intermediate results above 50 are
// dropped and first steps are recorded; unbounded, only missing results are.
Reach enumerate(const std::array<int, 4>& numbers, Rules rules, bool bounded);

// The first step that the bounded enumerate records for `target`, found
// without counting (a default step when the target is not reached).
FirstStep first_step_to(const std::array<int, 4>& numbers, Rules rules, int target);

// Which values 1..50 (bit v) a set of four numbers reaches: under the first
// level's rules and under the general ones, both with intermediate results
// bounded at 50, and under the general ones without a bound.
struct ReachMasks {
    std::uint64_t level_one = 0;
    std::uint64_t general = 0;
    std::uint64_t unbounded = 0;
};
ReachMasks reach_masks(const std::array<int, 4>& numbers);

// Every set of four different numbers from 1 to 12 by its set_index,
// tabulated when the program is built (by deal_table_maker, from
// reach_masks).
inline constexpr int set_count = 495;
extern const std::array<ReachMasks, set_count> known_reach;

}  // namespace quorvex::four_number
