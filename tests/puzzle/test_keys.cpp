#include "puzzle/four_number_screen.h"
#include "puzzle/three_number_screen.h"
#include "screen_probe.h"
#include "test_app.h"
#include "warmup/warmup_screen.h"

#include <QLabel>
#include <QtTest>

#include <stdexcept>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// At least one main tick on every puzzle screen (70 ms on the three-number
// screen, 100 ms on the four-number screen).
constexpr int main_tick_ms = 100;

// 3, 4, 12 and target 19: 3 + 4 = 7, 7 + 12 = 19; 3 x 4 is a wrong start.
const BoardDeal three_four_twelve{{3, 4, 12}, 19, false, "HINT    A + B =  7"};

threeDM& open_three(TestApp& app, int level)
{
    app.state.game_number = level;
    app.state.player_name = "Ann";
    app.state.player_full_name = "Ann Lee";
    threeDM& s = app.open<threeDM>(ScreenId::three_number);
    s.hand_next_deal(three_four_twelve);
    return s;
}

void ticks(TestApp& app, int count)
{
    app.time.advance(static_cast<long long>(count) * main_tick_ms);
}

// Plays a line of keys on the board: '.' lets a picked number land (three
// main ticks), '~' runs a deal (four), '_' waits past the hint delay; '!'
// is Enter, '<' Backspace; any other character is its own key.
void play(TestApp& app, QWidget& s, const std::string& keys)
{
    for (char c : keys) {
        switch (c) {
        case '.': ticks(app, 3); break;
        case '~': ticks(app, 4); break;
        case '_': app.time.advance(16'000); break;
        case '!': QTest::keyClick(&s, Qt::Key_Return); break;
        case '<': QTest::keyClick(&s, Qt::Key_Backspace); break;
        default: QTest::keyClick(&s, c); break;
        }
    }
}

// Everything a player could see or hear of the board: each named label's
// text and whether it shows, each named element's visibility, the cues and
// beeps, the problem's points.
QStringList seen_and_heard(TestApp& app, threeDM& s)
{
    QStringList seen;
    for (QWidget* element : s.findChildren<QWidget*>()) {
        if (element->objectName().isEmpty())
            continue;
        QString line = element->objectName() + (element->isVisible() ? " shown" : " hidden");
        if (auto* label = qobject_cast<QLabel*>(element))
            line += " '" + label->text() + "'";
        seen << line;
    }
    seen.sort();  // a press raises its frame: the order of the children is not what shows
    for (Cue cue : app.sound.played)
        seen << QStringLiteral("cue %1").arg(static_cast<int>(cue));
    seen << QStringLiteral("beeps %1").arg(app.sound.beeps)
         << QStringLiteral("points %1").arg(s.problem_points());
    return seen;
}

// Intermediate 2 and 1: the answer 3 among 0, 3, 4, 5 and 50.
void intermediate_two_and_one(TestApp& app)
{
    for (auto [value, n] : std::initializer_list<std::pair<int, int>>{
             {2, 12}, {1, 12}, {1, 11}, {5, 11}, {6, 11}, {51, 100}, {1, 3}})
        app.random.push_draw(value, n);
}

}  // namespace

