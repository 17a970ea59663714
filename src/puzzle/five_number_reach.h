#pragma once

#include "puzzle/arithmetic.h"
#include "puzzle/hint_texts.h"

#include <array>
#include <cstdint>

namespace quorvex::five_number {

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

// The numbers are from 0 to 50.
Reach enumerate(const std::array<int, 5>& numbers, Rules rules);

// The first step that enumerate records for `target`, found without counting
// (a default step when the target is not reached).
FirstStep first_step_to(const std::array<int, 5>& numbers, Rules rules, int target);

// Whether a value is a target on `level`, from its ways under the level's
// rules and under the first level's rules (not counted on level 1).
bool is_candidate(int level, int ways, int easy_ways);

// The targets of each level 1..4 for a set of numbers: bit v for value v.
using CandidateMasks = std::array<std::uint64_t, 4>;
CandidateMasks candidate_masks(const std::array<int, 5>& numbers);

// The candidate masks of every set of five different numbers from 1 to 18
// by its set_index, tabulated when the program is built (by
// deal_table_maker, from candidate_masks).
inline constexpr int set_count = 8568;
extern const std::array<CandidateMasks, set_count> known_candidates;

}  // namespace quorvex::five_number
