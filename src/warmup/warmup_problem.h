#pragma once

#include "core/random.h"
#include "puzzle/arithmetic.h"

#include <array>
#include <vector>

namespace quorvex::warmup {

// The three drills: basic (one operation, game_number -5..-2), intermediate
// (-1) and advanced (0).
enum class Kind { basic, intermediate, advanced };

Kind kind_of(int game_number);

// The operation a basic warm-up drills: -2 plus, -3 minus, -4 times, -5 divides.
Operation basic_operation(int game_number);

// One multiple-choice problem.
struct Problem {
    int x1 = 0;  // the larger operand
    int x2 = 0;
    // Sum, difference, product and quotient; no_result where there is none.
    std::array<int, 4> results{};
    // The five choices, ascending.
    std::array<int, 5> choices{};
    // Basic and intermediate: the one correct choice.
    int answer = 0;
    // Advanced: the correct choices, the distinct results in the order sum,
    // difference, product, quotient (1 to 4 of them).
    std::vector<int> distinct_results;
};

// Deals a problem for game_number -5..0. The generator reseeds at the start,
// and again after the common draw in the basic warm-ups; every later draw
// comes in a fixed order, so a scripted sequence reproduces a problem.
Problem generate_problem(int game_number, Random& random);

// The operation shown for a result on the operands: the last of plus, minus,
// divide, times (tested in that order) that gives it. Plus when none does.
Operation operation_for(const Problem& problem, int number);

// Whether `number` is one of the four results.
bool is_result(const Problem& problem, int number);

}  // namespace quorvex::warmup
