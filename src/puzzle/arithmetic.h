#pragma once

#include <array>

namespace quorvex {

// The value combine_pair gives for an operation with no admissible result.
inline constexpr int no_result = -1000;

// The four operations of a step, numbered as the game numbers them.
enum class Operation { plus = 1, minus = 2, times = 3, divides = 4 };

// The arithmetic of one step: sum, difference (never negative), product
// (below 10000 only) and exact quotient of the larger by the smaller (1 for
// equal numbers), in that order. Operand order never matters.
std::array<int, 4> combine_pair(int x, int y);

// The same under the first level's rules of the four- and five-number games:
// sum and difference as above, but a product or quotient only in the easy
// cases (by 0, 1 or 2, a number by itself, a number and its double).
std::array<int, 4> combine_pair_level_one(int a, int b);

// Which of the two a generator combines with.
enum class Rules { general, level_one };
std::array<int, 4> combine_by(Rules rules, int a, int b);

// A divide step is allowed when the larger number is a multiple of the
// smaller one (equal numbers divide).
bool divides_evenly(int a, int b);

// A completed step as the board shows it: minus and divide put the larger
// number first.
struct StepResult {
    int first = 0;
    int second = 0;
    int result = 0;
    bool swapped = false;  // the operands changed places
};
StepResult complete_step(int first, Operation operation, int second);

}  // namespace quorvex
