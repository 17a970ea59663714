/*
 * Checks the solution finder against an independent exhaustive search and checks its no-solution
 * explanations. brute_force repeatedly combines any two remaining numbers through combine_pair. It
 * files each result that uses every number under a canonical string, so commuted forms of one
 * solution collapse to a single entry. compare_with_brute_force then requires find_solutions to
 * return exactly that set for each target from 1 to 50, with every way valid under fault_of, no
 * repeated forms or texts, and plain ways first. fault_of replays a way in exact fractions and
 * also validates explanation ways.
 */
#include "fakes.h"
#include "puzzle/arithmetic.h"
#include "puzzle/four_number_generator.h"
#include "puzzle/solution_finder.h"
#include "puzzle/three_number_generator.h"

#include <QtTest>

#include <algorithm>
#include <map>
#include <numeric>
#include <random>
#include <set>
#include <string>
#include <vector>

// Lets the nested vector travel through a QTest data column.
Q_DECLARE_METATYPE(std::vector<std::vector<int>>)

using namespace quorvex;

namespace {

// A solution written so that two ways are equal exactly when they are the
// same solution: plus and times with their two parts in a fixed order, minus
// and divide larger first (equal values in a fixed order too).
std::string canonical(const std::string& a, long long a_value, const std::string& b, long long b_value, int operation)
{
    // Operations 1 and 3 order their two parts by string; 2 and 4 put the larger value first and
    // break a tie by string. Example: A + B and B + A both give "(A+B)", and B − A with B = 6, A =
    // 4 stays "(B-A)".
    const bool swap = (operation == 1 || operation == 3) ? b < a : (b_value > a_value || (b_value == a_value && b < a));
    // signs is indexed by operation − 1, so operation must lie in 1 to 4.
    static const char signs[] = "+-*/";
    return swap ? "(" + b + signs[operation - 1] + a + ")" : "(" + a + signs[operation - 1] + b + ")";
}

// The player's game, step by step: any two of the numbers still there,
// combined by the game's own step rule. reached[v] holds every solution
// that uses every number and ends at v.
void play(std::vector<std::pair<long long, std::string>> items, std::map<long long, std::set<std::string>>& reached)
{
    // A single item left means every given number has been folded in, and only then is a value
    // recorded.
    if (items.size() == 1) {
        reached[items[0].first].insert(items[0].second);
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            // combine_pair gives one slot per operation, holding no_result where the game forbids
            // the step; the long long values are cast to int for it.
            const std::array<int, 4> results =
                combine_pair(static_cast<int>(items[i].first), static_cast<int>(items[j].first));
            for (int operation = 1; operation <= 4; ++operation) {
                const int value = results[static_cast<std::size_t>(operation - 1)];
                if (value == no_result)
                    continue;
                std::vector<std::pair<long long, std::string>> rest;
                for (std::size_t k = 0; k < items.size(); ++k)
                    if (k != i && k != j)
                        rest.push_back(items[k]);
                // The new result joins the untouched items with its canonical form, so later steps
                // nest it inside larger forms.
                rest.emplace_back(value, canonical(items[i].second, items[i].first, items[j].second, items[j].first,
                                                   operation));
                play(std::move(rest), reached);
            }
        }
    }
}

// Maps each value reachable using every number to the set of its canonical forms.
std::map<long long, std::set<std::string>> brute_force(const std::vector<int>& numbers)
{
    std::vector<std::pair<long long, std::string>> items;
    for (std::size_t i = 0; i < numbers.size(); ++i)
        items.emplace_back(numbers[i], std::string(1, static_cast<char>('A' + i)));
    std::map<long long, std::set<std::string>> reached;
    play(std::move(items), reached);
    return reached;
}

// Exact arithmetic for checking the steps of a near miss.
struct Ratio {
    long long n;
    long long d;
};

Ratio ratio(Fraction f)
{
    return {f.numerator, f.denominator};
}

bool same(Ratio a, Ratio b)
{
    // Fractions are never reduced, so values compare by cross-multiplication: 2/4 equals 1/2.
    return a.n * b.d == b.n * a.d;
}

std::optional<Ratio> apply(Operation operation, Ratio a, Ratio b)
{
    switch (operation) {
    case Operation::plus: return Ratio{a.n * b.d + b.n * a.d, a.d * b.d};
    case Operation::minus: return Ratio{a.n * b.d - b.n * a.d, a.d * b.d};
    case Operation::times: return Ratio{a.n * b.n, a.d * b.d};
    case Operation::divides:
        if (b.n == 0)
            return std::nullopt;
        // Dividing by a negative moves the sign into the numerator: 3 ÷ −2 becomes −3/2.
        return Ratio{a.n * b.d * (b.n < 0 ? -1 : 1), a.d * (b.n < 0 ? -b.n : b.n)};
    }
    // Reached only for an operation value outside the four cases.
    return std::nullopt;
}

