/*
 * Exercises the score summary screen against a test app with a fake clock, fake sound and a score
 * file the test writes itself. Each test first calls play() to fill the file and the player's
 * state, then opens the screen. It then checks label texts, which widgets are hidden, x positions,
 * the cues played and the two animation counters c1() and c2() as the clock advances in 500 ms
 * ticks. ladder() turns eight rank rows into a 0/1 string, and verify_shadows() checks each black
 * shadow label against its original. To reuse the window for a second summary, a test closes it
 * with close_by_program() and calls play() again before open_summary().
 */
#include "records/score_file.h"
#include "records/show_scores_form.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// This is the exact spelling used by the matching records and the signed-in player; the lowercase
// variant written in play() must not count as this player.
const std::string ann = "Ann Smith";

// The score file for Ann's games at one level and mode, with other players',
// levels' and modes' records mixed in; signs Ann in at that game with the last
// score as this game's.
void play(TestApp& app, const std::vector<int>& scores, int game = 3, bool time_trial = false)
{
    // For each score, one matching record is followed by three decoys at 1300, so any decoy
    // wrongly counted would push the highest score to 1300; with the first test's twelve scores
    // the highest must stay 1200.
    std::string file;
    for (int score : scores) {
        file += format_record({ann, "12-12-2026", game, time_trial, score, 15});
        // Differs from ann only in letter case, so name matching has to be exact.
        file += format_record({"ann smith", "12-12-2026", game, time_trial, 1300, 15});
        file += format_record({ann, "12-12-2026", game + 1, time_trial, 1300, 15});
        file += format_record({ann, "12-12-2026", game, !time_trial, 1300, 15});
    }
    app.write_score_file(file);
    app.state.player_full_name = ann;
    app.state.player_name = "Ann";
    app.state.game_number = game;
    app.state.time_trial_mode = time_trial;
    // The two mode flags are always opposite, and the mode code is 2 for time trial and 1 for
    // ten-problem.
    app.state.ten_problem_mode = !time_trial;
    app.state.game_mode_code = time_trial ? 2 : 1;
    // An empty list leaves this game's score at 0, and a test can then set game_score itself.
    app.state.game_score = scores.empty() ? 0 : scores.back();
}

show_scores_form& open_summary(TestApp& app)
{
    // Tests keep the first reference they get and rely on later calls returning the same window.
    return app.open<show_scores_form>(ScreenId::scores);
}

// Hidden itself, whether or not its panel shows.
bool hidden(QWidget& screen, const QString& name)
{
    return child(screen, name)->isHidden();
}

// Rows first..first+7 of the ladders as 1 (shown) and 0 (hidden).
QString ladder(QWidget& screen, int first)
{
    // Character i stands for row first+i, so ladder(screen, 0) reads rows 0 to 7 and
    // ladder(screen, 8) reads rows 8 to 15; "01111111" means only row first is hidden.
    QString rows;
    for (int row = first; row < first + 8; ++row)
        rows += hidden(screen, QStringLiteral("rank_name_label(%1)").arg(row)) ? '0' : '1';
    return rows;
}

// Every panel text has a black copy with the same text and visibility, one
// pixel right and below.
void verify_shadows(QWidget& screen)
{
    int checked = 0;
    for (QLabel* shadow : screen.findChildren<QLabel*>()) {
        QString name = shadow->objectName();
        if (!name.contains(QStringLiteral("_black")))
            continue;
        // Removing the marker gives the original's name; for example, rank_name_label_black(15)
        // becomes rank_name_label(15).
        name.replace(QStringLiteral("_black"), QString());
        QLabel* original = child<QLabel>(screen, name);
        QCOMPARE(shadow->text(), original->text());
        QCOMPARE(shadow->isHidden(), original->isHidden());
        QCOMPARE(shadow->parentWidget(), original->parentWidget());
        // Both labels must share a parent, so the one-pixel offset is measured in the same
        // coordinates.
        QCOMPARE(shadow->pos(), original->pos() + QPoint(1, 1));
        QCOMPARE(shadow->palette().color(QPalette::WindowText), QColor(Qt::black));
        ++checked;
    }
    // The 16 covers ladder rows 0 to 15; the floor stops a screen with few or no shadow labels
    // from passing with nothing compared.
    QVERIFY(checked >= 16 + 8);
}

}  // namespace

