// The board's parts as another screen would use them: a row count and a
// second hint offer given as data, the step check's inputs, tick duties in the
// order a screen lists them, and the end of a game announced, not written.

#include "puzzle/three_number_screen.h"
#include "screen_probe.h"
#include "test_app.h"

#include <QLabel>
#include <QtTest>

#include <deque>
#include <filesystem>

using namespace quorvex;
using namespace quorvex::testing;

namespace {

// ticks() converts a count to milliseconds with this: five ticks advance the test clock 350 ms.
constexpr int main_tick_ms = 70;

// Four numbers and three rows, with a second hint for the second row that
// comes without a beep: the shape of a four-number screen.
BoardParameters four_number_shape()
{
    // The four squares sit 80 px apart at y 37; each letter is 20 px right of its square and 72 px
    // below it (110, 37 gives 130, 109).
    BoardParameters board = three_number_board();
    board.numbers.count = 4;
    board.numbers.letters = {"A", "B", "C", "D"};
    board.numbers.squares = {{110, 37}, {190, 37}, {270, 37}, {350, 37}};
    board.numbers.letter_places = {{130, 109}, {210, 109}, {290, 109}, {370, 109}};
    // The added row becomes rows[2], below the existing two rows at panel top 300.
    StepRowSetup third = step_row_names(2);
    third.title = "Third Step";
    third.used_colour = QColor(255, 0, 255);
    third.error_text = "Oops, third step is wrong.  Click to continue.";
    third.panel_top = 300;
    third.title_place = {12, 320};
    third.slot_top = 320;
    third.operation_picture = {250, 330};
    third.equal_sign = {437, 320};
    third.result = {510, 320};
    third.buttons = {QPoint(246, 330), QPoint(302, 330), QPoint(357, 330), QPoint(413, 330)};
    third.error_text_place = {140, 129};
    third.error_button = {443, 116};
    board.rows.push_back(third);
    // The second row gets its own used colour, distinct from the third row's magenta.
    board.rows[1].used_colour = QColor(0, 128, 0);

    // Offer for the second row's hint. The tests show it appears 15 s after the first step is
    // accepted, with no beep.
    HintOfferSetup second;
    second.row = 1;
    second.offer_label_name = "show_second_hint_label";
    second.image_name = "show_second_hint_image";
    second.dark_name = "show_second_hint_dark";
    second.text_name = "second_hint_label";
    second.offer_label_place = {60, 140};
    second.image_place = {150, 130};
    second.text_place = {200, 138};
    second.beeps = false;
    second.halves_from_level = 1;
    board.hints.push_back(second);
    // Both hints halve from level 1: the tests read 50 points after the first hint and 25 after
    // both.
    board.hints[0].halves_from_level = 1;

    // reveal is listed twice, before and after overlays. The test expects 40 recorded duties over
    // 20 secondary ticks, so entries 38 and 39 are the last tick's two reveal calls.
    board.secondary_duties = {TickDuty::reveal, TickDuty::start_blink, TickDuty::time_left, TickDuty::overlays,
                              TickDuty::reveal};
    return board;
}

// Test double: records what the board passes to its overrides and answers step checks from a queue
// the test fills.
class FourRowsBoard final : public PuzzleBoard {
public:
    explicit FourRowsBoard(AppContext& context) : PuzzleBoard(context, four_number_shape()) {}

    std::vector<StepCheckInput> checks;
    std::deque<StepCheck> verdicts;  // what the checks answer, in order
    std::vector<std::pair<TickDuty, bool>> duties;  // the screen's duties, with the correct picture showing

protected:
    // Fixed deal of 1 to 4 with target 24; hand_next_deal replaces it for one test.
    BoardDeal deal_problem() override { return {{1, 2, 3, 4}, 24, false, "HINT    A + B =  3"}; }

