/*
 * Tests the multiple choice warm-up tutorial screen through a TestApp whose clock is advanced by
 * hand, whose sound cues are recorded and whose navigator holds the opened screens. open_tutorial
 * sets the game number and opens the form. Game -1 runs the intermediate sample, with one answer,
 * 15. Game 0 runs the advanced sample, with three answers, 2, 8 and 15. run_sample_to presses
 * Continue and then advances the clock to a chosen step of the sample counter, and each test
 * checks the widgets shown, their texts and positions, and the cues played.
 */
#include "fit_check.h"
#include "screen_probe.h"
#include "test_app.h"
#include "warmup/warmup_tutorial.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// One step of the simulated clock; every wait below is a multiple of it, so 40 ticks are the 4.0 s
// of the start script.
constexpr int tick_ms = 100;

// shown_of returns the shown names in this order, so a full match at step 34 means all four signs
// are visible.
const QStringList signs{"plus_sign_image", "minus_sign_image", "times_sign_image", "divide_sign_image"};
// The intermediate sample shows only yellow_cover(2) once 15 is found; the advanced one shows all
// three once 2, 8 and 15 are in.
const QStringList covers{"yellow_cover(0)", "yellow_cover(1)", "yellow_cover(2)"};

// The game number is written before opening, so the form picks its script from it.
multple_choice_instructions_form& open_tutorial(TestApp& app, int game_number)
{
    app.state.game_number = game_number;
    return app.open<multple_choice_instructions_form>(ScreenId::warmup_tutorial);
}

// Runs the tutorial to the point where the sample counter has acted on
// `counter`, Continue pressed as soon as it shows.
void run_sample_to(TestApp& app, multple_choice_instructions_form& s, int counter)
{
    // Polls one tick at a time, so the loop ends on the first tick Continue is visible, 40 ticks
    // into the start script.
    while (!shown(s, "ok_button"))
        app.time.advance(tick_ms);
    click(s, "ok_button");
    // The tick count is widened before multiplying; counter 154 advances 155 ticks.
    app.time.advance(static_cast<long long>(counter + 1) * tick_ms);
}

}  // namespace

