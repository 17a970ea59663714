// A whole level-3 Ten Problem Game on the three-number screen, played with
// pseudo-random deals and fake time, written down as a transcript: after
// every action, each board element whose look changed (shown, place, text,
// font, colours, pointer), the cues and beeps heard since, and at the end the
// score file. The transcript must match the recorded one line for line, so
// any change in what the player sees or hears shows up here.
//
// After a deliberate change of the board's look, rewrite the recording with
//     QUORVEX_RECORD_TRANSCRIPT=1 build/tests/test_board_transcript
// and read the diff before committing it. QUORVEX_TRANSCRIPT_PIXELS=file
// also writes a fingerprint of the rendered board after every action.

#include "puzzle/board_picture.h"
#include "puzzle/three_number_screen.h"
#include "test_app.h"

#include <QCryptographicHash>
#include <QLabel>
#include <QMainWindow>
#include <QtTest>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// Plays a full ten-problem game on the three-number screen and compares a text record of it, line
// by line, with a stored file. The screen runs on a TestApp whose random numbers are scripted and
// whose clock only moves when the test advances it, so the same deals and timings repeat on every
// run. Transcript is called after every click or wait. It writes the cues and beeps heard since
// the previous call and every named element whose description changed. first_steps works out, from
// each deal's numbers, which first and second steps reach the target, and the test uses this to
// choose right and wrong entries. One main tick is 70 ms of fake time.
constexpr int main_tick_ms = 70;

// What the player sees of an element; nothing of a hidden one.
QString describe(QWidget* widget)
{
    if (!widget->isVisible())
        return QStringLiteral("hidden");
    QString line;
    QTextStream out(&line);
    const QRect place = widget->geometry();
    out << "at " << place.x() << "," << place.y() << " " << place.width() << "x" << place.height();
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QPalette palette = label->palette();
        out << " text \"" << label->text() << "\" font " << label->font().pointSizeF()
            << (label->font().bold() ? " bold" : "") << (label->font().italic() ? " italic" : "") << " ink "
            << palette.color(QPalette::WindowText).name();
        if (label->autoFillBackground())
            out << " on " << palette.color(QPalette::Window).name();
    }
    if (auto* picture = qobject_cast<BoardPicture*>(widget))
        out << " colour " << picture->colour().name();
    return line;
}

// Any shape not listed here reads as "arrow", so a switch between two unlisted shapes leaves the
// pointer line unchanged.
QString pointer_name(Qt::CursorShape shape)
{
    switch (shape) {
    case Qt::PointingHandCursor: return QStringLiteral("hand");
    case Qt::ForbiddenCursor: return QStringLiteral("no-drop");
    case Qt::WaitCursor: return QStringLiteral("hourglass");
    default: return QStringLiteral("arrow");
    }
}

// Keeps what the previous note saw, so each note lists only what changed since then. The complete
// text is built up in memory, and text() returns it for recording or comparison.
class Transcript {
public:
    Transcript(TestApp& app, QMainWindow& screen) : app_(app), screen_(screen) {}

