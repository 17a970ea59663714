#include "core/system_random.h"

#include <chrono>
#include <cmath>

namespace quorvex {

SystemRandom::SystemRandom()
{
    reseed();
}

double SystemRandom::uniform()
{
    const double value = std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

void SystemRandom::reseed()
{
    std::random_device entropy;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{static_cast<std::uint64_t>(now), ++reseeds_,
                      static_cast<std::uint64_t>(entropy()), static_cast<std::uint64_t>(entropy())};
    engine_.seed(seq);
}

}  // namespace quorvex
