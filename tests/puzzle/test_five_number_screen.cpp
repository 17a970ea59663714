/*
 * Drives the five-number puzzle screen through a test app whose clock, sounds and records the
 * tests control and read back. The helpers chain in order: open_game sets the player state and
 * opens the screen, deal_fib hands over a fixed deal and returns when it went live,
 * enter_two_steps enters the player's good solution, and reveal_part shows one of the program's
 * two remaining steps. Tests built on them check the dealing ticks, hints and wrong steps with
 * their halved points, the time bonus, the reveal of the third and fourth steps, fitting texts,
 * record writing at game end, and the solutions window.
 */
#include "fit_check.h"
#include "puzzle/five_number_screen.h"
#include "puzzle/solutions_window.h"
#include "puzzle_play.h"
#include "records/score_file.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QAction>
#include <QLabel>
#include <QtTest>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// reveal_part advances 8 of these ticks, 4000 ms; the third step below needs 500 + 1000 + 1000 +
// 1000 = 3500 ms before its answer shows, so 8 ticks finish a part with one tick to spare.
constexpr int secondary_tick_ms = 500;

// Object names of the five number squares, index 0..4 for letters A..E; the enter helpers take
// them as the step's operands.
const QString a = QStringLiteral("puzzle_square(0)");
const QString b = QStringLiteral("puzzle_square(1)");
const QString c = QStringLiteral("puzzle_square(2)");
const QString d = QStringLiteral("puzzle_square(3)");
const QString e = QStringLiteral("puzzle_square(4)");
// r1 and r2 hold the results of the player's first and second steps; the mixed case of these names
// must match the screen's object names exactly.
const QString r1 = QStringLiteral("first_step_answer_label");
const QString r2 = QStringLiteral("SECOND_STEP_ANSWER_LABEL");
const QString reveal_button = QStringLiteral("SHOW_STEPS_3_AND_4_IMAGE");
const QString reveal_label = QStringLiteral("SHOW_STEPS_3_AND_4_LABEL");

// 2, 3, 5, 8, 13 and 40: 13 + 2 = 15, 8 - 3 = 5; the program: 5 x 5, 25 + 15.
const std::vector<int> fib{2, 3, 5, 8, 13};
constexpr int fib_target = 40;

// Sets the game number and player names before opening, so the screen starts from them; the title
// shows the short name, and game 9 opens on level 1 and game 12 on level 4.
threeDS& open_game(TestApp& app, int game_number)
{
    app.state.game_number = game_number;
    app.state.player_name = "Ann";
    app.state.player_full_name = "Ann Lee";
    app.state.time_trial_seconds = 240;
    return app.open<threeDS>(ScreenId::five_number);
}

// Hands over fib with target 40 and a first hint naming A + E. The returned time is when the
// problem went live, and the scoring tests add their waits to it.
long long deal_fib(TestApp& app, threeDS& s)
{
    return deal(app, s, fib, fib_target, false, " HINT   A + E =  15");
}

// Row 0 takes E + A = 15 and row 1 D - B = 5, larger number first; this ends the player's part but
// leaves both program steps unrevealed.
void enter_two_steps(TestApp& app, threeDS& s)
{
    enter(app, s, 0, e, '+', a);
    enter(app, s, 1, d, '-', b);
}

// Clicks the reveal button and runs the secondary ticks of one part.
void reveal_part(TestApp& app, threeDS& s)
{
    click(s, reveal_button);
    app.time.advance(8 * secondary_tick_ms);
}

// Solves fib and reveals both program steps, so the fourth step is shown and the problem is over.
void solve_fib(TestApp& app, threeDS& s)
{
    enter_two_steps(app, s);
    reveal_part(app, s);
    reveal_part(app, s);
}

}  // namespace

class TestFiveNumberScreen : public QObject {
    Q_OBJECT
private slots:
    void loads_a_fresh_game_with_five_numbers_data()
    {
        QTest::addColumn<int>("game_number");
        QTest::addColumn<QString>("level");
        QTest::newRow("game 9") << 9 << "Level  1";
        QTest::newRow("game 12") << 12 << "Level  4";
    }
    void loads_a_fresh_game_with_five_numbers()
    {
        QFETCH(int, game_number);
        QFETCH(QString, level);
        TestApp app;
        // combat_mode stays set in the state, so the screen itself must ignore it.
        app.state.combat_mode = true;  // left on by a three-number game: no combat here
        threeDS& s = open_game(app, game_number);
        QCOMPARE(s.windowTitle(), QStringLiteral("Quorvex / Five-Number Puzzle Game / Ann Playing"));
        QCOMPARE(text(s, "game_level_label"), level);
        QCOMPARE(child(s, e)->size(), QSize(46, 46));
        QCOMPARE(child(s, "answer_square")->size(), QSize(46, 46));
        QCOMPARE(text(s, "letter_label(4)"), QStringLiteral("E"));
        // The image may never have been created on this screen; either it is missing or it is
        // hidden.
        QVERIFY(!s.findChild<QWidget*>(QStringLiteral("no_solution_image")) ||
                !shown(s, "no_solution_image"));
        expect_fit(s);
    }

