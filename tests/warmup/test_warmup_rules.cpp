/*
 * Tests the warm-up problem generator, operation_for, the bottle motion and the pause chain
 * without a screen. ScriptRandom turns each scripted (value, lowest, highest) draw into a uniform
 * that falls inside that value's slot. This lets generate_problem be walked draw by draw, and it
 * must use exactly the script. SeededRandom gives long reproducible runs for the property checks.
 * Each data slot pairs a script with the operands, answer and choices it must yield.
 */
#include "fakes.h"
#include "warmup/bottle_motion.h"
#include "warmup/pause_chain.h"
#include "warmup/warmup_problem.h"

#include <QtTest>

#include <algorithm>
#include <deque>
#include <random>
#include <stdexcept>
#include <vector>

using namespace quorvex;
using namespace quorvex::warmup;

// A draw as (value, lowest, highest): the uniform makes a draw from
// lowest..highest give value.
struct Draw {
    int value;
    int lowest;
    int highest;
};
using Draws = std::vector<Draw>;
using Numbers = std::vector<int>;
// Registering these types lets QTest data tables hold draw scripts, number lists and operations as
// columns.
Q_DECLARE_METATYPE(Draws)
Q_DECLARE_METATYPE(Numbers)
Q_DECLARE_METATYPE(quorvex::Operation)

namespace {

// Plays back exactly the scripted draws; one more is an error, so a test of
// a redraw loop fails instead of spinning.
class ScriptRandom final : public Random {
public:
    explicit ScriptRandom(const Draws& draws)
    {
        for (const Draw& d : draws) {
            const int n = d.highest - d.lowest + 1;
            // The uniform is the middle of the value's slot when [0, 1) is cut into n equal parts,
            // which keeps it clear of slot edges. For {4, 1, 10}, n = 10 and u = (4 - 1 + 0.5) /
            // 10 = 0.35, inside the fourth tenth [0.3, 0.4).
            uniforms_.push_back((d.value - d.lowest + 0.5) / n);
        }
    }
    double uniform() override
    {
        if (uniforms_.empty())
            throw std::out_of_range("the generator drew more than the script holds");
        const double u = uniforms_.front();
        uniforms_.pop_front();
        return u;
    }
    // Reseeds are only counted, so a test can check how often the generator asks for one without
    // the script moving.
    void reseed() override { ++reseeds; }
    bool used_up() const { return uniforms_.empty(); }
    int reseeds = 0;

private:
    std::deque<double> uniforms_;
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    // The top 53 bits of the 64-bit output, scaled by 2^-53, give a double in [0, 1).
    double uniform() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }
    // The new seed comes from the engine's own next output, so a run stays reproducible from its
    // first seed.
    void reseed() override { engine_.seed(engine_() ^ 0x9e3779b97f4a7c15ULL); }

private:
    std::mt19937_64 engine_;
};

Numbers choices_of(const Problem& p)
{
    return Numbers(p.choices.begin(), p.choices.end());
}

Draw common(int value)
{
    return {value, 1, 12};
}

}  // namespace

