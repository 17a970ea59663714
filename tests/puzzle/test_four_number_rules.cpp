// The four-number generator and step checks, without a display: the level-one
// arithmetic, the draws a deal makes, its hint texts, the first-step check with
// its second hint, and seeded deals on every level against a brute force of
// our own.

#include "brute_force.h"
#include "finite_random.h"
#include "puzzle/arithmetic.h"
#include "puzzle/four_number_checks.h"
#include "puzzle/four_number_generator.h"

#include <QtTest>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

using namespace quorvex;
using namespace quorvex::testing;
using Quad = std::array<int, 4>;

// Registers Quad and the optional hint string with Qt's meta-type system, so that QTest data
// columns and QFETCH can carry them.
Q_DECLARE_METATYPE(Quad)
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

// Shorthand for no_result, the entry a combine function leaves where an operation gives no allowed
// result. The quads below are read in the order sum, difference, product, quotient, as 7 with 2
// giving {9, 5, 14, none} shows.
constexpr int none = no_result;

// The first step a hint names, as (first value, operation, second value, result).
struct NamedStep {
    // first and second hold the card values that the hint's letters point to, not the letters.
    // operation is the character exactly as printed, so a product arrives as 'x'.
    int first = 0;
    char operation = 0;
    int second = 0;
    int result = 0;
};

// Parses a first-step hint: the prefix, then a letter, the operation and a letter, each separated
// by a space, then " =  " and the value. Each letter A to D maps to the card at that position. For
// example "HINT    B / A =  2" with cards 1, 2, 3, 4 gives first 2, operation '/', second 1 and
// result 2. Any other shape throws logic_error, such as a combat caption or a second hint with its
// two-space prefix. A letter past D makes at() throw out_of_range.
NamedStep read_hint(const std::string& hint, const Quad& numbers)
{
    const std::string prefix = "HINT    ";
    // Nine characters are the fixed-width part before the value: "B / A =  " has two letters, the
    // operation, four single spaces and the double space after "=". Requiring them keeps substr(5,
    // 4) in range. An empty value would still make stoi throw.
    if (hint.rfind(prefix, 0) != 0 || hint.size() < prefix.size() + 9)
        throw std::logic_error("not a first-step hint: " + hint);
    const std::string step = hint.substr(prefix.size());
    const auto value = [&](char letter) { return numbers.at(static_cast<std::size_t>(letter - 'A')); };
    NamedStep named{value(step[0]), step[2], value(step[4]), 0};
    if (step.substr(5, 4) != " = " + std::string(1, ' '))
        throw std::logic_error("no value in the hint: " + hint);
    named.result = std::stoi(step.substr(9));
    return named;
}

}  // namespace