// Each private slot is one test, and a slot ending in _data supplies rows for the slot with the
// same name minus that suffix.
class TestShowScores : public QObject {
    Q_OBJECT
private slots:
    // Twelve games are played, so the last-ten window drops the first two scores (500 and 900),
    // while the highest score and the high-score list still cover all twelve.
    void twelve_games_fill_every_figure()
    {
        TestApp app;
        play(app, {500, 900, 1100, 700, 1200, 800, 600, 1000, 950, 1050, 400, 1150});
        auto& summary = open_summary(app);
        QVERIFY(summary.isVisible());
        QVERIFY(app.state.score_summary_shown);
        QCOMPARE(summary.windowTitle(), QString("Quorvex / 3 Numbers Puzzle Game / Ann Playing"));
        QCOMPARE(text(summary, "level_label"), QString("3 Numbers Game"));
        QCOMPARE(text(summary, "level_number_label"), QString(" 3 LEVEL"));
        QCOMPARE(text(summary, "player_score"), QString(" 1150"));
        QCOMPARE(text(summary, "player_highest_score"), QString(" 1200"));
        QCOMPARE(text(summary, "player_average_score"), QString(" 895"));  // 8950 / 10
        QCOMPARE(text(summary, "your_last_10_game_label"), QString("YOUR LAST  10 GAME"));
        QCOMPARE(text(summary, "rank_for_10_label"), QString("For Your Last  10 Games"));
        // Lists the top ten of all twelve games in descending order: 900 from the second game is
        // in, while 500 and 400 are out.
        QCOMPARE(text(summary, "high_scores_label"),
                 QString("Your Highest Scores:   1200    1150    1100    1050    1000    950    900    800    700 "
                         "   600   "));
        QCOMPARE(text(summary, "rank_name_label(0)"), QString("   0   NOVICE"));
        QCOMPARE(text(summary, "rank_name_label(15)"), QString("  1230   EINSTEIN"));
        QVERIFY(!hidden(summary, "last_panel") && !hidden(summary, "average_box"));
        QVERIFY(hidden(summary, "Promotion_screen_container"));  // 870 -> 895 stays "player"
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::applause});
        auto* again = summary.findChild<QPushButton*>("PLAY_AGAIN_COMMAND");
        QCOMPARE(again->text(), QString("PLAY SAME LEVEL AGAIN"));
        QCOMPARE(again->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(text(summary, "note_label"),
                 QString("To play another game at a different level click on the Game menu at the top of the form."));
        verify_shadows(summary);
        // 1500 ms is three ticks, so the animation has hidden rows by now, and the shadows must
        // follow those changes too.
        app.time.advance(1500);
        verify_shadows(summary);
    }

    // With one matching record, the screen hides both the average box and the right panel.
    void the_first_game_hides_the_right_panel_and_the_average_box()
    {
        TestApp app;
        play(app, {1240});
        auto& summary = open_summary(app);
        QVERIFY(hidden(summary, "last_panel"));
        QVERIFY(hidden(summary, "average_box"));
        QCOMPARE(text(summary, "your_last_10_game_label"), QString("YOUR LAST  1 GAME"));
        QVERIFY(hidden(summary, "Promotion_screen_container"));

        // The next summary, on the same window, shows them again.
        summary.close_by_program();
        // (1240 + 1000) / 2 gives the 1120 average, and with two games the right panel shows
        // again.
        play(app, {1240, 1000});
        open_summary(app);
        QVERIFY(!hidden(summary, "last_panel") && !hidden(summary, "average_box"));
        QCOMPARE(text(summary, "player_average_score"), QString(" 1120"));
        QCOMPARE(text(summary, "rank_for_10_label"), QString("For Your Last  2 Games"));
    }

    // Zero matching records is not treated like one: the average box and right panel stay shown,
    // and every figure taken from the file reads 0, while this game's score still comes from
    // state.
    void with_no_matching_record_the_boxes_show_0()
    {
        TestApp app;
        play(app, {1240, 1000});
        auto& summary = open_summary(app);
        QCOMPARE(text(summary, "player_average_score"), QString(" 1120"));

        // This game did not reach the file; only other players', levels' and
        // modes' records are there.
        summary.close_by_program();
        play(app, {});
        app.write_score_file(format_record({"ann smith", "12-12-2026", 3, false, 1300, 15}) +
                             format_record({ann, "12-12-2026", 4, false, 1300, 15}) +
                             format_record({ann, "12-12-2026", 3, true, 1300, 15}));
        // play({}) set the score to 0, so this gives the summary a nonzero score with no record
        // behind it; clearing the sound keeps the first opening's cues out of the comparison.
        app.state.game_score = 700;
        app.sound.clear();
        open_summary(app);
        QCOMPARE(text(summary, "player_score"), QString(" 700"));
        QCOMPARE(text(summary, "player_highest_score"), QString(" 0"));
        QVERIFY(!hidden(summary, "average_box") && !hidden(summary, "last_panel"));
        QCOMPARE(text(summary, "player_average_score"), QString(" 0"));
        // 0 is below 1000, so the average takes the further-right position.
        QCOMPARE(child<QLabel>(summary, "player_average_score")->x(), 127);
        QCOMPARE(text(summary, "your_last_10_game_label"), QString("YOUR LAST  0 GAME"));
        QCOMPARE(text(summary, "high_scores_label"), QString("Your Highest Scores:  "));
        QVERIFY(hidden(summary, "Promotion_screen_container"));
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::applause});
        verify_shadows(summary);
    }

    // Values under 1000 sit at x 127 and values of 1000 or more at x 119; the average here is
    // (1050 + 700 + 950) / 3 = 900.
    void numbers_below_1000_are_drawn_8_pixels_further_right()
    {
        TestApp app;
        play(app, {1050, 700, 950});  // this game 950, highest 1050, average 900
        auto& summary = open_summary(app);
        QCOMPARE(text(summary, "player_score"), QString(" 950"));
        QCOMPARE(child<QLabel>(summary, "player_score")->x(), 127);
        QCOMPARE(child<QLabel>(summary, "player_highest_score")->x(), 119);
        QCOMPARE(child<QLabel>(summary, "player_average_score")->x(), 127);

        // A number of 1000 or more moves back.
        summary.close_by_program();
        play(app, {1050, 700, 950, 1300});
        open_summary(app);
        // The new average is (1050 + 700 + 950 + 1300) / 4 = 4000 / 4, so the boundary value 1000
        // already takes the left position.
        QCOMPARE(child<QLabel>(summary, "player_score")->x(), 119);
        QCOMPARE(child<QLabel>(summary, "player_average_score")->x(), 119);  // 1000 exactly
        verify_shadows(summary);
    }

    // Each string shows rows 0 to 7 after one more 500 ms tick, with '0' meaning hidden. The pairs
    // of rows straddle the thresholds, 800 in ten-problem mode and 1250 in time trial, so a single
    // point decides the rank.
    void the_ladders_animate_towards_the_ranks_data()
    {
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<int>("score");
        QTest::addColumn<QStringList>("rows_after_each_tick");
        QTest::newRow("ten-problem 799: novice")
            << false << 799 << QStringList{"11111111", "01111111", "11111111", "01111111"};
        QTest::newRow("ten-problem 800: player")
            << false << 800 << QStringList{"01111111", "10111111", "11111111", "10111111"};
        QTest::newRow("time trial 1249: math genius")
            << true << 1249
            << QStringList{"01111111", "10111111", "11011111", "11101111", "11110111", "11111011", "11111111",
                           "11111101", "11111111"};
        // Rows 0 to 6 hide in turn, then row 7 itself hides, and from there it alternates with a
        // fully shown ladder on each tick.
        QTest::newRow("time trial 1250: Einstein")
            << true << 1250
            << QStringList{"01111111", "10111111", "11011111", "11101111", "11110111", "11111011", "11111101",
                           "11111110", "11111111", "11111110"};
    }

    // Both ladders get the same row data, because rows 8 to 15 must change in step with rows 0 to
    // 7.
    void the_ladders_animate_towards_the_ranks()
    {
        QFETCH(bool, time_trial);
        QFETCH(int, score);
        QFETCH(QStringList, rows_after_each_tick);
        TestApp app;
        // Two games at the same score: the average ranks like this game.
        play(app, {score, score}, 5, time_trial);
        auto& summary = open_summary(app);
        QCOMPARE(ladder(summary, 0), QString("11111111"));
        // The first tick comes at 500 ms, so 499 ms leaves the counter at 0 and the next 1 ms
        // makes it 1.
        app.time.advance(499);
        QCOMPARE(summary.c1(), 0);
        for (int tick = 0; tick < rows_after_each_tick.size(); ++tick) {
            app.time.advance(tick == 0 ? 1 : 500);
            QCOMPARE(summary.c1(), tick + 1);
            QCOMPARE(ladder(summary, 0), rows_after_each_tick[tick]);
            QCOMPARE(ladder(summary, 8), rows_after_each_tick[tick]);
        }
    }

    // Game 1 with one record hides the right panel, yet c2() keeps counting and rows 8 to 15 keep
    // changing.
    void the_right_ladder_animates_behind_its_hidden_panel()
    {
        TestApp app;
        play(app, {1000}, 1, false);
        auto& summary = open_summary(app);
        QVERIFY(hidden(summary, "last_panel"));
        app.time.advance(1500);
        // After 1500 ms, which is three ticks, the hidden row of the right ladder is its third,
        // row 10.
        QCOMPARE(summary.c2(), 3);
        QCOMPARE(ladder(summary, 8), QString("11011111"));
    }

    // Game 9 in time trial shows the time-trial thresholds on both ladders and a five-number
    // title; the reopened summary for game -3 in ten-problem mode relabels the same rows with the
    // ten-problem thresholds.
    void a_time_trial_summary_shows_the_time_trial_ladder_and_the_next_one_the_ten_problem_ladder()
    {
        TestApp app;
        play(app, {300, 500}, 9, true);
        auto& summary = open_summary(app);
        QCOMPARE(summary.windowTitle(), QString("Quorvex / 5 Numbers Puzzle Game / Ann Playing"));
        QCOMPARE(text(summary, "rank_name_label(3)"), QString("    450   CALCULATOR"));
        QCOMPARE(text(summary, "rank_name_label(7)"), QString("  1250   EINSTEN"));
        QCOMPARE(text(summary, "rank_name_label(15)"), QString("  1250   EINSTEN"));
        QCOMPARE(text(summary, "rank_name_label_black(15)"), QString("  1250   EINSTEN"));

        summary.close_by_program();
        // Game -3 gives the basic warm-up labels, with the operation in place of a level number.
        play(app, {300, 500}, -3, false);
        open_summary(app);
        QCOMPARE(text(summary, "rank_name_label(7)"), QString("  1230   EINSTEIN"));
        QCOMPARE(text(summary, "rank_name_label(11)"), QString("  1000   CALCULATOR"));
        QCOMPARE(text(summary, "level_label"), QString("Basic Warm-up Game"));
        QCOMPARE(text(summary, "level_number_label"), QString(" Subtraction"));
        QCOMPARE(summary.windowTitle(), QString("Quorvex / Basic Warm-up Game  - Subtraction / Ann Playing"));
    }

    // A promotion needs a previous last-ten average to compare against; here that average is 950,
    // from the first ten games.
    void a_promotion_shows_for_ten_seconds_while_the_ladders_go_on()
    {
        TestApp app;
        // Ten games at 950 (veteran), then 1500 lifts the last ten to 1005 (calculator).
        std::vector<int> scores(10, 950);
        scores.push_back(1500);
        play(app, scores);
        auto& summary = open_summary(app);
        QVERIFY(!hidden(summary, "Promotion_screen_container"));
        QCOMPARE(text(summary, "congratulations_label"), QString("Congratulations, Ann!!!!"));
        QCOMPARE(text(summary, "old_rank_label"), QString("Your old rank was VETERAN."));
        QCOMPARE(text(summary, "new_rank_label"), QString("Your new rank is CALCULATOR."));
        QCOMPARE(text(summary, "promoted_label"), QString("You've been promoted..."));
        QCOMPARE(text(summary, "keep_up_label"), QString("Keep up the good work!!!"));
        QCOMPARE(app.sound.played, (std::vector<Cue>{Cue::applause, Cue::ds9sting}));
        // In front of everything and covering the whole surface.
        auto* cover = summary.findChild<QWidget*>("Promotion_screen_container");
        // The cover has the same rectangle as the central widget and is last among its siblings,
        // so Qt paints it above the rest.
        QCOMPARE(cover->geometry(), summary.centralWidget()->rect());
        QCOMPARE(cover->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).last(), cover);

        // 9999 ms is 19 whole ticks, so the ladders kept counting while the cover was up; the
        // cover goes at exactly 10000 ms, on the twentieth tick.
        app.time.advance(9999);
        QVERIFY(!hidden(summary, "Promotion_screen_container"));
        QCOMPARE(summary.c1(), 19);
        app.time.advance(1);
        QVERIFY(hidden(summary, "Promotion_screen_container"));
        QCOMPARE(summary.c1(), 20);
        QCOMPARE(ladder(summary, 0), QString("11111110"));  // 1500 ranks Einstein: its row blinks
        // 30000 ms in all gives 60 ticks, and no cue beyond the first two plays in that time.
        app.time.advance(20000);
        QVERIFY(hidden(summary, "Promotion_screen_container"));
        QCOMPARE(summary.c1(), 60);
        QCOMPARE(app.sound.played.size(), std::size_t(2));
    }

    // Ten games give a last-ten average but no earlier one to compare it with.
    void no_promotion_before_the_eleventh_game()
    {
        TestApp app;
        std::vector<int> scores(9, 950);
        scores.push_back(1500);  // the average jumps, but there is no previous one
        play(app, scores);
        auto& summary = open_summary(app);
        QVERIFY(hidden(summary, "Promotion_screen_container"));
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::applause});
    }

    // With sound_on false, neither the promotion cues nor the cue that play-again otherwise plays
    // may sound, but the promotion itself still shows.
    void with_sound_off_nothing_plays()
    {
        TestApp app;
        std::vector<int> scores(10, 950);
        scores.push_back(1500);
        play(app, scores);
        app.state.sound_on = false;
        auto& summary = open_summary(app);
        QVERIFY(!hidden(summary, "Promotion_screen_container"));
        QTest::mouseClick(summary.findChild<QPushButton*>("PLAY_AGAIN_COMMAND"), Qt::LeftButton);
        QVERIFY(app.sound.played.empty());
    }

    // Game numbers up to 0 go to the warm-up screen, 1 to 4 to three-number, 5 to 8 to four-number
    // and 9 to 12 to five-number; each range is tested at both of its ends.
    void play_same_level_again_data()
    {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("screen");
        QTest::newRow("basic warm-up") << -5 << int(ScreenId::warmup);
        QTest::newRow("advanced warm-up") << 0 << int(ScreenId::warmup);
        QTest::newRow("three-number 1") << 1 << int(ScreenId::three_number);
        QTest::newRow("three-number 4") << 4 << int(ScreenId::three_number);
        QTest::newRow("four-number 1") << 5 << int(ScreenId::four_number);
        QTest::newRow("four-number 4") << 8 << int(ScreenId::four_number);
        QTest::newRow("five-number 1") << 9 << int(ScreenId::five_number);
        QTest::newRow("five-number 4") << 12 << int(ScreenId::five_number);
    }

    void play_same_level_again()
    {
        QFETCH(int, game);
        QFETCH(int, screen);
        TestApp app;
        play(app, {900, 1000}, game, false);
        // Neither a tutorial nor the explanation comes on the way back.
        app.state.puzzle_instructions_seen = false;
        app.state.no_solution_explained = false;
        app.state.intermediate_instructions_seen = false;
        app.state.advanced_instructions_seen = false;
        // Nonzero, so that the reset to 0 after play-again can be observed.
        app.state.problem_number = 10;
        auto& summary = open_summary(app);
        // Two ticks run before the click, and the final check shows that 5000 ms more leave the
        // count at 2.
        app.time.advance(1000);
        QCOMPARE(summary.c1(), 2);

        QTest::mouseClick(summary.findChild<QPushButton*>("PLAY_AGAIN_COMMAND"), Qt::LeftButton);
        QVERIFY(!summary.isVisible());
        QVERIFY(app.dialogs.shown.empty());  // closed without the quit question
        QVERIFY(!app.state.score_summary_shown);
        QCOMPARE(app.state.problem_number, 0);
        QCOMPARE(app.state.game_number, game);
        QCOMPARE(app.sound.played.back(), Cue::musica);
        QVERIFY(app.navigator.find(ScreenId(screen))->isVisible());
        for (ScreenId detour : {ScreenId::puzzle_tutorial, ScreenId::warmup_tutorial, ScreenId::no_solution})
            QVERIFY(!app.navigator.find(detour) || !app.navigator.find(detour)->isVisible());
        // The ladders stop with the screen.
        app.time.advance(5000);
        QCOMPARE(summary.c1(), 2);
    }

    // The click comes 3000 ms into the 10-second promotion.
    void play_again_during_the_promotion_leaves_at_once()
    {
        TestApp app;
        std::vector<int> scores(10, 950);
        scores.push_back(1500);
        play(app, scores, 7, false);
        auto& summary = open_summary(app);
        app.time.advance(3000);
        QTest::mouseClick(summary.findChild<QPushButton*>("PLAY_AGAIN_COMMAND"), Qt::LeftButton);
        QVERIFY(!summary.isVisible());
        QVERIFY(app.navigator.find(ScreenId::four_number)->isVisible());

        // Back for the next summary: no leftover of the pause cuts the new one short.
        app.time.advance(2000);
        app.navigator.find(ScreenId::four_number)->close_by_program();
        // The first ten games average 1000 and the last ten (9 × 1000 + 2000) / 10 = 1100. The
        // earlier promotion would have run out 5000 ms into this summary, so the cover still
        // showing at 9999 ms proves its timing restarted.
        play(app, {1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 2000}, 7, false);
        open_summary(app);
        QVERIFY(!hidden(summary, "Promotion_screen_container"));
        QCOMPARE(text(summary, "old_rank_label"), QString("Your old rank was CALCULATOR."));
        QCOMPARE(text(summary, "new_rank_label"), QString("Your new rank is MATH PRO."));
        app.time.advance(9999);
        QVERIFY(!hidden(summary, "Promotion_screen_container"));
        app.time.advance(1);
        QVERIFY(hidden(summary, "Promotion_screen_container"));
    }

    // The summary has Game and Help menus and an Exit action, but no Options or Settings menu.
    void the_menu_bar_has_game_exit_and_help_only()
    {
        TestApp app;
        play(app, {900});
        auto& summary = open_summary(app);
        QVERIFY(summary.findChild<QMenu*>("menu_game"));
        QVERIFY(summary.findChild<QMenu*>("menu_help"));
        QVERIFY(summary.findChild<QAction*>("menu_exit"));
        QVERIFY(!summary.findChild<QMenu*>("menu_options"));
        QVERIFY(!summary.findChild<QMenu*>("menu_settings"));
    }
};

// QTEST_MAIN generates a main() that runs every private slot; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestShowScores)
#include "test_show_scores.moc"
