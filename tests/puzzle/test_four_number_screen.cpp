/*
 * Drives the four-number puzzle screen, threeD4, inside a TestApp whose clock, sound log, shared
 * state and working directory the tests set and read back. Each test sets state through open_game
 * before the screen opens. It then deals known cards with deal or hand_next_deal and plays rows
 * with enter and pick, advancing time in main and secondary ticks. The checks cover what each step
 * shows, sounds and scores: dealing item by item, the three step rows with their error buttons and
 * erase, and the delayed second hint. They also cover time bonuses, halving per hint or error,
 * unsolvable problems, the record a finished game writes, and the time-trial and combat variants.
 */
#include "fit_check.h"
#include "puzzle/four_number_screen.h"
#include "puzzle_play.h"
#include "records/score_file.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QLabel>
#include <QtTest>

#include <filesystem>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// Object names of the widgets that the tests click and read. r1 and r2 are the first and second
// rows' result squares, which later rows pick as numbers.
const QString a = QStringLiteral("puzzle_square(0)");
const QString b = QStringLiteral("puzzle_square(1)");
const QString c = QStringLiteral("puzzle_square(2)");
const QString d = QStringLiteral("puzzle_square(3)");
const QString r1 = QStringLiteral("first_step_answer_label");
const QString r2 = QStringLiteral("SECOND_STEP_ANSWER_LABEL");

// Sets the game number and player before opening, since the screen reads them on load, as the
// title with Ann shows. In these tests games 5 to 8 are levels 1 to 4, matching the level label
// and the scoring rows.
threeD4& open_game(TestApp& app, int game_number)
{
    app.state.game_number = game_number;
    app.state.player_name = "Ann";
    app.state.player_full_name = "Ann Lee";
    app.state.time_trial_seconds = 240;
    return app.open<threeD4>(ScreenId::four_number);
}

// 1, 2, 3, 4 and 24: (A + B) + C = 6, then 6 x D.
void solve_24(TestApp& app, threeD4& s)
{
    // Each enter fills one row, 0 to 2. Rows 1 and 2 start from the previous row's result, so the
    // calls must stay in this order.
    enter(app, s, 0, a, '+', b);
    enter(app, s, 1, r1, '+', c);
    enter(app, s, 2, r2, 'x', d);
}

}  // namespace

class TestFourNumberScreen : public QObject {
    Q_OBJECT
private slots:
    void loads_a_fresh_game_with_its_own_values()
    {
        TestApp app;
        // Stale values that a fresh load must reset.
        app.state.score_summary_shown = true;
        app.state.problem_number = 4;
        threeD4& s = open_game(app, 5);
        QCOMPARE(s.windowTitle(), QStringLiteral("Quorvex / Four-Number Puzzle Game / Ann Playing"));
        QCOMPARE(s.centralWidget()->size(), QSize(632, 425));
        QCOMPARE(text(s, "game_level_label"), QStringLiteral("Level  1"));
        QCOMPARE(app.state.problem_number, 0);
        QVERIFY(!app.state.score_summary_shown);
        QCOMPARE(child(s, "puzzle_square(3)")->size(), QSize(46, 46));
        QCOMPARE(child(s, "answer_square")->size(), QSize(46, 46));
        QCOMPARE(child(s, "third_step_first_label")->size(), QSize(46, 46));
        QCOMPARE(text(s, "letter_label(3)"), QStringLiteral("D"));

        // The start caption blinks on the 100 ms main tick: black at 8, yellow at 13.
        auto colour = [&] {
            return static_cast<QLabel*>(child(s, "start_label"))->palette().color(QPalette::WindowText);
        };
        app.time.advance(800);
        QCOMPARE(colour(), QColor(Qt::black));
        app.time.advance(500);
        QCOMPARE(colour(), QColor(Qt::yellow));
    }