    void deals_each_letter_with_its_number_then_the_target()
    {
        TestApp app;
        threeDS& s = open_game(app, 10);
        s.hand_next_deal({fib, fib_target, false, " HINT   A + E =  15"});
        click(s, "start_image");
        // Cleared after the start click so the pop count below counts only the dealing ticks.
        app.sound.clear();
        const QStringList numbers{a, b, c, d, e, QStringLiteral("answer_square")};
        const QStringList letters{"letter_label(0)", "letter_label(1)", "letter_label(2)", "letter_label(3)",
                                  "letter_label(4)"};
        // Each 70 ms tick shows one more square: tick 3 shows A, B and C with their letters, tick
        // 5 adds E and the equal sign, and tick 6 shows the target and makes the problem live.
        for (int tick = 1; tick <= 6; ++tick) {
            app.time.advance(70);
            QCOMPARE(app.sound.count(Cue::pop), tick);
            QCOMPARE(shown_of(s, numbers), numbers.mid(0, tick));
            QCOMPARE(shown_of(s, letters), letters.mid(0, std::min(tick, 5)));
            QCOMPARE(shown(s, "equal_sign_blue_image"), tick >= 5);
            QCOMPARE(s.problem_active(), tick == 6);
        }
        QCOMPARE(text(s, e), QStringLiteral("13"));
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Now click on the first number from your solution."));
        expect_fit(s);  // the instruction clear of the cards, the digits inside them
        QCOMPARE(text(s, "HINT_LABEL"), QStringLiteral(" HINT   A + E =  15"));
        // The first hint is filled in at the deal but stays hidden until asked for.
        QVERIFY(!shown(s, "HINT_LABEL"));
    }