// What is wrong with a way: each of `used` once (or the given numbers when
// empty), every step's operands from where it says and its result right by
// exact arithmetic, the last result `value`; with game_rules, every step also
// as combine_pair gives it (whole, never below zero, the board's order).
// Fills `form` with the canonical solution. Empty when nothing is wrong.
QString fault_of(const Way& way, const std::vector<int>& numbers, long long value, bool game_rules,
                 std::string* form = nullptr, std::vector<int> used = {})
{
    // An empty `used` means every given number appears exactly once; a 0 entry marks a number that
    // must be left out.
    if (used.empty())
        used.assign(numbers.size(), 1);
    const std::size_t n = numbers.size();
    if (way.given != static_cast<int>(n))
        return "the way counts another set of numbers";
    std::vector<Ratio> values;
    std::vector<std::string> forms;
    // uses has one slot for each given number and then each step result, in the order values
    // grows, so step k's result is source n + k.
    std::vector<int> uses(n + way.steps.size(), 0);
    for (std::size_t i = 0; i < n; ++i) {
        values.push_back({numbers[i], 1});
        forms.emplace_back(1, static_cast<char>('A' + i));
    }
    for (const WayStep& step : way.steps) {
        // A source must already be in values, so a step can only use a given number or an earlier
        // result.
        for (const int source : {step.first_source, step.second_source})
            if (source < 0 || source >= static_cast<int>(values.size()))
                return "a step uses a number not made yet";
        ++uses[static_cast<std::size_t>(step.first_source)];
        ++uses[static_cast<std::size_t>(step.second_source)];
        const Ratio first = values[static_cast<std::size_t>(step.first_source)];
        const Ratio second = values[static_cast<std::size_t>(step.second_source)];
        // The operands a step shows must equal, by value, what its sources hold.
        if (!same(first, ratio(step.first)) || !same(second, ratio(step.second)))
            return "a step shows other operands than it uses";
        const std::optional<Ratio> result = apply(step.operation, first, second);
        if (!result || !same(*result, ratio(step.result)))
            return QString::fromStdString("wrong arithmetic in " + step_text(step));
        if (game_rules) {
            if (!step.first.whole() || !step.second.whole() || !step.result.whole() || step.result.numerator < 0)
                return QString::fromStdString("a fraction or a negative number in " + step_text(step));
            // The combine_pair slot is picked by the operation's int value minus one, the same 1
            // to 4 numbering canonical uses; a mismatch means the game rejects the step or
            // computes it differently.
            const int game = combine_pair(static_cast<int>(step.first.numerator),
                                          static_cast<int>(step.second.numerator))[static_cast<std::size_t>(
                static_cast<int>(step.operation) - 1)];
            if (game != step.result.numerator)
                return QString::fromStdString("the game does not allow " + step_text(step));
            const bool larger_first = step.operation == Operation::minus || step.operation == Operation::divides;
            if (larger_first && step.first.numerator < step.second.numerator)
                return QString::fromStdString("the smaller number first in " + step_text(step));
        }
        values.push_back(*result);
        // canonical orders minus and divide by the truncated quotient of each operand; under game
        // rules the operands are whole, so nothing is lost.
        forms.push_back(canonical(forms[static_cast<std::size_t>(step.first_source)], first.n / first.d,
                                  forms[static_cast<std::size_t>(step.second_source)], second.n / second.d,
                                  static_cast<int>(step.operation)));
    }
    // The loop stops before the last slot: given numbers must be used as `used` says and every
    // intermediate result exactly once, while the final result, checked next, must not be used at
    // all.
    for (std::size_t i = 0; i + 1 < uses.size(); ++i) {
        const int expected = i < n ? used[i] : 1;
        if (uses[i] != expected)
            return QStringLiteral("source %1 used %2 times").arg(i).arg(uses[i]);
    }
    if (!way.steps.empty() && uses.back() != 0)
        return "the last result is used again";
    // The final value must equal the target as a whole number.
    if (!same(values.back(), {value, 1}))
        return QStringLiteral("the way ends at another value");
    if (form)
        *form = forms.back();
    return {};
}

