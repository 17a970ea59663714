/*
 * Drives the warm-up screen end to end inside a TestApp. Each test scripts the generator's draws
 * with push_draw, opens the screen for a game number, clicks elements by object name and moves the
 * fake clock forward. It then checks what shows, where it shows, which sounds were played and what
 * the score file holds. The draws for a problem are pushed before start is clicked. deal advances
 * 70 ms ticks until the problem is live, until moves the clock to a moment counted from then, and
 * complete runs one more tick.
 */
#include "fit_check.h"
#include "records/show_scores_form.h"
#include "screen_openings.h"
#include "screen_probe.h"
#include "test_app.h"
#include "warmup/chalk_board.h"
#include "warmup/warmup_screen.h"

#include <QLabel>
#include <QtTest>

#include <map>
#include <stdexcept>

Q_DECLARE_METATYPE(quorvex::Cue)

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// Timer1_ms ticks run the deal and the completion; Timer2_ms ticks run the blinking caption, the
// game-over panel and the 3 s sign restore.
constexpr int Timer1_ms = 70;
constexpr int Timer2_ms = 100;

// A draw from lowest..highest that gives value.
struct Draw {
    int value;
    int lowest;
    int highest;
};

Draw common(int value)
{
    return {value, 1, 12};
}

void push(TestApp& app, std::initializer_list<Draw> draws)
{
    // push_draw takes the value's 1-based place and the size of the range: {7, 1, 30} becomes 7 of
    // 30, and {0, 0, 10} becomes 1 of 11.
    for (const Draw& d : draws)
        app.random.push_draw(d.value - d.lowest + 1, d.highest - d.lowest + 1);
}

// Problems the tests deal, each with every draw the generator makes.
// Intermediate 2 and 1: results 3, 1, 2, 2; the answer 3 among 0, 3, 4, 5, 50.
void intermediate_two_and_one(TestApp& app)
{
    // 0, 4 and 5 are not results of 2 and 1, so no small decoy is refused; the pick 1 of 3 takes
    // the first distinct non-zero result, 3.
    push(app, {common(2), common(1), {0, 0, 10}, {4, 0, 10}, {5, 0, 10}, {50, 0, 99}, {1, 1, 3}});
}

// Intermediate 2 and 2: the answer 4 (2 + 2 and 2 x 2) among 2, 3, 4, 5, 60.
void intermediate_two_and_two(TestApp& app)
{
    // 2 and 2 give 4, 0, 4 and 1, so the pick is 1 of 2: only 4 and 1 are distinct non-zero
    // results.
    push(app, {common(2), common(2), {2, 0, 10}, {3, 0, 10}, {5, 0, 10}, {60, 0, 99}, {1, 1, 2}});
}

// Basic subtraction 7 - 3: the answer 4 among 4..8.
void subtraction_seven_three(TestApp& app)
{
    // The subtraction operands are drawn from 1..30 after the two common draws, and p = 1 puts the
    // answer 4 first.
    push(app, {common(5), common(6), {7, 1, 30}, {3, 1, 30}, {1, 1, 5}});
}

// Advanced: x1 and x2 with the decoys that fill the choices.
void advanced(TestApp& app, int x1, int x2, std::initializer_list<int> decoys)
{
    // Each decoy is pushed against the range 0..x1 x x2 + 4. Only as many are given as the five
    // choices still need after the distinct results: two for 2 and 1 (results 3, 1, 2), and one
    // for 12 and 2 (four results).
    push(app, {common(x1), common(x2)});
    for (int decoy : decoys)
        push(app, {{decoy, 0, x1 * x2 + 4}});
}

QString square(int i)
{
    return QStringLiteral("puzzle_square(%1)").arg(i);
}

// The choice square showing `value`.
QString choice_showing(QWidget& s, int value)
{
    // The choices are squares 2 to 6; squares 0 and 1 hold the two operands.
    for (int i = 2; i < 7; ++i)
        if (shown(s, square(i)) && text(s, square(i)) == QString::number(value))
            return square(i);
    throw std::logic_error("no choice shows " + std::to_string(value));
}

// The order is plus, minus, times, divide, and shown_of keeps it.
const QStringList signs{"plus_sign_image", "minus_sign_image", "times_sign_image", "divide_sign_image"};

