/*
 * Drives navigation between screens through menu entries, buttons, close boxes and window
 * activation. Each test then checks which screens are visible and what the shared game state
 * holds. Every test builds its own TestApp, whose fake sound, dialogs and program end record cues,
 * questions with queued answers, and endings. The helpers set the game number before a screen
 * opens and clear the records after, so each check sees only what the action under test caused.
 */
#include "app/game_menu_bar.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

using namespace quorvex;
using namespace quorvex::testing;

// Lets ScreenId be a test-data column read with QFETCH.
Q_DECLARE_METATYPE(quorvex::ScreenId)

namespace {

// A signed-in player whose tutorials and explanation are behind him, unless a
// test says otherwise.
void sign_in(TestApp& app, bool tutorials_seen = true)
{
    // puzzle_instructions_seen decides whether the main games begin with the puzzle tutorial.
    app.state.player_full_name = "Ann Lee";
    app.state.player_name = "Ann";
    app.state.puzzle_instructions_seen = tutorials_seen;
}

Screen& open_on(TestApp& app, ScreenId id, int game_number)
{
    // The game number is set first because the screen reads it as it loads; the records are
    // cleared after, so the opening's own cues and dialogs are not counted.
    app.state.game_number = game_number;
    Screen& screen = app.navigator.open(id);
    app.sound.clear();
    app.dialogs.shown.clear();
    return screen;
}

// Clicks a button of an open screen.
void click(TestApp& app, ScreenId id, const char* button)
{
    quorvex::testing::click(*app.navigator.find(id), button);
}

// The ids of the visible screens, so a test can say which one window is open.
QList<ScreenId> visible_screens(TestApp& app)
{
    // Checks each id from 0 through goodbye and keeps the visible ones in enum order, so two open
    // screens compare as an ordered list.
    QList<ScreenId> ids;
    for (int i = 0; i <= static_cast<int>(ScreenId::goodbye); ++i)
        if (visible(app, static_cast<ScreenId>(i)))
            ids << static_cast<ScreenId>(i);
    return ids;
}

void activate(Screen* screen)
{
    // Sends the activation event straight to the screen, as when the player brings that window to
    // the front.
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(screen, &event);
}

void deactivate(Screen* screen)
{
    QEvent event(QEvent::WindowDeactivate);
    QCoreApplication::sendEvent(screen, &event);
}

QStringList checked(QWidget* screen, const char* item_name, int count)
{
    QStringList ticked;
    for (int i = 0; i < count; ++i) {
        // Entries are named item(index); with count 13 for hint_delay the names run from
        // hint_delay(0) to hint_delay(12).
        const QString name = QStringLiteral("%1(%2)").arg(QString::fromUtf8(item_name)).arg(i);
        if (child<QAction>(*screen, name)->isChecked())
            ticked << name;
    }
    return ticked;
}

QString label_text(TestApp& app, ScreenId id, const char* name)
{
    return text(*app.navigator.find(id), name);
}

}  // namespace

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    // Level entries count from 0 within each game: three_number_level(k) gives game k + 1,
    // four_number_level(k) gives game k + 5, and five_number_level(2) gives game 11. Three-number
    // levels get 150 s, the others 240 s.
    void level_dispatch_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("explained_before");
        QTest::addColumn<int>("game_number");
        QTest::addColumn<ScreenId>("opened");
        QTest::addColumn<int>("seconds");
        QTest::newRow("three 1") << "three_number_level(0)" << false << 1 << ScreenId::three_number << 150;
        // Level 3 of the three- and four-number games shows the no-solution explanation first
        // unless it was explained before; the five-number row shows its level 3 never does.
        QTest::newRow("three 3 first time") << "three_number_level(2)" << false << 3 << ScreenId::no_solution << 150;
        QTest::newRow("three 4 explained") << "three_number_level(3)" << true << 4 << ScreenId::three_number << 150;
        QTest::newRow("four 2") << "four_number_level(1)" << false << 6 << ScreenId::four_number << 240;
        QTest::newRow("four 3 first time") << "four_number_level(2)" << false << 7 << ScreenId::no_solution << 240;
        QTest::newRow("four 4 explained") << "four_number_level(3)" << true << 8 << ScreenId::four_number << 240;
        QTest::newRow("five 3 never explains") << "five_number_level(2)" << false << 11 << ScreenId::five_number << 240;
    }

    void level_dispatch()
    {
        QFETCH(QString, entry);
        QFETCH(bool, explained_before);
        QFETCH(int, game_number);
        QFETCH(ScreenId, opened);
        QFETCH(int, seconds);
        TestApp app;
        sign_in(app);
        app.state.no_solution_explained = explained_before;
        // The warm-up at -2 serves only as a starting screen with the menu; no level has been
        // chosen yet in this run.
        Screen& warmup = open_on(app, ScreenId::warmup, -2);
        QVERIFY(app.state.no_level_chosen_yet);

        trigger(warmup, entry);
        QCOMPARE(visible_screens(app), QList<ScreenId>{opened});
        QCOMPARE(app.state.game_number, game_number);
        QCOMPARE(app.state.time_trial_seconds, seconds);
        QVERIFY(!app.state.no_level_chosen_yet);
        // Opening the explanation sets the flag, and nothing here clears it.
        QCOMPARE(app.state.no_solution_explained, explained_before || opened == ScreenId::no_solution);
        // Choosing a level asks nothing and plays nothing.
        QVERIFY(app.dialogs.shown.empty());
        QVERIFY(app.sound.played.empty());
    }

    void puzzle_tutorial_comes_first_and_leads_to_three_number_level_one_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Play!!!") << "play_button";
        QTest::newRow("Skip") << "skip_ommand";
    }

    void puzzle_tutorial_comes_first_and_leads_to_three_number_level_one()
    {
        QFETCH(QString, button);
        TestApp app;
        // With tutorials unseen, any level opens the puzzle tutorial instead, storing the chosen
        // game number 7.
        sign_in(app, false);
        Screen& four = open_on(app, ScreenId::four_number, 5);
        trigger(four, "four_number_level(2)");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::puzzle_tutorial});
        QCOMPARE(app.state.game_number, 7);

        // Either button leads to level one of the three-number game, not the chosen 7, and leaves
        // the explanation flag unset.
        click(app, ScreenId::puzzle_tutorial, button.toUtf8().constData());
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::three_number});
        QCOMPARE(app.state.game_number, 1);
        QCOMPARE(app.state.time_trial_seconds, 150);
        QVERIFY(app.state.puzzle_instructions_seen);
        QVERIFY(!app.state.no_solution_explained);
        // Only the button's own cue plays.
        QCOMPARE(app.sound.count(Cue::musica), 1);
    }

    void explanation_comes_once_per_run()
    {
        TestApp app;
        sign_in(app);
        Screen& warmup = open_on(app, ScreenId::warmup, -1);
        // Three-number level 3 goes to the explanation the first time, and its Play!!! opens that
        // game.
        trigger(warmup, "three_number_level(2)");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::no_solution});
        click(app, ScreenId::no_solution, "play_button");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::three_number});
        QCOMPARE(app.state.game_number, 3);

        // Level 4 of the four-number game now goes straight to its game.
        Screen* three = app.navigator.find(ScreenId::three_number);
        // With the explanation given, four-number level 4 opens straight away.
        trigger(*three, "four_number_level(3)");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::four_number});
        QCOMPARE(app.state.game_number, 8);
        // A level picked on the screen itself reloads that screen.
        trigger(*app.navigator.find(ScreenId::four_number), "four_number_level(2)");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::four_number});
        QCOMPARE(app.state.game_number, 7);
        QVERIFY(child<QAction>(*app.navigator.find(ScreenId::four_number), "four_number_level(2)")->isChecked());
    }

    void options_reopen_the_screen_in_the_chosen_mode()
    {
        TestApp app;
        sign_in(app);
        Screen& welcome = open_on(app, ScreenId::welcome, -1);
        // With tutorials seen, the main games button opens the three-number game.
        QTest::mouseClick(welcome.findChild<QPushButton*>("main_game_command"), Qt::LeftButton);
        Screen* three = app.navigator.find(ScreenId::three_number);
        QVERIFY(three && three->isVisible());
        const QStringList options = {"options_ten_problem", "options_time_trial", "options_combat"};
        auto ticked_option = [&] {
            QStringList ticked;
            for (const QString& name : options)
                if (child<QAction>(*three, name)->isChecked())
                    ticked << name;
            return ticked;
        };
        // Ten Problem is ticked at first.
        QCOMPARE(ticked_option(), QStringList{"options_ten_problem"});

        trigger(*three, "options_time_trial");
        QVERIFY(three->isVisible());
        QVERIFY(app.state.time_trial_mode && !app.state.ten_problem_mode && !app.state.combat_mode);
        // The modes exclude one another, with codes 1 for ten problems, 2 for time trial and 3 for
        // combat; the three-number time trial keeps 150 s.
        QCOMPARE(app.state.game_mode_code, 2);
        QCOMPARE(app.state.time_trial_seconds, 150);
        QCOMPARE(ticked_option(), QStringList{"options_time_trial"});

        trigger(*three, "options_combat");
        QVERIFY(app.state.combat_mode && !app.state.time_trial_mode && !app.state.ten_problem_mode);
        QCOMPARE(app.state.game_mode_code, 3);
        QCOMPARE(ticked_option(), QStringList{"options_combat"});
        // Combat turns hints off: the delay becomes 1000 and the last of the 13 entries is ticked.
        QCOMPARE(app.state.hint_delay_seconds, 1000);
        QCOMPARE(checked(three, "hint_delay", 13), QStringList{"hint_delay(12)"});
        // Combat stays on the three- and four-number games.
        QVERIFY(!three->findChild<QMenu*>("menu_five_number_game")->menuAction()->isEnabled());
        QVERIFY(!three->findChild<QMenu*>("menu_basic_warmup")->menuAction()->isEnabled());
        QVERIFY(!child<QAction>(*three, "intermediate_warmup")->isEnabled());
        QVERIFY(!child<QAction>(*three, "advanced_warmup")->isEnabled());
        QVERIFY(three->findChild<QMenu*>("menu_four_number_game")->menuAction()->isEnabled());

        // Going back to ten problems enables those entries again.
        trigger(*three, "options_ten_problem");
        QVERIFY(app.state.ten_problem_mode && !app.state.combat_mode && !app.state.time_trial_mode);
        QCOMPARE(app.state.game_mode_code, 1);
        QVERIFY(three->findChild<QMenu*>("menu_five_number_game")->menuAction()->isEnabled());
        QVERIFY(child<QAction>(*three, "advanced_warmup")->isEnabled());

        // The five-number screen's entries change the time-trial choice only.
        Screen& five = open_on(app, ScreenId::five_number, 10);
        trigger(five, "options_time_trial");
        // Here time trial is added on top of ten problems, and the mode code stays 1.
        QVERIFY(app.state.time_trial_mode && app.state.ten_problem_mode);
        QCOMPARE(app.state.game_mode_code, 1);
        QVERIFY(child<QAction>(five, "options_time_trial")->isChecked() &&
                !child<QAction>(five, "options_ten_problem")->isChecked());
    }

    void settings_set_hint_delay_and_sound()
    {
        TestApp app;
        sign_in(app);
        Screen& warmup = open_on(app, ScreenId::warmup, -2);
        // The starting delay of 15 s ticks hint_delay(2).
        QCOMPARE(checked(&warmup, "hint_delay", 13), QStringList{"hint_delay(2)"});  // 15 s at start-up

        // Entry 12 is No Hint with a delay of 1000; entry 6 is 35 seconds.
        trigger(warmup, "hint_delay(12)");
        QCOMPARE(app.state.hint_delay_seconds, 1000);
        QCOMPARE(child<QAction>(warmup, "hint_delay(12)")->text(), QString("No Hint"));
        QCOMPARE(checked(&warmup, "hint_delay", 13), QStringList{"hint_delay(12)"});
        trigger(warmup, "hint_delay(6)");
        QCOMPARE(app.state.hint_delay_seconds, 35);
        QCOMPARE(child<QAction>(warmup, "hint_delay(6)")->text(), QString("35 seconds"));
        QCOMPARE(checked(&warmup, "hint_delay", 13), QStringList{"hint_delay(6)"});
        trigger(warmup, "hint_delay(6)");  // choosing the ticked entry keeps it ticked
        QCOMPARE(checked(&warmup, "hint_delay", 13), QStringList{"hint_delay(6)"});

        trigger(warmup, "sound_off");
        QVERIFY(!app.state.sound_on);
        QVERIFY(child<QAction>(warmup, "sound_off")->isChecked() && !child<QAction>(warmup, "sound_on")->isChecked());
        // With sound off, nothing plays whichever screen the warm-up entry opens.
        trigger(warmup, "intermediate_warmup");
        QVERIFY(app.sound.played.empty());
        // A fresh warm-up screen reads the sound flag as it loads; turning it on ticks sound_on
        // alone.
        Screen& again = open_on(app, ScreenId::warmup, -2);
        trigger(again, "sound_on");
        QVERIFY(app.state.sound_on);
        QVERIFY(child<QAction>(again, "sound_on")->isChecked() && !child<QAction>(again, "sound_off")->isChecked());
    }

    void check_marks_follow_the_globals_when_a_screen_loads()
    {
        TestApp app;
        sign_in(app);
        // Settings made before the screen exists must show as ticks when it loads: game 7 ticks
        // four_number_level(2), and 25 s ticks hint_delay(4).
        app.state.time_trial_mode = true;
        app.state.ten_problem_mode = false;
        app.state.sound_on = false;
        app.state.hint_delay_seconds = 25;
        Screen& four = open_on(app, ScreenId::four_number, 7);
        QCOMPARE(checked(&four, "four_number_level", 4), QStringList{"four_number_level(2)"});
        QVERIFY(checked(&four, "three_number_level", 4).isEmpty());
        QVERIFY(child<QAction>(four, "options_time_trial")->isChecked());
        QVERIFY(!child<QAction>(four, "options_ten_problem")->isChecked() &&
                !child<QAction>(four, "options_combat")->isChecked());
        QVERIFY(child<QAction>(four, "sound_off")->isChecked() && !child<QAction>(four, "sound_on")->isChecked());
        QCOMPARE(checked(&four, "hint_delay", 13), QStringList{"hint_delay(4)"});
        // No-solution help is enabled on game 7 but not on game 6.
        QVERIFY(child<QAction>(four, "help_no_solution")->isEnabled());

        four.close_by_program();
        Screen& level_two = open_on(app, ScreenId::four_number, 6);
        QCOMPARE(checked(&level_two, "four_number_level", 4), QStringList{"four_number_level(1)"});
        QVERIFY(!child<QAction>(level_two, "help_no_solution")->isEnabled());
    }

    void close_box_ends_the_four_number_game_but_asks_on_the_three_number_game()
    {
        TestApp app;
        sign_in(app);
        Screen& four = open_on(app, ScreenId::four_number, 5);
        // The four-number close box ends the program at once, with no question and no goodbye.
        four.close();
        QCOMPARE(app.program_end.ended, 1);
        QVERIFY(app.dialogs.shown.empty());
        QVERIFY(!visible(app, ScreenId::goodbye));

        TestApp other;
        sign_in(other);
        Screen& three = open_on(other, ScreenId::three_number, 1);
        // Answers are used in order: No keeps the three-number game open, and Yes moves on to
        // goodbye without ending the program.
        other.dialogs.answers = {false, true};
        three.close();
        QVERIFY(three.isVisible());
        QCOMPARE(other.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(other.dialogs.shown[0].text, QString("Are You Sure You Want To Quit?"));
        three.close();
        QCOMPARE(visible_screens(other), QList<ScreenId>{ScreenId::goodbye});
        QCOMPARE(other.program_end.ended, 0);
    }

    void exit_menu_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<int>("game_number");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<bool>("goodbye");
        QTest::addColumn<bool>("ended");
        // Every screen asks one Quit? question; on Yes only the four-number game ends the program,
        // while the others show goodbye.
        QTest::newRow("three, No") << ScreenId::three_number << 2 << false << false << false;
        QTest::newRow("three, Yes") << ScreenId::three_number << 2 << true << true << false;
        QTest::newRow("four, No") << ScreenId::four_number << 6 << false << false << false;
        QTest::newRow("four, Yes") << ScreenId::four_number << 6 << true << false << true;
        QTest::newRow("warm-up, Yes") << ScreenId::warmup << 0 << true << true << false;
        QTest::newRow("summary, No") << ScreenId::scores << 2 << false << false << false;
        QTest::newRow("summary, Yes") << ScreenId::scores << 2 << true << true << false;
    }

    void exit_menu()
    {
        QFETCH(ScreenId, screen);
        QFETCH(int, game_number);
        QFETCH(bool, yes);
        QFETCH(bool, goodbye);
        QFETCH(bool, ended);
        TestApp app;
        sign_in(app);
        Screen& shown = open_on(app, screen, game_number);
        app.dialogs.answers = {yes};
        trigger(shown, "menu_exit");

        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(app.dialogs.shown[0].title, QString("Quit?"));
        QCOMPARE(app.program_end.ended, ended ? 1 : 0);
        QCOMPARE(visible(app, ScreenId::goodbye), goodbye);
        QCOMPARE(shown.isVisible(), !yes || ended);  // ending leaves the hiding to the program end
        // Exiting never changes the game number.
        QCOMPARE(app.state.game_number, game_number);
        if (goodbye)
            QCOMPARE(label_text(app, ScreenId::goodbye, "goodbye_label"), QString("Goodbye, Ann!!!"));
    }

    void warmup_entries_show_each_tutorial_the_first_time()
    {
        TestApp app;
        sign_in(app);
        // Intermediate is seen but advanced is not, so the advanced entry opens its tutorial first
        // and marks it seen at once.
        app.state.intermediate_instructions_seen = true;
        Screen& four = open_on(app, ScreenId::four_number, 6);
        trigger(four, "advanced_warmup");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::warmup_tutorial});
        QCOMPARE(app.state.game_number, 0);
        QVERIFY(app.state.advanced_instructions_seen);
        QCOMPARE(label_text(app, ScreenId::warmup_tutorial, "instructions_label"),
                 QString("Advanced Multiple Choice Warm-up Game Instructions"));
        // The four-number screen's entry is silent: only the tutorial's own cue.
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::laserppt});

        // Skip opens the warm-up with the problem count at 0.
        click(app, ScreenId::warmup_tutorial, "skip_ommand");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::warmup});
        QCOMPARE(app.state.problem_number, 0);

        // Seen now: the next time goes straight to the game, with its sound.
        Screen& three = open_on(app, ScreenId::three_number, 1);
        // The warm-up is closed so the second entry has to open it again rather than find it open.
        app.navigator.find(ScreenId::warmup)->close_by_program();
        trigger(three, "advanced_warmup");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::warmup});
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::musica});
    }

    void basic_warmup_entries_from_the_score_summary()
    {
        TestApp app;
        sign_in(app);
        Screen& summary = open_on(app, ScreenId::scores, 3);
        // The score summary has Game and Help menus but no Options or Settings.
        QVERIFY(!summary.findChild<QMenu*>("menu_options"));
        QVERIFY(!summary.findChild<QMenu*>("menu_settings"));
        QVERIFY(summary.findChild<QMenu*>("menu_game") && summary.findChild<QMenu*>("menu_help"));

        // basic_warmup(3) gives game -5, whose title names Division, and the summary's entry plays
        // no cue.
        trigger(summary, "basic_warmup(3)");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::warmup});
        QCOMPARE(app.state.game_number, -5);
        QVERIFY(app.sound.played.empty());
        QVERIFY(app.navigator.find(ScreenId::warmup)->windowTitle().contains("Division"));
    }

    void screens_without_combat_tick_their_mode_after_a_combat_game()
    {
        TestApp app;
        sign_in(app);
        // After a combat game, the warm-up and five-number screens, which have no combat option,
        // tick Ten Problem, and the five-number screen keeps the 25 s hint.
        app.state.combat_mode = true;
        app.state.time_trial_mode = false;
        app.state.hint_delay_seconds = 25;
        Screen& warmup = open_on(app, ScreenId::warmup, -1);
        QVERIFY(child<QAction>(warmup, "options_ten_problem")->isChecked());
        QVERIFY(!child<QAction>(warmup, "options_time_trial")->isChecked());
        warmup.close_by_program();
        Screen& five = open_on(app, ScreenId::five_number, 9);
        QVERIFY(child<QAction>(five, "options_ten_problem")->isChecked());
        QCOMPARE(app.state.hint_delay_seconds, 25);  // no combat here: hints stay on
    }

    void a_game_left_for_a_warmup_tutorial_keeps_its_length_and_problem_count()
    {
        TestApp app;
        sign_in(app);
        app.state.time_trial_seconds = 150;
        Screen& three = open_on(app, ScreenId::three_number, 2);
        app.state.problem_number = 3;  // three problems into the game
        // The game window loses activation before its help entry opens the tutorial, as when the
        // player switches away.
        deactivate(&three);
        trigger(three, "help_intermediate_instructions");
        click(app, ScreenId::warmup_tutorial, "play_button");
        QCOMPARE(app.state.problem_number, 0);
        // Play!!! sets the warm-up's 60-second trial and resets the count to 0.
        QCOMPARE(app.state.time_trial_seconds, 60);

        // Reactivating the game window restores its game number 2, its 150-second trial and its
        // problem count 3.
        activate(&three);
        QCOMPARE(app.state.game_number, 2);
        QCOMPARE(app.state.time_trial_seconds, 150);
        QCOMPARE(app.state.problem_number, 3);
    }

    void warmup_help_entry_leaves_the_screen_behind_its_own_game()
    {
        TestApp app;
        sign_in(app);
        Screen& four = open_on(app, ScreenId::four_number, 6);
        trigger(four, "help_intermediate_instructions");
        // Opened from a game screen, the tutorial appears beside it and both stay visible.
        QCOMPARE(visible_screens(app), (QList<ScreenId>{ScreenId::four_number, ScreenId::warmup_tutorial}));
        QCOMPARE(app.state.game_number, -1);
        Screen* tutorial = app.navigator.find(ScreenId::warmup_tutorial);

        activate(&four);  // the player goes back to the game instead
        QCOMPARE(app.state.game_number, 6);
        activate(tutorial);  // and then to the tutorial again
        QCOMPARE(app.state.game_number, -1);

        // Play!!! replaces the tutorial with the intermediate warm-up, still beside the game, and
        // activation keeps switching the game number between the two windows.
        click(app, ScreenId::warmup_tutorial, "play_button");
        QCOMPARE(visible_screens(app), (QList<ScreenId>{ScreenId::four_number, ScreenId::warmup}));
        Screen* warmup = app.navigator.find(ScreenId::warmup);
        QVERIFY(warmup->windowTitle().contains("Intermediate"));
        activate(&four);
        QCOMPARE(app.state.game_number, 6);
        activate(warmup);
        QCOMPARE(app.state.game_number, -1);

        // On the warm-up screen itself the entry replaces the game.
        trigger(*warmup, "help_advanced_instructions");
        QCOMPARE(visible_screens(app), (QList<ScreenId>{ScreenId::four_number, ScreenId::warmup_tutorial}));
        QCOMPARE(app.state.game_number, 0);
        QCOMPARE(label_text(app, ScreenId::warmup_tutorial, "instructions_label"),
                 QString("Advanced Multiple Choice Warm-up Game Instructions"));
    }

    void help_screens_open_on_top_and_close_without_a_question()
    {
        TestApp app;
        sign_in(app);
        Screen& five = open_on(app, ScreenId::five_number, 9);
        // Each help entry opens its screen on top, titled Quorvex, and its close box closes it
        // without a dialog.
        const std::pair<const char*, ScreenId> entries[] = {
            {"help_grand_overview", ScreenId::grand_overview}, {"help_puzzle_overview", ScreenId::overview},
            {"help_scoring", ScreenId::scoring},               {"help_why_play", ScreenId::why_play},
            {"help_tips", ScreenId::suggestions},
        };
        for (const auto& [entry, id] : entries) {
            trigger(five, entry);
            QVERIFY2(visible(app, id), entry);
            QCOMPARE(app.navigator.find(id)->windowTitle(), QString("Quorvex"));
            app.navigator.find(id)->close();
            QVERIFY(!visible(app, id));
        }
        trigger(five, "help_grand_overview");
        // The overview's Play!!! closes only itself, with one musica cue, and leaves the game and
        // its number as they were.
        click(app, ScreenId::grand_overview, "play_button");
        QVERIFY(!visible(app, ScreenId::grand_overview));
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::musica});
        QVERIFY(app.dialogs.shown.empty());
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::five_number});
        QCOMPARE(app.state.game_number, 9);

        // About shows one information dialog rather than a screen.
        trigger(five, "help_about");
        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(app.dialogs.shown[0].kind, FakeDialogs::Kind::information);
        QCOMPARE(app.dialogs.shown[0].title, QString("About Quorvex"));
    }

    void no_solution_help_then_play()
    {
        TestApp app;
        sign_in(app);
        // Right after a returning player's sign-in: Play!!! just closes it.
        Screen& four = open_on(app, ScreenId::four_number, 7);
        trigger(four, "help_no_solution");
        QCOMPARE(visible_screens(app), (QList<ScreenId>{ScreenId::four_number, ScreenId::no_solution}));
        click(app, ScreenId::no_solution, "play_button");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::four_number});

        // After a level was picked it brings the game to the front.
        app.state.no_level_chosen_yet = false;
        trigger(four, "help_no_solution");
        click(app, ScreenId::no_solution, "play_button");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::four_number});
        QCOMPARE(app.state.game_number, 7);

        // Level 3 chosen on the score summary: Play!!! returns to the summary.
        four.close_by_program();
        Screen& summary = open_on(app, ScreenId::scores, 2);
        // After a level 3 choice on the summary, Play!!! returns to the summary and keeps game 3.
        trigger(summary, "three_number_level(2)");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::no_solution});
        click(app, ScreenId::no_solution, "play_button");
        QCOMPARE(visible_screens(app), QList<ScreenId>{ScreenId::scores});
        QCOMPARE(app.state.game_number, 3);
    }

    void menu_bars_differ_by_screen_data()
    {
        QTest::addColumn<ScreenId>("screen");
        QTest::addColumn<int>("game_number");
        QTest::addColumn<QStringList>("captions");  // intermediate, advanced, subtraction, tips
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<bool>("combat_and_no_solution_help");
        // The same entries are captioned differently by screen, spelled exactly as each screen
        // shows them; only the three- and four-number screens offer combat and no-solution help.
        QTest::newRow("three") << ScreenId::three_number << 1
                               << QStringList{"Intermediaite Warmup Game", "Advanced Warmup Game", "Subtraction",
                                              "Game Tips"}
                               << QStringList{"Ten Problem Game", "Time Trial Game", "Combat !  Two Player Game"}
                               << true;
        QTest::newRow("four") << ScreenId::four_number << 5
                              << QStringList{"Intermediate Warm-up Game", "Advanced Warm-up Game", "Subtraction",
                                             "Puzzle Game Tips and Strategies"}
                              << QStringList{"Ten Problem Game", "Time Trial Game", "Combat !  Two Player Game"}
                              << true;
        QTest::newRow("five") << ScreenId::five_number << 9
                              << QStringList{"Intermediate Warm-up Game", "Advanced Warm-up Game", "Subtraction",
                                             "Game Tips and Strategies"}
                              << QStringList{"Ten Problem Game", "Time Trial"} << false;
        QTest::newRow("warm-up") << ScreenId::warmup << -1
                                 << QStringList{"Intermediate Warm-up Game", "Advanced Warm-up Game", "Subtraction Only",
                                                "Puzzle Game Tips and Strategies"}
                                 << QStringList{"Ten Problem Game", "Time Trial Game"} << false;
        QTest::newRow("summary") << ScreenId::scores << 1
                                 << QStringList{"Intermediate Warm-up Game", "Advanced Warm-up Game", "Subtraction",
                                                "Game Tips and Strategies"}
                                 << QStringList{} << false;
    }

    void menu_bars_differ_by_screen()
    {
        QFETCH(ScreenId, screen);
        QFETCH(int, game_number);
        QFETCH(QStringList, captions);
        QFETCH(QStringList, options);
        QFETCH(bool, combat_and_no_solution_help);
        TestApp app;
        sign_in(app);
        Screen& shown = open_on(app, screen, game_number);

        QStringList bar;
        for (QAction* entry : shown.menuBar()->actions())
            bar << entry->text();
        // The bar always starts with Game and ends with Exit and Help; Options and Settings appear
        // only where the row lists options.
        QStringList expected_bar{"Game"};
        if (!options.isEmpty())
            expected_bar << "Options" << "Settings";
        expected_bar << "Exit" << "Help";
        QCOMPARE(bar, expected_bar);

        QCOMPARE((QStringList{child<QAction>(shown, "intermediate_warmup")->text(),
                              child<QAction>(shown, "advanced_warmup")->text(),
                              child<QAction>(shown, "basic_warmup(1)")->text(),
                              child<QAction>(shown, "help_tips")->text()}),
                 captions);
        QStringList option_captions;
        if (auto* menu = shown.findChild<QMenu*>("menu_options"))
            for (QAction* entry : menu->actions())
                option_captions << entry->text();
        QCOMPARE(option_captions, options);
        QCOMPARE(shown.findChild<QAction*>("help_combat_instructions") != nullptr, combat_and_no_solution_help);
        QCOMPARE(shown.findChild<QAction*>("help_no_solution") != nullptr, combat_and_no_solution_help);

        QStringList help;
        for (QAction* entry : shown.findChild<QMenu*>("menu_help")->actions())
            help << entry->text();
        // Only the two ends of the help menu are fixed across screens.
        QCOMPARE(help.first(), QString("Overview"));
        QCOMPARE(help.last(), QString("About Quorvex"));
    }

    void welcome_screen_choices()
    {
        TestApp app;
        sign_in(app, false);
        Screen& welcome = open_on(app, ScreenId::welcome, -1);
        QCOMPARE(label_text(app, ScreenId::welcome, "welcome_label"), QString("Welcome, Ann!!!"));
        const QRect label = welcome.findChild<QLabel*>("welcome_label")->geometry();
        // The face sits 20 px past the label: right() is the label's last pixel, so right() + 1 is
        // the first free one.
        QCOMPARE(welcome.findChild<QWidget*>("happy_face")->x(), label.right() + 1 + 20);

        // Basic: the choice opens over the welcome screen, which stays disabled.
        click(app, ScreenId::welcome, "basic_button");
        QCOMPARE(visible_screens(app), (QList<ScreenId>{ScreenId::welcome, ScreenId::basic_warmup_selection}));
        QVERIFY(!welcome.isEnabled());
        click(app, ScreenId::basic_warmup_selection, "operation_button(3)");
        QCOMPARE(visible_screens(app), (QList<ScreenId>{ScreenId::welcome, ScreenId::warmup}));
        QCOMPARE(app.state.game_number, -5);
        QVERIFY(!welcome.isEnabled());
        // One musica for the Basic button and one for the operation button.
        QCOMPARE(app.sound.played, (std::vector<Cue>{Cue::musica, Cue::musica}));
        welcome.close();  // its close box does nothing while it is disabled
        QVERIFY(welcome.isVisible());
        QVERIFY(app.dialogs.shown.empty());
    }

    void welcome_screen_routes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("tutorials_seen");
        QTest::addColumn<ScreenId>("opened");
        QTest::addColumn<int>("game_number");
        // The first time, the warm-up buttons open their tutorial, and main games opens the puzzle
        // tutorial keeping the starting game number -3; a seen tutorial leads to game 1.
        QTest::newRow("intermediate, first time") << "intermediate_button" << false << ScreenId::warmup_tutorial << -1;
        QTest::newRow("intermediate, seen") << "intermediate_button" << true << ScreenId::warmup << -1;
        QTest::newRow("advanced, first time") << "advanced_button" << false << ScreenId::warmup_tutorial << 0;
        QTest::newRow("main games, first time") << "main_game_command" << false << ScreenId::puzzle_tutorial << -3;
        QTest::newRow("main games, seen") << "main_game_command" << true << ScreenId::three_number << 1;
    }

    void welcome_screen_routes()
    {
        QFETCH(QString, button);
        QFETCH(bool, tutorials_seen);
        QFETCH(ScreenId, opened);
        QFETCH(int, game_number);
        TestApp app;
        sign_in(app, tutorials_seen);
        app.state.intermediate_instructions_seen = tutorials_seen;
        app.state.advanced_instructions_seen = tutorials_seen;
        open_on(app, ScreenId::welcome, -3);
        click(app, ScreenId::welcome, button.toUtf8().constData());

        QCOMPARE(visible_screens(app), QList<ScreenId>{opened});
        QCOMPARE(app.state.game_number, game_number);
        // Whenever a route lands on game -1 or 0, that warm-up's tutorial flag ends up set,
        // whether the tutorial showed or was already seen.
        QVERIFY(app.state.intermediate_instructions_seen || game_number != -1);
        QVERIFY(app.state.advanced_instructions_seen || game_number != 0);
        if (opened == ScreenId::three_number)
            QCOMPARE(app.state.time_trial_seconds, 150);
        // Every route starts with the musica cue.
        QCOMPARE(app.sound.played.front(), Cue::musica);
        QVERIFY(app.dialogs.shown.empty());
    }

    void welcome_grand_overview_and_exit()
    {
        TestApp app;
        sign_in(app);
        Screen& welcome = open_on(app, ScreenId::welcome, -1);
        click(app, ScreenId::welcome, "grand_overview_button");
        QCOMPARE(visible_screens(app), (QList<ScreenId>{ScreenId::welcome, ScreenId::grand_overview}));

        // The first Exit is answered No; the second, answered Yes, ends the program without
        // goodbye, two questions in all.
        app.dialogs.answers = {false, true};
        click(app, ScreenId::welcome, "exit_command");
        QVERIFY(welcome.isVisible());
        QCOMPARE(app.program_end.ended, 0);
        click(app, ScreenId::welcome, "exit_command");
        QCOMPARE(app.program_end.ended, 1);
        QVERIFY(!visible(app, ScreenId::goodbye));
        QCOMPARE(app.dialogs.shown.size(), std::size_t(2));
    }

    void goodbye_has_no_close_box_and_its_exit_ends()
    {
        TestApp app;
        sign_in(app);
        Screen& goodbye = app.navigator.open(ScreenId::goodbye);
        const Qt::WindowFlags flags = goodbye.windowFlags();
        // The goodbye window has only a customised title bar, with no close, minimise or maximise
        // boxes.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint) && !flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(label_text(app, ScreenId::goodbye, "goodbye_label"), QString("Goodbye, Ann!!!"));
        QCOMPARE(goodbye.findChild<QPushButton*>("exit_command")->cursor().shape(), Qt::PointingHandCursor);

        app.state.sound_on = false;
        // Exit ends the program without a question and, with sound off, plays nothing.
        click(app, ScreenId::goodbye, "exit_command");
        QCOMPARE(app.program_end.ended, 1);
        QVERIFY(app.sound.played.empty());
        QVERIFY(app.dialogs.shown.empty());

        // Closed some other way, it still ends the program rather than
        // leaving it running without a window.
        TestApp other;
        Screen& window = other.navigator.open(ScreenId::goodbye);
        window.close();
        QCOMPARE(other.program_end.ended, 1);
        QVERIFY(other.dialogs.shown.empty());
    }
};

QTEST_MAIN(TestNavigation)
#include "test_navigation.moc"
