// The CPU a puzzle screen takes in its steady states, for scripts/bench. SCREEN
// is three, four or five, on level 2 of its game:
//   board_cpu floor SCREEN SECONDS  a window of the screen's size with the
//                                   screen's two timers doing nothing
//   board_cpu idle SCREEN SECONDS   a live problem left alone
//   board_cpu dealing SCREEN DEALS  problem after problem as a player plays
//                                   them: the start or Next button clicked, the
//                                   deal, the solution entered by clicks (and
//                                   the program's rows asked for on the
//                                   five-number screen), a new game after the
//                                   tenth problem. Only the deals are measured,
//                                   each from the click to half a main tick
//                                   after the problem is live.
// It prints "cpu_ns wall_ns" for what it measured: idle and floor after a
// second's warm-up, dealing over DEALS deals after the first.
#include "app/game_state.h"
#include "app/navigator.h"
#include "app/module_sound.h"
#include "app/real_services.h"
#include "app/screen_registry.h"
#include "core/system_random.h"
#include "puzzle/puzzle_board.h"
#include "puzzle/solution_finder.h"
#include "puzzle_play.h"
#include "screen_probe.h"

#include <QApplication>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

using quorvex::PuzzleBoard;

constexpr int warm_up_ms = 1000;
// How often the player looks at the board between deals.
constexpr int player_glance_ms = 20;

std::int64_t cpu_ns()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto ns = [](const timeval& t) { return std::int64_t(t.tv_sec) * 1'000'000'000 + std::int64_t(t.tv_usec) * 1000; };
    return ns(usage.ru_utime) + ns(usage.ru_stime);
}

std::int64_t wall_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

[[noreturn]] void report(std::int64_t cpu, std::int64_t wall)
{
    std::printf("%lld %lld\n", static_cast<long long>(cpu), static_cast<long long>(wall));
    std::fflush(stdout);
    std::_Exit(0);
}

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "board_cpu: %s\n", why);
    std::_Exit(1);
}

// Runs the event loop for the warm-up, then measures `seconds` of it and ends.
[[noreturn]] void measure(int seconds)
{
    QTimer::singleShot(warm_up_ms, [seconds] {
        const std::int64_t cpu = cpu_ns();
        const std::int64_t wall = wall_ns();
        QTimer::singleShot(seconds * 1000, [cpu, wall] { report(cpu_ns() - cpu, wall_ns() - wall); });
    });
    QApplication::exec();
    fail("the event loop ended");
}

// The real timers, noting the interval of each ticker the screen makes.
class NotedTimers final : public quorvex::TimerFactory {
public:
    std::unique_ptr<quorvex::Ticker> make_ticker(int interval_ms, std::function<void()> on_tick) override
    {
        intervals.push_back(interval_ms);
        return real_.make_ticker(interval_ms, std::move(on_tick));
    }
    std::vector<int> intervals;  // the main timer's first

private:
    quorvex::QtTimerFactory real_;
};

// Plays problem after problem, measuring the deals alone.
class Player {
public:
    Player(PuzzleBoard& board, int main_interval_ms, int rows_entered, int deals)
        : board_(board)
        , main_interval_ms_(main_interval_ms)
        , rows_entered_(rows_entered)
        , wanted_deals_(deals)
    {
        glance_.setInterval(player_glance_ms);
        QObject::connect(&glance_, &QTimer::timeout, [this] { glance(); });
        glance_.start();
    }

private:
    void glance()
    {
        using quorvex::testing::click;
        using quorvex::testing::shown;
        using quorvex::testing::text;
        if (board_.dealing() || board_.entry().moving())
            return;
        if (shown(board_, QStringLiteral("start_image"))) {
            if (text(board_, QStringLiteral("start_label")) == QStringLiteral("show scores")) {
                board_.load();  // a new game, as the Game menu begins one
                return;
            }
            deal();
            return;
        }
        if (!board_.problem_active()) {
            // The five-number game shows the program's rows when asked.
            const QString reveal = QStringLiteral("SHOW_STEPS_3_AND_4_IMAGE");
            if (board_.findChild<QWidget*>(reveal) && shown(board_, reveal)) {
                        click(board_, reveal);
            }
            return;
        }
        if (clicks_.empty())
            plan();
        if (clicks_.empty())
            fail("no clicks left on a live problem");
        const QString next = clicks_.front();
        clicks_.pop_front();
        click(board_, next);
    }

    // The start or Next button, and the deal it brings, measured.
    void deal()
    {
        glance_.stop();
        clicks_.clear();
        const std::int64_t cpu = cpu_ns();
        const std::int64_t wall = wall_ns();
        quorvex::testing::click(board_, QStringLiteral("start_image"));
        // One main tick brings each number and one the target.
        const int items = static_cast<int>(board_.current_deal().numbers.size()) + 1;
        end_deal(items * main_interval_ms_ + main_interval_ms_ / 2, cpu, wall);
    }

