// The combat referee without a board: turns, clocks, the steal, the points.

#include "puzzle/combat_referee.h"

#include <QtTest>

using namespace quorvex;

namespace {

// A problem on the board since time 100 s.
CombatReferee live_referee()
{
    // Drives CombatReferee with no board, passing times as plain seconds. A problem goes new_game,
    // start_problem and problem_live, after which a player's key takes the turn. number_picked
    // starts the answer clock, and tick reports when a clock runs out. error_confirmed,
    // wrong_unsolvable and running out of time all score −1 and open a 15-second steal for the
    // other player. The tested calls return CombatCalls saying what the board must do, while box,
    // countdown, turn and score expose the state in between. Elapsed times are rounded half to
    // even before they are compared with the limits.
    CombatReferee referee;
    // Keys count only after problem_live, as keys_count_only_while_the_player_may_press shows, so
    // this order is required.
    referee.new_game();
    referee.start_problem();
    referee.problem_live();
    return referee;
}

QString countdown(const CombatReferee& referee)
{
    // An empty countdown is printed as "(hidden)", so the tests can compare a hidden clock like
    // any other text.
    return referee.countdown() ? QString::fromStdString(*referee.countdown()) : QStringLiteral("(hidden)");
}

}  // namespace

class TestCombatReferee : public QObject {
    Q_OBJECT
private slots:
    void keys_count_only_while_the_player_may_press()
    {
        CombatReferee referee;
        referee.new_game();
        referee.start_problem();
        // While the problem is dealt no key counts.
        QVERIFY(!referee.key('p', 100).numbers_open);
        QVERIFY(!referee.turn());

        referee.problem_live();
        // Once the problem is live, keys other than P and Q are still ignored. Uppercase keys
        // count like lowercase ones.
        QVERIFY(!referee.key('x', 100).numbers_open);
        QVERIFY(!referee.key(' ', 100).numbers_open);
        const CombatCalls calls = referee.key('Q', 100);
        QCOMPARE(referee.turn(), std::optional<Player>(Player::q));
        QCOMPARE(calls.instruction, std::string("Player Q please click on the first number of your solution."));
        QCOMPARE(calls.numbers_open, std::optional<bool>(true));
        QCOMPARE(calls.unsolvable_open, std::optional<bool>(true));
        QVERIFY(!referee.key_preview() && !referee.skip_offered());
        QVERIFY(referee.box(Player::q).framed && referee.box(Player::q).black);
        QVERIFY(!referee.box(Player::p).black);
        QVERIFY(!referee.box(Player::p).invited && !referee.box(Player::q).invited);
        // The turn is taken at 100 s and the clock is read at 100 s, so none of the 8 seconds has
        // passed.
        QCOMPARE(countdown(referee), QStringLiteral("Time Left 8"));

        // The other player's key, and the same key again, change nothing.
        for (char key : {'p', 'P', 'q', 'Q'}) {
            const CombatCalls ignored = referee.key(key, 101);
            QVERIFY(ignored.instruction.empty() && !ignored.numbers_open);
        }
        QCOMPARE(referee.turn(), std::optional<Player>(Player::q));
        // Ignored presses do not add to the buzz count; only the key that took the turn counted.
        QCOMPARE(referee.buzz_count(), 1);

        CombatReferee other = live_referee();
        // A fresh referee is used because this one's turn is already taken; P's key gets P's own
        // instruction text.
        QCOMPARE(other.key('p', 100).instruction, std::string("Player P please click on first number of your solution."));
    }

