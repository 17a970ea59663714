/*
 * Tests the window that lists every way to solve the most recently ended problem, both through a
 * puzzle board's help entry and by handing problems to the window directly. A TestApp supplies a
 * fake clock, navigator and dialog record. The helpers find the solutions text box and the help
 * action by object name. end_unsolvable_problem hands the board a chosen deal, starts it, advances
 * the fake clock until the problem goes live and then names it unsolvable, which ends it. The
 * first test runs on three- and four-number boards and checks when the entry is enabled, what the
 * window shows, that an open window follows later endings and that OK closes only the window. The
 * second test shows problems directly and checks the summary line, the step lines and that nothing
 * is cut off.
 */
#include "fit_check.h"
#include "puzzle/solutions_window.h"
#include "puzzle/puzzle_board.h"
#include "screen_openings.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QtTest>

// ScreenId is used as a QTest data column and read back with QFETCH, and both need the type
// registered as a metatype.
Q_DECLARE_METATYPE(quorvex::ScreenId)

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// The findChild result is dereferenced without a check, so the window must contain a
// QPlainTextEdit with exactly this object name; otherwise the test crashes instead of failing.
QString list_text(SolutionsWindow& window)
{
    return window.findChild<QPlainTextEdit*>(QStringLiteral("solutions_list"))->toPlainText();
}

// Returns null when the screen has no action of that name; the caller checks the result with
// QVERIFY before it uses it.
QAction* solutions_entry(QWidget& screen)
{
    return screen.findChild<QAction*>(QStringLiteral("help_solutions"));
}

// Deals `numbers` as an unsolvable problem and names it UNSOLVABLE, which
// ends it.
void end_unsolvable_problem(TestApp& app, PuzzleBoard& screen, std::vector<int> numbers, int target)
{
    // The true flag marks the handed deal as unsolvable, and the string is its hint text; the next
    // click on start deals this hand instead of a generated one.
    screen.hand_next_deal({std::move(numbers), target, true, "Oops - there is no solution!"});
    click(screen, QStringLiteral("start_image"));
    // Advances the fake clock in 10 ms steps until the board goes live, stopping at 60000 ms on
    // that clock so a deal that never finishes fails the QVERIFY below rather than looping
    // forever.
    while (!screen.problem_active() && app.time.now_ms() < 60000)
        app.time.advance(10);
    // A failing QVERIFY in this void helper records the failure and returns from the helper only;
    // the calling test then goes on with a board in an unexpected state.
    QVERIFY(screen.problem_active());
    // The deal really is unsolvable, so naming it so is the right answer and ends the problem,
    // which the next line checks.
    click(screen, QStringLiteral("no_solution_image"));
    QVERIFY(!screen.problem_active());
}

}  // namespace

