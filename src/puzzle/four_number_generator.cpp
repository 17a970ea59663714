#include "puzzle/four_number_generator.h"

#include "puzzle/arithmetic.h"
#include "puzzle/unsolvable_draw.h"

#include <algorithm>

namespace quorvex::four_number {
namespace {

constexpr int largest_value = 50;

bool usable(int value, bool bounded)
{
    return value != no_result && (!bounded || value <= largest_value);
}

bool in_table(int value)
{
    return value >= 1 && value <= largest_value;
}

}  // namespace

Reach enumerate(const std::array<int, 4>& numbers, Rules rules, bool bounded)
{
    Reach reach;
    std::array<bool, 51> recorded{};
    const auto value = [&](int position) { return numbers[static_cast<std::size_t>(position - 1)]; };
    const auto count = [&](int final_value, const FirstStep& step, bool replace) {
        if (!in_table(final_value))
            return;
        ++reach.ways[final_value];
        if (bounded && (replace || !recorded[final_value])) {
            reach.first_step[final_value] = step;
            recorded[final_value] = true;
        }
    };

    for (int i = 1; i <= 4; ++i) {
        for (int j = i + 1; j <= 4; ++j) {
            for (int c = 1; c <= 4; ++c) {
                for (int d = 1; d <= 4; ++d) {
                    if (c == i || c == j || d == i || d == j || c == d)
                        continue;
                    const std::array<int, 4> pair = combine_by(rules, value(i), value(j));

                    // ((i with j) with c) with d: the last way met keeps its first step.
                    std::array<std::array<int, 4>, 4> second{};
                    for (int k = 0; k < 4; ++k) {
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
            }
        }
    }
    return reach;
}

std::string first_step_hint(const FirstStep& step, bool combat_mode)
{
    return (combat_mode ? "First step of problem:  " : "HINT    ") + name_first_step(step);
}

Deal deal_problem(const DealContext& context, Random& random)
{
    const int level = std::clamp(context.level, 1, 4);
    const int range = level == 1 ? 10 : 12;
    const Rules rules = level == 1 ? Rules::level_one : Rules::general;

    for (;;) {
        std::array<int, 4> numbers{};
        for (std::size_t n = 0; n < numbers.size(); ++n) {
            bool repeated = false;
            do {
                numbers[n] = draw(random, range);
                repeated = std::find(numbers.begin(), numbers.begin() + static_cast<long>(n), numbers[n]) !=
                           numbers.begin() + static_cast<long>(n);
            } while (repeated);
        }
        std::sort(numbers.begin(), numbers.end());

        const Reach reach = enumerate(numbers, rules, true);
        std::array<int, 51> easy_ways{};
        if (level >= 2)
            easy_ways = enumerate(numbers, Rules::level_one, true).ways;

        // Candidates: reachable, and from level 2 on not by the first level's rules.
        int candidates = 0;
        for (int v = 1; v <= largest_value; ++v)
            if (reach.ways[v] > 0 && easy_ways[v] == 0)
                ++candidates;

        const bool unsolvable =
            level >= 3 && draw_unsolvable(random, context.problem_number, context.unsolvable_dealt);
        const int unreachable_choice = draw(random, 5);
        const int reachable_choice = draw(random, std::max(candidates, 1));

        // An unsolvable target must stay out of reach whatever the intermediate results.
        const std::array<int, 51> ways =
            unsolvable ? enumerate(numbers, Rules::general, false).ways : reach.ways;

        int target = 0;
        int counted = 0;
        for (int v = 1; v <= largest_value && target == 0; ++v) {
            if (unsolvable) {
                if (ways[v] == 0 && ++counted == unreachable_choice)
                    target = v;
            } else if (ways[v] > 0 && (level <= 3 || easy_ways[v] == 0)) {
                if (++counted == reachable_choice)
                    target = v;
            }
        }
        if (target == 0)
            continue;

        return {numbers, target, unsolvable,
                unsolvable ? no_solution_hint : first_step_hint(reach.first_step[target], context.combat_mode)};
    }
}

}  // namespace quorvex::four_number
