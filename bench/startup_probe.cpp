/*
 * StartupProbe measures times from the start moment passed as the first argument. notify notes
 * when the first window is exposed. idle runs on the dispatcher's aboutToBlock and notes the first
 * wait after that exposure. Without --watch it then finishes at once; otherwise it starts a 5 ms
 * timer, whose tick tracks the longest gap between timeouts until the watch period ends. finish
 * prints the line and exits without any teardown.
 */
#include "startup_probe.h"

#include "peak_memory.h"

#include <QAbstractEventDispatcher>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

namespace {

constexpr int watch_interval_ms = 5;

std::int64_t now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

StartupProbe::StartupProbe(int& argc, char** argv)
    : QApplication(argc, argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s START_NS [--watch MS]\n", argv[0]);
        std::exit(2);
    }
    started_ns_ = std::stoll(argv[1]);
    // i + 1 < argc ignores a trailing --watch that has no value, and a later --watch overrides an
    // earlier one.
    for (int i = 2; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--watch") == 0)
            watch_ms_ = std::stoll(argv[i + 1]);
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &StartupProbe::idle);
}

bool StartupProbe::notify(QObject* receiver, QEvent* event)
{
    const bool expose = event->type() == QEvent::Expose;
    // The base notify runs first, so the expose handler has painted before the time is taken.
    const bool handled = QApplication::notify(receiver, event);
    // The expose handler paints the window's first frame.
    if (expose && !window_shown_) {
        if (auto* window = qobject_cast<QWindow*>(receiver); window && window->isExposed()) {
            first_window_ns_ = now_ns() - started_ns_;
            window_shown_ = true;
        }
    }
    return handled;
}

void StartupProbe::idle()
{
    if (!window_shown_ || idle_seen_)
        return;
    idle_ns_ = now_ns() - started_ns_;
    idle_seen_ = true;
    // finish never returns, so the watch timer is made only when watching.
    if (watch_ms_ <= 0)
        finish();
    // The first gap is measured from the idle moment.
    last_tick_ns_ = now_ns();
    auto* timer = new QTimer(this);
    timer->setTimerType(Qt::PreciseTimer);
    connect(timer, &QTimer::timeout, this, &StartupProbe::tick);
    timer->start(watch_interval_ms);
}

void StartupProbe::tick()
{
    const std::int64_t now = now_ns();
    longest_gap_ns_ = std::max(longest_gap_ns_, now - last_tick_ns_);
    last_tick_ns_ = now;
    // watch_ms_ is in milliseconds and counts from idle: with --watch 2000, the probe ends once
    // 2,000,000,000 ns have passed since idle.
    if (now - started_ns_ - idle_ns_ >= watch_ms_ * 1'000'000)
        finish();
}

void StartupProbe::finish()
{
    // The stall is the longest gap minus the timer's own 5 ms, e.g. a 12 ms gap gives a 7 ms
    // stall; it is 0 if no tick ran and is clamped at 0 when printed.
    const std::int64_t stall = longest_gap_ns_ > 0 ? longest_gap_ns_ - watch_interval_ms * 1'000'000LL : 0;
    std::printf("%lld %lld %lld %lld\n", static_cast<long long>(first_window_ns_), static_cast<long long>(idle_ns_),
                static_cast<long long>(std::max<std::int64_t>(stall, 0)), bench::peak_resident_bytes());
    std::fflush(stdout);
    // Tearing the program down is no part of its start-up.
    _exit(0);
}
