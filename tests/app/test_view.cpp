#include "app/full_screen_view.h"
#include "app/name_form.h"
#include "puzzle/three_number_screen.h"
#include "screen_openings.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

threeDM& open_three_number(TestApp& app)
{
    sign_in_as(app.state, "Ann Lee");
    app.state.game_number = 1;
    return app.open<threeDM>(ScreenId::three_number);
}

// Keys reach the shortcuts of the active window only.
void activate(QWidget& screen)
{
    screen.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&screen));
}

bool full_screen(QWidget& screen)
{
    return screen.windowState().testFlag(Qt::WindowFullScreen);
}

// Where a surface widget shows in the full-screen view.
QRect shown_place(FullScreenView& view, QWidget& widget)
{
    return view.map_from_surface(QRect(widget.mapTo(view.surface(), QPoint(0, 0)), widget.size()));
}

// The view shows the whole surface, scaled evenly to the largest size that
// fits and centred: checked on the pixels the player sees, against the
// surface's own picture, so that it holds whatever the view's own mapping says.
void check_shows_whole_surface(FullScreenView& view, QWidget& surface)
{
    const QImage seen = view.viewport()->grab().toImage();
    const QImage own = surface.grab().toImage();
    const QSizeF size = surface.size();
    const double scale = std::min(view.viewport()->width() / size.width(), view.viewport()->height() / size.height());
    const QPointF corner((view.viewport()->width() - size.width() * scale) / 2,
                         (view.viewport()->height() - size.height() * scale) / 2);
    const auto near = [](QColor a, QColor b) {
        return std::abs(a.red() - b.red()) <= 24 && std::abs(a.green() - b.green()) <= 24 &&
               std::abs(a.blue() - b.blue()) <= 24;
    };
    // A few pixels inside each edge, halfway along it, the surface must show
    // what it has there; a few pixels outside, the view's background. (At the
    // edge itself the rounding of the centring may shift a pixel.)
    const QColor background = view.backgroundBrush().color();
    const QSizeF shown_size = size * scale;
    const QPointF middle = corner + QPointF(shown_size.width(), shown_size.height()) / 2;
    const QPointF edges[] = {{middle.x(), corner.y()}, {middle.x(), corner.y() + shown_size.height()},
                             {corner.x(), middle.y()}, {corner.x() + shown_size.width(), middle.y()}};
    for (const QPointF edge : edges) {
        QPointF inward = middle - edge;
        inward /= std::max(std::abs(inward.x()), std::abs(inward.y()));  // a unit step
        const QPoint inside = (edge + 3 * inward).toPoint();
        const QPoint own_point = ((QPointF(inside) + QPointF(0.5, 0.5) - corner) / scale).toPoint();
        const QColor shown = seen.pixelColor(inside);
        const QColor expected = own.pixelColor(own_point);
        if (!near(shown, expected))
            QFAIL(qPrintable(QStringLiteral("the view shows %1 at (%2,%3), not the surface's %4 at (%5,%6)")
                                 .arg(shown.name())
                                 .arg(inside.x())
                                 .arg(inside.y())
                                 .arg(expected.name())
                                 .arg(own_point.x())
                                 .arg(own_point.y())));
        const QPoint beyond = (edge - 3 * inward).toPoint();
        if (seen.rect().contains(beyond) && !near(seen.pixelColor(beyond), background))
            QFAIL(qPrintable(QStringLiteral("the surface spills over to (%1,%2)").arg(beyond.x()).arg(beyond.y())));
    }
}

}  // namespace

