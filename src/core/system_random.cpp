#include "core/system_random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace quorvex {

namespace {

// A bijection of 64-bit numbers that spreads neighbouring inputs far apart,
// so seeds a nanosecond apart share nothing.
std::uint64_t mix(std::uint64_t x)
{
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

}  // namespace

SystemRandom::SystemRandom()
{
    // Opening the entropy source costs far more than a reseed: it is done
    // once, so a start click stays cheap.
    std::random_device source;
    entropy_ = (static_cast<std::uint64_t>(source()) << 32) | source();
    reseed();
}

double SystemRandom::uniform()
{
    const double value = std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

void SystemRandom::reseed()
{
    const auto now = static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Distinct stamps give distinct seeds: the sum with the entropy and the
    // mix are both one-to-one.
    last_stamp_ = std::max(now, last_stamp_ + 1);
    engine_.seed(mix(entropy_ + last_stamp_));
}

}  // namespace quorvex