    // verdicts must hold one answer for each step a test enters; checks keeps every input, so
    // checks[n] belongs to row n + 1.
    StepCheck check_step(const StepCheckInput& input) override
    {
        checks.push_back(input);
        StepCheck verdict = verdicts.front();
        verdicts.pop_front();
        return verdict;
    }

    void run_screen_duty(TickDuty duty) override
    {
        // Records whether the correct picture was visible at the moment each duty ran.
        duties.emplace_back(duty, findChild<QWidget*>(QStringLiteral("correct_image"))->isVisible());
    }
};

void ticks(TestApp& app, int count)
{
    app.time.advance(static_cast<long long>(count) * main_tick_ms);
}

// State is set and the factory registered before opening, so the navigator builds this double for
// game 1 with this player.
FourRowsBoard& open_board(TestApp& app)
{
    app.state.game_number = 1;
    app.state.player_name = "Ann";
    app.state.player_full_name = "Ann Lee";
    app.navigator.register_screen(ScreenId::three_number,
                                  [](AppContext& context) { return std::make_unique<FourRowsBoard>(context); });
    return app.open<FourRowsBoard>(ScreenId::three_number);
}

// Returns the clock time at which the problem went live, 350 ms after the start click.
long long deal(TestApp& app, FourRowsBoard& board)
{
    click(board, QStringLiteral("start_image"));
    ticks(app, 5);
    if (!board.problem_active())
        throw std::logic_error("the deal did not finish");
    return app.time.now_ms();
}

void pick(TestApp& app, QWidget& board, const QString& name)
{
    click(board, name);
    // Three ticks (210 ms) let the board react to a picked square or result.
    ticks(app, 3);
}

// A step of `row` from two elements by name.
void enter(TestApp& app, QWidget& board, const QString& first, const QString& operation, const QString& second)
{
    pick(app, board, first);
    // The operation click gets no ticks of its own; the second pick supplies them.
    click(board, operation);
    pick(app, board, second);
}

// a to d are squares 0 to 3, the numbers under letters A to D; the two result labels are picked as
// sources for the next row.
const QString a = QStringLiteral("puzzle_square(0)");
const QString b = QStringLiteral("puzzle_square(1)");
const QString c = QStringLiteral("puzzle_square(2)");
const QString d = QStringLiteral("puzzle_square(3)");
const QString first_result = QStringLiteral("first_step_answer_label");
const QString second_result = QStringLiteral("SECOND_STEP_ANSWER_LABEL");

}  // namespace

