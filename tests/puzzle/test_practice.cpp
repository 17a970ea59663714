/*
 * Tests the practice of missed problems at two levels. The first level is MissedProblems on its
 * own: which ended problems it keeps, how it removes duplicates, how a practice deals them in
 * order and how its texts describe a result. The second level is the whole app through TestApp
 * with a fake clock. A practice moves from screen to screen by each problem's game number, ends
 * with a summary window, and leaves the score file, games_played_count and game_finished
 * untouched. The helpers build EndedProblem values and drive a board by clicking its named
 * children and advancing the fake clock so that deals and picks can finish.
 */
#include "app/game_state.h"
#include "fit_check.h"
#include "puzzle/missed_problems.h"
#include "puzzle/puzzle_board.h"
#include "records/score_file.h"
#include "screen_openings.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QtTest>

// Registered so that QTest data columns and QFETCH can carry an EndedProblem by value.
Q_DECLARE_METATYPE(quorvex::EndedProblem)

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// Builds the end of a problem from a scored game, not a practice. With errors and hints left at
// zero it is a clean solve, and the first data row shows that MissedProblems drops a clean solve.
EndedProblem ended(int game_number, std::vector<int> numbers, int target, int errors = 0, int hints = 0)
{
    EndedProblem problem{game_number, std::move(numbers), target, false, "HINT"};
    problem.errors = errors;
    problem.hints_taken = hints;
    return problem;
}

// Rewrites a problem as its practice result. The practice flag makes note() ignore it, while
// practised() can still match it through same_problem. Clearing named_unsolvable_wrongly means the
// result counts only the errors and hints given here.
EndedProblem practised(EndedProblem problem, int errors, int hints)
{
    problem.errors = errors;
    problem.hints_taken = hints;
    problem.named_unsolvable_wrongly = false;
    problem.practice = true;
    return problem;
}

// Level 3, solvable: 3 + 4 = 7, 12 - 7 = 5.
const std::vector<int> three_numbers{3, 4, 12};
constexpr int three_target = 5;
// Level 4 of the four-number game, unsolvable.
const std::vector<int> four_numbers{1, 2, 3, 4};
constexpr int four_target = 50;

// Steps the fake clock 10 ms at a time, for at most 5 s of fake time, until the board reports a
// live problem. A throw stops the calling test, whereas a failed QVERIFY inside this helper would
// only return from the helper.
void until_live(TestApp& app, PuzzleBoard& board)
{
    const long long limit = app.time.now_ms() + 5000;
    while (!board.problem_active() && app.time.now_ms() < limit)
        app.time.advance(10);
    if (!board.problem_active())
        throw std::logic_error("the deal did not finish");
}

// Picks a number or result and lets it land.
void pick(TestApp& app, PuzzleBoard& board, const QString& name)
{
    // The 400 ms wait lets the picked square's value settle before the next click. Operation
    // clicks in solve_three skip it.
    click(board, name);
    app.time.advance(400);
}

// Solves 3, 4, 12 to 5 on the three-number board.
void solve_three(TestApp& app, PuzzleBoard& board)
{
    // Traced: square 0 (3) plus square 1 (4) gives 7 in the first answer. That answer minus square
    // 2 (12) is taken as 12 - 7 = 5, the target.
    pick(app, board, "puzzle_square(0)");
    click(board, "PLUS_OPERATION_LABEL");
    pick(app, board, "puzzle_square(1)");
    pick(app, board, "first_step_answer_label");
    click(board, "second_step_minus_operation_label");
    pick(app, board, "puzzle_square(2)");
}

// Waits for the hint offer and takes it.
void take_hint(TestApp& app, PuzzleBoard& board)
{
    // Waits one second past the configured hint delay so that the offer is surely on screen before
    // its image is clicked.
    app.time.advance((app.state.hint_delay_seconds + 1) * 1000);
    click(board, "SHOW_FIRST_HINT_IMAGE");
    QVERIFY(board.hint_taken());
}

QAction* practice_entry(QWidget& screen)
{
    // The same action name is looked up on every screen. The tests check its enabled state and its
    // "(n)" count.
    return child<QAction>(screen, QStringLiteral("practice_missed"));
}

QString practice_list(TestApp& app)
{
    // Dereferences the navigator's result without a check, so call it only once the practice
    // window has been opened.
    return child<QPlainTextEdit>(*app.navigator.find(ScreenId::practice), "practice_list")->toPlainText();
}

}  // namespace

