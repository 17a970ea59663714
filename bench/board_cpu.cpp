// The CPU a puzzle screen takes in its steady states, for scripts/bench:
//   board_cpu floor SECONDS              a window of the board's size with the
//                                        board's two timers doing nothing
//   board_cpu idle three|four SECONDS    a live problem left alone
//   board_cpu dealing three|four SECONDS a new game begun and its first problem
//                                        dealt, over and over
// It prints "cpu_ns wall_ns" for the measured span, after a second's warm-up.
#include "app/game_state.h"
#include "app/navigator.h"
#include "app/real_services.h"
#include "app/screen_registry.h"
#include "core/system_random.h"
#include "puzzle/puzzle_board.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

namespace {

constexpr int warm_up_ms = 1000;
// Long enough for the four main ticks of a deal and a little time live.
constexpr int deal_cycle_ms = 350;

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

// Runs the event loop for the warm-up, then measures `seconds` of it and ends.
[[noreturn]] void measure(int seconds)
{
    QTimer::singleShot(warm_up_ms, [seconds] {
        const std::int64_t cpu = cpu_ns();
        const std::int64_t wall = wall_ns();
        QTimer::singleShot(seconds * 1000, [cpu, wall] {
            std::printf("%lld %lld\n", static_cast<long long>(cpu_ns() - cpu), static_cast<long long>(wall_ns() - wall));
            std::fflush(stdout);
            std::_Exit(0);
        });
    });
    QApplication::exec();
    std::_Exit(1);
}

void click_start(quorvex::PuzzleBoard& board)
{
    auto* start = board.findChild<QWidget*>(QStringLiteral("start_image"));
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], "floor") == 0) {
        QMainWindow window;
        window.setFixedSize(632, 446);  // the board with its menu bar
        window.show();
        QTimer main_timer;
        QTimer secondary_timer;
        for (auto [timer, interval] : {std::pair{&main_timer, 70}, std::pair{&secondary_timer, 100}}) {
            timer->setTimerType(Qt::PreciseTimer);
            QObject::connect(timer, &QTimer::timeout, [] {});
            timer->start(interval);
        }
        measure(std::stoi(argv[2]));
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: board_cpu floor SECONDS | board_cpu idle|dealing three|four SECONDS\n");
        return 2;
    }
    const bool dealing = std::strcmp(argv[1], "dealing") == 0;
    const bool four = std::strcmp(argv[2], "four") == 0;
    const int seconds = std::stoi(argv[3]);

    QTemporaryDir folder;
    const std::filesystem::path directory = folder.path().toStdString();
    std::ofstream(directory / "math.txt").close();
    quorvex::SteadyClock clock;
    quorvex::QtTimerFactory timers;
    quorvex::SystemRandom random;
    quorvex::QtSound sound(directory);
    quorvex::MessageBoxDialogs dialogs;
    quorvex::QtProgramEnd program_end;
    quorvex::Services services{clock, timers, random, sound, dialogs, program_end, directory};
    quorvex::GameState state;
    state.player_full_name = state.player_name = "Ann";
    state.game_number = four ? 6 : 2;  // level 2 of either game
    state.time_trial_mode = false;
    quorvex::Navigator navigator(state, services);
    quorvex::register_all_screens(navigator);
    auto& board = dynamic_cast<quorvex::PuzzleBoard&>(
        navigator.open(four ? quorvex::ScreenId::four_number : quorvex::ScreenId::three_number));

    click_start(board);
    if (dealing) {
        // A fresh game and its first deal, once the last deal has gone live.
        QTimer cycle;
        QObject::connect(&cycle, &QTimer::timeout, [&board] {
            board.load();
            click_start(board);
        });
        cycle.start(deal_cycle_ms);
        measure(seconds);
    }
    measure(seconds);
}
