#include "puzzle/three_number_generator.h"

#include "core/captions.h"
#include "core/text.h"
#include "puzzle/arithmetic.h"
#include "puzzle/hint_texts.h"
#include "puzzle/number_sets.h"
#include "puzzle/unsolvable_draw.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace quorvex::three_number {
namespace {

// Entries 1..50 are read by the target scan; values are written below 50 only.
constexpr int table_size = 51;
constexpr int value_limit = 50;
using WaysTable = std::array<int, table_size>;

// The first step of the first way met to a value: pair code 1..3, the
// pair's lower-lettered number, operation code 1..4, the other number.
struct FirstStep {
    int pair = 0;
    int p = 0;
    int operation = 0;
    int q = 0;
};

struct Enumeration {
    WaysTable ways{};
    std::array<FirstStep, table_size> first_step{};
};

// Pair 1 is A with B (third C), pair 2 A with C (third B), pair 3 B with C (third A).
struct PairIndices {
    int first;
    int second;
    int third;
};
constexpr std::array<PairIndices, 3> pairs{{{0, 1, 2}, {0, 2, 1}, {1, 2, 0}}};

void add_way(WaysTable& ways, int value)
{
    if (value > 0 && value < table_size)
        ++ways[value];
}

void mark_reachable(WaysTable& ways, int value)
{
    if (value > 0 && value < table_size)
        ways[value] = 1;
}

// Every way of pair, first operation and second operation. The wide form lets
// the first result grow past the table (a product later divided down) and
// keeps no first steps.
Enumeration enumerate(const std::array<int, 3>& numbers, bool wide)
{
    Enumeration table;
    for (int pair = 0; pair < 3; ++pair) {
        const PairIndices& at = pairs[pair];
        const std::array<int, 4> first_results = combine_pair(numbers[at.first], numbers[at.second]);
        for (int k = 0; k < 4; ++k) {
            const int r = first_results[k];
            if (r < 0 || (!wide && r >= value_limit))
                continue;
            for (const int s : combine_pair(r, numbers[at.third])) {
                if (s <= 0 || s >= value_limit)
                    continue;
                if (!wide && table.ways[s] == 0)
                    table.first_step[s] = {pair + 1, numbers[at.first], k + 1, numbers[at.second]};
                add_way(table.ways, s);
            }
        }
    }
    return table;
}

// Level 1 targets: plus and minus only, or a multiplication or division by a 1.
WaysTable level_one_targets(const std::array<int, 3>& numbers)
{
    WaysTable ways{};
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

std::string hint_text(const FirstStep& step, bool combat_mode)
{
    static constexpr char letters[3][2] = {{'A', 'B'}, {'A', 'C'}, {'B', 'C'}};
    if (step.pair < 1 || step.pair > 3)
        return {};
    char first_letter = letters[step.pair - 1][0];
    char second_letter = letters[step.pair - 1][1];
    const int larger = std::max(step.p, step.q);
    const int smaller = std::min(step.p, step.q);

    std::string operation_text;
    int value = 0;
    switch (step.operation) {
    case 1:
        operation_text = " + ";
        value = step.p + step.q;
        break;
    case 2:
        operation_text = " - ";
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

// What a set of three numbers reaches, bit v for value v: by the full
// enumeration, the wide one and the first level's rules, and which values
// have exactly one way. The counts do not depend on the order of the three.
struct SetMasks {
    std::uint64_t reach = 0;
    std::uint64_t one_way = 0;
    std::uint64_t wide_reach = 0;
    std::uint64_t wide_one_way = 0;
    std::uint64_t level_one = 0;
};

std::uint64_t values_with(const WaysTable& ways, bool one_way)
{
    std::uint64_t mask = 0;
    for (int v = 1; v <= value_limit; ++v)
        if (one_way ? ways[v] == 1 : ways[v] > 0)
            mask |= std::uint64_t{1} << v;
    return mask;
}

// Every set of three different numbers from 1 to 18, by its set_index. An
// attempt then costs its draws and a look-up; the table is made at the first
// deal (816 sets, about 0.3 ms) and takes 33 KB.
const std::array<SetMasks, sets_of(18, 3)>& known_sets()
{
    static const auto table = [] {
        std::array<SetMasks, sets_of(18, 3)> sets{};
        each_set<3>(18, [&](const std::array<int, 3>& n) {
            const WaysTable full = enumerate(n, false).ways;
            const WaysTable wide = enumerate(n, true).ways;
            sets[static_cast<std::size_t>(set_index(n))] = {values_with(full, false), values_with(full, true),
                                                            values_with(wide, false), values_with(wide, true),
                                                            values_with(level_one_targets(n), false)};
        });
        return sets;
    }();
    return table;
}

}  // namespace

Deal deal_problem(const DealContext& context, Random& random)
{
    const int level = std::clamp(context.level, 1, 4);
    const LevelRules rules = rules_for(level);

    for (;;) {
        std::array<int, 3> numbers{};
        numbers[0] = draw(random, rules.range);
        do
            numbers[1] = draw(random, rules.range);
        while (numbers[1] == numbers[0]);
        do
            numbers[2] = draw(random, rules.range);
        while (numbers[2] == numbers[0] || numbers[2] == numbers[1]);

        if (numbers[0] + numbers[1] + numbers[2] < rules.minimum_sum)
            continue;

        std::array<int, 3> ascending = numbers;
        std::sort(ascending.begin(), ascending.end());
        const SetMasks& known = known_sets()[static_cast<std::size_t>(set_index(ascending))];

        const bool unsolvable =
            level >= 3 && draw_unsolvable(random, context.problem_number, context.unsolvable_dealt);

        // Unsolvable targets must stay out of reach even through a large
        // first result, so they are chosen from the wide table.
        std::uint64_t reach = unsolvable ? known.wide_reach : known.reach;
        const std::uint64_t one_way = unsolvable ? known.wide_one_way : known.one_way;

        const int unreachable_choice = draw(random, 5);
        const int reachable_choice = draw(random, rules.window);

        if (level == 1)
            reach = known.level_one;

        if (level >= 2 && (std::popcount(reach & values_up_to(30)) < 8 ||
                           (level == 4 && std::popcount(one_way & values_up_to(30)) < 3)))
            continue;

        // A solvable target is the E-th reachable value (on level 4 the E-th
        // with one way), an unsolvable one the D-th unreachable value.
        const std::uint64_t counted = unsolvable ? values_up_to(value_limit) & ~reach
                                      : level <= 3 ? reach
                                                   : one_way;
        const int choice = unsolvable ? unreachable_choice : reachable_choice;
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
    const Enumeration full = enumerate(numbers, false);
    if (target <= 0 || target >= value_limit || full.ways[target] == 0)
        return {};
    return hint_text(full.first_step[target], combat_mode);
}

bool first_step_can_reach(int remaining, int result, int target)
{
    const std::array<int, 4> results = combine_pair(remaining, result);
    return std::find(results.begin(), results.end(), target) != results.end();
}

}  // namespace quorvex::three_number
