/*
 * Turns one uniform number into a 1..n draw: n = 6 and 0.5 give floor(3.0) + 1 = 4.
 */
#include "core/random.h"

#include <cmath>

namespace quorvex {

int draw(Random& random, int n)
{
    return static_cast<int>(std::floor(n * random.uniform())) + 1;
}

}  // namespace quorvex
