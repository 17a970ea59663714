/*
 * Queues steps in a deque and runs one per tick of a single ticker. Queuing a step while the
 * ticker is idle starts it, and the ticker stops once the queue runs dry.
 */
#include "warmup/pause_chain.h"

namespace quorvex::warmup {

PauseChain::PauseChain(TimerFactory& timers, int pause_ms)
    : ticker_(timers.make_ticker(pause_ms, [this] { tick(); }))
{
}

void PauseChain::then(std::function<void()> step)
{
    steps_.push_back(std::move(step));
    if (!ticker_->is_active())
        ticker_->start();
}

void PauseChain::cancel()
{
    ticker_->stop();
    steps_.clear();
}

void PauseChain::tick()
{
    if (steps_.empty()) {
        ticker_->stop();
        return;
    }
    auto step = std::move(steps_.front());
    steps_.pop_front();
    // The ticker stops before the step runs, so a step that calls then() finds it idle and
    // restarts it for what it queues.
    if (steps_.empty())
        ticker_->stop();
    step();  // may queue more steps, or cancel
}

}  // namespace quorvex::warmup
