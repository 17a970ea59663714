// Every text a player can see is one of the English translation baseline's
// texts (translations/quorvex_en.ts), so that a translation covers it. The
// random walk of ui_exerciser checks the same on whatever it reaches; these
// cases go straight to the states it reaches seldom.
#include "app/translation.h"
#include "core/text.h"
#include "puzzle_play.h"
#include "screen_openings.h"
#include "screen_probe.h"
#include "test_app.h"
#include "text_baseline.h"

#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

using namespace quorvex;
using namespace quorvex::testing;

Q_DECLARE_METATYPE(quorvex::ScreenId)

namespace {

const TextBaseline& baseline()
{
    static const TextBaseline texts(QStringLiteral(QUORVEX_BASELINE));
    return texts;
}

// The texts of every shown screen and every message box so far that the
// baseline lacks, but for the player's own name.
QStringList untranslated(TestApp& app)
{
    QStringList texts;
    for (ScreenId id : app.navigator.registered_screens())
        if (Screen* screen = app.navigator.find(id); screen && screen->isVisible())
            texts << visible_texts(*screen);
    for (const FakeDialogs::Shown& box : app.dialogs.shown)
        texts << box.title << box.text;
    QStringList missing = baseline().uncovered(texts);
    missing.removeAll(QString::fromStdString(app.state.player_full_name));
    missing.removeAll(QString::fromStdString(app.state.player_name));
    return missing;
}

#define EXPECT_TRANSLATABLE(app)                                              \
    do {                                                                      \
        const QStringList missing = untranslated(app);                        \
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n')))); \
    } while (false)

void signed_in(TestApp& app, int game_number)
{
    const std::string player = "Ann Lee";
    app.write_score_file(history_of(player));
    sign_in_as(app.state, player);
    app.state.roster_names = {player};
    app.state.roster_count = 1;
    app.state.game_number = game_number;
    app.state.game_score = 1500;
}

// Clicks the named buttons in turn where they show, with time to settle
// between, checking the texts after each.
void click_through(TestApp& app, Screen& screen, const QStringList& buttons)
{
    for (const QString& name : buttons) {
        auto* button = screen.findChild<QPushButton*>(name);
        if (!button || !button->isVisible() || !button->isEnabled())
            continue;
        click(screen, name);
        app.time.advance(3000);
        EXPECT_TRANSLATABLE(app);
    }
}

// The given number that shows `value`.
QString square_of(PuzzleBoard& s, int value)
{
    static const QRegularExpression given(QStringLiteral("^puzzle_square\\(\\d\\)$"));
    const QList<QLabel*> squares = s.findChildren<QLabel*>(given);
    const auto at = std::find_if(squares.begin(), squares.end(),
                                 [&](const QLabel* square) { return square->text() == QString::number(value); });
    return at == squares.end() ? QString() : (*at)->objectName();
}

// 3, 4 and 8 make 9 as 8 - 3 = 5, 5 + 4 = 9, the second step after `seconds`.
void solve_easy_problem(TestApp& app, PuzzleBoard& s, double seconds)
{
    const long long live = deal(app, s, {3, 4, 8}, 9);
    enter(app, s, 0, square_of(s, 8), '-', square_of(s, 3));
    pick(app, s, QStringLiteral("first_step_answer_label"));
    click(s, button(1, '+'));
    until(app, live + static_cast<long long>(seconds * 1000) - 3 * main_tick_ms);
    pick(app, s, square_of(s, 4));
}

}  // namespace

class TestTexts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY2(baseline().loaded(), QUORVEX_BASELINE); }

    void every_screen_shows_baseline_texts_data()
    {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<int>("game_number");
        TestApp app;
        for (ScreenId id : app.navigator.registered_screens()) {
            const QString name = app.navigator.open(id).objectName();
            for (int game : game_numbers_for(id))
                QTest::addRow("%s, game %d", qPrintable(name), game) << id << game;
        }
    }

    // Each screen as it opens; the score summary with a promotion, as the
    // history earns one.
    void every_screen_shows_baseline_texts()
    {
        QFETCH(ScreenId, id);
        QFETCH(int, game_number);
        TestApp app;
        signed_in(app, game_number);
        app.navigator.open(id);
        EXPECT_TRANSLATABLE(app);
        app.time.advance(5000);
        EXPECT_TRANSLATABLE(app);
    }

    void tutorials_step_by_step_data()
    {
        QTest::addColumn<ScreenId>("id");
        QTest::addColumn<int>("game_number");
        QTest::addColumn<QStringList>("buttons");
        QTest::newRow("puzzle") << ScreenId::puzzle_tutorial << 1
                                << QStringList{"ok_button", "first_step_button", "second_step_button"};
        for (int game : {-1, 0})
            QTest::addRow("warm-up, game %d", game)
                << ScreenId::warmup_tutorial << game
                << QStringList{"ok_button", "answer_button", "second_ok_button", "answer_button", "second_ok_button",
                               "answer_button", "second_ok_button"};
    }

    void tutorials_step_by_step()
    {
        QFETCH(ScreenId, id);
        QFETCH(int, game_number);
        QFETCH(QStringList, buttons);
        TestApp app;
        signed_in(app, game_number);
        Screen& screen = app.navigator.open(id);
        EXPECT_TRANSLATABLE(app);
        click_through(app, screen, buttons);
    }

    // A time trial without hints: the status bar as it counts, the bonus
    // screen and the game over box.
    void a_time_trial_to_its_end()
    {
        TestApp app;
        signed_in(app, 1);
        make_time_trial(app, 150);
        app.state.hint_delay_seconds = 1000;
        auto& s = app.open<PuzzleBoard>(ScreenId::three_number);
        for (double seconds : {95.0, 10.0, 10.0, 10.0, 10.0, 10.6, 10.6}) {
            solve_easy_problem(app, s, seconds);
            EXPECT_TRANSLATABLE(app);
        }
        QVERIFY(shown(s, QStringLiteral("hint_bonus_screen")));
        app.time.advance(100 * main_tick_ms);
        QVERIFY(shown(s, QStringLiteral("GAME_OVER")));
        EXPECT_TRANSLATABLE(app);
    }

    // A ten-problem game: the hint offered and taken, a wrong step and the
    // problem given up by the program.
    void hints_and_errors()
    {
        TestApp app;
        signed_in(app, 1);
        app.state.hint_delay_seconds = 5;
        auto& s = app.open<PuzzleBoard>(ScreenId::three_number);
        deal(app, s, {3, 4, 8}, 9);
        app.time.advance(6000);
        QVERIFY(shown(s, QStringLiteral("SHOW_FIRST_HINT_LABEL")));
        EXPECT_TRANSLATABLE(app);
        click(s, QStringLiteral("SHOW_FIRST_HINT_IMAGE"));
        ticks(app, 3);
        QVERIFY(shown(s, QStringLiteral("HINT_LABEL")));
        EXPECT_TRANSLATABLE(app);
        enter(app, s, 0, square_of(s, 3), '+', square_of(s, 4));
        EXPECT_TRANSLATABLE(app);
        click(s, QStringLiteral("no_solution_image"));
        ticks(app, 30);
        EXPECT_TRANSLATABLE(app);
    }

    // Combat: the players' boxes, a turn taken and its countdown.
    void a_combat_turn()
    {
        TestApp app;
        signed_in(app, 5);
        app.state.combat_mode = true;
        auto& s = app.open<PuzzleBoard>(ScreenId::four_number);
        deal(app, s, {1, 2, 3, 4}, 10);
        EXPECT_TRANSLATABLE(app);
        QTest::keyClick(&s, Qt::Key_P);
        ticks(app, 10);
        QVERIFY(s.referee().turn().has_value());
        EXPECT_TRANSLATABLE(app);
        app.time.advance(60000);
        EXPECT_TRANSLATABLE(app);
    }

    // The message boxes of the menu bar's help.
    void help_messages()
    {
        TestApp app;
        signed_in(app, 1);
        Screen& screen = app.navigator.open(ScreenId::three_number);
        trigger(screen, QStringLiteral("help_about"));
        trigger(screen, QStringLiteral("help_combat_instructions"));
        QCOMPARE(app.dialogs.shown.size(), std::size_t{2});
        EXPECT_TRANSLATABLE(app);
    }

    // A translation installed as the program installs its own reaches the
    // screens' texts, the texts made in plain code and the help texts.
    void a_translation_reaches_every_kind_of_text()
    {
        QTranslator german;
        QVERIFY(german.load(QStringLiteral(QUORVEX_TEST_TRANSLATION)));
        QCoreApplication::installTranslator(&german);
        translate_plain_texts_with_qt();
        TestApp app;
        signed_in(app, 1);
        Screen& scores = app.navigator.open(ScreenId::scores);
        Screen& tutorial = app.navigator.open(ScreenId::puzzle_tutorial);
        QCoreApplication::removeTranslator(&german);
        set_text_translator(nullptr);

        QCOMPARE(text(scores, QStringLiteral("rank_label")), QStringLiteral("RANG"));
        QCOMPARE(text(scores, QStringLiteral("old_rank_label")), QStringLiteral("Dein alter Rang war NEULING."));
        QCOMPARE(text(tutorial, QStringLiteral("Label5")),
                 QStringLiteral("Jetzt löse die Aufgabe mit den übrigen grünen Feldern.\nSiehst du die Antwort?"));
        // Texts it does not translate stay English.
        QCOMPARE(text(scores, QStringLiteral("score_summary_label")), QStringLiteral("SCORE SUMMARY"));
    }

    // The check itself: a text put on a screen without tr() is caught; a
    // name where a text takes one is not.
    void an_untranslated_text_is_caught()
    {
        TestApp app;
        signed_in(app, 1);
        Screen& screen = app.navigator.open(ScreenId::goodbye);
        QVERIFY(text(screen, QStringLiteral("goodbye_label")).contains(QStringLiteral("Ann")));
        QVERIFY(untranslated(app).isEmpty());
        auto* stray = new QLabel(QStringLiteral("Thanks for playing"), &screen);
        stray->show();
        QCOMPARE(untranslated(app), QStringList{QStringLiteral("Thanks for playing")});
        app.dialogs.information(QStringLiteral("Quorvex"), QStringLiteral("Well played"));
        QCOMPARE(untranslated(app), (QStringList{QStringLiteral("Thanks for playing"), QStringLiteral("Well played")}));
    }
};

QTEST_MAIN(TestTexts)
#include "test_texts.moc"
