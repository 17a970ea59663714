/*
 * Deals a three-number problem. It draws three distinct numbers under per-level rules and looks up
 * the precomputed reach masks of the sorted set. It then decides whether the target should be
 * unsolvable and takes the target as the n-th value of the matching mask. Whenever a rule fails,
 * the whole draw is retried. A solvable deal's hint names the step given by first_step_to, with A,
 * B and C standing for the three numbers.
 */
#include "puzzle/three_number_generator.h"

#include "core/captions.h"
#include "core/text.h"
#include "puzzle/arithmetic.h"
#include "puzzle/hint_texts.h"
#include "puzzle/number_sets.h"
#include "puzzle/three_number_reach.h"
#include "puzzle/unsolvable_draw.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace quorvex::three_number {
namespace {

std::string hint_text(const PairStep& step, bool combat_mode)
{
    // Pair 1 is A with B, pair 2 A with C and pair 3 B with C; any other pair gives an empty hint.
    static constexpr char letters[3][2] = {{'A', 'B'}, {'A', 'C'}, {'B', 'C'}};
    if (step.pair < 1 || step.pair > 3)
        return {};
    char first_letter = letters[step.pair - 1][0];
    char second_letter = letters[step.pair - 1][1];
    const int larger = std::max(step.p, step.q);
    const int smaller = std::min(step.p, step.q);

    std::string operation_text;
    int value = 0;
    // Operations 1 to 3 are plus, minus and times, and any other value is treated as divide.
    switch (step.operation) {
    case 1:
        operation_text = " + ";
        value = step.p + step.q;
        break;
    case 2:
        operation_text = " - ";
        // With pair 1, p 3 and q 8, minus gives 5 and the swap below makes the text "B - A = 5".
        value = larger - smaller;
        break;
    case 3:
        operation_text = " X ";
        value = step.p * step.q;
        break;
    default:
        operation_text = " / ";
        value = larger / smaller;
        break;
    }
    // Minus and divide name the larger number first, as the board shows them.
    if ((step.operation == 2 || step.operation == 4) && step.q > step.p)
        std::swap(first_letter, second_letter);

    std::string step_text;
    step_text += first_letter;
    step_text += operation_text;
    step_text += second_letter;
    step_text += " = ";
    step_text += with_blank(value);
    return first_hint_text(step_text, combat_mode);
}

struct LevelRules {
    int range;
    int minimum_sum;
    int window;
};

// Each level sets the draw range, the least sum allowed for the three numbers and the window for a
// solvable choice. Levels 2 and 3 share rules, and the default case serves level 4 after clamping.
LevelRules rules_for(int level)
{
    switch (level) {
    case 1:
        return {10, 0, 3};
    case 2:
    case 3:
        return {15, 18, 8};
    default:
        return {18, 24, 3};
    }
}

}  // namespace

Deal deal_problem(const DealContext& context, Random& random)
{
    const int level = std::clamp(context.level, 1, 4);
    const LevelRules rules = rules_for(level);

    for (;;) {
        std::array<int, 3> numbers{};
        numbers[0] = draw(random, rules.range);
        // Numbers are redrawn until all three differ.
        do
            numbers[1] = draw(random, rules.range);
        while (numbers[1] == numbers[0]);
        do
            numbers[2] = draw(random, rules.range);
        while (numbers[2] == numbers[0] || numbers[2] == numbers[1]);

        // On level 2, the numbers 2, 5 and 9 are rejected because their sum of 16 is below 18.
        if (numbers[0] + numbers[1] + numbers[2] < rules.minimum_sum)
            continue;

        std::array<int, 3> ascending = numbers;
        std::sort(ascending.begin(), ascending.end());
        // The masks are indexed by the sorted triple, so every order of the same numbers shares
        // one entry.
        const SetMasks& known = known_sets[static_cast<std::size_t>(set_index(ascending))];

        // Only levels 3 and 4 can deal an unsolvable problem.
        const bool unsolvable =
            level >= 3 && draw_unsolvable(random, context.problem_number, context.unsolvable_dealt);

        // Unsolvable targets must stay out of reach even through a large
        // first result, so they are chosen from the wide table.
        std::uint64_t reach = unsolvable ? known.wide_reach : known.reach;
        const std::uint64_t one_way = unsolvable ? known.wide_one_way : known.one_way;

        // Both choices are drawn on every pass, whichever one is used.
        const int unreachable_choice = draw(random, 5);
        const int reachable_choice = draw(random, rules.window);

        // Level 1 uses its own mask, and it never deals an unsolvable problem.
        if (level == 1)
            reach = known.level_one;

        // Levels 2 and up need at least 8 reachable values up to 30, and level 4 also needs at
        // least 3 values with one way; otherwise the numbers are redrawn.
        if (level >= 2 && (std::popcount(reach & values_up_to(30)) < 8 ||
                           (level == 4 && std::popcount(one_way & values_up_to(30)) < 3)))
            continue;

        // A solvable target is the E-th reachable value (on level 4 the E-th
        // with one way), an unsolvable one the D-th unreachable value.
        const std::uint64_t counted = unsolvable ? values_up_to(value_limit) & ~reach
                                      : level <= 3 ? reach
                                                   : one_way;
        const int choice = unsolvable ? unreachable_choice : reachable_choice;
        // A mask with fewer values than the choice can't supply it, so the deal starts again.
        if (std::popcount(counted) < choice)
            continue;
        const int target = nth_value(counted, choice);

        return {numbers, target, unsolvable,
                unsolvable ? translate("quorvex::hints", no_solution_hint)
                           : first_step_hint(numbers, target, context.combat_mode)};
    }
}

std::string first_step_hint(const std::array<int, 3>& numbers, int target, bool combat_mode)
{
    return hint_text(first_step_to(numbers, target), combat_mode);
}

bool first_step_can_reach(int remaining, int result, int target)
{
    // True when any of the four results of combining the remaining number with the first step's
    // result equals the target.
    const std::array<int, 4> results = combine_pair(remaining, result);
    return std::find(results.begin(), results.end(), target) != results.end();
}

}  // namespace quorvex::three_number
