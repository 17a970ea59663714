#include "core/tick_script.h"

namespace quorvex {

TickScript::TickScript(std::vector<Step> steps)
    : steps_(std::move(steps))
{
}

void TickScript::start()
{
    counter_ = 0;
    running_ = true;
}

void TickScript::stop()
{
    running_ = false;
}

void TickScript::tick()
{
    if (!running_)
        return;
    // Read once, so that an action moving the counter runs no other step in
    // this tick.
    const int now = counter_;
    for (const Step& step : steps_)
        if (step.counter == now)
            step.action();
    ++counter_;
}

}  // namespace quorvex
