#include "puzzle/three_number_reach.h"

#include "puzzle/arithmetic.h"

#include <algorithm>

namespace quorvex::three_number {
namespace {

using Ways = std::array<int, value_limit + 1>;

// Pair 1 is A with B (third C), pair 2 A with C (third B), pair 3 B with C (third A).
struct PairIndices {
    int first;
    int second;
    int third;
};
constexpr std::array<PairIndices, 3> pairs{{{0, 1, 2}, {0, 2, 1}, {1, 2, 0}}};

// Calls visit(pair, k, s) for every way in the enumeration's order: pair
// index, first operation k, then the second result s. A visit returning true
// stops the walk.
template <bool wide, class Visit>
void each_way(const std::array<int, 3>& numbers, Visit&& visit)
{
    for (int pair = 0; pair < 3; ++pair) {
        const PairIndices& at = pairs[pair];
        const std::array<int, 4> first_results = combine_pair(numbers[at.first], numbers[at.second]);
        for (int k = 0; k < 4; ++k) {
            const int r = first_results[k];
            if (r < 0 || (!wide && r >= value_limit))
                continue;
            for (const int s : combine_pair(r, numbers[at.third]))
                if (s > 0 && s < value_limit && visit(pair, k, s))
                    return;
        }
    }
}

PairStep step_of(const std::array<int, 3>& numbers, int pair, int k)
{
    return {pair + 1, numbers[pairs[pair].first], k + 1, numbers[pairs[pair].second]};
}

void mark_reachable(Ways& ways, int value)
{
    if (value > 0 && value <= value_limit)
        ways[value] = 1;
}

// Level 1 targets: plus and minus only, or a multiplication or division by a 1.
Ways level_one_targets(const std::array<int, 3>& numbers)
{
    Ways ways{};
    for (int signs = 0; signs < 8; ++signs) {
        int sum = 0;
        for (int i = 0; i < 3; ++i)
            sum += (signs & (1 << i)) ? -numbers[i] : numbers[i];
        mark_reachable(ways, sum);
    }
    for (const PairIndices& at : pairs) {
        if (numbers[at.third] != 1)
            continue;
        const int x = numbers[at.first];
        const int y = numbers[at.second];
        mark_reachable(ways, x + y);
        mark_reachable(ways, std::max(x, y) - std::min(x, y));
    }
    return ways;
}

std::uint64_t values_with(const Ways& ways, bool one_way)
{
    std::uint64_t mask = 0;
    for (int v = 1; v <= value_limit; ++v)
        if (one_way ? ways[v] == 1 : ways[v] > 0)
            mask |= std::uint64_t{1} << v;
    return mask;
}

// Each form has a loop of its own, with its bound tested as a constant.
template <bool wide>
Enumeration count_ways(const std::array<int, 3>& numbers)
{
    Enumeration table;
    each_way<wide>(numbers, [&](int pair, int k, int s) {
        if (!wide && table.ways[s] == 0)
            table.first_step[s] = step_of(numbers, pair, k);
        ++table.ways[s];
        return false;
    });
    return table;
}

}  // namespace

Enumeration enumerate(const std::array<int, 3>& numbers, bool wide)
{
    return wide ? count_ways<true>(numbers) : count_ways<false>(numbers);
}

PairStep first_step_to(const std::array<int, 3>& numbers, int target)
{
    PairStep step;
    each_way<false>(numbers, [&](int pair, int k, int s) {
        if (s != target)
            return false;
        step = step_of(numbers, pair, k);
        return true;
    });
    return step;
}

SetMasks set_masks(const std::array<int, 3>& numbers)
{
    const Ways full = enumerate(numbers, false).ways;
    const Ways wide = enumerate(numbers, true).ways;
    return {values_with(full, false), values_with(full, true), values_with(wide, false), values_with(wide, true),
            values_with(level_one_targets(numbers), false)};
}

}  // namespace quorvex::three_number
