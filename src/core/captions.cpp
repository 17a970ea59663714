/*
 * Formats whole numbers for captions and turns doubles into integers, either rounding halves to
 * even or flooring.
 */
#include "core/captions.h"

#include <cmath>

namespace quorvex {

std::string with_blank(long long value)
{
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

std::string plain(long long value)
{
    return std::to_string(value);
}

long long round_half_even(double value)
{
    const double down = std::floor(value);
    const double fraction = value - down;
    auto result = static_cast<long long>(down);
    // Only an exact half checks parity: 3.5 floors to odd 3 and becomes 4, while -2.5 floors to
    // -3, whose remainder -1 is nonzero, so it becomes -2.
    if (fraction > 0.5 || (fraction == 0.5 && result % 2 != 0))
        ++result;
    return result;
}

long long whole_part(double value)
{
    return static_cast<long long>(std::floor(value));
}

}  // namespace quorvex
