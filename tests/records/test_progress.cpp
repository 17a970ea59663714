/*
 * Checks the progress chart from its data up to its window. ProgressCollector keeps only records
 * whose player name matches exactly and whose mode matches, and groups them into one line per
 * game. chart_top and the caption helpers size and label the chart. ProgressWindow is driven
 * through TestApp against a score file written for each test. The window tests go through the
 * navigator, so opening, closing and reopening reuse one window, which must read the score file
 * again each time it opens. Widgets are found by object name, so the names used here must stay in
 * step with the screens.
 */
#include "fit_check.h"
#include "records/progress.h"
#include "records/progress_chart.h"
#include "records/progress_window.h"
#include "records/ranks.h"
#include "records/score_file.h"
#include "screen_openings.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QAction>
#include <QListWidget>
#include <QRadioButton>
#include <QtTest>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// The signed-in player in every test; records only count for it when the name matches exactly,
// case included.
const std::string ann = "Ann Smith";

// Collects each legend row's text in display order; a row's first line is the game title and its
// second starts with the line's average, as the window test checks.
QStringList legend_of(ProgressWindow& window)
{
    QStringList texts;
    auto* legend = window.findChild<QListWidget*>(QStringLiteral("legend"));
    for (int i = 0; i < legend->count(); ++i)
        texts << legend->item(i)->text();
    return texts;
}

// Finds a mode radio button by object name; findChild gives null when no child has that name.
QRadioButton* mode_button(ProgressWindow& window, const char* name)
{
    return window.findChild<QRadioButton*>(QString::fromUtf8(name));
}

// A month of a player getting better: three-number levels 2 and 3 and a
// four-number level, ten-problem games, with a few time trials.
std::string growing_history()
{
    std::string file;
    // Over 24 days the tested player records 24 ten-problem games at game 2, 18 at game 3 (days 7
    // to 24), 10 at game 7 (days 15 to 24) and 4 time trials at game 2 (days 5, 10, 15, 20), so 52
    // ten-problem games; the other player's daily record must stay out of every count.
    for (int day = 1; day <= 24; ++day) {
        // Pads the day to two digits so the date has the same month-day-year shape as the record
        // format.
        const std::string date = "03-" + std::string(day < 10 ? "0" : "") + std::to_string(day) + "-2026";
        file += format_record({ann, date, 2, false, 700 + day * 20 + (day % 3) * 15, 15});
        if (day > 6)
            file += format_record({ann, date, 3, false, 620 + day * 22 - (day % 4) * 20, 15});
        if (day > 14)
            file += format_record({ann, date, 7, false, 650 + day * 12, 15});
        if (day % 5 == 0)
            file += format_record({ann, date, 2, true, 200 + day * 20, 15});
        file += format_record({"Bob", date, 2, false, 1300, 15});
    }
    return file;
}

}  // namespace

// Each private slot is one QTest case; a slot ending in _data feeds rows to the slot of the same
// name without it.
class TestProgress : public QObject {
    Q_OBJECT
private slots:
    void games_make_one_line_per_game_and_level()
    {
        // Records are added in file order, and positions, dates and last_time_trial all depend on
        // that order.
        ProgressCollector games(ann);
        const struct {
            const char* player;
            const char* date;
            int game;
            bool time_trial;
            int score;
        } records[] = {
            {"Ann Smith", "01-02-2026", 3, false, 900}, {"Ann Smith", "01-02-2026", -2, false, 700},
            {"ann smith", "01-02-2026", 3, false, 50},  {"Ann Smith", "01-03-2026", 7, false, 1000},
            {"Ann Smith", "01-03-2026", 3, true, 400},  {"Bob", "01-03-2026", 3, false, 60},
            {"Ann Smith", "01-04-2026", 3, false, 1100},
        };
        for (const auto& r : records)
            games.add(r.player, r.date, r.game, r.time_trial, r.score);

        // played(mode) reports whether any record of that mode was kept; last_time_trial follows
        // the last record added, here a ten-problem game.
        QVERIFY(games.played(false) && games.played(true));
        QVERIFY(!games.last_time_trial());
        // Of the seven records, the lower-case name, the other player and the time trial drop out,
        // leaving scores 900, 700, 1000 and 1100.
        const Progress progress = games.progress(false);
        QCOMPARE(progress.games, 4);  // Ann's ten-problem games only, names matched exactly
        QCOMPARE(progress.highest, 1100);
        // Each date is paired with the position of its first game in this mode: positions 0 and 1
        // share the first date, so the later dates start at 2 and 3.
        QCOMPARE(progress.dates, (std::vector<std::pair<int, std::string>>{
                                     {0, "01-02-2026"}, {2, "01-03-2026"}, {3, "01-04-2026"}}));
        // Puzzles first by game and level, then the warm-ups.
        QCOMPARE(progress.lines.size(), std::size_t{3});
        QCOMPARE(progress.lines[0].game_number, 3);
        QCOMPARE(progress.lines[1].game_number, 7);
        QCOMPARE(progress.lines[2].game_number, -2);
        // Game 3 has games at positions 0 and 3, so its points keep their place on the shared
        // axis; its average (900 + 1100) / 2 = 1000 falls in band 3.
        const ProgressLine& three = progress.lines[0];
        QCOMPARE(three.points.size(), std::size_t{2});
        QCOMPARE(three.points[0].position, 0);
        QCOMPARE(three.points[1].position, 3);
        QCOMPARE(three.average, 1000.0);
        QCOMPARE(three.rank, 3);  // CALCULATOR from 1000

        // Positions count within one mode only: the single time trial sits at position 0 although
        // it came after two ten-problem games.
        const Progress trials = games.progress(true);
        QCOMPARE(trials.games, 1);
        QCOMPARE(trials.lines[0].points[0].position, 0);
    }