    void note(const QString& action)
    {
        // Cues are counted by position in app_.sound.played, so only entries added since the
        // previous note are listed. The beep total is printed only when it differs from the
        // previous one.
        out_ << "# " << action.toStdString() << "\n";
        std::string cues;
        for (std::size_t i = cues_seen_; i < app_.sound.played.size(); ++i)
            cues += " " + std::string(cue_file_name(app_.sound.played[i]));
        cues_seen_ = app_.sound.played.size();
        if (!cues.empty())
            out_ << "  heard" << cues << "\n";
        if (app_.sound.beeps != beeps_seen_)
            out_ << "  beeps " << app_.sound.beeps << "\n";
        beeps_seen_ = app_.sound.beeps;

        std::map<QString, QString> now;
        std::map<QString, QString> pointers;
        // Only elements that have an object name and sit inside the central widget are described.
        // std::map keeps the output sorted by name, so the line order does not depend on child
        // order.
        for (QWidget* widget : screen_.findChildren<QWidget*>()) {
            if (widget->objectName().isEmpty() || !screen_.centralWidget()->isAncestorOf(widget))
                continue;
            QString name = widget->objectName();
            // Elements that share a name get primes in findChildren order: the first is "name",
            // the second "name'", and so on. Reordering children can therefore shift which element
            // gets which suffix.
            while (now.count(name))
                name += QStringLiteral("'");
            now[name] = describe(widget);
            if (widget->isVisible())
                pointers[name] = pointer_name(widget->cursor().shape());
        }
        // An element is printed when it is new or its description differs. An element that
        // disappears from the screen altogether is simply dropped and produces no line.
        for (const auto& [name, look] : now) {
            const auto before = last_.find(name);
            if (before == last_.end() || before->second != look)
                out_ << "  " << name.toStdString() << ": " << look.toStdString() << "\n";
        }
        last_ = std::move(now);
        // Only visible elements carry a pointer. The whole pointer line is rewritten whenever any
        // single pointer changes, so one change shows every pointer's current shape.
        QString pointer_line;
        for (const auto& [name, pointer] : pointers)
            pointer_line += QStringLiteral(" ") + name + QStringLiteral("=") + pointer;
        if (pointer_line != last_pointers_)
            out_ << "  pointers" << pointer_line.toStdString() << "\n";
        last_pointers_ = pointer_line;

        // Optionally, a fingerprint of the rendered board, for comparing two
        // builds on one machine (fonts differ between machines).
        if (!pixels_.empty()) {
            // The MD5 covers the raw image bytes, padding included. It is appended to the file
            // named by the environment variable, one line per action, so the file grows across
            // runs unless it is removed.
            const QImage image = screen_.centralWidget()->grab().toImage();
            const QByteArray bytes(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
            std::ofstream(pixels_, std::ios::app)
                << action.toStdString() << " "
                << QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toStdString() << "\n";
        }
    }

    void line(const std::string& text) { out_ << text << "\n"; }
    std::string text() const { return out_.str(); }

private:
    // Referenced, not owned: the app and the screen must outlive the Transcript.
    TestApp& app_;
    QMainWindow& screen_;
    std::ostringstream out_;
    // Index into app_.sound.played of the first cue not yet written.
    std::size_t cues_seen_ = 0;
    int beeps_seen_ = 0;
    std::map<QString, QString> last_;
    QString last_pointers_;
    // Read once at construction; an empty value turns the pixel fingerprints off.
    std::string pixels_ = qEnvironmentVariable("QUORVEX_TRANSCRIPT_PIXELS").toStdString();
};

// A fixed stream of uniforms (a 64-bit linear congruential generator).
void script_uniforms(ScriptedRandom& random, std::uint64_t seed, int count)
{
    // Each step keeps the top 53 bits of the 64-bit state (64 − 11). Dividing by 2^53 gives a
    // value in [0, 1). The sequence depends only on the seed, so the same seed always produces the
    // same deals.
    std::uint64_t state = seed;
    for (int i = 0; i < count; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        random.push(static_cast<double>(state >> 11) / 9007199254740992.0);
    }
}

struct Step {
    int first;
    char operation;
    int second;
};

// Subtraction gives the absolute difference, so apply(3, '-', 8) is 5. Any other operation divides
// the larger number by the smaller, and only if it divides exactly: apply(3, '/', 12) is 4, while
// apply(5, '/', 12) gives −1, which first_steps treats as uneven.
int apply(int x, char operation, int y)
{
    switch (operation) {
    case '+': return x + y;
    case '-': return std::max(x, y) - std::min(x, y);
    case 'x': return x * y;
    default: return std::max(x, y) % std::min(x, y) == 0 ? std::max(x, y) / std::min(x, y) : -1;
    }
}

// This order sets which finishing operation first_steps keeps and which step find_if picks as
// right or wrong.
constexpr std::array<char, 4> all_operations{'+', '-', 'x', '/'};

// Every first step (by value) with whether the remaining number still reaches the target.
struct FirstStep {
    Step step;
    // The value of the number not used in the first step.
    int remaining;
    bool leads_on;
    char finishing = 0;  // the second step's operation when it leads on
    bool uneven = false;  // a division the board refuses
};

// Expects at least three numbers and reads only the first three. It visits the pairs (0,1), (0,2)
// and (1,2) under all four operations, giving 12 entries. The index left over is 3 − i − j; for
// example, i = 0 and j = 2 leave index 1. Uneven divisions are listed with leads_on false. For the
// others, the first operation in all_operations that turns r and the remaining number into the
// target is recorded. With 2, 3, 5 and target 25, the first entry is 2+3=5, and 5 x 5 reaches 25
// with 'x'.
std::vector<FirstStep> first_steps(const std::vector<int>& n, int target)
{
    std::vector<FirstStep> found;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j)
            for (char operation : all_operations) {
                const int r = apply(n[i], operation, n[j]);
                FirstStep first{{n[i], operation, n[j]}, n[3 - i - j], false};
                if (r < 0) {
                    first.uneven = true;
                    found.push_back(first);
                    continue;
                }
                for (char second : all_operations)
                    if (apply(r, second, first.remaining) == target) {
                        first.leads_on = true;
                        first.finishing = second;
                        break;
                    }
                found.push_back(first);
            }
    return found;
}

}  // namespace

