/*
 * Decides whether a problem is unsolvable, always making the 1..4 draw first.
 */
#include "puzzle/unsolvable_draw.h"

namespace quorvex {

bool draw_unsolvable(Random& random, int problem_number, int unsolvable_dealt)
{
    const bool drawn = draw(random, 4) == 3;
    if (unsolvable_dealt >= 2)
        return false;
    return drawn || problem_number == 9 || problem_number == 10;
}

}  // namespace quorvex