QStringList shown_signs(QWidget& s)
{
    return shown_of(s, signs);
}

Multiple_Choice_form& open_game(TestApp& app, int game_number)
{
    // Player and game must be set before the screen opens, since loading puts them into the title
    // and the level.
    app.state.player_name = "Ann";
    app.state.player_full_name = "Ann Lee";
    app.state.game_number = game_number;
    return app.open<Multiple_Choice_form>(ScreenId::warmup);
}

// Clicks start and runs the deal; returns the time the problem went live.
long long deal(TestApp& app, Multiple_Choice_form& s)
{
    click(s, "start_image");
    // After 300 ticks (21 s) the deal counts as hung and the test stops with an error.
    for (int tick = 0; tick < 300 && !s.active(); ++tick)
        app.time.advance(Timer1_ms);
    if (!s.active())
        throw std::logic_error("the deal did not finish");
    return app.time.now_ms();
}

void until(TestApp& app, long long ms)
{
    app.time.advance(ms - app.time.now_ms());
}

// Lets the completion tick run.
void complete(TestApp& app)
{
    // One Timer1 tick lets the screen score the solved problem and update its labels.
    app.time.advance(Timer1_ms);
}

}  // namespace

class TestWarmupScreen : public QObject {
    Q_OBJECT

private slots:
    void load_names_the_game_data()
    {
        QTest::addColumn<int>("game_number");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("level");
        QTest::newRow("advanced") << 0 << "Quorvex / Advanced Warm-up Game / Ann Playing" << "Level  3";
        QTest::newRow("intermediate") << -1 << "Quorvex / Intermediate Multiple Choice Warm-up Game / Ann Playing"
                                      << "Level  2";
        QTest::newRow("subtraction") << -3
                                     << "Quorvex / Basic Multiple Choice Warm-up Game - Subtraction / Ann Playing"
                                     << "Level  1";
        QTest::newRow("division") << -5 << "Quorvex / Basic Multiple Choice Warm-up Game - Division / Ann Playing"
                                  << "Level  1";
    }

    void load_names_the_game()
    {
        QFETCH(int, game_number);
        TestApp app;
        // Values loading must reset: the time trial length goes to 60 s and the score-summary flag
        // is cleared.
        app.state.time_trial_seconds = 150;
        app.state.score_summary_shown = true;
        Multiple_Choice_form& s = open_game(app, game_number);
        QTEST(s.windowTitle(), "title");
        QTEST(text(s, "game_level_label"), "level");
        QCOMPARE(app.state.time_trial_seconds, 60);
        QVERIFY(!app.state.score_summary_shown);
        QVERIFY(shown(s, "start_image") && text(s, "start_label") == "start");
        for (const char* hidden : {"total_game_score_label", "average_score_label", "score_label",
                                   "Problem_number_label", "chalk_board", "bottle_image", "puzzle_square(0)"})
            QVERIFY2(!shown(s, hidden), hidden);
        QVERIFY(app.dialogs.shown.empty());
    }

    void load_suggests_the_time_trial_at_the_fourth_game_only()
    {
        // Only a player with three games played gets the suggestion, and the count then goes to
        // four so it is not offered again; counts 2 and 4 stay as they are.
        for (int played : {2, 3, 4}) {
            TestApp app;
            app.state.games_played_count = played;
            open_game(app, -1);
            QCOMPARE(app.dialogs.shown.size(), std::size_t(played == 3 ? 1 : 0));
            QCOMPARE(app.state.games_played_count, played == 3 ? 4 : played);
        }
        // Having tried the time trial already keeps the suggestion away, even at the third game.
        TestApp tried;
        tried.state.games_played_count = 3;
        tried.state.time_trial_tried = true;
        open_game(tried, -1);
        QVERIFY(tried.dialogs.shown.empty());
    }

    // Numbers leave the bottle one by one; the signs, the equals sign and the
    // answer square follow 0.2 s apart while the bottle rests.
    void deal_brings_out_the_problem_in_order_data()
    {
        QTest::addColumn<int>("game_number");
        QTest::newRow("intermediate") << -1;
        QTest::newRow("basic subtraction") << -3;
    }

