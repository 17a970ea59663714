/*
 * Qt Test cases that drive the sign-in screen through the TestApp harness. Each case writes
 * score-file lines with record, opens the start-up screen and presses a key to reach the name
 * screen, then acts on the list, the text box and the buttons. It checks the roster, the dialogs,
 * the sounds, the screen shown and the game state. Every case builds its own TestApp, so no state
 * carries between cases. Each slot ending in _data supplies rows to the slot of the same name,
 * which reads them with QFETCH.
 */
#include "app/name_form.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <filesystem>
#include <sys/stat.h>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// Builds one score-file line: the quoted player name, a fixed quoted field, the game number, the
// time-trial flag as #TRUE# or #FALSE#, the score and the hint delay, ended by CR LF. For example,
// record("Bob", 6, true, 500, 40) ends in 6,#TRUE#,500,40 followed by CR LF.
std::string record(const std::string& player, int game, bool time_trial = false, int score = 900, int hint_delay = 15)
{
    // The name is placed between the quotes with no escaping, so a quote or carriage return in
    // player reaches the file as is; that is how the damaged "Ann\rLee" line is made.
    return "\"" + player + "\",\"03-04-2025\"," + std::to_string(game) + "," + (time_trial ? "#TRUE#" : "#FALSE#") +
           "," + std::to_string(score) + "," + std::to_string(hint_delay) + "\r\n";
}

// Start-up as the program runs it: the splash builds the roster, a key leads on.
Screen& start_and_sign_in_screen(TestApp& app)
{
    // The roster is built while the splash screen is showing, so the file must be written before
    // this call.
    Screen& splash = app.navigator.open(ScreenId::startup);
    QTest::keyClick(&splash, Qt::Key_Space);
    // The name screen is looked up only after the key, because the key is what brings it up.
    return *app.navigator.find(ScreenId::name);
}

// Returns the texts in the list's display order, so callers can check how the list sorts them.
QStringList list_entries(QWidget* sign_in)
{
    QStringList entries;
    auto* list = child<QListWidget>(*sign_in, "player_name_list");
    for (int i = 0; i < list->count(); ++i)
        entries << list->item(i)->text();
    return entries;
}

void double_click_entry(QWidget* sign_in, const QString& name)
{
    auto* list = child<QListWidget>(*sign_in, "player_name_list");
    // MatchExactly is case- and blank-sensitive, so "Ann Smith", "ann smith" and " Bob Blank " are
    // each found on their own; the count of one proves the entry is unique.
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    // The centre of the item's rectangle is in viewport coordinates, which is why the clicks go to
    // the viewport and not to the list.
    const QPoint centre = list->visualItemRect(found.front()).center();
    // A real double click: the first click, then the second one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}

}  // namespace

// QTest runs these private slots in the order they are declared. Each slot that has a matching
// _data slot runs once per row.
class TestSignIn : public QObject {
    Q_OBJECT
private slots:
    // Traced, the seven lines give Carl, Ann Smith, ann smith and Bob. The repeated names are
    // dropped and the first appearance decides the order. Case is kept, so "ann smith" is a name
    // of its own. The name with a carriage return is left out. Game numbers such as -1 and 0 do
    // not affect the roster.
    void roster_keeps_each_name_once_in_order_of_first_record()
    {
        TestApp app;
        // The line with a carriage return in its name could never have been
        // written: it is damage, and its name is no player.
        app.write_score_file(record("Carl", 1) + record("Ann Smith", 2) + record("Carl", 3) + record("ann smith", -1) +
                             record("Ann\rLee", 1) + record("Ann Smith", 5) + record("Bob", 0));
        Screen& sign_in = start_and_sign_in_screen(app);

        QCOMPARE(app.state.roster_names, (std::vector<std::string>{"Carl", "Ann Smith", "ann smith", "Bob"}));
        QCOMPARE(app.state.roster_count, 4);
        // A damaged line is skipped without any dialog.
        QVERIFY(app.dialogs.shown.empty());
        // The list keeps its own alphabetical order.
        QStringList entries = list_entries(&sign_in);
        QCOMPARE(entries.size(), 4);
        // QString's operator< compares code units, so capitals sort first. The expected list is
        // Ann Smith, Bob, Carl, ann smith.
        QStringList sorted = entries;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(entries, sorted);
        QVERIFY(entries.contains("Ann Smith") && entries.contains("ann smith"));
        // With the box empty, OK starts disabled.
        QVERIFY(!child<QPushButton>(sign_in, "ok_button")->isEnabled());
        QCOMPARE(sign_in.windowTitle(), QString("Quorvex"));
    }

