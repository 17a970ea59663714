#pragma once

namespace quorvex {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

// Step k (0..10) of the splash fade: the line goes from blue to yellow while
// its shadow goes from blue to black.
Rgb fade_colour(int k);
Rgb fade_shadow_colour(int k);

}  // namespace quorvex