    void deal_brings_out_the_problem_in_order()
    {
        QFETCH(int, game_number);
        TestApp app;
        Multiple_Choice_form& s = open_game(app, game_number);
        if (game_number == -1)
            intermediate_two_and_one(app);
        else
            subtraction_seven_three(app);
        // Sounds from opening are cleared, so the list checked below holds only the deal's.
        app.sound.clear();
        click(s, "start_image");
        const long long start = app.time.now_ms();
        QVERIFY(shown(s, "bottle_image") && shown(s, "initial_square(9)"));
        QVERIFY(!shown(s, "start_image"));
        QCOMPARE(s.centralWidget()->cursor().shape(), Qt::WaitCursor);

        QStringList watched{"equal_sign_image", "answer_square"};
        watched += signs;
        for (int i = 0; i < 7; ++i)
            watched << square(i);
        std::map<QString, long long> appeared;
        std::vector<QPoint> resting;
        // 10 ms steps time each element's first showing to within 10 ms, and 1500 steps bound the
        // deal to 15 s.
        for (int step = 0; step < 1500 && !s.active(); ++step) {
            app.time.advance(10);
            for (const QString& name : watched)
                if (!appeared.count(name) && shown(s, name))
                    appeared[name] = app.time.now_ms() - start;
            // Between the first number leaving and the second, all ten bottle squares must hold
            // still while the signs come out.
            if (appeared.count(square(0)) && !appeared.count(square(1)) && resting.empty())
                for (int i = 0; i < 10; ++i)
                    resting.push_back(place(s, QStringLiteral("initial_square(%1)").arg(i)));
            if (appeared.count(square(0)) && !appeared.count(square(1)) && !resting.empty())
                for (int i = 0; i < 10; ++i)
                    QCOMPARE(place(s, QStringLiteral("initial_square(%1)").arg(i)), resting[std::size_t(i)]);
        }
        QVERIFY(s.active());

        const long long first = appeared.at(square(0));
        QVERIFY(first >= 500);  // the squares stay in the bottle for half a second
        long long last = first;
        if (game_number == -1) {
            for (const QString& sign : signs) {
                // Each of the four signs shows 200 ms after the one before, the first 200 ms after
                // the first number.
                QCOMPARE(appeared.at(sign), last + 200);
                last = appeared.at(sign);
            }
        } else {
            // Basic subtraction shows only the minus sign, at the centre place (270, 50) that a
            // lone sign takes.
            QCOMPARE(appeared.at("minus_sign_image"), first + 200);
            last = first + 200;
            QCOMPARE(appeared.count("plus_sign_image"), std::size_t(0));
            QCOMPARE(place(s, "minus_sign_image"), QPoint(270, 50));
        }
        // The second number follows the signs; the equals sign comes 200 ms later and the answer
        // square 400 ms later.
        QVERIFY(appeared.at(square(1)) > last);
        QCOMPARE(appeared.at("equal_sign_image"), appeared.at(square(1)) + 200);
        QCOMPARE(appeared.at("answer_square"), appeared.at(square(1)) + 400);
        QVERIFY(appeared.at(square(2)) > appeared.at("answer_square"));
        for (int i = 3; i < 7; ++i)
            QVERIFY(appeared.at(square(i)) > appeared.at(square(i - 1)));

        // musica, then a pop for each number and square and a type for each sign and the equals
        // sign, in the order they appear: the eight after the signs cover square 1, equals, the
        // answer square and the five choices.
        const std::vector<Cue> signs_heard(game_number == -1 ? 4 : 1, Cue::type);
        std::vector<Cue> heard{Cue::musica, Cue::pop};
        heard.insert(heard.end(), signs_heard.begin(), signs_heard.end());
        heard.insert(heard.end(), {Cue::pop, Cue::type, Cue::pop, Cue::pop, Cue::pop, Cue::pop, Cue::pop, Cue::pop});
        QCOMPARE(app.sound.played, heard);

        // Live: the bottle is gone and the choices take clicks.
        QVERIFY(!shown(s, "bottle_image") && !shown(s, "initial_square(0)"));
        // Square 0 holds x1: 2 in the intermediate problem, 7 in the subtraction.
        QCOMPARE(text(s, square(0)), game_number == -1 ? QString("2") : QString("7"));
        QCOMPARE(text(s, "answer_square"), QString("?"));
        QCOMPARE(child(s, square(4))->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(s.centralWidget()->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(text(s, "instruction_label"), game_number == -1
                                                    ? QString("Use addition, subtraction, multiplicaton, or division  to solve.")
                                                    : QString("Use subtraction to solve."));
        QVERIFY(shown(s, "score_label") && shown(s, "time_bonus"));
    }

    // Closing the screen during a pause drops what was still to come.
    void closing_during_a_pause_cancels_it()
    {
        TestApp app;
        Multiple_Choice_form& s = open_game(app, -1);
        intermediate_two_and_one(app);
        click(s, "start_image");
        while (!shown(s, square(0)))
            app.time.advance(10);
        QVERIFY(shown_signs(s).isEmpty());  // the signs wait their pauses

        // The time trial option reopens the screen, which must drop the pause chain: 3 s later no
        // sign, sound or square has come.
        s.findChild<QAction*>("options_time_trial")->trigger();  // reopens the screen
        QVERIFY(s.isVisible());
        app.sound.clear();
        app.time.advance(3000);
        QVERIFY(app.sound.played.empty());
        QVERIFY(shown_signs(s).isEmpty());
        QVERIFY(!shown(s, square(0)) && !shown(s, "bottle_image"));
        QVERIFY(shown(s, "start_image"));

        // The reopened screen deals a new problem, so its draws are pushed again.
        intermediate_two_and_one(app);
        deal(app, s);  // the new game deals as ever
        QCOMPARE(shown_signs(s).size(), 4);
    }

    void clicks_at_the_wrong_moment_only_explain()
    {
        TestApp app;
        Multiple_Choice_form& s = open_game(app, -1);
        intermediate_two_and_one(app);
        click(s, "start_image");
        while (!shown(s, square(2)))
            app.time.advance(10);
        // Clicking a choice before all are out only explains and beeps; the score of 100 checked
        // below shows it costs nothing.
        click(s, square(2));
        QCOMPARE(text(s, "instruction_label"), QString("Please wait until all choices are visible."));
        QVERIFY(child(s, "instruction_label")->autoFillBackground());
        QCOMPARE(app.sound.beeps, 1);

        while (!s.active())
            app.time.advance(Timer1_ms);
        // Once the problem is live, an operand square and a sign each get their own message and a
        // beep: three beeps in all, the score still 100 and nothing solved.
        click(s, square(1));
        QCOMPARE(text(s, "instruction_label"), QString("Please click one of the five purple squares."));
        click(s, "times_sign_image");
        QCOMPARE(text(s, "instruction_label"), QString("Please click on one of the purple squares."));
        QCOMPARE(app.sound.beeps, 3);
        QCOMPARE(s.problem_score(), 100);
        QVERIFY(!s.solved());
    }

    // 125 for a right answer 2 s into the problem; each wrong click first
    // halves the points and ends the time bonus.
    void scoring_data()
    {
        QTest::addColumn<int>("wrong_clicks");
        QTest::addColumn<int>("score");
        QTest::addColumn<QString>("score_text");
        // 125 is 100 plus round(1.25 x (22 - 2.07)) = round(24.91) = 25.
        QTest::newRow("right at 2 s") << 0 << 125 << "Score  125";
        // One wrong click halves 100 to 50 and takes the bonus to 0.
        QTest::newRow("one wrong click") << 1 << 50 << "Score  50";
        QTest::newRow("two") << 2 << 25 << "Score  25";
        QTest::newRow("three: 12.5 rounds to 12") << 3 << 12 << "Score  12";
    }

    void scoring()
    {
        QFETCH(int, wrong_clicks);
        QFETCH(int, score);
        TestApp app;
        Multiple_Choice_form& s = open_game(app, -1);
        intermediate_two_and_one(app);
        const long long live = deal(app, s);
        for (int k = 0; k < wrong_clicks; ++k) {
            // Clicking the same wrong square again still halves: 50, 25, then 12.
            click(s, choice_showing(s, 50));  // the same wrong square again
            QCOMPARE(text(s, "time_bonus"), QString("Time Bonus 0"));
            QVERIFY(shown(s, "Big_red_X(6)"));
            // The cross sits 9 to the left of and 16 above the square it marks.
            QCOMPARE(place(s, "Big_red_X(6)"), place(s, square(6)) - QPoint(9, 16));
        }
        until(app, live + 2000);
        app.sound.clear();
        click(s, choice_showing(s, 3));
        QCOMPARE(app.sound.played, (std::vector<Cue>{Cue::musica, Cue::tada}));
        QVERIFY(s.solved() && shown(s, "correct_image"));
        for (int i = 2; i < 7; ++i)
            QVERIFY(!shown(s, square(i)) && !shown(s, QStringLiteral("Big_red_X(%1)").arg(i)));
        QCOMPARE(text(s, "answer_square"), QString("3"));
        // Once solved, only the answer's sign stays, moved to the centre.
        QCOMPARE(shown_signs(s), QStringList{"plus_sign_image"});
        QCOMPARE(place(s, "plus_sign_image"), QPoint(270, 50));

        complete(app);
        QCOMPARE(s.total_score(), score);
        QTEST(text(s, "score_label"), "score_text");
        QCOMPARE(text(s, "total_game_score_label"), QStringLiteral("Total Score  %1").arg(score));
        // With one problem played, the average equals the total.
        QCOMPARE(text(s, "average_score_label"), QStringLiteral("Average Score %1").arg(score));
        QCOMPARE(text(s, "start_label"), QString("Next Problem"));
        QVERIFY(shown(s, "start_image"));
        QCOMPARE(text(s, "Problem_number_label"), QString("Problem  1 of 10"));
    }

    // The answer's sign, the last of plus, minus, divide, times that gives
    // it, once the hint delay has passed; only the intermediate beeps.
    void hint_shows_the_sign_of_the_answer()
    {
        TestApp app;
        // With a 5 s hint delay, all four signs still show at 4.99 s; by 5.1 s only the answer's
        // sign remains.
        app.state.hint_delay_seconds = 5;
        Multiple_Choice_form& s = open_game(app, -1);
        intermediate_two_and_two(app);
        const long long live = deal(app, s);
        until(app, live + 4990);
        QCOMPARE(shown_signs(s).size(), 4);
        until(app, live + 5100);
        QCOMPARE(shown_signs(s), QStringList{"times_sign_image"});  // 2 + 2 is also 4
        QCOMPARE(place(s, "times_sign_image"), QPoint(270, 50));
        until(app, live + 7000);
        QCOMPARE(app.sound.beeps, 1);
        QCOMPARE(s.total_score(), 0);  // a hint costs nothing
        click(s, choice_showing(s, 4));
        complete(app);
        QCOMPARE(s.total_score(), 119);  // 1.25 x (22 - 7.07) = 18.66

        TestApp basic;
        basic.state.hint_delay_seconds = 5;
        Multiple_Choice_form& b = open_game(basic, -3);
        subtraction_seven_three(basic);
        const long long basic_live = deal(basic, b);
        until(basic, basic_live + 6000);
        QCOMPARE(shown_signs(b), QStringList{"minus_sign_image"});
        QCOMPARE(basic.sound.beeps, 0);
    }

    // Ten problems: the tenth ends the game, the record is in the file at
    // once, and "show scores" opens the summary; the game-over panel comes
    // and goes as each warm-up wants.
    void ten_problem_game_data()
    {
        QTest::addColumn<int>("game_number");
        QTest::addColumn<bool>("board_stays");
        QTest::addColumn<bool>("panel_stays");
        QTest::newRow("basic leaves both") << -3 << true << true;
        QTest::newRow("intermediate hides the chalk board") << -1 << false << false;
        QTest::newRow("advanced hides the panel") << 0 << true << false;
    }

    void ten_problem_game()
    {
        QFETCH(int, game_number);
        TestApp app;
        Multiple_Choice_form& s = open_game(app, game_number);
        int expected_total = 0;
        for (int problem = 1; problem <= 10; ++problem) {
            QVERIFY(!app.dialogs.shown.size());
            if (game_number == -3)
                subtraction_seven_three(app);
            else if (game_number == -1)
                intermediate_two_and_one(app);
            else
                advanced(app, 2, 1, {0, 4});
            const long long live = deal(app, s);
            QCOMPARE(s.problem_count(), problem);
            // Problem k is answered k seconds after it goes live, which the expected total below
            // follows.
            until(app, live + 1000 * problem);
            if (game_number == 0)
                for (int value : {3, 1, 2})
                    click(s, choice_showing(s, value));
            else
                click(s, choice_showing(s, game_number == -3 ? 4 : 3));
            complete(app);
            // Problem 1 adds 100 + round(1.25 x 20.93) = 126, and problem 10 adds 100 + round(1.25
            // x 11.93) = 115.
            expected_total += 100 + static_cast<int>(std::lround(1.25 * (22 - problem - 0.07)));
            QCOMPARE(s.total_score(), expected_total);
            QCOMPARE(text(s, "start_label"), problem < 10 ? QString("Next Problem") : QString("show scores"));
        }
        QCOMPARE(text(s, "instruction_label"), QString("Now click on the show scores button to see your results."));
        QVERIFY(shown(s, "chalk_board") && shown(s, "advanced_game_over"));
        QCOMPARE(text(s, "advanced_well_done_label"), QString("Well Done, Ann!!!"));
        // The record quotes the name and the date, writes #FALSE# since this is no time trial,
        // puts the total in the fifth field and ends in CRLF.
        const std::string record =
            QStringLiteral("\"Ann Lee\",\"12-12-2026\",%1,#FALSE#,%2,15\r\n").arg(game_number).arg(expected_total)
                .toStdString();
        QCOMPARE(app.read_score_file(), record);
        QCOMPARE(app.state.game_score, expected_total);
        // Finishing a game counts it as played.
        QCOMPARE(app.state.games_played_count, 1);

        // complete() has run up to one Timer2 tick of the game-over panel.
        app.sound.clear();
        // Ten Timer2 ticks in, one cheer plays; the panel still shows at 78 ticks and has settled
        // by 80.
        app.time.advance(10 * Timer2_ms);
        QCOMPARE(app.sound.count(Cue::cheer), 1);
        app.time.advance(68 * Timer2_ms);
        QVERIFY(shown(s, "advanced_game_over"));
        app.time.advance(2 * Timer2_ms);
        QFETCH(bool, board_stays);
        QFETCH(bool, panel_stays);
        QCOMPARE(shown(s, "chalk_board"), board_stays);
        QCOMPARE(shown(s, "advanced_game_over"), panel_stays);

        click(s, "start_image");
        QVERIFY(!s.isVisible());
        QVERIFY(app.navigator.find(ScreenId::scores)->isVisible());
        QCOMPARE(app.read_score_file(), record);  // written once, when the game ended
    }

    // The clock runs only while a problem is live; a problem started with
    // 2 s left is played out and scored in full, then the game ends.
    void time_trial_plays_the_last_problem_out()
    {
        TestApp app;
        // In a time trial the problem label counts down the 60 s: at 58.5 s it reads 2.
        app.state.time_trial_mode = true;
        Multiple_Choice_form& s = open_game(app, -1);
        intermediate_two_and_one(app);
        long long live = deal(app, s);
        until(app, live + 58500);
        QCOMPARE(text(s, "Problem_number_label"), QString("Time Left 2"));
        click(s, choice_showing(s, 3));
        complete(app);
        QCOMPARE(s.time_used(), 58);
        // This late, the problem earns only its 100.
        QCOMPARE(s.total_score(), 100);
        // A time trial shows no average.
        QCOMPARE(text(s, "average_score_label"), QString());
        QCOMPARE(text(s, "start_label"), QString("Next Problem"));

        app.time.advance(20000);  // between problems the clock stands still
        intermediate_two_and_one(app);
        live = deal(app, s);
        QCOMPARE(text(s, "Problem_number_label"), QString("Time Left 2"));
        // Past 0 s the problem stays live until it is answered.
        until(app, live + 3000);
        QCOMPARE(text(s, "Problem_number_label"), QString("Time Left 0"));
        until(app, live + 15000);
        QVERIFY(s.active());
        click(s, choice_showing(s, 3));
        complete(app);
        QCOMPARE(s.total_score(), 100 + 109);  // 1.25 x (22 - 15.03) = 8.71
        QCOMPARE(text(s, "start_label"), QString("show scores"));
        // #TRUE# marks the time trial, and 209 is the total of both problems.
        QCOMPARE(app.read_score_file(), std::string("\"Ann Lee\",\"12-12-2026\",-1,#TRUE#,209,15\r\n"));
        click(s, "start_image");
        QVERIFY(app.navigator.find(ScreenId::scores)->isVisible());
    }

    // 2 and 2: 4, 0 and 1 are all to be found; each goes on the chalk board
    // and its sign stays at the centre for 3 s.
    void advanced_writes_each_find_on_the_chalk_board()
    {
        TestApp app;
        Multiple_Choice_form& s = open_game(app, 0);
        // The decoys 3 and 8 fill the two places left after the results 4, 0 and 1.
        advanced(app, 2, 2, {3, 8});
        deal(app, s);
        QVERIFY(!shown(s, "chalk_board"));
        app.sound.clear();
        click(s, choice_showing(s, 4));
        const long long found = app.time.now_ms();
        QCOMPARE(app.sound.played, (std::vector<Cue>{Cue::musica, Cue::tada}));
        QVERIFY(shown(s, "chalk_board") && !shown(s, square(5)));
        QCOMPARE(s.findChild<warmup::ChalkBoard*>("chalk_board")->equation(1), QString("2 x 2 = 4"));
        // Board places 1 and 2 are the left column at heights 89 and 130, and places 3 and 4 are
        // the right column, as these positions show.
        QCOMPARE(place(s, "chalk_first_number(1)"), QPoint(69, 89));
        QCOMPARE(place(s, "chalk_operation(1)"), QPoint(100, 89));
        QCOMPARE(place(s, "chalk_result(1)"), QPoint(214, 89));
        QCOMPARE(text(s, "instruction_label"), QString("CORRECT !!! Now click on another solution."));
        QCOMPARE(shown_signs(s), QStringList{"times_sign_image"});
        QCOMPARE(text(s, "answer_square"), QString("4"));

        // The 30th Timer2 tick after the find: between 2.9 and 3.0 s later.
        until(app, found + 2890);
        QCOMPARE(text(s, "answer_square"), QString("4"));
        until(app, found + 3000);
        QCOMPARE(text(s, "answer_square"), QString("?"));
        // The restore brings the other three signs back to their own grid places rather than the
        // centre.
        QCOMPARE(shown_signs(s), (QStringList{"plus_sign_image", "minus_sign_image", "divide_sign_image"}));
        QCOMPARE(place(s, "plus_sign_image"), QPoint(245, 33));
        QCOMPARE(place(s, "minus_sign_image"), QPoint(245, 66));
        QCOMPARE(place(s, "divide_sign_image"), QPoint(298, 66));

        click(s, choice_showing(s, 3));  // not a result
        // A wrong click halves 100 to 50, even after a find.
        QCOMPARE(s.problem_score(), 50);
        click(s, choice_showing(s, 0));
        QCOMPARE(place(s, "chalk_result(2)"), QPoint(214, 130));
        app.random.push_draw(3, 6);  // the third praise cue
        app.sound.clear();
        click(s, choice_showing(s, 1));
        QCOMPARE(app.sound.played, (std::vector<Cue>{Cue::musica, praise_cues()[2]}));
        QCOMPARE(place(s, "chalk_first_number(3)"), QPoint(386, 89));
        QCOMPARE(s.findChild<warmup::ChalkBoard*>("chalk_board")->equation(3), QString("2 / 2 = 1"));
        QVERIFY(s.solved() && shown(s, "correct_image") && !shown(s, square(6)));
        QCOMPARE(text(s, "instruction_label"), QString("Please click on next problem button."));
        app.time.advance(4000);  // no restore after the last find
        QCOMPARE(text(s, "answer_square"), QString("1"));
        // The one wrong click left 50, and that click ended the time bonus.
        QCOMPARE(s.total_score(), 50);
        QVERIFY(shown(s, "total_game_score_label"));
    }

    // 7 and 1: finding 7 writes both 7 x 1 and 7 / 1; wide numbers start
    // further left.
    void advanced_times_one_is_also_divided_by_one()
    {
        TestApp app;
        Multiple_Choice_form& s = open_game(app, 0);
        advanced(app, 7, 1, {11, 0});
        deal(app, s);
        auto* board = s.findChild<warmup::ChalkBoard*>("chalk_board");
        click(s, choice_showing(s, 7));
        QCOMPARE(board->equation(1), QString("7 x 1 = 7"));
        QCOMPARE(board->equation(4), QString("7 / 1 = 7"));
        QCOMPARE(place(s, "chalk_first_number(4)"), QPoint(386, 130));
        QCOMPARE(place(s, "chalk_result(4)"), QPoint(531, 130));
        // After the 3 s restore only plus and minus remain, since finding 7 used both times and
        // divide.
        app.time.advance(3100);
        QCOMPARE(shown_signs(s), (QStringList{"plus_sign_image", "minus_sign_image"}));
        click(s, choice_showing(s, 8));
        click(s, choice_showing(s, 6));
        QCOMPARE(board->equation(2), QString("7 + 1 = 8"));
        QCOMPARE(board->equation(3), QString("7 - 1 = 6"));
        QVERIFY(s.solved());

        complete(app);
        // 12 and 2 have four distinct results, so a single decoy, 0, is enough.
        advanced(app, 12, 2, {0});
        deal(app, s);
        QCOMPARE(board->equation(1), QString());  // a new problem starts a clean board
        for (int value : {14, 24, 10, 6})
            click(s, choice_showing(s, value));
        // Two-digit first numbers start 16 further left: 53 against 69, and 370 against 386.
        QCOMPARE(place(s, "chalk_first_number(1)"), QPoint(53, 89));
        QCOMPARE(place(s, "chalk_result(1)"), QPoint(198, 89));
        QCOMPARE(place(s, "chalk_first_number(3)"), QPoint(370, 89));
        QCOMPARE(place(s, "chalk_result(3)"), QPoint(515, 89));
        QCOMPARE(board->equation(4), QString("12 / 2 = 6"));
    }

    // The busiest moments of the screen, with the longest first name: every
    // text fits its place.
    void a_finished_game_fits_a_long_name()
    {
        for (int game_number : {0, -1}) {
            TestApp app;
            // The long name comes in through sign-in; the screen is then closed by the program and
            // reopened with the game number set, so the load reads both.
            sign_in_as(app.state, "Maximilian-Alexander-Konstantin");
            app.state.time_trial_mode = true;
            Multiple_Choice_form& s = app.open<Multiple_Choice_form>(ScreenId::warmup);
            app.state.game_number = game_number;
            s.close_by_program();
            app.navigator.open(ScreenId::warmup);
            if (game_number == 0)
                advanced(app, 12, 2, {0});
            else
                intermediate_two_and_one(app);
            const long long live = deal(app, s);
            click(s, choice_showing(s, game_number == 0 ? 0 : 50));  // a cross
            QVERIFY2(unfitting_parts(s).isEmpty(), qPrintable(unfitting_parts(s).join('\n')));
            // 61 s puts the time trial past its minute, so solving this problem ends the game.
            until(app, live + 61000);
            // Advanced needs all four results; the loop stops clicking once the problem is solved.
            for (int value : game_number == 0 ? std::vector<int>{14, 24, 10, 6} : std::vector<int>{3})
                if (!s.solved())
                    click(s, choice_showing(s, value));
            complete(app);
            QCOMPARE(text(s, "start_label"), QString("show scores"));
            s.grab();
            QVERIFY2(unfitting_parts(s).isEmpty(), qPrintable(unfitting_parts(s).join('\n')));
            app.time.advance(8100);  // the game-over panel gone
            QVERIFY2(unfitting_parts(s).isEmpty(), qPrintable(unfitting_parts(s).join('\n')));
        }
    }

    void start_caption_blinks_black_and_yellow()
    {
        TestApp app;
        Multiple_Choice_form& s = open_game(app, -2);
        auto colour = [&] { return child(s, "start_label")->palette().color(QPalette::WindowText); };
        app.time.advance(5 * Timer2_ms);
        QCOMPARE(colour(), QColor(255, 255, 0));
        app.time.advance(3 * Timer2_ms);
        QCOMPARE(colour(), QColor(0, 0, 0));
    }
};

// QTEST_MAIN builds a full GUI application, since the screens are widgets.
QTEST_MAIN(TestWarmupScreen)
#include "test_warmup_screen.moc"
