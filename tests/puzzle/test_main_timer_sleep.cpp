// On a live problem the board's main timer sleeps over the ticks that would
// change nothing. Each case plays a problem on fake time twice: once as the
// board schedules it, and once with every main tick kept (the fake time
// ignores the sleeps, as the board ran before it slept). Whenever a timer has
// fired or the player has acted, every element's look and every sound is
// written down with the millisecond it happened at; the two transcripts must
// be the same, so a text, hint offer or sound one tick early or late fails.

#include "puzzle/puzzle_board.h"
#include "puzzle_play.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QLabel>
#include <QtTest>

#include <functional>
#include <map>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

struct Board {
    const char* name;
    ScreenId id;
    int game_number;
    int main_interval_ms;
    std::vector<int> numbers;
    int target;
};

const Board three{"three, level 2", ScreenId::three_number, 2, 70, {1, 2, 3}, 9};
const Board three_upper{"three, level 3", ScreenId::three_number, 3, 70, {1, 2, 3}, 9};
const Board four{"four, level 2", ScreenId::four_number, 6, 100, {1, 2, 3, 4}, 24};
const Board four_upper{"four, level 3", ScreenId::four_number, 7, 100, {1, 2, 3, 4}, 24};
const Board five{"five, level 2", ScreenId::five_number, 10, 70, {2, 3, 5, 8, 13}, 40};

// A player's action, this many ms after the problem went live.
struct Action {
    long long after_live_ms;
    std::function<void(PuzzleBoard&)> act;
};

Action clicking(long long after_live_ms, const char* name)
{
    return {after_live_ms, [name](PuzzleBoard& s) { click(s, QString::fromLatin1(name)); }};
}

// The looks of every element of the board, written down as they change.
class Transcript {
public:
    Transcript(TestApp& app, PuzzleBoard& s)
        : app_(app)
        , widgets_(s.findChildren<QWidget*>())
        , looks_(static_cast<std::size_t>(widgets_.size()))
    {
    }

    void look(long long ms)
    {
        for (qsizetype k = 0; k < widgets_.size(); ++k) {
            QWidget* widget = widgets_[k];
            QString now = widget->isVisible() ? QStringLiteral("shown") : QStringLiteral("hidden");
            if (auto* label = qobject_cast<QLabel*>(widget))
                now += QStringLiteral(" \"") + label->text() + QLatin1Char('"');
            QString& was = looks_[static_cast<std::size_t>(k)];
            if (now != was)
                lines << QStringLiteral("%1 #%2 %3 %4").arg(ms).arg(k).arg(widget->objectName(), now);
            was = now;
        }
        for (; cues_ < app_.sound.played.size(); ++cues_)
            lines << QStringLiteral("%1 cue %2").arg(ms).arg(static_cast<int>(app_.sound.played[cues_]));
        for (; beeps_ < app_.sound.beeps; ++beeps_)
            lines << QStringLiteral("%1 beep").arg(ms);
    }

    QStringList lines;

private:
    TestApp& app_;
    QList<QWidget*> widgets_;
    std::vector<QString> looks_;
    std::size_t cues_ = 0;
    int beeps_ = 0;
};

struct Run {
    QStringList transcript;
    long long main_ticks_live = 0;  // main ticks fired while the problem was live
};