// Each slot builds its own TestApp or MissedProblems, so no state carries over between slots.
class TestPractice : public QObject {
    Q_OBJECT
private slots:
    // Kept rows have an error, a hint or a wrong UNSOLVABLE call. Dropped rows are a clean solve,
    // a combat game or a practice result.
    void only_missed_problems_of_scored_games_are_kept_data()
    {
        QTest::addColumn<EndedProblem>("problem");
        QTest::addColumn<bool>("kept");
        QTest::newRow("solved cleanly") << ended(1, {3, 4, 8}, 9) << false;
        QTest::newRow("an error") << ended(1, {3, 4, 8}, 9, 1) << true;
        QTest::newRow("a hint") << ended(5, {1, 2, 3, 4}, 24, 0, 1) << true;
        EndedProblem wrong_unsolvable = ended(3, {3, 4, 12}, 5, 1);
        wrong_unsolvable.named_unsolvable_wrongly = true;
        QTest::newRow("a wrong UNSOLVABLE") << wrong_unsolvable << true;
        EndedProblem combat = ended(3, {3, 4, 12}, 5, 2);
        combat.combat = true;
        QTest::newRow("combat") << combat << false;
        QTest::newRow("in practice") << practised(ended(1, {3, 4, 8}, 9), 1, 0) << false;
    }

    // Each row is noted twice, so the second count also checks that an identical problem is stored
    // only once.
    void only_missed_problems_of_scored_games_are_kept()
    {
        QFETCH(EndedProblem, problem);
        QFETCH(bool, kept);
        MissedProblems missed;
        missed.note(problem);
        QCOMPARE(missed.problems().size(), std::size_t(kept ? 1 : 0));
        // The same problem missed again is kept once.
        missed.note(problem);
        QCOMPARE(missed.problems().size(), std::size_t(kept ? 1 : 0));
    }

    // Walks one practice through skipping, dropping, keeping, a late arrival and a restart,
    // checking the queue and the per-turn record.
    void a_practice_deals_in_order_and_keeps_what_is_missed_again()
    {
        MissedProblems missed;
        const EndedProblem first = ended(1, {3, 4, 8}, 9, 1);
        const EndedProblem second = ended(7, {1, 2, 3, 4}, 50, 0, 1);
        const EndedProblem third = ended(3, {3, 4, 12}, 5, 2);
        for (const EndedProblem& p : {first, second, third})
            missed.note(p);
        QVERIFY(!missed.practising());
        QCOMPARE(missed.current(), nullptr);

        missed.begin_practice();
        // The practice starts with the problem noted first.
        QVERIFY(missed.current()->same_problem(first));
        // Another problem's end does not count for this one.
        missed.practised(practised(second, 0, 0));
        QCOMPARE(missed.position(), std::size_t(0));

        missed.practised(practised(first, 0, 0));  // clean: no longer kept
        missed.practised(practised(second, 0, 2));  // missed again: kept
        QVERIFY(missed.current()->same_problem(third));
        QCOMPARE(missed.problems().size(), std::size_t(2));
        // With the first problem dropped as clean, the one missed again moves to the front of the
        // kept list.
        QVERIFY(missed.problems()[0].same_problem(second));
        // A problem missed in a game during the practice waits for the next one.
        missed.note(ended(2, {5, 6, 7}, 8, 1));
        missed.practised(practised(third, 1, 0));
        QVERIFY(!missed.practising());
        // One turn for each problem dealt. The earlier call with the wrong problem added no turn.
        QCOMPARE(missed.turns().size(), std::size_t(3));
        QVERIFY(missed.turns()[0].clean());
        QCOMPARE(how_it_went_text(*missed.turns()[1].practised), std::string("2 hints"));
        QCOMPARE(missed.problems().size(), std::size_t(3));

        // A new practice starts over with what is kept now.
        missed.begin_practice();
        // The previous practice's turns are still reported after begin_practice. The new queue
        // starts at the second problem because the first was dropped.
        QCOMPARE(missed.turns().size(), std::size_t(3));
        QVERIFY(missed.current()->same_problem(second));
    }

    void texts_say_how_a_problem_went()
    {
        EndedProblem problem = ended(3, {3, 4, 12}, 5, 2, 1);
        problem.named_unsolvable_wrongly = true;
        // Counts use the plural from two on, and the wrong UNSOLVABLE call is listed last.
        QCOMPARE(how_it_went_text(problem), std::string("2 errors, 1 hint, UNSOLVABLE named wrongly"));
        QCOMPARE(how_it_went_text(ended(3, {3, 4, 12}, 5)), std::string("no error, no hint"));
        QCOMPARE(problem_text(problem), std::string("Numbers 3, 4, 12, target 5"));
        // The position is zero-based: 0 of 3 is shown as "Practice 1 of 3".
        QCOMPARE(practice_progress_text(0, 3), std::string("Practice 1 of 3"));
    }