    // The player's two steps, the program's two, and a problem that ends only
    // when both are shown.
    void a_wrong_start_a_second_hint_and_the_reveal()
    {
        TestApp app;
        // A 5 s hint delay, so the show-hint images appear after the 5100 ms waits below.
        app.state.hint_delay_seconds = 5;
        threeDS& s = open_game(app, 10);
        const long long live = deal_fib(app, s);

        // 8 x 5 uses up 40 too early.
        enter(app, s, 0, d, 'x', c);
        QCOMPARE(text(s, "first_step_error_label"), QStringLiteral("Oops, wrong start.  Click to try again."));
        QCOMPARE(place(s, "first_step_error_image").x(), right_of(s, "first_step_error_label") + 10);
        // The wrong start halves the problem's points to 50, as taking the first hint does in the
        // scoring rows.
        QCOMPARE(s.problem_points(), 50);
        QCOMPARE(text(s, "time_bonus"), QStringLiteral("Time Bonus  0"));
        click(s, "first_step_error_image");
        QVERIFY(!shown(s, "first_step_error_label"));

        // 13 + 2 is a good start: the second hint names 8 - 3.
        enter(app, s, 0, e, '+', a);
        QCOMPARE(text(s, r1), QStringLiteral("15"));
        QCOMPARE(text(s, "second_hint_label"), QStringLiteral("HINT  D - B =  5"));
        QVERIFY(shown(s, "second_step_label"));
        // Waits out the 5 s hint delay, counted from now, so the image to show the second hint
        // appears.
        until(app, app.time.now_ms() + 5100);
        QVERIFY(shown(s, "show_second_hint_image"));
        click(s, "show_second_hint_image");
        QVERIFY(shown(s, "second_hint_label"));
        // Taking the second hint halves again, 50 to 25.
        QCOMPARE(s.problem_points(), 25);
        expect_fit(s);

        // The number used in the second step turns dark green.
        pick(app, s, d);
        QVERIFY(!shown(s, "second_hint_label"));
        click(s, button(1, '-'));
        pick(app, s, b);
        QCOMPARE(text_colour(s, "second_step_first_label"), QColor(0, 128, 0));
        QCOMPARE(text(s, r2), QStringLiteral("5"));

        // Solved and booked at once; the third row's title shows because the
        // third step takes C and the second result, the two smallest.
        QVERIFY(!s.problem_active());
        QCOMPARE(s.game_total(), 25);
        QVERIFY(live > 0);
        QVERIFY(shown(s, "step_three_label"));
        QVERIFY(!shown(s, "third_step_first_label"));
        QVERIFY(!shown(s, "instruction_label") && !shown(s, "erase_image"));
        QCOMPARE(text(s, reveal_label), QStringLiteral("SEE THIRD STEP "));
        QVERIFY(shown(s, reveal_button));
        QCOMPARE(pointer(s, reveal_button), Qt::PointingHandCursor);
        QCOMPARE(background(s, c), QColor(0, 230, 0));
        QCOMPARE(background(s, r2), QColor(0, 230, 0));
        QCOMPARE(background(s, r1), QColor(0, 230, 0));  // the fourth step's
        QCOMPARE(background(s, a), QColor(0, 255, 255));  // the player's
        save_shot(s, "five_level2_after_second_step");
        expect_fit(s);

        // Nothing moves until the button is clicked.
        app.time.advance(5000);
        QVERIFY(!shown(s, "third_step_first_label"));

        // The third step, part by part on the 500 ms tick.
        app.sound.clear();
        click(s, reveal_button);
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::musica});
        QVERIFY(!shown(s, reveal_button) && !shown(s, reveal_label));
        app.time.advance(secondary_tick_ms);  // 1, then 6
        QVERIFY(shown(s, "third_step_first_label"));
        QCOMPARE(text(s, "third_step_first_label"), QStringLiteral("5"));
        QCOMPARE(background(s, c), QColor(0, 255, 255));
        QVERIFY(!shown(s, "third_step_operation_times"));
        app.time.advance(2 * secondary_tick_ms);  // 7, 8
        QVERIFY(shown(s, "third_step_operation_times"));
        QVERIFY(!shown(s, "third_step_second_label"));
        save_shot(s, "five_mid_reveal");
        app.time.advance(2 * secondary_tick_ms);  // 9, 10
        QVERIFY(shown(s, "third_step_second_label"));
        QVERIFY(!shown(s, "THIRD_STEP_ANSWER_LABEL"));
        app.time.advance(2 * secondary_tick_ms);  // 15, 16
        QCOMPARE(text(s, "THIRD_STEP_ANSWER_LABEL"), QStringLiteral("25"));
        QVERIFY(shown(s, "THIRD_STEP_ANSWER_LABEL") && shown(s, "third_step_equal_sign"));
        QCOMPARE(text(s, reveal_label), QStringLiteral("SEE FOURTH STEP "));
        QVERIFY(shown(s, reveal_button));
        QVERIFY(!shown(s, "step_four_label"));
        // Exactly one tada has played since the sound log was cleared at the reveal click.
        QCOMPARE(std::count(app.sound.played.begin(), app.sound.played.end(), Cue::tada), 1);

        // The fourth step ends on the target, and so does the problem.
        reveal_part(app, s);
        QCOMPARE(text(s, "fourth_step_first_label"), QStringLiteral("25"));
        QCOMPARE(text(s, "fourth_step_second_label"), QStringLiteral("15"));
        QVERIFY(shown(s, "fourth_step_operation_plus"));
        QCOMPARE(text(s, "FOURTH_STEP_ANSWER_LABEL"), QStringLiteral("40"));
        QCOMPARE(text_colour(s, "FOURTH_STEP_ANSWER_LABEL"), QColor(255, 255, 0));
        QCOMPARE(background(s, "FOURTH_STEP_ANSWER_LABEL"), QColor(255, 0, 255));
        QVERIFY(shown(s, "step_four_label"));
        QCOMPARE(text(s, "start_label"), QStringLiteral("Next Problem "));
        QVERIFY(shown(s, "correct_image") && shown(s, "start_image"));
        QVERIFY(!shown(s, reveal_button));
        QCOMPARE(s.game_total(), 25);
        QCOMPARE(pointer(s, "start_image"), Qt::PointingHandCursor);
        expect_fit(s);
    }

    void a_problem_scores_its_time_bonus_and_halves_for_each_hint_data()
    {
        QTest::addColumn<int>("game_number");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<int>("hints");
        QTest::addColumn<bool>("wrong_start");
        QTest::addColumn<int>("score");
        // The rows fit a bonus of 0.42 x (65 - seconds), rounded: 30 s gives 14.7, so 15, and 115;
        // 64 s gives 0.42, so 0; at once 27.3 gives 27, so 127. Hints and a wrong start each halve
        // 100.
        QTest::newRow("30 s: 0.42 x 35 rounds to 15") << 10 << 30 << 0 << false << 115;
        QTest::newRow("64 s: 0.42 rounds to 0") << 11 << 64 << 0 << false << 100;
        QTest::newRow("at once: at most 127") << 12 << 0 << 0 << false << 127;
        QTest::newRow("level 1, the first hint") << 9 << 0 << 1 << false << 50;
        QTest::newRow("level 1, both hints") << 9 << 0 << 2 << false << 25;
        QTest::newRow("a hint and a wrong start") << 11 << 0 << 1 << true << 25;
    }
    void a_problem_scores_its_time_bonus_and_halves_for_each_hint()
    {
        QFETCH(int, game_number);
        QFETCH(int, seconds);
        QFETCH(int, hints);
        QFETCH(bool, wrong_start);
        QFETCH(int, score);
        TestApp app;
        app.state.hint_delay_seconds = 5;
        threeDS& s = open_game(app, game_number);
        const long long live = deal_fib(app, s);
        if (hints >= 1) {
            // First hint: its image appears 5 s after the problem went live.
            until(app, live + 5100);
            click(s, "SHOW_FIRST_HINT_IMAGE");
        }
        if (wrong_start) {
            enter(app, s, 0, d, 'x', c);
            click(s, "first_step_error_image");
        }
        enter(app, s, 0, e, '+', a);
        if (hints >= 2) {
            // Second hint: another 5 s after the first step.
            app.time.advance(5100);
            click(s, "show_second_hint_image");
        }
        pick(app, s, d);
        click(s, button(1, '-'));
        // The last number lands `seconds` after the problem went live.
        if (seconds > 0)
            until(app, live + seconds * 1000 - 3 * main_tick_ms);
        pick(app, s, b);
        QVERIFY(!s.problem_active());
        QCOMPARE(s.game_total(), score);
        // The score label is compared only on rows without hints or a wrong start.
        if (hints == 0 && !wrong_start)
            QCOMPARE(text(s, "score_label"), QStringLiteral("Score  %1").arg(score));
    }

    void past_the_window_the_texts_read_0_and_100()
    {
        TestApp app;
        // A 1000 s delay keeps the hint images away for the whole test.
        app.state.hint_delay_seconds = 1000;
        threeDS& s = open_game(app, 9);
        const long long live = deal_fib(app, s);
        // At 65 s the bonus 0.42 x (65 - 65) is 0, so the score label reads the plain 100.
        until(app, live + 65100);
        QCOMPARE(text(s, "time_bonus"), QStringLiteral("Time Bonus  0"));
        QCOMPARE(text(s, "score_label"), QStringLiteral("Score  100"));
    }

    void a_wrong_second_step_gives_its_numbers_back()
    {
        TestApp app;
        threeDS& s = open_game(app, 11);
        deal_fib(app, s);
        enter(app, s, 0, e, '+', a);
        enter(app, s, 1, r1, '+', d);  // 23, with 3 and 5 no 40
        QCOMPARE(text(s, "SECOND_STEP_ERROR_LABEL"), QStringLiteral("Oops, second step is wrong.  Click to continue."));
        // A wrong second step halves the points, as a wrong start does.
        QCOMPARE(s.problem_points(), 50);
        click(s, "second_step_error_image");
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Click on the first number from your solution."));
        // Clicking the error gives back B, C, D and the first result as choices, while r1 keeps
        // 15: the first step stands.
        for (const QString& number : {b, c, d, r1})
            QCOMPARE(pointer(s, number), Qt::PointingHandCursor);
        QCOMPARE(text(s, r1), QStringLiteral("15"));
        enter(app, s, 1, d, '-', b);
        QVERIFY(!s.problem_active());
        // The 50 booked is the halved points of the wrong second step.
        QCOMPARE(s.game_total(), 50);
    }

    void the_tenth_reveal_writes_the_record_and_the_next_click_shows_the_scores()
    {
        TestApp app;
        app.state.hint_delay_seconds = 1000;
        threeDS& s = open_game(app, 12);
        for (int problem = 1; problem <= 10; ++problem) {
            deal_fib(app, s);
            // 70 s is past the bonus window, so each problem books 100 and ten book 1000.
            app.time.advance(70000);  // past the window: 100 a problem
            enter_two_steps(app, s);
            reveal_part(app, s);
            // After problem 10's third step the total is booked, but no record is written and no
            // start button shows until the fourth step is revealed.
            if (problem == 10) {
                // Booked, but the game ends only with the fourth step shown.
                QCOMPARE(s.game_total(), 1000);
                QVERIFY(read_all_records(app.services.working_directory).empty());
                QVERIFY(!shown(s, "start_image"));
            }
            reveal_part(app, s);
            QCOMPARE(text(s, "start_label"), problem < 10 ? QStringLiteral("Next Problem ") : QStringLiteral("show scores"));
        }
        QVERIFY(shown(s, "GAME_OVER"));
        const std::vector<ProblemRecord> records = read_all_records(app.services.working_directory);
        QCOMPARE(records.size(), std::size_t(1));
        QCOMPARE(records[0].game, 12);
        QCOMPARE(records[0].score, 1000);
        QVERIFY(!records[0].time_trial);
        QCOMPARE(app.state.games_played_count, 1);

        // The click after game over opens the scores screen and writes no second record.
        click(s, "start_image");
        QVERIFY(!s.isVisible());
        QVERIFY(app.navigator.find(ScreenId::scores)->isVisible());
        QCOMPARE(read_all_records(app.services.working_directory).size(), std::size_t(1));
    }

    void a_time_trial_ends_when_the_reveal_of_the_last_problem_ends()
    {
        TestApp app;
        // A 240 s trial; the 250 s wait runs past its end while a problem is still open, yet the
        // record waits for both reveals.
        make_time_trial(app, 240);
        app.state.hint_delay_seconds = 1000;
        threeDS& s = open_game(app, 9);
        deal_fib(app, s);
        app.time.advance(250000);
        QCOMPARE(text(s, "Problem_number_label"), QStringLiteral("Time Left 0"));
        enter_two_steps(app, s);
        QVERIFY(read_all_records(app.services.working_directory).empty());
        reveal_part(app, s);
        reveal_part(app, s);
        QCOMPARE(text(s, "start_label"), QStringLiteral("show scores"));
        QVERIFY(shown(s, "hint_bonus_screen"));
        const std::vector<ProblemRecord> records = read_all_records(app.services.working_directory);
        QCOMPARE(records.size(), std::size_t(1));
        QVERIFY(records[0].time_trial);
        QCOMPARE(records[0].score, 120);  // 100 and the bonus of a game without hints
    }

    void large_results_take_smaller_digits_and_every_text_fits()
    {
        TestApp app;
        threeDS& s = open_game(app, 12);
        // 18 x 17 = 306, then 306 / 9 = 34, and the program finishes with 34 and 1, 2.
        deal(app, s, {1, 2, 9, 17, 18}, 37, false, " HINT   A + B =  3");
        enter(app, s, 0, e, 'x', d);
        QCOMPARE(text(s, r1), QStringLiteral("306"));
        // A three-digit result is drawn at 17 points so it fits its square.
        QCOMPARE(font_points(s, r1), 17);
        expect_fit(s);
        enter(app, s, 1, r1, '/', c);
        QCOMPARE(text(s, r2), QStringLiteral("34"));
        QVERIFY(!s.problem_active());
        // S shows the program's steps, as the button does.
        for (int part = 0; part < 2; ++part) {
            QTest::keyClick(&s, Qt::Key_S);
            app.time.advance(8 * secondary_tick_ms);
        }
        QCOMPARE(text(s, "FOURTH_STEP_ANSWER_LABEL"), QStringLiteral("37"));
        expect_fit(s);
    }

    void the_solutions_window_shows_the_solved_problem()
    {
        TestApp app;
        threeDS& s = open_game(app, 10);
        // The solutions entry stays disabled until a problem has been solved and revealed.
        auto* entry = s.findChild<QAction*>(QStringLiteral("help_solutions"));
        QVERIFY(entry && !entry->isEnabled());
        deal_fib(app, s);
        solve_fib(app, s);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        auto* window = app.navigator.find_as<SolutionsWindow>(ScreenId::solutions);
        QVERIFY(window && window->isVisible());
        // The window shows the problem just played: its numbers, E as 13, and the target 40.
        QCOMPARE(window->problem()->numbers, fib);
        QCOMPARE(text(*window, "number_square(4)"), QStringLiteral("13"));
        QCOMPARE(text(*window, "target_square"), QStringLiteral("40"));
        QVERIFY(text(*window, "summary_label").contains(QStringLiteral("40")));
    }
};

QTEST_MAIN(TestFiveNumberScreen)
#include "test_five_number_screen.moc"
