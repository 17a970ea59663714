// Combat games on the three- and four-number screens, played with the keys
// and the mouse on fake time.

#include "fit_check.h"
#include "puzzle/four_number_screen.h"
#include "puzzle/three_number_screen.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QAction>
#include <QtTest>

#include <filesystem>
#include <stdexcept>
#include <vector>

using namespace quorvex;
using namespace quorvex::testing;

// Makes Cue known to Qt's meta-type system, so a Cue can be held in a QVariant.
Q_DECLARE_METATYPE(quorvex::Cue)

namespace {

// The colour the tests expect on a player's name and score boxes while that player is out of the
// current problem, for example while the other player holds the turn.
const QColor light_gray(224, 224, 224);

// One step of a solution, given as the object names of three children of the board: the first
// operand, the operation button and the second operand, clicked in that order.
struct Step {
    const char* first;
    const char* operation;
    const char* second;
};

// What differs between the two screens, for the same game.
struct CombatScreen {
    ScreenId id;
    // Added to the level to give the game number.
    int level_offset;
    // Length of one tick of the screen's main timer. Deals and picks are waited out in these
    // ticks.
    int main_tick_ms;
    // Length of one tick of the timer that runs the countdowns. A timeout is only noticed at the
    // first such tick past the limit, so the tests wait one extra tick.
    int secondary_tick_ms;
    std::vector<int> numbers;
    // The target handed with every deal. The solution reaches it: 3 + 4 = 7 and 7 + 12 = 19, or 1
    // + 2 = 3, 3 + 3 = 6 and 6 × 4 = 24.
    int target;
    std::vector<Step> solution;
    // A first step the tests enter as a wrong one (3 × 4, or 2 − 1). The screen answers it with
    // its error label.
    Step wrong_start;
    QString p_score;  // the caption before P's score
};

// Entry 0 is the three-number screen and entry 1 is the four-number screen. These are the indexes
// that add_screens puts into the "screen" column. Later steps name first_step_answer_label or
// SECOND_STEP_ANSWER_LABEL as an operand, so that each step builds on the answer of the step
// before.
const CombatScreen screens[] = {
    {ScreenId::three_number, 0, 70, 100, {3, 4, 12}, 19,
     {{"puzzle_square(0)", "PLUS_OPERATION_LABEL", "puzzle_square(1)"},
      {"first_step_answer_label", "second_step_plus_operation_label", "puzzle_square(2)"}},
     {"puzzle_square(0)", "TIMES_OPERATION_LABEL", "puzzle_square(1)"},
     "Score "},
    {ScreenId::four_number, 4, 100, 500, {1, 2, 3, 4}, 24,
     {{"puzzle_square(0)", "PLUS_OPERATION_LABEL", "puzzle_square(1)"},
      {"first_step_answer_label", "second_step_plus_operation_label", "puzzle_square(2)"},
      {"SECOND_STEP_ANSWER_LABEL", "third_step_times_operation_label", "puzzle_square(3)"}},
     {"puzzle_square(1)", "MINUS_OPERATION_LABEL", "puzzle_square(0)"},
     "Score  "},
};

// Handed with every deal. The tests expect this text in HINT_LABEL when a problem ends without a
// solution. Its 7 is 3 + 4, the first step on the three-number screen.
const QString hint = QStringLiteral("First step of problem:  A + B =  7");

// Drives one combat game on one screen: it deals the fixed problem, presses keys, clicks children
// by object name and moves the fake clock. It keeps references to the TestApp and to an entry of
// screens, so the TestApp must outlive it.
class Game {
public:
    // Switches the app state to combat with the ten-problem and time-trial modes off, then opens
    // the screen. The game number is level_offset plus level, so level 1 is game 1 on the
    // three-number screen and game 5 on the four-number screen. games_played_count starts at 7 so
    // that later checks can show that a combat game leaves it unchanged.
    Game(TestApp& app, int screen, int level = 1) : app_(app), screen_(screens[screen])
    {
        app.state.combat_mode = true;
        app.state.ten_problem_mode = false;
        app.state.time_trial_mode = false;
        app.state.game_mode_code = 3;
        app.state.game_number = screen_.level_offset + level;
        app.state.player_name = "Ann";
        app.state.player_full_name = "Ann Lee";
        app.state.games_played_count = 7;
        board_ = dynamic_cast<PuzzleBoard*>(&app.navigator.open(screen_.id));
    }

