/*
 * Enumerates every way four numbers combine into a value, over twelve orders of the numbers and
 * two shapes of solution. enumerate counts the ways to each value 1..50 and, when bounded, keeps
 * one first step per value. first_step_to finds that same step for a single target without
 * counting. reach_masks condenses three enumerations into bit masks.
 */
#include "puzzle/four_number_reach.h"

#include <algorithm>
#include <cstddef>

namespace quorvex::four_number {
namespace {

constexpr int largest_value = 50;

// When bounded, any value above 50 stops a path; no_result always stops one.
bool usable(int value, bool bounded)
{
    return value != no_result && (!bounded || value <= largest_value);
}

bool in_table(int value)
{
    return value >= 1 && value <= largest_value;
}

// Positions from 1: the first pair i < j, then the other two as c and d in
// both orders.
struct Order {
    int i, j, c, d;
};

// Six pairs i < j, each with the other two positions in both orders: i = 1, j = 2 gives (3, 4) and
// (4, 3), so twelve orders in all.
constexpr std::array<Order, 12> make_orders()
{
    std::array<Order, 12> orders{};
    std::size_t next = 0;
    for (int i = 1; i <= 4; ++i)
        for (int j = i + 1; j <= 4; ++j)
            for (int c = 1; c <= 4; ++c)
                for (int d = 1; d <= 4; ++d)
                    if (c != i && c != j && d != i && d != j && c != d)
                        orders[next++] = {i, j, c, d};
    return orders;
}
constexpr std::array<Order, 12> orders = make_orders();

}  // namespace

Reach enumerate(const std::array<int, 4>& numbers, Rules rules, bool bounded)
{
    Reach reach;
    std::array<bool, 51> recorded{};
    const auto value = [&](int position) { return numbers[static_cast<std::size_t>(position - 1)]; };
    // Values outside 1..50 are not counted. ways counts every path, so a value met by several
    // orders counts each of them; first steps are kept only when bounded.
    const auto count = [&](int final_value, const FirstStep& step, bool replace) {
        if (!in_table(final_value))
            return;
        ++reach.ways[final_value];
        if (bounded && (replace || !recorded[final_value])) {
            reach.first_step[final_value] = step;
            recorded[final_value] = true;
        }
    };

    for (const auto& [i, j, c, d] : orders) {
        const std::array<int, 4> pair = combine_by(rules, value(i), value(j));

        // ((i with j) with c) with d: the last way met keeps its first step.
        std::array<std::array<int, 4>, 4> second{};
        for (int k = 0; k < 4; ++k) {
            // An unusable first result leaves its row at no_result, so the loop below skips it.
            second[k].fill(no_result);
            if (usable(pair[k], bounded))
                second[k] = combine_by(rules, pair[k], value(c));
        }
        for (int k = 0; k < 4; ++k)
            for (int m = 0; m < 4; ++m)
                if (usable(second[k][m], bounded))
                    for (int final_value : combine_by(rules, second[k][m], value(d)))
                        count(final_value, {i, j, value(i), value(j), pair[k]}, true);

        // (i with j) with (c with d): only a value with no first step yet takes one.
        const std::array<int, 4> other = combine_by(rules, value(c), value(d));
        for (int k = 0; k < 4; ++k)
            for (int m = 0; m < 4; ++m)
                if (usable(pair[k], bounded) && usable(other[m], bounded))
                    for (int final_value : combine_by(rules, pair[k], other[m]))
                        count(final_value, {i, j, value(i), value(j), pair[k]}, false);
    }
    return reach;
}

// Walks orders and operations in the reverse of enumerate's writes. A chained way in a later
// order, or with a later first operation, overwrites an earlier one there, while a split way only
// fills an empty value. So the last chained way wins, and the first split way counts only when no
// chained one exists.
FirstStep first_step_to(const std::array<int, 4>& numbers, Rules rules, int target)
{
    const auto value = [&](int position) { return numbers[static_cast<std::size_t>(position - 1)]; };
    const auto reaches = [&](int x, int y) {
        const std::array<int, 4> finals = combine_by(rules, x, y);
        return std::find(finals.begin(), finals.end(), target) != finals.end();
    };
    // The last way of the first shape: orders from the last, and within one
    // the last first operation that has a way.
    for (auto at = orders.rbegin(); at != orders.rend(); ++at) {
        const std::array<int, 4> pair = combine_by(rules, value(at->i), value(at->j));
        for (int k = 3; k >= 0; --k)
            if (usable(pair[k], true))
                for (const int second : combine_by(rules, pair[k], value(at->c)))
                    if (usable(second, true) && reaches(second, value(at->d)))
                        return {at->i, at->j, value(at->i), value(at->j), pair[k]};
    }
    // Else the first way of the second.
    for (const Order& at : orders) {
        const std::array<int, 4> pair = combine_by(rules, value(at.i), value(at.j));
        const std::array<int, 4> other = combine_by(rules, value(at.c), value(at.d));
        for (int k = 0; k < 4; ++k)
            for (int m = 0; m < 4; ++m)
                if (usable(pair[k], true) && usable(other[m], true) && reaches(pair[k], other[m]))
                    return {at.i, at.j, value(at.i), value(at.j), pair[k]};
    }
    return {};
}

ReachMasks reach_masks(const std::array<int, 4>& numbers)
{
    // Bit v is set for each value v from 1 to 50 that has at least one way; bit 0 stays clear, so
    // the mask fits one 64-bit word.
    const auto mask = [](const Reach& reach) {
        std::uint64_t bits = 0;
        for (int v = 1; v <= largest_value; ++v)
            if (reach.ways[v] > 0)
                bits |= std::uint64_t{1} << v;
        return bits;
    };
    return {mask(enumerate(numbers, Rules::level_one, true)), mask(enumerate(numbers, Rules::general, true)),
            mask(enumerate(numbers, Rules::general, false))};
}

}  // namespace quorvex::four_number
