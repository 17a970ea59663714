#pragma once

#include <functional>
#include <memory>

namespace quorvex {

// A repeating timer owned by a screen. Real ones are QTimers; in tests a fake
// time fires them in order as it advances.
class Ticker {
public:
    virtual ~Ticker() = default;
    virtual void start() = 0;
    // Starts with the first tick first_ms from now; the later ones follow
    // every interval after it. Restarts a running ticker.
    virtual void start_in(int first_ms) = 0;
    virtual void stop() = 0;
    virtual bool is_active() const = 0;
    virtual int interval_ms() const = 0;
};

class TimerFactory {
public:
    virtual ~TimerFactory() = default;
    // A stopped ticker that calls on_tick every interval_ms once started.
    virtual std::unique_ptr<Ticker> make_ticker(int interval_ms, std::function<void()> on_tick) = 0;
};

}  // namespace quorvex
