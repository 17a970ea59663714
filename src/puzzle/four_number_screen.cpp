/*
 * Sets up and runs the four-number board on top of PuzzleBoard. four_number_board lays out the
 * numbers, three step rows, two hint offers and the combat panel. threeD4 supplies the deal and
 * the step checks: a deal reads the game state and the count of unsolvable problems dealt, and
 * each entered step is judged by how many rows have been entered.
 */
#include "puzzle/four_number_screen.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/navigator.h"
#include "app/services.h"
#include "core/text.h"
#include "puzzle/four_number_checks.h"
#include "puzzle/four_number_generator.h"

#include <QCloseEvent>

namespace quorvex {

namespace {

// The rows stand 84 px apart from here; each is 80 px high.
constexpr int first_row_top = 148;
constexpr int row_spacing = 84;

// For rows 0, 1 and 2 the panel top is 148, 232 and 316; every other place is an offset from it.
StepRowSetup row_at(int row, const char* title, const QColor& colour)
{
    const int top = first_row_top + row * row_spacing;
    StepRowSetup setup = step_row_names(row);
    // Callers pass the title marked with QUORVEX_TEXT_NOOP, so it is translated only here.
    setup.title = translate("quorvex::puzzle", title);
    setup.title_colour = colour;
    setup.used_colour = colour;
    setup.combat_error_text = translate("quorvex::puzzle", "Oops, you are wrong. Click to continue");
    setup.panel_top = top;
    setup.panel_height = 80;
    setup.title_place = {12, top + 8};
    setup.slot_top = top + 24;
    setup.slot_lefts = {150, 310};
    setup.operation_picture = {232, top + 28};
    setup.equal_sign = {402, top + 24};
    setup.result = {470, top + 24};
    setup.buttons = {QPoint(210, top + 28), QPoint(262, top + 28), QPoint(314, top + 28), QPoint(366, top + 28)};
    // The error of a row shows in the empty row below it; the third row's
    // above the first.
    const int error_top = row < 2 ? top + row_spacing : first_row_top - 46;
    setup.error_text_place = {94, error_top + 12};
    setup.error_button = {0, error_top};
    setup.error_button_gap = 10;
    return setup;
}

HintOfferSetup hint_setup(int row)
{
    // Both hints are offered where the second row goes, which is empty then.
    const int top = first_row_top + row_spacing;
    HintOfferSetup hint;
    hint.offer_label_place = {60, top + 12};
    hint.image_place = {150, top + 1};
    hint.text_place = {150, top + 6};
    hint.combat_text_top = first_row_top - 34;
    hint.halves_from_level = 1;  // a hint halves the points on every level
    // The second hint takes the second row's names, drops the beep and hides its text as soon as
    // that row is begun.
    if (row == 1) {
        make_second_hint(hint);
        hint.beeps = false;
    }
    return hint;
}

}  // namespace

BoardParameters four_number_board()
{
    BoardParameters board;
    board.game_title = translate("quorvex::puzzle", "Four-Number Puzzle Game");
    board.menu_host = MenuHost::four_number;
    board.level_offset = 4;

    NumberLayout& numbers = board.numbers;
    numbers.count = 4;
    numbers.letters = {"A", "B", "C", "D"};
    // The squares stand 72 px apart, and each letter sits 12 px right of and 51 px below its
    // square.
    numbers.squares = {{150, 33}, {222, 33}, {294, 33}, {366, 33}};
    numbers.letter_places = {{162, 84}, {234, 84}, {306, 84}, {378, 84}};
    numbers.equal_sign = {430, 33};
    numbers.target = {470, 33};
    numbers.look = small_number_look();

    // Level 3 is also where deal_problem first draws unsolvable problems.
    board.first_unsolvable_level = 3;
    board.unsolvable_place = {170, 150};
    board.refused_division_shows_unsolvable = false;
    board.unsolvable_clears_first_row = false;
    board.next_problem_caption = translate("quorvex::puzzle", "Next Problem");

    board.main_interval_ms = 100;
    board.secondary_interval_ms = 500;
    board.main_duties = {TickDuty::start_blink, TickDuty::hint_offers, TickDuty::score_texts, TickDuty::deal,
                         TickDuty::slide};
    board.secondary_duties = {TickDuty::combat_clocks, TickDuty::overlays, TickDuty::time_left};
    board.game_over_ticks = 16;
    board.correct_ticks = 4;
    board.bonus_screen_ticks = 20;

    board.scoring.lower_levels = {30, 1.25};
    board.scoring.upper_levels = {70, 0.42};
    board.scoring.first_upper_level = 2;
    board.scoring.zero_bonus_first = true;

    board.hints = {hint_setup(0), hint_setup(1)};
    board.texts.result_not_now = translate("quorvex::puzzle", "Please click on valid square.");
    board.texts.start_again_with_unsolvable =
        translate("quorvex::puzzle", "Click on the first number from your solution or on UNSOLVABLE.");
    board.trail_rise = 8;

    StepRowSetup first = row_at(0, QUORVEX_TEXT_NOOP("quorvex::puzzle", "First Step"), colour::red);
    first.first_number_landed = translate("quorvex::puzzle", "Now select plus, minus, times, or divides.");
    first.error_text = translate("quorvex::puzzle", "Oops, wrong start.  Click to try again.");
    first.guides_after_error = false;
    StepRowSetup second = row_at(1, QUORVEX_TEXT_NOOP("quorvex::puzzle", "Second Step"), colour::dark_green);
    second.error_text = translate("quorvex::puzzle", "Oops, second step is wrong.  Click to continue.");
    second.accepted_hides_instruction = true;
    StepRowSetup third = row_at(2, QUORVEX_TEXT_NOOP("quorvex::puzzle", "Third Step"), colour::magenta);
    third.error_text = translate("quorvex::puzzle", "Oops, third step is wrong.  Click to continue.");
    third.covers_warn = {false, false};
    board.rows = {first, second, third};

    // The boxes stand below UNSOLVABLE, where the second and third rows go.
    CombatPanelSetup combat;
    combat.q_box = {70, 240};
    combat.p_box = {412, 240};
    combat.invitations_top = 330;
    combat.p_score_caption = translate("quorvex::combat", "Score  %1");
    combat.boxes_beep = false;
    board.combat = combat;
    return board;
}

threeD4::threeD4(AppContext& context)
    : PuzzleBoard(context, four_number_board())
{
    setObjectName(QStringLiteral("threeD4"));
}

void threeD4::load()
{
    // Each game starts counting unsolvable problems from zero, and the base load runs after that.
    unsolvable_dealt_ = 0;
    PuzzleBoard::load();
}

void threeD4::close_box(QCloseEvent* event)
{
    // Accepting the event lets the window close while the navigator ends the program.
    event->accept();
    navigator().end_program();
}

BoardDeal threeD4::deal_problem()
{
    const GameState& s = state();
    // The counter is read before the deal, so draw_unsolvable sees only earlier problems of this
    // game; it is then passed on to board_deal together with the result.
    const four_number::DealContext context{level(), s.combat_mode, s.problem_number, unsolvable_dealt_};
    return board_deal(four_number::deal_problem(context, services().random), unsolvable_dealt_);
}

StepCheck threeD4::check_step(const StepCheckInput& input)
{
    const EnteredStep& step = input.rows.back();
    // The number of rows entered so far tells which step this is; a third or later row falls to
    // the default case.
    switch (input.rows.size()) {
    case 1: {
        const std::vector<int>& given = current_deal().numbers;
        // at() throws if the deal holds fewer than four numbers.
        const std::array<int, 4> numbers{given.at(0), given.at(1), given.at(2), given.at(3)};
        const auto hint = four_number::find_completion(numbers, step.first, step.second, step.result, input.target);
        if (!hint)
            return {StepVerdict::wrong};
        // The accepted first step carries the second hint, a continuation of the player's own
        // step.
        return {StepVerdict::accepted, *hint};
    }
    // The step is wrong whenever the count of available numbers is anything other than two.
    case 2:
        // The two numbers still green must reach the target.
        if (input.available.size() == 2 &&
            four_number::check_second_step(input.available[0].value, input.available[1].value, input.target))
            return {StepVerdict::accepted};
        return {StepVerdict::wrong};
    default:
        return {four_number::check_third_step(step.result, input.target) ? StepVerdict::solved : StepVerdict::wrong};
    }
}

}  // namespace quorvex