    // The file has 100001 lines. i = 0 writes Ann Smith, so first appearances give Ann Smith,
    // Carl, then the single Last Comer at the end.
    void a_key_at_once_still_finds_the_whole_roster_of_a_large_file()
    {
        TestApp app;
        std::string bytes;
        for (int i = 0; i < 100000; ++i)
            bytes += record(i % 2 ? "Carl" : "Ann Smith", 1 + i % 12);
        bytes += record("Last Comer", 2);
        app.write_score_file(bytes);
        // The splash reads the file beside its animation; the key on the
        // first tick must still lead to the complete list.
        Screen& splash = app.navigator.open(ScreenId::startup);
        // One tick of the fake clock passes before the key, so the reading is only partly done
        // when Space arrives.
        app.time.advance(100);
        QTest::keyClick(&splash, Qt::Key_Space);
        Screen& sign_in = *app.navigator.find(ScreenId::name);
        // The name screen must already be up and must hold every name, so the key has to wait for
        // the whole file to be read.
        QVERIFY(sign_in.isVisible());
        QCOMPARE(app.state.roster_names, (std::vector<std::string>{"Ann Smith", "Carl", "Last Comer"}));
        QCOMPARE(list_entries(&sign_in).size(), 3);
    }

    void missing_score_file_is_created_empty()
    {
        TestApp app;
        // The file must be absent before start-up for the creation check to mean anything.
        QVERIFY(!std::filesystem::exists(app.score_file()));
        Screen& sign_in = start_and_sign_in_screen(app);
        QVERIFY(std::filesystem::is_regular_file(app.score_file()));
        // The file is created with no bytes, and no dialog is shown for it.
        QCOMPARE(app.read_score_file(), std::string());
        QCOMPARE(app.state.roster_count, 0);
        QVERIFY(list_entries(&sign_in).isEmpty());
        QVERIFY(app.dialogs.shown.empty());
    }

    void unusable_score_file_is_reported_once_and_roster_stays_empty_data()
    {
        QTest::addColumn<bool>("pipe");
        // A directory at the score-file path cannot be opened as a file.
        QTest::newRow("a directory named math.txt") << false;
        // Opening a pipe for appending would wait for a reader for ever.
        QTest::newRow("a named pipe named math.txt") << true;
    }