// QTest runs each private slot as a test, and a slot named x_data fills the table that slot x runs
// with, one row at a time.
class TestWarmupRules : public QObject {
    Q_OBJECT

private slots:
    // Every draw in order: the common draw, the reseed, the operation's own
    // draws, then the position p of the answer among five neighbours.
    void basic_problems_data()
    {
        QTest::addColumn<int>("game_number");
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("answer");
        QTest::addColumn<Numbers>("choices");

        // The operands drawn 1..10 come out larger first, 9 and 4, and p = 2 puts the answer 13
        // second among 12..16.
        QTest::newRow("addition, larger first") << -2 << Draws{common(5), common(6), {4, 1, 10}, {9, 1, 10}, {2, 1, 5}}
                                                << 9 << 4 << 13 << Numbers{12, 13, 14, 15, 16};
        // 0 - (3 - 1) would be negative, so the choices begin at the answer, 0.
        QTest::newRow("subtraction 7 - 7 starts at 0")
            << -3 << Draws{common(5), common(6), {7, 1, 30}, {7, 1, 30}, {3, 1, 5}} << 7 << 7 << 0
            << Numbers{0, 1, 2, 3, 4};
        // 1 - (3 - 1) = -1 is negative, so the choices begin at the answer 1, not at 0.
        QTest::newRow("subtraction 5 - 4 with p = 3 starts at the answer")
            << -3 << Draws{common(5), common(6), {4, 1, 30}, {5, 1, 30}, {3, 1, 5}} << 5 << 4 << 1
            << Numbers{1, 2, 3, 4, 5};
        // With p = 2 the start is 1 - 1 = 0, which is not negative, so 0 stays a choice.
        QTest::newRow("subtraction 5 - 4 with p = 2 may start at 0")
            << -3 << Draws{common(5), common(6), {4, 1, 30}, {5, 1, 30}, {2, 1, 5}} << 5 << 4 << 1
            << Numbers{0, 1, 2, 3, 4};
        QTest::newRow("subtraction up to 30") << -3 << Draws{common(1), common(1), {30, 1, 30}, {2, 1, 30}, {5, 1, 5}}
                                              << 30 << 2 << 28 << Numbers{24, 25, 26, 27, 28};
        // Multiplication uses the common draw as its operands: 3 and 12 are swapped to 12 x 3, and
        // only the place of the answer is drawn after.
        QTest::newRow("multiplication keeps the common draw")
            << -4 << Draws{common(3), common(12), {1, 1, 5}} << 12 << 3 << 36 << Numbers{36, 37, 38, 39, 40};
        // The divisor 3 and the quotient 7 are drawn from 1..10 and their product 21 is shown, so
        // the answer is whole.
        QTest::newRow("division: a x b by a gives b") << -5 << Draws{common(2), common(2), {3, 1, 10}, {7, 1, 10},
                                                                      {4, 1, 5}}
                                                      << 21 << 3 << 7 << Numbers{4, 5, 6, 7, 8};
        // 10 and 10 would give 100 / 10; the quotient is lowered to 9, which makes x1 = 90.
        QTest::newRow("division never 10 x 10: b becomes 9")
            << -5 << Draws{common(2), common(2), {10, 1, 10}, {10, 1, 10}, {5, 1, 5}} << 90 << 10 << 9
            << Numbers{5, 6, 7, 8, 9};
        QTest::newRow("division by 1") << -5 << Draws{common(2), common(2), {1, 1, 10}, {6, 1, 10}, {1, 1, 5}} << 6
                                       << 1 << 6 << Numbers{6, 7, 8, 9, 10};
    }

    void basic_problems()
    {
        QFETCH(int, game_number);
        QFETCH(Draws, draws);
        ScriptRandom random(draws);
        const Problem p = generate_problem(game_number, random);
        // used_up proves every scripted draw was taken; a draw beyond the script would already
        // have thrown.
        QVERIFY(random.used_up());
        QCOMPARE(random.reseeds, 2);  // before the common draw and after it
        QTEST(p.x1, "x1");
        QTEST(p.x2, "x2");
        QTEST(p.answer, "answer");
        QTEST(choices_of(p), "choices");
    }

    // The swap and the acceptance both sit under "product at most 99"; a
    // refused pair keeps the swapped x1.
    void common_draw_data()
    {
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("x2");

        QTest::newRow("smaller first is swapped") << Draws{common(3), common(12)} << 12 << 3;
        // 12 x 9 = 108 is refused and only x2 is drawn again: 12 x 5 is refused as 12 > 10 with 5
        // > 3, and 12 x 2 is accepted.
        QTest::newRow("product over 99 is redrawn, unswapped")
            << Draws{common(12), common(9), common(5), common(2)} << 12 << 2;
        // 4 and 11 are swapped to 11 and 4, which is refused since 11 > 10 and 4 > 3. x2 is
        // redrawn against the kept 11: 9 is refused the same way, and 3 gives 33.
        QTest::newRow("refused pair keeps the swapped x1")
            << Draws{common(4), common(11), common(9), common(3)} << 11 << 3;
        // 100 is over 99, so x2 is redrawn while x1 stays 10.
        QTest::newRow("10 x 10 is never accepted") << Draws{common(10), common(10), common(9)} << 10 << 9;
        QTest::newRow("equal operands") << Draws{common(6), common(6)} << 6 << 6;
    }

    void common_draw()
    {
        QFETCH(Draws, draws);
        draws.push_back({1, 1, 5});  // the answer's place among the choices
        ScriptRandom random(draws);
        const Problem p = generate_problem(-4, random);  // multiplication keeps the common draw
        QVERIFY(random.used_up());
        QTEST(p.x1, "x1");
        QTEST(p.x2, "x2");
    }

    // 6 and 6 give 12, 0, 36 and 1: decoys are redrawn until they differ
    // from all four and from each other, and 0 is never the answer.
    void intermediate_six_and_six()
    {
        // Three decoys come from 0..10 and one from 0..99, and only then is the answer picked
        // among the non-zero results 12, 36 and 1.
        const Draws draws{common(6), common(6),
                          {0, 0, 10}, {1, 0, 10}, {5, 0, 10},      // 0 and 1 are results
                          {5, 0, 10}, {7, 0, 10},                  // 5 is taken
                          {10, 0, 10},
                          {12, 0, 99}, {36, 0, 99}, {50, 0, 99},  // 12 and 36 are results
                          {2, 1, 3}};                              // the second of 12, 36, 1
        ScriptRandom random(draws);
        const Problem p = generate_problem(-1, random);
        QVERIFY(random.used_up());
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(p.answer, 36);
        QCOMPARE(choices_of(p), (Numbers{5, 7, 10, 36, 50}));

        // Replaying the script with only the last draw changed shows that picks 1 and 3 give 12
        // and 1, so the pick walks the non-zero results in order.
        for (int pick : {1, 3}) {
            Draws other = draws;
            other.back() = {pick, 1, 3};
            ScriptRandom again(other);
            QCOMPARE(generate_problem(-1, again).answer, pick == 1 ? 12 : 1);
        }
    }

