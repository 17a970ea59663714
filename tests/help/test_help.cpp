/*
 * Tests the puzzle tutorial and the help screens on a TestApp whose clock, sound, dialogs and
 * random source are fakes. The tutorial tests move the fake clock forward in steps. At each step
 * they check that a control appears on its tick with one sound cue, which colours the used squares
 * take, how the dotted lines meet the squares, and which screen and game number follow Skip or
 * Play. The help-screen tests open screens by ScreenId and compare headings, texts, sizes and
 * cursors. They also check that the no-solution explanation returns to the right game. The script
 * helpers must run in order, since each one clicks the button that the one before it revealed.
 */
#include "fit_check.h"
#include "help/instructions_form.h"
#include "help/tutorial_pictures.h"
#include "puzzle/board_picture.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

// Registers ScreenId as a metatype so it can be a QTest data column and be read back with QFETCH
// in help_screens_show_their_texts.
Q_DECLARE_METATYPE(quorvex::ScreenId)

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// The controls of `screen` that the player can see, by name.
QStringList shown_controls(QWidget* screen)
{
    // Only visible, named widgets whose parent is the widget named "surface" are counted, so
    // controls nested deeper and the surface itself are left out.
    QStringList names;
    for (QWidget* widget : screen->findChildren<QWidget*>())
        if (widget->isVisible() && !widget->objectName().isEmpty() && widget->objectName() != "surface" &&
            widget->parentWidget()->objectName() == "surface")
            names << widget->objectName();
    // Sorting makes the result independent of findChildren order, so tests can compare it with a
    // sorted literal such as {"instructions_label", "skip_ommand"}.
    names.sort();
    return names;
}

QColor frame_colour(QWidget& screen, const QString& frame)
{
    // Frames are BoardPicture children, so their colour is read from the picture rather than from
    // a palette.
    return child<BoardPicture>(screen, frame)->colour();
}

// The tutorial shows most of its texts only as it goes on: each stage is
// checked for text that does not fit.
void expect_everything_fits(QWidget* tutorial)
{
    // Grabbing renders the current stage first, so unfitting_parts inspects the widget as it is
    // now painted.
    tutorial->grab();
    const QStringList unfitting = unfitting_parts(*tutorial);
    // On failure, the message lists every part that does not fit, one per line, so one run reports
    // them all.
    QVERIFY2(unfitting.isEmpty(), qPrintable(unfitting.join('\n')));
}

// One timed reveal in a tutorial script: after after_ms of fake time, the named control becomes
// visible and exactly the given cue sounds.
struct Appearance {
    int after_ms;  // from the previous appearance, or the start of its script
    const char* control;
    Cue cue;
};

// Each control is hidden 100 ms before its tick and shown on it, with its cue.
void expect_appearances(TestApp& app, QWidget* tutorial, const std::vector<Appearance>& appearances)
{
    // Each after_ms must be at least 100, because the check is split into a wait of after_ms - 100
    // and a final 100 ms. Example: {1000, "instructions_description"} advances 900 ms and expects
    // it hidden, then 100 ms more and expects it shown. Because the clock is never reset, each
    // entry counts from the previous tick.
    for (const Appearance& next : appearances) {
        app.time.advance(next.after_ms - 100);
        QVERIFY2(!child(*tutorial, next.control)->isVisible(), next.control);
        // Sound is cleared only after the hidden check, so the comparison below covers just the
        // last 100 ms and requires that exactly one cue sounded there.
        app.sound.clear();
        app.time.advance(100);
        QVERIFY2(child(*tutorial, next.control)->isVisible(), next.control);
        QCOMPARE(app.sound.played, std::vector<Cue>{next.cue});
    }
}

void run_start_script(TestApp& app, QWidget* tutorial)
{
    // Ticks fall at 1000 ms and 4000 ms after the tutorial opens, which is where the 4.0 s
    // Continue timing comes from.
    expect_appearances(app, tutorial,
                       {{1000, "instructions_description", Cue::laserppt}, {3000, "ok_button", Cue::laserppt}});
}