    // A missed problem is kept under the game it was dealt for, even when the
    // globals point at another game by the time it ends; and a board plays only
    // a problem of its own shape.
    void a_missed_problem_keeps_the_game_it_was_dealt_for()
    {
        TestApp app;
        sign_in_as(app.state, "Ann Lee");
        app.state.game_number = 3;
        auto& three = app.open<PuzzleBoard>(ScreenId::three_number);
        three.hand_next_deal({three_numbers, three_target, false, "HINT    A + B =  7"});
        click(three, "start_image");
        until_live(app, three);
        // The global game number is changed after the deal, so the kept problem must carry the 3
        // recorded when the deal was made.
        app.state.game_number = 11;  // another window in front, say
        // Naming UNSOLVABLE on a solvable deal is the miss; the problem is then solved so that it
        // ends.
        click(three, "no_solution_image");
        solve_three(app, three);
        QCOMPARE(app.state.missed_problems.problems().size(), std::size_t(1));
        QCOMPARE(app.state.missed_problems.problems()[0].game_number, 3);

        auto& five = app.open<PuzzleBoard>(ScreenId::five_number);
        // A three-number problem handed to the five-number board is refused. It does not enter
        // practice, and no problem goes live even after 2 s.
        five.practise({{three_numbers, three_target, false, "HINT"}, "Practice 1 of 1", {}});
        QVERIFY(!five.practising());
        app.time.advance(2000);
        QVERIFY(!five.problem_active());
    }

