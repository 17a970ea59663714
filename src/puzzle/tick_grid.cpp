#include "puzzle/tick_grid.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace quorvex {

namespace {

// Clock readings and intervals in whole milliseconds come out a hair off
// their exact tick in floating point.
constexpr double tick_rounding = 1e-4;

}  // namespace

double TickGrid::time_of(long long tick) const
{
    return origin + static_cast<double>(tick) * interval_ms / 1000.0;
}

long long TickGrid::passed_by(double now) const
{
    return static_cast<long long>(std::floor((now - origin) * 1000.0 / interval_ms + tick_rounding));
}

int TickGrid::ms_until(long long tick, double now) const
{
    const double ms = std::ceil((time_of(tick) - now) * 1000.0 - tick_rounding);
    return static_cast<int>(std::clamp(ms, 0.0, static_cast<double>(INT_MAX)));
}

long long TickGrid::first_after(double moment, long long first) const
{
    const double ticks = std::floor((moment - slack_seconds - origin) * 1000.0 / interval_ms) + 1;
    if (ticks <= static_cast<double>(first))
        return first;
    return ticks >= static_cast<double>(LLONG_MAX / 2) ? LLONG_MAX / 2 : static_cast<long long>(ticks);
}

long long TickGrid::first_bonus_change(const TimeBonusRule& rule, double problem_start, std::optional<int> shown,
                                       long long first, long long last) const
{
    // Past the window the bonus is gone for good.
    if (!shown)
        return last;
    // The bonus only falls as time goes on, so the latest time a tick may
    // be worked out at is the first to see a change.
    for (long long tick = first; tick < last; ++tick)
        if (time_bonus(rule, time_of(tick) + slack_seconds - problem_start) != shown)
            return tick;
    return last;
}

}  // namespace quorvex
