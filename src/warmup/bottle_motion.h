#pragma once

#include "core/random.h"

#include <array>

namespace quorvex::warmup {

struct Spot {
    int x = 0;
    int y = 0;
    friend bool operator==(const Spot&, const Spot&) = default;
};

// The ten coloured squares of the warm-up bottle, in window pixels (top-left
// corners). Each tick every square still inside takes a step up, down, left,
// right or none, kept within the bottle's outline; they drift towards the
// mouth, where they leave one at a time.
class BottleMotion {
public:
    static constexpr int square_count = 10;
    static constexpr int square_size = 28;
    static constexpr int step_size = 9;
    // A square whose left edge lies between these and whose top has risen
    // to mouth_top is at the mouth.
    static constexpr int mouth_left = 199;
    static constexpr int mouth_right = 361;
    static constexpr int mouth_top = 226;

    BottleMotion();

    // Every square back inside at its starting place.
    void restart();
    void step(Random& random);
    // The first square inside that has reached the mouth, or -1.
    int square_at_mouth() const;
    void leave(int square);

    Spot place(int square) const { return places_[static_cast<std::size_t>(square)]; }
    bool inside(int square) const { return inside_[static_cast<std::size_t>(square)]; }
    static Spot start_place(int square);

    // Whether a square with its top-left corner here lies within the outline.
    static bool fits(Spot spot);

private:
    std::array<Spot, square_count> places_{};
    std::array<bool, square_count> inside_{};
};

}  // namespace quorvex::warmup
