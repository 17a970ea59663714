#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace quorvex {

// How many sets of r numbers can be taken from n.
constexpr int sets_of(int n, int r)
{
    if (r < 0 || n < r)
        return 0;
    long long count = 1;
    for (int t = 1; t <= r; ++t)
        count = count * (n - r + t) / t;
    return static_cast<int>(count);
}

// The place of a set of different numbers from 1 up, given ascending, among
// all sets of its size: 0 for {1, ..., N}, then by the combinatorial number
// system, so that the sets drawn from 1..n take the places below sets_of(n, N).
template <std::size_t N>
constexpr int set_index(const std::array<int, N>& ascending)
{
    int index = 0;
    for (std::size_t t = 0; t < N; ++t)
        index += sets_of(ascending[t] - 1, static_cast<int>(t) + 1);
    return index;
}

// Calls visit(set) for every ascending set of N different numbers from 1 to n.
template <std::size_t N, class Visit>
void each_set(int n, Visit&& visit)
{
    std::array<int, N> set{};
    std::size_t at = 0;
    set[0] = 0;
    // Odometer: raise the last place that can still grow, refill after it.
    for (;;) {
        if (set[at] + static_cast<int>(N - at) <= n) {
            ++set[at];
            if (at + 1 == N) {
                visit(set);
                continue;
            }
            set[at + 1] = set[at];
            ++at;
        } else if (at == 0) {
            return;
        } else {
            --at;
        }
    }
}

// The values 1..n (at most 63) as bits of a mask.
constexpr std::uint64_t values_up_to(int n)
{
    return ((std::uint64_t{1} << (n + 1)) - 1) & ~std::uint64_t{1};
}

// The n-th smallest value (from 1) of a mask holding at least n values.
inline int nth_value(std::uint64_t mask, int n)
{
    for (int counted = 1; counted < n; ++counted)
        mask &= mask - 1;  // drops the smallest
    return std::countr_zero(mask);
}

}  // namespace quorvex