    // Elapsed seconds round halves to even: 8.5 s is still 8, 8.6 s is 9.
    void the_first_number_must_come_within_8_seconds_data()
    {
        QTest::addColumn<double>("elapsed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("lost");
        QTest::newRow("0.4 s") << 0.4 << "Time Left 8" << false;
        QTest::newRow("0.5 s") << 0.5 << "Time Left 8" << false;
        // 8 minus the rounded elapsed time: 1.5 rounds to 2, leaving 6. For 8.6, 9 > 8 ends the
        // turn.
        QTest::newRow("1.5 s") << 1.5 << "Time Left 6" << false;
        QTest::newRow("8.5 s") << 8.5 << "Time Left 0" << false;
        QTest::newRow("8.6 s") << 8.6 << "Time Left 0" << true;
    }

    void the_first_number_must_come_within_8_seconds()
    {
        QFETCH(double, elapsed);
        QFETCH(QString, shown);
        QFETCH(bool, lost);
        CombatReferee referee = live_referee();
        referee.key('p', 100);
        // The key comes at 100 s, so the tick time is that moment plus the elapsed seconds from
        // the row.
        const CombatCalls calls = referee.tick(100 + elapsed, false);
        if (!lost) {
            QCOMPARE(countdown(referee), shown);
            QCOMPARE(referee.turn(), std::optional<Player>(Player::p));
            return;
        }
        QCOMPARE(calls.instruction, std::string("Sorry, Player P, you took too long to answer."));
        QCOMPARE(referee.score(Player::p), -1);
        QVERIFY(!referee.turn() && !referee.box(Player::p).black && !referee.box(Player::p).framed);
        // Q may steal.
        QVERIFY(referee.steal_time_running() && referee.key_preview() && referee.skip_offered());
        QVERIFY(referee.box(Player::q).invited && referee.box(Player::q).black);
        QCOMPARE(calls.numbers_open, std::optional<bool>(false));
        QCOMPARE(calls.unsolvable_open, std::optional<bool>(false));
        // The turn ended by timeout, so the board is told to bring UNSOLVABLE back and not to
        // reveal the solution.
        QVERIFY(calls.unsolvable_back && !calls.reveal);
        QCOMPARE(countdown(referee), QStringLiteral("Steal Time 15"));
    }

    void the_answer_clock_runs_from_the_first_number_and_waits_for_an_error()
    {
        CombatReferee referee = live_referee();
        referee.key('q', 100);
        // 7.9 s rounds to 8, still within the first-number limit, and the answer clock starts at
        // 107.9 s.
        referee.tick(107.9, false);
        referee.number_picked(107.9);
        QVERIFY(referee.box(Player::q).answering);
        QVERIFY(!referee.box(Player::p).shown && !referee.box(Player::q).shown && !referee.box(Player::q).framed);
        // Later picks do not restart the clock.
        referee.number_picked(130);
        referee.tick(130, false);
        // 130 − 107.9 = 22.1, which rounds to 22, and the display shows 18. That matches a
        // 40-second answer clock counted from the first pick.
        QCOMPARE(countdown(referee), QStringLiteral("Time Left 18"));

        // While an error waits for its button, the clock is not read at all.
        referee.tick(200, true);
        QCOMPARE(referee.turn(), std::optional<Player>(Player::q));
        QCOMPARE(countdown(referee), QStringLiteral("Time Left 18"));

        // 148.5 − 107.9 = 40.6, which rounds to 41 and is past the 40 seconds.
        const CombatCalls lost = referee.tick(148.5, false);
        QCOMPARE(lost.instruction, std::string("Sorry, Player Q, you took too long to answer."));
        QVERIFY(lost.clear_board);
        QCOMPARE(referee.score(Player::q), -1);
        // The boxes come back for the steal.
        QVERIFY(referee.box(Player::p).shown && referee.box(Player::q).shown);
        QVERIFY(referee.box(Player::p).black && referee.box(Player::p).invited);
    }

    void a_steal_is_the_last_turn()
    {
        CombatReferee referee = live_referee();
        referee.key('p', 100);
        referee.number_picked(101);
        referee.error_confirmed(110);
        QCOMPARE(referee.score(Player::p), -1);
        QVERIFY(referee.steal_time_running());

        // The steal started at 110 s with the error; 14 s later, 1 second is left.
        referee.tick(124, false);
        QCOMPARE(countdown(referee), QStringLiteral("Steal Time 1"));
        // P lost the turn for this problem.
        QVERIFY(!referee.key('p', 124).numbers_open);
        // Taking the steal stops the steal clock, and this is the second buzz of the problem.
        QCOMPARE(referee.key('q', 124).numbers_open, std::optional<bool>(true));
        QVERIFY(!referee.steal_time_running());
        QCOMPARE(referee.buzz_count(), 2);

        // Q took the turn at 124 s and picked no number; 133 − 124 = 9 is over 8. Since the steal
        // was the last turn, the solution is revealed and UNSOLVABLE does not come back.
        const CombatCalls lost = referee.tick(133, false);
        QVERIFY(lost.reveal && lost.clear_board);
        QVERIFY(!lost.unsolvable_back);
        QCOMPARE(referee.score(Player::q), -1);
        QVERIFY(!referee.skip_offered() && !referee.key_preview());
        QVERIFY(!referee.box(Player::p).invited && !referee.box(Player::q).invited);
        // No third turn, for either player.
        for (char key : {'p', 'q'})
            QVERIFY(!referee.key(key, 134).numbers_open);
        QVERIFY(!referee.turn());
        QCOMPARE(countdown(referee), QStringLiteral("(hidden)"));
    }

    void an_unused_steal_time_reveals_the_solution()
    {
        CombatReferee referee = live_referee();
        referee.key('q', 100);
        // Q's time runs out at 108.6 s, where P's steal clock starts.
        referee.tick(108.6, false);
        QVERIFY(!referee.tick(123.5, false).reveal);  // 14.9 s: 15 used, not more
        QCOMPARE(countdown(referee), QStringLiteral("Steal Time 0"));
        // 124.1 − 108.6 = 15.5, which rounds half to even to 16 and is past 15. An unused steal
        // reveals the solution, and P's score stays 0.
        const CombatCalls ended = referee.tick(124.1, false);
        QVERIFY(ended.reveal);
        QCOMPARE(ended.numbers_open, std::optional<bool>(false));
        QVERIFY(!referee.steal_time_running() && !referee.skip_offered());
        QVERIFY(!referee.box(Player::p).invited && !referee.box(Player::p).black);
        QVERIFY(!referee.key('p', 125).numbers_open);
        QCOMPARE(referee.score(Player::p), 0);
        QCOMPARE(referee.score(Player::q), -1);
    }

    void a_wrong_unsolvable_passes_the_turn_without_unsolvable()
    {
        CombatReferee referee = live_referee();
        referee.key('p', 100);
        // A wrong UNSOLVABLE costs the point like a timeout, but the UNSOLVABLE button stays gone
        // for the steal.
        const CombatCalls calls = referee.wrong_unsolvable(102);
        QCOMPARE(referee.score(Player::p), -1);
        QVERIFY(referee.steal_time_running() && !calls.unsolvable_back && !calls.reveal);
        QVERIFY(referee.box(Player::p).shown && referee.box(Player::q).shown);
    }

    void skip_problem_changes_no_score()
    {
        // Before any key: both players' invitations close.
        CombatReferee referee = live_referee();
        QVERIFY(referee.skip_offered());
        const CombatCalls skipped = referee.skip();
        QVERIFY(skipped.reveal);
        QVERIFY(!referee.box(Player::p).black && !referee.box(Player::q).black);
        QVERIFY(!referee.box(Player::p).invited && !referee.box(Player::q).invited);
        QVERIFY(!referee.key('p', 101).numbers_open && !referee.key('q', 101).numbers_open);
        // A second skip reveals nothing, and no scores change.
        QVERIFY(!referee.skip().reveal);  // gone once used
        QCOMPARE(referee.score(Player::p), 0);
        QCOMPARE(referee.score(Player::q), 0);

        // During a steal the steal time runs on to its end, with no further effect.
        CombatReferee stealing = live_referee();
        stealing.key('p', 100);
        // Skipping during the steal reveals the solution, but the steal clock keeps running until
        // it ends.
        stealing.tick(108.6, false);
        QVERIFY(stealing.skip().reveal);
        QVERIFY(stealing.steal_time_running());
        stealing.tick(110, false);
        // The steal started at 108.6 s: 110 − 108.6 = 1.4, which rounds to 1, leaving 14.
        QCOMPARE(countdown(stealing), QStringLiteral("Steal Time 14"));
        QVERIFY(!stealing.key('q', 110).numbers_open);
        // 124.2 − 108.6 = 15.6, which rounds to 16, so the steal ends. It does not reveal again,
        // since the skip already did.
        QVERIFY(!stealing.tick(124.2, false).reveal);
        QVERIFY(!stealing.steal_time_running());
        QCOMPARE(countdown(stealing), QStringLiteral("(hidden)"));
        QCOMPARE(stealing.score(Player::p), -1);
        QCOMPARE(stealing.score(Player::q), 0);
    }

    void the_player_with_the_turn_wins_the_problem()
    {
        CombatReferee referee = live_referee();
        referee.key('q', 100);
        referee.number_picked(101);
        // problem_won gives the point to the player holding the turn, here Q.
        referee.problem_won();
        QCOMPARE(referee.score(Player::q), 1);
        QVERIFY(!referee.turn() && !referee.box(Player::q).answering && !referee.key_preview());
        QCOMPARE(countdown(referee), QStringLiteral("(hidden)"));
        // No clock runs out afterwards.
        QVERIFY(!referee.tick(200, false).reveal);

        // The next problem starts clean, the scores stay; a new game resets them.
        referee.start_problem();
        // start_problem clears the buzz count and the boxes but keeps the scores; only new_game
        // sets the scores back to zero.
        QCOMPARE(referee.buzz_count(), 0);
        QVERIFY(referee.box(Player::p).black && !referee.box(Player::p).shown);
        QCOMPARE(referee.score(Player::q), 1);
        referee.new_game();
        QCOMPARE(referee.score(Player::q), 0);
    }
};

QTEST_GUILESS_MAIN(TestCombatReferee)
#include "test_combat_referee.moc"
