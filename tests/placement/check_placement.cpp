// Opens every screen many times in turn on a real display and checks that
// each window lies wholly on the display and opens in the same place every
// time. Run it under a window manager: scripts/check-placement does.

#include "screen_openings.h"
#include "test_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// Waits until the window is on the display, framed by the window manager, and
// left alone for a moment: frame and position unchanged for `quiet_ms`.
// Returns where the window first showed.
QRect settle(QWidget& window, int quiet_ms)
{
    if (!QTest::qWaitForWindowExposed(&window, 3000))
        std::fprintf(stderr, "%s: not exposed after 3 s\n", qPrintable(window.objectName()));
    // Client geometry is read right after exposure, before the window manager has moved the
    // window; main compares it with the settled geometry to count moves after showing.
    const QRect first_shown = window.geometry();
    QElapsedTimer total;
    total.start();
    // The loop below ends only once the frame has kept one value for quiet_ms and differs from the
    // client rectangle, or once 3 s have passed. With quiet_ms 150 and a change seen at 40 ms, the
    // earliest end is 190 ms.
    QRect last = window.frameGeometry();
    QElapsedTimer quiet;
    quiet.start();
    // The frame equals the client rectangle until decorations are added, so an undecorated window
    // keeps the loop going until the 3 s cap.
    auto framed = [&window] { return window.frameGeometry() != window.geometry(); };
    while ((quiet.elapsed() < quiet_ms || !framed()) && total.elapsed() < 3000) {
        QTest::qWait(10);
        const QRect now = window.frameGeometry();
        if (now != last) {
            last = now;
            quiet.restart();
        }
    }
    return first_shown;
}

// Polls for up to 1 s for the window to stop being visible, then lets the event loop run 20 ms
// more, so the next screen opens only after this one is gone.
void wait_hidden(QWidget& window)
{
    QElapsedTimer total;
    total.start();
    while (window.isVisible() && total.elapsed() < 1000)
        QTest::qWait(5);
    QTest::qWait(20);
}

// QRect has no ordering, so the tuple stands in as a std::map key.
auto key(const QRect& r)
{
    return std::make_tuple(r.x(), r.y(), r.width(), r.height());
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // atoi gives 0 for a non-numeric argument; with zero openings no frames are recorded and the
    // run prints PASS for 0 screens.
    const int openings = argc > 1 ? std::atoi(argv[1]) : 50;
    const int quiet_ms = argc > 2 ? std::atoi(argv[2]) : 150;

    TestApp app;
    sign_in_as(app.state, long_player_name);
    // Every frame is checked against the primary screen's geometry, and centre offsets are
    // measured from it.
    const QRect display = QGuiApplication::primaryScreen()->geometry();
    std::printf("display %dx%d, %d openings of each screen in turn\n", display.width(), display.height(), openings);

    std::map<ScreenId, std::vector<QRect>> frames;
    std::map<ScreenId, QString> names;
    std::map<ScreenId, int> moved_after_showing;
    // Each round opens every registered screen once, so between two openings of one screen every
    // other screen has opened.
    for (int round = 0; round < openings; ++round) {
        for (ScreenId id : app.navigator.registered_screens()) {
            const std::vector<int> games = game_numbers_for(id);
            // Game numbers cycle by round: with three numbers, rounds 0, 1, 2, 3 use indices 0, 1,
            // 2, 0.
            app.state.game_number = games[static_cast<std::size_t>(round) % games.size()];
            Screen& screen = app.navigator.open(id);
            const QRect first_shown = settle(screen, quiet_ms);
            // Counts openings where the window manager moved the window after it first showed.
            if (first_shown != screen.geometry())
                ++moved_after_showing[id];
            // The frame, decorations included, is what must fit on the display and repeat.
            frames[id].push_back(screen.frameGeometry());
            names[id] = screen.objectName();
            screen.close_by_program();
            wait_hidden(screen);
        }
    }

    int failures = 0;
    // Each id in frames got at least one push in the loop above, so seen.front() below has an
    // element.
    for (const auto& [id, seen] : frames) {
        std::map<std::tuple<int, int, int, int>, int> places;
        int off_display = 0;
        for (const QRect& frame : seen) {
            ++places[key(frame)];
            // QRect::contains with a rectangle is true only when the frame lies wholly inside.
            if (!display.contains(frame))
                ++off_display;
        }
        const QRect first = seen.front();
        // Centred position: on a 1920-wide display, an 800-wide frame ideally starts at 560; a
        // frame at x 600 prints +40.
        const int ideal_left = display.left() + (display.width() - first.width()) / 2;
        const int ideal_top = display.top() + (display.height() - first.height()) / 2;
        const bool ok = off_display == 0 && places.size() == 1;
        failures += ok ? 0 : 1;
        std::printf("%-32s %s frame %dx%d at (%d, %d), %+d/%+d from the centre;\n%37s%zu place(s), %d of %zu off the display; moved after showing %d times\n",
                    qPrintable(names[id]), ok ? "ok  " : "FAIL", first.width(), first.height(), first.x(), first.y(),
                    first.x() - ideal_left, first.y() - ideal_top, "", places.size(), off_display, seen.size(),
                    moved_after_showing[id]);
        // Distinct places are listed with their counts only when a screen landed in more than one.
        if (places.size() > 1)
            for (const auto& [place, count] : places)
                std::printf("%36s %dx%d at (%d, %d): %d times\n", "", std::get<2>(place), std::get<3>(place),
                            std::get<0>(place), std::get<1>(place), count);
    }
    std::printf("%s: %d of %zu screens misplaced\n", failures ? "FAIL" : "PASS", failures, frames.size());
    // The exit status is 1 if any screen failed, so a calling script can act on it.
    return failures ? 1 : 0;
}
