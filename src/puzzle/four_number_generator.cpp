/*
 * Deals a four-number problem from the tabulated reach of each set. It draws four different
 * numbers, looks up which targets they reach and picks one, or an unreachable target when an
 * unsolvable problem is due, then attaches the first hint.
 */
#include "puzzle/four_number_generator.h"

#include "core/text.h"
#include "puzzle/hint_texts.h"
#include "puzzle/number_sets.h"
#include "puzzle/unsolvable_draw.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace quorvex::four_number {

std::string first_step_hint(const FirstStep& step, bool combat_mode)
{
    return first_hint_text(name_first_step(step), combat_mode);
}

Deal deal_problem(const DealContext& context, Random& random)
{
    // Level 1 draws from a range of 10 under the first level's rules; levels 2 to 4 draw from 12
    // under the general ones.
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

        // What the set reaches is tabulated; counting it again here would
        // cost two or three enumerations an attempt.
        const ReachMasks& known = known_reach[static_cast<std::size_t>(set_index(numbers))];
        const std::uint64_t reach = level == 1 ? known.level_one : known.general;
        // From level 2 on a target is not reachable by the first level's rules.
        const std::uint64_t easy = level >= 2 ? known.level_one : 0;
        const int candidates = std::popcount(reach & ~easy);

        const bool unsolvable =
            level >= 3 && draw_unsolvable(random, context.problem_number, context.unsolvable_dealt);
        // Both choices are drawn on every attempt, whether used or not, so the order of draws
        // stays fixed.
        const int unreachable_choice = draw(random, 5);
        const int reachable_choice = draw(random, std::max(candidates, 1));

        // An unsolvable target must stay out of reach whatever the intermediate results.
        const std::uint64_t counted = unsolvable ? values_up_to(50) & ~known.unbounded
                                      : level <= 3 ? reach
                                                   : reach & ~easy;
        // Levels 1 to 3 pick from the whole reach; only level 4 leaves out targets that the first
        // level's rules reach.
        const int choice = unsolvable ? unreachable_choice : reachable_choice;
        // When counted has too few values for the choice, the whole deal is drawn again, numbers
        // included.
        if (std::popcount(counted) < choice)
            continue;
        const int target = nth_value(counted, choice);

        return {numbers, target, unsolvable,
                unsolvable ? translate("quorvex::hints", no_solution_hint)
                           : first_step_hint(first_step_to(numbers, rules, target), context.combat_mode)};
    }
}

}  // namespace quorvex::four_number