    PuzzleBoard& s() { return *board_; }
    const CombatScreen& screen() const { return screen_; }

    // The count is widened before multiplying. For example, 4 ticks on the four-number screen move
    // the clock 400 ms.
    void main_ticks(int count) { app_.time.advance(static_cast<long long>(count) * screen_.main_tick_ms); }

    // Starts the next problem and runs its deal.
    void deal(bool unsolvable = false)
    {
        // The board is handed the problem before start_image is clicked, so that click deals this
        // problem. The deal is given one main tick more than there are numbers: 4 ticks (280 ms)
        // on the three-number screen. If the problem is not live after that, the throw stops the
        // test before any later step can run against a half-finished deal.
        s().hand_next_deal({screen_.numbers, screen_.target, unsolvable, hint.toStdString()});
        click(s(), QStringLiteral("start_image"));
        main_ticks(static_cast<int>(screen_.numbers.size()) + 1);
        if (!s().problem_active())
            throw std::logic_error("the deal did not finish");
    }

    // Sends one key click to the board. The tests use both lower-case and upper-case player keys.
    void press(char key) { QTest::keyClick(&s(), key); }

    // After the click, three main ticks pass before anything else happens: 210 ms on the
    // three-number screen and 300 ms on the four-number screen.
    void pick(const char* name)
    {
        click(s(), QString::fromLatin1(name));
        main_ticks(3);
    }

    // Only the two operand clicks wait out main ticks. The operation click is sent straight after
    // the first pick.
    void enter(const Step& step)
    {
        pick(step.first);
        click(s(), QString::fromLatin1(step.operation));
        pick(step.second);
    }

    // Enters the steps in table order. Each step after the first takes the answer of the step
    // before as its first operand, so this order cannot be changed.
    void solve()
    {
        for (const Step& step : screen_.solution)
            enter(step);
    }

    // The key, then the solution: a point for that player.
    void win_problem(char key)
    {
        deal();
        press(key);
        solve();
    }

    // Moves the fake time on to `seconds` after `since_ms`.
    void until(long long since_ms, double seconds)
    {
        // The clock is moved by the difference to an absolute time, so several calls can measure
        // from the same stamp. For example, with since_ms = 1000 and seconds = 8.4, the clock ends
        // at 9400 ms.
        app_.time.advance(since_ms + static_cast<long long>(seconds * 1000) - app_.time.now_ms());
    }

    QString text_of(const char* name) { return text(s(), QString::fromLatin1(name)); }
    bool shows(const char* name) { return shown(s(), QString::fromLatin1(name)); }
    QColor colour_of(const char* name) { return background(s(), QString::fromLatin1(name)); }
    // Returns an empty string while the label is hidden, so a test can check that no countdown is
    // showing with isEmpty.
    QString countdown() { return shows("average_score_label") ? text_of("average_score_label") : QString(); }
    // For example, -1 gives "Score -1" on the three-number screen and "Score  -1" on the
    // four-number screen.
    QString p_score(int score) { return screen_.p_score + QString::number(score); }

    // Gives the cursor over each puzzle square in order, for comparison against all_numbers of a
    // single shape.
    std::vector<Qt::CursorShape> number_pointers()
    {
        std::vector<Qt::CursorShape> shapes;
        for (std::size_t i = 0; i < screen_.numbers.size(); ++i)
            shapes.push_back(pointer(s(), QStringLiteral("puzzle_square(%1)").arg(i)));
        return shapes;
    }
    std::vector<Qt::CursorShape> all_numbers(Qt::CursorShape shape)
    {
        return std::vector<Qt::CursorShape>(screen_.numbers.size(), shape);
    }

