#pragma once

#include "core/random.h"
#include "core/text.h"

namespace quorvex {

// The hint of a problem that has no solution, before translation.
inline constexpr const char* no_solution_hint =
    QUORVEX_TEXT_NOOP("quorvex::hints", "Oops - there is no solution!");

// Whether a problem on a level with unsolvable problems is one: a draw from
// 1..4 gives 3, never more than two in a game, and problems 9 and 10 while
// fewer than two have come. The draw is made every time.
bool draw_unsolvable(Random& random, int problem_number, int unsolvable_dealt);

}  // namespace quorvex
