/*
 * Gives the splash colour of step k: blue falls by tenths of 255 while red and green rise by the
 * same steps, all rounded half to even.
 */
#include "core/fade.h"

#include "core/captions.h"

namespace quorvex {

namespace {

int blue_part(int k)
{
    return static_cast<int>(round_half_even((1 - 0.1 * k) * 255));
}

}  // namespace

Rgb fade_colour(int k)
{
    const int yellow = static_cast<int>(round_half_even(0.1 * k * 255));
    return {yellow, yellow, blue_part(k)};
}

Rgb fade_shadow_colour(int k)
{
    return {0, 0, blue_part(k)};
}

}  // namespace quorvex