class TestFourNumberRules : public QObject {
    Q_OBJECT
private slots:
    // Rows give two cards with the expected sum, difference, product and quotient. In these rows a
    // product survives only when one factor is 0, 1 or 2: 8 x 2 = 16 stays, while 6 x 3 = 18 and 4
    // x 5 = 20 do not. A quotient survives only on an exact division of the larger card, so 9 with
    // 2 and 0 with 5 give none.
    void level_one_arithmetic_allows_only_the_easy_products_and_quotients_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<Quad>("results");
        QTest::newRow("6 with 3: a double") << 6 << 3 << Quad{9, 3, none, 2};
        QTest::newRow("8 with 2: halved") << 8 << 2 << Quad{10, 6, 16, 4};
        QTest::newRow("9 with 2: odd") << 9 << 2 << Quad{11, 7, 18, none};
        QTest::newRow("2 with 1") << 2 << 1 << Quad{3, 1, 2, 2};
        QTest::newRow("2 with 2") << 2 << 2 << Quad{4, 0, 4, 1};
        QTest::newRow("2 with 3") << 2 << 3 << Quad{5, 1, 6, none};
        QTest::newRow("7 with 1") << 7 << 1 << Quad{8, 6, 7, 7};
        QTest::newRow("3 with 3") << 3 << 3 << Quad{6, 0, none, 1};
        QTest::newRow("5 with 10") << 5 << 10 << Quad{15, 5, none, 2};
        QTest::newRow("4 with 5") << 4 << 5 << Quad{9, 1, none, none};
        QTest::newRow("0 with 5") << 0 << 5 << Quad{5, 5, 0, none};
        QTest::newRow("12 with 2") << 12 << 2 << Quad{14, 10, 24, 6};
    }
    // Each pair is checked in both orders against one quad. So the difference and quotient must
    // come out as larger over smaller, whichever card is passed first.
    void level_one_arithmetic_allows_only_the_easy_products_and_quotients()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(Quad, results);
        QCOMPARE(combine_pair_level_one(a, b), results);
        QCOMPARE(combine_pair_level_one(b, a), results);
    }

    // Under the general rules 12 x 4 = 48 is kept, while 100 x 100 is refused for size. 7 / 2 is
    // refused as inexact, and 0 with 5 has no quotient at all.
    void the_general_rules_are_the_three_number_ones()
    {
        QCOMPARE(combine_pair(7, 2), (Quad{9, 5, 14, none}));
        QCOMPARE(combine_pair(12, 4), (Quad{16, 8, 48, 3}));
        QCOMPARE(combine_pair(100, 100)[2], none);  // 10000 is too large
        QCOMPARE(combine_pair(0, 5)[3], none);
    }

    // Columns i and j are the 1-based card positions printed as letters, p and q are the card
    // values, and result is the step's value. When the result fits several operations the last
    // true reading is named. So 1 and 2 giving 2 reads as B / A, not a product. 2 and 3 giving 1
    // reads as C - B, larger first, since 3 / 2 is not exact. Combat swaps the HINT prefix for its
    // own caption. Every form keeps two spaces before the value.
    void first_step_hints_name_the_step_the_last_true_reading_wins_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("combat");
        QTest::addColumn<QString>("hint");
        QTest::newRow("sum") << 1 << 2 << 1 << 2 << 3 << false << "HINT    A + B =  3";
        QTest::newRow("1 x 2 is also 2 / 1") << 1 << 2 << 1 << 2 << 2 << false << "HINT    B / A =  2";
        QTest::newRow("3 - 2 is not a division") << 2 << 3 << 2 << 3 << 1 << false << "HINT    C - B =  1";
        QTest::newRow("lower-case x") << 2 << 4 << 3 << 12 << 36 << false << "HINT    B x D =  36";
        QTest::newRow("quotient") << 2 << 4 << 3 << 12 << 4 << false << "HINT    D / B =  4";
        QTest::newRow("combat") << 1 << 3 << 4 << 5 << 9 << true << "First step of problem:  A + C =  9";
    }
    // The step is passed as {i, j, p, q, result}, the same five fields a FirstStep holds in the
    // enumeration case below.
    void first_step_hints_name_the_step_the_last_true_reading_wins()
    {
        QFETCH(int, i);
        QFETCH(int, j);
        QFETCH(int, p);
        QFETCH(int, q);
        QFETCH(int, result);
        QFETCH(bool, combat);
        QFETCH(QString, hint);
        QCOMPARE(QString::fromStdString(four_number::first_step_hint({i, j, p, q, result}, combat)), hint);
    }

    void a_value_keeps_the_first_step_of_the_last_way_of_the_first_shape()
    {
        // 10 is first met as ((A + B) + C) + D and last as ((C x D) - B) x A:
        // the last way of the first shape keeps its first step.
        const four_number::Reach reach = four_number::enumerate({1, 2, 3, 4}, four_number::Rules::general, true);
        // first_step is indexed by the reached value. The expected step is positions 3 and 4 (C
        // and D), with values 3 and 4 and result 12, that is C x D.
        const four_number::FirstStep& step = reach.first_step[10];
        QCOMPARE((std::array<int, 5>{step.i, step.j, step.p, step.q, step.result}),
                 (std::array<int, 5>{3, 4, 3, 4, 12}));
        // More than one way reaches 10, so the kept step reflects a choice among ways rather than
        // a lone candidate.
        QVERIFY(reach.ways[10] > 1);
    }

    // Rows give the level, the problem number within the game, and how many unsolvable problems
    // that game has already dealt. The last value is the outcome of the extra one-in-four draw. On
    // level 3 a draw of 3 asks for an unsolvable problem and other values do not. With two already
    // dealt, that draw is still made but the problem stays solvable. The level-4 rows call
    // problems 9 and 10 forced, each with a draw other than 3.
    void a_deal_takes_its_draws_in_order_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("problem");
        QTest::addColumn<int>("dealt");
        QTest::addColumn<int>("unsolvable_draw");  // 0: no such draw on this level
        QTest::addColumn<bool>("unsolvable");
        QTest::newRow("level 1, no unsolvable draw") << 1 << 1 << 0 << 0 << false;
        QTest::newRow("level 3, a 3 deals an unsolvable one") << 3 << 1 << 0 << 3 << true;
        QTest::newRow("level 3, any other draw") << 3 << 1 << 0 << 2 << false;
        QTest::newRow("level 4, problem 9 is forced") << 4 << 9 << 1 << 1 << true;
        QTest::newRow("level 4, problem 10 is forced") << 4 << 10 << 0 << 4 << true;
        QTest::newRow("level 3, none after two, the draw still made") << 3 << 10 << 2 << 3 << false;
    }
    // The script holds, in order, every uniform value the deal may ask for. First come seven
    // number draws over the level's range, then the one-in-four draw where the level has one, then
    // U and S. used_up() passing proves the deal took exactly these. So U and S are drawn on
    // solvable deals too, and level 1 never takes the one-in-four draw.
    void a_deal_takes_its_draws_in_order()
    {
        QFETCH(int, level);
        QFETCH(int, problem);
        QFETCH(int, dealt);
        QFETCH(int, unsolvable_draw);
        QFETCH(bool, unsolvable);
        // 7, 3, then 3 again before 12, then 3 and 7 again before 1: dealt in ascending order.
        const int range = level == 1 ? 10 : 12;
        const std::vector<int> drawn = level == 1 ? std::vector<int>{7, 3, 3, 9, 3, 7, 1}
                                                  : std::vector<int>{7, 3, 3, 12, 3, 7, 1};
        const Quad numbers = level == 1 ? Quad{1, 3, 7, 9} : Quad{1, 3, 7, 12};
        std::deque<double> script;
        for (int value : drawn)
            script.push_back(uniform_for(value, range));
        if (unsolvable_draw > 0)
            script.push_back(uniform_for(unsolvable_draw, 4));
        script.push_back(uniform_for(2, 5));  // U: the second unreachable value
        script.push_back(0.0);                // S: the first candidate, whatever their number

        testing::FiniteRandom random(script);
        const four_number::Deal deal = four_number::deal_problem({level, false, problem, dealt}, random);
        QVERIFY(random.used_up());
        QCOMPARE(deal.numbers, numbers);
        QCOMPARE(deal.unsolvable, unsolvable);

        const std::vector<int> values(numbers.begin(), numbers.end());
        // An unsolvable target is checked against the general rules without the bound. The
        // unreachable values from 1 to 50 are listed in ascending order, and U's draw of 2 out of
        // 5 picks the second of them, index 1.
        if (unsolvable) {
            std::vector<int> unreachable;
            const std::set<int> reached = reachable(values, Brute::general, false);
            for (int v = 1; v <= 50; ++v)
                if (!reached.count(v))
                    unreachable.push_back(v);
            QCOMPARE(deal.target, unreachable.at(1));
            QCOMPARE(deal.hint_text, std::string("Oops - there is no solution!"));
        } else {
            // A solvable target is the first candidate, which S = 0.0 picks. That is the smallest
            // value reachable within the bound under the level's rules. On level 4 it is the
            // smallest such value that level-one rules cannot reach; the sets iterate in ascending
            // order.
            const std::set<int> reached = reachable(values, level == 1 ? Brute::level_one : Brute::general, true);
            const std::set<int> easy = reachable(values, Brute::level_one, true);
            int expected = 0;
            for (int v : reached)
                if (level < 4 || !easy.count(v)) {
                    expected = v;
                    break;
                }
            QCOMPARE(deal.target, expected);
        }
    }

    // Rows give the cards, the chosen first step as first and second value with its result, the
    // target, and the expected second hint, absent when no finish exists. The second hint uses a
    // two-space prefix and a capital X. It brackets the first step when the next step builds on
    // its result, and otherwise names the other two cards, larger first. The given pair 2, 1 with
    // result 2 is printed as B / A, the same last-reading choice as the first hint.
    void the_first_step_check_accepts_a_start_that_can_finish_and_builds_the_second_hint_data()
    {
        QTest::addColumn<Quad>("numbers");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("target");
        QTest::addColumn<std::optional<std::string>>("hint");
        const Quad small{1, 2, 3, 4};
        QTest::newRow("A + B, then with C") << small << 1 << 2 << 3 << 24 << std::optional<std::string>("HINT  (A + B) + C =  6");
        QTest::newRow("A x B: the other two first") << small << 1 << 2 << 2 << 24
                                                    << std::optional<std::string>("HINT  D X C =  12");
        QTest::newRow("B - A is a wrong start") << small << 2 << 1 << 1 << 24 << std::optional<std::string>();
        QTest::newRow("A + D is a wrong start") << small << 1 << 4 << 5 << 24 << std::optional<std::string>();
        QTest::newRow("2 x 1 reads as a division") << small << 2 << 1 << 2 << 20
                                                   << std::optional<std::string>("HINT  (B / A) + C =  5");
        QTest::newRow("a larger number before the step") << Quad{1, 2, 5, 6} << 1 << 2 << 2 << 18
                                                         << std::optional<std::string>("HINT  C - (A X B) =  3");
        QTest::newRow("the larger of the other two first") << Quad{1, 2, 3, 10} << 1 << 2 << 3 << 21
                                                           << std::optional<std::string>("HINT  D - C =  7");
        // 30 is also 3 x (9 x 10), but 90 is past the bounded search, which finds 10 x (9 / 3) first.
        QTest::newRow("the bounded search first") << Quad{1, 2, 9, 10} << 1 << 2 << 3 << 30
                                                  << std::optional<std::string>("HINT  C / (A + B) =  3");
        // 132 is past the bounds; only the unbounded search finds 132 / (2 x 3).
        QTest::newRow("a large first result") << Quad{2, 3, 11, 12} << 12 << 11 << 132 << 22
                                              << std::optional<std::string>("HINT  B X A =  6");
    }
    void the_first_step_check_accepts_a_start_that_can_finish_and_builds_the_second_hint()
    {
        QFETCH(Quad, numbers);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, result);
        QFETCH(int, target);
        QFETCH(std::optional<std::string>, hint);
        QCOMPARE(four_number::find_completion(numbers, first, second, result, target), hint);
    }

    // Twelve ordered pairs of distinct cards with plus, minus and times give 36 steps. The eight
    // divisions that pass divides_evenly bring the total to 44, and target 50 admits no finish
    // after any of them.
    void with_target_50_every_first_step_of_1_2_3_4_is_wrong()
    {
        const Quad numbers{1, 2, 3, 4};
        int tried = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            for (std::size_t j = 0; j < 4; ++j) {
                if (i == j)
                    continue;
                for (Operation op : {Operation::plus, Operation::minus, Operation::times, Operation::divides}) {
                    if (op == Operation::divides && !divides_evenly(numbers[i], numbers[j]))
                        continue;
                    const StepResult step = complete_step(numbers[i], op, numbers[j]);
                    QVERIFY(!four_number::find_completion(numbers, step.first, step.second, step.result, 50));
                    ++tried;
                }
            }
        }
        // The count guards the loops themselves: a skipped pair or operation would let the check
        // pass with fewer starts tried.
        QCOMPARE(tried, 44);
    }

    // The accepted cases finish in one operation: 6 x 4 = 24 and 132 / 3 = 44. No operation on 5
    // and 4 gives 24. A third step passes only when it equals the target.
    void the_later_steps_must_reach_the_target()
    {
        QVERIFY(four_number::check_second_step(6, 4, 24));
        QVERIFY(four_number::check_second_step(132, 3, 44));
        QVERIFY(!four_number::check_second_step(5, 4, 24));
        QVERIFY(four_number::check_third_step(24, 24));
        QVERIFY(!four_number::check_third_step(23, 24));
    }

    // Seeded deals against the brute force: ranges and order, reachability
    // under the level's rules, level 4 beyond the first level's rules, the
    // candidates of levels 2 and 3, unsolvable targets out of reach even
    // unbounded, and a hint naming a first step that can finish.
    void seeded_deals_keep_their_promises_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= 4; ++level)
            QTest::addRow("level %d", level) << level;
    }
    void seeded_deals_keep_their_promises()
    {
        QFETCH(int, level);
        const int range = level == 1 ? 10 : 12;
        const Brute rules = level == 1 ? Brute::level_one : Brute::general;
        // A fixed seed per level makes each row's 250 deals repeat from run to run.
        SeededRandom random(2026u + static_cast<unsigned>(level));
        int unsolvable_seen = 0;
        for (int game = 0; game < 25; ++game) {
            // dealt restarts at zero for each game and counts that game's unsolvable problems. It
            // is the same count deal_problem receives, so the per-game limit is exercised across
            // all ten problems.
            int dealt = 0;
            for (int problem = 1; problem <= 10; ++problem) {
                const four_number::Deal deal = four_number::deal_problem({level, false, problem, dealt}, random);
                const Quad& n = deal.numbers;
                QVERIFY(std::is_sorted(n.begin(), n.end()));
                // On a sorted array, finding no equal neighbours means the four cards are
                // distinct.
                QVERIFY(std::adjacent_find(n.begin(), n.end()) == n.end());
                QVERIFY(n.front() >= 1 && n.back() <= range);
                QVERIFY(deal.target >= 1 && deal.target <= 50);
                const std::vector<int> values(n.begin(), n.end());

                if (deal.unsolvable) {
                    ++dealt;
                    const std::set<int> reached = reachable(values, Brute::general, false);
                    QVERIFY(!reached.count(deal.target));
                    int smaller_unreachable = 0;
                    // Fewer than five smaller unreachable values puts the target among the first
                    // five unreachable ones, the five choices U is drawn from.
                    for (int v = 1; v < deal.target; ++v)
                        smaller_unreachable += reached.count(v) ? 0 : 1;
                    QVERIFY(smaller_unreachable < 5);
                    continue;
                }
                // A solvable target must be reached by the bounded search under the level's rules.
                const std::set<int> reached = reachable(values, rules, true);
                QVERIFY(reached.count(deal.target));
                const std::set<int> easy = reachable(values, Brute::level_one, true);
                if (level == 4)
                    QVERIFY(!easy.count(deal.target));
                if (level == 2 || level == 3) {
                    int candidates = 0;
                    for (int v : reached)
                        candidates += easy.count(v) ? 0 : 1;
                    // place is the target's rank in the ascending reachable set. It must fall
                    // below the number of values beyond level-one rules, so the target comes from
                    // the low end. With no such value the check is skipped.
                    const int place = static_cast<int>(std::distance(reached.begin(), reached.find(deal.target)));
                    if (candidates >= 1)
                        QVERIFY(place < candidates);
                }
                // The hint's step is one of the given pairs, and it can still finish.
                const NamedStep step = read_hint(deal.hint_text, n);
                const std::vector<int> after = step_results(step.first, step.second, rules);
                QVERIFY(std::find(after.begin(), after.end(), step.result) != after.end());
                // The step's two cards are replaced by its result. If the named values were not
                // two distinct cards of the deal, rest would not hold exactly three values.
                std::vector<int> rest{step.result};
                for (int v : values)
                    if (v != step.first && v != step.second)
                        rest.push_back(v);
                QCOMPARE(rest.size(), std::size_t(3));
                // The finish is checked with the same bounded search that confirmed the target.
                QVERIFY(reachable(rest, rules, true).count(deal.target));
            }
            // Levels 3 and 4 deal exactly two unsolvable problems in each game; levels 1 and 2
            // deal none.
            QCOMPARE(dealt, level >= 3 ? 2 : 0);
            unsolvable_seen += dealt;
        }
        // Over 25 games that makes 50 on levels 3 and 4.
        QCOMPARE(unsolvable_seen, level >= 3 ? 50 : 0);
    }
};

QTEST_MAIN(TestFourNumberRules)
#include "test_four_number_rules.moc"