    // Missed problems of two games are dealt again in order, each on its own
    // game's screen, and the score file stays as it was.
    void missed_problems_are_replayed_without_a_record()
    {
        TestApp app;
        sign_in_as(app.state, "Ann Lee");
        // A record written before any play gives the later comparison some existing content to
        // stay equal to.
        const ProblemRecord earlier{"Ann Lee", "11-12-2026", 3, false, 830, 15};
        app.write_score_file(format_record(earlier));
        app.state.game_number = 3;
        auto& three = app.open<PuzzleBoard>(ScreenId::three_number);
        // Nothing is kept yet, so the entry starts disabled.
        QVERIFY(!practice_entry(three)->isEnabled());

        // Missed: UNSOLVABLE named for a problem that has an answer.
        three.hand_next_deal({three_numbers, three_target, false, "HINT    A + B =  7"});
        click(three, "start_image");
        until_live(app, three);
        click(three, "no_solution_image");
        solve_three(app, three);
        QVERIFY(!three.problem_active());
        // Named right at once: nothing to practise.
        three.hand_next_deal({{1, 2, 3}, 50, true, "Oops - there is no solution!"});
        click(three, "start_image");
        until_live(app, three);
        click(three, "no_solution_image");
        QVERIFY(!three.problem_active());
        QCOMPARE(practice_entry(three)->text(), QStringLiteral("Practise Missed Problems (1)"));
        QVERIFY(practice_entry(three)->isEnabled());

        // Missed on the four-number screen: a hint.
        trigger(three, "four_number_level(3)");
        auto* four = app.navigator.find_as<PuzzleBoard>(ScreenId::four_number);
        QVERIFY(four && four->isVisible());
        four->hand_next_deal({four_numbers, four_target, true, "Oops - there is no solution!"});
        click(*four, "start_image");
        until_live(app, *four);
        take_hint(app, *four);
        click(*four, "no_solution_image");
        QVERIFY(!four->problem_active());
        QCOMPARE(app.state.missed_problems.problems().size(), std::size_t(2));

        // A player in a time trial practises all the same.
        app.state.time_trial_mode = true;
        app.state.ten_problem_mode = false;
        app.state.game_mode_code = 2;
        // Snapshots taken just before practice so the end can prove that practice changed none of
        // them.
        const std::string file_before = app.read_score_file();
        const int games_before = app.state.games_played_count;
        QSignalSpy three_games(&three, &PuzzleBoard::game_finished);
        QSignalSpy four_games(four, &PuzzleBoard::game_finished);

        // Started from the four-number screen, yet the practice opens the screen of the first kept
        // problem's game, number 3.
        trigger(*four, "practice_missed");
        QVERIFY(!four->isVisible());
        QVERIFY(three.isVisible());
        QCOMPARE(app.state.game_number, 3);
        QVERIFY(three.practising());
        until_live(app, three);
        QCOMPARE(three.current_deal().numbers, three_numbers);
        QCOMPARE(text(three, "puzzle_square(2)"), QStringLiteral("12"));
        QCOMPARE(text(three, "answer_square"), QStringLiteral("5"));
        // Three seconds of fake time pass before the label is read, so the progress text is the
        // one shown once the deal has settled.
        app.time.advance(3000);
        QCOMPARE(text(three, "Problem_number_label"), QStringLiteral("Practice 1 of 2"));
        save_shot(three, "practice_three_number");
        solve_three(app, three);
        QCOMPARE(text(three, "start_label"), QStringLiteral("Next Problem "));
        // Practice shows no running game score.
        QCOMPARE(text(three, "total_game_score_label"), QString());
        // The first problem was solved cleanly in practice, so only the four-number one is still
        // kept.
        QCOMPARE(app.state.missed_problems.problems().size(), std::size_t(1));  // solved cleanly

        // After a practice problem the start button deals the next one, switching to its own
        // screen and game number.
        click(three, "start_image");
        QVERIFY(!three.isVisible());
        QVERIFY(four->isVisible() && four->practising());
        QCOMPARE(app.state.game_number, 8);
        until_live(app, *four);
        QCOMPARE(text(*four, "Problem_number_label"), QStringLiteral("Practice 2 of 2"));
        take_hint(app, *four);
        click(*four, "no_solution_image");
        // After the last practice problem the button reads "start" again.
        QCOMPARE(text(*four, "start_label"), QStringLiteral("start"));

        // The practice window says how it went; the one missed again stays.
        auto* window = app.navigator.find(ScreenId::practice);
        QVERIFY(window && window->isVisible());
        QCOMPARE(text(*window, "summary_label"),
                 QStringLiteral("You practised 2 problems.  Well done: 1 problem solved with no error and no hint.  "
                                "1 problem to practise again."));
        const QStringList lines = practice_list(app).split('\n');
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QStringLiteral("1.   3 Numbers, level 3:   Numbers 3, 4, 12, target 5"));
        QCOMPARE(lines[1].trimmed(),
                 QStringLiteral("First time: 1 error, UNSOLVABLE named wrongly.   Practice: no error, no hint."));
        QCOMPARE(lines[3].trimmed(), QStringLiteral("First time: 1 hint.   Practice: 1 hint."));
        save_shot(*window, "practice_window");
        QVERIFY2(unfitting_parts(*window).isEmpty(), qPrintable(unfitting_parts(*window).join('\n')));
        // The four-number problem took a hint again, so it stays for a later practice.
        QCOMPARE(app.state.missed_problems.problems().size(), std::size_t(1));
        click(*window, "ok_command");

        // Nothing was written, and nothing counted as a game.
        QCOMPARE(app.read_score_file(), file_before);
        QCOMPARE(app.state.games_played_count, games_before);
        QCOMPARE(three_games.count() + four_games.count(), 0);

        // The start button then begins a game of the screen's own.
        four->hand_next_deal({four_numbers, four_target, true, "Oops - there is no solution!"});
        click(*four, "start_image");
        QVERIFY(!four->practising());
        QCOMPARE(app.state.problem_number, 1);
    }

    // Combat mode disables the entry even with a problem kept, while ten-problem mode enables it
    // on both the board and the score summary.
    void combat_has_no_practice()
    {
        TestApp app;
        sign_in_as(app.state, "Ann Lee");
        app.state.missed_problems.note(ended(3, {3, 4, 12}, 5, 1));
        app.state.game_number = 3;
        app.state.combat_mode = true;
        app.state.ten_problem_mode = false;
        app.state.game_mode_code = 3;
        auto& board = app.open<PuzzleBoard>(ScreenId::three_number);
        QVERIFY(!practice_entry(board)->isEnabled());
        // Out of combat it is there, also on the score summary.
        trigger(board, "options_ten_problem");
        QVERIFY(practice_entry(board)->isEnabled());
        auto& scores = app.open<Screen>(ScreenId::scores);
        QVERIFY(practice_entry(scores)->isEnabled());
    }
};

// QTEST_MAIN rather than the GUI-less form because these tests build widgets.
QTEST_MAIN(TestPractice)
#include "test_practice.moc"