    void end_deal(int after_ms, std::int64_t cpu, std::int64_t wall)
    {
        QTimer::singleShot(after_ms, [this, cpu, wall] {
            if (!board_.problem_active()) {
                end_deal(main_interval_ms_ / 2, cpu, wall);  // a late tick on a busy machine
                return;
            }
            if (deals_++ > 0) {  // the first deal warms up
                cpu_ += cpu_ns() - cpu;
                wall_ += wall_ns() - wall;
                if (deals_ > wanted_deals_)
                    report(cpu_, wall_);
            }
            glance_.start();
        });
    }

    // The clicks of the first solution the program finds.
    void plan()
    {
        const quorvex::BoardDeal& dealt = board_.current_deal();
        const std::vector<quorvex::Way> ways = quorvex::find_solutions(dealt.numbers, dealt.target);
        if (ways.empty())
            fail("a problem without a solution on a level without UNSOLVABLE");
        const std::vector<quorvex::WayStep>& steps = ways.front().steps;
        const int given = ways.front().given;
        static const QString results[] = {QStringLiteral("first_step_answer_label"),
                                          QStringLiteral("SECOND_STEP_ANSWER_LABEL")};
        auto holder = [&](int source) {
            return source < given ? QStringLiteral("puzzle_square(%1)").arg(source)
                                  : results[static_cast<std::size_t>(source - given)];
        };
        static const std::map<quorvex::Operation, char> signs{{quorvex::Operation::plus, '+'},
                                                              {quorvex::Operation::minus, '-'},
                                                              {quorvex::Operation::times, 'x'},
                                                              {quorvex::Operation::divides, '/'}};
        const int rows = std::min(rows_entered_, static_cast<int>(steps.size()));
        for (int row = 0; row < rows; ++row) {
            const quorvex::WayStep& step = steps[static_cast<std::size_t>(row)];
            clicks_.push_back(holder(step.first_source));
            clicks_.push_back(quorvex::testing::button(row, signs.at(step.operation)));
            clicks_.push_back(holder(step.second_source));
        }
    }

    PuzzleBoard& board_;
    const int main_interval_ms_;
    const int rows_entered_;
    const int wanted_deals_;
    QTimer glance_;
    std::deque<QString> clicks_;
    int deals_ = 0;
    std::int64_t cpu_ = 0;
    std::int64_t wall_ = 0;
};

struct Screen {
    quorvex::ScreenId id;
    int game_number;  // level 2
    int rows_entered;  // the player's rows; the program fills any others
};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const std::map<std::string, Screen> screens{{"three", {quorvex::ScreenId::three_number, 2, 2}},
                                                {"four", {quorvex::ScreenId::four_number, 6, 3}},
                                                {"five", {quorvex::ScreenId::five_number, 10, 2}}};
    const std::string what = argc == 4 ? argv[1] : "";
    if ((what != "floor" && what != "idle" && what != "dealing") || !screens.count(argv[argc - 2])) {
        std::fprintf(stderr, "usage: board_cpu floor|idle three|four|five SECONDS\n"
                             "       board_cpu dealing three|four|five DEALS\n");
        return 2;
    }
    const Screen& screen = screens.at(argv[2]);
    const int seconds_or_deals = std::stoi(argv[3]);

    QTemporaryDir folder;
    const std::filesystem::path directory = folder.path().toStdString();
    std::ofstream(directory / "math.txt").close();
    quorvex::SteadyClock clock;
    NotedTimers timers;
    quorvex::SystemRandom random;
    quorvex::ModuleSound sound(QStringLiteral(QUORVEX_SOUND_MODULE), directory);
    sound.start_loading();
    quorvex::MessageBoxDialogs dialogs;
    quorvex::QtProgramEnd program_end;
    quorvex::Services services{clock, timers, random, sound, dialogs, program_end, directory};
    quorvex::GameState state;
    state.player_full_name = state.player_name = "Ann";
    state.game_number = screen.game_number;
    state.time_trial_mode = false;
    quorvex::Navigator navigator(state, services);
    quorvex::register_all_screens(navigator);
    auto& board = dynamic_cast<PuzzleBoard&>(navigator.open(screen.id));
    if (timers.intervals.size() != 2)
        fail("the screen did not make its two timers");

    if (what == "floor") {
        // The screen's own timers and window size, with nothing behind them.
        const QSize size = board.window()->size();
        board.close_by_program();
        QMainWindow window;
        window.setFixedSize(size);
        window.show();
        std::vector<std::unique_ptr<QTimer>> bare;
        for (int interval : timers.intervals) {
            auto& timer = *bare.emplace_back(std::make_unique<QTimer>());
            timer.setTimerType(Qt::PreciseTimer);
            QObject::connect(&timer, &QTimer::timeout, [] {});
            timer.start(interval);
        }
        measure(seconds_or_deals);
    }
    if (what == "dealing") {
        Player player(board, timers.intervals.front(), screen.rows_entered, seconds_or_deals);
        QApplication::exec();
        fail("the event loop ended");
    }
    quorvex::testing::click(board, QStringLiteral("start_image"));
    measure(seconds_or_deals);
}
