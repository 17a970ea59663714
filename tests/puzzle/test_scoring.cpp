/*
 * Table-driven checks of the puzzle scoring helpers: time bonus by level and elapsed seconds,
 * point halving, the end-of-game tests for each mode, the no-hint and leftover bonuses,
 * whole-second time left, and the exact status-line strings. Each data function fills rows that
 * the slot of the same name reads back through QFETCH. Each case builds its own default
 * ScoringParameters, so no state passes between rows.
 */
#include "puzzle/scoring.h"

#include <QtTest>

using namespace quorvex;

class TestScoring : public QObject {
    Q_OBJECT
private slots:
    void time_bonus_data()
    {
        // The row names give the unrounded bonus and the bonus column its rounding: 18.75 becomes
        // 19, 22.9 becomes 23, and 12.5 becomes 12, its even neighbour.
        QTest::addColumn<int>("level");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("bonus");  // -1: the window has passed
        QTest::newRow("level 1 at 10 s: 18.75") << 1 << 10.0 << 19;
        QTest::newRow("level 3 at 10 s: 22.9") << 3 << 10.0 << 23;
        QTest::newRow("level 1 at once: 31") << 1 << 0.0 << 31;
        QTest::newRow("level 4 at once: 27") << 4 << 0.0 << 27;
        QTest::newRow("level 2 half to even: 12.5") << 2 << 15.0 << 12;
        // Level 1 at 24.9 s still gets a bonus of 0, while at 25.0 s it gets none, so the level 1
        // window closes at exactly 25 s.
        QTest::newRow("level 1 just inside the window") << 1 << 24.9 << 0;
        QTest::newRow("level 1 at the window") << 1 << 25.0 << -1;
        QTest::newRow("level 3 past the window") << 3 << 70.0 << -1;
    }
    void time_bonus()
    {
        QFETCH(int, level);
        QFETCH(double, seconds);
        QFETCH(int, bonus);
        const ScoringParameters three_number;
        const std::optional<int> got = quorvex::time_bonus(three_number.rule_for_level(level), seconds);
        // value_or(-1) turns an empty optional into the table's -1, so a real bonus of 0 stays
        // distinct from a passed window.
        QCOMPARE(got.value_or(-1), bonus);
    }

    void halving_goes_to_the_even_neighbour()
    {
        // Traced: 25 halves to 12, 3 to 2 and 1 to 0, each half landing on the even integer; the
        // loop ends only when halve_points returns 0.
        std::vector<int> seen{100};
        while (seen.back() > 0)
            seen.push_back(halve_points(seen.back()));
        QCOMPARE(seen, (std::vector<int>{100, 50, 25, 12, 6, 3, 2, 1, 0}));
    }

