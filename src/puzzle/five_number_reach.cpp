#include "puzzle/five_number_reach.h"

#include <cstddef>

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

// Positions from 1, as the position conditions are written: the first pair
// i < j, then the six orders (k, l, m) of the other three.
struct Order {
    int i, j, k, l, m;
};
constexpr int order_count = 60;

constexpr std::array<Order, order_count> make_orders()
{
    std::array<Order, order_count> orders{};
    std::size_t next = 0;
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j)
            for (int k = 1; k <= 5; ++k)
                for (int l = 1; l <= 5; ++l)
                    for (int m = 1; m <= 5; ++m)
                        if (k != i && k != j && l != i && l != j && m != i && m != j && k != l && k != m && l != m)
                            orders[next++] = {i, j, k, l, m};
    return orders;
}
constexpr std::array<Order, order_count> orders = make_orders();

enum Shapes : unsigned { first_shape = 1, other_shapes = 2, all_shapes = 3 };

// Calls met(first, n, finals) for the last step of every way of one order,
// as the enumeration meets them: `first` for the first shape, n the first
// step's operation, finals the four results of the last step.
template <unsigned shapes, class Met>
void walk(const Order& at, const std::array<int, 5>& numbers, const StepTable& step, Met&& met)
{
    const auto [i, j, k, l, m] = at;
    const int a = numbers[i - 1];
    const int b = numbers[j - 1];
    const int c = numbers[k - 1];
    const int d = numbers[l - 1];
    const int e = numbers[m - 1];
    const Results pair = step[a][b];
    const Results middle_pair = k < l ? step[c][d] : nothing;

    // ((a with b) with c) with (d with e)
    if constexpr ((shapes & first_shape) != 0) {
        const Results other_pair = l < m ? step[d][e] : nothing;
        if (3 * (l + m) >= 2 * (i + j + k) && 2 * k >= i + j)
            for (int n = 0; n < 4; ++n)
                if (pair[n] >= 0)
                    for (const std::int8_t second : step[pair[n]][c])
                        if (second >= 0)
                            for (const std::int8_t other : other_pair)
                                if (other >= 0)
                                    met(true, n, step[second][other]);
    }

    if constexpr ((shapes & other_shapes) != 0) {
        // ((a with b) with (c with d)) with e
        if (m >= 3 && i + j <= k + l)
            for (int n = 0; n < 4; ++n)
                if (pair[n] >= 0)
                    for (const std::int8_t middle : middle_pair)
                        if (middle >= 0)
                            for (const std::int8_t double_pair : step[pair[n]][middle])
                                if (double_pair >= 0)
                                    met(false, n, step[double_pair][e]);

        // (a with b) with ((c with d) with e)
        if (2 * (k + l + m) >= 3 * (i + j) && k + l <= 2 * m)
            for (int n = 0; n < 4; ++n)
                if (pair[n] >= 0)
                    for (const std::int8_t middle : middle_pair)
                        if (middle >= 0)
                            for (const std::int8_t triple : step[middle][e])
                                if (triple >= 0)
                                    met(false, n, step[triple][pair[n]]);
    }
}

FirstStep step_of(const Order& at, const std::array<int, 5>& numbers, const StepTable& step, int n)
{
    const int a = numbers[at.i - 1];
    const int b = numbers[at.j - 1];
    return {at.i, at.j, a, b, step[a][b][n]};
}

}  // namespace

Reach enumerate(const std::array<int, 5>& numbers, Rules rules)
{
    const StepTable& step = step_table(rules);
    // Counts and records sit one place up, so that an unusable final (-1)
    // falls into slot 0 and a final 0 into slot 1, neither of them read.
    std::array<int, largest_value + 2> ways{};
    // A way's first step as a code: 4 times its order plus its operation,
    // plus 1; 0 for none.
    std::array<std::uint8_t, largest_value + 2> last_replacing{};  // the last of the first shape
    std::array<std::uint8_t, largest_value + 2> first_keeping{};   // the first of the other two
    for (int o = 0; o < order_count; ++o)
        walk<all_shapes>(orders[o], numbers, step, [&](bool first, int n, const Results& finals) {
            const auto code = static_cast<std::uint8_t>(4 * o + n + 1);
            for (const std::int8_t value : finals) {
                const auto slot = static_cast<std::size_t>(value + 1);
                ++ways[slot];
                if (first)
                    last_replacing[slot] = code;
                else if (first_keeping[slot] == 0)
                    first_keeping[slot] = code;
            }
        });

    Reach reach;
    for (int v = 1; v <= largest_value; ++v) {
        const auto slot = static_cast<std::size_t>(v + 1);
        reach.ways[v] = ways[slot];
        const int code = last_replacing[slot] != 0 ? last_replacing[slot] : first_keeping[slot];
        if (code != 0)
            reach.first_step[v] = step_of(orders[(code - 1) / 4], numbers, step, (code - 1) % 4);
    }
    return reach;
}

FirstStep first_step_to(const std::array<int, 5>& numbers, Rules rules, int target)
{
    const StepTable& step = step_table(rules);
    const auto reaches = [target](const Results& finals) {
        return finals[0] == target || finals[1] == target || finals[2] == target || finals[3] == target;
    };
    // The last way of the first shape: orders from the last, the last way within one.
    for (int o = order_count - 1; o >= 0; --o) {
        int last = -1;
        walk<first_shape>(orders[o], numbers, step, [&](bool, int n, const Results& finals) {
            if (reaches(finals))
                last = n;
        });
        if (last >= 0)
            return step_of(orders[o], numbers, step, last);
    }
    // Else the first way of the other two.
    for (int o = 0; o < order_count; ++o) {
        int first = -1;
        walk<other_shapes>(orders[o], numbers, step, [&](bool, int n, const Results& finals) {
            if (first < 0 && reaches(finals))
                first = n;
        });
        if (first >= 0)
            return step_of(orders[o], numbers, step, first);
    }
    return {};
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

CandidateMasks candidate_masks(const std::array<int, 5>& numbers)
{
    const Reach general = enumerate(numbers, Rules::general);
    const Reach easy = enumerate(numbers, Rules::level_one);
    CandidateMasks masks{};
    for (int level = 1; level <= 4; ++level) {
        // Level 1 counts under its own rules, and has no easy count.
        const Reach& reach = level == 1 ? easy : general;
        for (int v = 1; v <= largest_value; ++v)
            if (is_candidate(level, reach.ways[v], level == 1 ? 0 : easy.ways[v]))
                masks[level - 1] |= std::uint64_t{1} << v;
    }
    return masks;
}

}  // namespace quorvex::five_number