    // grab renders the board, so its layout is in place before the parts are measured. If the
    // check fails, its message lists the parts that do not fit, one per line.
    void expect_fit()
    {
        s().grab();
        const QStringList unfitting = unfitting_parts(s());
        QVERIFY2(unfitting.isEmpty(), qPrintable(unfitting.join(QLatin1Char('\n'))));
    }

private:
    TestApp& app_;
    // Refers into the static screens table, so it stays valid for the life of the Game.
    const CombatScreen& screen_;
    PuzzleBoard* board_;
};

// Every *_data slot that calls this runs its test once for each screen, with the index into
// screens as the row value.
void add_screens()
{
    QTest::addColumn<int>("screen");
    QTest::newRow("three numbers") << 0;
    QTest::newRow("four numbers") << 1;
}

}  // namespace

// Each test builds its own TestApp, so the state, the sounds and the fake clock start fresh.
class TestCombatScreen : public QObject {
    Q_OBJECT
private slots:
    void a_problem_goes_live_waiting_for_a_key_data() { add_screens(); }
    void a_problem_goes_live_waiting_for_a_key()
    {
        QFETCH(int, screen);
        TestApp app;
        Game g(app, screen, 3);
        // The deal is done by hand here rather than with deal(), so that a key can be pressed
        // before the deal has finished.
        g.s().hand_next_deal({g.screen().numbers, g.screen().target, false, hint.toStdString()});
        click(g.s(), QStringLiteral("start_image"));
        // The problem number is shown as soon as start is clicked, before the deal runs.
        QCOMPARE(g.text_of("Problem_number_label"), QStringLiteral("Problem  1"));
        // A key during the deal does not count.
        g.press('p');
        // After the deal the problem is live and no turn is held. This shows that the earlier 'p'
        // was ignored.
        g.main_ticks(static_cast<int>(g.screen().numbers.size()) + 1);
        QVERIFY(g.s().problem_active());
        QVERIFY(!g.s().referee().turn());

        const QStringList players = {"q_player_label", "q_player_score_label", "p_player_label",
                                     "p_player_score_label", "q_combat_instructions_label",
                                     "p_combat_instructions_label", "skip_problem_command"};
        // shown_of returns the listed names that are shown, so equality means every one of the
        // seven is visible.
        QCOMPARE(shown_of(g.s(), players), players);
        QCOMPARE(g.text_of("p_combat_instructions_label"),
                 QStringLiteral("P Player - if you see the answer, press the \"P\" key. "));
        QCOMPARE(g.text_of("q_combat_instructions_label"),
                 QStringLiteral("Q Player - if you see the answer, press the \"Q\" key. "));
        QCOMPARE(g.text_of("p_player_score_label"), g.p_score(0));
        QCOMPARE(g.text_of("q_player_score_label"), QStringLiteral("Score 0"));
        QCOMPARE(g.colour_of("p_player_label"), QColor(Qt::black));
        QVERIFY(!g.shows("p_player_border_shape") && !g.shows("q_player_border_shape"));
        // Q stands left of P; the invitations lie under the boxes, Q's above P's.
        QVERIFY(place(g.s(), "q_player_label").x() < place(g.s(), "p_player_label").x());
        QVERIFY(place(g.s(), "q_combat_instructions_label").y() > place(g.s(), "q_player_score_label").y());
        QVERIFY(place(g.s(), "q_combat_instructions_label").y() < place(g.s(), "p_combat_instructions_label").y());
        QVERIFY(!g.shows("instruction_label") && !g.shows("score_label"));
        // With no turn held, the cursor over every number and over UNSOLVABLE is the forbidden
        // one.
        QCOMPARE(g.number_pointers(), g.all_numbers(Qt::ForbiddenCursor));
        QCOMPARE(pointer(g.s(), "no_solution_image"), Qt::ForbiddenCursor);

        // Nobody has the turn: UNSOLVABLE only beeps, and the numbers refuse.
        app.sound.clear();
        click(g.s(), "no_solution_image");
        QCOMPARE(app.sound.beeps, 1);
        QVERIFY(g.shows("no_solution_image"));
        click(g.s(), "puzzle_square(0)");
        // A refused number plays the error cue rather than a beep, and no entry is started.
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::m_error});
        QVERIFY(!g.s().entry().entry_started());
        g.expect_fit();
    }

    void a_slow_player_loses_a_point_and_the_other_may_steal_once_data() { add_screens(); }
    void a_slow_player_loses_a_point_and_the_other_may_steal_once()
    {
        QFETCH(int, screen);
        TestApp app;
        Game g(app, screen);
        g.deal();
        // The 8-second limit for the first pick is measured from this key press.
        const long long pressed = app.time.now_ms();
        g.press('p');
        QCOMPARE(g.text_of("instruction_label"), QStringLiteral("Player P please click on first number of your solution."));
        QVERIFY(g.shows("p_player_border_shape") && !g.shows("q_player_border_shape"));
        QCOMPARE(g.colour_of("q_player_label"), light_gray);
        QCOMPARE(g.colour_of("q_player_score_label"), light_gray);
        QVERIFY(!g.shows("p_combat_instructions_label") && !g.shows("q_combat_instructions_label"));
        QVERIFY(!g.shows("skip_problem_command"));
        QCOMPARE(g.number_pointers(), g.all_numbers(Qt::PointingHandCursor));
        QCOMPARE(g.countdown(), QStringLiteral("Time Left 8"));
        // Q's key does nothing now.
        g.press('q');
        QCOMPARE(g.s().referee().turn(), std::optional<Player>(Player::p));

        // Still P's turn at 8.4 s, rounded to 8.
        g.until(pressed, 8.4);
        // The display already reads 0 here, yet no point has been lost.
        QCOMPARE(g.countdown(), QStringLiteral("Time Left 0"));
        QCOMPARE(g.text_of("p_player_score_label"), g.p_score(0));
        // Lost at the first tick past 8.5 s.
        g.until(pressed, 8.5 + g.screen().secondary_tick_ms / 1000.0);
        QCOMPARE(g.text_of("instruction_label"), QStringLiteral("Sorry, Player P, you took too long to answer."));
        QCOMPARE(g.text_of("p_player_score_label"), g.p_score(-1));
        // In combat, total_game_score_label carries P's total and time_bonus carries Q's.
        QCOMPARE(g.text_of("total_game_score_label"), QStringLiteral("P's Score  -1"));
        QCOMPARE(g.colour_of("p_player_label"), light_gray);
        QCOMPARE(g.colour_of("q_player_label"), QColor(Qt::black));
        QVERIFY(!g.shows("p_player_border_shape"));
        QVERIFY(g.shows("q_combat_instructions_label") && !g.shows("p_combat_instructions_label"));
        QVERIFY(g.shows("skip_problem_command") && child(g.s(), "skip_problem_command")->isEnabled());
        // The loss starts a 15-second steal time, which is shown in the same label as the turn
        // countdown.
        QCOMPARE(g.countdown(), QStringLiteral("Steal Time 15"));
        QCOMPARE(g.number_pointers(), g.all_numbers(Qt::ForbiddenCursor));
        g.expect_fit();

        // P's key no longer counts in this problem; Q steals.
        g.press('P');
        QVERIFY(!g.s().referee().turn());
        // Q's own limit for the first pick is measured from this steal.
        const long long stolen = app.time.now_ms();
        g.press('Q');
        QCOMPARE(g.text_of("instruction_label"),
                 QStringLiteral("Player Q please click on the first number of your solution."));
        QVERIFY(g.shows("q_player_border_shape") && !g.shows("skip_problem_command"));
        QCOMPARE(g.number_pointers(), g.all_numbers(Qt::PointingHandCursor));

        // Q is slow too: the first step of the solution, and no third turn.
        app.sound.clear();
        // 9.1 s is past 8.5 s plus one countdown tick on both screens (8.6 s and 9.0 s).
        g.until(stolen, 9.1);
        QCOMPARE(g.text_of("q_player_score_label"), QStringLiteral("Score -1"));
        QCOMPARE(g.text_of("time_bonus"), QStringLiteral("Q's Score  -1"));
        QVERIFY(g.shows("HINT_LABEL"));
        QCOMPARE(g.text_of("HINT_LABEL"), hint);
        QCOMPARE(g.text_of("instruction_label"), QStringLiteral("Please click on next problem button."));
        QCOMPARE(g.text_of("start_label"), QStringLiteral("Next Problem"));
        QVERIFY(g.shows("start_image") && !g.shows("skip_problem_command") && !g.shows("no_solution_image"));
        QCOMPARE(g.colour_of("p_player_label"), light_gray);
        QCOMPARE(g.colour_of("q_player_label"), light_gray);
        // Losing the steal plays no beep.
        QCOMPARE(app.sound.beeps, 0);
        // After both players have lost, no key of either player, in either case, takes a turn.
        for (char key : {'p', 'q', 'P', 'Q'})
            g.press(key);
        QVERIFY(!g.s().referee().turn());
        QCOMPARE(g.text_of("instruction_label"), QStringLiteral("Please click on next problem button."));
        // Two main ticks later, no countdown is left on show.
        g.main_ticks(2);
        QVERIFY(!g.shows("average_score_label"));

        // The next problem keeps the scores.
        g.deal();
        QCOMPARE(g.text_of("Problem_number_label"), QStringLiteral("Problem  2"));
        QVERIFY(!g.shows("HINT_LABEL") && !g.shows("instruction_label"));
        QCOMPARE(g.colour_of("p_player_label"), QColor(Qt::black));
        QCOMPARE(g.text_of("p_player_score_label"), g.p_score(-1));
    }

    void a_wrong_step_costs_a_point_only_at_its_button_data() { add_screens(); }
    void a_wrong_step_costs_a_point_only_at_its_button()
    {
        QFETCH(int, screen);
        TestApp app;
        Game g(app, screen);
        g.deal();
        g.press('q');
        // Q starts with the wrong step, 3 × 4 or 2 − 1.
        g.enter(g.screen().wrong_start);
        QCOMPARE(g.text_of("first_step_error_label"), QStringLiteral("Oops, you are wrong. Click to continue"));
        // Both player boxes are hidden while the error label waits.
        QVERIFY(!g.shows("q_player_label") && !g.shows("p_player_label"));

        // No timeout while the error waits, however long.
        app.time.advance(90 * 1000);
        // 90 s is far past both the 8-second and the 40-second limits, yet Q keeps the turn and
        // the point.
        QCOMPARE(g.s().referee().score(Player::q), 0);
        QCOMPARE(g.s().referee().turn(), std::optional<Player>(Player::q));
        QVERIFY(g.shows("first_step_error_label"));

        // The button passes the turn: the board is as dealt, both boxes are back.
        app.sound.clear();
        // The point is charged only at this click.
        click(g.s(), "first_step_error_image");
        QCOMPARE(g.text_of("q_player_score_label"), QStringLiteral("Score -1"));
        QCOMPARE(g.text_of("time_bonus"), QStringLiteral("Q's Score  -1"));
        QVERIFY(!g.shows("first_step_error_label") && !g.shows("first_step_first_label"));
        QVERIFY(!g.shows("step_one_label"));
        QVERIFY(!g.s().entry().entry_started());
        // All the dealt numbers are available again.
        QCOMPARE(g.s().entry().available().size(), g.screen().numbers.size());
        QCOMPARE(background(g.s(), "puzzle_square(0)"), QColor(0, 255, 0));
        QVERIFY(g.shows("q_player_label") && g.shows("p_player_label"));
        QVERIFY(g.shows("p_combat_instructions_label"));
        QCOMPARE(g.countdown(), QStringLiteral("Steal Time 15"));
        QCOMPARE(app.sound.beeps, 0);

        // P steals and solves: a point for P, and the next problem is offered.
        app.sound.clear();
        g.press('p');
        g.solve();
        QCOMPARE(g.text_of("p_player_score_label"), g.p_score(1));
        QCOMPARE(g.text_of("total_game_score_label"), QStringLiteral("P's Score  1"));
        QVERIFY(g.shows("correct_image") && g.shows("start_image"));
        QVERIFY(g.text_of("start_label").startsWith(QStringLiteral("Next Problem")));
        QVERIFY(!g.shows("average_score_label"));
        QVERIFY(!g.shows("score_label"));
        // One tada is played for each step: 2 on the three-number screen and 3 on the four-number
        // screen.
        QCOMPARE(app.sound.count(Cue::tada), static_cast<int>(g.screen().solution.size()));
    }

    void the_answer_clock_clears_the_board_data() { add_screens(); }
    void the_answer_clock_clears_the_board()
    {
        QFETCH(int, screen);
        TestApp app;
        Game g(app, screen);
        g.deal();
        g.press('p');
        // 20 main ticks (1.4 s or 2 s) is well within the 8-second limit for the first pick, so P
        // still holds the turn.
        g.main_ticks(20);
        // Once the first number is picked, the answer clock runs from this moment.
        const long long first_pick = app.time.now_ms();
        g.pick(g.screen().solution[0].first);
        click(g.s(), QString::fromLatin1(g.screen().solution[0].operation));
        QVERIFY(g.shows("first_step_first_label"));
        g.until(first_pick, 1.2);
        // At 1.2 s after the first pick, the label reads 39.
        QCOMPARE(g.countdown(), QStringLiteral("Time Left 39"));

        // Still P's turn at 40.4 s, lost at the first tick past 40.5 s.
        g.until(first_pick, 40.4);
        QCOMPARE(g.countdown(), QStringLiteral("Time Left 0"));
        QVERIFY(g.s().entry().entry_started());
        g.until(first_pick, 40.5 + g.screen().secondary_tick_ms / 1000.0);
        QCOMPARE(g.text_of("instruction_label"), QStringLiteral("Sorry, Player P, you took too long to answer."));
        QCOMPARE(g.text_of("p_player_score_label"), g.p_score(-1));
        // The timeout clears the half-entered step and gives back every number.
        QVERIFY(!g.s().entry().entry_started());
        QVERIFY(!g.shows("first_step_first_label") && !g.shows("first_step_operation_plus"));
        QCOMPARE(g.s().entry().available().size(), g.screen().numbers.size());
        QVERIFY(g.shows("p_player_label") && g.shows("q_player_label") && g.shows("q_combat_instructions_label"));
        QCOMPARE(g.number_pointers(), g.all_numbers(Qt::ForbiddenCursor));
    }

    void skip_problem_before_any_key_changes_no_score_data() { add_screens(); }
    void skip_problem_before_any_key_changes_no_score()
    {
        QFETCH(int, screen);
        TestApp app;
        Game g(app, screen);
        g.deal();
        // Skipping before any key plays only the musica cue and charges no one.
        app.sound.clear();
        click(g.s(), "skip_problem_command");
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::musica});
        QVERIFY(!g.shows("skip_problem_command"));
        QVERIFY(!g.shows("p_combat_instructions_label") && !g.shows("q_combat_instructions_label"));
        QCOMPARE(g.colour_of("p_player_label"), light_gray);
        QCOMPARE(g.colour_of("q_player_score_label"), light_gray);
        QVERIFY(g.shows("HINT_LABEL"));
        QCOMPARE(g.text_of("instruction_label"), QStringLiteral("Please click on next problem button."));
        QCOMPARE(g.text_of("start_label"), QStringLiteral("Next Problem"));
        // The players may look up every solution of the skipped problem.
        QVERIFY(child<QAction>(g.s(), "help_solutions")->isEnabled());
        // After the skip, neither key takes a turn, and both totals stay at 0.
        g.press('p');
        g.press('q');
        QVERIFY(!g.s().referee().turn());
        QCOMPARE(g.text_of("total_game_score_label"), QStringLiteral("P's Score  0"));
        QCOMPARE(g.text_of("time_bonus"), QStringLiteral("Q's Score  0"));
        QCOMPARE(g.text_of("p_player_score_label"), g.p_score(0));
    }

    void skip_problem_during_a_steal_data() { add_screens(); }
    void skip_problem_during_a_steal()
    {
        QFETCH(int, screen);
        TestApp app;
        Game g(app, screen);
        // The steal timeout is caught at the first countdown tick past 8.5 s, so waits are
        // measured from 8.5 s plus one tick.
        const double tick = g.screen().secondary_tick_ms / 1000.0;
        g.deal();
        long long pressed = app.time.now_ms();
        g.press('p');
        g.until(pressed, 8.5 + tick);
        click(g.s(), "skip_problem_command");
        QVERIFY(g.shows("HINT_LABEL") && !g.shows("q_combat_instructions_label"));
        QCOMPARE(g.colour_of("q_player_label"), light_gray);
        // The steal time runs on in view, and its end changes nothing.
        g.until(pressed, 8.5 + tick + 2);
        QCOMPARE(g.countdown(), QStringLiteral("Steal Time 13"));
        app.sound.clear();
        // At 16 s the steal time is over. It plays no sound and leaves Q's score at 0.
        g.until(pressed, 8.5 + tick + 16);
        QVERIFY(g.countdown().isEmpty());
        QVERIFY(app.sound.played.empty());
        QCOMPARE(g.text_of("instruction_label"), QStringLiteral("Please click on next problem button."));
        QCOMPARE(g.text_of("start_label"), QStringLiteral("Next Problem"));
        QCOMPARE(g.s().referee().score(Player::q), 0);

        // A problem started while a skipped steal time runs is left alone by it.
        g.deal();
        pressed = app.time.now_ms();
        g.press('q');
        g.until(pressed, 8.5 + tick);
        click(g.s(), "skip_problem_command");
        g.deal();
        // 20 s later the old steal time is long over, and the new problem still waits for a key
        // with both players in black.
        g.until(pressed, 8.5 + tick + 20);
        QVERIFY(!g.shows("HINT_LABEL") && g.shows("skip_problem_command"));
        QVERIFY(g.shows("p_combat_instructions_label") && g.shows("q_combat_instructions_label"));
        QCOMPARE(g.colour_of("p_player_label"), QColor(Qt::black));
    }

    void p_at_4_points_names_unsolvable_and_wins_data() { add_screens(); }
    void p_at_4_points_names_unsolvable_and_wins()
    {
        QFETCH(int, screen);
        TestApp app;
        Game g(app, screen, 3);
        // P wins four problems in a row, and the score rises by one each time.
        for (int won = 1; won <= 4; ++won) {
            g.win_problem('p');
            QCOMPARE(g.text_of("p_player_score_label"), g.p_score(won));
        }
        QCOMPARE(g.text_of("total_game_score_label"), QStringLiteral("P's Score  4"));

        // This deal is marked unsolvable, so P naming it UNSOLVABLE is right and scores the fifth
        // point.
        g.deal(true);
        g.press('p');
        QCOMPARE(pointer(g.s(), "no_solution_image"), Qt::PointingHandCursor);
        app.sound.clear();
        click(g.s(), "no_solution_image");
        QCOMPARE(g.text_of("p_player_score_label"), g.p_score(5));
        QVERIFY(g.shows("GAME_OVER"));
        QCOMPARE(g.text_of("advanced_well_done_label"), QStringLiteral("Well Done, Player P!!! "));
        QCOMPARE(g.text_of("start_label"), QStringLiteral("Play Again"));
        QCOMPARE(g.text_of("instruction_label"),
                 QStringLiteral("Click on the Play Again button to start another game."));
        // Winning the game plays musica, then tada, then cheer.
        QCOMPARE(app.sound.played, (std::vector<Cue>{Cue::musica, Cue::tada, Cue::cheer}));
        // Combat keeps no record.
        QVERIFY(!std::filesystem::exists(app.score_file()));
        QCOMPARE(app.state.games_played_count, 7);
        g.expect_fit();

        // Play Again: a new game, its first problem dealt at once.
        g.s().hand_next_deal({g.screen().numbers, g.screen().target, false, hint.toStdString()});
        click(g.s(), "start_image");
        QCOMPARE(g.text_of("p_player_score_label"), g.p_score(0));
        QCOMPARE(g.text_of("total_game_score_label"), QStringLiteral("P's Score  0"));
        QCOMPARE(g.text_of("Problem_number_label"), QStringLiteral("Problem  1"));
        QVERIFY(g.s().dealing());
        QVERIFY(!g.shows("GAME_OVER"));
        g.main_ticks(static_cast<int>(g.screen().numbers.size()) + 1);
        QVERIFY(g.s().problem_active() && g.shows("p_combat_instructions_label"));
    }

    void a_game_may_end_with_a_negative_score_data() { add_screens(); }
    void a_game_may_end_with_a_negative_score()
    {
        QFETCH(int, screen);
        TestApp app;
        Game g(app, screen, 3);
        // P names a solvable problem UNSOLVABLE, Q cannot solve it either.
        g.deal();
        g.press('p');
        click(g.s(), "no_solution_image");
        QCOMPARE(g.text_of("instruction_label"),
                 QStringLiteral("Oops, there is an answer.  Click on the correct number."));
        QCOMPARE(g.text_of("p_player_score_label"), g.p_score(-1));
        // UNSOLVABLE is out for the steal.
        QVERIFY(!g.shows("no_solution_image"));
        g.press('q');
        g.enter(g.screen().wrong_start);
        // The wrong step costs Q a point. Since both players have now lost, the hint is shown.
        click(g.s(), "first_step_error_image");
        QVERIFY(g.shows("HINT_LABEL"));
        QCOMPARE(g.text_of("q_player_score_label"), QStringLiteral("Score -1"));

        // Five wins take Q from -1 to 4, one short of the 5 points that end the game.
        for (int won = 0; won < 5; ++won)
            g.win_problem('q');
        QCOMPARE(g.text_of("q_player_score_label"), QStringLiteral("Score 4"));
        QVERIFY(!g.shows("GAME_OVER"));
        // The sixth win reaches 5 and ends the game, while P is still at -1.
        g.win_problem('q');
        QCOMPARE(g.text_of("q_player_score_label"), QStringLiteral("Score 5"));
        QCOMPARE(g.text_of("p_player_score_label"), g.p_score(-1));
        QVERIFY(g.shows("GAME_OVER"));
        QCOMPARE(g.text_of("advanced_well_done_label"), QStringLiteral("Well Done, Player Q!!! "));
        QVERIFY(!std::filesystem::exists(app.score_file()));
    }

    // The help states the rules the referee plays by.
    void the_combat_help_states_the_rules()
    {
        TestApp app;
        Game g(app, 0);
        trigger(g.s(), QStringLiteral("help_combat_instructions"));
        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));
        const QString rules = app.dialogs.shown.front().text;
        // Each limit is read from a default CombatLimits, so the help text has to carry the values
        // the referee plays by.
        const CombatLimits limits;
        for (const QString& rule :
             {QStringLiteral("\"P\" or \"Q\""), QStringLiteral("%1 seconds to click").arg(limits.first_pick),
              QStringLiteral("%1 seconds from then").arg(limits.answer),
              QStringLiteral("%1 seconds to press").arg(limits.steal), QStringLiteral("Skip Problem"),
              QStringLiteral("UNSOLVABLE"), QStringLiteral("reach 5 points wins"),
              QStringLiteral("not saved")})
            QVERIFY2(rules.contains(rule), qPrintable(rule));
    }

    // The same three clicks on the player boxes give 3 beeps on the three-number screen and none
    // on the four-number screen.
    void a_click_on_the_boxes_beeps_on_the_three_number_screen_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("beeps");
        QTest::newRow("three numbers") << 0 << 3;
        QTest::newRow("four numbers") << 1 << 0;
    }
    void a_click_on_the_boxes_beeps_on_the_three_number_screen()
    {
        QFETCH(int, screen);
        QFETCH(int, beeps);
        TestApp app;
        Game g(app, screen);
        g.deal();
        app.sound.clear();
        for (const char* name : {"p_player_label", "q_player_score_label", "q_combat_instructions_label"})
            click(g.s(), QString::fromLatin1(name));
        QCOMPARE(app.sound.beeps, beeps);
        // These clicks play no cue and give no one the turn.
        QVERIFY(app.sound.played.empty());
        QVERIFY(!g.s().referee().turn());
    }
};

// The class is declared in this source file, so its moc output is included below.
QTEST_MAIN(TestCombatScreen)
#include "test_combat_screen.moc"