void run_sample_script(TestApp& app, QWidget* tutorial)
{
    click(*tutorial, "ok_button");
    // The delays add up to 1500+1500+100+100+100+100+2000+1500+3600 = 10500 ms after the Continue
    // click, which gives the 10.5 s timeline.
    expect_appearances(app, tutorial,
                       {{1500, "sample_problem_label", Cue::laserppt},
                        {1500, "puzzle_square(0)", Cue::pop},
                        {100, "puzzle_square(1)", Cue::pop},
                        {100, "puzzle_square(2)", Cue::pop},
                        {100, "sample_equal_sign", Cue::type},
                        {100, "answer_square", Cue::pop},
                        {2000, "solution_label", Cue::laserppt},
                        {1500, "Label4", Cue::laserppt},
                        {3600, "first_step_button", Cue::laserppt}});
}

void run_step_one_script(TestApp& app, QWidget* tutorial)
{
    click(*tutorial, "first_step_button");
    // Starts with the click on first_step_button, so it needs run_sample_script to have run. Its
    // delays add up to 5900 ms.
    expect_appearances(app, tutorial,
                       {{1500, "first_step_panel", Cue::laserppt},
                        {100, "puzzle_square(3)", Cue::pop},
                        {200, "step_one_minus_sign", Cue::type},
                        {200, "puzzle_square(4)", Cue::pop},
                        {200, "step_one_equal_sign", Cue::type},
                        {200, "puzzle_square(5)", Cue::pop},
                        {1500, "Label5", Cue::laserppt},
                        {2000, "second_step_button", Cue::laserppt}});
}

void run_step_two_script(TestApp& app, QWidget* tutorial)
{
    click(*tutorial, "second_step_button");
    // Needs step one to have revealed second_step_button. Its delays add up to 4000 ms, ending
    // with play_button.
    expect_appearances(app, tutorial,
                       {{1500, "second_step_panel", Cue::laserppt},
                        {100, "puzzle_square(6)", Cue::pop},
                        {200, "step_two_plus_sign", Cue::type},
                        {200, "puzzle_square(7)", Cue::pop},
                        {200, "step_two_equal_sign", Cue::type},
                        {200, "second_step_answer_square", Cue::pop},
                        {1600, "play_button", Cue::laserppt}});
}

// The expected colours of squares already used by a step. Unused squares keep a black frame
// instead.
const QColor used_cyan(0, 220, 220);
const QColor red(255, 0, 0);
const QColor magenta(255, 0, 255);
const QColor grey(128, 128, 128);

}  // namespace