    void the_average_counts_the_last_ten_games_as_the_summary_does()
    {
        // Thirteen time trials at game 5; the line must take its average and rank from the last
        // ten games as summarise_scores does, so average_from is 13 - 10 = 3.
        ProgressCollector games(ann);
        std::vector<int> scores;
        for (int i = 0; i < 13; ++i) {
            // The modulo binds before the addition, so scores stay between 700 and 999 and change
            // from game to game.
            scores.push_back(700 + i * 37 % 300);
            games.add(ann, "05-05-2026", 5, true, scores.back());
        }
        QVERIFY(games.last_time_trial());
        const ProgressLine line = games.progress(true).lines.at(0);
        const ScoreSummary summary = summarise_scores(scores);
        QCOMPARE(line.average, summary.current_average);
        QCOMPARE(line.rank, rank_index(summary.current_average, true));
        QCOMPARE(line.average_from, 3);  // the eleventh-last and earlier are not counted
    }

    // Captions are the ladder's own words: rank 1 reads LEARNER and the time-trial top reads
    // EINSTEN, unlike the rank words tested with the records.
    void bands_and_names_data()
    {
        QTest::addColumn<int>("rank");
        QTest::addColumn<bool>("time_trial");
        QTest::addColumn<QString>("caption");
        QTest::newRow("lowest") << 0 << false << "NOVICE";
        QTest::newRow("the ladder's word") << 1 << false << "LEARNER";
        QTest::newRow("two words") << 4 << true << "MATH PRO";
        QTest::newRow("ten-problem top") << 7 << false << "EINSTEIN";
        QTest::newRow("time-trial top, as its ladder writes it") << 7 << true << "EINSTEN";
    }

    void bands_and_names()
    {
        QFETCH(int, rank);
        QFETCH(bool, time_trial);
        QFETCH(QString, caption);
        QCOMPARE(QString::fromStdString(band_caption(rank, time_trial)), caption);
    }

    void game_titles_and_chart_top()
    {
        QCOMPARE(game_title(1), std::string("3 Numbers, level 1"));
        QCOMPARE(game_title(8), std::string("4 Numbers, level 4"));
        QCOMPARE(game_title(9), std::string("5 Numbers, level 1"));
        // Game 0 and below name the warm-ups; 1 to 12 name puzzles in groups of four levels per
        // number count, as 8 and 9 show.
        QCOMPARE(game_title(0), std::string("Advanced warm-up"));
        QCOMPARE(game_title(-1), std::string("Intermediate warm-up"));
        QCOMPARE(game_title(-3), std::string("Subtraction warm-up"));

        // Room above the top band, or above the best score when it is higher.
        Progress progress;
        QCOMPARE(chart_top(progress), 1400);  // 1230 and a tenth
        // A best score of 1500 plus a tenth is 1650 and the expected top is 1700; the empty case
        // gives 1353 and 1400 the same way, so the higher of band top and best score sets the
        // room.
        progress.highest = 1500;
        QCOMPARE(chart_top(progress), 1700);
        progress = Progress{};
        // In time-trial mode the top band starts at 1250, so a best score of 300 does not raise
        // the chart.
        progress.time_trial = true;
        progress.highest = 300;
        QCOMPARE(chart_top(progress), 1400);  // 1250 and a tenth
    }

