/*
 * Deals the multiple-choice problems for the warm-up drills. generate_problem first draws
 * operands, through the shared common draw or, for a basic drill, a per-operation draw. It then
 * gets the four results from combine_pair and fills the five choices by kind: a run of numbers
 * around the result for basic, random decoys plus one answer for intermediate, and every distinct
 * result plus decoys for advanced. The choices are sorted at the end, so callers find the answer
 * by value rather than by slot. operation_for and is_result later map a clicked value back to its
 * operation.
 */
#include "warmup/warmup_problem.h"

#include <algorithm>
#include <utility>

namespace quorvex::warmup {

namespace {

// A draw from a..b.
int draw_between(Random& random, int a, int b)
{
    // Counts b - a + 1 values and offsets by a - 1, so a draw of 1 maps to a and a draw of b - a +
    // 1 maps to b.
    return draw(random, b - a + 1) + a - 1;
}

bool contains(const auto& values, int value)
{
    return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

// Operands up to 12 whose product stays below 100, larger first, and never
// 10 x 10. A refused pair keeps the larger number as x1 for the next x2.
std::pair<int, int> common_draw(Random& random)
{
    int x1 = draw_between(random, 1, 12);
    for (;;) {
        int x2 = draw_between(random, 1, 12);
        // Only x2 is redrawn, so x1 stays put. For example, 12 x 9 = 108 is refused and x2 is
        // drawn again.
        if (x1 * x2 > 99)
            continue;
        if (x1 < x2)
            std::swap(x1, x2);
        // 11 and 12 pair only with 1..3: 12 x 5 is refused, while 12 x 3 is returned as {12, 3}.
        if ((x1 <= 10 || x2 <= 3) && !(x1 == 10 && x2 == 10))
            return {x1, x2};
    }
}

std::pair<int, int> larger_first(int a, int b)
{
    return {std::max(a, b), std::min(a, b)};
}

std::pair<int, int> basic_operands(Operation operation, std::pair<int, int> common, Random& random)
{
    switch (operation) {
    case Operation::plus: {
        const int a = draw_between(random, 1, 10);
        return larger_first(a, draw_between(random, 1, 10));
    }
    case Operation::minus: {
        const int a = draw_between(random, 1, 30);
        return larger_first(a, draw_between(random, 1, 30));
    }
    case Operation::divides: {
        // a x b divided by a: the quotient b is a times-table answer.
        const int a = draw_between(random, 1, 10);
        int b = draw_between(random, 1, 10);
        // Keeps the dividend at 90 or less, matching the common draw's ban on 10 x 10.
        if (a == 10 && b == 10)
            b = 9;
        // The dividend comes first. With a = 7 and b = 6 this gives {42, 7}, and the quotient is
        // 6.
        return {a * b, a};
    }
    case Operation::times:
        break;
    }
    // Times keeps the common draw, so the generator's second seeding goes unused for it.
    return common;
}

// Five consecutive numbers around the result, never below 0.
void basic_choices(Problem& problem, Operation operation, Random& random)
{
    // results is indexed by the operation's value minus one, the same mapping operation_for and
    // is_result rely on.
    const int r = problem.results[static_cast<std::size_t>(static_cast<int>(operation) - 1)];
    int p = draw_between(random, 1, 5);
    // With r = 2 and p = 4, the first choice would be -1, so p becomes 1 and the choices are 2..6.
    if (r - p + 1 < 0)
        p = 1;
    for (int i = 0; i < 5; ++i)
        problem.choices[static_cast<std::size_t>(i)] = r - p + 1 + i;
    problem.answer = r;
}

// Decoys differ from every result and from each other.
void intermediate_choices(Problem& problem, Random& random)
{
    std::vector<int> decoys;
    for (int slot = 0; slot < 4; ++slot) {
        // The first three decoys come from 0..10 and the last from 0..99.
        const int highest = slot < 3 ? 10 : 99;
        int decoy = 0;
        do
            decoy = draw_between(random, 0, highest);
        while (contains(problem.results, decoy) || contains(decoys, decoy));
        decoys.push_back(decoy);
    }
    std::vector<int> candidates;
    // Only nonzero results that exist are candidates, each counted once, so the answer is drawn
    // evenly among distinct values.
    for (int result : problem.results)
        if (result != no_result && result != 0 && !contains(candidates, result))
            candidates.push_back(result);
    problem.answer = candidates[static_cast<std::size_t>(draw(random, static_cast<int>(candidates.size())) - 1)];
    std::copy(decoys.begin(), decoys.end(), problem.choices.begin());
    // The answer fills the last slot; the sort in generate_problem hides its place.
    problem.choices[4] = problem.answer;
}

// Every distinct result is a choice; decoys fill the other slots.
void advanced_choices(Problem& problem, Random& random)
{
    // The distinct results keep the order sum, difference, product, quotient. The player must find
    // each of them.
    for (int result : problem.results)
        if (result != no_result && !contains(problem.distinct_results, result))
            problem.distinct_results.push_back(result);
    std::vector<int> slots = problem.distinct_results;
    while (slots.size() < 5) {
        int decoy = 0;
        do
            decoy = draw_between(random, 0, problem.x1 * problem.x2 + 4);
        while (contains(problem.results, decoy) || contains(slots, decoy));
        slots.push_back(decoy);
    }
    std::copy(slots.begin(), slots.end(), problem.choices.begin());
}

}  // namespace

// Any number other than 0 and -1 counts as basic.
Kind kind_of(int game_number)
{
    if (game_number == 0)
        return Kind::advanced;
    if (game_number == -1)
        return Kind::intermediate;
    return Kind::basic;
}

Operation basic_operation(int game_number)
{
    switch (game_number) {
    case -2:
        return Operation::plus;
    case -3:
        return Operation::minus;
    case -4:
        return Operation::times;
    default:
        // -5, and any number not listed above, drills division.
        return Operation::divides;
    }
}

Problem generate_problem(int game_number, Random& random)
{
    Problem problem;
    random.reseed();
    // The common draw runs for every kind, so the sequence of draws after the first seeding is the
    // same. Basic drills then reseed and, except for times, replace these operands.
    auto operands = common_draw(random);
    const Kind kind = kind_of(game_number);
    if (kind == Kind::basic) {
        random.reseed();
        operands = basic_operands(basic_operation(game_number), operands, random);
    }
    problem.x1 = operands.first;
    problem.x2 = operands.second;
    problem.results = combine_pair(problem.x1, problem.x2);

    switch (kind) {
    case Kind::basic:
        basic_choices(problem, basic_operation(game_number), random);
        break;
    case Kind::intermediate:
        intermediate_choices(problem, random);
        break;
    case Kind::advanced:
        advanced_choices(problem, random);
        break;
    }
    // Sorting also mixes the intermediate answer in among its decoys.
    std::sort(problem.choices.begin(), problem.choices.end());
    return problem;
}

Operation operation_for(const Problem& problem, int number)
{
    Operation operation = Operation::plus;
    // A later match overwrites an earlier one, so times wins when it ties. For 2 and 2, both 2 + 2
    // and 2 x 2 give 4, and times is returned.
    for (Operation tested : {Operation::plus, Operation::minus, Operation::divides, Operation::times})
        if (problem.results[static_cast<std::size_t>(static_cast<int>(tested) - 1)] == number)
            operation = tested;
    return operation;
}

bool is_result(const Problem& problem, int number)
{
    // no_result is excluded, so a choice that equals the marker never counts as a result.
    return number != no_result && contains(problem.results, number);
}

}  // namespace quorvex::warmup
