#include "puzzle/arithmetic.h"

#include <algorithm>
#include <utility>

namespace quorvex {

std::array<int, 4> combine_pair(int x, int y)
{
    const int larger = std::max(x, y);
    const int smaller = std::min(x, y);

    // Widened first so a large pair cannot overflow before the limit test.
    const long long product = static_cast<long long>(x) * y;
    const int times = product < 10000 ? static_cast<int>(product) : no_result;

    const int quotient =
        (x != 0 && y != 0 && larger % smaller == 0) ? larger / smaller : no_result;

    return {x + y, larger - smaller, times, quotient};
}

std::array<int, 4> combine_pair_level_one(int a, int b)
{
    int product = no_result;
    if (a == 0 || b == 0)
        product = 0;
    else if (a == 1)
        product = b;
    else if (b == 1)
        product = a;
    else if (b == 2)
        product = a + a;
    else if (a == 2)
        product = b + b;

    // The cases are tried one after another; a later one that holds wins.
    int quotient = no_result;
    if (a != 0 && b != 0) {
        if (a == 1)
            quotient = b;
        if (b == 1)
            quotient = a;
        const int other = a == 2 ? b : a;
        if ((a == 2 || b == 2) && other > 2)
            quotient = other % 2 == 0 ? other / 2 : no_result;
        if (a == b)
            quotient = 1;
        if (a == 2 * b || b == 2 * a)
            quotient = 2;
    }
    return {a + b, std::max(a, b) - std::min(a, b), product, quotient};
}

std::array<int, 4> combine_by(Rules rules, int a, int b)
{
    return rules == Rules::level_one ? combine_pair_level_one(a, b) : combine_pair(a, b);
}

bool divides_evenly(int a, int b)
{
    // Nothing divides by zero, and zero has no quotient in combine_pair
    // either, so a step with a zero is refused rather than crashing.
    if (a == 0 || b == 0)
        return false;
    const int larger = std::max(a, b);
    const int smaller = std::min(a, b);
    return larger % smaller == 0;
}

StepResult complete_step(int first, Operation operation, int second)
{
    StepResult step{first, second, 0, false};
    const bool larger_first = operation == Operation::minus || operation == Operation::divides;
    if (larger_first && step.first < step.second) {
        std::swap(step.first, step.second);
        step.swapped = true;
    }
    switch (operation) {
    case Operation::plus:
        step.result = step.first + step.second;
        break;
    case Operation::minus:
        step.result = step.first - step.second;
        break;
    case Operation::times:
        step.result = step.first * step.second;
        break;
    case Operation::divides:
        // The board checks divides_evenly before a divide step completes;
        // an unchecked inexact step gets no result instead of a truncated one.
        step.result = divides_evenly(step.first, step.second) ? step.first / step.second : no_result;
        break;
    }
    return step;
}

}  // namespace quorvex
