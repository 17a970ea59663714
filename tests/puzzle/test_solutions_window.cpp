#include "fit_check.h"
#include "puzzle/solutions_window.h"
#include "puzzle/three_number_screen.h"
#include "screen_openings.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QtTest>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

QString list_text(SolutionsWindow& window)
{
    return window.findChild<QPlainTextEdit*>(QStringLiteral("solutions_list"))->toPlainText();
}

QAction* solutions_entry(QWidget& screen)
{
    return screen.findChild<QAction*>(QStringLiteral("help_solutions"));
}

// Deals `numbers` as an unsolvable problem and names it UNSOLVABLE, which
// ends it.
void end_unsolvable_problem(TestApp& app, threeDM& screen, std::vector<int> numbers, int target)
{
    screen.hand_next_deal({std::move(numbers), target, true, "Oops - there is no solution!"});
    click(screen, QStringLiteral("start_image"));
    app.time.advance(70 * 4);
    QVERIFY(screen.problem_active());
    click(screen, QStringLiteral("no_solution_image"));
    QVERIFY(!screen.problem_active());
}

}  // namespace

class TestSolutionsWindow : public QObject {
    Q_OBJECT
private slots:
    void the_help_entry_shows_the_problem_that_ended_last()
    {
        TestApp app;
        sign_in_as(app.state, "Ann Lee");
        app.state.game_number = 3;
        threeDM& game = app.open<threeDM>(ScreenId::three_number);
        QAction* entry = solutions_entry(game);
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("Solutions of the Last Problem"));
        QVERIFY(!entry->isEnabled());  // nothing has ended yet

        // Enabled once a problem has ended; the next one running leaves it on.
        end_unsolvable_problem(app, game, {1, 2, 3}, 50);
        QVERIFY(entry->isEnabled());
        entry->trigger();
        auto* window = app.navigator.find_as<SolutionsWindow>(ScreenId::solutions);
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->problem()->numbers, (std::vector<int>{1, 2, 3}));
        QCOMPARE(text(*window, "game_label"), QStringLiteral("3 Numbers, level 3"));
        QCOMPARE(text(*window, "number_square(0)"), QStringLiteral("1"));
        QCOMPARE(text(*window, "number_square(2)"), QStringLiteral("3"));
        QVERIFY(!shown(*window, "number_square(3)"));
        QCOMPARE(text(*window, "target_square"), QStringLiteral("50"));
        QCOMPARE(text(*window, "summary_label"), QStringLiteral("There is no way to reach 50. Here is why:"));
        QVERIFY(list_text(*window).startsWith(QStringLiteral("Closest below 50: (1 + 2) × 3 = 9.")));
        save_shot(*window, "solutions_unsolvable");

        // A window left open follows the next problem to end.
        end_unsolvable_problem(app, game, {2, 9, 14}, 12);
        QCOMPARE(text(*window, "target_square"), QStringLiteral("12"));
        QVERIFY(list_text(*window).contains(QStringLiteral("Leaving out 9 would do it: 14 − 2 = 12.")));

        // Its OK closes it without the quit question; the game stays.
        click(*window, "ok_command");
        QVERIFY(!window->isVisible());
        QVERIFY(game.isVisible());
        QVERIFY(app.dialogs.shown.empty());
    }

    void solutions_are_listed_with_their_steps()
    {
        TestApp app;
        auto& window = app.open<SolutionsWindow>(ScreenId::solutions);
        QCOMPARE(text(window, "summary_label"),
                 QStringLiteral("No problem has ended yet. Finish one, then look here again."));
        QVERIFY(!shown(window, "target_square"));

        window.show_problem({1, {3, 4, 12}, 19, false});
        QCOMPARE(text(window, "summary_label"), QStringLiteral("3 ways to reach 19:"));
        QCOMPARE(list_text(window).split(QLatin1Char('\n')).mid(0, 2),
                 (QStringList{"1.   (3 + 12) + 4 = 19", "        3 + 12 = 15,   15 + 4 = 19"}));
        save_shot(window, "solutions_three");
        QVERIFY2(unfitting_parts(window).isEmpty(), qPrintable(unfitting_parts(window).join('\n')));

        // Five numbers, many ways: the list scrolls, nothing is cut off.
        window.show_problem({11, {2, 3, 5, 8, 13}, 40, false});
        QVERIFY(text(window, "summary_label").endsWith(QStringLiteral(" ways to reach 40:")));
        QVERIFY(shown(window, "number_square(4)"));
        save_shot(window, "solutions_five");
        QVERIFY2(unfitting_parts(window).isEmpty(), qPrintable(unfitting_parts(window).join('\n')));
    }
};

QTEST_MAIN(TestSolutionsWindow)
#include "test_solutions_window.moc"