class TestView : public QObject {
    Q_OBJECT
private slots:
    void full_screen_scales_the_surface_evenly_and_escape_leaves_it()
    {
        TestApp app;
        threeDM& s = open_three_number(app);
        QWidget* surface = s.centralWidget();
        QWidget* start = child(s, "start_image");
        // Full screen takes the surface out of the window, so a test finds
        // its elements before.
        QWidget* ok = child(app.navigator.open(ScreenId::scoring), "ok_command");
        app.navigator.find(ScreenId::scoring)->close_by_program();
        const QSize window_size = s.size();
        const QRect start_place = start->geometry();

        // The entry sits at the end of the Game menu, F11 beside it.
        QAction* entry = child<QAction>(s, "view_full_screen");
        QCOMPARE(child<QMenu>(s, "menu_game")->actions().last(), entry);
        QCOMPARE(entry->shortcut(), QKeySequence(Qt::Key_F11));

        activate(s);
        QTest::keyClick(&s, Qt::Key_F11);
        QVERIFY(app.navigator.full_screen());
        QVERIFY(full_screen(s));
        QVERIFY(entry->isChecked());
        auto* view = s.full_screen_view();
        QVERIFY(view);
        QCOMPARE(view->surface(), surface);
        QVERIFY(s.menuBar()->isVisible());

        QTRY_VERIFY(view->width() > 632 && view->height() > 425);
        // One scale for both directions, as large as the view allows, and
        // the surface centred in the view.
        const QRect whole = shown_place(*view, *surface);
        const double scale = std::min(view->width() / 632.0, view->height() / 425.0);
        QCOMPARE(view->scale(), scale);
        QVERIFY(scale > 1.0);
        QVERIFY(std::abs(whole.width() - 632 * scale) <= 2);
        QVERIFY(std::abs(whole.height() - 425 * scale) <= 2);
        QVERIFY(std::abs(whole.center().x() - view->rect().center().x()) <= 1);
        QVERIFY(std::abs(whole.center().y() - view->rect().center().y()) <= 1);
        check_shows_whole_surface(*view, *surface);
        QVERIFY(!QTest::currentTestFailed());
        // Every element keeps its place and size on the scaled surface (to a
        // pixel: the places are rounded outwards).
        const QRect start_shown = shown_place(*view, *start);
        QVERIFY(std::abs(start_shown.left() - (whole.left() + start_place.left() * scale)) <= 1);
        QVERIFY(std::abs(start_shown.top() - (whole.top() + start_place.top() * scale)) <= 1);
        QVERIFY(std::abs(start_shown.width() - start_place.width() * scale) <= 2);

        // A screen opened meanwhile comes up full screen too, and a click
        // lands where the player sees the button.
        Screen& scoring = app.navigator.open(ScreenId::scoring);
        QVERIFY(full_screen(scoring));
        QTRY_VERIFY(scoring.full_screen_view() && scoring.full_screen_view()->scale() > 1.0);
        QTest::mouseClick(scoring.full_screen_view()->viewport(), Qt::LeftButton, {},
                          shown_place(*scoring.full_screen_view(), *ok).center());
        QVERIFY(!scoring.isVisible());
        app.navigator.open(ScreenId::scoring);
        QVERIFY(full_screen(scoring));

        // Escape leaves full screen on every screen; each gets its surface
        // back at its own size.
        activate(scoring);
        QTest::keyClick(&scoring, Qt::Key_Escape);
        QVERIFY(!app.navigator.full_screen());
        for (Screen* screen : {static_cast<Screen*>(&s), &scoring}) {
            QVERIFY(!full_screen(*screen));
            QVERIFY(!screen->full_screen_view());
            QVERIFY(!screen->full_screen_action()->isChecked());
        }
        QCOMPARE(s.centralWidget(), surface);
        QCOMPARE(surface->size(), QSize(632, 425));
        QCOMPARE(s.size(), window_size);
        QCOMPARE(start->geometry(), start_place);

        // Escape means nothing more once the game is windowed; the menu entry
        // switches as F11 does.
        activate(s);
        QTest::keyClick(&s, Qt::Key_Escape);
        QVERIFY(!full_screen(s));
        entry->trigger();
        QVERIFY(full_screen(s));
        entry->trigger();
        QVERIFY(!full_screen(s));
    }

    void the_surface_stays_centred_and_whole_at_every_view_size()
    {
        // A surface that comes from under a menu bar, as every window's does,
        // painted over as the game's are, with a bar along its bottom.
        auto* surface = new QWidget;
        surface->setGeometry(0, 21, 632, 425);
        const auto paint = [](QWidget* part, QRect place, QColor colour) {
            part->setGeometry(place);
            part->setAutoFillBackground(true);
            QPalette palette = part->palette();
            palette.setColor(QPalette::Window, colour);
            part->setPalette(palette);
        };
        paint(new QWidget(surface), QRect(0, 0, 632, 425), Qt::cyan);
        paint(new QWidget(surface), QRect(0, 402, 632, 23), Qt::darkGray);

        QWidget window;
        FullScreenView view(surface, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Sizes with room to spare below, beside, neither, and the final
        // size a full-screen window reaches only after it was shown.
        for (const QSize size : {QSize(640, 480), QSize(1920, 1061), QSize(1000, 300), QSize(632, 425),
                                 QSize(1920, 1080)}) {
            view.resize(size);
            QCoreApplication::processEvents();
            check_shows_whole_surface(view, *surface);
            QVERIFY2(!QTest::currentTestFailed(), qPrintable(QStringLiteral("view %1x%2").arg(size.width()).arg(size.height())));
        }
    }

    void keys_reach_the_scaled_screen()
    {
        TestApp app;
        app.navigator.set_full_screen(true);
        auto& sign_in = app.open<name_form>(ScreenId::name);
        QVERIFY(full_screen(sign_in));
        // Opened full screen, a screen covers the whole display.
        QTRY_COMPARE(sign_in.geometry(), sign_in.screen()->geometry());
        auto* box = sign_in.full_screen_view()->surface()->findChild<QLineEdit*>("player_name_textbox");
        QVERIFY(box);
        activate(sign_in);
        QTest::keyClicks(sign_in.focusWidget(), QStringLiteral("Ann"));
        QCOMPARE(box->text(), QStringLiteral("Ann"));

        // Leaving, it takes the place it would have had windowed: its own
        // size, in the middle of the display.
        app.navigator.set_full_screen(false);
        QTRY_COMPARE(sign_in.size(), QSize(560, 470));
        const QRect area = sign_in.screen()->availableGeometry();
        QVERIFY(std::abs(sign_in.frameGeometry().center().x() - area.center().x()) <= 1);
        QVERIFY(std::abs(sign_in.frameGeometry().center().y() - area.center().y()) <= 1);
    }

    void the_splash_keeps_escape_and_any_key_but_f11()
    {
        TestApp app;
        Screen& splash = app.navigator.open(ScreenId::startup);
        activate(splash);
        QTest::keyClick(&splash, Qt::Key_F11);
        QVERIFY(full_screen(splash));
        QVERIFY(splash.isVisible());
        QVERIFY(!visible(app, ScreenId::name));

        // Escape is one of the keys that go on to the sign-in, which is
        // full screen as well.
        QTest::keyClick(splash.focusWidget() ? splash.focusWidget() : &splash, Qt::Key_Escape);
        QVERIFY(!splash.isVisible());
        QVERIFY(visible(app, ScreenId::name));
        QVERIFY(full_screen(*app.navigator.find(ScreenId::name)));
    }
};

QTEST_MAIN(TestView)
#include "test_view.moc"