class TestBoardTranscript : public QObject {
    Q_OBJECT
private slots:
    void a_level_three_ten_problem_game_plays_as_recorded()
    {
        TestApp app;
        app.state.game_number = 3;
        app.state.player_name = "Ann";
        app.state.player_full_name = "Ann Lee";
        // 20000 uniforms are queued before the screen opens, so every deal in the game draws from
        // this fixed stream.
        script_uniforms(app.random, 20261212, 20000);
        auto& s = app.open<threeDM>(ScreenId::three_number);
        Transcript t(app, s);
        t.note(QStringLiteral("loaded"));

        // If no element has the name, the check fails with that name in the message. Every click
        // is followed by its own note.
        auto click = [&](const QString& name) {
            QWidget* element = s.findChild<QWidget*>(name);
            QVERIFY2(element, qPrintable(name));
            QTest::mouseClick(element, Qt::LeftButton, {}, element->rect().center());
            t.note(QStringLiteral("click ") + name);
        };
        // Long waits are cut into chunks of at most 15 ticks, each noted. wait(20), for example,
        // writes "15 main ticks" and then "5 main ticks", advancing 1050 ms and then 350 ms.
        auto wait = [&](int main_ticks) {
            while (main_ticks > 0) {
                const int now = std::min(main_ticks, 15);  // about a second at a time
                app.time.advance(static_cast<long long>(now) * main_tick_ms);
                main_ticks -= now;
                t.note(QStringLiteral("%1 main ticks").arg(now));
            }
        };
        // With repeated numbers, this always returns the first square holding the value. When no
        // square holds it, the name "no square" makes the later click fail.
        auto square_of = [&](int value) {
            for (int i = 0; i < 3; ++i)
                if (s.current_deal().numbers[static_cast<std::size_t>(i)] == value)
                    return QStringLiteral("puzzle_square(%1)").arg(i);
            return QStringLiteral("no square");
        };
        const char* first_row[] = {"PLUS_OPERATION_LABEL", "MINUS_OPERATION_LABEL", "TIMES_OPERATION_LABEL",
                                   "division_operation_label"};
        const char* second_row[] = {"second_step_plus_operation_label", "second_step_minus_operation_label",
                                    "second_step_times_operation_label", "second_step_division_operation_label"};
        auto operation_button = [&](int row, char operation) {
            // Any character other than '+', '-' or 'x' selects the division button.
            const int k = operation == '+' ? 0 : operation == '-' ? 1 : operation == 'x' ? 2 : 3;
            return QString::fromLatin1(row == 0 ? first_row[k] : second_row[k]);
        };
        // The three one-tick waits after a pick are noted one at a time, so the transcript shows
        // the board after each tick.
        auto pick = [&](const QString& name) {
            click(name);
            wait(1);
            wait(1);
            wait(1);
        };
        auto enter = [&](int row, const QString& first, char operation, const QString& second) {
            pick(first);
            click(operation_button(row, operation));
            pick(second);
        };
        // The first step's answer label, used as an operand in the second row.
        const QString result = QStringLiteral("first_step_answer_label");

        int solvable = 0;
        int unsolvable = 0;
        for (int problem = 1; problem <= 10; ++problem) {
            t.line("## problem " + std::to_string(problem));
            click(QStringLiteral("start_image"));
            // Four one-tick waits after start, before the deal is read and checked as active.
            for (int item = 0; item < 4; ++item)
                wait(1);
            const BoardDeal deal = s.current_deal();
            QVERIFY(s.problem_active());
            const std::vector<FirstStep> steps = first_steps(deal.numbers, deal.target);
            // right is the first step, in first_steps order, that can still reach the target.
            // wrong is the first step that is neither leading on nor uneven, so the board accepts
            // it but it cannot reach the target.
            const auto right = std::find_if(steps.begin(), steps.end(), [](const FirstStep& f) { return f.leads_on; });
            const auto wrong = std::find_if(steps.begin(), steps.end(),
                                            [](const FirstStep& f) { return !f.leads_on && !f.uneven; });
            auto solve = [&] {
                QVERIFY(right != steps.end());
                enter(0, square_of(right->step.first), right->step.operation, square_of(right->step.second));
                enter(1, result, right->finishing, square_of(right->remaining));
            };

            if (deal.unsolvable) {
                // Only the second unsolvable problem gets a wrong first step, and only if one
                // exists, before UNSOLVABLE is chosen.
                if (++unsolvable == 2 && wrong != steps.end()) {
                    enter(0, square_of(wrong->step.first), wrong->step.operation, square_of(wrong->step.second));
                    click(QStringLiteral("first_step_error_image"));
                }
                wait(20);
                click(QStringLiteral("no_solution_image"));
            } else {
                // Solvable problems cycle through the cases: the 1st through 7th use cases 1–7,
                // and the 8th wraps to 0 and falls to default.
                switch (++solvable % 8) {
                case 1:  // quick, with refused clicks on the way
                    click(square_of(deal.numbers[0]));
                    click(square_of(deal.numbers[1]));  // while the first one slides
                    wait(3);
                    click(square_of(deal.numbers[0]));  // used
                    click(QStringLiteral("first_step_first_label_cover"));
                    click(QStringLiteral("erase_image"));
                    wait(30);
                    solve();
                    break;
                case 2:  // a wrong start, then the right one
                    if (wrong != steps.end()) {
                        enter(0, square_of(wrong->step.first), wrong->step.operation, square_of(wrong->step.second));
                        click(square_of(wrong->remaining));  // refused while the error shows
                        click(QStringLiteral("first_step_error_image"));
                    }
                    solve();
                    break;
                case 3:  // the hint
                    wait(230);
                    click(QStringLiteral("SHOW_FIRST_HINT_IMAGE"));
                    wait(5);
                    solve();
                    break;
                // Erases a half-entered first row. It re-enters the step, clicks a used square,
                // then erases the second row after its operation is chosen. Finally it enters the
                // second step with the operands swapped: remaining first, result second.
                case 4: {  // erase in each row
                    pick(square_of(right->step.first));
                    click(QStringLiteral("erase_image"));
                    enter(0, square_of(right->step.first), right->step.operation, square_of(right->step.second));
                    click(square_of(right->step.first));  // used, nothing waits
                    pick(result);
                    click(operation_button(1, right->finishing));
                    click(QStringLiteral("erase_image"));
                    enter(1, square_of(right->remaining), right->finishing, result);
                    break;
                }
                case 5: {  // an uneven division first, where there is one
                    const auto uneven =
                        std::find_if(steps.begin(), steps.end(), [](const FirstStep& f) { return f.uneven; });
                    // Only a problem that has an uneven pair is tried with division first. The
                    // three-tick wait gives the board time to react before the real solution.
                    if (uneven != steps.end()) {
                        pick(square_of(uneven->step.first));
                        click(operation_button(0, '/'));
                        click(square_of(uneven->step.second));
                        wait(3);
                    }
                    solve();
                    break;
                }
                case 6:  // UNSOLVABLE on a solvable problem
                    wait(10);
                    click(QStringLiteral("no_solution_image"));
                    wait(10);
                    solve();
                    break;
                case 7: {  // a wrong second step
                    enter(0, square_of(right->step.first), right->step.operation, square_of(right->step.second));
                    // Any finishing operation other than '+' is paired with '+'. For example, with
                    // a first result of 6, a remaining 4 and a target of 10 reached by '+', the
                    // other operation 'x' gives 24. That misses the target, so it is entered as
                    // the wrong second step.
                    const char other = right->finishing == '+' ? 'x' : '+';
                    const bool other_misses = apply(apply(right->step.first, right->step.operation,
                                                          right->step.second), other, right->remaining) != deal.target;
                    if (other_misses) {
                        enter(1, result, other, square_of(right->remaining));
                        click(QStringLiteral("second_step_error_image"));
                    }
                    enter(1, result, right->finishing, square_of(right->remaining));
                    break;
                }
                default:  // slow: past the bonus window
                    // 960 ticks of 70 ms is 67.2 s of fake time.
                    wait(960);
                    solve();
                    break;
                }
            }
            QVERIFY(!s.problem_active());
            wait(45);
        }
        // Waits out the end of the game, then clicks start again so the score summary appears. Its
        // visibility is written as 1 or 0.
        wait(900);
        click(QStringLiteral("start_image"));
        t.line("score summary shown: " + std::to_string(app.navigator.find(ScreenId::scores)->isVisible()));
        t.line("score file: " + app.read_score_file());
        t.line("game_score " + std::to_string(app.state.game_score) + ", games played " +
               std::to_string(app.state.games_played_count));

        // QUORVEX_TRANSCRIPTS must expand to a string literal, since it is joined to the file name
        // at compile time.
        const QString recorded = QStringLiteral(QUORVEX_TRANSCRIPTS "/level_three_ten_problem_game.txt");
        if (qEnvironmentVariableIsSet("QUORVEX_RECORD_TRANSCRIPT")) {
            // Recording overwrites the file and skips the comparison, so a recording run never
            // fails on the old file.
            std::ofstream(recorded.toStdString(), std::ios::binary) << t.text();
            QSKIP("transcript recorded");
        }
        std::ifstream in(recorded.toStdString(), std::ios::binary);
        QVERIFY2(in.good(), "no recorded transcript");
        std::stringstream expected_stream;
        expected_stream << in.rdbuf();
        std::istringstream expected(expected_stream.str());
        std::istringstream actual(t.text());
        std::string want;
        std::string got;
        int line = 0;
        // The first differing line fails the test. When one side ends early, its text reads
        // "(end)", so an extra or missing trailing line is reported too.
        while (true) {
            const bool more_wanted = static_cast<bool>(std::getline(expected, want));
            const bool more_got = static_cast<bool>(std::getline(actual, got));
            ++line;
            if (!more_wanted && !more_got)
                break;
            if (!more_wanted || !more_got || want != got)
                QFAIL(qPrintable(QStringLiteral("line %1 differs:\n  recorded: %2\n  now:      %3")
                                     .arg(line)
                                     .arg(QString::fromStdString(more_wanted ? want : "(end)"))
                                     .arg(QString::fromStdString(more_got ? got : "(end)"))));
        }
    }
};

QTEST_MAIN(TestBoardTranscript)
#include "test_board_transcript.moc"
