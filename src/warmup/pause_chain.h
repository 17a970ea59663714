#pragma once

#include "core/ticker.h"

#include <deque>
#include <functional>
#include <memory>

namespace quorvex::warmup {

// Steps that run one pause apart while the program goes on handling events:
// a timer continuation, never a nested event loop. Cancelling drops every
// step still waiting.
class PauseChain {
public:
    PauseChain(TimerFactory& timers, int pause_ms);

    // Runs `step` one pause after the step queued before it, or one pause
    // from now when nothing is waiting.
    void then(std::function<void()> step);
    void cancel();
    bool pending() const { return !steps_.empty(); }

private:
    void tick();

    std::unique_ptr<Ticker> ticker_;
    std::deque<std::function<void()>> steps_;
};

}  // namespace quorvex::warmup
