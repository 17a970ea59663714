/*
 * Tests the splash screen, startup_form. It checks the fresh GameState defaults, and that opening
 * the splash restores those defaults and reseeds the random source once. Each tick of its timer is
 * 100 ms of fake time. Text colours fade over set tick ranges, the bulbs and the Lumivane labels
 * appear at fixed ticks, and the splash leaves for the name screen at tick 73. A key press or the
 * close box cuts it short, and the roster is read from the score file however it ends.
 */
#include "app/startup_form.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QLabel>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QtTest>

using namespace quorvex;
using namespace quorvex::testing;

class TestStartup : public QObject {
    Q_OBJECT
private slots:
    void start_up_values_of_the_globals()
    {
        GameState fresh;
        QCOMPARE(fresh.game_number, -1);
        QVERIFY(!fresh.time_trial_mode);
        QVERIFY(fresh.ten_problem_mode);
        QVERIFY(!fresh.combat_mode);
        QCOMPARE(fresh.game_mode_code, 1);
        QCOMPARE(fresh.time_trial_seconds, 0);
        QCOMPARE(fresh.hint_delay_seconds, 15);
        QVERIFY(fresh.sound_on);
        QVERIFY(fresh.player_full_name.empty() && fresh.player_name.empty());
        QVERIFY(!fresh.puzzle_instructions_seen && !fresh.no_solution_explained);
        QVERIFY(!fresh.intermediate_instructions_seen && !fresh.advanced_instructions_seen);
        QVERIFY(!fresh.time_trial_tried);
        QCOMPARE(fresh.games_played_count, 0);
        QCOMPARE(fresh.problem_number, 0);
        QCOMPARE(fresh.game_score, 0);
        QCOMPARE(fresh.roster_count, 0);
        QVERIFY(fresh.no_level_chosen_yet);
        QVERIFY(!fresh.score_summary_shown);

        // The splash screen sets the defaults again, whatever came before.
        TestApp app;
        // Each of these is set away from its default, so the checks after opening show the splash
        // reset every one of them.
        app.state.sound_on = false;
        app.state.hint_delay_seconds = 1000;
        app.state.combat_mode = true;
        app.state.game_mode_code = 3;
        app.state.no_level_chosen_yet = false;
        app.state.puzzle_instructions_seen = true;
        app.navigator.open(ScreenId::startup);
        QVERIFY(app.state.sound_on);
        QCOMPARE(app.state.hint_delay_seconds, 15);
        QVERIFY(!app.state.combat_mode);
        QCOMPARE(app.state.game_mode_code, 1);
        QVERIFY(app.state.no_level_chosen_yet);
        QVERIFY(!app.state.puzzle_instructions_seen);
        // Exactly one reseed: opening the splash reseeds once and no more.
        QCOMPARE(app.random.reseeds, 1);
    }

