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

// Values 1..50 as bits of a mask.
inline constexpr std::uint64_t values_1_to_50 = ((std::uint64_t{1} << 51) - 1) & ~std::uint64_t{1};

// The n-th smallest value (from 1) of a mask holding at least n values.
inline int nth_value(std::uint64_t mask, int n)
{
    for (int counted = 1; counted < n; ++counted)
        mask &= mask - 1;  // drops the smallest
    return std::countr_zero(mask);
}

}  // namespace quorvex
