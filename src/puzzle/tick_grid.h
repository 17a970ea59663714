#pragma once

#include "puzzle/scoring.h"

#include <optional>

namespace quorvex {

// The times of a repeating timer's ticks: tick n falls n intervals after the
// origin (clock seconds). A timer that sleeps over ticks that would change
// nothing wakes on this grid, so the ticks the player sees keep their phase.
struct TickGrid {
    double origin = 0;
    int interval_ms = 70;

    // A real timer fires late, never early; within this a tick may still
    // count as on time, so a change that close to a tick wakes the timer.
    static constexpr double slack_seconds = 0.005;

    double time_of(long long tick) const;
    // The last tick due by `now`.
    long long passed_by(double now) const;
    // Milliseconds from `now` until the tick, never less than it needs.
    int ms_until(long long tick, double now) const;
    // The first tick from `first` on that may come after `moment`.
    long long first_after(double moment, long long first) const;
    // The first tick in [first, last) whose time bonus, counted from
    // `problem_start`, may differ from `shown`; last when none does.
    long long first_bonus_change(const TimeBonusRule& rule, double problem_start, std::optional<int> shown,
                                 long long first, long long last) const;
};

}  // namespace quorvex