    void end_of_game_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("problem_number");
        QTest::addColumn<int>("seconds_used");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("q");
        QTest::addColumn<bool>("over");
        QTest::addColumn<bool>("goes_on");
        // over and goes_on are separate columns because they are not opposites: the tenth problem
        // ends the game yet still plays, and the eleventh does neither.
        QTest::newRow("ten problems: ninth") << 1 << 9 << 500 << 0 << 0 << false << true;
        QTest::newRow("ten problems: tenth") << 1 << 10 << 0 << 0 << 0 << true << true;
        QTest::newRow("ten problems: eleventh may not begin") << 1 << 11 << 0 << 0 << 0 << false << false;
        QTest::newRow("time trial: 149 of 150 s") << 2 << 25 << 149 << 0 << 0 << false << true;
        QTest::newRow("time trial: 150 of 150 s") << 2 << 3 << 150 << 0 << 0 << true << false;
        QTest::newRow("time trial: past the limit") << 2 << 3 << 190 << 0 << 0 << true << false;
        QTest::newRow("combat: 4 to 3") << 3 << 12 << 0 << 4 << 3 << false << true;
        QTest::newRow("combat: P reaches 5") << 3 << 12 << 0 << 5 << 3 << true << false;
        QTest::newRow("combat: Q reaches 5, P negative") << 3 << 12 << 0 << -2 << 5 << true << false;
    }
    void end_of_game()
    {
        QFETCH(int, mode);
        QFETCH(int, problem_number);
        QFETCH(int, seconds_used);
        QFETCH(int, p);
        QFETCH(int, q);
        QFETCH(bool, over);
        QFETCH(bool, goes_on);
        const GameProgress progress{problem_number, seconds_used, 150, p, q};
        const ScoringParameters three_number;
        // The int column is cast to GameModeCode, so the rows use 1, 2 and 3 for the modes their
        // names give.
        QCOMPARE(game_is_over(static_cast<GameModeCode>(mode), progress, three_number), over);
        QCOMPARE(game_goes_on(static_cast<GameModeCode>(mode), progress, three_number), goes_on);
    }

    void no_hint_bonus_and_its_places()
    {
        QCOMPARE(no_hint_bonus(812), 162);
        QCOMPARE(no_hint_bonus(4), 0);
        QCOMPARE(no_hint_bonus(5), 1);
        QCOMPARE(no_hint_bonus(1249), 249);
        // bonus_number_left steps with the digit count: 0 and 9 give 413, 10 and 99 give 402, 974
        // gives 392, and 1000 must drop below that.
        QCOMPARE(bonus_number_left(974), 392);
        QCOMPARE(bonus_number_left(99), 402);
        QCOMPARE(bonus_number_left(10), 402);
        QCOMPARE(bonus_number_left(9), 413);
        QCOMPARE(bonus_number_left(0), 413);
        QVERIFY(bonus_number_left(1000) < 392);
    }

    void time_left_counts_whole_seconds()
    {
        // Each case is the first argument minus the other two, rounded up: 150 − 40 − 12.7 = 97.3
        // gives 98, and 150 − 149 − 30.2 = −29.2 gives −29, unclamped.
        QCOMPARE(time_left(150, 149, 0.95), 1);
        QCOMPARE(time_left(150, 149, 1.0), 0);
        QCOMPARE(time_left(150, 40, 12.7), 98);
        QCOMPARE(time_left(150, 149, 30.2), -29);
    }

    void status_texts()
    {
        // Strings are compared exactly, so the doubled spaces in some texts are part of the
        // expected format.
        QCOMPARE(opening_time_bonus_text(), std::string("Time Bonus 25"));
        QCOMPARE(time_bonus_text(19), std::string("Time Bonus  19"));
        QCOMPARE(hint_time_bonus_text(), std::string("Time Bonus  0"));
        QCOMPARE(forfeited_time_bonus_text(), std::string("Time Bonus 0"));
        QCOMPARE(score_text(125), std::string("Score  125"));
        QCOMPARE(total_score_text(974), std::string("Total Score  974"));
        // 239 over 2 is 119.5 and shows as 119, so the average is truncated rather than rounded
        // half to even.
        QCOMPARE(average_score_text(239, 2), std::string("Average Score 119"));
        QCOMPARE(average_score_text(0, 1), std::string("Average Score 0"));
        QCOMPARE(problem_number_text(1, 10), std::string("Problem  1 of 10"));
        QCOMPARE(combat_problem_number_text(7), std::string("Problem  7"));
        QCOMPARE(time_left_text(98), std::string("Time Left 98"));
        QCOMPARE(time_left_text(0), std::string("Time Left 0"));
        // time_left_text shows a negative count as 0, which time_left itself does not do.
        QCOMPARE(time_left_text(-3), std::string("Time Left 0"));
        QCOMPARE(level_text(3), std::string("Level  3"));
        // A 2 to 2 tie names Player P.
        QCOMPARE(combat_winner(2, 2), std::string("Player P"));
        QCOMPARE(combat_winner(-1, 5), std::string("Player Q"));
    }
};

QTEST_APPLESS_MAIN(TestScoring)
#include "test_scoring.moc"
