#pragma once

#include "core/random.h"
#include "core/twister.h"

#include <cstdint>

namespace quorvex {

// Mersenne twister seeded from the clock and from the system's entropy
// source, drawn once. Each reseed takes a clock stamp later than the last
// one, so no two reseeds of a run ever start the same sequence.
class SystemRandom final : public Random {
public:
    SystemRandom();
    double uniform() override;
    void reseed() override;

private:
    Twister64 engine_;
    std::uint64_t entropy_ = 0;
    std::uint64_t last_stamp_ = 0;
};

}  // namespace quorvex
