#pragma once

#include "core/random.h"

#include <deque>
#include <stdexcept>

namespace quorvex::testing {

// Uniforms from a script that end in an exception instead of a fallback, so a
// probe of a generator cannot loop for ever.
class FiniteRandom final : public Random {
public:
    explicit FiniteRandom(std::deque<double> script) : script_(std::move(script)) {}
    double uniform() override
    {
        if (script_.empty())
            throw std::out_of_range("script ran out");
        const double value = script_.front();
        script_.pop_front();
        return value;
    }
    void reseed() override {}
    bool used_up() const { return script_.empty(); }

private:
    std::deque<double> script_;
};

}  // namespace quorvex::testing