class TestBoardParts : public QObject {
    Q_OBJECT
private slots:
    // Deal 5, 6, 7, 8 with target 31. B times C is 6 × 7 = 42, so row one has sources 1 and 2;
    // what is left is 5, 8 and the result, whose source 4 follows the four dealt numbers.
    void a_step_check_reads_the_numbers_left_the_rows_and_the_target()
    {
        TestApp app;
        FourRowsBoard& board = open_board(app);
        board.hand_next_deal({{5, 6, 7, 8}, 31, false, "HINT"});
        deal(app, board);
        QCOMPARE(text(board, d), QStringLiteral("8"));

        board.verdicts = {{StepVerdict::accepted, "HINT  (B X C) + A =  47"},
                          {StepVerdict::accepted},
                          {StepVerdict::solved}};
        enter(app, board, b, QStringLiteral("TIMES_OPERATION_LABEL"), c);  // 6 x 7 = 42
        QCOMPARE(board.checks.size(), std::size_t(1));
        const StepCheckInput& first = board.checks[0];
        QCOMPARE(first.target, 31);
        QCOMPARE(first.rows.size(), std::size_t(1));
        QCOMPARE(first.rows[0].sources, (std::array<int, 2>{1, 2}));
        QCOMPARE(first.rows[0].result, 42);
        QCOMPARE(first.available.size(), std::size_t(3));
        QCOMPARE(first.available[0].value, 5);
        QCOMPARE(first.available[1].value, 8);
        QCOMPARE(first.available[2].source, 4);  // the new result
        QCOMPARE(first.available[2].value, 42);
        QCOMPARE(text(board, QStringLiteral("second_hint_label")), QStringLiteral("HINT  (B X C) + A =  47"));
        // The first verdict's text fills the second hint label, but it stays hidden until the
        // offer is taken.
        QVERIFY(!shown(board, QStringLiteral("second_hint_label")));

        // 42 - 8 = 34, then 34 - 5: the third row takes the last two numbers.
        enter(app, board, first_result, QStringLiteral("second_step_minus_operation_label"), d);
        QVERIFY(shown(board, QStringLiteral("step_three_label")));
        // After 42 − 8 = 34, only 5 and the new result (source 5) remain; 34 − 5 = 29 uses both.
        QCOMPARE(board.checks[1].available.size(), std::size_t(2));
        QCOMPARE(board.checks[1].available[1].source, 5);
        enter(app, board, second_result, QStringLiteral("third_step_minus_operation_label"), a);
        QCOMPARE(text(board, QStringLiteral("THIRD_STEP_ANSWER_LABEL")), QStringLiteral("29"));
        QCOMPARE(board.checks[2].rows.size(), std::size_t(3));
        // The solved verdict ends the problem and turns the start label into the next-problem
        // prompt.
        QVERIFY(!board.problem_active());
        QCOMPARE(text(board, QStringLiteral("start_label")), QStringLiteral("Next Problem "));
    }

    void the_second_hint_offer_follows_the_first_step_without_a_beep()
    {
        TestApp app;
        FourRowsBoard& board = open_board(app);
        const long long live = deal(app, board);
        // The first hint first, with its beep; on this board it halves on level 1.
        app.time.advance(15100);
        QVERIFY(shown(board, QStringLiteral("SHOW_FIRST_HINT_IMAGE")));
        QCOMPARE(app.sound.beeps, 1);
        click(board, QStringLiteral("SHOW_FIRST_HINT_IMAGE"));
        QCOMPARE(board.problem_points(), 50);

        board.verdicts = {{StepVerdict::accepted, "HINT  (A + B) + C =  6"}};
        enter(app, board, a, QStringLiteral("PLUS_OPERATION_LABEL"), b);
        const long long accepted = app.time.now_ms();
        // Acceptance comes more than 15.1 s after the deal but under 16 s, so an offer timed from
        // the deal would already be due and the loop below would catch it.
        QVERIFY(accepted - live < 16000);
        // The delay counts from the accepted first step, not from the deal.
        while (app.time.now_ms() < accepted + 15000) {
            QVERIFY(!shown(board, QStringLiteral("show_second_hint_image")));
            ticks(app, 1);
        }
        ticks(app, 1);
        QVERIFY(shown(board, QStringLiteral("show_second_hint_image")) &&
                shown(board, QStringLiteral("show_second_hint_label")));
        QCOMPARE(app.sound.beeps, 1);  // no beep for this one

        // Cleared so that played holds only the cue from taking the second hint.
        app.sound.clear();
        click(board, QStringLiteral("show_second_hint_image"));
        QCOMPARE(app.sound.played, std::vector<Cue>{Cue::musica});
        QVERIFY(shown(board, QStringLiteral("second_hint_label")));
        QVERIFY(!shown(board, QStringLiteral("show_second_hint_image")));
        QCOMPARE(board.problem_points(), 25);  // both hints: a quarter
        QVERIFY(board.hint_used_in_game());
    }

