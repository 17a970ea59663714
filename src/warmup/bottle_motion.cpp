#include "warmup/bottle_motion.h"

#include <algorithm>

namespace quorvex::warmup {

namespace {

// The inside of the bottle: a neck over the mouth, shoulders that widen to
// the body, a flat bottom. Top-left corners of a square, window pixels.
constexpr int neck_top = 219;
constexpr int shoulder_top = 250;
constexpr int body_top = 292;
constexpr int body_left = 112;
constexpr int body_right = 450;
constexpr int bottom = 364;
constexpr int centre_x = (BottleMotion::mouth_left + BottleMotion::mouth_right) / 2;

constexpr std::array<Spot, BottleMotion::square_count> start_places{{
    {170, 296}, {232, 292}, {294, 298}, {356, 293}, {418, 297},
    {130, 340}, {196, 336}, {262, 344}, {326, 338}, {392, 342},
}};

struct Span {
    int left;
    int right;
};

// Where a square's left edge may lie with its top at y; the outline narrows
// upwards, so the top edge is the one that can touch it.
Span span_at(int y)
{
    if (y < shoulder_top)
        return {BottleMotion::mouth_left, BottleMotion::mouth_right};
    if (y >= body_top)
        return {body_left, body_right};
    const double t = static_cast<double>(y - shoulder_top) / (body_top - shoulder_top);
    return {BottleMotion::mouth_left - static_cast<int>(t * (BottleMotion::mouth_left - body_left)),
            BottleMotion::mouth_right + static_cast<int>(t * (body_right - BottleMotion::mouth_right))};
}

Spot toward_centre(Spot spot, int sign)
{
    const int gap = centre_x - spot.x;
    const int step = std::min(BottleMotion::step_size, std::abs(gap));
    return {spot.x + sign * (gap < 0 ? -step : step), spot.y};
}

}  // namespace

BottleMotion::BottleMotion()
{
    restart();
}

Spot BottleMotion::start_place(int square)
{
    return start_places[static_cast<std::size_t>(square)];
}

bool BottleMotion::fits(Spot spot)
{
    if (spot.y < neck_top || spot.y > bottom)
        return false;
    const Span span = span_at(spot.y);
    return spot.x >= span.left && spot.x <= span.right;
}

void BottleMotion::restart()
{
    places_ = start_places;
    inside_.fill(true);
}

void BottleMotion::step(Random& random)
{
    for (int i = 0; i < square_count; ++i) {
        if (!inside(i))
            continue;
        Spot& spot = places_[static_cast<std::size_t>(i)];
        const Spot up{spot.x, spot.y - step_size};
        // Mostly up, sometimes towards the middle, now and then back.
        const double u = random.uniform();
        Spot next = spot;
        if (u < 0.55)
            next = fits(up) ? up : toward_centre(spot, 1);
        else if (u < 0.75)
            next = toward_centre(spot, 1);
        else if (u < 0.83)
            next = spot;
        else if (u < 0.92)
            next = {spot.x, spot.y + step_size};
        else
            next = toward_centre(spot, -1);
        if (fits(next))
            spot = next;
    }
}

int BottleMotion::square_at_mouth() const
{
    for (int i = 0; i < square_count; ++i) {
        const Spot spot = place(i);
        if (inside(i) && spot.y <= mouth_top && spot.x >= mouth_left && spot.x <= mouth_right)
            return i;
    }
    return -1;
}

void BottleMotion::leave(int square)
{
    inside_[static_cast<std::size_t>(square)] = false;
}

}  // namespace quorvex::warmup
