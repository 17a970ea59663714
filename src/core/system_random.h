#pragma once

#include "core/random.h"

#include <cstdint>
#include <random>

namespace quorvex {

// Mersenne twister seeded from the clock, the reseed count and the system's
// entropy source, so two reseeds in the same clock tick still differ.
class SystemRandom final : public Random {
public:
    SystemRandom();
    double uniform() override;
    void reseed() override;

private:
    std::mt19937_64 engine_;
    std::uint64_t reseeds_ = 0;
};

}  // namespace quorvex
