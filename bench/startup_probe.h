#pragma once

#include <QApplication>

#include <chrono>
#include <cstdint>

// A QApplication that reports how a start-up went, for scripts/bench. It
// prints one line and ends the process:
//   first_window_ns idle_ns stall_ns peak_rss_bytes
// first_window_ns: from the moment given as the first argument (monotonic
// clock, nanoseconds, taken by the caller just before starting this program)
// until the first window has been exposed and painted; idle_ns: until the
// event loop first waits with that window shown; stall_ns: the longest delay
// of a 5 ms timer over the --watch milliseconds after the first window (0
// without --watch); peak_rss_bytes: the peak resident size at the end.
class StartupProbe final : public QApplication {
public:
    StartupProbe(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;

private:
    void idle();
    void tick();
    [[noreturn]] void finish();

    std::int64_t started_ns_ = 0;
    std::int64_t watch_ms_ = 0;
    bool window_shown_ = false;
    bool idle_seen_ = false;
    std::int64_t first_window_ns_ = 0;
    std::int64_t idle_ns_ = 0;
    std::int64_t last_tick_ns_ = 0;
    std::int64_t longest_gap_ns_ = 0;
};
