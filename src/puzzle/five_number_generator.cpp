#include "puzzle/five_number_generator.h"

#include <algorithm>

namespace quorvex::five_number {
namespace {

using Quad = std::array<int, 4>;

constexpr int largest_value = 50;
constexpr Quad nothing{no_result, no_result, no_result, no_result};

bool usable(int value)
{
    return value != no_result && value <= largest_value;
}

}  // namespace

Reach enumerate(const std::array<int, 5>& numbers, Rules rules)
{
    Reach reach;
    std::array<bool, 51> recorded{};
    const auto combine = [rules](int x, int y) { return combine_by(rules, x, y); };
    const auto count = [&](const Quad& finals, const FirstStep& step, bool replace) {
        for (int value : finals) {
            if (value < 1 || value > largest_value)
                continue;
            ++reach.ways[value];
            if (replace || !recorded[value]) {
                reach.first_step[value] = step;
                recorded[value] = true;
            }
        }
    };

    // Positions from 1, as the position conditions are written.
    for (int i = 1; i <= 5; ++i)
    for (int j = i + 1; j <= 5; ++j)
    for (int k = 1; k <= 5; ++k)
    for (int l = 1; l <= 5; ++l)
    for (int m = 1; m <= 5; ++m) {
        if (k == i || k == j || l == i || l == j || m == i || m == j || k == l || k == m || l == m)
            continue;
        const int a = numbers[i - 1];
        const int b = numbers[j - 1];
        const int c = numbers[k - 1];
        const int d = numbers[l - 1];
        const int e = numbers[m - 1];

        const Quad pair = combine(a, b);
        std::array<Quad, 4> second{};  // [n]: pair[n] with c
        for (int n = 0; n < 4; ++n)
            second[n] = 2 * k >= i + j && usable(pair[n]) ? combine(pair[n], c) : nothing;
        const Quad other_pair = l < m ? combine(d, e) : nothing;
        const Quad middle_pair = k < l ? combine(c, d) : nothing;
        std::array<std::array<Quad, 4>, 4> double_pair{};  // [n][o]: pair[n] with middle_pair[o]
        for (int n = 0; n < 4; ++n)
            for (int o = 0; o < 4; ++o)
                double_pair[n][o] = usable(pair[n]) && usable(middle_pair[o]) && i + j <= k + l
                                        ? combine(pair[n], middle_pair[o])
                                        : nothing;
        const auto step = [&](int n) { return FirstStep{i, j, a, b, pair[n]}; };

        // ((a with b) with c) with (d with e)
        if (3 * (l + m) >= 2 * (i + j + k))
            for (int n = 0; n < 4; ++n)
                for (int o = 0; o < 4; ++o)
                    if (usable(second[n][o]))
                        for (int p = 0; p < 4; ++p)
                            if (usable(other_pair[p]))
                                count(combine(second[n][o], other_pair[p]), step(n), true);

        // ((a with b) with (c with d)) with e
        if (m >= 3)
            for (int n = 0; n < 4; ++n)
                for (int o = 0; o < 4; ++o)
                    for (int p = 0; p < 4; ++p)
                        if (usable(double_pair[n][o][p]))
                            count(combine(double_pair[n][o][p], e), step(n), false);

        // (a with b) with ((c with d) with e)
        std::array<Quad, 4> middle_triple{};  // [o]: middle_pair[o] with e
        for (int o = 0; o < 4; ++o)
            middle_triple[o] = k + l <= 2 * m && usable(middle_pair[o]) ? combine(middle_pair[o], e) : nothing;
        if (2 * (k + l + m) >= 3 * (i + j))
            for (int n = 0; n < 4; ++n)
                if (usable(pair[n]))
                    for (int o = 0; o < 4; ++o)
                        for (int p = 0; p < 4; ++p)
                            if (usable(middle_triple[o][p]))
                                count(combine(middle_triple[o][p], pair[n]), step(n), false);
    }
    return reach;
}

bool is_candidate(int level, int ways, int easy_ways)
{
    switch (level) {
    case 1:
        return ways > 0;
    case 2:
        return easy_ways == 0 && ways > 5;
    case 3:
        return ways > 0 && easy_ways == 0;
    default:
        return ways >= 1 && ways <= 4 && easy_ways == 0;
    }
}

std::string first_step_hint(const FirstStep& step)
{
    return " HINT   " + name_first_step(step);
}

Deal deal_problem(int level, Random& random)
{
    level = std::clamp(level, 1, 4);
    const Rules rules = level == 1 ? Rules::level_one : Rules::general;
    for (;;) {
        std::array<int, 5> numbers{};
        for (std::size_t n = 0; n < numbers.size(); ++n) {
            const auto drawn_before = numbers.begin() + static_cast<long>(n);
            do
                numbers[n] = draw(random, 18);
            while (std::find(numbers.begin(), drawn_before, numbers[n]) != drawn_before);
        }
        std::sort(numbers.begin(), numbers.end());

        const Reach reach = enumerate(numbers, rules);
        // On level 1 both counts are the same, and the easy one is not used.
        std::array<int, 51> easy_ways{};
        if (level > 1)
            easy_ways = enumerate(numbers, Rules::level_one).ways;
        int candidates = 0;
        for (int v = 1; v <= largest_value; ++v)
            candidates += is_candidate(level, reach.ways[v], easy_ways[v]) ? 1 : 0;

        // A fresh sequence, so that an attempt without a target never repeats.
        random.reseed();
        if (candidates == 0)
            continue;
        const int chosen = draw(random, candidates);
        int counted = 0;
        for (int v = 1; v <= largest_value; ++v)
            if (is_candidate(level, reach.ways[v], easy_ways[v]) && ++counted == chosen)
                return {numbers, v, first_step_hint(reach.first_step[v])};
    }
}

}  // namespace quorvex::five_number