class TestKeys : public QObject {
    Q_OBJECT
private slots:
    // From the same moment, a key and a click on its element leave the board
    // the same, refusals and messages included.
    void a_key_does_what_its_click_does_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("element");
        QTest::newRow("Enter starts") << 1 << "" << "!" << "start_image";
        QTest::newRow("A picks the first number") << 1 << "!~" << "A" << "puzzle_square(0)";
        QTest::newRow("C picks the third number") << 1 << "!~" << "c" << "puzzle_square(2)";
        QTest::newRow("a number while one slides") << 1 << "!~A" << "B" << "puzzle_square(1)";
        QTest::newRow("a second number before the operation") << 1 << "!~A." << "B" << "puzzle_square(1)";
        QTest::newRow("+ chooses plus") << 1 << "!~A." << "+" << "PLUS_OPERATION_LABEL";
        QTest::newRow("- chooses minus") << 1 << "!~C." << "-" << "MINUS_OPERATION_LABEL";
        QTest::newRow("* chooses times") << 1 << "!~A." << "*" << "TIMES_OPERATION_LABEL";
        QTest::newRow("x chooses times") << 1 << "!~A." << "x" << "TIMES_OPERATION_LABEL";
        QTest::newRow("/ chooses divide") << 1 << "!~C." << "/" << "division_operation_label";
        QTest::newRow("an uneven division") << 3 << "!~A./" << "B" << "puzzle_square(1)";
        QTest::newRow("Backspace erases") << 3 << "!~A." << "<" << "erase_image";
        QTest::newRow("Backspace after a wrong start") << 3 << "!~A.*B." << "<" << "first_step_error_image";
        QTest::newRow("a used number") << 1 << "!~A.+B." << "A" << "puzzle_square(0)";
        QTest::newRow("1 picks the first step's result") << 1 << "!~A.+B." << "1" << "first_step_answer_label";
        QTest::newRow("+ in the second step") << 1 << "!~A.+B.1." << "+" << "second_step_plus_operation_label";
        QTest::newRow("Backspace after a wrong answer") << 1 << "!~A.+B.1.-C." << "<" << "second_step_error_image";
        QTest::newRow("U on a solvable problem") << 3 << "!~" << "u" << "no_solution_image";
        QTest::newRow("H takes the hint") << 2 << "!~_" << "h" << "SHOW_FIRST_HINT_IMAGE";
        QTest::newRow("Enter for the next problem") << 1 << "!~A.+B.1.+C." << "!" << "start_image";
    }

    void a_key_does_what_its_click_does()
    {
        QFETCH(int, level);
        QFETCH(QString, before);
        QFETCH(QString, key);
        QFETCH(QString, element);
        QStringList after_key;
        QStringList after_click;
        for (bool by_key : {true, false}) {
            TestApp app;
            threeDM& s = open_three(app, level);
            play(app, s, before.toStdString());
            s.hand_next_deal(three_four_twelve);
            QVERIFY2(child(s, element)->isVisible(), "the element must show for the comparison to mean anything");
            app.sound.clear();
            if (by_key)
                play(app, s, key.toStdString());
            else
                click(s, element);
            ticks(app, 1);
            (by_key ? after_key : after_click) = seen_and_heard(app, s);
        }
        QCOMPARE(after_key, after_click);
    }

    // A whole problem by keys alone: a wrong start taken back, a right one,
    // then the second step with the first step's result.
    void a_three_number_problem_by_keys_alone()
    {
        TestApp app;
        threeDM& s = open_three(app, 1);
        play(app, s, "!~");
        QVERIFY(s.problem_active());
        play(app, s, "A.*B.");
        QVERIFY(shown(s, "first_step_error_label"));
        QCOMPARE(s.problem_points(), 50);
        play(app, s, "<A.+B.");
        QCOMPARE(text(s, "first_step_answer_label"), QStringLiteral("7"));
        QVERIFY(shown(s, "second_step_label"));
        play(app, s, "1.+C.");
        QVERIFY(!s.problem_active());
        QCOMPARE(text(s, "SECOND_STEP_ANSWER_LABEL"), QStringLiteral("19"));
        QCOMPARE(s.game_total(), 50);
        QCOMPARE(text(s, "start_label"), QStringLiteral("Next Problem "));
        s.hand_next_deal(three_four_twelve);
        play(app, s, "!~");
        QVERIFY(s.problem_active());
        QCOMPARE(app.state.problem_number, 2);
    }

    // The four-number screen takes the same keys from the same board:
    // (A + B) + C = 6, then 6 x D = 24, each result by its step's number.
    void a_four_number_problem_by_keys_alone()
    {
        TestApp app;
        app.state.game_number = 6;
        app.state.player_name = "Ann";
        auto& s = app.open<threeD4>(ScreenId::four_number);
        s.hand_next_deal({{1, 2, 3, 4}, 24, false, "HINT    A + B =  3"});
        play(app, s, "!~.");
        QVERIFY(s.problem_active());
        QCOMPARE(child(s, "puzzle_square(3)")->toolTip(), QStringLiteral("Key: D"));
        play(app, s, "A.+B.1.+C.2.*D.");
        QVERIFY(!s.problem_active());
        QCOMPARE(text(s, "THIRD_STEP_ANSWER_LABEL"), QStringLiteral("24"));
    }

    // A key whose element does not show does nothing, as a click cannot reach it.
    void keys_of_hidden_elements_do_nothing()
    {
        TestApp app;
        threeDM& s = open_three(app, 1);
        play(app, s, "!~");
        app.sound.clear();
        const QStringList before = seen_and_heard(app, s);
        play(app, s, "uh+<1");  // no UNSOLVABLE on level 1, no offer yet, no row begun
        QCOMPARE(seen_and_heard(app, s), before);
    }

    // With Ctrl or Alt a key belongs to the menus; a held key clicks once.
    void modified_and_repeated_keys()
    {
        TestApp app;
        threeDM& s = open_three(app, 1);
        play(app, s, "!~");
        QTest::keyClick(&s, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&s, Qt::Key_A, Qt::AltModifier);
        QVERIFY(!s.entry_started());
        QTest::keyClick(&s, Qt::Key_Plus, Qt::ShiftModifier);  // + on most keyboards
        QTest::keyClick(&s, Qt::Key_A);
        ticks(app, 3);
        QVERIFY(s.entry_started());
        app.sound.clear();
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"), true);
        QApplication::sendEvent(&s, &held);
        QVERIFY(app.sound.played.empty());
        QTest::keyClick(&s, Qt::Key_Plus, Qt::KeypadModifier);
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::drop2});
    }

    // In combat only Enter works until a player has the turn; then the keys
    // play for that player.
    void combat_keys_wait_for_a_turn()
    {
        TestApp app;
        app.state.combat_mode = true;
        app.state.game_mode_code = 3;
        threeDM& s = open_three(app, 3);
        play(app, s, "!~");
        QVERIFY(s.problem_active());
        app.sound.clear();
        const QStringList before = seen_and_heard(app, s);
        play(app, s, "A+<u1");
        QCOMPARE(seen_and_heard(app, s), before);

        // P takes the turn and answers by keys; a wrong start's button costs
        // P the turn, and the keys wait again until Q takes the steal.
        play(app, s, "pA.*B.");
        QCOMPARE(s.referee().turn(), std::optional<Player>(Player::p));
        QVERIFY(shown(s, "first_step_error_label"));
        play(app, s, "<");
        QVERIFY(!s.referee().turn());
        QCOMPARE(s.referee().score(Player::p), -1);
        app.sound.clear();
        play(app, s, "A.");
        QVERIFY(app.sound.played.empty());
        QVERIFY(!s.entry_started());
        play(app, s, "qA.+B.1.+C.");
        QCOMPARE(s.referee().score(Player::q), 1);
        QVERIFY(!s.problem_active());
    }

    // Each element names its key.
    void tooltips_name_the_keys()
    {
        TestApp app;
        threeDM& s = open_three(app, 3);
        QCOMPARE(child(s, "puzzle_square(1)")->toolTip(), QStringLiteral("Key: B"));
        QCOMPARE(child(s, "TIMES_OPERATION_LABEL")->toolTip(), QStringLiteral("Key: * or x"));
        QCOMPARE(child(s, "first_step_answer_label")->toolTip(), QStringLiteral("Key: 1"));
        QCOMPARE(child(s, "start_image")->toolTip(), QStringLiteral("Key: Enter"));
        QCOMPARE(child(s, "no_solution_image")->toolTip(), QStringLiteral("Key: U"));
        QCOMPARE(child(s, "second_step_error_image")->toolTip(), QStringLiteral("Key: Backspace"));
    }

    // A warm-up problem by keys alone: a wrong choice, then the right one.
    void a_warm_up_problem_by_keys_alone()
    {
        TestApp app;
        app.state.game_number = -1;
        app.state.player_name = "Ann";
        auto& s = app.open<Multiple_Choice_form>(ScreenId::warmup);
        intermediate_two_and_one(app);
        QCOMPARE(child(s, "puzzle_square(3)")->toolTip(), QStringLiteral("Key: 2"));
        QTest::keyClick(&s, Qt::Key_Enter);
        for (int tick = 0; tick < 300 && !s.active(); ++tick)
            ticks(app, 1);
        QVERIFY(s.active());
        QCOMPARE(text(s, "puzzle_square(2)"), QStringLiteral("0"));
        QCOMPARE(text(s, "puzzle_square(3)"), QStringLiteral("3"));
        QTest::keyClick(&s, Qt::Key_1);
        QCOMPARE(s.problem_score(), 50);
        QVERIFY(shown(s, "Big_red_X(2)"));
        QTest::keyClick(&s, Qt::Key_2);
        QVERIFY(s.solved());
        QVERIFY(shown(s, "correct_image"));
        ticks(app, 1);
        QVERIFY(shown(s, "start_image"));
        intermediate_two_and_one(app);
        QTest::keyClick(&s, Qt::Key_Return);
        QCOMPARE(s.problem_count(), 2);
    }
};

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
