/*
 * Drives the three-number puzzle screen through clicks on named widgets, with a fake clock, sound
 * log, scripted random draws, dialog record and score file from TestApp. deal_draws searches for
 * the draw script that makes the real generator deal a chosen board, and script_deal queues it
 * before start is clicked. Helpers then pick numbers, choose operations and time a solution so its
 * last step lands at a chosen second after the problem went live. The tests cover the deal, step
 * entry and its refusals, erase and error buttons, scoring, hints, unsolvable problems, the ends
 * of ten-problem and time-trial games with their records, the timers and mouse feedback. Most
 * helpers work in whole 70 ms main ticks, so the clock is advanced only through them.
 */
#include "finite_random.h"
#include "fit_check.h"
#include "app/full_screen_view.h"
#include "app/look.h"
#include "puzzle/slide_trail.h"
#include "puzzle/three_number_generator.h"
#include "puzzle/three_number_screen.h"
#include "records/score_file.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QLabel>
#include <QtTest>

#include <array>
#include <deque>
#include <optional>
#include <filesystem>
#include <stdexcept>

// Cue values are a data column in the praise test and are compared with QCOMPARE, so the type must
// be registered.
Q_DECLARE_METATYPE(quorvex::Cue)

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// One tick of the screen's main timer; the timer test expects 70 ms intervals for it next to the
// secondary timer's 100 ms.
constexpr int main_tick_ms = 70;
constexpr int result = -1;  // stands for the first-step result in a step

using Draws = std::vector<std::pair<int, int>>;

// The draws that make the real generator deal these numbers and this target
// (for an unsolvable problem, any target it picks).
Draws deal_draws(int level, std::array<int, 3> numbers, std::optional<int> target, bool unsolvable)
{
    // These are the counts the three number draws and the last draw are made from on each level;
    // level 1 uses 10 and 3, level 4 uses 18 and 3, and levels 2 and 3 use 15 and 8.
    const int range = level == 1 ? 10 : level == 4 ? 18 : 15;
    const int window = (level == 1 || level == 4) ? 3 : 8;
    for (int d = 1; d <= 5; ++d) {
        for (int e = 1; e <= window; ++e) {
            Draws draws{{numbers[0], range}, {numbers[1], range}, {numbers[2], range}};
            // From level 3 one more draw out of 4 decides solvability: 3 for an unsolvable deal
            // and 1 otherwise.
            if (level >= 3)
                draws.push_back({unsolvable ? 3 : 1, 4});
            draws.push_back({d, 5});
            draws.push_back({e, window});
            ScriptedRandom scripted;
            for (auto [value, n] : draws)
                scripted.push_draw(value, n);
            FiniteRandom probe(scripted.script);
            // A script that makes deal_problem throw out_of_range is skipped, and the next
            // candidate is tried.
            try {
                const three_number::Deal deal = three_number::deal_problem({level, false, 1, 0}, probe);
                // With no target given, value_or compares the dealt target with itself, so any
                // target passes. used_up makes sure no draw is left, so the draws pushed into the
                // app are taken by exactly one deal, and a later draw, such as the praise draw,
                // comes next.
                if (deal.numbers == numbers && deal.target == target.value_or(deal.target) &&
                    deal.unsolvable == unsolvable &&
                    probe.used_up())
                    return draws;
            } catch (const std::out_of_range&) {
            }
        }
    }
    // Reached only when no candidate fits; the calling test then stops with this exception.
    throw std::logic_error("the generator cannot deal this problem");
}

void script_deal(TestApp& app, std::array<int, 3> numbers, int target)
{
    // The level is read from app.state.game_number, so open_game, which sets it, must run before
    // this.
    for (auto [value, n] : deal_draws(app.state.game_number, numbers, target, false))
        app.random.push_draw(value, n);
}

void script_unsolvable_deal(TestApp& app, std::array<int, 3> numbers)
{
    for (auto [value, n] : deal_draws(app.state.game_number, numbers, std::nullopt, true))
        app.random.push_draw(value, n);
}

void ticks(TestApp& app, int count)
{
    // Widened to long long before multiplying, to match the clock's millisecond type.
    app.time.advance(static_cast<long long>(count) * main_tick_ms);
}

// Advances whole main ticks until the clock reads at least `ms`.
void until(TestApp& app, long long ms)
{
    while (app.time.now_ms() < ms)
        ticks(app, 1);
}

// Searches the three number squares for the one whose text is the value. With two equal numbers it
// returns the lowest index, and it throws when none shows the value, for example after a number
// has been used and covered.
QString square_of(threeDM& s, int value)
{
    for (int i = 0; i < 3; ++i) {
        const QString name = QStringLiteral("puzzle_square(%1)").arg(i);
        if (text(s, name) == QString::number(value))
            return name;
    }
    throw std::logic_error("no square shows " + std::to_string(value));
}

QString number_element(threeDM& s, int value)
{
    // The marker value maps to the first step's answer label, so the first result can be picked
    // like any square.
    return value == result ? QStringLiteral("first_step_answer_label") : square_of(s, value);
}

// Object names of the operation buttons of each row, in the order plus, minus, times, divides, so
// operation_index picks the matching one.
const char* const first_row_buttons[] = {"PLUS_OPERATION_LABEL", "MINUS_OPERATION_LABEL", "TIMES_OPERATION_LABEL",
                                         "division_operation_label"};
const char* const second_row_buttons[] = {"second_step_plus_operation_label", "second_step_minus_operation_label",
                                          "second_step_times_operation_label", "second_step_division_operation_label"};

// Every character other than '+', '-' and 'x' maps to divides, which is how '/' reaches index 3.
int operation_index(char operation)
{
    switch (operation) {
    case '+': return 0;
    case '-': return 1;
    case 'x': return 2;
    default: return 3;
    }
}

// Picks a number and lets it land (three main ticks).
void pick(TestApp& app, threeDM& s, int value)
{
    click(s, number_element(s, value));
    // The slide test shows the number lands on the third main tick after the click.
    ticks(app, 3);
}

void choose(threeDM& s, int row, char operation)
{
    // Row 0 uses the first row's buttons; any other row number uses the second row's.
    const char* const* buttons = row == 0 ? first_row_buttons : second_row_buttons;
    click(s, QString::fromLatin1(buttons[operation_index(operation)]));
}

void enter_step(TestApp& app, threeDM& s, int row, int first, char operation, int second)
{
    // No ticks are needed after choose, because choosing an operation involves no slide.
    pick(app, s, first);
    choose(s, row, operation);
    pick(app, s, second);
}

// Clicks start and runs the deal; returns the time the problem went live.
long long deal(TestApp& app, threeDM& s)
{
    click(s, QStringLiteral("start_image"));
    // Four main ticks bring the three squares and the answer square, one each; after the fourth
    // the problem must be live.
    ticks(app, 4);
    if (!s.problem_active())
        throw std::logic_error("the deal did not finish");
    return app.time.now_ms();
}

// The first step is a op b. The second joins its result with c, by default as result op c, or as c
// op result when result_first is false.
struct Solution {
    int a;
    char first_operation;
    int b;
    int c;  // the remaining number: the second step is result op c (or c op result)
    char second_operation;
    bool result_first = true;
};

// Solves the live problem so that the last step lands `seconds` after `live_ms`.
void solve(TestApp& app, threeDM& s, const Solution& solution, long long live_ms, double seconds)
{
    // The first step must be accepted for the rest to work; every solution used below passes
    // through a first step that can still reach the target.
    enter_step(app, s, 0, solution.a, solution.first_operation, solution.b);
    pick(app, s, solution.result_first ? result : solution.c);
    // The result is picked and the operation chosen before the wait, so only the final pick's
    // three ticks remain to be timed.
    choose(s, 1, solution.second_operation);
    // The third tick after the pick completes the step.
    until(app, live_ms + static_cast<long long>(seconds * 1000) - 3 * main_tick_ms);
    pick(app, s, solution.result_first ? solution.c : result);
}

threeDM& open_game(TestApp& app, int level)
{
    // The level is stored as the game number, which both the screen and script_deal read.
    app.state.game_number = level;
    app.state.player_name = "Ann";
    app.state.player_full_name = "Ann Lee";
    return app.open<threeDM>(ScreenId::three_number);
}

void make_time_trial(TestApp& app, int seconds)
{
    // A time trial switches off ten-problem mode; the trial length in seconds goes into state
    // before the screen opens.
    app.state.time_trial_mode = true;
    app.state.ten_problem_mode = false;
    app.state.game_mode_code = 2;
    app.state.time_trial_seconds = seconds;
}

