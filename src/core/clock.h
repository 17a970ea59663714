#pragma once

namespace quorvex {

struct CalendarDate {
    int year = 2000;
    int month = 1;
    int day = 1;
};

// Time as the game sees it. Elapsed times are differences of seconds(); the
// real clock is monotonic, so a game played past midnight keeps sane times.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
    virtual CalendarDate today() const = 0;
};

}  // namespace quorvex