    void unusable_score_file_is_reported_once_and_roster_stays_empty()
    {
        QFETCH(bool, pipe);
        TestApp app;
        // mkfifo returns 0 on success; the pipe is made before start-up so the program meets it
        // when it opens the file.
        if (pipe)
            QCOMPARE(::mkfifo(app.score_file().c_str(), 0644), 0);
        else
            std::filesystem::create_directory(app.score_file());
        Screen& sign_in = start_and_sign_in_screen(app);
        // Exactly one exclamation dialog is shown, however many times the file is touched during
        // start-up.
        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(app.dialogs.shown[0].kind, FakeDialogs::Kind::exclamation);
        QCOMPARE(app.dialogs.shown[0].title, QStringLiteral("Scores Cannot Be Saved"));
        QVERIFY(app.dialogs.shown[0].text.contains("cannot be saved"));
        QCOMPARE(app.state.roster_count, 0);
        QVERIFY(list_entries(&sign_in).isEmpty());
        QVERIFY(sign_in.isVisible());

        // Signing in still works; nothing more is said.
        QTest::keyClicks(child<QLineEdit>(sign_in, "player_name_textbox"), "Dana");
        QTest::keyClick(child<QLineEdit>(sign_in, "player_name_textbox"), Qt::Key_Return);
        QVERIFY(visible(app, ScreenId::welcome));
        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));
    }

    void refused_names_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The roster-name message is the same for every match, whatever case or blanks were typed.
        const QString taken = "Sorry, your first name is already being used by another player.  "
                              "Please enter your first and last name.";
        // Empty text and blanks-only text both get the "Name" title. A match with a roster name
        // after trimming, compared without regard to case, gets "Name Error".
        QTest::newRow("empty") << "" << "Name" << "You must enter your name to play!";
        QTest::newRow("first roster name in capitals") << "ANN SMITH" << "Name Error" << taken;
        QTest::newRow("later roster name in lower case") << "bob" << "Name Error" << taken;
        QTest::newRow("blanks only") << "   " << "Name" << "You must enter your name to play!";
        QTest::newRow("roster name with blanks around") << " bob  " << "Name Error" << taken;
        // A quotation mark is refused before any roster check.
        QTest::newRow("quotation mark") << "Al \"Ace\" Jones" << "Name"
                                        << "Sorry, your name cannot contain a quotation mark (\").  "
                                           "Please type your name without it.";
    }

    void refused_names()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        QFETCH(QString, text);
        TestApp app;
        app.write_score_file(record("Ann Smith", 1) + record("Carl", 1) + record("Bob", 2));
        Screen& sign_in = start_and_sign_in_screen(app);
        auto* box = child<QLineEdit>(sign_in, "player_name_textbox");
        auto* ok = child<QPushButton>(sign_in, "ok_button");
        // keyClicks with an empty string sends no key, so an x is typed and erased to give the
        // change that enables OK.
        if (typed.isEmpty()) {
            QTest::keyClicks(box, "x");
            QTest::keyClick(box, Qt::Key_Backspace);  // emptying the box enables OK too
        } else {
            QTest::keyClicks(box, typed);
        }
        QVERIFY(ok->isEnabled());
        // The sounds are cleared so that the check further down shows a refusal plays nothing.
        app.sound.clear();

        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(app.dialogs.shown[0].kind, FakeDialogs::Kind::exclamation);
        QCOMPARE(app.dialogs.shown[0].title, title);
        QCOMPARE(app.dialogs.shown[0].text, text);
        // After a refusal OK is disabled, and the box keeps the text untrimmed, as typed.
        QVERIFY(!ok->isEnabled());
        QCOMPARE(box->text(), typed);
        QVERIFY(sign_in.isVisible());
        QVERIFY(!visible(app, ScreenId::welcome));
        QVERIFY(app.sound.played.empty());
        QVERIFY(app.state.player_full_name.empty());

        // Enter still asks again; any change of the text enables OK.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(app.dialogs.shown.size(), std::size_t(2));
        QTest::keyClicks(box, "z");
        QVERIFY(ok->isEnabled());
    }

    void new_player_signs_in_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("by_enter");
        QTest::addColumn<QString>("full_name");
        QTest::addColumn<QString>("player_name");
        // The full name is the text trimmed of spaces and tabs, and the player name is its first
        // word: "Jo Ann Lee" gives "Jo".
        QTest::newRow("first and last name, OK") << "Jo Ann Lee" << false << "Jo Ann Lee" << "Jo";
        QTest::newRow("first and last name, Enter") << "Jo Ann Lee" << true << "Jo Ann Lee" << "Jo";
        QTest::newRow("one word") << "Dana" << true << "Dana" << "Dana";
        QTest::newRow("leading blank") << " Bob Blank" << false << "Bob Blank" << "Bob";
        QTest::newRow("blanks and a tab around") << "  Dana Ray \t " << true << "Dana Ray" << "Dana";
        // Bob is in the roster, but "Bobby" is not refused; the whole name has to match, not its
        // start.
        QTest::newRow("roster name with more to it") << "Bobby" << false << "Bobby" << "Bobby";
    }

    void new_player_signs_in()
    {
        QFETCH(QString, typed);
        QFETCH(bool, by_enter);
        QFETCH(QString, full_name);
        QFETCH(QString, player_name);
        TestApp app;
        // A roster record for Bob shows that a new name reads none of it.
        app.write_score_file(record("Bob", 6, true, 500, 40));
        Screen& sign_in = start_and_sign_in_screen(app);
        // The state is copied before signing in so the fields can be compared afterwards.
        const GameState before = app.state;
        auto* box = child<QLineEdit>(sign_in, "player_name_textbox");
        QTest::keyClicks(box, typed);
        app.sound.clear();
        if (by_enter)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::mouseClick(child<QPushButton>(sign_in, "ok_button"), Qt::LeftButton);

        QCOMPARE(app.state.player_full_name, full_name.toStdString());
        QCOMPARE(app.state.player_name, player_name.toStdString());
        QCOMPARE(app.navigator.find(ScreenId::welcome)->findChild<QLabel*>("welcome_label")->text(),
                 "Welcome, " + player_name + "!!!");
        // Exactly one musica cue plays, and no dialog appears.
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::musica});
        QVERIFY(app.dialogs.shown.empty());
        QVERIFY(!sign_in.isVisible());
        QVERIFY(visible(app, ScreenId::welcome));
        // No record is read for a new player.
        QCOMPARE(app.state.game_number, before.game_number);
        QCOMPARE(app.state.hint_delay_seconds, before.hint_delay_seconds);
        QCOMPARE(app.state.games_played_count, 0);
    }

    // The Space that left the splash screen is still down. Its auto-repeat press and release pairs
    // (repeat true) must not reach the text.
    void held_key_that_left_the_splash_screen_types_nothing()
    {
        TestApp app;
        Screen& sign_in = start_and_sign_in_screen(app);  // Space pressed on the splash screen
        auto* box = child<QLineEdit>(sign_in, "player_name_textbox");
        auto send = [box](QEvent::Type type, Qt::Key key, const QString& text, bool repeat) {
            QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
            QCoreApplication::sendEvent(box, &event);
        };
        // The space is still held down: the repeats reach the name box.
        for (int i = 0; i < 3; ++i) {
            send(QEvent::KeyRelease, Qt::Key_Space, " ", true);
            send(QEvent::KeyPress, Qt::Key_Space, " ", true);
        }
        QCOMPARE(box->text(), QString());
        // A release with repeat false ends the wait for the held key.
        send(QEvent::KeyRelease, Qt::Key_Space, " ", false);

        // Once it is let go, the space bar types as any key does, held or not.
        QTest::keyClicks(box, "Jo Lee");
        // After that, even a repeated Space press types a space, giving "Jo Lee ".
        send(QEvent::KeyPress, Qt::Key_Space, " ", true);
        QCOMPARE(box->text(), QString("Jo Lee "));
    }

    void another_key_ends_the_wait_for_the_held_one()
    {
        TestApp app;
        Screen& sign_in = start_and_sign_in_screen(app);
        auto* box = child<QLineEdit>(sign_in, "player_name_textbox");
        // Typing other letters ends the wait just as a release does, so the repeated Space that
        // follows is typed.
        QTest::keyClicks(box, "Al");
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, " ", true);
        QCoreApplication::sendEvent(box, &held);
        QCOMPARE(box->text(), QString("Al "));
    }

    void names_in_the_score_file_are_read_as_they_are()
    {
        TestApp app;
        // Names are not trimmed on reading, so these two lines make two roster names.
        app.write_score_file(record(" Bob Blank ", 2) + record("Bob Blank", 5));
        Screen& sign_in = start_and_sign_in_screen(app);
        QCOMPARE(app.state.roster_names, (std::vector<std::string>{" Bob Blank ", "Bob Blank"}));
        double_click_entry(&sign_in, " Bob Blank ");
        QCOMPARE(app.state.player_full_name, std::string(" Bob Blank "));
        // Only the record that matches exactly counts: game 2, and one game played.
        QCOMPARE(app.state.game_number, 2);
        QCOMPARE(app.state.games_played_count, 1);
    }

    void returning_player_resumes_three_number_level_two()
    {
        TestApp app;
        // Of the matching lines, the later Ann Smith record (game 2, hint delay 25, not a time
        // trial) decides the state. "ann smith" differs in case and is not counted, so the games
        // played are 2.
        app.write_score_file(record("Ann Smith", -1, true, 700, 50) + record("Carl", 9) +
                             record("Ann Smith", 2, false, 1100, 25) + record("ann smith", 12, true));
        Screen& sign_in = start_and_sign_in_screen(app);
        // The sounds are cleared after start-up so the cue list holds only what the double click
        // plays.
        app.sound.clear();
        double_click_entry(&sign_in, "Ann Smith");

        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::musica});
        QVERIFY(!sign_in.isVisible());
        QVERIFY(visible(app, ScreenId::three_number));
        QVERIFY(!visible(app, ScreenId::welcome));
        QVERIFY(!visible(app, ScreenId::puzzle_tutorial));
        const GameState& s = app.state;
        QCOMPARE(s.player_full_name, std::string("Ann Smith"));
        QCOMPARE(s.player_name, std::string("Ann"));
        QCOMPARE(s.game_number, 2);
        QCOMPARE(s.hint_delay_seconds, 25);
        // With no time trial, ten-problem mode is on, with mode code 1 and 150 time-trial seconds.
        QVERIFY(s.ten_problem_mode && !s.time_trial_mode && !s.combat_mode);
        QCOMPARE(s.game_mode_code, 1);
        QCOMPARE(s.time_trial_seconds, 150);
        QCOMPARE(s.games_played_count, 2);
        QVERIFY(s.puzzle_instructions_seen && s.intermediate_instructions_seen && s.time_trial_tried);
        QVERIFY(!s.advanced_instructions_seen && !s.no_solution_explained);
        QVERIFY(app.dialogs.shown.empty());
    }

    void earlier_four_number_level_three_skips_the_explanation()
    {
        TestApp app;
        // The last record, game 8 as a time trial, gives the four-number screen, mode code 2 and
        // 240 seconds. An earlier record holds game 7.
        app.write_score_file(record("Eve", 7, false, 800, 15) + record("Eve", 8, true, 400, 1000));
        Screen& sign_in = start_and_sign_in_screen(app);
        double_click_entry(&sign_in, "Eve");

        QVERIFY(app.state.no_solution_explained);
        QVERIFY(!visible(app, ScreenId::no_solution));
        QVERIFY(visible(app, ScreenId::four_number));
        QCOMPARE(app.state.game_number, 8);
        QVERIFY(app.state.time_trial_mode && !app.state.ten_problem_mode);
        QCOMPARE(app.state.game_mode_code, 2);
        QCOMPARE(app.state.time_trial_seconds, 240);
        // A hint delay of 1000 is taken as it stands.
        QCOMPARE(app.state.hint_delay_seconds, 1000);
    }

    void returning_player_after_a_warmup_or_without_records_goes_to_welcome_data()
    {
        QTest::addColumn<QString>("file_after_start");
        QTest::addColumn<int>("game_number");
        // The last record, game -3, decides the screen even though an earlier one holds game 10.
        QTest::newRow("last game basic subtraction") << "" << -3;
        // The file was emptied while the program ran: signs in like a new name.
        QTest::newRow("records vanished") << "emptied" << 0;
    }

    void returning_player_after_a_warmup_or_without_records_goes_to_welcome()
    {
        QFETCH(QString, file_after_start);
        QFETCH(int, game_number);
        TestApp app;
        app.write_score_file(record("Finn", 10) + record("Finn", -3, false, 600, 30));
        Screen& sign_in = start_and_sign_in_screen(app);
        // The file is emptied after the roster is built, so Finn is still listed but no records
        // are found at the double click.
        if (file_after_start == "emptied")
            app.write_score_file("");
        double_click_entry(&sign_in, "Finn");

        QVERIFY(visible(app, ScreenId::welcome));
        QVERIFY(!visible(app, ScreenId::five_number));
        QCOMPARE(app.state.game_number, game_number);
        // Game 0 means no records: the puzzle instructions are unseen and the count is 0. Game -3
        // gives seen and 2.
        QCOMPARE(app.state.puzzle_instructions_seen, game_number != 0);
        QCOMPARE(app.state.games_played_count, game_number != 0 ? 2 : 0);
    }

    void exit_button_asks_and_yes_ends_at_once()
    {
        TestApp app;
        Screen& sign_in = start_and_sign_in_screen(app);
        auto* exit = child<QPushButton>(sign_in, "exit_command");
        app.sound.clear();
        // The fake dialogs use up the answers in order: No for the first click, Yes for the
        // second.
        app.dialogs.answers = {false, true};

        QTest::mouseClick(exit, Qt::LeftButton);
        QCOMPARE(app.dialogs.shown.size(), std::size_t(1));
        QCOMPARE(app.dialogs.shown[0].kind, FakeDialogs::Kind::question);
        QCOMPARE(app.dialogs.shown[0].title, QString("Quit?"));
        QCOMPARE(app.dialogs.shown[0].text, QString("Are You Sure You Want To Quit?"));
        QVERIFY(sign_in.isVisible());
        // After No the screen stays up and the program has not ended.
        QCOMPARE(app.program_end.ended, 0);

        QTest::mouseClick(exit, Qt::LeftButton);
        QCOMPARE(app.program_end.ended, 1);
        QVERIFY(!visible(app, ScreenId::goodbye));
        // One end call and no goodbye screen. The cue list holds two musica cues after the two
        // clicks.
        QCOMPARE(app.sound.played, (std::vector<Cue>{Cue::musica, Cue::musica}));
    }

    void close_box_says_goodbye_on_yes()
    {
        TestApp app;
        Screen& sign_in = start_and_sign_in_screen(app);
        app.dialogs.answers = {true};
        // close() sends a close event, so the close box asks the same question. Here Yes leads to
        // the goodbye screen rather than ending at once.
        sign_in.close();
        QVERIFY(!sign_in.isVisible());
        QVERIFY(visible(app, ScreenId::goodbye));
        QCOMPARE(app.program_end.ended, 0);
    }
};

// The include of the moc file is needed because Q_OBJECT is declared in this .cpp and not in a
// header.
QTEST_MAIN(TestSignIn)
#include "test_sign_in.moc"