// Level 1: 3, 4, 8 and target 9, solved by 8 - 3 = 5, 5 + 4 = 9.
constexpr std::array<int, 3> easy_numbers{3, 4, 8};
constexpr int easy_target = 9;
// The second step is result + 4 = 9.
constexpr Solution easy_solution{8, '-', 3, 4, '+'};

// Levels 2 and 3: 3, 4, 12 and target 5, solved by 3 + 4 = 7, 12 - 7 = 5.
constexpr std::array<int, 3> middle_numbers{3, 4, 12};
constexpr int middle_target = 5;
// The second step is entered as result - 12, that is 7 - 12; minus puts the larger number first,
// so it is written 12 - 7 = 5.
constexpr Solution middle_solution{3, '+', 4, 12, '-'};

}  // namespace

class TestThreeNumberScreen : public QObject {
    Q_OBJECT
private slots:
    void row_titles_stand_on_one_line()
    {
        TestApp app;
        threeDM& s = open_game(app, 1);
        // Each row title must not wrap, and its text must need no more width than the label has,
        // so it stays on a single line.
        for (const char* name : {"step_one_label", "step_one_black_label", "second_step_label", "second_step_black_label"}) {
            const auto* title = s.findChild<QLabel*>(name);
            QVERIFY2(title, name);
            QVERIFY(!title->wordWrap());
            QVERIFY2(title->fontMetrics().horizontalAdvance(title->text()) <= title->width(), name);
        }
        // The exact point size is checked because the width check above depends on the font.
        QCOMPARE(s.findChild<QLabel*>("step_one_label")->font().pointSizeF(), 15.75);
    }