class TestSolutionsWindow : public QObject {
    Q_OBJECT
private slots:
    // Each row gives the board to open, the game number stored in state before it opens, the
    // numbers to deal and the expected game label and first line of the list for target 50. Game
    // number 8 goes with "level 4" on the four-number board, so the label does not simply repeat
    // the game number. Neither set of numbers can reach 50, so the list opens with the closest
    // value below it.
    void the_help_entry_shows_the_problem_that_ended_last_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<int>("game_number");
        QTest::addColumn<std::vector<int>>("numbers");
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("closest");
        QTest::newRow("three numbers") << ScreenId::three_number << 3 << std::vector<int>{1, 2, 3}
                                       << "3 Numbers, level 3" << "Closest below 50: (1 + 2) × 3 = 9.";
        QTest::newRow("four numbers") << ScreenId::four_number << 8 << std::vector<int>{1, 2, 3, 4}
                                      << "4 Numbers, level 4" << "Closest below 50: ((1 + 2) × 4) × 3 = 36.";
    }

    // Runs once per data row, each time with a fresh TestApp, so no ended problem carries over
    // between the three-number and four-number runs.
    void the_help_entry_shows_the_problem_that_ended_last()
    {
        QFETCH(ScreenId, screen);
        QFETCH(int, game_number);
        QFETCH(std::vector<int>, numbers);
        QFETCH(QString, game);
        QFETCH(QString, closest);
        TestApp app;
        sign_in_as(app.state, "Ann Lee");
        // The game number goes into shared state before the board is opened, so the board sees it
        // from the start.
        app.state.game_number = game_number;
        auto& board = app.open<PuzzleBoard>(screen);
        QAction* entry = solutions_entry(board);
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("Solutions of the Last Problem"));
        QVERIFY(!entry->isEnabled());  // nothing has ended yet

        // Enabled once a problem has ended.
        end_unsolvable_problem(app, board, numbers, 50);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        // Triggering the entry opens the window through the navigator, so the test finds it there
        // under its screen id instead of holding a pointer of its own.
        auto* window = app.navigator.find_as<SolutionsWindow>(ScreenId::solutions);
        QVERIFY(window && window->isVisible());
        // The window holds a copy of the ended problem, and its numbers must match the deal
        // exactly, in order.
        QCOMPARE(window->problem()->numbers, numbers);
        QCOMPARE(text(*window, "game_label"), game);
        // Squares are numbered from 0. With three numbers, square 2 shows 3 and square 3 must be
        // hidden; with four numbers, square 3 shows 4 and square 4 is hidden. So the window shows
        // exactly as many squares as numbers were dealt.
        QCOMPARE(text(*window, "number_square(0)"), QStringLiteral("1"));
        QCOMPARE(text(*window, QStringLiteral("number_square(%1)").arg(numbers.size() - 1)),
                 QString::number(numbers.back()));
        QCOMPARE(shown(*window, QStringLiteral("number_square(%1)").arg(numbers.size())), false);
        QCOMPARE(text(*window, "target_square"), QStringLiteral("50"));
        QCOMPARE(text(*window, "summary_label"), QStringLiteral("There is no way to reach 50. Here is why:"));
        // Only the opening line is compared, because the full explanation that follows it is not
        // fixed by this test.
        QVERIFY(list_text(*window).startsWith(closest));
        // The screenshot name includes the number count, so the two data rows save separate
        // pictures instead of overwriting one.
        save_shot(*window, QStringLiteral("solutions_unsolvable_%1").arg(numbers.size()));

        // A window left open follows the next problem to end.
        end_unsolvable_problem(app, board, numbers, 49);
        QCOMPARE(text(*window, "target_square"), QStringLiteral("49"));

        // Its OK closes it without the quit question; the game stays.
        click(*window, "ok_command");
        QVERIFY(!window->isVisible());
        QVERIFY(board.isVisible());
        // No dialog was recorded, which shows that closing this window asks no quit question.
        QVERIFY(app.dialogs.shown.empty());
    }

    // Opens the window on its own, with no game and no ended problem, and then feeds it problems
    // directly through show_problem.
    void solutions_are_listed_with_their_steps()
    {
        TestApp app;
        auto& window = app.open<SolutionsWindow>(ScreenId::solutions);
        QCOMPARE(text(window, "summary_label"),
                 QStringLiteral("No problem has ended yet. Finish one, then look here again."));
        // With no problem to show, the target square stays hidden along with the summary's count.
        QVERIFY(!shown(window, "target_square"));

        // A solvable problem (the false flag) with 3, 4 and 12 and target 19; the summary reports
        // three solutions.
        window.show_problem({1, {3, 4, 12}, 19, false});
        QCOMPARE(text(window, "summary_label"), QStringLiteral("3 ways to reach 19:"));
        // The first entry shows the whole expression after its number, and the indented next line
        // spells out its single steps: 3 + 12 = 15, then 15 + 4 = 19.
        QCOMPARE(list_text(window).split(QLatin1Char('\n')).mid(0, 2),
                 (QStringList{"1.   (3 + 12) + 4 = 19", "        3 + 12 = 15,   15 + 4 = 19"}));
        save_shot(window, "solutions_three");
        // unfitting_parts lists the parts whose contents do not fit; the list joined by newlines
        // becomes the failure message, so a failure names every part that is cut off.
        QVERIFY2(unfitting_parts(window).isEmpty(), qPrintable(unfitting_parts(window).join('\n')));

        // Five numbers, many ways: the list scrolls, nothing is cut off.
        window.show_problem({11, {2, 3, 5, 8, 13}, 40, false});
        QVERIFY(text(window, "summary_label").endsWith(QStringLiteral(" ways to reach 40:")));
        QVERIFY(shown(window, "number_square(4)"));
        save_shot(window, "solutions_five");
        QVERIFY2(unfitting_parts(window).isEmpty(), qPrintable(unfitting_parts(window).join('\n')));
    }
};

// QTEST_MAIN builds a full application object, which these widget tests need before any window can
// be created.
QTEST_MAIN(TestSolutionsWindow)
#include "test_solutions_window.moc"
