#include "puzzle/five_number_generator.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quorvex::five_number {
namespace {

constexpr int largest_value = 50;

// Every step the enumeration takes has operands from 0 to 50: the given
// numbers are at most 18, and intermediate results above 50 take no part. So
// the four results of a step are looked up, with a result outside 0..50
// stored as unusable (-1), which the intermediate test (0..50) and the final
// test (1..50) both reject.
using Results = std::array<std::int8_t, 4>;
using StepTable = std::array<std::array<Results, largest_value + 1>, largest_value + 1>;
constexpr Results nothing{-1, -1, -1, -1};

StepTable make_step_table(Rules rules)
{
    StepTable table{};
    for (int x = 0; x <= largest_value; ++x)
        for (int y = 0; y <= largest_value; ++y) {
            const std::array<int, 4> results = combine_by(rules, x, y);
            for (std::size_t n = 0; n < 4; ++n)
                table[x][y][n] = static_cast<std::int8_t>(
                    results[n] >= 0 && results[n] <= largest_value ? results[n] : -1);
        }
    return table;
}

// Both tables take 21 KB, built once in a few microseconds.
const StepTable& step_table(Rules rules)
{
    static const std::array<StepTable, 2> tables{make_step_table(Rules::general),
                                                 make_step_table(Rules::level_one)};
    return tables[rules == Rules::general ? 0 : 1];
}

}  // namespace

Reach enumerate(const std::array<int, 5>& numbers, Rules rules)
{
    const StepTable& step = step_table(rules);
    // Counts and records sit one place up, so that an unusable final (-1)
    // falls into slot 0 and a final 0 into slot 1, neither of them read.
    std::array<int, largest_value + 2> ways{};
    // A way's first step by code: 4 times the number of its position order
    // plus its first operation, plus 1; 0 for none.
    std::array<std::uint8_t, largest_value + 2> last_replacing{};  // the last of the first shape
    std::array<std::uint8_t, largest_value + 2> first_keeping{};   // the first of the other two
    std::array<FirstStep, 4 * 60 + 1> steps;
    const auto add = [&](const Results& finals, int code, bool replace) {
        for (const std::int8_t value : finals) {
            const std::size_t slot = static_cast<std::size_t>(value + 1);
            ++ways[slot];
            if (replace)
                last_replacing[slot] = static_cast<std::uint8_t>(code);
            else if (first_keeping[slot] == 0)
                first_keeping[slot] = static_cast<std::uint8_t>(code);
        }
    };

    // Positions from 1, as the position conditions are written.
    int order = 0;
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

        const Results pair = step[a][b];
        const int code = 4 * order + 1;
        ++order;
        for (int n = 0; n < 4; ++n)
            steps[code + n] = FirstStep{i, j, a, b, pair[n]};

        std::array<Results, 4> second{};  // [n]: pair[n] with c
        for (int n = 0; n < 4; ++n)
            second[n] = 2 * k >= i + j && pair[n] >= 0 ? step[pair[n]][c] : nothing;
        const Results other_pair = l < m ? step[d][e] : nothing;
        const Results middle_pair = k < l ? step[c][d] : nothing;

        // ((a with b) with c) with (d with e)
        if (3 * (l + m) >= 2 * (i + j + k))
            for (int n = 0; n < 4; ++n)
                for (int o = 0; o < 4; ++o)
                    if (second[n][o] >= 0)
                        for (int p = 0; p < 4; ++p)
                            if (other_pair[p] >= 0)
                                add(step[second[n][o]][other_pair[p]], code + n, true);

        // ((a with b) with (c with d)) with e
        if (m >= 3 && i + j <= k + l)
            for (int n = 0; n < 4; ++n)
                if (pair[n] >= 0)
                    for (int o = 0; o < 4; ++o)
                        if (middle_pair[o] >= 0)
                            for (const std::int8_t double_pair : step[pair[n]][middle_pair[o]])
                                if (double_pair >= 0)
                                    add(step[double_pair][e], code + n, false);

        // (a with b) with ((c with d) with e)
        std::array<Results, 4> middle_triple{};  // [o]: middle_pair[o] with e
        for (int o = 0; o < 4; ++o)
            middle_triple[o] = k + l <= 2 * m && middle_pair[o] >= 0 ? step[middle_pair[o]][e] : nothing;
        if (2 * (k + l + m) >= 3 * (i + j))
            for (int n = 0; n < 4; ++n)
                if (pair[n] >= 0)
                    for (int o = 0; o < 4; ++o)
                        for (int p = 0; p < 4; ++p)
                            if (middle_triple[o][p] >= 0)
                                add(step[middle_triple[o][p]][pair[n]], code + n, false);
    }

    // Each value keeps the last way of the first shape, or else the first of the other two.
    Reach reach;
    for (int v = 1; v <= largest_value; ++v) {
        const auto slot = static_cast<std::size_t>(v + 1);
        reach.ways[v] = ways[slot];
        const int code = last_replacing[slot] != 0 ? last_replacing[slot] : first_keeping[slot];
        if (code != 0)
            reach.first_step[v] = steps[code];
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