class TestWarmupTutorial : public QObject {
    Q_OBJECT

private slots:
    // The start script plays laserppt on opening, shows the player instructions at 1.0 s and
    // Continue at 4.0 s, with three laserppt cues by then.
    void start_script_shows_the_instructions_then_continue()
    {
        TestApp app;
        multple_choice_instructions_form& s = open_tutorial(app, -1);
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::laserppt});
        QCOMPARE(text(s, "instructions_label"), QString("Intermediate Multiple Choice Warm-up Game Instructions "));
        QCOMPARE(shown_of(s, {"instructions_label", "skip_ommand", "instructions_for_player", "ok_button",
                              "play_button", "puzzle_square(0)", "sample_problem_label"}),
                 (QStringList{"instructions_label", "skip_ommand"}));
        // Nine ticks and then a tenth pin the instructions to appear exactly at 1.0 s.
        app.time.advance(9 * tick_ms);
        QVERIFY(!shown(s, "instructions_for_player"));
        app.time.advance(tick_ms);
        QVERIFY(shown(s, "instructions_for_player"));
        app.time.advance(29 * tick_ms);
        QVERIFY(!shown(s, "ok_button"));
        app.time.advance(tick_ms);  // 4.0 s after loading
        QVERIFY(shown(s, "ok_button"));
        QCOMPARE(text(s, "ok_button"), QString("Continue"));
        QCOMPARE(app.sound.count(Cue::laserppt), 3);
    }

    // In the advanced sample the problem appears at step 30, the signs by 34, the choices at 64,
    // the prompt at 74 and the answer button at 154.
    void sample_script_deals_five_and_three()
    {
        TestApp app;
        multple_choice_instructions_form& s = open_tutorial(app, 0);
        run_sample_to(app, s, 30);
        QVERIFY(shown(s, "sample_problem_label") && shown(s, "puzzle_square(0)"));
        QVERIFY(!shown(s, "puzzle_square(1)"));
        QCOMPARE(shown_of(s, signs), QStringList{});
        app.time.advance(4 * tick_ms);
        QCOMPARE(shown_of(s, signs), signs);
        app.time.advance(30 * tick_ms);  // 64
        QCOMPARE(text(s, "answer_square"), QString("?"));
        QStringList choices;
        // The five choices sit in puzzle_square(2) to puzzle_square(6).
        for (int i = 2; i < 7; ++i)
            choices << text(s, QStringLiteral("puzzle_square(%1)").arg(i));
        QCOMPARE(choices, (QStringList{"2", "3", "8", "15", "20"}));
        app.time.advance(10 * tick_ms);  // 74
        QCOMPARE(text(s, "solution_label"), QString("Do you see a solution?  If you do, click on it."));
        // 74 plus 79 is 153, one step short of the offer.
        app.time.advance(79 * tick_ms);
        QVERIFY(!shown(s, "answer_button"));
        app.time.advance(tick_ms);  // 154
        QVERIFY(shown(s, "answer_button"));
        QCOMPARE(text(s, "solution_label"), QString("Solution"));

        // A sign image is not a choice: clicking it shows the error line and beeps once.
        click(s, "times_sign_image");
        QVERIFY(shown(s, "error_label"));
        QCOMPARE(app.sound.beeps, 1);
    }

    // A wrong choice is crossed out; 15 finishes the intermediate sample.
    void intermediate_sample_wants_fifteen()
    {
        TestApp app;
        multple_choice_instructions_form& s = open_tutorial(app, -1);
        run_sample_to(app, s, 74);
        // The intermediate prompt says "the solution"; the advanced one says "a solution".
        QCOMPARE(text(s, "solution_label"), QString("Do you see the solution?  If you do, click on it."));
        click(s, "plus_sign_image");
        // Cleared so only the cue from the next click is compared.
        app.sound.clear();
        // A wrong choice plays m_error, crosses out its square and leaves error_label hidden.
        click(s, "puzzle_square(6)");  // 20
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::m_error});
        QVERIFY(shown(s, "Big_red_X(6)") && !shown(s, "error_label"));
        QVERIFY(!shown(s, "play_button"));

        click(s, "puzzle_square(5)");  // 15
        QCOMPARE(app.sound.played.back(), Cue::tada);
        QVERIFY(shown(s, "correct_image") && shown(s, "play_button"));
        QCOMPARE(shown_of(s, signs), QStringList{"times_sign_image"});
        // The sign of the found answer is moved to this spot, the same spot the advanced sample
        // uses for a revealed sign.
        QCOMPARE(child(s, "times_sign_image")->pos(), QPoint(254, 165));
        QCOMPARE(text(s, "answer_square"), QString("15"));
        QCOMPARE(shown_of(s, covers), QStringList{"yellow_cover(2)"});
        QVERIFY(!shown(s, "solution_label"));

        app.time.advance(100 * tick_ms);  // the answer is in: no more offers
        QVERIFY(!shown(s, "answer_button"));
    }

    // Show me the answer ends the intermediate sample just as clicking 15 does.
    void intermediate_show_me_the_answer()
    {
        TestApp app;
        multple_choice_instructions_form& s = open_tutorial(app, -1);
        run_sample_to(app, s, 154);
        click(s, "answer_button");
        QVERIFY(shown(s, "correct_image") && shown(s, "play_button"));
        QVERIFY(!shown(s, "answer_button") && !shown(s, "solution_label"));
        QCOMPARE(text(s, "answer_square"), QString("15"));
    }

    // Finding all three by clicks leaves OK and the note; OK then opens play.
    void advanced_sample_found_by_clicks()
    {
        TestApp app;
        multple_choice_instructions_form& s = open_tutorial(app, 0);
        run_sample_to(app, s, 154);
        app.sound.clear();
        // A correct click in the advanced sample records m_error followed by tada, and it draws no
        // red X.
        click(s, "puzzle_square(4)");  // 8
        QCOMPARE(app.sound.played, (std::vector<Cue>{Cue::m_error, Cue::tada}));
        QVERIFY(!shown(s, "Big_red_X(4)") && !shown(s, "answer_button"));
        QCOMPARE(shown_of(s, signs), QStringList{"plus_sign_image"});
        QCOMPARE(text(s, "answer_square"), QString("8"));
        QCOMPARE(text(s, "solution_label"), QString("Now Click On The Next Correct Solution."));
        // The counter is set back to 76 instead of running the whole script again, so the answer
        // offer returns after 79 more ticks.
        QCOMPARE(s.sample_counter(), 76);

        // "Show me the answer." comes back 7.9 s after a find.
        app.time.advance(78 * tick_ms);
        QVERIFY(!shown(s, "answer_button"));
        app.time.advance(tick_ms);
        QVERIFY(shown(s, "answer_button"));

        click(s, "puzzle_square(3)");  // 3 is wrong
        QVERIFY(shown(s, "Big_red_X(3)"));
        // Finding 2 leaves 15, so the notice is not shown yet.
        click(s, "puzzle_square(2)");  // 2
        QVERIFY(!shown(s, "notice_label"));
        click(s, "puzzle_square(5)");  // 15
        QCOMPARE(shown_of(s, covers), covers);
        QVERIFY(shown(s, "second_ok_button") && shown(s, "notice_label"));
        QVERIFY(!shown(s, "solution_label") && !shown(s, "answer_button"));
        app.time.advance(100 * tick_ms);  // finished: no offer
        QVERIFY(!shown(s, "answer_button"));

        app.sound.clear();
        // OK after the last find plays musica then tada and swaps the notice for play.
        click(s, "second_ok_button");
        QCOMPARE(app.sound.played, (std::vector<Cue>{Cue::musica, Cue::tada}));
        QVERIFY(shown(s, "play_button") && shown(s, "correct_image"));
        QVERIFY(!shown(s, "notice_label") && !shown(s, "second_ok_button"));
    }

    // "Show me the answer." reveals 2 first; OK reveals 8, then 15, then
    // the note, then play.
    void advanced_sample_shown_step_by_step()
    {
        TestApp app;
        multple_choice_instructions_form& s = open_tutorial(app, 0);
        run_sample_to(app, s, 154);
        // The reveal goes in the order subtraction, addition, multiplication, whatever the order
        // of the choices on screen.
        click(s, "answer_button");
        QCOMPARE(text(s, "solution_label"), QString("First, using subtraction, you get 5 - 3 = 2."));
        QCOMPARE(shown_of(s, signs), QStringList{"minus_sign_image"});
        QCOMPARE(child(s, "minus_sign_image")->pos(), QPoint(254, 165));
        QVERIFY(shown(s, "second_ok_button") && !shown(s, "answer_button"));

        struct Step {
            const char* sentence;
            const char* answer;
            const char* sign;
        };
        for (const Step& step : {Step{"Next, using addition, you get 5 + 3 = 8.", "8", "plus_sign_image"},
                                 Step{"Finally, using multiplication, you get 5 x 3 = 15.", "15", "times_sign_image"}}) {
            click(s, "second_ok_button");
            QCOMPARE(text(s, "solution_label"), QString(step.sentence));
            QCOMPARE(text(s, "answer_square"), QString(step.answer));
            QCOMPARE(shown_of(s, signs), QStringList{step.sign});
        }
        QCOMPARE(shown_of(s, covers), covers);
        // The fourth OK shows the notice, and play stays hidden until the fifth.
        click(s, "second_ok_button");
        QVERIFY(shown(s, "notice_label") && !shown(s, "solution_label") && !shown(s, "play_button"));
        click(s, "second_ok_button");
        QVERIFY(shown(s, "play_button") && shown(s, "correct_image"));
    }

    void sentences_follow_what_is_already_framed()
    {
        TestApp app;
        multple_choice_instructions_form& s = open_tutorial(app, 0);
        run_sample_to(app, s, 154);
        click(s, "puzzle_square(5)");  // 15 by a click
        click(s, "puzzle_square(4)");  // 8 by a click
        // Waits out the 79 ticks before the answer button returns after a find.
        app.time.advance(79 * tick_ms);
        click(s, "answer_button");     // 2 is all that is left
        // Because 2 is the last answer left, its sentence opens with "Finally" rather than
        // "First".
        QCOMPARE(text(s, "solution_label"), QString("Finally, using subtraction, you get 5 - 3 = 2."));
        // With all three found, a further click leaves the last sentence in place.
        click(s, "answer_button");     // nothing left to show
        QCOMPARE(text(s, "solution_label"), QString("Finally, using subtraction, you get 5 - 3 = 2."));
    }

    // Every sentence and panel of both samples fits its place.
    void every_step_of_the_samples_fits()
    {
        for (int game_number : {-1, 0}) {
            TestApp app;
            multple_choice_instructions_form& s = open_tutorial(app, game_number);
            // The form is rendered first, so sizes are settled before unfitting_parts lists what
            // overflows; any names it returns become the failure message.
            const auto check = [&] {
                s.grab();
                const QStringList unfitting = unfitting_parts(s);
                QVERIFY2(unfitting.isEmpty(), qPrintable(unfitting.join('\n')));
            };
            run_sample_to(app, s, 154);
            // Clicking a sign brings up the error line, the longest text in that spot.
            click(s, "minus_sign_image");  // the error line
            check();
            click(s, "puzzle_square(6)");
            click(s, "answer_button");
            check();
            // Only the advanced sample needs OK presses: 8, 15, the notice, then play. The
            // intermediate sample is done after the answer button.
            for (int ok = 0; ok < 4 && game_number == 0; ++ok) {
                click(s, "second_ok_button");
                check();
            }
            QVERIFY(shown(s, "play_button"));
        }
    }

    void play_and_skip_open_the_warmup()
    {
        for (const char* button : {"play_button", "skip_ommand"}) {
            TestApp app;
            // Set to a nonzero value so the check below shows that opening the warm-up resets it
            // to 0.
            app.state.problem_number = 4;
            multple_choice_instructions_form& s = open_tutorial(app, 0);
            app.sound.clear();
            // play_button only appears when a sample ends, so it is shown by hand here to be
            // clicked at once.
            child(s, button)->show();
            click(s, button);
            QVERIFY(!s.isVisible());
            QVERIFY(app.navigator.find(ScreenId::warmup)->isVisible());
            QCOMPARE(app.state.problem_number, 0);
            QCOMPARE(app.sound.played.front(), Cue::musica);
            // Game 0 opens the advanced warm-up.
            QVERIFY(app.navigator.find(ScreenId::warmup)->windowTitle().contains("Advanced"));
        }
    }
};

// Builds main to run every private slot as a test; the moc include is needed because the Q_OBJECT
// class is declared in this file.
QTEST_MAIN(TestWarmupTutorial)
#include "test_warmup_tutorial.moc"