// Checks the finder against the brute force for every target 1..50.
void compare_with_brute_force(const std::vector<int>& numbers, long long& solutions_seen)
{
    // One brute-force run per number set serves all 50 targets.
    const std::map<long long, std::set<std::string>> reached = brute_force(numbers);
    for (int target = 1; target <= 50; ++target) {
        const std::vector<Way> ways = find_solutions(numbers, target);
        std::set<std::string> forms;
        std::set<std::string> texts;
        for (const Way& way : ways) {
            std::string form;
            const QString fault = fault_of(way, numbers, target, true, &form);
            // QFAIL returns only from this helper, which is why each caller checks
            // QTest::currentTestFailed after calling it.
            if (!fault.isEmpty())
                QFAIL(qPrintable(fault + QStringLiteral(" (target %1)").arg(target)));
            forms.insert(form);
            texts.insert(expression_text(way));
        }
        const auto found = reached.find(target);
        // The brute force never records a target it cannot reach, so such a target expects an
        // empty set, and any way the finder returns fails.
        const std::set<std::string> expected = found == reached.end() ? std::set<std::string>{} : found->second;
        // Equal form sets alone would hide duplicates, so the counts of forms and texts must also
        // match the number of ways.
        if (forms != expected || forms.size() != ways.size() || texts.size() != ways.size()) {
            QString set;
            for (int number : numbers)
                set += QString::number(number) + QLatin1Char(' ');
            QFAIL(qPrintable(QStringLiteral("numbers %1target %2: %3 ways found, %4 distinct, %5 distinct texts, %6 "
                                            "expected")
                                 .arg(set)
                                 .arg(target)
                                 .arg(ways.size())
                                 .arg(forms.size())
                                 .arg(texts.size())
                                 .arg(expected.size())));
        }
        // Plain ways first: those through 0 last, then by their largest result.
        auto plainness = [](const Way& way) {
            bool zero = false;
            long long largest = 0;
            for (const WayStep& step : way.steps) {
                zero = zero || step.result.numerator == 0;
                largest = std::max(largest, step.result.numerator);
            }
            return std::pair{zero, largest};
        };
        // is_sorted with a strict < accepts equal keys in any order, so only the key order is
        // checked, not the order among ties.
        if (!std::is_sorted(ways.begin(), ways.end(),
                            [&](const Way& a, const Way& b) { return plainness(a) < plainness(b); }))
            QFAIL(qPrintable(QStringLiteral("target %1: plain ways are not first").arg(target)));
        solutions_seen += static_cast<long long>(ways.size());
    }
}

// Uniforms from a fixed seed, for the generator runs.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    // Keeps the top 53 bits of a 64-bit draw and scales them by 2^-53, giving a double in [0, 1).
    double uniform() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    // reseed leaves the sequence untouched, so every run repeats exactly from the seed.
    void reseed() override {}

private:
    std::mt19937_64 engine_;
};

}  // namespace

class TestSolutionFinder : public QObject {
    Q_OBJECT
private slots:
    void every_three_number_set_matches_the_brute_force()
    {
        long long solutions = 0;
        // Strictly increasing a < b < c visits each of the 816 three-element subsets of 1..18
        // once.
        for (int a = 1; a <= 18; ++a)
            for (int b = a + 1; b <= 18; ++b)
                for (int c = b + 1; c <= 18; ++c) {
                    compare_with_brute_force({a, b, c}, solutions);
                    if (QTest::currentTestFailed())
                        return;
                }
        // Guards against a vacuous pass in which no target had any solution.
        QVERIFY(solutions > 0);
    }

    void four_and_five_number_samples_match_the_brute_force_data()
    {
        QTest::addColumn<std::vector<std::vector<int>>>("sets");
        // Fixed sets with known answers, then sets drawn as the games deal
        // them: different numbers in dealt order, 1..12 for four, 1..18 for five.
        auto samples = [](std::vector<std::vector<int>> sets, int count, int size, int range) {
            // The engine is seeded from size and range, 412 for four numbers and 518 for five, so
            // the drawn sets are the same on every run.
            std::mt19937 engine(static_cast<unsigned>(size * 100 + range));
            std::vector<int> all(static_cast<std::size_t>(range));
            std::iota(all.begin(), all.end(), 1);
            while (sets.size() < static_cast<std::size_t>(count)) {
                std::shuffle(all.begin(), all.end(), engine);
                // After a shuffle, the first `size` entries are distinct numbers in dealt order;
                // the fixed sets count toward `count`, so 57 four-number and 9 five-number sets
                // are drawn.
                sets.emplace_back(all.begin(), all.begin() + size);
            }
            return sets;
        };
        QTest::newRow("four numbers") << samples({{1, 2, 3, 4}, {1, 4, 5, 6}, {9, 10, 11, 12}}, 60, 4, 12);
        QTest::newRow("five numbers") << samples({{2, 3, 5, 8, 13}, {1, 2, 3, 4, 5}, {14, 15, 16, 17, 18}}, 12, 5, 18);
    }

