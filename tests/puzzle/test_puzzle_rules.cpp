/*
 * Tests the rules of the three-number puzzle: pair results, even division, operand order in a
 * step, first-step reach, hint texts and dealing. The local helpers apply, reach_of,
 * level_one_candidates and hint_problem restate the rules by brute force, so the checks do not
 * rely on the code they test. A build-time table of what each set reaches is compared with a full
 * enumeration, for every set and every order of the numbers. Deals are checked twice: scripted
 * draws must reproduce one exact deal and use up the whole script, and a seeded random source
 * plays many ten-problem games per level, each deal checked against the brute force.
 */
#include "fakes.h"
#include "puzzle/arithmetic.h"
#include "puzzle/number_sets.h"
#include "puzzle/three_number_generator.h"
#include "puzzle/three_number_reach.h"

#include <QtTest>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

using namespace quorvex;
using namespace quorvex::three_number;

// (value, n) pairs: each makes draw(random, n) return value.
using Draws = std::vector<std::pair<int, int>>;
// Registered so that scripted draw lists can travel through a QTest data column.
Q_DECLARE_METATYPE(Draws)
Q_DECLARE_METATYPE(quorvex::Operation)

namespace {

// Reproducible uniforms for the property runs.
class SeededRandom final : public Random {
public:
    // A 64-bit Mersenne Twister with a fixed seed, so every run of the property tests sees the
    // same deals.
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double uniform() override
    {
        // Keeps the top 53 bits and scales them by 2^-53, so the largest value is (2^53 - 1) /
        // 2^53 and 1 itself never occurs.
        return static_cast<double>(engine_() >> 11) * 0x1.0p-53;  // [0, 1)
    }
    // Reseeds from the engine's own next output XORed with a fixed constant, so the run stays
    // reproducible. scripted_deals requires that no reseed happens there.
    void reseed() override { engine_.seed(engine_() ^ 0x9e3779b97f4a7c15ULL); }

private:
    std::mt19937_64 engine_;
};

// The four operations as the player may use them, larger number first for
// minus and divide; no value when the step is not allowed.
std::optional<long long> apply(int operation, long long x, long long y)
{
    // Operation 0 is plus, 1 minus, 2 times, anything else divide. Minus is always larger minus
    // smaller, so it is never negative. Divide needs a non-zero smaller number that divides
    // exactly: (3, 12) gives 4, while (2, 7) and (0, 0) give no value. Working in long long keeps
    // products of the values used here from overflowing.
    const long long larger = std::max(x, y);
    const long long smaller = std::min(x, y);
    switch (operation) {
    case 0: return x + y;
    case 1: return larger - smaller;
    case 2: return x * y;
    default:
        if (smaller == 0 || larger % smaller != 0)
            return std::nullopt;
        return larger / smaller;
    }
}

// Brute force over every choice of pair and two operations.
// ways[v]: solutions to v whose first result stays below 50;
// anywhere[v]: v can be reached at all, whatever the first result.
struct Reach {
    // Indexed by the final value, with only 1 to 49 ever filled. The same value reached through
    // different pairs or operations counts once per route.
    std::array<int, 50> ways{};
    std::array<bool, 50> anywhere{};
};

Reach reach_of(const std::array<int, 3>& n)
{
    Reach reach;
    // The pairs (0,1), (0,2) and (1,2), with 3 - i - j giving the index left over: 2, 1, 0.
    for (int i = 0; i < 3; ++i) {
        for (int j = i + 1; j < 3; ++j) {
            const int rest = n[3 - i - j];
            for (int op1 = 0; op1 < 4; ++op1) {
                const auto first = apply(op1, n[i], n[j]);
                if (!first)
                    continue;
                for (int op2 = 0; op2 < 4; ++op2) {
                    const auto final_value = apply(op2, *first, rest);
                    // Results outside 1 to 49 are skipped, including the 0 that an equal minus
                    // gives.
                    if (!final_value || *final_value < 1 || *final_value > 49)
                        continue;
                    reach.anywhere[*final_value] = true;
                    // A first result of 50 or more still marks the value as reachable but adds no
                    // counted way. For 6, 9, 12, the route 6 x 12 = 72, then 72 / 9 = 8, marks
                    // anywhere[8] only.
                    if (*first < 50)
                        ++reach.ways[*final_value];
                }
            }
        }
    }
    return reach;
}

// Level 1: plus and minus only, or a multiplication or division by a 1.
std::vector<int> level_one_candidates(const std::array<int, 3>& n)
{
    // Tries all eight sign choices and keeps the positive sums. For 4, 6, 9 these are 19, 1, 7 and
    // 11.
    std::vector<int> values;
    for (int s0 : {1, -1})
        for (int s1 : {1, -1})
            for (int s2 : {1, -1}) {
                const int sum = s0 * n[0] + s1 * n[1] + s2 * n[2];
                if (sum > 0)
                    values.push_back(sum);
            }
    // Multiplying or dividing by a 1 leaves the other two numbers' sum or difference. For 1, 5, 7
    // that adds 12 and 2, so the sorted list becomes 1, 2, 3, 11, 12, 13.
    for (int one = 0; one < 3; ++one) {
        if (n[one] != 1)
            continue;
        const int x = n[(one + 1) % 3];
        const int y = n[(one + 2) % 3];
        values.push_back(x + y);
        values.push_back(std::abs(x - y));
    }
    // Sorted and without duplicates, so a value's index is its rank among the candidates, which is
    // what the level 1 check tests.
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// Reads "HINT    X op Y =  v" and checks that it is a first step the board
// would accept: letters as the board shows them, the right value, and a
// result that reaches the target with the remaining number.
QString hint_problem(const Deal& deal)
{
    // Returns an empty string when the hint passes and a short reason when it does not. After the
    // prefix it needs at least 9 characters: a letter, a three-character operation, a letter, " =
    // ", and at least one digit. For example, "C / A =  2" reads first C, operation " / ", second
    // A, value 2.
    const std::string prefix = "HINT    ";
    const std::string& text = deal.hint_text;
    if (text.rfind(prefix, 0) != 0 || text.size() < prefix.size() + 9)
        return "no hint prefix";
    const std::string body = text.substr(prefix.size());
    const char first = body[0];
    const std::string operation = body.substr(1, 3);
    const char second = body[4];
    if (body.substr(5, 4) != " =  ")
        return "no ' =  ' after the letters";
    const int value = std::stoi(body.substr(9));
    if (first < 'A' || first > 'C' || second < 'A' || second > 'C' || first == second)
        return "bad letters";
    const int x = deal.numbers[first - 'A'];
    const int y = deal.numbers[second - 'A'];
    const int rest = deal.numbers[3 - (first - 'A') - (second - 'A')];
    const std::vector<std::string> operations{" + ", " - ", " X ", " / "};
    const auto found = std::find(operations.begin(), operations.end(), operation);
    if (found == operations.end())
        return "unknown operation";
    const int op = static_cast<int>(found - operations.begin());
    const bool larger_first = op == 1 || op == 3;
    // Minus and divide must name the larger number first, as in "B - A" for 9 - 6. Plus and times
    // must name the letters in alphabetical order.
    if (larger_first ? x < y : first > second)
        return "letters in the wrong order";
    // An empty optional from a refused step compares unequal to any value, so a refused step
    // reports a wrong value.
    if (apply(op, x, y) != value)
        return "wrong value";
    // Accepts the step if any one operation on its result and the remaining number gives the
    // target. The size of the first result is not checked here.
    for (int op2 = 0; op2 < 4; ++op2)
        if (apply(op2, value, rest) == deal.target)
            return {};
    return "the step cannot reach the target";
}

QString describe(int level, const Deal& deal)
{
    // Failure messages name the level, the three numbers, the target, whether the deal is
    // solvable, and the hint.
    return QString("level %1: %2 %3 %4 -> %5 %6 \"%7\"")
        .arg(level)
        .arg(deal.numbers[0])
        .arg(deal.numbers[1])
        .arg(deal.numbers[2])
        .arg(deal.target)
        .arg(deal.unsolvable ? "unsolvable" : "solvable")
        .arg(QString::fromStdString(deal.hint_text));
}

}  // namespace

// Runs without a window and keeps no state between slots. Each test builds its own random source.
class TestPuzzleRules : public QObject {
    Q_OBJECT
private slots:
    // combine_pair returns plus, minus, times and divide, in that order, with no_result where a
    // step is refused. The rows show a product of 9999 kept and one of 10000 refused, a product
    // past the int range refused, and zero never giving a quotient.
    void combine_pair_results_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("3 and 4") << 3 << 4 << QList<int>{7, 1, 12, no_result};
        QTest::newRow("difference never negative") << 4 << 3 << QList<int>{7, 1, 12, no_result};
        QTest::newRow("larger divided by smaller") << 3 << 12 << QList<int>{15, 9, 36, 4};
        QTest::newRow("equal numbers divide to 1") << 5 << 5 << QList<int>{10, 0, 25, 1};
        QTest::newRow("product 9999 kept") << 99 << 101 << QList<int>{200, 2, 9999, no_result};
        QTest::newRow("product 10000 refused") << 100 << 100 << QList<int>{200, 0, no_result, 1};
        QTest::newRow("product past int range") << 50000 << 50000 << QList<int>{100000, 0, no_result, 1};
        QTest::newRow("zero has no quotient") << 0 << 7 << QList<int>{7, 7, 0, no_result};
        QTest::newRow("two zeros") << 0 << 0 << QList<int>{0, 0, 0, no_result};
    }
    void combine_pair_results()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QList<int>, expected);
        const std::array<int, 4> results = combine_pair(x, y);
        QCOMPARE(QList<int>(results.begin(), results.end()), expected);
    }

    // The order of the arguments does not matter: 2, 8 passes as 8 / 2. A zero on either side is
    // refused.
    void divides_evenly_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("expected");
        QTest::newRow("7 / 2 refused") << 7 << 2 << false;
        QTest::newRow("2 / 7 refused") << 2 << 7 << false;
        QTest::newRow("8 / 2") << 8 << 2 << true;
        QTest::newRow("2 / 8 taken as 8 / 2") << 2 << 8 << true;
        QTest::newRow("equal numbers") << 5 << 5 << true;
        QTest::newRow("by zero") << 4 << 0 << false;
        QTest::newRow("zero first") << 0 << 4 << false;
    }
    void divides_evenly()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, expected);
        QCOMPARE(quorvex::divides_evenly(a, b), expected);
    }

    // complete_step shows minus and divide with the larger number first and reports the swap. An
    // inexact divide is still swapped but has no result.
    void complete_step_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("shown_first");
        QTest::addColumn<int>("shown_second");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("swapped");
        QTest::newRow("2 - 8 shown as 8 - 2") << 2 << Operation::minus << 8 << 8 << 2 << 6 << true;
        QTest::newRow("8 - 2 as entered") << 8 << Operation::minus << 2 << 8 << 2 << 6 << false;
        QTest::newRow("2 / 8 shown as 8 / 2") << 2 << Operation::divides << 8 << 8 << 2 << 4 << true;
        QTest::newRow("plus keeps the order") << 2 << Operation::plus << 8 << 2 << 8 << 10 << false;
        QTest::newRow("times keeps the order") << 2 << Operation::times << 8 << 2 << 8 << 16 << false;
        QTest::newRow("equal minus is zero") << 5 << Operation::minus << 5 << 5 << 5 << 0 << false;
        QTest::newRow("inexact divide has no result") << 2 << Operation::divides << 7 << 7 << 2 << no_result << true;
    }
    void complete_step()
    {
        QFETCH(int, first);
        QFETCH(Operation, operation);
        QFETCH(int, second);
        QFETCH(int, shown_first);
        QFETCH(int, shown_second);
        QFETCH(int, result);
        QFETCH(bool, swapped);
        const StepResult step = quorvex::complete_step(first, operation, second);
        QCOMPARE(step.first, shown_first);
        QCOMPARE(step.second, shown_second);
        QCOMPARE(step.result, result);
        QCOMPARE(step.swapped, swapped);
    }

    // In the accepted minus row, 2 - 5 becomes 5 - 2 = 3, and 9 / 3 then gives the target 3.
    void first_step_can_reach_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("first");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("accepted");
        const QList<int> n3_4_12{3, 4, 12};
        const QList<int> n2_5_9{2, 5, 9};
        QTest::newRow("3 + 4 then + 12") << n3_4_12 << 19 << 0 << Operation::plus << 1 << true;
        QTest::newRow("3 x 4 is a wrong start") << n3_4_12 << 19 << 0 << Operation::times << 1 << false;
        QTest::newRow("4 + 12 then + 3") << n3_4_12 << 19 << 1 << Operation::plus << 2 << true;
        QTest::newRow("2 - 5 as 5 - 2, then 9 / 3") << n2_5_9 << 3 << 0 << Operation::minus << 1 << true;
        QTest::newRow("9 - 5 is a wrong start") << n2_5_9 << 3 << 2 << Operation::minus << 1 << false;
    }
    void first_step_can_reach()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, target);
        QFETCH(int, first);
        QFETCH(Operation, operation);
        QFETCH(int, second);
        QFETCH(bool, accepted);
        const StepResult step = quorvex::complete_step(numbers[first], operation, numbers[second]);
        // Indices 0, 1 and 2 sum to 3, so 3 minus the two picked indices gives the third.
        const int remaining = numbers[3 - first - second];
        QCOMPARE(three_number::first_step_can_reach(remaining, step.result, target), accepted);
    }

    // The combat row uses its own prefix, and an unreachable target gives an empty hint. The minus
    // and divide rows show the larger number's letter first.
    void first_step_hint_data()
    {
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("combat");
        QTest::addColumn<QString>("hint");
        QTest::newRow("first way met: 3 + 4") << QList<int>{3, 4, 12} << 19 << false << "HINT    A + B =  7";
        QTest::newRow("combat prefix") << QList<int>{3, 4, 12} << 19 << true << "First step of problem:  A + B =  7";
        QTest::newRow("minus names the larger first") << QList<int>{6, 9, 12} << 4 << false << "HINT    B - A =  3";
        QTest::newRow("divide names the larger first") << QList<int>{6, 9, 12} << 11 << false << "HINT    C / A =  2";
        QTest::newRow("times") << QList<int>{2, 14, 7} << 4 << false << "HINT    A X B =  28";
        QTest::newRow("unreachable target") << QList<int>{3, 4, 12} << 2 << false << "";
    }
    void first_step_hint()
    {
        QFETCH(QList<int>, numbers);
        QFETCH(int, target);
        QFETCH(bool, combat);
        QFETCH(QString, hint);
        const std::array<int, 3> given{numbers[0], numbers[1], numbers[2]};
        QCOMPARE(QString::fromStdString(three_number::first_step_hint(given, target, combat)), hint);
    }

    // The deal looks up what each set reaches in the table made at build
    // time, and searches the first step of its target alone: both must agree
    // with a full count, the step in every order the numbers can be dealt in.
    void three_number_table_agrees_with_the_enumeration()
    {
        // Counted so that the final check against set_count proves each_set visited as many sets
        // as the table holds.
        int sets = 0;
        each_set<3>(18, [&](const std::array<int, 3>& n) {
            ++sets;
            const SetMasks& known = known_sets[static_cast<std::size_t>(set_index(n))];
            const SetMasks counted = set_masks(n);
            QCOMPARE(known.reach, counted.reach);
            QCOMPARE(known.one_way, counted.one_way);
            QCOMPARE(known.wide_reach, counted.wide_reach);
            QCOMPARE(known.wide_one_way, counted.wide_one_way);
            QCOMPARE(known.level_one, counted.level_one);
            // next_permutation stops once the numbers wrap back to ascending order, so every
            // ordering is covered when each_set hands the set over in ascending order.
            std::array<int, 3> dealt = n;
            do {
                const Enumeration full = enumerate(dealt, false);
                // Runs from 0 to one past value_limit, so out-of-range values on both sides must
                // also get an empty PairStep.
                for (int v = 0; v <= value_limit + 1; ++v) {
                    const PairStep step = first_step_to(dealt, v);
                    const PairStep expected =
                        v >= 1 && v <= value_limit && full.ways[static_cast<std::size_t>(v)] > 0
                            ? full.first_step[static_cast<std::size_t>(v)]
                            : PairStep{};
                    QVERIFY2(step.pair == expected.pair && step.p == expected.p &&
                                 step.operation == expected.operation && step.q == expected.q,
                             qPrintable(QString("value %1 of %2 %3 %4").arg(v).arg(dealt[0]).arg(dealt[1]).arg(dealt[2])));
                }
            } while (std::next_permutation(dealt.begin(), dealt.end()));
        });
        QCOMPARE(sets, set_count);
    }

    // Scripted uniforms reproduce a deal exactly; the script must be used up,
    // so a draw taken out of order or left out shows.
    void scripted_deals_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("combat");
        QTest::addColumn<int>("problem_number");
        QTest::addColumn<int>("unsolvable_dealt");
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<QList<int>>("numbers");
        QTest::addColumn<int>("target");
        QTest::addColumn<bool>("unsolvable");
        QTest::addColumn<QString>("hint");

        // Level 1 with 4, 6, 9: candidates 1, 7, 11, 19; E picks among them.
        const auto level_one = [](int e) { return Draws{{4, 10}, {6, 10}, {9, 10}, {5, 5}, {e, 3}}; };
        // Traced: 4 + 6 = 10, then 10 - 9 = 1.
        QTest::newRow("level 1, E = 1") << 1 << false << 1 << 0 << level_one(1) << QList<int>{4, 6, 9} << 1
                                        << false << "HINT    A + B =  10";
        // With E = 2 the target is 7: 6 - 4 = 2, then 9 - 2 = 7. With E = 3 the target is 11 from
        // the same first step, 2 + 9 = 11.
        QTest::newRow("level 1, E = 2") << 1 << false << 1 << 0 << level_one(2) << QList<int>{4, 6, 9} << 7
                                        << false << "HINT    B - A =  2";
        QTest::newRow("level 1, E = 3") << 1 << false << 1 << 0 << level_one(3) << QList<int>{4, 6, 9} << 11
                                        << false << "HINT    B - A =  2";
        // 1, 5, 7: sign sums 1, 3, 11, 13; the 1 adds 5 + 7 and 7 - 5.
        QTest::newRow("level 1, times a 1")
            << 1 << false << 1 << 0 << Draws{{1, 10}, {5, 10}, {7, 10}, {1, 5}, {2, 3}} << QList<int>{1, 5, 7}
            << 2 << false << "HINT    A X B =  5";

        // Level 2 makes no unsolvable draw; the first three numbers sum to 9.
        QTest::newRow("level 2 after a low sum")
            << 2 << false << 1 << 0
            << Draws{{2, 15}, {3, 15}, {4, 15}, {6, 15}, {9, 15}, {12, 15}, {4, 5}, {6, 8}}
            << QList<int>{6, 9, 12} << 11 << false << "HINT    C / A =  2";

        // 1, 8, 9 sums to 18 but reaches only 1, 2, 16, 17 and 18 up to 30, so
        // the attempt ends after its D and E. 4, 9, 15 reaches exactly eight
        // (2 3 6 10 20 21 24 28), which is enough: E = 8 takes the last.
        QTest::newRow("level 2 restarts below eight reachable values")
            << 2 << false << 1 << 0
            << Draws{{1, 15}, {8, 15}, {9, 15}, {5, 5}, {1, 8}, {4, 15}, {9, 15}, {15, 15}, {1, 5}, {8, 8}}
            << QList<int>{4, 9, 15} << 28 << false << "HINT    A + B =  13";
        // The restart on level 3 draws the unsolvable decision again.
        QTest::newRow("level 3 restarts below eight reachable values")
            << 3 << false << 1 << 0
            << Draws{{1, 15}, {8, 15}, {9, 15}, {3, 4}, {1, 5}, {1, 8},
                     {6, 15}, {9, 15}, {12, 15}, {2, 4}, {4, 5}, {6, 8}}
            << QList<int>{6, 9, 12} << 11 << false << "HINT    C / A =  2";

        // Level 4: B and C redrawn, then 3 12 17 fails the filter after its
        // D and E; 5 15 8 with E = 1 skips 2 and 5 (several ways) for 11.
        QTest::newRow("level 4 redraws and filter")
            << 4 << false << 1 << 0
            << Draws{{1, 18}, {2, 18}, {3, 18},                        // sum 6: no further draws
                     {3, 18}, {3, 18}, {12, 18}, {3, 18}, {12, 18}, {17, 18}, {2, 4}, {5, 5}, {2, 3},
                     {5, 18}, {15, 18}, {5, 18}, {8, 18}, {4, 4}, {1, 5}, {1, 3}}
            << QList<int>{5, 15, 8} << 11 << false << "HINT    B / A =  3";
        // E = 3 picks 25: 5 x 8 = 40, then 40 - 15 = 25.
        QTest::newRow("level 4, third one-way value")
            << 4 << false << 1 << 0 << Draws{{5, 18}, {15, 18}, {8, 18}, {1, 4}, {1, 5}, {3, 3}}
            << QList<int>{5, 15, 8} << 25 << false << "HINT    A X C =  40";

        // 2 x 14 = 28, then 28 / 7 = 4. Only the prefix of the hint differs from a scored game.
        QTest::newRow("combat hint") << 3 << true << 1 << 0
                                     << Draws{{2, 15}, {14, 15}, {7, 15}, {1, 4}, {1, 5}, {2, 8}}
                                     << QList<int>{2, 14, 7} << 4 << false << "First step of problem:  A X B =  28";

        // 6, 9, 12: the fourth unreachable value is 10, while 8 is reached
        // only through 6 x 12 = 72, then / 9.
        const auto six_nine_twelve = [](int decision) {
            // The fourth draw, out of 4, is the unsolvable decision: a 3 chooses unsolvable, the
            // other values do not.
            return Draws{{6, 15}, {9, 15}, {12, 15}, {decision, 4}, {4, 5}, {6, 8}};
        };
        const QList<int> n6_9_12{6, 9, 12};
        const QString none = "Oops - there is no solution!";
        QTest::newRow("draw 3 is unsolvable") << 3 << false << 1 << 0 << six_nine_twelve(3) << n6_9_12 << 10
                                              << true << none;
        // The solvable target: 12 / 6 = 2, then 2 + 9 = 11.
        QTest::newRow("other draws are solvable") << 3 << false << 1 << 0 << six_nine_twelve(2) << n6_9_12 << 11
                                                  << false << "HINT    C / A =  2";
        // Problems 9 and 10 are made unsolvable whatever the decision when fewer than two were
        // dealt before. Problem 8 is not, and two already dealt block a third.
        QTest::newRow("problem 9 forced") << 3 << false << 9 << 1 << six_nine_twelve(1) << n6_9_12 << 10 << true
                                          << none;
        QTest::newRow("problem 10 forced") << 3 << false << 10 << 0 << six_nine_twelve(4) << n6_9_12 << 10 << true
                                           << none;
        QTest::newRow("problem 8 not forced") << 3 << false << 8 << 1 << six_nine_twelve(1) << n6_9_12 << 11
                                              << false << "HINT    C / A =  2";
        QTest::newRow("capped at two") << 3 << false << 9 << 2 << six_nine_twelve(3) << n6_9_12 << 11 << false
                                       << "HINT    C / A =  2";
        QTest::newRow("level 4 unsolvable")
            << 4 << false << 1 << 0 << Draws{{6, 18}, {9, 18}, {12, 18}, {3, 4}, {2, 5}, {3, 3}} << n6_9_12 << 5
            << true << none;
    }
    void scripted_deals()
    {
        QFETCH(int, level);
        QFETCH(bool, combat);
        QFETCH(int, problem_number);
        QFETCH(int, unsolvable_dealt);
        QFETCH(Draws, draws);
        QFETCH(QList<int>, numbers);
        QFETCH(int, target);
        QFETCH(bool, unsolvable);
        QFETCH(QString, hint);

        testing::ScriptedRandom random;
        for (const auto& [value, n] : draws)
            random.push_draw(value, n);
        // Once the script is used up, 0.999 is returned instead, so a deal that keeps drawing
        // still ends. The size check below then reports it.
        random.fallback = 0.999;  // never loops forever on a short script

        const Deal deal = deal_problem({level, combat, problem_number, unsolvable_dealt}, random);
        QCOMPARE(QList<int>(deal.numbers.begin(), deal.numbers.end()), numbers);
        QCOMPARE(deal.target, target);
        QCOMPARE(deal.unsolvable, unsolvable);
        QCOMPARE(QString::fromStdString(deal.hint_text), hint);
        // Both an unused draw and a draw taken past the script's end fail here. The script must be
        // empty and no reseed may have happened.
        QCOMPARE(random.script.size(), std::size_t{0});
        QCOMPARE(random.reseeds, 0);
    }

    // Many ten-problem games per level, each deal checked against an
    // independent brute force.
    void seeded_games_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("range");
        QTest::addColumn<int>("minimum_sum");
        // For each level: the largest number dealt and the smallest sum the three numbers must
        // reach.
        for (const auto& [level, range, minimum] : {std::tuple{1, 10, 0}, {2, 15, 18}, {3, 15, 18}, {4, 18, 24}})
            QTest::addRow("level %d", level) << level << range << minimum;
    }
    void seeded_games()
    {
        QFETCH(int, level);
        QFETCH(int, range);
        QFETCH(int, minimum_sum);
        // 400 games of ten problems give 4000 deals per level.
        const int games = 400;
        // A fixed seed per level lets a failing deal be reproduced.
        SeededRandom random(20260000 + level);

        for (int game = 0; game < games; ++game) {
            // Carried across the game's ten problems and fed back into each deal, so the forcing
            // and capping of unsolvable deals is exercised.
            int unsolvable_dealt = 0;
            for (int problem = 1; problem <= 10; ++problem) {
                const Deal deal = deal_problem({level, false, problem, unsolvable_dealt}, random);
                const QString what = describe(level, deal);
                const auto& n = deal.numbers;

                QVERIFY2(n[0] != n[1] && n[0] != n[2] && n[1] != n[2], qPrintable(what));
                for (const int number : n)
                    QVERIFY2(number >= 1 && number <= range, qPrintable(what));
                QVERIFY2(n[0] + n[1] + n[2] >= minimum_sum, qPrintable(what));
                QVERIFY2(deal.target >= 1 && deal.target <= 49, qPrintable(what));

                const Reach reach = reach_of(n);
                if (deal.unsolvable) {
                    ++unsolvable_dealt;
                    QVERIFY2(level >= 3, qPrintable(what));
                    // An unsolvable deal must not reach its target by any route, not even through
                    // a first result of 50 or more.
                    QVERIFY2(!reach.anywhere[deal.target], qPrintable(what));
                    QCOMPARE(deal.hint_text, std::string("Oops - there is no solution!"));
                    continue;
                }
                // A solvable deal needs at least one route whose first result stays below 50.
                QVERIFY2(reach.ways[deal.target] > 0, qPrintable(what));
                const QString hint_fault = hint_problem(deal);
                QVERIFY2(hint_fault.isEmpty(), qPrintable(what + ": " + hint_fault));
                if (level == 1) {
                    const std::vector<int> candidates = level_one_candidates(n);
                    const auto at = std::find(candidates.begin(), candidates.end(), deal.target);
                    // The level 1 target must be among the three smallest candidates. For 1, 5, 7
                    // those are 1, 2 and 3.
                    QVERIFY2(at != candidates.end() && at - candidates.begin() < 3, qPrintable(what));
                } else {
                    QVERIFY2(deal.target <= 30, qPrintable(what));
                }
                // Level 4 targets have exactly one counted route.
                if (level == 4)
                    QVERIFY2(reach.ways[deal.target] == 1, qPrintable(what));
            }
            // Each ten-problem game deals exactly two unsolvable problems at levels 3 and 4, and
            // none at levels 1 and 2.
            QCOMPARE(unsolvable_dealt, level >= 3 ? 2 : 0);
        }
    }
};

// The GUI-less main suffices, since nothing here builds a widget.
QTEST_GUILESS_MAIN(TestPuzzleRules)
#include "test_puzzle_rules.moc"
