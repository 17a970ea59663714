#pragma once

#include <functional>
#include <vector>

namespace quorvex {

// A timed animation as a table of (counter, action). While the script runs,
// every tick runs the actions listed for the counter's current value and then
// raises the counter by one. After its last action a script keeps counting
// and nothing further happens.
class TickScript {
public:
    struct Step {
        int counter;
        std::function<void()> action;
    };

    TickScript() = default;
    explicit TickScript(std::vector<Step> steps);

    // Runs from counter 0.
    void start();
    void stop();
    bool running() const { return running_; }

    int counter() const { return counter_; }
    // Moves a running script to another point of its table.
    void set_counter(int counter) { counter_ = counter; }

    void tick();

private:
    std::vector<Step> steps_;
    int counter_ = 0;
    bool running_ = false;
};

}  // namespace quorvex