    void four_and_five_number_samples_match_the_brute_force()
    {
        QFETCH(std::vector<std::vector<int>>, sets);
        long long solutions = 0;
        for (const std::vector<int>& numbers : sets) {
            compare_with_brute_force(numbers, solutions);
            if (QTest::currentTestFailed())
                return;
        }
        QVERIFY(solutions > 0);
    }

    void the_generators_deal_unsolvable_exactly_when_nothing_is_found()
    {
        // What the games deal as solvable has a solution here, and what they
        // deal as unsolvable has none, so the window never contradicts them.
        SeededRandom random(7);
        // One random source feeds both generators in turn, so each deal depends on all earlier
        // ones; problem % 10 + 1 cycles through 1 to 10.
        for (int level = 1; level <= 4; ++level) {
            for (int problem = 1; problem <= 150; ++problem) {
                const three_number::Deal three =
                    three_number::deal_problem({level, false, problem % 10 + 1, 0}, random);
                // An empty result from the finder must match the deal's unsolvable flag in both
                // directions.
                QCOMPARE(find_solutions({three.numbers.begin(), three.numbers.end()}, three.target).empty(),
                         three.unsolvable);
                const four_number::Deal four = four_number::deal_problem({level, false, problem % 10 + 1, 0}, random);
                QCOMPARE(find_solutions({four.numbers.begin(), four.numbers.end()}, four.target).empty(),
                         four.unsolvable);
            }
        }
    }

    void solutions_read_as_the_board_shows_steps_data()
    {
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<int>("target");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expressions");
        // A result carried on reads first; two given numbers smaller first.
        QTest::newRow("sums") << std::vector<int>{3, 4, 12} << 19
                              << QStringList{"3 + 12 = 15,   15 + 4 = 19", "3 + 4 = 7,   7 + 12 = 19",
                                             "4 + 12 = 16,   16 + 3 = 19"}
                              << QStringList{"(3 + 12) + 4 = 19", "(3 + 4) + 12 = 19", "(4 + 12) + 3 = 19"};
        // Minus and divide larger first; smaller results first.
        QTest::newRow("minus and divide") << std::vector<int>{2, 6, 4} << 3
                                          << QStringList{"4 ÷ 2 = 2,   6 ÷ 2 = 3", "4 − 2 = 2,   6 ÷ 2 = 3",
                                                         "2 × 6 = 12,   12 ÷ 4 = 3"}
                                          << QStringList{"6 ÷ (4 ÷ 2) = 3", "6 ÷ (4 − 2) = 3", "(2 × 6) ÷ 4 = 3"};
    }

