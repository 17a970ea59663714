#pragma once

#include <array>
#include <cstdint>

namespace quorvex::three_number {

// The first step of the first way met to a value: pair code 1..3 (A with B,
// A with C, B with C), the pair's lower-lettered number, operation code 1..4
// and the other number.
struct PairStep {
    int pair = 0;
    int p = 0;
    int operation = 0;
    int q = 0;
};

// Entries 1..50 are read by the target scan; values are counted below 50 only.
inline constexpr int value_limit = 50;

// Every way of pair, first operation and second operation to each value.
// The wide form lets the first result grow past the table (a product later
// divided down) and keeps no first steps.
struct Enumeration {
    std::array<int, value_limit + 1> ways{};
    std::array<PairStep, value_limit + 1> first_step{};
};
Enumeration enumerate(const std::array<int, 3>& numbers, bool wide);

// The first step enumerate records for `target`, found without counting (a
// default step, pair 0, when the target is not reached).
PairStep first_step_to(const std::array<int, 3>& numbers, int target);

// What a set of three numbers reaches, bit v for value v: by the full
// enumeration, the wide one and the first level's rules, and which values
// have exactly one way. The counts do not depend on the order of the three.
struct SetMasks {
    std::uint64_t reach = 0;
    std::uint64_t one_way = 0;
    std::uint64_t wide_reach = 0;
    std::uint64_t wide_one_way = 0;
    std::uint64_t level_one = 0;
};
SetMasks set_masks(const std::array<int, 3>& numbers);

// Every set of three different numbers from 1 to 18 by its set_index,
// tabulated when the program is built (by deal_table_maker, from set_masks).
inline constexpr int set_count = 816;
extern const std::array<SetMasks, set_count> known_sets;

}  // namespace quorvex::three_number
