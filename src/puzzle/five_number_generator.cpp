#include "puzzle/five_number_generator.h"

#include "core/text.h"
#include "puzzle/hint_texts.h"
#include "puzzle/number_sets.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace quorvex::five_number {

std::string first_step_hint(const FirstStep& step)
{
    return fill(translate("quorvex::hints", " HINT   %1"), {name_first_step(step)});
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

        // The candidates of every set are tabulated; counting them again
        // here would cost two enumerations an attempt.
        const std::uint64_t candidates = known_candidates[static_cast<std::size_t>(set_index(numbers))]
                                                         [static_cast<std::size_t>(level - 1)];

        // A fresh sequence, so that an attempt without a target never repeats.
        random.reseed();
        if (candidates == 0)
            continue;
        const int target = nth_value(candidates, draw(random, std::popcount(candidates)));
        return {numbers, target, first_step_hint(first_step_to(numbers, rules, target))};
    }
}

}  // namespace quorvex::five_number