    void tick_table()
    {
        TestApp app;
        auto& splash = app.open<startup_form>(ScreenId::startup);
        QCOMPARE(text_colour(splash, "vennick_label"), QColor(0, 0, 255));
        QVERIFY(!shown(splash, "bulb_left"));
        QVERIFY(!shown(splash, "Lumivane_label"));
        QVERIFY(shown(splash, "press_key_label"));

        // Advancing 100 ms gives one tick; the drumroll sounds on the first tick and, as checked
        // after tick 11, only then.
        app.time.advance(100);  // tick 1
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::drumroll});
        QCOMPARE(text_colour(splash, "vennick_label"), QColor(0, 0, 255));
        QCOMPARE(text_colour(splash, "vennick_label_black"), QColor(0, 0, 255));
        // 500 ms more is tick 6: the front label is midway grey and the black label dark blue,
        // partway through the fade that ends at tick 11 in yellow over black.
        app.time.advance(500);  // tick 6
        QCOMPARE(text_colour(splash, "vennick_label"), QColor(128, 128, 128));
        QCOMPARE(text_colour(splash, "vennick_label_black"), QColor(0, 0, 128));
        app.time.advance(500);  // tick 11
        QCOMPARE(text_colour(splash, "vennick_label"), QColor(255, 255, 0));
        QCOMPARE(text_colour(splash, "vennick_label_black"), QColor(0, 0, 0));
        QCOMPARE(app.sound.played.size(), std::size_t(1));

        // Tick 12 still has no bulbs; both appear at tick 13.
        app.time.advance(100);  // tick 12
        QVERIFY(!shown(splash, "bulb_left"));
        app.time.advance(100);  // tick 13
        QVERIFY(shown(splash, "bulb_left") && shown(splash, "bulb_right"));
        // Their picture is read only now, and drawn.
        for (const char* name : {"bulb_left", "bulb_right"}) {
            auto* bulb = dynamic_cast<QSvgWidget*>(child(splash, QString::fromUtf8(name)));
            QVERIFY(bulb && bulb->renderer()->isValid());
            // A default size matching bulb.svg's shows that this widget rendered that resource and
            // not an empty picture.
            QCOMPARE(bulb->renderer()->defaultSize(), QSvgRenderer(QStringLiteral(":/pictures/bulb.svg")).defaultSize());
        }

        // 2800 ms is 28 ticks, so 13 + 28 gives tick 41, one tick before Lumivane shows.
        app.time.advance(2800);  // tick 41
        QVERIFY(!shown(splash, "Lumivane_label"));
        app.time.advance(100);  // tick 42
        QVERIFY(shown(splash, "Lumivane_label") && shown(splash, "Lumivane_black_label"));
        QCOMPARE(text_colour(splash, "Lumivane_label"), QColor(26, 26, 230));
        // Nine ticks take Lumivane from its first colour, (26, 26, 230), to full yellow at tick
        // 51.
        app.time.advance(900);  // tick 51
        QCOMPARE(text_colour(splash, "Lumivane_label"), QColor(255, 255, 0));
        QCOMPARE(text_colour(splash, "Lumivane_black_label"), QColor(0, 0, 0));

        // 21 ticks on from 51 give 72, the last tick on which the splash still shows.
        app.time.advance(2100);  // tick 72
        QCOMPARE(splash.tick_count(), 72);
        QVERIFY(splash.isVisible());
        QVERIFY(!app.navigator.find(ScreenId::name));
        app.time.advance(100);  // tick 73
        QVERIFY(!splash.isVisible());
        QVERIFY(app.navigator.find(ScreenId::name)->isVisible());
        QVERIFY(app.dialogs.shown.empty());  // left without the quit question
        // The timer is stopped on leaving, so a further second adds no ticks and the count stays
        // at 73.
        app.time.advance(1000);
        QCOMPARE(splash.tick_count(), 73);
    }

    void a_key_on_the_first_tick_leaves_at_once()
    {
        TestApp app;
        auto& splash = app.open<startup_form>(ScreenId::startup);
        app.time.advance(100);
        // A key on tick 1 leaves at once; the later 10 s add no ticks, and no quit question is
        // asked.
        QTest::keyClick(&splash, Qt::Key_Space);
        QVERIFY(!splash.isVisible());
        QVERIFY(app.navigator.find(ScreenId::name)->isVisible());
        app.time.advance(10000);
        QCOMPARE(splash.tick_count(), 1);
        QVERIFY(app.dialogs.shown.empty());
    }

    // The score file is read from the splash's first tick on; the sign-in
    // gets the whole roster whether the splash is cut short before that tick,
    // just after it, or runs to its end.
    void the_roster_is_read_however_the_splash_ends_data()
    {
        QTest::addColumn<int>("key_after_ms");
        QTest::newRow("key before the first tick") << 0;
        QTest::newRow("key after the first tick") << 150;
        QTest::newRow("no key") << -1;
    }

    // A delay of 0 presses before any tick, 150 presses after the first, and -1 lets 8000 ms run,
    // which is past tick 73.
    void the_roster_is_read_however_the_splash_ends()
    {
        QFETCH(int, key_after_ms);
        TestApp app;
        app.write_score_file("\"Bea\",\"12-01-2026\",1,#FALSE#,100,10\n"
                             "\"Al\",\"12-02-2026\",1,#FALSE#,90,10\n"
                             "\"Bea\",\"12-03-2026\",1,#FALSE#,80,10\n");
        auto& splash = app.open<startup_form>(ScreenId::startup);
        if (key_after_ms >= 0) {
            app.time.advance(key_after_ms);
            QTest::keyClick(&splash, Qt::Key_Space);
        } else {
            app.time.advance(8000);
        }
        QVERIFY(app.navigator.find(ScreenId::name)->isVisible());
        // Three lines for two players give two roster names, in order of first appearance; the
        // repeat of Bea is merged.
        QCOMPARE(app.state.roster_names, (std::vector<std::string>{"Bea", "Al"}));
        QCOMPARE(app.state.roster_count, 2);
    }

    // At 500 ms, tick 5, the close box asks a question answered No, so the close is refused and
    // the splash stays shown.
    void close_box_asks_the_quit_question()
    {
        TestApp app;
        auto& splash = app.open<startup_form>(ScreenId::startup);
        app.time.advance(500);
        app.dialogs.answers = {false};
        splash.close();
        QVERIFY(splash.isVisible());
        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(app.dialogs.shown[0].title, QString("Quit?"));
        QCOMPARE(app.dialogs.shown[0].text, QString("Are You Sure You Want To Quit?"));
        QCOMPARE(app.dialogs.shown[0].kind, FakeDialogs::Kind::question);
        // No: the splash goes on and still leaves for the sign-in.
        app.time.advance(6800);
        // 500 + 6800 ms is 73 ticks, the splash's normal end.
        QVERIFY(app.navigator.find(ScreenId::name) && app.navigator.find(ScreenId::name)->isVisible());
    }

    // Yes goes to the goodbye screen and stops the timer, so the count stays at 5 ticks and the
    // name screen is never created.
    void yes_on_the_close_box_says_goodbye_and_the_splash_never_returns()
    {
        TestApp app;
        auto& splash = app.open<startup_form>(ScreenId::startup);
        app.time.advance(500);
        app.dialogs.answers = {true};
        splash.close();
        QVERIFY(!splash.isVisible());
        QVERIFY(app.navigator.find(ScreenId::goodbye)->isVisible());
        app.time.advance(10000);
        QCOMPARE(splash.tick_count(), 5);
        QVERIFY(!app.navigator.find(ScreenId::name));
    }
};

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