    void the_second_offer_waits_while_its_row_is_begun()
    {
        TestApp app;
        FourRowsBoard& board = open_board(app);
        deal(app, board);
        board.verdicts = {{StepVerdict::accepted, "HINT  (A + B) + C =  6"}};
        enter(app, board, a, QStringLiteral("PLUS_OPERATION_LABEL"), b);
        // Picking c starts a step in the second row, the row the second hint belongs to.
        pick(app, board, c);  // the second row is begun
        app.time.advance(30000);
        QVERIFY(!shown(board, QStringLiteral("show_second_hint_image")));

        // Erasing the row lets the offer come at the next tick, the delay long past.
        click(board, QStringLiteral("erase_image"));
        ticks(app, 1);
        QVERIFY(shown(board, QStringLiteral("show_second_hint_image")));
        // No beep is counted in this test, even with 30 s passed.
        QCOMPARE(app.sound.beeps, 0);
    }

    void a_screen_lists_its_tick_duties_in_order()
    {
        TestApp app;
        FourRowsBoard& board = open_board(app);
        deal(app, board);
        board.verdicts = {{StepVerdict::accepted}, {StepVerdict::accepted}, {StepVerdict::solved}};
        // All three steps use plus, and the third verdict is solved, so the correct picture shows.
        enter(app, board, a, QStringLiteral("PLUS_OPERATION_LABEL"), b);
        enter(app, board, first_result, QStringLiteral("second_step_plus_operation_label"), c);
        enter(app, board, second_result, QStringLiteral("third_step_plus_operation_label"), d);
        QVERIFY(shown(board, QStringLiteral("correct_image")));

        // The correct picture goes at its 20th secondary tick: the duty listed
        // before the overlays still sees it there, the one after does not.
        board.duties.clear();
        // 20 secondary ticks of 100 ms each.
        app.time.advance(20 * 100);
        QVERIFY(!shown(board, QStringLiteral("correct_image")));
        QCOMPARE(board.duties.size(), std::size_t(40));
        QCOMPARE(board.duties[38], std::make_pair(TickDuty::reveal, true));
        QCOMPARE(board.duties[39], std::make_pair(TickDuty::reveal, false));
    }

    void the_board_announces_a_finished_game_and_writes_nothing()
    {
        TestApp app;
        // Time-trial game lasting one second, so solving one problem after the wait finishes the
        // game.
        app.state.time_trial_mode = true;
        app.state.ten_problem_mode = false;
        app.state.game_mode_code = 2;
        app.state.time_trial_seconds = 1;
        FourRowsBoard& board = open_board(app);
        std::vector<FinishedGame> announced;
        // Connected before the deal so the single game_finished emission is caught.
        QObject::connect(&board, &PuzzleBoard::game_finished, [&](const FinishedGame& game) {
            announced.push_back(game);
        });
        deal(app, board);
        // The clock is moved well past the one-second trial before the problem is solved.
        app.time.advance(5100);
        board.verdicts = {{StepVerdict::accepted}, {StepVerdict::accepted}, {StepVerdict::solved}};
        enter(app, board, a, QStringLiteral("PLUS_OPERATION_LABEL"), b);
        enter(app, board, first_result, QStringLiteral("second_step_plus_operation_label"), c);
        enter(app, board, second_result, QStringLiteral("third_step_plus_operation_label"), d);

        // The finished game shows in the start label, and the signal carries game 1, the
        // time-trial flag and the board's game total.
        QCOMPARE(text(board, QStringLiteral("start_label")), QStringLiteral("show scores"));
        QCOMPARE(announced.size(), std::size_t(1));
        QCOMPARE(announced[0].game_number, 1);
        QVERIFY(announced[0].time_trial);
        QCOMPARE(announced[0].score, board.game_total());
        QVERIFY(announced[0].score > 100);  // with the 20 percent bonus
        QVERIFY(!announced[0].hint_used);
        // No score file and no games_played_count change: the board only announces the result.
        QVERIFY(!std::filesystem::exists(app.score_file()));
        QCOMPARE(app.state.games_played_count, 0);
    }
};

// QTEST_MAIN supplies main and runs each private slot as a test; the moc include is needed because
// the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TestBoardParts)
#include "test_board_parts.moc"