    void deals_four_numbers_and_the_target_one_per_main_tick()
    {
        TestApp app;
        threeD4& s = open_game(app, 7);
        // hand_next_deal replaces the random draw with these cards, target 40, a solvable flag and
        // a hint, so the deal is known in advance.
        s.hand_next_deal({{2, 5, 9, 11}, 40, false, "HINT    B + C =  14"});
        click(s, "start_image");
        // Clearing after the start click makes the pop count measure the dealing alone.
        app.sound.clear();
        const QStringList items{a, b, c, d, QStringLiteral("answer_square")};
        // Each main tick pops and shows one more item, A to D and then the target. The problem
        // goes live only with the fifth.
        for (int tick = 1; tick <= 5; ++tick) {
            ticks(app, 1);
            QCOMPARE(app.sound.count(Cue::pop), tick);
            QCOMPARE(shown_of(s, items), items.mid(0, tick));
            QCOMPARE(s.problem_active(), tick == 5);
        }
        QCOMPARE(text(s, d), QStringLiteral("11"));
        // Two digits show at 24 points; the three-digit case below expects 17.
        QCOMPARE(font_points(s, d), 24);
        QVERIFY(shown(s, "equal_sign_blue_image") && shown(s, "letter_label(3)"));
        // UNSOLVABLE is offered even on this solvable deal of game 7, level 3.
        QVERIFY(shown(s, "no_solution_image"));
        QCOMPARE(text(s, "instruction_label"),
                 QStringLiteral("Now click on the first number from your solution or on UNSOLVABLE."));
        expect_fit(s);  // the instruction clear of the cards
        // On the deal the instruction starts at x 0. After the first row is erased it sits at 20,
        // as the unsolvable case shows.
        QCOMPARE(place(s, "instruction_label").x(), 0);
        QCOMPARE(text(s, "HINT_LABEL"), QStringLiteral("HINT    B + C =  14"));
    }