    // The lists compare in order, so this checks the finder's ordering of ways as well as their
    // wording.
    void solutions_read_as_the_board_shows_steps()
    {
        QFETCH(std::vector<int>, numbers);
        QFETCH(int, target);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expressions);
        QStringList found_steps;
        QStringList found_expressions;
        for (const Way& way : find_solutions(numbers, target)) {
            found_steps << QString::fromStdString(way_text(way));
            found_expressions << QString::fromStdString(expression_text(way));
        }
        QCOMPARE(found_steps, steps);
        QCOMPARE(found_expressions, expressions);
    }

    void a_result_reads_apart_from_a_given_number_of_its_value()
    {
        // Both ways take the steps 3 − 1 = 2, 4 ÷ 2 = 2, 2 ÷ 2 = 1, one
        // dividing 4 by the result, the other by the given 2.
        QStringList expressions;
        // The two ways are picked by their shared step text; they differ only in which 2 the last
        // division uses.
        for (const Way& way : find_solutions({1, 2, 3, 4}, 1))
            if (way_text(way) == "3 − 1 = 2,   4 ÷ 2 = 2,   2 ÷ 2 = 1")
                expressions << QString::fromStdString(expression_text(way));
        expressions.sort();
        // Sorting makes the check independent of which of the two ways the finder lists first.
        QCOMPARE(expressions, (QStringList{"(3 − 1) ÷ (4 ÷ 2) = 1", "(4 ÷ (3 − 1)) ÷ 2 = 1"}));
    }

    void no_solution_with_one_to_four_for_fifty()
    {
        const std::vector<int> numbers{1, 2, 3, 4};
        QVERIFY(find_solutions(numbers, 50).empty());
        const Explanation explanation = explain_no_solution(numbers, 50);

        // The largest value the four make is 36, and nothing lies above 50.
        QVERIFY(explanation.below.has_value());
        QCOMPARE(explanation.below->value, 36);
        QCOMPARE(fault_of(explanation.below->way, numbers, 36, true), QString());
        QVERIFY(!explanation.above.has_value());
        // No fraction and no number left out reaches 50 either.
        QVERIFY(explanation.near_misses.empty());

        // The three lines give the closest value below, state that nothing lies above, and state
        // that no near miss exists.
        std::vector<std::string> lines = explanation_lines(50, explanation);
        QCOMPARE(lines.size(), std::size_t{3});
        QCOMPARE(lines[0], std::string("Closest below 50: ((1 + 2) × 4) × 3 = 36."));
        QCOMPARE(lines[1], std::string("Nothing above 50 can be made."));
        QCOMPARE(lines[2], std::string("Not even a fraction or leaving a number out would make 50."));
    }

    void near_misses_name_the_rule_they_break()
    {
        // 1, 4, 5, 6 make 24 only through a fraction (4 ÷ (1 − 5/6)), and
        // three of them make it with one left out (4 × (1 + 5)).
        const std::vector<int> numbers{1, 4, 5, 6};
        QVERIFY(find_solutions(numbers, 24).empty());
        const Explanation explanation = explain_no_solution(numbers, 24);
        // Both neighbours must replay as valid full-use ways under game rules.
        QCOMPARE(explanation.below->value, 23);
        QCOMPARE(explanation.above->value, 25);
        QCOMPARE(fault_of(explanation.below->way, numbers, 23, true), QString());
        QCOMPARE(fault_of(explanation.above->way, numbers, 25, true), QString());

        QCOMPARE(explanation.near_misses.size(), std::size_t{2});
        const NearMiss& left_over = explanation.near_misses[0];
        // The left-over near miss comes first and the fraction second, the same order as the third
        // and fourth text lines.
        QCOMPARE(left_over.rule, BrokenRule::number_left_over);
        QCOMPARE(left_over.left_over.size(), std::size_t{1});
        std::vector<int> used;
        for (int number : numbers)
            used.push_back(number == left_over.left_over[0] ? 0 : 1);
        QCOMPARE(fault_of(left_over.way, numbers, 24, true, nullptr, used), QString());

        const NearMiss& fraction = explanation.near_misses[1];
        QCOMPARE(fraction.rule, BrokenRule::fraction);
        // Game rules are off because this way must contain a fraction; the any_of below confirms
        // that some step result is not whole.
        QCOMPARE(fault_of(fraction.way, numbers, 24, false), QString());
        QVERIFY(std::any_of(fraction.way.steps.begin(), fraction.way.steps.end(),
                            [](const WayStep& step) { return !step.result.whole(); }));

        const std::vector<std::string> lines = explanation_lines(24, explanation);
        QCOMPARE(lines.size(), std::size_t{4});
        // Only the frame of this line is fixed, because the number left out comes from the
        // explanation.
        QVERIFY(lines[2].starts_with("Leaving out " + std::to_string(left_over.left_over[0]) + " would do it: "));
        QVERIFY(lines[2].ends_with(". But every number must be used."));
        QCOMPARE(lines[3], std::string("A fraction would do it: 4 ÷ (1 − (5 ÷ 6)) = 24. But 5 ÷ 6 is not a whole "
                                       "number, and every division must come out even."));
    }

    void a_target_among_the_numbers_is_a_near_miss()
    {
        // 12 is given, but no way uses 3 and 5 up around it, and no two of
        // the three make 12.
        const std::vector<int> numbers{3, 12, 5};
        QVERIFY(find_solutions(numbers, 12).empty());
        const Explanation explanation = explain_no_solution(numbers, 12);
        QCOMPARE(explanation.near_misses.size(), std::size_t{1});
        QCOMPARE(explanation.near_misses[0].left_over, (std::vector<int>{3, 5}));
        // With the target itself given, the near miss is a way with no steps and both other
        // numbers left over.
        QVERIFY(explanation.near_misses[0].way.steps.empty());
        QCOMPARE(explanation_lines(12, explanation)[2], std::string("12 is one of the numbers, but every number must be used."));
    }
};

// Runs the tests under a core application with no GUI.
QTEST_GUILESS_MAIN(TestSolutionFinder)
#include "test_solution_finder.moc"