class TestHelp : public QObject {
    Q_OBJECT
private slots:
    void tutorial_plays_its_four_scripts_on_time()
    {
        TestApp app;
        Screen& tutorial = app.navigator.open(ScreenId::puzzle_tutorial);
        // Before any time passes, only the opening label and the skip button show.
        QCOMPARE(shown_controls(&tutorial), (QStringList{"instructions_label", "skip_ommand"}));
        // Opening the tutorial plays a single laserppt cue of its own, separate from the script's
        // ticks.
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::laserppt});
        QCOMPARE(tutorial.windowTitle(), QString("Quorvex"));
        save_shot(tutorial, "tutorial_loaded");

        // Continue 4.0 s after the screen opens; the first-step button 10.5 s
        // after Continue (the timeline of the sample script adds up to 10.5 s).
        run_start_script(app, &tutorial);
        save_shot(tutorial, "tutorial_continue");
        expect_everything_fits(&tutorial);
        // Waiting 2000 ms before the Continue click shows that the sample script counts from the
        // click, not from when the screen opened. If it counted from the opening,
        // sample_problem_label would already be visible at the hidden check.
        app.time.advance(2000);
        run_sample_script(app, &tutorial);
        // Continue hides its own button once clicked.
        QVERIFY(!child(tutorial, "ok_button")->isVisible());
        save_shot(tutorial, "tutorial_sample");
        expect_everything_fits(&tutorial);

        run_step_one_script(app, &tutorial);
        QVERIFY(!child(tutorial, "Label4")->isVisible() && !child(tutorial, "first_step_button")->isVisible());
        // Focus moves to the button that was revealed last.
        QCOMPARE(tutorial.focusWidget(), child(tutorial, "second_step_button"));
        // The sample's 4 and 3 are used by step one: red on cyan, grey frames.
        for (int i : {0, 1}) {
            QCOMPARE(text_colour(tutorial, QString("puzzle_square(%1)").arg(i)), red);
            QCOMPARE(background(tutorial, QString("puzzle_square(%1)").arg(i)), used_cyan);
            QCOMPARE(frame_colour(tutorial, QString("puzzle_square_background(%1)").arg(i)), grey);
        }
        // Square 2 is not yet used by step one, so its frame stays black.
        QCOMPARE(frame_colour(tutorial, "puzzle_square_background(2)"), QColor(Qt::black));
        // Only the lines of step one show: Line2(0) and Line2(1) join squares 1→4 and 0→3, as
        // listed in lines_join_the_squares_they_connect.
        QVERIFY(child(tutorial, "Line2(0)")->isVisible() && child(tutorial, "Line2(1)")->isVisible());
        QVERIFY(!child(tutorial, "Line2(2)")->isVisible());
        save_shot(tutorial, "tutorial_step_one");
        expect_everything_fits(&tutorial);

        run_step_two_script(app, &tutorial);
        QVERIFY(!child(tutorial, "Label5")->isVisible() && !child(tutorial, "second_step_button")->isVisible());
        QCOMPARE(tutorial.focusWidget(), child(tutorial, "play_button"));
        // Step two uses the sample's 5 and step one's result: magenta.
        for (int i : {2, 5}) {
            QCOMPARE(text_colour(tutorial, QString("puzzle_square(%1)").arg(i)), magenta);
            QCOMPARE(background(tutorial, QString("puzzle_square(%1)").arg(i)), used_cyan);
            QCOMPARE(frame_colour(tutorial, QString("puzzle_square_background(%1)").arg(i)), grey);
        }
        // filter matches by substring, so this counts every visible Line2(i). All four lines are
        // expected after step two.
        QCOMPARE(shown_controls(&tutorial).filter("Line2").size(), 4);
        save_shot(tutorial, "tutorial_step_two");
        expect_everything_fits(&tutorial);

        // The scripts keep counting after their last action, and nothing more happens.
        app.sound.clear();
        const QStringList at_end = shown_controls(&tutorial);
        // Sixty seconds is far past the last tick (4000 ms into step two), so any leftover timer
        // action would show up as a cue or a changed control.
        app.time.advance(60'000);
        QVERIFY(app.sound.played.empty());
        QCOMPARE(shown_controls(&tutorial), at_end);
        QVERIFY(tutorial.isVisible());
    }

    void lines_join_the_squares_they_connect()
    {
        TestApp app;
        Screen& tutorial = app.navigator.open(ScreenId::puzzle_tutorial);
        // Line2(i): from square, to square.
        const std::pair<int, int> joins[] = {{1, 4}, {0, 3}, {2, 6}, {5, 7}};
        for (int i = 0; i < 4; ++i) {
            auto* line = child<DottedLine>(tutorial, QString("Line2(%1)").arg(i));
            const QRect from = child(tutorial, QString("puzzle_square_background(%1)").arg(joins[i].first))->geometry();
            const QRect to = child(tutorial, QString("puzzle_square_background(%1)").arg(joins[i].second))->geometry();
            // QRect::bottom() is top + height - 1, so bottom() + 1 is the first row below the
            // frame. Example: y = 100 and height = 50 give bottom() = 149, so the line starts at y
            // = 150 and ends on the top edge of the target frame.
            QCOMPARE(line->from(), QPoint(from.center().x(), from.bottom() + 1));
            QCOMPARE(line->to(), QPoint(to.center().x(), to.top()));
        }
    }

    void skip_before_continue_still_counts_as_seen()
    {
        TestApp app;
        app.state.player_name = "Ann";
        Screen& welcome = app.navigator.open(ScreenId::welcome);
        // For a player who has not seen the instructions, the main game command opens the
        // tutorial.
        click(welcome, "main_game_command");
        auto* tutorial = app.navigator.find_as<instructions_form>(ScreenId::puzzle_tutorial);
        QVERIFY(tutorial && tutorial->isVisible());
        // At 1500 ms the start script has not reached its 4000 ms Continue tick yet.
        app.time.advance(1500);
        QVERIFY(!child(*tutorial, "ok_button")->isVisible());

        app.sound.clear();
        click(*tutorial, "skip_ommand");
        // Skip plays only the musica cue, with no laserppt from the script.
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::musica});
        QVERIFY(app.state.puzzle_instructions_seen);
        QVERIFY(!tutorial->isVisible());
        QVERIFY(visible(app, ScreenId::three_number));
        // Skipping lands on game 1 with a 150 s time trial, the same as finishing with Play in the
        // five-number test.
        QCOMPARE(app.state.game_number, 1);
        QCOMPARE(app.state.time_trial_seconds, 150);
        // A closed tutorial stops its timer.
        const int counter = tutorial->start_script().counter();
        app.time.advance(5000);
        QCOMPARE(tutorial->start_script().counter(), counter);

        // Not offered again in this run.
        app.navigator.find(ScreenId::three_number)->close_by_program();
        Screen& again = app.navigator.open(ScreenId::welcome);
        click(again, "main_game_command");
        QVERIFY(!tutorial->isVisible());
        QVERIFY(visible(app, ScreenId::three_number));
    }

    void five_number_level_two_leads_through_the_tutorial_to_three_number_level_one()
    {
        TestApp app;
        // Game 9 in time-trial mode. Picking level(1) on the five-number screen moves it to game
        // 10 and routes through the tutorial.
        app.state.game_number = 9;
        app.state.time_trial_mode = true;
        Screen& five = app.navigator.open(ScreenId::five_number);
        trigger(five, "five_number_level(1)");
        QCOMPARE(app.state.game_number, 10);
        auto* tutorial = app.navigator.find(ScreenId::puzzle_tutorial);
        QVERIFY(tutorial && tutorial->isVisible());
        QVERIFY(!five.isVisible());

        run_start_script(app, tutorial);
        run_sample_script(app, tutorial);
        run_step_one_script(app, tutorial);
        run_step_two_script(app, tutorial);
        app.sound.clear();
        click(*tutorial, "play_button");
        // Only the first cue is checked, so other cues may follow musica here.
        QCOMPARE(app.sound.played.front(), Cue::musica);
        QVERIFY(!tutorial->isVisible());
        QVERIFY(visible(app, ScreenId::three_number));
        QCOMPARE(app.state.game_number, 1);
        QCOMPARE(app.state.time_trial_seconds, 150);
        QVERIFY(app.state.puzzle_instructions_seen);
    }

    void tutorial_starts_afresh_each_time_it_opens()
    {
        TestApp app;
        // The tutorial has been seen already, so it is opened from the Help menu of a running game
        // instead of from a level choice.
        app.state.puzzle_instructions_seen = true;
        app.state.game_number = 2;
        Screen& three = app.navigator.open(ScreenId::three_number);
        trigger(three, "help_puzzle_instructions");
        Screen* tutorial = app.navigator.find(ScreenId::puzzle_tutorial);
        run_start_script(app, tutorial);
        run_sample_script(app, tutorial);
        run_step_one_script(app, tutorial);
        // On top of the game: the quit question, and No keeps the tutorial.
        tutorial->close();
        QCOMPARE(app.dialogs.shown.back().title, QString("Quit?"));
        QVERIFY(tutorial->isVisible());
        click(*tutorial, "skip_ommand");
        QVERIFY(three.isVisible() && !tutorial->isVisible());

        // Reopening resets the tutorial: only the label and skip button show, square 0 has its
        // starting blue-on-green colours and a black frame, and the start script runs from zero
        // again.
        trigger(three, "help_puzzle_instructions");
        QCOMPARE(shown_controls(tutorial), (QStringList{"instructions_label", "skip_ommand"}));
        QCOMPARE(text_colour(*tutorial, "puzzle_square(0)"), QColor(0, 0, 255));
        QCOMPARE(background(*tutorial, "puzzle_square(0)"), QColor(0, 255, 0));
        QCOMPARE(frame_colour(*tutorial, "puzzle_square_background(0)"), QColor(Qt::black));
        run_start_script(app, tutorial);
    }

    void sound_off_silences_the_tutorial()
    {
        TestApp app;
        app.state.sound_on = false;
        Screen& tutorial = app.navigator.open(ScreenId::puzzle_tutorial);
        // 4000 ms reaches the Continue tick. After the click, 12000 ms is beyond the 10500 ms
        // sample timeline, so first_step_button must be shown even though no cue was played.
        app.time.advance(4000);
        click(tutorial, "ok_button");
        app.time.advance(12'000);
        QVERIFY(child(tutorial, "first_step_button")->isVisible());
        QVERIFY(app.sound.played.empty());
    }

    void help_screens_show_their_texts_data()
    {
        // Each row gives a screen, its heading, the control that holds the text, the expected
        // start and end of that text, and a paragraph count. A count of -1 skips the count check.
        // For suggestions the count is the number of "\n++ " items.
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opening");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("grand overview")
            << ScreenId::grand_overview << "Grand Overview" << "Text1"
            << "Welcome!  Here is an explanation of the two types of games, the Multiple Choice Warm-up games and the "
               "Three, Four, and Five Number Puzzle games.\n"
            << "Have fun!" << -1;
        QTest::newRow("overview, top")
            << ScreenId::overview << "Puzzle Game Overview" << "Label1"
            << "Welcome to Quorvex.  Get ready to play an exciting math game that will challenge you, no matter how "
               "far you advance.  Prepare for a challenge!\n\nThere are three games from which to choose."
            << "never more than two in each set of problems." << 2;
        QTest::newRow("overview, bottom")
            << ScreenId::overview << "Puzzle Game Overview" << "Label2" << "You can play the game in two different ways."
            << "\n\nWe recommend starting on level one of the three-number problems.  When you decide you need more of "
               "a challenge, move on to the next level.  Good luck!"
            << 2;
        // An empty ending always matches endsWith(""), so rows like this one check only the
        // opening.
        QTest::newRow("scoring")
            << ScreenId::scoring << "Scoring" << "Label1"
            << "       Each problem is worth a maximum of 100 points plus the time bonus." << "" << 1;
        QTest::newRow("bonuses") << ScreenId::scoring << "Scoring" << "Label2"
                                 << "       The TIME BONUS decreases until it reaches zero, or you enter an incorrect "
                                    "solution or take a hint.\n       You can earn another bonus if you don't take any "
                                    "hints over the course of a time-trial game.  This bonus is 20 percent of your "
                                    "score."
                                 << "" << 1;
        QTest::newRow("ranks") << ScreenId::scoring << "Scoring" << "Label3"
                               << "       Every time you play a game, the computer remembers your score." << "" << 1;
        QTest::newRow("tips") << ScreenId::suggestions << "Puzzle Game Tips and Strategies" << "Text1"
                              << " \n \n++ Try factoring the answer - that is, find the product of two numbers that "
                                 "equal the"
                              << "" << 7;
        QTest::newRow("why play") << ScreenId::why_play << "Why Play?" << "Label1"
                                  << "There are many reasons to play Quorvex!  Here are just a few:" << "" << 1;
        QTest::newRow("no solution")
            << ScreenId::no_solution << "No Solution Explanation" << "Label1"
            << "Welcome to the 'No Solution' levels!  The 'No Solution' levels are levels three and four of the "
               "three-number and four-number problem games.  These levels have greater challenge because some of the "
               "problems have no solutions.  \n\nThe 'No Solution' levels have a practical purpose; many problems in "
               "real life have no solution."
            << "\n\nAlso, playing these levels teaches valuable strategies.  There are no more than two unsolvable "
               "problems in any game.  Therefore, after you encounter two unsolvable problems you know the rest must "
               "be solvable.\n\nGood luck!"
            << 5;
    }

    void help_screens_show_their_texts()
    {
        QFETCH(ScreenId, screen);
        QFETCH(QString, heading);
        QFETCH(QString, control);
        QFETCH(QString, opening);
        QFETCH(QString, ending);
        QFETCH(int, paragraphs);
        TestApp app;
        Screen& shown = app.navigator.open(screen);
        QCOMPARE(shown.windowTitle(), QString("Quorvex"));
        QCOMPARE(child<QLabel>(shown, "heading_label")->text(), heading);
        // Every help screen tested here must be exactly 632 by 425.
        QCOMPARE(shown.size(), QSize(632, 425));
        QWidget* holder = child(shown, control);
        // The text comes from a QPlainTextEdit or a QLabel. Any control that is not a plain text
        // edit is treated as a label.
        const QString text = qobject_cast<QPlainTextEdit*>(holder) ? static_cast<QPlainTextEdit*>(holder)->toPlainText()
                                                                   : static_cast<QLabel*>(holder)->text();
        QVERIFY2(text.startsWith(opening), qPrintable(text.left(200)));
        QVERIFY2(text.endsWith(ending), qPrintable(text.right(200)));
        // Tips are counted by their "\n++ " markers. Other texts count blocks separated by a blank
        // line, so text with no "\n\n" counts as 1.
        if (screen == ScreenId::suggestions)
            QCOMPARE(text.count("\n++ "), paragraphs);
        else if (paragraphs > 0)
            QCOMPARE(text.split("\n\n").size(), paragraphs);
        // Label-held texts must word-wrap, or the long paragraphs would run off the screen.
        if (control.startsWith("Label"))
            QVERIFY(static_cast<QLabel*>(holder)->wordWrap());
        save_shot(shown, shown.objectName());
    }

    void why_play_lists_ten_reasons()
    {
        TestApp app;
        Screen& why = app.navigator.open(ScreenId::why_play);
        QWidget* picture = child(why, "Picture1");
        const QStringList reasons = {
            "12 levels insure that you will always be challenged, no matter how smart you get!",
            "A virtually infinite number of problems are generated.",
            "Unlimited hours of game play are available.",
            "The game is extremely easy to learn - but impossible to master completely.",
            "Teaches problem solving, factoring, pre-algebra, addition, subtraction, division, and multiplication.",
            "Exciting one-on-one play is available!",
            "Teaches pre-algebra painlessly - without the player even being aware of it.",
            "Hints are given - a valuable learning tool.",
            "Strategy tips are given to boost learning.",
            "Players will see their math scores zoom!  Typical improvement - scores double in a few sessions.",
        };
        // Because y must be greater than the previous bottom, each reason starts strictly below
        // the one before it. The first must start below y = 0.
        int bottom = 0;
        for (int i = 0; i < reasons.size(); ++i) {
            auto* reason = child<QLabel>(*picture, QString("reason_label(%1)").arg(i));
            QCOMPARE(reason->text(), reasons[i]);
            // In order, one under the other, all on the card.
            QVERIFY(reason->y() > bottom);
            bottom = reason->geometry().bottom();
            // The reason's geometry is in the picture's coordinates, so containment in
            // picture->rect() means it lies fully on the card.
            QVERIFY(picture->rect().contains(reason->geometry()));
        }
    }

    void ok_closes_a_help_screen_and_the_tips_button_keeps_the_arrow()
    {
        TestApp app;
        for (ScreenId id : {ScreenId::overview, ScreenId::scoring, ScreenId::suggestions, ScreenId::why_play}) {
            Screen& shown = app.navigator.open(id);
            auto* ok = child<QPushButton>(shown, "ok_command");
            // The tips screen's OK button keeps the arrow cursor, while every other help screen's
            // OK shows a pointing hand.
            QCOMPARE(ok->cursor().shape(), id == ScreenId::suggestions ? Qt::ArrowCursor : Qt::PointingHandCursor);
            QTest::mouseClick(ok, Qt::LeftButton);
            QVERIFY(!shown.isVisible());
        }
        // Closing help screens with OK plays no sound and raises no dialog.
        QVERIFY(app.sound.played.empty());
        QVERIFY(app.dialogs.shown.empty());
    }

    void grand_overview_opens_once_and_at_the_top()
    {
        TestApp app;
        app.state.player_name = "Ann";
        Screen& welcome = app.navigator.open(ScreenId::welcome);
        click(welcome, "grand_overview_button");
        Screen* overview = app.navigator.find(ScreenId::grand_overview);
        auto* text = child<QPlainTextEdit>(*overview, "Text1");
        QVERIFY(text->isReadOnly());
        // A scroll maximum above zero proves the text is longer than its box, which the scroll
        // checks below depend on.
        QVERIFY(text->verticalScrollBar()->maximum() > 0);  // longer than the box: it scrolls
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->maximum());

        // A second click while the overview is open keeps the scroll position and the same screen
        // object.
        click(welcome, "grand_overview_button");  // brings the open one to the front
        QCOMPARE(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());
        QCOMPARE(app.navigator.find(ScreenId::grand_overview), overview);

        app.sound.clear();
        click(*overview, "play_button");
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::musica});
        QVERIFY(!overview->isVisible() && welcome.isVisible());
        click(welcome, "grand_overview_button");
        // Once Play has closed it, reopening starts at the top again.
        QCOMPARE(text->verticalScrollBar()->value(), 0);
    }

    void explanation_from_help_right_after_sign_in_only_closes()
    {
        TestApp app;
        // As the sign-in leaves a returning player whose last game was level 3.
        app.state.player_full_name = app.state.player_name = "Ann";
        app.state.puzzle_instructions_seen = true;
        app.state.no_solution_explained = true;
        app.state.game_number = 3;
        app.state.time_trial_seconds = 150;
        Screen& three = app.navigator.open(ScreenId::three_number);
        // Any deal will do: well-spread uniforms.
        for (int i = 1; i <= 1000; ++i)
            app.random.push(std::fmod(i * 0.6180339887, 1.0));
        click(three, "start_image");
        // Three seconds let the dealt squares appear, so square 0 has text to compare after the
        // help detour.
        app.time.advance(3000);
        const QString dealt = child<QLabel>(three, "puzzle_square(0)")->text();
        QVERIFY(!dealt.isEmpty());

        trigger(three, "help_no_solution");
        Screen* explanation = app.navigator.find(ScreenId::no_solution);
        // The explanation opens over the game without hiding it.
        QVERIFY(explanation->isVisible() && three.isVisible());
        app.sound.clear();
        click(*explanation, "play_button");
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::musica});
        QVERIFY(!explanation->isVisible());
        // The game goes on where it was: not reloaded.
        QVERIFY(three.isVisible());
        QCOMPARE(app.state.game_number, 3);
        // Unchanged text shows the same deal is kept and nothing was dealt again.
        QCOMPARE(child<QLabel>(three, "puzzle_square(0)")->text(), dealt);
        QVERIFY(child(three, "puzzle_square(0)")->isVisible());
    }

    // A summary seen before the game was opened does not send the
    // explanation's Play!!! to it from the middle of a three- or four-number game.
    void explanation_from_help_returns_to_the_game_after_an_earlier_summary_data()
    {
        // ScreenId is passed as int here and cast back when the screen is opened. Game 3 is a
        // three-number game and game 7 a four-number game.
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("game");
        QTest::newRow("three numbers") << static_cast<int>(ScreenId::three_number) << 3;
        QTest::newRow("four numbers") << static_cast<int>(ScreenId::four_number) << 7;
    }

    void explanation_from_help_returns_to_the_game_after_an_earlier_summary()
    {
        QFETCH(int, screen);
        QFETCH(int, game);
        TestApp app;
        app.state.player_full_name = app.state.player_name = "Ann";
        app.state.puzzle_instructions_seen = app.state.intermediate_instructions_seen = true;
        app.state.no_solution_explained = true;
        app.state.no_level_chosen_yet = false;
        // With a summary already shown this session, the test checks that Play from the
        // explanation does not bring the scores screen up.
        app.state.score_summary_shown = true;
        app.state.game_number = game;
        Screen& board = app.navigator.open(static_cast<ScreenId>(screen));
        trigger(board, "help_no_solution");
        Screen* explanation = app.navigator.find(ScreenId::no_solution);
        QVERIFY(explanation->isVisible());
        click(*explanation, "play_button");
        QVERIFY(!explanation->isVisible());
        QVERIFY(board.isVisible());
        Screen* summary = app.navigator.find(ScreenId::scores);
        QVERIFY(!summary || !summary->isVisible());
    }

    void first_level_three_pick_explains_then_plays_level_three()
    {
        TestApp app;
        app.state.player_full_name = app.state.player_name = "Ann";
        app.state.puzzle_instructions_seen = true;
        app.state.game_number = 1;
        Screen& three = app.navigator.open(ScreenId::three_number);
        // Index 2 is level three. Picking it for the first time shows the explanation in place of
        // the game and sets the explained flag at once.
        trigger(three, "three_number_level(2)");
        Screen* explanation = app.navigator.find(ScreenId::no_solution);
        QVERIFY(explanation->isVisible() && !three.isVisible());
        QVERIFY(app.state.no_solution_explained);

        // Its close box asks the quit question; No keeps it.
        app.dialogs.shown.clear();
        explanation->close();
        // Exactly one dialog, the quit question, appears, and the explanation stays open.
        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(app.dialogs.shown[0].text, QString("Are You Sure You Want To Quit?"));
        QVERIFY(explanation->isVisible());

        click(*explanation, "play_button");
        QVERIFY(!explanation->isVisible() && three.isVisible());
        // Play moves to game 3 and checks the matching level action in the menu.
        QCOMPARE(app.state.game_number, 3);
        QVERIFY(child<QAction>(three, "three_number_level(2)")->isChecked());
    }

    void combat_and_about_messages()
    {
        TestApp app;
        app.state.game_number = 1;
        Screen& three = app.navigator.open(ScreenId::three_number);
        trigger(three, "help_combat_instructions");
        trigger(three, "help_about");
        // Both menu items open information dialogs and no screens. The dialogs are recorded in the
        // order they were triggered.
        QCOMPARE(app.dialogs.shown.size(), std::size_t(2));
        const FakeDialogs::Shown& combat = app.dialogs.shown[0];
        QCOMPARE(combat.kind, FakeDialogs::Kind::information);
        QCOMPARE(combat.title, QString("Combat Game Instructions"));
        // The rules as the combat game plays them.
        for (const char* rule : {"\"P\" or \"Q\"", "8 seconds", "40 seconds", "15 seconds", "steal", "UNSOLVABLE",
                                 "Skip Problem", "5 points", "not saved"})
            QVERIFY2(combat.text.contains(QString::fromUtf8(rule)), rule);
        const FakeDialogs::Shown& about = app.dialogs.shown[1];
        QCOMPARE(about.kind, FakeDialogs::Kind::information);
        QCOMPARE(about.title, QString("About Quorvex"));
        // Only the about text's opening and one fixed phrase are checked, not the whole text.
        QVERIFY(about.text.startsWith("Quorvex\n\n"));
        QVERIFY(about.text.contains("Vennick Software"));
    }
};

// QTEST_MAIN creates the application and runs every private slot. A slot ending in _data supplies
// the rows for the slot of the same name without it.
QTEST_MAIN(TestHelp)
#include "test_help.moc"
