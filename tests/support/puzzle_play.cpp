/*
 * Drives a `PuzzleBoard` as a player would: each helper clicks named elements, then advances whole
 * main ticks on the app's fake clock so the board's timed steps run. `deal` hands the board its
 * next problem, clicks start and runs the deal's ticks. It then requires that the problem is live.
 */
#include "puzzle_play.h"

#include "fit_check.h"
#include "screen_probe.h"

#include <QLabel>
#include <QtTest>

#include <stdexcept>

namespace quorvex::testing {

void ticks(TestApp& app, int count)
{
    app.time.advance(static_cast<long long>(count) * main_tick_ms);
}

void until(TestApp& app, long long ms)
{
    // The clock moves in whole ticks, so it can pass `ms`: from 250 ms, `until(app, 420)` stops at
    // 450 ms.
    while (app.time.now_ms() < ms)
        ticks(app, 1);
}

long long deal(TestApp& app, PuzzleBoard& s, std::vector<int> numbers, int target, bool unsolvable, std::string hint)
{
    // One tick per number plus one more: four numbers take five ticks, 500 ms.
    const int items = static_cast<int>(numbers.size()) + 1;
    s.hand_next_deal({std::move(numbers), target, unsolvable, std::move(hint)});
    click(s, QStringLiteral("start_image"));
    ticks(app, items);
    if (!s.problem_active())
        throw std::logic_error("the deal did not finish");
    return app.time.now_ms();
}

void pick(TestApp& app, PuzzleBoard& s, const QString& name)
{
    click(s, name);
    ticks(app, 3);
}

QString button(int row, char operation)
{
    static const char* const first[] = {"PLUS_OPERATION_LABEL", "MINUS_OPERATION_LABEL", "TIMES_OPERATION_LABEL",
                                        "division_operation_label"};
    static const char* const prefixes[] = {"", "second_step", "third_step"};
    static const char* const words[] = {"plus", "minus", "times", "division"};
    // Any character other than '+', '-' or 'x' selects division.
    const int k = operation == '+' ? 0 : operation == '-' ? 1 : operation == 'x' ? 2 : 3;
    if (row == 0)
        return QString::fromLatin1(first[k]);
    // Row 1 with '-' gives "second_step_minus_operation_label". Row 0 uses the fixed names above,
    // whose case differs from the others.
    return QStringLiteral("%1_%2_operation_label").arg(QLatin1String(prefixes[row]), QLatin1String(words[k]));
}

void enter(TestApp& app, PuzzleBoard& s, int row, const QString& first, char operation, const QString& second)
{
    pick(app, s, first);
    click(s, button(row, operation));
    pick(app, s, second);
}

int font_points(PuzzleBoard& s, const QString& name)
{
    return qRound(child<QLabel>(s, name)->font().pointSizeF());
}

int right_of(PuzzleBoard& s, const QString& name)
{
    return child(s, name)->geometry().right() + 1;
}

void expect_fit(PuzzleBoard& s)
{
    // Grabbing lays the board out, which `unfitting_parts` needs before it can measure anything.
    s.grab();
    const QStringList unfitting = unfitting_parts(s);
    QVERIFY2(unfitting.isEmpty(), qPrintable(unfitting.join(QLatin1Char('\n'))));
}

void make_time_trial(TestApp& app, int seconds)
{
    app.state.time_trial_mode = true;
    app.state.ten_problem_mode = false;
    app.state.game_mode_code = 2;
    app.state.time_trial_seconds = seconds;
}

}  // namespace quorvex::testing
