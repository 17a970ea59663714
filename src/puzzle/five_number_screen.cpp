/*
 * Configures the shared puzzle board for the five-number game and plugs its problem dealing and
 * step checking into it. five_number_board fills one BoardParameters with the layout of the
 * numbers, the timers, scoring, messages, two hint offers, four step rows and the reveal script.
 * It uses row_top to place every row, and it puts the hint and reveal widgets in rows that are
 * empty at that moment. threeDS hands this description to PuzzleBoard and answers its deal_problem
 * and check_step calls from five_number's generator and checks. The player enters the first two
 * steps, and once the second is right the program's third and fourth steps finish the solution.
 */
#include "puzzle/five_number_screen.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/services.h"
#include "core/text.h"
#include "puzzle/five_number_checks.h"
#include "puzzle/five_number_generator.h"

#include <array>

namespace quorvex {

namespace {

// Each row is 72 px high and stands 24 px above its operation picture.
constexpr std::array<int, 4> operation_tops{121, 197, 274, 350};

// Row tops are 97, 173, 250 and 326 for rows 0 to 3, and row must lie in 0..3.
int row_top(int row)
{
    return operation_tops[static_cast<std::size_t>(row)] - 24;
}

StepRowSetup row_at(int row, const char* title, const QColor& colour)
{
    // Every place in the row is an offset from top, so rows differ only by it; row 0, for example,
    // puts its result at (518, 117).
    const int top = row_top(row);
    StepRowSetup setup = step_row_names(row);
    setup.title = translate("quorvex::puzzle", title);
    setup.title_colour = colour;
    setup.used_colour = colour;
    setup.panel_top = top;
    setup.panel_height = 72;
    setup.title_place = {12, top + 22};
    setup.slot_top = top + 20;
    setup.slot_lefts = {198, 358};
    setup.operation_picture = {280, top + 24};
    setup.equal_sign = {450, top + 20};
    setup.result = {518, top + 20};
    setup.buttons = {QPoint(258, top + 24), QPoint(310, top + 24), QPoint(362, top + 24), QPoint(414, top + 24)};
    // A wrong step's text shows in the empty row below it; the program's
    // rows are never wrong.
    if (row + 1 < static_cast<int>(operation_tops.size())) {
        // For row 0 the error button sits at 173 + 14 = 187 and its text at 199; row 3 has no row
        // below it, so it gets no error place.
        const int error_top = row_top(row + 1) + 14;
        setup.error_text_place = {94, error_top + 12};
        setup.error_button = {0, error_top};
        setup.error_button_gap = 10;
    }
    setup.covers_silent = true;
    return setup;
}

HintOfferSetup hint_setup(int row)
{
    // Both hints are offered where the second row goes, which is empty then
    // but for its title.
    const int top = row_top(1);
    // Both hints share row 1's top of 173, so the offer label lands at y 199; only row 1's hint is
    // then passed to make_second_hint.
    HintOfferSetup hint;
    hint.offer_label_place = {150, top + 26};
    hint.image_place = {240, top + 16};
    hint.text_place = {150, top + 20};
    hint.halves_from_level = 1;  // a hint halves the points on every level
    if (row == 1)
        make_second_hint(hint);
    return hint;
}

RevealSetup reveal_setup()
{
    using enum RevealAction;
    RevealSetup reveal;
    reveal.captions = {translate("quorvex::puzzle", "SEE THIRD STEP "),
                       translate("quorvex::puzzle", "SEE FOURTH STEP ")};
    // Where the fourth row goes, which is empty while the button waits.
    reveal.label_place = {150, row_top(3) + 26};
    // Row 3's top is 326, so the label sits at y 352 and the image at y 342.
    reveal.image_place = {330, row_top(3) + 16};
    // The entries rise in their first number, and their second field is 2 in the first five and 3
    // in the last four, matching the indexes of the third and fourth rows; only the last entry
    // carries finish.
    reveal.script = {
        {0, 2, {panel}},
        {1, 2, {title, Cue::drop2, first_operand}, 6},
        {8, 2, {Cue::drop2, wipe, operation}},
        {10, 2, {Cue::drop2, second_operand}, 14},
        {16, 2, {result, Cue::tada, wipe, Cue::drop2, pause}},
        {18, 3, {Cue::drop2, first_operand}, 22},
        {24, 3, {Cue::drop2, wipe, operation, title, panel}},
        {26, 3, {Cue::drop2, second_operand}, 30},
        {32, 3, {Cue::drop2, result, wipe, Cue::tada, finish}},
    };
    return reveal;
}

}  // namespace

BoardParameters five_number_board()
{
    BoardParameters board;
    board.game_title = translate("quorvex::puzzle", "Five-Number Puzzle Game");
    board.menu_host = MenuHost::five_number;
    board.level_offset = 8;

    NumberLayout& numbers = board.numbers;
    numbers.count = 5;
    numbers.letters = {"A", "B", "C", "D", "E"};
    numbers.squares = {{120, 31}, {188, 31}, {256, 31}, {324, 31}, {392, 31}};
    numbers.letter_places = {{132, 80}, {200, 80}, {268, 80}, {336, 80}, {404, 80}};
    numbers.equal_sign = {458, 31};
    numbers.target = {518, 31};
    numbers.letters_with_numbers = true;
    numbers.look = small_number_look();

    board.first_unsolvable_level = 0;  // every problem has a solution

    // The duties are split between the two intervals: deal, slide and the hint offers are listed
    // under the 70 ms one, while overlays, time left and reveal are listed under the 500 ms one.
    board.main_interval_ms = 70;
    board.secondary_interval_ms = 500;
    board.main_duties = {TickDuty::start_blink, TickDuty::hint_offers, TickDuty::score_texts, TickDuty::deal,
                         TickDuty::slide};
    board.secondary_duties = {TickDuty::overlays, TickDuty::time_left, TickDuty::reveal};
    board.game_over_ticks = 16;
    board.correct_ticks = 4;
    board.bonus_screen_ticks = 20;

    // One time bonus on every level: 0.42 x (65 - t), at most 27.
    board.scoring.lower_levels = {65, 0.42};
    board.scoring.upper_levels = {65, 0.42};
    board.scoring.rewrites_texts_every_tick = true;

    board.hints = {hint_setup(0), hint_setup(1)};
    EntryTexts& texts = board.texts;
    // Several messages share one text: used_while_waiting and no_operation_yet both ask for an
    // operation, and not_now, not_now_operations and result_not_now all ask for a valid square.
    texts.used = translate("quorvex::puzzle", "Please select from green squares.");
    texts.used_while_waiting = translate("quorvex::puzzle", "Please select an operation below.");
    texts.no_operation_yet = translate("quorvex::puzzle", "Please select an operation below.");
    texts.no_operation_yet_warns = true;
    texts.not_now = translate("quorvex::puzzle", "Please click on valid square.");
    texts.not_now_operations = translate("quorvex::puzzle", "Please click on valid square.");
    texts.result_not_now = translate("quorvex::puzzle", "Please click on valid square.");
    texts.result_first = translate("quorvex::puzzle", "Now click below on the correct operation.");
    board.trail_rise = 8;

    // Titles are passed as source text because row_at translates them itself; the NOOP macro only
    // marks them.
    StepRowSetup first = row_at(0, QUORVEX_TEXT_NOOP("quorvex::puzzle", "First Step"), colour::red);
    first.first_number_landed = translate("quorvex::puzzle", "Now select plus, minus, times, or divides.");
    first.error_text = translate("quorvex::puzzle", "Oops, wrong start.  Click to try again.");
    StepRowSetup second = row_at(1, QUORVEX_TEXT_NOOP("quorvex::puzzle", "Second Step"), colour::dark_green);
    second.error_text = translate("quorvex::puzzle", "Oops, second step is wrong.  Click to continue.");
    StepRowSetup third = row_at(2, QUORVEX_TEXT_NOOP("quorvex::puzzle", "Third Step"), colour::magenta);
    // Rows 2 and 3 are filled by the program from check_step's solved verdict, and each has its
    // own result frame image.
    third.filled_by_program = true;
    third.result_frame_name = "third_step_background_image";
    StepRowSetup fourth = row_at(3, QUORVEX_TEXT_NOOP("quorvex::puzzle", "Fourth Step"), colour::blue);
    fourth.filled_by_program = true;
    fourth.result_frame_name = "fourth_step_background_image";
    board.rows = {first, second, third, fourth};
    board.reveal = reveal_setup();
    return board;
}

threeDS::threeDS(AppContext& context)
    : PuzzleBoard(context, five_number_board())
{
    setObjectName(QStringLiteral("threeDS"));
}

BoardDeal threeDS::deal_problem()
{
    // level() comes from the board and is clamped to 1..4 by the generator; services().random
    // supplies every draw.
    const five_number::Deal dealt = five_number::deal_problem(level(), services().random);
    // The five numbers are copied into the board's vector in A to E order, together with the
    // first-step hint dealt with them.
    return {{dealt.numbers.begin(), dealt.numbers.end()}, dealt.target, false, dealt.hint_text};
}

StepCheck threeDS::check_step(const StepCheckInput& input)
{
    // rows.back() is the step just entered, and a single row means it is the player's first step.
    const EnteredStep& step = input.rows.back();
    if (input.rows.size() == 1) {
        const std::vector<int>& given = current_deal().numbers;
        // at() throws if the deal holds fewer than five numbers, so the array is only ever built
        // from a full deal.
        const std::array<int, 5> numbers{given.at(0), given.at(1), given.at(2), given.at(3), given.at(4)};
        const auto hint = five_number::check_first_step(numbers, step.first, step.second, step.result, input.target);
        if (!hint)
            return {StepVerdict::wrong};
        return {StepVerdict::accepted, *hint};
    }
    // Any other row count is handled as the second step; result_source(2) is the source the third
    // row's result takes, which lets the fourth step name it.
    const auto later = five_number::check_second_step(input.available, entry().result_source(2), input.target);
    if (!later)
        return {StepVerdict::wrong};
    // A solved verdict carries both program steps and whether the third row's title shows at once.
    return {StepVerdict::solved, {}, {later->third, later->fourth}, later->third_takes_the_smallest};
}

}  // namespace quorvex