Run play(const Board& board, const std::vector<Action>& script, long long live_ms, bool every_tick)
{
    TestApp app;
    app.time.keeps_every_tick = every_tick;
    app.state.game_number = board.game_number;
    app.state.player_name = app.state.player_full_name = "Ann";
    auto& s = dynamic_cast<PuzzleBoard&>(app.navigator.open(board.id));
    Transcript transcript(app, s);
    app.time.advance(1234);  // the ticks fall off the whole seconds
    s.hand_next_deal({board.numbers, board.target, false, "HINT    A + B =  3"});
    click(s, QStringLiteral("start_image"));
    transcript.look(0);

    auto fired = [&] { return app.time.ticks_fired(board.main_interval_ms) + app.time.ticks_fired(100) +
                              app.time.ticks_fired(500); };
    long long fired_before = fired();
    std::optional<long long> live_at;
    long long main_ticks_at_live = 0;
    std::size_t next_action = 0;
    for (long long ms = 1; !live_at || ms <= *live_at + live_ms; ++ms) {
        app.time.advance(1);
        bool acted = false;
        if (!live_at && s.problem_active()) {
            live_at = ms;
            main_ticks_at_live = app.time.ticks_fired(board.main_interval_ms);
        }
        while (live_at && next_action < script.size() && *live_at + script[next_action].after_live_ms == ms) {
            script[next_action++].act(s);
            acted = true;
        }
        // Nothing can change unless a timer fired or the player acted.
        if (acted || fired() != fired_before)
            transcript.look(ms);
        fired_before = fired();
        if (ms > 10'000 && !live_at)
            throw std::logic_error("the problem did not go live");
    }
    if (next_action != script.size())
        throw std::logic_error("an action was left out");
    return {transcript.lines, app.time.ticks_fired(board.main_interval_ms) - main_ticks_at_live};
}

// The first line where the transcripts part, for a readable failure.
QString first_difference(const QStringList& slept, const QStringList& kept)
{
    for (qsizetype k = 0; k < std::max(slept.size(), kept.size()); ++k) {
        const QString a = k < slept.size() ? slept[k] : QStringLiteral("(end)");
        const QString b = k < kept.size() ? kept[k] : QStringLiteral("(end)");
        if (a != b)
            return QStringLiteral("line %1: slept \"%2\", every tick \"%3\"").arg(k).arg(a, b);
    }
    return {};
}

}  // namespace

class TestMainTimerSleep : public QObject {
    Q_OBJECT

    static void compare_with_every_tick(const Board& board, const std::vector<Action>& script, long long live_ms,
                                        bool expect_sleep)
    {
        const Run slept = play(board, script, live_ms, false);
        const Run kept = play(board, script, live_ms, true);
        const QString difference = first_difference(slept.transcript, kept.transcript);
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(board.name), difference)));
        // Something happens on the way, or the comparison proves little.
        QVERIFY2(slept.transcript.size() > 40, board.name);
        if (expect_sleep)
            QVERIFY2(slept.main_ticks_live * 10 < kept.main_ticks_live,
                     qPrintable(QStringLiteral("%1: %2 main ticks against %3")
                                    .arg(QLatin1String(board.name))
                                    .arg(slept.main_ticks_live)
                                    .arg(kept.main_ticks_live)));
    }

private slots:
    // Left alone past the end of the time bonus and the hint offer.
    void a_problem_left_alone_shows_the_same_at_every_tick()
    {
        for (const Board* board : {&three, &three_upper, &four, &five})
            compare_with_every_tick(*board, {}, 75'000, true);
    }

    // The hint delay changed while the timer sleeps towards the offer, a
    // number picked and erased, the hint taken: each at a moment between
    // ticks, one on a tick.
    void a_problem_played_shows_the_same_at_every_tick()
    {
        const std::vector<Action> script{
            {1'501, [](PuzzleBoard& s) { trigger(s, QStringLiteral("hint_delay(1)")); }},
            clicking(2'777, "puzzle_square(0)"),
            clicking(3'501, "erase_image"),
            clicking(4'200, "puzzle_square(1)"),
            clicking(4'663, "erase_image"),
            clicking(12'345, "SHOW_FIRST_HINT_IMAGE"),
        };
        for (const Board* board : {&three, &four, &five})
            compare_with_every_tick(*board, script, 30'000, false);
    }

    // A wrong UNSOLVABLE forfeits the bonus: the texts change once more and
    // then stand. A shorter hint delay chosen past its end brings the offer
    // at the next tick.
    void a_forfeited_bonus_shows_the_same_at_every_tick()
    {
        const std::vector<Action> script{
            clicking(3'333, "no_solution_image"),
            {12'001, [](PuzzleBoard& s) { trigger(s, QStringLiteral("hint_delay(1)")); }},  // 10 seconds
        };
        for (const Board* board : {&three_upper, &four_upper})
            compare_with_every_tick(*board, script, 40'000, true);
    }

    // A wrong step lands on a main tick, after that tick's texts: the next
    // tick writes them anew.
    void a_wrong_step_shows_the_same_at_every_tick()
    {
        // 8 x 5 uses up 40 too early.
        const std::vector<Action> script{
            clicking(2'001, "puzzle_square(3)"),
            clicking(2'500, "TIMES_OPERATION_LABEL"),
            clicking(3'003, "puzzle_square(2)"),
            clicking(5'005, "first_step_error_image"),
        };
        compare_with_every_tick(five, script, 40'000, true);
    }
};

QTEST_MAIN(TestMainTimerSleep)
#include "test_main_timer_sleep.moc"
