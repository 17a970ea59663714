#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace quorvex {

// A first step the generators record for a target: positions i < j (from 1),
// their values p and q, and the step's result.
struct FirstStep {
    int i = 0;
    int j = 0;
    int p = 0;
    int q = 0;
    int result = 0;
};

// The step and its value as a first hint names it, after its prefix:
// "A + C =  13". When two readings hold (1 and 2 give 2 both as 1 x 2 and as
// 2 / 1) the last of sum, difference, product, quotient wins.
std::string name_first_step(const FirstStep& step);

// A given number with its letter, as the step checks move them about.
struct Lettered {
    int value = 0;
    std::string letter;
};

// The given numbers lettered "A", "B", ... in dealt order.
template <std::size_t N>
std::array<Lettered, N> lettered(const std::array<int, N>& numbers)
{
    std::array<Lettered, N> at;
    for (std::size_t k = 0; k < N; ++k)
        at[k] = {numbers[k], std::string(1, static_cast<char>('A' + k))};
    return at;
}

// Brings the first step's operands to the front, letters with them. The swaps
// rotate the numbers in between, so those left keep their ascending order.
template <std::size_t N>
void bring_step_to_front(std::array<Lettered, N>& at, int first, int second)
{
    for (std::size_t k = 1; k < N; ++k)
        if (at[0].value != first)
            std::swap(at[0], at[k]);
    for (std::size_t k = 2; k < N; ++k)
        if (at[1].value != second)
            std::swap(at[1], at[k]);
}

// The player's first step in brackets, "(D X A)", read from its result; when
// two readings hold the last of +, -, X, / wins.
std::string bracketed_step(const Lettered& first, const Lettered& second, int result);

// The given numbers after the player's first step: its operands in front, the
// numbers left after them, and the step in brackets.
template <std::size_t N>
struct AfterFirstStep {
    std::array<Lettered, N> at;
    std::string first_step;
};

template <std::size_t N>
AfterFirstStep<N> after_first_step(const std::array<int, N>& numbers, int first, int second, int result)
{
    AfterFirstStep<N> after{lettered(numbers), {}};
    bring_step_to_front(after.at, first, second);
    after.first_step = bracketed_step(after.at[0], after.at[1], result);
    return after;
}

// A second hint: "HINT  D - B =  5".
std::string second_hint_text(const std::string& step, int value);

// A first hint as the board shows it: "HINT    A + C =  13", or in combat
// "First step of problem:  A + C =  13".
std::string first_hint_text(const std::string& step, bool combat_mode);

}  // namespace quorvex