    void a_first_step_is_checked_for_a_way_to_finish_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<char>("operation");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("second_hint");  // empty: a wrong start
        // These are the same starts as the rules case for cards 1, 2, 3, 4 and target 24.
        QTest::newRow("A + B") << a << '+' << b << "HINT  (A + B) + C =  6";
        QTest::newRow("A x B") << a << 'x' << b << "HINT  D X C =  12";
        QTest::newRow("B - A") << b << '-' << a << "";
        QTest::newRow("A + D") << a << '+' << d << "";
    }
    void a_first_step_is_checked_for_a_way_to_finish()
    {
        QFETCH(QString, first);
        QFETCH(char, operation);
        QFETCH(QString, second);
        QFETCH(QString, second_hint);
        TestApp app;
        threeD4& s = open_game(app, 7);
        deal(app, s, {1, 2, 3, 4}, 24);
        app.sound.clear();
        enter(app, s, 0, first, operation, second);
        // The first hint label is hidden once a first step is entered, whatever the outcome.
        QVERIFY(!shown(s, "HINT_LABEL"));
        if (!second_hint.isEmpty()) {
            // An accepted start plays tada, prepares the second hint without showing it, opens the
            // second row and keeps the full 100 points.
            QCOMPARE(app.sound.played.back(), Cue::tada);
            QCOMPARE(text(s, "second_hint_label"), second_hint);
            QVERIFY(!shown(s, "second_hint_label"));
            QVERIFY(shown(s, "second_step_label"));
            QCOMPARE(s.problem_points(), 100);
            return;
        }
        // A wrong start plays the error cue and halves the problem to 50.
        QCOMPARE(app.sound.played.back(), Cue::m_error);
        QCOMPARE(s.problem_points(), 50);
        QCOMPARE(text(s, "first_step_error_label"), QStringLiteral("Oops, wrong start.  Click to try again."));
        // The error button sits 10 px past its label's right edge.
        QCOMPARE(place(s, "first_step_error_image").x(), right_of(s, "first_step_error_label") + 10);
        QVERIFY(!shown(s, "instruction_label"));

        // The button gives the row back; the guidance stays empty, UNSOLVABLE returns.
        click(s, "first_step_error_image");
        QCOMPARE(app.sound.played.back(), Cue::laserppt);
        QVERIFY(!shown(s, "first_step_error_label") && !shown(s, "first_step_first_label"));
        QVERIFY(!shown(s, "instruction_label"));
        QVERIFY(shown(s, "no_solution_image"));
        QVERIFY(shown(s, "step_one_label"));
        // All four cards take the pointing hand again, so any of them can begin the new first
        // step.
        for (const QString& number : {a, b, c, d})
            QCOMPARE(pointer(s, number), Qt::PointingHandCursor);
    }

    void the_second_hint_is_offered_after_the_first_step_until_the_second_is_begun()
    {
        TestApp app;
        // The 15 s delay is counted from the moment the first step is accepted.
        app.state.hint_delay_seconds = 15;
        threeD4& s = open_game(app, 8);
        deal(app, s, {1, 2, 3, 4}, 24);
        enter(app, s, 0, a, '+', b);
        const long long accepted = app.time.now_ms();
        // At 14.9 s the offer is still hidden. Two ticks later, past 15 s, it shows without a
        // beep.
        until(app, accepted + 14900);
        QVERIFY(!shown(s, "show_second_hint_image"));
        ticks(app, 2);
        QVERIFY(shown(s, "show_second_hint_image") && shown(s, "show_second_hint_label"));
        QCOMPARE(app.sound.beeps, 0);

        app.sound.clear();
        // Taking the hint plays musica alone and swaps the offer for the hint text.
        click(s, "show_second_hint_image");
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::musica});
        QVERIFY(shown(s, "second_hint_label"));
        QVERIFY(!shown(s, "show_second_hint_image"));
        QCOMPARE(s.problem_points(), 50);  // level 4: halved
        save_shot(s, "second_hint");
        expect_fit(s);

        // The first number of the second row takes hint and offer away for good...
        pick(app, s, r1);
        QVERIFY(!shown(s, "second_hint_label"));
        // 30 s more would pass any delay, yet the offer stays away.
        app.time.advance(30000);
        QVERIFY(!shown(s, "show_second_hint_image"));
        // ...unless the row is erased, or is wrong: then the offer returns.
        click(s, "erase_image");
        // The offer returns on the tick after the erase, not at the click.
        ticks(app, 1);
        QVERIFY(shown(s, "show_second_hint_image"));
        enter(app, s, 1, r1, '-', c);  // 3 - 3 = 0: 0 and 4 do not make 24
        QVERIFY(shown(s, "SECOND_STEP_ERROR_LABEL"));
        // While the error shows the offer stays hidden; the error button brings it back a tick
        // later.
        QVERIFY(!shown(s, "show_second_hint_image"));
        click(s, "second_step_error_image");
        ticks(app, 1);
        QVERIFY(shown(s, "show_second_hint_image"));
        // Once the second step is accepted there is no second hint.
        enter(app, s, 1, r1, '+', c);
        app.time.advance(30000);
        QVERIFY(!shown(s, "show_second_hint_image") && !shown(s, "second_hint_label"));
        QCOMPARE(app.sound.beeps, 0);
    }

    void a_problem_scores_its_time_bonus_and_halves_for_each_hint_data()
    {
        // Solved at 10 s without hints, every level reaches 125, 100 plus a bonus of 25. Different
        // levels reach that bonus from different rates, 1.25 x 20 on level 1 and 0.42 x 60 on
        // level 2. With hints the rows expect 50 after one and 25 after both.
        QTest::addColumn<int>("game_number");
        QTest::addColumn<int>("hints");
        QTest::addColumn<int>("score");
        QTest::newRow("level 1 at 10 s: 1.25 x 20") << 5 << 0 << 125;
        QTest::newRow("level 2 at 10 s: 0.42 x 60") << 6 << 0 << 125;
        QTest::newRow("level 4 at 10 s") << 8 << 0 << 125;
        QTest::newRow("level 1, the first hint") << 5 << 1 << 50;
        QTest::newRow("level 1, both hints") << 5 << 2 << 25;
        QTest::newRow("level 3, both hints") << 7 << 2 << 25;
    }
    void a_problem_scores_its_time_bonus_and_halves_for_each_hint()
    {
        QFETCH(int, game_number);
        QFETCH(int, hints);
        QFETCH(int, score);
        TestApp app;
        // With a 5 s delay, the clicks 5.1 s after each start land just after the offer appears.
        app.state.hint_delay_seconds = 5;
        threeD4& s = open_game(app, game_number);
        const long long live = deal(app, s, {1, 2, 3, 4}, 24);
        if (hints >= 1) {
            until(app, live + 5100);
            click(s, "SHOW_FIRST_HINT_IMAGE");
        }
        enter(app, s, 0, a, '+', b);
        if (hints >= 2) {
            app.time.advance(5100);
            click(s, "show_second_hint_image");
        }
        enter(app, s, 1, r1, '+', c);
        // Picking the second result and then row 2's times button leaves only the last card to
        // land.
        pick(app, s, r2);
        click(s, button(2, 'x'));
        // The last number lands exactly 10 s after the problem went live.
        if (hints == 0)
            until(app, live + 10000 - 3 * main_tick_ms);
        pick(app, s, d);
        QVERIFY(!s.problem_active());
        QCOMPARE(s.game_total(), score);
        QCOMPARE(text(s, "start_label"), QStringLiteral("Next Problem"));
        if (hints == 0)
            QCOMPARE(text(s, "time_bonus"), QStringLiteral("Time Bonus  25"));
    }

    void once_the_window_has_passed_the_bonus_reads_0()
    {
        TestApp app;
        threeD4& s = open_game(app, 5);
        const long long live = deal(app, s, {1, 2, 3, 4}, 24);
        // At 29.9 s the bonus has fallen to 0 but keeps the two-space form. One tick later the
        // text drops to one space, and the problem then scores only its base 100.
        until(app, live + 29900);
        QCOMPARE(text(s, "time_bonus"), QStringLiteral("Time Bonus  0"));
        ticks(app, 1);
        QCOMPARE(text(s, "time_bonus"), QStringLiteral("Time Bonus 0"));
        QCOMPARE(text(s, "score_label"), QStringLiteral("Score  100"));
        solve_24(app, s);
        QCOMPARE(s.game_total(), 100);
    }

    void large_numbers_take_smaller_digits_and_every_text_fits()
    {
        TestApp app;
        threeD4& s = open_game(app, 6);
        // With cards 1, 2, 11, 12 and target 44, the rows give 1 + 2 = 3 and then 12 x 11 = 132.
        // The three digits of 132 take 17 points, while a two-digit value keeps 24.
        deal(app, s, {1, 2, 11, 12}, 44);
        enter(app, s, 0, a, '+', b);
        enter(app, s, 1, d, 'x', c);
        QCOMPARE(text(s, r2), QStringLiteral("132"));
        QCOMPARE(font_points(s, r2), 17);
        QCOMPARE(font_points(s, "second_step_first_label"), 24);
        QVERIFY(shown(s, "step_three_label"));
        expect_fit(s);
        enter(app, s, 2, r2, '-', r1);  // 129
        QCOMPARE(font_points(s, "THIRD_STEP_ANSWER_LABEL"), 17);
        // 129 is not 44, so the third row shows its error, and every text must still fit.
        QVERIFY(shown(s, "third_step_error_label"));
        expect_fit(s);
        click(s, "third_step_error_image");
        // 132 / 3 = 44 finishes the problem.
        enter(app, s, 2, r2, '/', r1);
        QCOMPARE(text(s, "THIRD_STEP_ANSWER_LABEL"), QStringLiteral("44"));
        QVERIFY(!s.problem_active());
        save_shot(s, "solved");
        expect_fit(s);
    }

    void later_rows_are_checked_erased_and_given_back()
    {
        TestApp app;
        threeD4& s = open_game(app, 7);
        deal(app, s, {1, 2, 3, 4}, 24);
        enter(app, s, 0, a, '+', b);

        // The first-step result while no number may be picked.
        pick(app, s, c);
        app.sound.clear();
        click(s, r1);
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::m_error});
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Please click on valid square."));
        // Erase clears the pick so the next entry starts from an empty row.
        click(s, "erase_image");

        // A wrong second step: its own text; the button gives back its numbers and the result.
        enter(app, s, 1, r1, 'x', d);  // 12, and 12 with 3 is no 24
        QCOMPARE(text(s, "SECOND_STEP_ERROR_LABEL"), QStringLiteral("Oops, second step is wrong.  Click to continue."));
        QCOMPARE(place(s, "second_step_error_image").x(), right_of(s, "SECOND_STEP_ERROR_LABEL") + 10);
        QVERIFY(!shown(s, "instruction_label"));
        // A wrong second step halves the problem from 100 to 50.
        QCOMPARE(s.problem_points(), 50);
        click(s, "second_step_error_image");
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Click on the first number from your solution."));
        for (const QString& number : {c, d, r1})
            QCOMPARE(pointer(s, number), Qt::PointingHandCursor);
        QCOMPARE(text(s, r1), QStringLiteral("3"));  // the first step stays

        // An accepted second step clears the guidance and opens the third row.
        enter(app, s, 1, r1, '+', c);
        QVERIFY(!shown(s, "instruction_label"));
        QVERIFY(shown(s, "step_three_label") && shown(s, "STEP_THREE_BLACK"));
        QVERIFY(!shown(s, "no_solution_image"));
        // C, now used by an accepted step, is drawn in green (0, 128, 0).
        QCOMPARE(static_cast<QLabel*>(child(s, c))->palette().color(QPalette::WindowText), QColor(0, 128, 0));

        // The third row's covers only sound; the first row's warn.
        pick(app, s, r2);
        app.sound.clear();
        click(s, "third_step_first_label_cover");
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::m_error});
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Now click on the correct operation."));
        click(s, "first_step_first_label_cover");
        QCOMPARE(text(s, "instruction_label"),
                 QStringLiteral("Please click on one of the black operation squares below."));

        // Erasing the third row gives back its first number, the second result.
        click(s, "erase_image");
        QVERIFY(!shown(s, "third_step_first_label"));
        QCOMPARE(pointer(s, r2), Qt::PointingHandCursor);
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Click on the first number from your solution."));

        // A wrong third step, its button, and the right one.
        enter(app, s, 2, d, '-', r2);
        QCOMPARE(text(s, "third_step_error_label"), QStringLiteral("Oops, third step is wrong.  Click to continue."));
        QCOMPARE(place(s, "third_step_error_image").x(), right_of(s, "third_step_error_label") + 10);
        // The third-step error halves again, from 50 to 25.
        QCOMPARE(s.problem_points(), 25);
        save_shot(s, "third_step_wrong");
        click(s, "third_step_error_image");
        QVERIFY(!shown(s, "third_step_error_label") && !shown(s, "third_step_first_label"));
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Click on the first number from your solution."));
        // 4 x 6 = 24 finishes the problem, and its 25 becomes the game total.
        enter(app, s, 2, d, 'x', r2);
        QVERIFY(!s.problem_active());
        QCOMPARE(s.game_total(), 25);
    }

    void unsolvable_on_levels_three_and_four()
    {
        TestApp app;
        threeD4& s = open_game(app, 8);
        deal(app, s, {1, 2, 3, 4}, 24);

        // A refused first-row division does not bring UNSOLVABLE back.
        pick(app, s, b);
        // 2 / 3 is not exact, so the division is refused.
        click(s, button(0, '/'));
        click(s, c);
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Oops, the numbers must divide evenly.  Select again."));
        QVERIFY(!shown(s, "no_solution_image"));
        // Erasing the first row does, with its own guidance at the left.
        pick(app, s, b);
        click(s, "erase_image");
        QVERIFY(shown(s, "no_solution_image"));
        QCOMPARE(text(s, "instruction_label"),
                 QStringLiteral("Click on the first number from your solution or on UNSOLVABLE."));
        // After the erase the instruction sits at x 20, against 0 on a fresh deal.
        QCOMPARE(place(s, "instruction_label").x(), 20);

        // Naming a solvable problem is an error.
        click(s, "no_solution_image");
        // Claiming UNSOLVABLE on a solvable problem halves it to 50.
        QCOMPARE(s.problem_points(), 50);
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Oops, there is an answer.  Click on the correct number."));
        solve_24(app, s);

        // Naming an unsolvable one finishes it and leaves the first row's title as it was.
        deal(app, s, {1, 2, 3, 4}, 47, true, "Oops - there is no solution!");
        // Picking A and then erasing returns to an empty first row, where UNSOLVABLE is offered.
        pick(app, s, a);
        click(s, "erase_image");
        QVERIFY(shown(s, "step_one_label"));
        app.sound.clear();
        click(s, "no_solution_image");
        // musica plays first, then tada.
        QCOMPARE(app.sound.played[0], Cue::musica);
        QCOMPARE(app.sound.played[1], Cue::tada);
        QVERIFY(!s.problem_active());
        QVERIFY(shown(s, "step_one_label"));
        QVERIFY(!shown(s, "instruction_label"));
        QCOMPARE(text(s, "start_label"), QStringLiteral("Next Problem"));
        QCOMPARE(s.game_total(), 50 + 129);  // 0.42 x 69.7, named 0.3 s after the deal
    }

    void a_ten_problem_game_ends_with_its_record_data()
    {
        QTest::addColumn<int>("game_number");
        for (int game = 5; game <= 8; ++game)
            QTest::addRow("game %d", game) << game;
    }
    void a_ten_problem_game_ends_with_its_record()
    {
        QFETCH(int, game_number);
        TestApp app;
        // A 1000 s delay keeps hint offers out of all ten problems.
        app.state.hint_delay_seconds = 1000;
        threeD4& s = open_game(app, game_number);
        for (int problem = 1; problem <= 10; ++problem) {
            const long long live = deal(app, s, {1, 2, 3, 4}, 24);
            app.time.advance(75000);  // past the window: 100 a problem
            solve_24(app, s);
            if (problem == 1) {
                // The correct picture stays for 4 secondary ticks of 500 ms.
                const long long solved = app.time.now_ms();
                QVERIFY(solved - live > 75000);
                until(app, solved + 1400);
                QVERIFY(shown(s, "correct_image"));
                until(app, solved + 2000);
                QVERIFY(!shown(s, "correct_image"));
            }
        }
        QCOMPARE(text(s, "start_label"), QStringLiteral("show scores"));
        QVERIFY(shown(s, "GAME_OVER"));
        // One record per game is written to the working directory when the tenth problem ends: 10
        // x 100 = 1000.
        const std::vector<ProblemRecord> records = read_all_records(app.services.working_directory);
        QCOMPARE(records.size(), std::size_t(1));
        QCOMPARE(records[0].game, game_number);
        QCOMPARE(records[0].score, 1000);
        QVERIFY(!records[0].time_trial);
        // The game-over box stays for 16 secondary ticks.
        const long long over = app.time.now_ms();
        // 16 secondary ticks of 500 ms make 8 s, so the box is still shown at 7.4 s and gone at 8
        // s.
        until(app, over + 7400);
        QVERIFY(shown(s, "GAME_OVER"));
        until(app, over + 8000);
        QVERIFY(!shown(s, "GAME_OVER"));
    }

    void a_time_trial_without_hints_shows_its_bonus_for_ten_seconds()
    {
        TestApp app;
        make_time_trial(app, 240);
        app.state.hint_delay_seconds = 1000;
        threeD4& s = open_game(app, 5);
        deal(app, s, {1, 2, 3, 4}, 24);
        // Advancing the whole 240 s leaves Time Left 0 before the problem is solved.
        app.time.advance(240000);
        QCOMPARE(text(s, "Problem_number_label"), QStringLiteral("Time Left 0"));
        solve_24(app, s);
        QVERIFY(shown(s, "hint_bonus_screen"));
        // The record is already written while the bonus screen is showing.
        QCOMPARE(read_all_records(app.services.working_directory).at(0).score, 120);
        const long long over = app.time.now_ms();
        // At 9.4 s the bonus screen remains. At 10 s it gives way to GAME OVER with a single
        // cheer.
        until(app, over + 9400);
        QVERIFY(shown(s, "hint_bonus_screen") && !shown(s, "GAME_OVER"));
        app.sound.clear();
        until(app, over + 10000);
        QVERIFY(!shown(s, "hint_bonus_screen") && shown(s, "GAME_OVER"));
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::cheer});
    }

    void combat_keeps_its_own_titles_and_texts()
    {
        TestApp app;
        app.state.combat_mode = true;
        app.state.ten_problem_mode = false;
        app.state.game_mode_code = 3;
        threeD4& s = open_game(app, 5);
        QCOMPARE(s.windowTitle(), QStringLiteral("Quorvex / Four-Number Puzzle Game /  Players P and Q Playing"));
        // Combat sets hint_delay_seconds to 1000 on load, whatever it held.
        QCOMPARE(app.state.hint_delay_seconds, 1000);
        // In combat the game-score and bonus labels carry P's and Q's scores.
        QCOMPARE(text(s, "total_game_score_label"), QStringLiteral("P's Score  0"));
        QCOMPARE(text(s, "time_bonus"), QStringLiteral("Q's Score  0"));
        // A combat deal uses the "First step of problem:" caption instead of the HINT prefix.
        deal(app, s, {1, 2, 3, 4}, 24, false, "First step of problem:  A + B =  3");
        // The problem label counts problems in combat, and Q's score stays in the bonus label
        // after the deal.
        QCOMPARE(text(s, "Problem_number_label"), QStringLiteral("Problem  1"));
        QCOMPARE(text(s, "time_bonus"), QStringLiteral("Q's Score  0"));
    }
};

QTEST_MAIN(TestFourNumberScreen)
#include "test_four_number_screen.moc"