    void the_window_reads_the_score_file_each_time_it_opens()
    {
        // TestApp holds the state, services, navigator and dialog log that these tests drive.
        TestApp app;
        app.write_score_file(growing_history());
        sign_in_as(app.state, ann);
        auto& window = app.open<ProgressWindow>(ScreenId::progress);

        QCOMPARE(text(window, "player_label"), QString::fromStdString(ann));
        // The last game was a ten-problem game.
        QVERIFY(mode_button(window, "ten_problem_button")->isChecked());
        QVERIFY(mode_button(window, "time_trial_button")->isEnabled());
        const QStringList legend = legend_of(window);
        QCOMPARE(legend.size(), 3);
        // Legend rows follow the chart's line order, puzzles by game number, so game 2 comes first
        // and game 7 last.
        QVERIFY(legend[0].startsWith(QStringLiteral("3 Numbers, level 2\naverage ")));
        QCOMPARE(legend[2].section(QLatin1Char('\n'), 0, 0), QStringLiteral("4 Numbers, level 3"));
        // 52 ten-problem games of the tested player; the other player's 24 games and the 4 time
        // trials are not counted.
        QCOMPARE(window.chart().progress().games, 24 + 18 + 10);
        save_shot(window, "progress_ten_problem");
        // unfitting_parts must return an empty list; on failure its entries are printed one per
        // line.
        QVERIFY2(unfitting_parts(window).isEmpty(), qPrintable(unfitting_parts(window).join('\n')));

        // Switching mode rebuilds chart and legend; the only time trials are at game 2, so one
        // line is left.
        QTest::mouseClick(mode_button(window, "time_trial_button"), Qt::LeftButton);
        QVERIFY(window.chart().progress().time_trial);
        QCOMPARE(legend_of(window).size(), 1);
        save_shot(window, "progress_time_trial");

        // A game recorded meanwhile shows when the window opens again.
        window.close();
        // Game 12 is appended straight to the file while the window is closed, so only a fresh
        // read on opening can show it.
        QVERIFY(append_record(app.services.working_directory, {ann, "03-25-2026", 12, false, 990, 15}));
        app.navigator.open(ScreenId::progress);
        // The same window reference is checked after reopening, and the mode is again taken from
        // the last game, a ten-problem one.
        QVERIFY(mode_button(window, "ten_problem_button")->isChecked());
        QCOMPARE(legend_of(window).size(), 4);
        // With one game the average equals its score, 990.
        QVERIFY(legend_of(window)[3].startsWith(QStringLiteral("5 Numbers, level 4\naverage 990, ")));
    }

    void a_player_without_games_sees_an_empty_chart()
    {
        TestApp app;
        // The file holds only another player's game, so the tested player has none in either mode
        // and both mode buttons end up disabled.
        app.write_score_file(format_record({"Bob", "01-01-2026", 1, false, 900, 15}));
        sign_in_as(app.state, ann);
        auto& window = app.open<ProgressWindow>(ScreenId::progress);
        QCOMPARE(window.chart().progress().games, 0);
        QVERIFY(legend_of(window).isEmpty());
        QVERIFY(!mode_button(window, "ten_problem_button")->isEnabled());
        QVERIFY(!mode_button(window, "time_trial_button")->isEnabled());
        save_shot(window, "progress_empty");
    }

    void the_summary_and_the_welcome_screen_open_it()
    {
        TestApp app;
        app.write_score_file(growing_history());
        sign_in_as(app.state, ann);
        app.state.game_number = 2;
        Screen& summary = app.navigator.open(ScreenId::scores);
        // The chart is reached from the summary through an action named help_progress.
        QAction* entry = summary.findChild<QAction*>(QStringLiteral("help_progress"));
        QVERIFY(entry);
        QCOMPARE(entry->text(), QStringLiteral("Progress Chart"));
        entry->trigger();
        Screen* window = app.navigator.find(ScreenId::progress);
        QVERIFY(window && window->isVisible());
        QVERIFY(summary.isVisible());  // on top of the summary
        window->close();
        QVERIFY(!window->isVisible());
        QVERIFY(app.dialogs.shown.empty());  // its close box asks nothing

        // After the summary is closed, the welcome screen's progress_button must show again the
        // same window object found above.
        summary.close_by_program();
        Screen& welcome = app.navigator.open(ScreenId::welcome);
        click(welcome, QStringLiteral("progress_button"));
        QVERIFY(window->isVisible());
        QVERIFY(welcome.isVisible());
    }
};

// QTEST_MAIN builds the application object and runs every slot; the moc include is needed because
// the Q_OBJECT class is declared in this file.
QTEST_MAIN(TestProgress)
#include "test_progress.moc"