    void advanced_choices_data()
    {
        QTest::addColumn<Draws>("draws");
        QTest::addColumn<Numbers>("correct");
        QTest::addColumn<Numbers>("choices");

        // 2 + 2 and 2 x 2 are both 4, which leaves three distinct results. Draws that are results
        // or repeats (4, 0, 1, then 3 a second time) are refused until the decoys 3 and 8, from
        // 0..x1 x x2 + 4 = 8, fill five choices.
        QTest::newRow("2 and 2: three answers") << Draws{common(2), common(2), {4, 0, 8}, {0, 0, 8}, {1, 0, 8},
                                                         {3, 0, 8}, {3, 0, 8}, {8, 0, 8}}
                                                << Numbers{4, 0, 1} << Numbers{0, 1, 3, 4, 8};
        QTest::newRow("7 and 1: 8, 6 and 7") << Draws{common(7), common(1), {11, 0, 11}, {0, 0, 11}}
                                             << Numbers{8, 6, 7} << Numbers{0, 6, 7, 8, 11};
        // 8 / 3 is not whole, so division has no result; 24 is refused as a result, which leaves
        // the decoys 2 and 9 from 0..28.
        QTest::newRow("8 and 3: no quotient") << Draws{common(8), common(3), {2, 0, 28}, {24, 0, 28}, {9, 0, 28}}
                                              << Numbers{11, 5, 24} << Numbers{2, 5, 9, 11, 24};
        // Four distinct results, 8, 4, 12 and 3, need one decoy: 0 from 0..16.
        QTest::newRow("6 and 2: four answers") << Draws{common(6), common(2), {0, 0, 16}} << Numbers{8, 4, 12, 3}
                                               << Numbers{0, 3, 4, 8, 12};
    }

    void advanced_choices()
    {
        QFETCH(Draws, draws);
        ScriptRandom random(draws);
        const Problem p = generate_problem(0, random);
        QVERIFY(random.used_up());
        QCOMPARE(random.reseeds, 1);
        QTEST(Numbers(p.distinct_results.begin(), p.distinct_results.end()), "correct");
        QTEST(choices_of(p), "choices");
    }

    // The sign shown for a number: the last of plus, minus, divide, times
    // that gives it.
    void operation_for_data()
    {
        QTest::addColumn<int>("x1");
        QTest::addColumn<int>("x2");
        QTest::addColumn<int>("number");
        QTest::addColumn<Operation>("operation");

        // 2 + 2 and 2 x 2 both give 4; times comes last in the order plus, minus, divide, times,
        // so it wins.
        QTest::newRow("2 + 2 = 2 x 2") << 2 << 2 << 4 << Operation::times;
        // 4 - 2 and 4 / 2 both give 2, and divide comes after minus.
        QTest::newRow("4 - 2 = 4 / 2") << 4 << 2 << 2 << Operation::divides;
        QTest::newRow("7 x 1 = 7 / 1") << 7 << 1 << 7 << Operation::times;
        QTest::newRow("2 - 2") << 2 << 2 << 0 << Operation::minus;
        QTest::newRow("6 / 6") << 6 << 6 << 1 << Operation::divides;
        QTest::newRow("5 + 3") << 5 << 3 << 8 << Operation::plus;
        QTest::newRow("5 - 3") << 5 << 3 << 2 << Operation::minus;
    }

    void operation_for()
    {
        QFETCH(int, x1);
        QFETCH(int, x2);
        QFETCH(int, number);
        Problem p;
        p.x1 = x1;
        p.x2 = x2;
        p.results = combine_pair(x1, x2);
        QTEST(warmup::operation_for(p, number), "operation");
    }