    void load_sets_up_a_fresh_game()
    {
        TestApp app;
        app.state.games_played_count = 3;
        app.state.problem_number = 7;
        app.state.score_summary_shown = true;
        threeDM& s = open_game(app, 2);
        QCOMPARE(s.windowTitle(), QStringLiteral("Quorvex / Three-Number Puzzle Game / Ann Playing"));
        // The central widget has a fixed size; layout checks elsewhere measure against this
        // surface.
        QCOMPARE(s.centralWidget()->size(), QSize(632, 425));
        // Opening the screen resets the problem number and the score-summary flag and turns
        // ten-problem mode on.
        QCOMPARE(app.state.problem_number, 0);
        QVERIFY(!app.state.score_summary_shown);
        QVERIFY(app.state.ten_problem_mode);
        QCOMPARE(text(s, "game_level_label"), QStringLiteral("Level  2"));
        QCOMPARE(text(s, "start_label"), QStringLiteral("start"));
        QVERIFY(shown(s, "start_image"));
        for (const char* hidden : {"puzzle_square(0)", "answer_square", "step_one_label", "erase_image",
                                   "no_solution_image", "bottle_image", "GAME_OVER", "hint_bonus_screen"})
            QVERIFY2(!shown(s, hidden), hidden);

        // The time-trial suggestion: three games, none a time trial; only once.
        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(app.dialogs.shown[0].kind, FakeDialogs::Kind::information);
        QCOMPARE(app.dialogs.shown[0].title, QStringLiteral("Try the time-trial game."));
        QVERIFY(app.dialogs.shown[0].text.startsWith(QStringLiteral("You haven't tried playing the time-trial")));
        // Opening the game counted one more game, from 3 to 4.
        QCOMPARE(app.state.games_played_count, 4);
        s.close_by_program();
        // Closing and reopening must not repeat the suggestion; only one dialog is ever recorded.
        app.navigator.open(ScreenId::three_number);
        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));

        // The start caption blinks: black for 5 secondary ticks, yellow for 3.
        auto colour = [&] {
            return static_cast<QLabel*>(child(s, "start_label"))->palette().color(QPalette::WindowText);
        };
        // The blink runs in 100 ms secondary ticks, 5 black then 3 yellow: black at 800 ms, yellow
        // at 1300 ms and black again at 1600 ms.
        app.time.advance(8 * 100);
        QCOMPARE(colour(), QColor(Qt::black));
        app.time.advance(5 * 100);
        QCOMPARE(colour(), QColor(Qt::yellow));
        app.time.advance(3 * 100);
        QCOMPARE(colour(), QColor(Qt::black));
    }

    void combat_load_switches_hints_off()
    {
        TestApp app;
        app.state.combat_mode = true;
        app.state.game_mode_code = 3;
        app.state.hint_delay_seconds = 20;
        threeDM& s = open_game(app, 1);
        QCOMPARE(s.windowTitle(), QStringLiteral("Quorvex / Three-Number Puzzle Game /  Players P and Q Playing"));
        // Combat mode replaces the hint delay with 1000 seconds.
        QCOMPARE(app.state.hint_delay_seconds, 1000);
        // In combat mode the total score and time bonus labels show the two players' scores
        // instead.
        QCOMPARE(text(s, "total_game_score_label"), QStringLiteral("P's Score  0"));
        QCOMPARE(text(s, "time_bonus"), QStringLiteral("Q's Score  0"));
        QCOMPARE(child(s, "HINT_LABEL")->y(), 138);
    }

    // Nothing wakes the program every 70 ms on a board at rest; the main
    // timer comes back with a click, and the deal's first item leaves one
    // main tick after it whenever it came.
    void main_timer_runs_only_while_dealing_sliding_or_live()
    {
        TestApp app;
        threeDM& s = open_game(app, 1);
        // Only the 100 ms secondary timer runs at rest; the 70 ms main timer joins it from the
        // click on start.
        const std::vector<int> secondary_only{100};
        const std::vector<int> both{70, 100};
        QCOMPARE(app.time.running_intervals(), secondary_only);
        for (int problem = 1; problem <= 2; ++problem) {
            // 1234 ms is not a whole number of main ticks, so the click happens at an arbitrary
            // phase, yet the first square appears exactly 70 ms after it and not 1 ms earlier.
            app.time.advance(1234);
            script_deal(app, easy_numbers, easy_target);
            click(s, "start_image");
            QCOMPARE(app.time.running_intervals(), both);
            app.time.advance(main_tick_ms - 1);
            QVERIFY(!shown(s, "puzzle_square(0)"));
            app.time.advance(1);
            QVERIFY(shown(s, "puzzle_square(0)"));
            // Three more ticks bring the other squares, and the fourth item makes the problem
            // live.
            ticks(app, 3);
            QVERIFY(s.problem_active());
            ticks(app, 1);
            const QString full_bonus = text(s, "time_bonus");
            app.time.advance(5000);  // live: the time bonus counts down
            QCOMPARE(app.time.running_intervals(), both);
            QVERIFY(text(s, "time_bonus") != full_bonus);
            // Solved one second after now; the problem ends when the last step lands.
            solve(app, s, easy_solution, app.time.now_ms(), 1.0);
            QVERIFY(!s.problem_active());
            ticks(app, 1);
            // One tick after the end, only the secondary timer is left.
            QCOMPARE(app.time.running_intervals(), secondary_only);
            QVERIFY(shown(s, "correct_image"));
        }
        s.close_by_program();
        // Closing the screen stops both timers.
        QVERIFY(app.time.running_intervals().empty());
    }

    // The time bonus and score are set on every main tick; a text that stays
    // the same must not repaint, or a board at rest repaints 14 times a second.
    void score_texts_repaint_only_when_they_change()
    {
        // Counts paint events on the watched labels; returning false lets each event through, so
        // the labels still paint.
        struct PaintCounter : QObject {
            int paints = 0;
            bool eventFilter(QObject*, QEvent* event) override
            {
                paints += event->type() == QEvent::Paint;
                return false;
            }
        };
        TestApp app;
        threeDM& s = open_game(app, 2);
        script_deal(app, middle_numbers, middle_target);
        click(s, "start_image");
        ticks(app, 5);
        QVERIFY(s.problem_active());
        PaintCounter counter;
        for (const char* name : {"time_bonus", "score_label"})
            child(s, name)->installEventFilter(&counter);
        // Pending paints from the deal are flushed before counting starts, so they are not blamed
        // on the first tick.
        QCoreApplication::processEvents();
        int steady_ticks = 0;
        int changes_painted = 0;
        for (int tick = 0; tick < 40; ++tick) {
            const QString before = text(s, "time_bonus") + text(s, "score_label");
            counter.paints = 0;
            ticks(app, 1);
            QCoreApplication::processEvents();
            if (text(s, "time_bonus") + text(s, "score_label") == before) {
                ++steady_ticks;
                // A tick that leaves both texts unchanged must paint neither label.
                QCOMPARE(counter.paints, 0);
            } else {
                changes_painted += counter.paints > 0;
            }
        }
        // More than half of the 40 ticks must leave both texts as they were, or this test proves
        // little.
        QVERIFY(steady_ticks > 20);
        QVERIFY(changes_painted > 0);  // the counter does see the labels paint
    }

    void deal_brings_one_item_per_main_tick()
    {
        TestApp app;
        threeDM& s = open_game(app, 1);
        script_deal(app, easy_numbers, easy_target);
        app.sound.clear();
        click(s, "start_image");
        // Start plays one cue and reseeds the random source once.
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::musica});
        QCOMPARE(app.random.reseeds, 1);
        QCOMPARE(text(s, "Problem_number_label"), QStringLiteral("Problem  1 of 10"));
        QCOMPARE(text(s, "time_bonus"), QStringLiteral("Time Bonus 25"));
        QVERIFY(!shown(s, "start_image"));
        QVERIFY(shown(s, "bottle_image"));
        // During the deal the board shows the wait cursor, so clicks are not expected.
        QCOMPARE(pointer(s, "board_surface"), Qt::WaitCursor);

        const char* const items[] = {"puzzle_square(0)", "puzzle_square(1)", "puzzle_square(2)", "answer_square"};
        for (int tick = 1; tick <= 4; ++tick) {
            ticks(app, 1);
            // Each tick plays one more pop and shows one more item, in the order listed; the
            // problem goes live with the fourth.
            QCOMPARE(app.sound.count(Cue::pop), tick);
            for (int item = 0; item < 4; ++item)
                QCOMPARE(shown(s, items[item]), item < tick);
            QCOMPARE(s.problem_active(), tick == 4);
            if (tick == 1) {
                // Only the picture in the bottle's neck left.
                QVERIFY(!shown(s, "initial_square(0)"));
                for (int i = 1; i < 10; ++i)
                    QVERIFY(shown(s, QStringLiteral("initial_square(%1)").arg(i)));
            }
        }
        QCOMPARE(text(s, "puzzle_square(0)"), QStringLiteral("3"));
        QCOMPARE(text(s, "puzzle_square(2)"), QStringLiteral("8"));
        QCOMPARE(text(s, "answer_square"), QStringLiteral("9"));
        QVERIFY(shown(s, "equal_sign_blue_image") && shown(s, "letter_label(2)"));
        QVERIFY(!shown(s, "bottle_image"));
        // The level 1 board shows no UNSOLVABLE button at all.
        QVERIFY(!shown(s, "no_solution_image"));  // level 1 has no unsolvable problems
        QCOMPARE(pointer(s, "puzzle_square(1)"), Qt::PointingHandCursor);
        // The answer square cannot be clicked and is shown in magenta.
        QCOMPARE(pointer(s, "answer_square"), Qt::ForbiddenCursor);
        QCOMPARE(background(s, "answer_square"), QColor(255, 0, 255));
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Now click on the first number from your solution."));
        QVERIFY(shown(s, "score_label") && shown(s, "time_bonus"));

        // The clock starts with the target: the bonus of the next tick is the full one.
        ticks(app, 1);
        // The label now reads 31 where it read 25 during the deal, and the score is 100 points
        // plus that bonus: 131.
        QCOMPARE(text(s, "time_bonus"), QStringLiteral("Time Bonus  31"));
        QCOMPARE(text(s, "score_label"), QStringLiteral("Score  131"));
    }

    void the_trail_stays_sharp_when_the_surface_is_drawn_larger()
    {
        TestApp app;
        threeDM& s = open_game(app, 2);
        script_deal(app, middle_numbers, middle_target);
        deal(app, s);
        const QRect square = child(s, square_of(s, 3))->geometry();
        click(s, square_of(s, 3));
        ticks(app, 1);
        QVERIFY(s.surface().trail_showing());
        // A row halfway between the bottom of the square and the top of the first slot, inside the
        // band the trail draws.
        const int below = (square.bottom() + child(s, "first_step_first_label")->geometry().top()) / 2;

        // Full screen draws the surface larger, by a scale that is not whole.
        app.navigator.set_full_screen(true);
        QTRY_VERIFY(s.full_screen_view() && s.full_screen_view()->scale() > 1.0);
        FullScreenView& view = *s.full_screen_view();
        // A scale with a fraction is required, because whole-number scales would not show blended
        // edges anyway.
        QVERIFY(view.scale() != std::floor(view.scale()));
        const QImage seen = view.viewport()->grab().toImage();
        // Across the band below the square: only the band's own colours, with
        // no blend of them at its edges, as a stretched picture would show.
        const QRect across = view.map_from_surface(QRect(square.left() - 8, below, square.width() + 16, 1));
        QSet<QRgb> colours;
        for (int x = across.left(); x <= across.right(); ++x)
            colours.insert(seen.pixel(x, across.center().y()));
        // Exactly three colours are allowed; any blend at an edge would add a fourth value to the
        // set.
        QCOMPARE(colours, (QSet<QRgb>{colour::cyan.rgb(), colour::black.rgb(), colour::green.rgb()}));
    }

    void a_step_slides_in_and_minus_puts_the_larger_number_first()
    {
        TestApp app;
        threeDM& s = open_game(app, 2);
        script_deal(app, middle_numbers, middle_target);
        deal(app, s);
        app.sound.clear();

        click(s, square_of(s, 3));
        QCOMPARE(pointer(s, "board_surface"), Qt::WaitCursor);
        // The clicked square turns cyan, and a cover is shown over it.
        QCOMPARE(background(s, square_of(s, 3)), QColor(0, 255, 255));
        QVERIFY(shown(s, "puzzle_square_cover(0)"));
        QVERIFY(shown(s, "step_one_label"));
        QVERIFY(!shown(s, "first_step_first_label"));
        ticks(app, 1);  // the trail is drawn and the slot shows
        QVERIFY(s.surface().trail_showing());
        QVERIFY(shown(s, "first_step_first_label") && shown(s, "first_step_first_cover"));
        QVERIFY(!shown(s, "MINUS_OPERATION_LABEL"));
        ticks(app, 1);
        QVERIFY(s.surface().trail_showing());
        // The trail disappears when the number lands, and the operation buttons and erase button
        // appear.
        ticks(app, 1);  // landed
        QVERIFY(!s.surface().trail_showing());
        QVERIFY(shown(s, "MINUS_OPERATION_LABEL") && shown(s, "erase_image"));
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Now select plus, minus, times, or divides."));
        QCOMPARE(pointer(s, "board_surface"), Qt::ArrowCursor);
        // Another number cannot be clicked until an operation is chosen.
        QCOMPARE(pointer(s, square_of(s, 12)), Qt::ForbiddenCursor);  // an operation first

        choose(s, 0, '-');
        QVERIFY(shown(s, "first_step_operation_minus") && shown(s, "first_step_panel"));
        QVERIFY(!shown(s, "MINUS_OPERATION_LABEL"));
        // Once minus is chosen, 12 becomes clickable.
        QCOMPARE(pointer(s, square_of(s, 12)), Qt::PointingHandCursor);
        pick(app, s, 12);

        QCOMPARE(text(s, "first_step_first_label"), QStringLiteral("12"));
        QCOMPARE(text(s, "first_step_second_label"), QStringLiteral("3"));
        QCOMPARE(text(s, "first_step_answer_label"), QStringLiteral("9"));
        // The swap sounds "drop2.wav" once more; 9 - 4 reaches 5.
        QCOMPARE(app.sound.played, (std::vector<Cue>{Cue::drop2, Cue::whoosh, Cue::drop2, Cue::drop2, Cue::whoosh,
                                                     Cue::drop2, Cue::tada}));
        QVERIFY(shown(s, "first_step_equal_sign") && shown(s, "first_step_answer_background"));
        QVERIFY(shown(s, "second_step_label") && shown(s, "second_step_black_label"));
        QVERIFY(!shown(s, "erase_image"));
        // The first result and the unused 4 are clickable, while 12, used in the first step, is
        // not.
        QCOMPARE(pointer(s, "first_step_answer_label"), Qt::PointingHandCursor);
        QCOMPARE(pointer(s, square_of(s, 4)), Qt::PointingHandCursor);
        QCOMPARE(pointer(s, square_of(s, 12)), Qt::ForbiddenCursor);
    }

    void division_must_come_out_even()
    {
        TestApp app;
        threeDM& s = open_game(app, 1);
        // Level 1 board 7, 2, 8 with target 3.
        script_deal(app, {7, 2, 8}, 3);
        deal(app, s);
        app.sound.clear();

        pick(app, s, 7);
        choose(s, 0, '/');
        click(s, square_of(s, 2));
        QCOMPARE(app.sound.played.back(), Cue::m_error);
        // An uneven division plays shhh and then m_error and shows a yellow warning.
        QCOMPARE(app.sound.played[app.sound.played.size() - 2], Cue::shhh);
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Oops, the numbers must divide evenly.  Select again."));
        QCOMPARE(background(s, "instruction_label"), QColor(255, 255, 0));
        QVERIFY(!shown(s, "first_step_first_label") && !shown(s, "first_step_operation_divides"));
        // Everything is given back: no slot, no operation, entry not started and all three squares
        // green and clickable.
        QVERIFY(!s.entry_started());
        for (int value : {7, 2, 8}) {
            QCOMPARE(background(s, square_of(s, value)), QColor(0, 255, 0));
            QCOMPARE(pointer(s, square_of(s, value)), Qt::PointingHandCursor);
        }
        // Five ticks pass without the refused number ever sliding into the second slot.
        ticks(app, 5);
        QVERIFY(!shown(s, "first_step_second_label"));  // nothing slides

        // 2 / 8 is written 8 / 2 = 4, and 7 - 4 reaches 3.
        enter_step(app, s, 0, 2, '/', 8);
        // 2 / 8 is written with the larger number first: 8 / 2 = 4.
        QCOMPARE(text(s, "first_step_first_label"), QStringLiteral("8"));
        QCOMPARE(text(s, "first_step_second_label"), QStringLiteral("2"));
        QCOMPARE(text(s, "first_step_answer_label"), QStringLiteral("4"));
        QCOMPARE(app.sound.played.back(), Cue::tada);
        QVERIFY(shown(s, "second_step_label"));
        QVERIFY(!shown(s, "first_step_error_label"));
        QCOMPARE(pointer(s, "first_step_answer_label"), Qt::PointingHandCursor);

        // 4 / 7 in the second step: both numbers come back, the first step stays.
        app.sound.clear();
        pick(app, s, result);
        choose(s, 1, '/');
        click(s, square_of(s, 7));
        // The result's pick plays drop2, whoosh, drop2, and the refused division adds shhh and
        // m_error.
        QCOMPARE(app.sound.played,
                 (std::vector<Cue>{Cue::drop2, Cue::whoosh, Cue::drop2, Cue::shhh, Cue::m_error}));
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Oops, the numbers must divide evenly.  Select again."));
        QVERIFY(!shown(s, "second_step_first_label") && !shown(s, "second_step_operation_divides"));
        QVERIFY(!shown(s, "erase_image"));
        // Both numbers of the refused second step come back green and clickable, and the first
        // result keeps its value 4.
        for (const QString& name : {QStringLiteral("first_step_answer_label"), square_of(s, 7)}) {
            QCOMPARE(background(s, name), QColor(0, 255, 0));
            QCOMPARE(pointer(s, name), Qt::PointingHandCursor);
        }
        QCOMPARE(text(s, "first_step_answer_label"), QStringLiteral("4"));
        enter_step(app, s, 1, 7, '-', result);
        QVERIFY(!s.problem_active());  // 7 - 4 = 3 solves it
    }

    void first_step_is_accepted_when_the_remaining_number_reaches_the_target_data()
    {
        // The first step is accepted when its result and the remaining number can still reach the
        // target; accepted keeps 100 points, a wrong start halves them to 50.
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("a");
        QTest::addColumn<char>("operation");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("3 + 4 = 7, then 7 + 12") << std::vector<int>{3, 4, 12} << 19 << 3 << '+' << 4 << true;
        QTest::newRow("3 x 4 = 12 cannot reach 19") << std::vector<int>{3, 4, 12} << 19 << 3 << 'x' << 4 << false;
        QTest::newRow("5 - 2 = 3, then 9 / 3") << std::vector<int>{2, 5, 9} << 3 << 5 << '-' << 2 << true;
        // 4 with the remaining 2 gives 6, 2, 8 or 2, none of them 3.
        QTest::newRow("9 - 5 = 4 cannot reach 3") << std::vector<int>{2, 5, 9} << 3 << 9 << '-' << 5 << false;
    }
    void first_step_is_accepted_when_the_remaining_number_reaches_the_target()
    {
        QFETCH(std::vector<int>, numbers);
        QFETCH(int, target);
        QFETCH(int, a);
        QFETCH(char, operation);
        QFETCH(int, b);
        QFETCH(bool, accepted);
        TestApp app;
        threeDM& s = open_game(app, 2);
        s.hand_next_deal({numbers, target, false, "HINT"});  // boards the generator never deals
        deal(app, s);
        enter_step(app, s, 0, a, operation, b);
        // An accepted step plays tada, and a refused one plays m_error.
        QCOMPARE(app.sound.played.back(), accepted ? Cue::tada : Cue::m_error);
        QCOMPARE(shown(s, "second_step_label"), accepted);
        QCOMPARE(shown(s, "first_step_error_label"), !accepted);
        QCOMPARE(s.problem_points(), accepted ? 100 : 50);
    }

    void refused_clicks_warn_and_change_nothing()
    {
        TestApp app;
        threeDM& s = open_game(app, 2);
        script_deal(app, middle_numbers, middle_target);
        deal(app, s);
        // A warning counts only if the text, the yellow background and the error cue all match.
        auto warned = [&](const QString& warning) {
            return text(s, "instruction_label") == warning &&
                   background(s, "instruction_label") == QColor(255, 255, 0) &&
                   app.sound.played.back() == Cue::m_error;
        };

        click(s, square_of(s, 3));
        click(s, square_of(s, 4));  // while 3 slides
        QVERIFY(warned(QStringLiteral("Please wait.")));
        ticks(app, 3);
        // The refused click started no second slide.
        QVERIFY(!shown(s, "first_step_second_label"));

        click(s, square_of(s, 4));  // before an operation
        QVERIFY(warned(QStringLiteral("Please click on one of the black operation squares below.")));
        click(s, square_of(s, 3));  // used, while 3 waits for its operation
        QVERIFY(warned(QStringLiteral("Please click on one of the black operation squares below.")));
        // Clicking the cover of a filled slot warns the same way as the refused square.
        click(s, "first_step_first_label_cover");
        QVERIFY(warned(QStringLiteral("Please click on one of the black operation squares below.")));

        choose(s, 0, '+');
        pick(app, s, 4);
        QVERIFY(shown(s, "second_step_label"));
        click(s, square_of(s, 3));  // used, nothing waits
        QVERIFY(warned(QStringLiteral("Please click on a green square.")));
        click(s, "first_step_second_label_cover");
        QVERIFY(warned(QStringLiteral("Please click on a green square.")));
        // The refused clicks left the first step and the points untouched.
        QCOMPARE(text(s, "first_step_first_label"), QStringLiteral("3"));
        QCOMPARE(text(s, "first_step_second_label"), QStringLiteral("4"));
        QCOMPARE(s.problem_points(), 100);
    }

    // The first three covers warn like a refused number; the last one is
    // filled only when the problem ends, so it just sounds.
    void slot_covers_sound_and_warn_data()
    {
        QTest::addColumn<bool>("operations_showing");
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QString>("warning");  // empty: the instruction line stays as it was
        const QString green = QStringLiteral("Please click on a green square.");
        const QString operations = QStringLiteral("Please click on one of the black operation squares below.");
        QTest::newRow("first row, first slot") << false << "first_step_first_label_cover" << green;
        QTest::newRow("first row, second slot") << false << "first_step_second_label_cover" << green;
        QTest::newRow("second row, first slot") << false << "second_step_first_label_cover" << green;
        QTest::newRow("second row, second slot") << false << "second_step_second_label_cover" << QString();
        QTest::newRow("second row, first slot, operations showing")
            << true << "second_step_first_label_cover" << operations;
    }
    void slot_covers_sound_and_warn()
    {
        QFETCH(bool, operations_showing);
        QFETCH(QString, cover);
        QFETCH(QString, warning);
        TestApp app;
        threeDM& s = open_game(app, 2);
        script_deal(app, middle_numbers, middle_target);
        deal(app, s);
        // 3 + 4 = 7 on the middle board is an accepted first step.
        enter_step(app, s, 0, 3, '+', 4);
        if (operations_showing)
            pick(app, s, result);
        else
            enter_step(app, s, 1, result, '+', 12);  // 19: a wrong second step keeps both rows filled
        QVERIFY(shown(s, cover));
        QCOMPARE(pointer(s, cover), Qt::ForbiddenCursor);
        const QString instruction_before = text(s, "instruction_label");
        const bool instruction_shown_before = shown(s, "instruction_label");
        const QColor colour_before = background(s, "instruction_label");
        // Makes sure the warning is not already on screen, so its appearance after the click
        // proves the click caused it.
        if (!warning.isEmpty())
            QVERIFY(instruction_before != warning);  // not already showing
        const int points = s.problem_points();
        app.sound.clear();

        click(s, cover);
        // Every cover plays exactly one m_error cue, with or without a warning.
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::m_error});
        if (warning.isEmpty()) {
            QCOMPARE(text(s, "instruction_label"), instruction_before);
            QCOMPARE(shown(s, "instruction_label"), instruction_shown_before);
            QCOMPARE(background(s, "instruction_label"), colour_before);
        } else {
            QCOMPARE(text(s, "instruction_label"), warning);
            QVERIFY(shown(s, "instruction_label"));
            QCOMPARE(background(s, "instruction_label"), QColor(255, 255, 0));
        }
        QCOMPARE(s.problem_points(), points);
        QVERIFY(s.problem_active());
    }

    void unsolvable_while_a_number_slides_only_beeps()
    {
        TestApp app;
        threeDM& s = open_game(app, 3);
        // A level 3 unsolvable deal of 3, 4 and 12.
        script_unsolvable_deal(app, middle_numbers);
        deal(app, s);
        // The second number of a first-step division brings UNSOLVABLE back
        // while it slides.
        pick(app, s, 12);
        choose(s, 0, '/');
        app.sound.clear();
        click(s, square_of(s, 3));
        // Once the second number of the division is clicked, UNSOLVABLE is shown again while the
        // number slides and the cursor waits.
        QVERIFY(shown(s, "no_solution_image"));
        QCOMPARE(pointer(s, "board_surface"), Qt::WaitCursor);
        const std::vector<Cue> cues_before = app.sound.played;
        const QString instruction_before = text(s, "instruction_label");

        click(s, "no_solution_image");
        // Clicking it now only beeps: no cue, no score change, and the problem stays live.
        QCOMPARE(app.sound.beeps, 1);
        QCOMPARE(app.sound.played, cues_before);
        QVERIFY(s.problem_active());
        QVERIFY(shown(s, "no_solution_image"));
        QCOMPARE(s.game_total(), 0);
        QCOMPARE(s.problem_points(), 100);
        QCOMPARE(text(s, "instruction_label"), instruction_before);
        QVERIFY(!shown(s, "start_image") && !shown(s, "correct_image"));

        // The number lands and the step is tested as usual: 12 / 3 = 4.
        ticks(app, 3);
        QCOMPARE(text(s, "first_step_answer_label"), QStringLiteral("4"));
        QVERIFY(s.problem_active());
        // Landing adds no further beep.
        QCOMPARE(app.sound.beeps, 1);
    }

    void erase_gives_back_exactly_the_numbers_of_the_step()
    {
        TestApp app;
        threeDM& s = open_game(app, 3);
        script_deal(app, middle_numbers, middle_target);
        deal(app, s);
        app.sound.clear();

        // First row: the one number placed comes back, UNSOLVABLE returns.
        pick(app, s, 12);
        // Placing a number hides UNSOLVABLE, even on this solvable board.
        QVERIFY(!shown(s, "no_solution_image"));
        click(s, "erase_image");
        // Erase plays laserppt and takes the board back to its state before the first pick.
        QCOMPARE(app.sound.played.back(), Cue::laserppt);
        QVERIFY(!shown(s, "first_step_first_label") && !shown(s, "erase_image"));
        QVERIFY(shown(s, "no_solution_image"));
        QVERIFY(!s.entry_started());
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Click on the first number from your solution."));
        for (int value : {3, 4, 12})
            QCOMPARE(pointer(s, square_of(s, value)), Qt::PointingHandCursor);

        // Erase while the second number slides does nothing.
        enter_step(app, s, 0, 3, '+', 4);
        pick(app, s, result);
        choose(s, 1, '-');
        // Clicking 12 starts the second step's last slide, and erase is still shown during it.
        click(s, square_of(s, 12));
        QVERIFY(shown(s, "erase_image"));
        const auto cues_before = app.sound.played.size();
        click(s, "erase_image");
        // Erase during the slide plays no cue and changes nothing, so the step still lands and 12
        // - 7 = 5 solves the problem.
        QCOMPARE(app.sound.played.size(), cues_before);
        ticks(app, 3);
        QCOMPARE(text(s, "SECOND_STEP_ANSWER_LABEL"), QStringLiteral("5"));
        QVERIFY(!s.problem_active());
    }

    void erase_in_the_second_row_gives_back_the_first_step_result()
    {
        TestApp app;
        threeDM& s = open_game(app, 2);
        script_deal(app, middle_numbers, middle_target);
        deal(app, s);
        enter_step(app, s, 0, 3, '+', 4);
        pick(app, s, result);
        choose(s, 1, '+');
        // The result is cyan while it sits in the second row.
        QCOMPARE(background(s, "first_step_answer_label"), QColor(0, 255, 255));
        click(s, "erase_image");
        QVERIFY(!shown(s, "second_step_first_label") && !shown(s, "second_step_operation_plus"));
        QCOMPARE(background(s, "first_step_answer_label"), QColor(0, 255, 0));
        QCOMPARE(pointer(s, "first_step_answer_label"), Qt::PointingHandCursor);
        QCOMPARE(pointer(s, square_of(s, 12)), Qt::PointingHandCursor);
        // 3 stays cyan because it is still used in the first step.
        QCOMPARE(background(s, square_of(s, 3)), QColor(0, 255, 255));  // the first step stays
        QVERIFY(shown(s, "second_step_label") && shown(s, "first_step_first_label"));

        // The step can be entered again the other way round.
        pick(app, s, 12);
        choose(s, 1, '-');
        pick(app, s, result);
        QCOMPARE(text(s, "SECOND_STEP_ANSWER_LABEL"), QStringLiteral("5"));
        // One tada for the accepted first step and one for the solve.
        QCOMPARE(app.sound.count(Cue::tada), 2);
    }

    void error_buttons_clear_only_their_row()
    {
        TestApp app;
        threeDM& s = open_game(app, 2);
        script_deal(app, middle_numbers, middle_target);
        deal(app, s);

        enter_step(app, s, 0, 3, 'x', 4);  // 12 with 12 cannot give 5: a wrong start
        // While the error shows, clicking a number is refused with m_error.
        click(s, square_of(s, 12));
        QCOMPARE(app.sound.played.back(), Cue::m_error);  // not while the error shows
        click(s, "first_step_error_image");
        QCOMPARE(app.sound.played.back(), Cue::laserppt);
        QVERIFY(!shown(s, "first_step_error_label") && !shown(s, "first_step_answer_label"));
        QVERIFY(shown(s, "step_one_label"));
        for (int value : {3, 4, 12})
            QCOMPARE(background(s, square_of(s, value)), QColor(0, 255, 0));

        enter_step(app, s, 0, 3, '+', 4);
        enter_step(app, s, 1, result, '+', 12);
        QCOMPARE(text(s, "SECOND_STEP_ANSWER_LABEL"), QStringLiteral("19"));
        QCOMPARE(text(s, "SECOND_STEP_ERROR_LABEL"), QStringLiteral("Opps, wrong answer.  Click to try again."));
        // Two errors halve 100 twice: 50, then 25.
        QCOMPARE(text(s, "score_label"), QStringLiteral("Score  25"));
        click(s, "second_step_error_image");
        QVERIFY(!shown(s, "SECOND_STEP_ANSWER_LABEL") && !shown(s, "second_step_first_label"));
        QVERIFY(shown(s, "first_step_answer_label"));
        QCOMPARE(text(s, "first_step_answer_label"), QStringLiteral("7"));
        QCOMPARE(background(s, "first_step_answer_label"), QColor(0, 255, 0));
        QCOMPARE(background(s, square_of(s, 12)), QColor(0, 255, 0));
        // Clearing the second row gives back 7 and 12 but not 4, which stays used in the first
        // step.
        QCOMPARE(background(s, square_of(s, 4)), QColor(0, 255, 255));

        enter_step(app, s, 1, result, '-', 12);
        QVERIFY(!s.problem_active());
        // Solving after the errors keeps the halved 25.
        QCOMPARE(text(s, "score_label"), QStringLiteral("Score  25"));
        QCOMPARE(text(s, "total_game_score_label"), QStringLiteral("Total Score  25"));
    }

    void a_solved_problem_scores_the_last_bonus_shown_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("score");
        QTest::newRow("level 1: 100 + 18.75 rounded") << 1 << 119;
        QTest::newRow("level 3: 100 + 22.9 rounded") << 3 << 123;
    }
    void a_solved_problem_scores_the_last_bonus_shown()
    {
        QFETCH(int, level);
        QFETCH(int, score);
        TestApp app;
        threeDM& s = open_game(app, level);
        if (level == 1)
            script_deal(app, easy_numbers, easy_target);
        else
            script_deal(app, middle_numbers, middle_target);
        const long long live = deal(app, s);
        app.sound.clear();
        // Solved ten seconds after going live.
        solve(app, s, level == 1 ? easy_solution : middle_solution, live, 10.0);

        QVERIFY(!s.problem_active());
        QCOMPARE(text(s, "score_label"), QStringLiteral("Score  %1").arg(score));
        QCOMPARE(text(s, "total_game_score_label"), QStringLiteral("Total Score  %1").arg(score));
        QCOMPARE(text(s, "average_score_label"), QStringLiteral("Average Score %1").arg(score));
        QCOMPARE(text(s, "start_label"), QStringLiteral("Next Problem "));
        QVERIFY(shown(s, "start_image") && shown(s, "correct_image"));
        QVERIFY(!shown(s, "instruction_label") && !shown(s, "no_solution_image"));
        // tada, then the praise of a 1..6 draw (the script is empty: 1).
        QCOMPARE(app.sound.played.back(), Cue::cor_glis);
        QCOMPARE(app.sound.played[app.sound.played.size() - 2], Cue::tada);
        QCOMPARE(pointer(s, "board_surface"), Qt::ArrowCursor);

        // The correct picture stays for 20 secondary ticks: still shown at 1900 ms and gone at
        // 2000 ms.
        app.time.advance(19 * 100);
        QVERIFY(shown(s, "correct_image"));
        app.time.advance(100);
        QVERIFY(!shown(s, "correct_image"));
    }

    void the_praise_follows_a_draw_from_1_to_6_data()
    {
        QTest::addColumn<int>("draw");
        QTest::addColumn<Cue>("praise");
        QTest::newRow("1") << 1 << Cue::cor_glis;
        QTest::newRow("2") << 2 << Cue::right;
        QTest::newRow("3") << 3 << Cue::greatjob;
        QTest::newRow("4") << 4 << Cue::waytogo;
        QTest::newRow("5") << 5 << Cue::excelnt;
        QTest::newRow("6") << 6 << Cue::superb;
    }
    void the_praise_follows_a_draw_from_1_to_6()
    {
        QFETCH(int, draw);
        QFETCH(Cue, praise);
        TestApp app;
        threeDM& s = open_game(app, 1);
        script_deal(app, easy_numbers, easy_target);
        const long long live = deal(app, s);
        // The deal has taken its draws; the next one is the praise.
        QCOMPARE(app.random.script.size(), std::size_t(0));
        app.random.push_draw(draw, 6);
        solve(app, s, easy_solution, live, 5.0);
        QVERIFY(!s.problem_active());
        // The praise took that draw, and no draw is left.
        QCOMPARE(app.random.script.size(), std::size_t(0));
        QCOMPARE(app.sound.played.back(), praise);
        QCOMPARE(app.sound.played[app.sound.played.size() - 2], Cue::tada);
        QCOMPARE(app.sound.count(praise), 1);
    }

    void every_error_halves_the_points_data()
    {
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("score");
        QTest::newRow("one") << 1 << 50;
        QTest::newRow("two") << 2 << 25;
        QTest::newRow("three") << 3 << 12;
    }
    void every_error_halves_the_points()
    {
        QFETCH(int, errors);
        QFETCH(int, score);
        TestApp app;
        threeDM& s = open_game(app, 1);
        script_deal(app, easy_numbers, easy_target);
        const long long live = deal(app, s);
        for (int i = 0; i < errors; ++i) {
            // 7 with 8 gives 15, 1, 56 or no even division, never 9.
            enter_step(app, s, 0, 3, '+', 4);  // 7 with 8 cannot give 9
            click(s, "first_step_error_image");
        }
        // After any error the bonus reads 0, so the quick solve adds nothing; the points are
        // halved once per error: 50, 25, 12.
        QCOMPARE(text(s, "time_bonus"), QStringLiteral("Time Bonus 0"));
        solve(app, s, easy_solution, live, 3.0);  // quick, but no bonus after an error
        QCOMPARE(text(s, "score_label"), QStringLiteral("Score  %1").arg(score));
        QCOMPARE(s.game_total(), score);
    }

    void the_hint_is_offered_after_the_delay()
    {
        TestApp app;
        threeDM& s = open_game(app, 1);
        script_deal(app, easy_numbers, easy_target);
        const long long live = deal(app, s);
        until(app, live + 14980);  // the last tick before 15 s
        QVERIFY(!shown(s, "SHOW_FIRST_HINT_IMAGE"));
        QCOMPARE(app.sound.beeps, 0);
        // The offer appears on the first tick after 15 s and beeps once, and the beep is not
        // repeated on later ticks.
        ticks(app, 1);  // 15.05 s
        QVERIFY(shown(s, "SHOW_FIRST_HINT_IMAGE") && shown(s, "SHOW_FIRST_HINT_LABEL"));
        QCOMPARE(app.sound.beeps, 1);
        ticks(app, 10);
        QCOMPARE(app.sound.beeps, 1);

        click(s, "SHOW_FIRST_HINT_IMAGE");
        // Taking the hint shows the current deal's hint text and hides the offer.
        QVERIFY(shown(s, "HINT_LABEL") && !shown(s, "SHOW_FIRST_HINT_IMAGE"));
        QVERIFY(!s.current_deal().hint_text.empty());
        QCOMPARE(text(s, "HINT_LABEL"), QString::fromStdString(s.current_deal().hint_text));
        ticks(app, 1);
        // Taking the hint cancels the time bonus, while the level 1 score stays 100.
        QCOMPARE(text(s, "time_bonus"), QStringLiteral("Time Bonus  0"));
        QCOMPARE(text(s, "score_label"), QStringLiteral("Score  100"));
        enter_step(app, s, 0, 8, '-', 3);
        QVERIFY(!shown(s, "HINT_LABEL"));  // gone once the first step is complete
    }

    void no_offer_once_the_first_number_is_placed()
    {
        TestApp app;
        threeDM& s = open_game(app, 1);
        script_deal(app, easy_numbers, easy_target);
        const long long live = deal(app, s);
        until(app, live + 14000);
        // Placing a number before the offer's time keeps it from appearing, however long the
        // player then waits.
        pick(app, s, 8);
        until(app, live + 40000);
        QVERIFY(!shown(s, "SHOW_FIRST_HINT_IMAGE"));
        QCOMPARE(app.sound.beeps, 0);

        // Erasing the first step brings the offer back at the next tick.
        click(s, "erase_image");
        // After the erase the offer returns on the next tick, because 40 s is past the delay.
        ticks(app, 1);
        QVERIFY(shown(s, "SHOW_FIRST_HINT_IMAGE"));
        click(s, square_of(s, 3));  // any click on a number hides the offer
        QVERIFY(!shown(s, "SHOW_FIRST_HINT_IMAGE"));
    }

    void a_hint_costs_the_bonus_and_from_level_2_half_the_points_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("errors");
        QTest::addColumn<int>("score");
        // Level 1 loses only the bonus and keeps 100; level 3 also halves, to 50, and a wrong
        // start halves again, to 25.
        QTest::newRow("level 1") << 1 << 0 << 100;
        QTest::newRow("level 3") << 3 << 0 << 50;
        QTest::newRow("level 3 and a wrong start") << 3 << 1 << 25;
    }
    void a_hint_costs_the_bonus_and_from_level_2_half_the_points()
    {
        QFETCH(int, level);
        QFETCH(int, errors);
        QFETCH(int, score);
        TestApp app;
        // A 5 s hint delay puts the offer at 5100 ms, well before the 8 s solve.
        app.state.hint_delay_seconds = 5;
        threeDM& s = open_game(app, level);
        if (level == 1)
            script_deal(app, easy_numbers, easy_target);
        else
            script_deal(app, middle_numbers, middle_target);
        const long long live = deal(app, s);
        until(app, live + 5100);
        click(s, "SHOW_FIRST_HINT_IMAGE");
        QVERIFY(s.hint_taken());
        for (int i = 0; i < errors; ++i) {
            enter_step(app, s, 0, 3, 'x', 4);
            click(s, "first_step_error_image");
        }
        // Solved at 8 s on both levels, after the hint.
        solve(app, s, level == 1 ? easy_solution : middle_solution, live, 8.0);
        QCOMPARE(text(s, "score_label"), QStringLiteral("Score  %1").arg(score));
        QCOMPARE(s.game_total(), score);
    }

    void unsolvable_named_right_finishes_the_problem()
    {
        TestApp app;
        threeDM& s = open_game(app, 3);
        script_unsolvable_deal(app, middle_numbers);
        const long long live = deal(app, s);
        // UNSOLVABLE is shown from the start on level 3, and the instruction mentions it.
        QVERIFY(shown(s, "no_solution_image") && shown(s, "no_solution_label"));
        QCOMPARE(text(s, "instruction_label"),
                 QStringLiteral("Now click on the first number from your solution or on UNSOLVABLE."));
        // The longer instruction starts at the left edge of the board.
        QCOMPARE(child(s, "instruction_label")->x(), 0);
        until(app, live + 10000);
        app.sound.clear();
        click(s, "no_solution_image");
        // Naming UNSOLVABLE right plays musica and then tada.
        QCOMPARE(app.sound.played[0], Cue::musica);
        QCOMPARE(app.sound.played[1], Cue::tada);
        QVERIFY(!s.problem_active());
        // Naming it at 10 s on level 3 scores 123, as the solved level 3 problem at 10 s does.
        QCOMPARE(text(s, "score_label"), QStringLiteral("Score  123"));
        QCOMPARE(s.game_total(), 123);
        QCOMPARE(text(s, "start_label"), QStringLiteral("Next Problem"));
        QVERIFY(!shown(s, "no_solution_image"));
        // After the end the squares can no longer be clicked.
        QCOMPARE(pointer(s, square_of(s, 3)), Qt::ForbiddenCursor);
    }

    void unsolvable_after_a_wrong_start_keeps_the_halved_points()
    {
        TestApp app;
        threeDM& s = open_game(app, 3);
        script_unsolvable_deal(app, middle_numbers);
        deal(app, s);
        enter_step(app, s, 0, 3, '+', 4);
        QVERIFY(shown(s, "first_step_error_label"));
        // UNSOLVABLE is hidden while the wrong start's error shows, and clearing the error brings
        // it back.
        QVERIFY(!shown(s, "no_solution_image"));
        click(s, "first_step_error_image");
        QVERIFY(shown(s, "no_solution_image"));
        click(s, "no_solution_image");
        QVERIFY(!s.problem_active());
        // Naming it right keeps the halved 50.
        QCOMPARE(s.game_total(), 50);
    }

    void unsolvable_named_wrong_is_an_error()
    {
        TestApp app;
        threeDM& s = open_game(app, 3);
        script_deal(app, middle_numbers, middle_target);
        const long long live = deal(app, s);
        // The board is solvable, so UNSOLVABLE counts as an error: m_error, the button hides,
        // bonus 0 and points 50.
        click(s, "no_solution_image");
        QCOMPARE(app.sound.played.back(), Cue::m_error);
        QVERIFY(s.problem_active());
        QVERIFY(!shown(s, "no_solution_image"));
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Oops, there is an answer.  Click on the correct number."));
        QCOMPARE(text(s, "time_bonus"), QStringLiteral("Time Bonus 0"));
        QCOMPARE(text(s, "score_label"), QStringLiteral("Score  50"));
        solve(app, s, middle_solution, live, 4.0);
        // Solving afterwards keeps 50.
        QCOMPARE(s.game_total(), 50);
    }

    void a_ten_problem_game_ends_with_the_tenth_problem_and_its_record()
    {
        TestApp app;
        // A 25 s hint delay is never reached, because each problem is solved within 12 s.
        app.state.hint_delay_seconds = 25;
        threeDM& s = open_game(app, 1);
        int sum = 0;
        for (int problem = 1; problem <= 10; ++problem) {
            script_deal(app, easy_numbers, easy_target);
            const long long live = deal(app, s);
            QCOMPARE(text(s, "Problem_number_label"), QStringLiteral("Problem  %1 of 10").arg(problem));
            // Times of 3 s to 12 s give each problem its own score.
            solve(app, s, easy_solution, live, 2.0 + problem);
            // "Score " is six characters, so mid(6) keeps the padded number, which is then
            // trimmed.
            sum += text(s, "score_label").mid(6).trimmed().toInt();
            QCOMPARE(s.game_total(), sum);
            // After the tenth problem, start offers the scores instead of another problem.
            QCOMPARE(text(s, "start_label"), problem < 10 ? QStringLiteral("Next Problem ") : QStringLiteral("show scores"));
        }
        QVERIFY(shown(s, "GAME_OVER"));
        QCOMPARE(text(s, "advanced_well_done_label"), QStringLiteral("Well Done, Ann!!! "));
        QCOMPARE(app.sound.played.back(), Cue::cheer);
        QVERIFY(!shown(s, "correct_image"));
        QCOMPARE(text(s, "average_score_label"), QStringLiteral("Average Score %1").arg(sum / 10));

        const std::vector<ProblemRecord> records = read_all_records(app.services.working_directory);
        QCOMPARE(records.size(), std::size_t(1));
        // A single record with the game total; the last field equals the hint delay in state, 25
        // here, as 1000 and 5 do in the time-trial records.
        QCOMPARE(records[0], (ProblemRecord{"Ann Lee", "12-12-2026", 1, false, sum, 25}));
        QCOMPARE(app.state.game_score, sum);
        QCOMPARE(app.state.games_played_count, 1);

        // GAME_OVER stays for 80 secondary ticks: shown at 7900 ms and gone at 8000 ms.
        app.time.advance(79 * 100);
        QVERIFY(shown(s, "GAME_OVER"));
        app.time.advance(100);
        QVERIFY(!shown(s, "GAME_OVER"));

        // "show scores" leads to the summary and never deals an eleventh problem.
        const int draws_left = static_cast<int>(app.random.script.size());
        click(s, "start_image");
        QVERIFY(!s.isVisible());
        QVERIFY(app.navigator.find(ScreenId::scores)->isVisible());
        // The problem number stays at 10.
        QCOMPARE(app.state.problem_number, 10);
        QCOMPARE(static_cast<int>(app.random.script.size()), draws_left);
        QCOMPARE(read_all_records(app.services.working_directory).size(), std::size_t(1));
    }

    void a_time_trial_ends_at_the_first_problem_finished_past_its_length()
    {
        TestApp app;
        make_time_trial(app, 150);
        app.state.hint_delay_seconds = 1000;
        threeDM& s = open_game(app, 1);
        QVERIFY(!app.state.ten_problem_mode);
        // 40.9, 60.9 and 49.9 s use 40 + 60 + 49 = 149 whole seconds.
        QCOMPARE(text(s, "Problem_number_label"), QString());
        for (double seconds : {40.9, 60.9, 49.9}) {
            script_deal(app, easy_numbers, easy_target);
            const long long live = deal(app, s);
            ticks(app, 2);
            QCOMPARE(text(s, "Problem_number_label"),
                     QStringLiteral("Time Left %1").arg(150 - s.trial_seconds_used()));
            solve(app, s, easy_solution, live, seconds);
            QCOMPARE(text(s, "start_label"), QStringLiteral("Next Problem "));
            QCOMPARE(text(s, "average_score_label"), QString());
        }
        QCOMPARE(s.trial_seconds_used(), 149);
        // Between problems the clock stands still.
        ticks(app, 430);
        script_deal(app, easy_numbers, easy_target);
        const long long live = deal(app, s);
        ticks(app, 2);
        // One second of the 150 is left when the fourth problem starts.
        QCOMPARE(text(s, "Problem_number_label"), QStringLiteral("Time Left 1"));
        until(app, live + 2000);
        QCOMPARE(text(s, "Problem_number_label"), QStringLiteral("Time Left 0"));
        QVERIFY(s.problem_active());  // the clock running out does not end the problem
        solve(app, s, easy_solution, live, 3.0);
        QCOMPARE(text(s, "start_label"), QStringLiteral("show scores"));
        // Finishing the fourth problem past the limit ends the trial, and start offers the scores.
        QCOMPARE(app.state.problem_number, 4);
    }

    void a_time_trial_without_hints_earns_the_bonus()
    {
        TestApp app;
        make_time_trial(app, 150);
        app.state.hint_delay_seconds = 1000;
        threeDM& s = open_game(app, 1);
        // 100 after 95 s, four times 119 and twice 118: 812 after 7 problems.
        const double times[] = {95.0, 10.0, 10.0, 10.0, 10.0, 10.6, 10.6};
        for (double seconds : times) {
            script_deal(app, easy_numbers, easy_target);
            const long long live = deal(app, s);
            solve(app, s, easy_solution, live, seconds);
        }
        QCOMPARE(text(s, "start_label"), QStringLiteral("show scores"));
        // A trial without hints ends with applause and the bonus screen, not with GAME_OVER.
        QCOMPARE(app.sound.played.back(), Cue::applause);
        QVERIFY(shown(s, "hint_bonus_screen") && !shown(s, "GAME_OVER"));
        QCOMPARE(text(s, "congratulations_label"), QStringLiteral("Congratulations, Ann!!!"));
        QWidget* surface = s.centralWidget();
        auto left = [&](const char* name) { return child(s, name)->mapTo(surface, QPoint()).x(); };
        QCOMPARE(text(s, "your_score_number_label"), QStringLiteral(" 812"));
        QCOMPARE(text(s, "your_bonus_number_label"), QStringLiteral(" 162"));
        // Score plus bonus: 812 + 162 = 974.
        QCOMPARE(text(s, "your_new_score_number_label"), QStringLiteral(" 974"));
        // Both numbers start at x 392 of the surface, so the columns line up.
        QCOMPARE(left("your_score_number_label"), 392);
        QCOMPARE(left("your_new_score_number_label"), 392);
        QCOMPARE(text(s, "total_game_score_label"), QStringLiteral("Total Score  974"));
        // The record stores the total after the bonus, 974.
        QCOMPARE(read_all_records(app.services.working_directory),
                 (std::vector<ProblemRecord>{{"Ann Lee", "12-12-2026", 1, true, 974, 1000}}));
        QCOMPARE(app.state.game_score, 974);

        // The bonus screen stays for 100 secondary ticks and then gives way to GAME_OVER with a
        // cheer, which itself lasts 80 ticks.
        app.time.advance(99 * 100);
        QVERIFY(shown(s, "hint_bonus_screen"));
        app.time.advance(100);
        QVERIFY(!shown(s, "hint_bonus_screen") && shown(s, "GAME_OVER"));
        QCOMPARE(app.sound.played.back(), Cue::cheer);
        app.time.advance(80 * 100);
        QVERIFY(!shown(s, "GAME_OVER"));
    }

    void a_long_name_fits_the_end_of_a_game()
    {
        TestApp app;
        make_time_trial(app, 150);
        app.state.hint_delay_seconds = 1000;
        threeDM& s = open_game(app, 1);
        app.state.player_full_name = "Maximilian-Alexander-Konstantin Papadopoulos";
        app.state.player_name = "Maximilian-Alexander-Konstantin";
        // Reopened after the names change, so the screen shows the long name.
        s.close_by_program();
        app.navigator.open(ScreenId::three_number);
        for (double seconds : {95.0, 10.0, 10.0, 10.0, 10.0, 10.6, 10.6}) {
            script_deal(app, easy_numbers, easy_target);
            const long long live = deal(app, s);
            solve(app, s, easy_solution, live, seconds);
            if (app.state.problem_number == 1)
                save_shot(s, QStringLiteral("three_number_solved"));
        }
        // Checks that the box is shown, that the line starts with the greeting and the long name
        // and ends as expected, and that nothing on the screen is cut off.
        auto fits = [&s](const char* box, const char* line, const QString& before, const QString& after) {
            QVERIFY(shown(s, box));
            const QString said = text(s, line);
            QVERIFY2(said.startsWith(before + "Maximilian") && said.endsWith(after), qPrintable(said));
            const QStringList unfitting = unfitting_parts(s);
            QVERIFY2(unfitting.isEmpty(), qPrintable(unfitting.join(QLatin1Char('\n'))));
        };
        fits("hint_bonus_screen", "congratulations_label", "Congratulations, ", "!!!");
        save_shot(s, QStringLiteral("three_number_bonus_long_name"));
        // 100 secondary ticks bring GAME_OVER after the bonus screen.
        app.time.advance(100 * 100);
        fits("GAME_OVER", "advanced_well_done_label", "Well Done, ", "!!! ");
        save_shot(s, QStringLiteral("three_number_game_over_long_name"));
    }

    void a_time_trial_with_a_hint_has_no_bonus()
    {
        TestApp app;
        make_time_trial(app, 10);
        app.state.hint_delay_seconds = 5;
        threeDM& s = open_game(app, 1);
        script_deal(app, easy_numbers, easy_target);
        const long long live = deal(app, s);
        until(app, live + 5100);
        click(s, "SHOW_FIRST_HINT_IMAGE");
        // Solving at 12 s passes the 10 s trial, so the game ends after this one problem.
        solve(app, s, easy_solution, live, 12.0);
        // Because a hint was taken, there is no applause and no bonus screen; GAME_OVER comes
        // straight away.
        QCOMPARE(app.sound.count(Cue::applause), 0);
        QCOMPARE(app.sound.played.back(), Cue::cheer);
        QVERIFY(shown(s, "GAME_OVER") && !shown(s, "hint_bonus_screen"));
        QCOMPARE(read_all_records(app.services.working_directory),
                 (std::vector<ProblemRecord>{{"Ann Lee", "12-12-2026", 1, true, 100, 5}}));
    }

    void a_record_that_cannot_be_written_is_reported()
    {
        TestApp app;
        std::filesystem::create_directory(app.score_file());  // appending to it must fail, even for root
        make_time_trial(app, 1);
        app.state.games_played_count = 5;
        threeDM& s = open_game(app, 1);
        script_deal(app, easy_numbers, easy_target);
        const long long live = deal(app, s);
        solve(app, s, easy_solution, live, 2.0);
        QCOMPARE(text(s, "start_label"), QStringLiteral("show scores"));
        // The failed append shows one exclamation dialog saying the score was not saved.
        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(app.dialogs.shown[0].kind, FakeDialogs::Kind::exclamation);
        QCOMPARE(app.dialogs.shown[0].title, QStringLiteral("Score Not Saved"));
        QVERIFY(app.dialogs.shown[0].text.contains(QStringLiteral("could not be saved")));
        // The game score in state is still set to the total.
        QCOMPARE(app.state.game_score, s.game_total());
        QVERIFY(s.game_total() > 100);
        // The played-games count stays at 5 when the record cannot be written.
        QCOMPARE(app.state.games_played_count, 5);
    }

    void pressed_feedback_follows_the_mouse()
    {
        TestApp app;
        threeDM& s = open_game(app, 1);
        QWidget* start = child(s, "start_image");
        QTest::mousePress(start, Qt::LeftButton, {}, start->rect().center());
        // Pressing shows the dark picture, and moving off the button hides it.
        QVERIFY(shown(s, "start_dark"));
        QMouseEvent away(QEvent::MouseMove, QPointF(200, 200), start->mapToGlobal(QPointF(200, 200)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(start, &away);
        QVERIFY(!shown(s, "start_dark"));
        QTest::mouseRelease(start, Qt::LeftButton, {}, QPoint(200, 200));
        // The release outside the button counts as no click, so no deal starts.
        QVERIFY(!s.dealing());  // released outside: no click

        script_deal(app, easy_numbers, easy_target);
        deal(app, s);
        QWidget* square = child(s, "puzzle_square(1)");
        QTest::mousePress(square, Qt::LeftButton, {}, square->rect().center());
        QVERIFY(shown(s, "puzzle_square_yellow"));
        // The yellow press frame is drawn 2 pixels left of and 1 pixel above the square.
        QCOMPARE(child(s, "puzzle_square_yellow")->pos(), square->pos() - QPoint(2, 1));
        QTest::mouseRelease(square, Qt::LeftButton, {}, square->rect().center());
        QVERIFY(!shown(s, "puzzle_square_yellow"));
        // A release over the square counts as a click and picks the number.
        QVERIFY(s.entry_started());
    }

    void a_double_click_picks_a_number_once()
    {
        TestApp app;
        threeDM& s = open_game(app, 1);
        script_deal(app, easy_numbers, easy_target);
        deal(app, s);
        app.sound.clear();
        QWidget* square = child(s, "puzzle_square(0)");
        // What a window system delivers for a double click: a click, then a
        // press, the double click and a release.
        const QPoint middle = square->rect().center();
        QTest::mouseClick(square, Qt::LeftButton, {}, middle);
        QTest::mousePress(square, Qt::LeftButton, {}, middle);
        QMouseEvent second(QEvent::MouseButtonDblClick, middle, square->mapToGlobal(middle), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(square, &second);
        QTest::mouseRelease(square, Qt::LeftButton, {}, middle);
        // A single drop2 shows that only one pick happened, despite two presses and a double-click
        // event.
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::drop2});
        QCOMPARE(text(s, "instruction_label"), QStringLiteral("Now click below on the correct operation."));
    }
};

// QTEST_MAIN creates the application object the widget tests need before any screen can be opened.
QTEST_MAIN(TestThreeNumberScreen)
#include "test_three_number_screen.moc"