    // Thousands of seeded problems of every warm-up keep the rules the
    // screen relies on.
    void seeded_problems_keep_their_promises()
    {
        // A fixed seed makes every run check the same 18000 problems.
        SeededRandom random(20261212);
        for (int game = -5; game <= 0; ++game) {
            for (int n = 0; n < 3000; ++n) {
                const Problem p = generate_problem(game, random);
                const Numbers choices = choices_of(p);
                QVERIFY(std::is_sorted(choices.begin(), choices.end()));
                QVERIFY(std::adjacent_find(choices.begin(), choices.end()) == choices.end());
                QVERIFY(p.x1 >= p.x2 && p.x2 >= 1);
                // Games -4, -1 and 0 take their operands from the common draw, which keeps the
                // product at most 99 and takes x1 over 10 only with x2 at most 3.
                if (game == -4 || game >= -1)  // the common draw
                    QVERIFY(p.x1 * p.x2 <= 99 && (p.x1 <= 10 || p.x2 <= 3));
                const auto results = combine_pair(p.x1, p.x2);
                QCOMPARE(p.results, results);
                const auto found = [&](int v) { return std::count(choices.begin(), choices.end(), v); };
                const auto result_choices =
                    std::count_if(choices.begin(), choices.end(), [&](int v) { return is_result(p, v); });
                switch (kind_of(game)) {
                case Kind::basic: {
                    // results lists plus, minus, times and divide in that order (6 and 6 give 12,
                    // 0, 36, 1), and the basic game's operation less one picks its entry.
                    const int r = results[static_cast<std::size_t>(static_cast<int>(basic_operation(game)) - 1)];
                    QCOMPARE(p.answer, r);
                    QCOMPARE(found(r), 1);
                    QVERIFY(choices.front() >= 0);
                    // Five distinct numbers in sorted order span exactly 4 only when they are
                    // consecutive.
                    QCOMPARE(choices.back() - choices.front(), 4);
                    if (game == -5) {
                        QVERIFY(p.x1 % p.x2 == 0 && p.x2 <= 10 && p.answer <= 10);
                        QVERIFY(p.x1 != 100);  // never 10 x 10 divided by 10
                    }
                    break;
                }
                case Kind::intermediate:
                    QVERIFY(p.answer != 0 && is_result(p, p.answer));
                    QCOMPARE(found(p.answer), 1);
                    QCOMPARE(result_choices, 1);  // no decoy is a result
                    break;
                case Kind::advanced:
                    // As many choices are results as there are distinct results, and each result
                    // shows exactly once.
                    QCOMPARE(static_cast<long>(result_choices), static_cast<long>(p.distinct_results.size()));
                    for (int r : results)
                        if (r != no_result)
                            QCOMPARE(found(r), 1);
                    // Decoys come from 0..x1 x x2 + 4, the range the advanced rows draw them from.
                    for (int v : choices)
                        QVERIFY(is_result(p, v) || v <= p.x1 * p.x2 + 4);
                    break;
                }
            }
        }
    }

    // Squares stay within the outline whatever the draws, and enough of them
    // reach the mouth within a few seconds to deal seven numbers.
    void bottle_squares_stay_inside_and_come_out()
    {
        SeededRandom random(7);
        for (int deal = 0; deal < 200; ++deal) {
            BottleMotion motion;
            int left = 0;
            int ticks = 0;
            // Each deal runs until seven squares have left or 1000 ticks pass, so a stuck square
            // ends the loop and fails the count below.
            for (; left < 7 && ticks < 1000; ++ticks) {
                motion.step(random);
                for (int i = 0; i < BottleMotion::square_count; ++i)
                    if (motion.inside(i))
                        QVERIFY2(BottleMotion::fits(motion.place(i)), "a square left the outline");
                if (ticks >= 8)  // half a second of 70 ms ticks
                    if (const int i = motion.square_at_mouth(); i >= 0) {
                        motion.leave(i);
                        ++left;
                    }
            }
            QCOMPARE(left, 7);
            // 100 ticks of 70 ms is 7 s.
            QVERIFY2(ticks <= 100, "seven squares took more than 7 s to come out");
        }
    }

    void pause_chain_runs_steps_one_pause_apart()
    {
        testing::FakeTime time;
        PauseChain chain(time, 200);
        std::vector<long long> ran;
        chain.then([&] { ran.push_back(time.now_ms()); });
        chain.then([&] {
            ran.push_back(time.now_ms());
            chain.then([&] { ran.push_back(time.now_ms()); });  // queued by a step
        });
        QVERIFY(chain.pending());
        // The three steps run at 200, 400 and 600 ms; the step queued while a step runs waits a
        // full pause after it.
        time.advance(1000);
        QCOMPARE(ran, (std::vector<long long>{200, 400, 600}));
        QVERIFY(!chain.pending());

        // cancel, 100 ms into the pause, drops the queued step, so a further second runs nothing.
        chain.then([&] { ran.push_back(-1); });
        time.advance(100);
        chain.cancel();
        time.advance(1000);
        QCOMPARE(ran.size(), std::size_t{3});
        QVERIFY(!chain.pending());
    }
};

// QTEST_GUILESS_MAIN gives a main without a GUI application, since no widget is made here; the
// .moc include compiles this file's Q_OBJECT class.
QTEST_GUILESS_MAIN(TestWarmupRules)
#include "test_warmup_rules.moc"
