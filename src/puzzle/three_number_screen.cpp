/*
 * Sets up the three-number board and plugs its dealing and step checking into PuzzleBoard.
 * three_number_board fills in the texts, colours and positions of the two step rows, and threeDM
 * passes that board to the base class. threeDM deals through three_number::deal_problem with a
 * count of unsolvable problems that load resets, so each game starts with none dealt, and it
 * judges each step as it is entered.
 */
#include "puzzle/three_number_screen.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/services.h"
#include "core/text.h"
#include "puzzle/three_number_generator.h"

#include <algorithm>

namespace quorvex {

BoardParameters three_number_board()
{
    BoardParameters board;  // the defaults are the three-number values
    board.menu_host = MenuHost::three_number;

    StepRowSetup first = step_row_names(0);
    first.title = translate("quorvex::puzzle", "First Step");
    first.title_colour = colour::red;
    first.used_colour = colour::red;
    first.first_number_landed = translate("quorvex::puzzle", "Now select plus, minus, times, or divides.");
    first.error_text = translate("quorvex::puzzle", "Oops, wrong start.  Click to redo.");
    first.combat_error_text = translate("quorvex::puzzle", "Oops, you are wrong. Click to continue");
    first.panel_top = 161;
    first.title_place = {12, 182};
    first.slot_top = 185;
    first.operation_picture = {250, 195};
    first.equal_sign = {437, 194};
    first.result = {510, 185};
    first.buttons = {QPoint(246, 198), QPoint(298, 197), QPoint(352, 197), QPoint(405, 197)};
    first.error_text_place = {94, 278};
    first.error_button = {429, 271};

    StepRowSetup second = step_row_names(1);
    second.title = translate("quorvex::puzzle", "Second Step");
    second.title_colour = colour::magenta;
    second.used_colour = colour::magenta;
    second.error_text = translate("quorvex::puzzle", "Opps, wrong answer.  Click to try again.");
    second.combat_error_text = translate("quorvex::puzzle", "Oops, you are wrong. Click to continue");
    second.covers_warn = {true, false};  // the last slot fills only as the problem ends
    second.panel_top = 271;
    second.title_place = {12, 292};
    second.slot_top = 297;
    second.operation_picture = {250, 308};
    second.equal_sign = {437, 304};
    second.result = {510, 297};
    second.buttons = {QPoint(246, 308), QPoint(302, 308), QPoint(357, 308), QPoint(413, 308)};
    second.error_text_place = {140, 129};
    second.error_button = {443, 116};

    board.rows = {first, second};
    board.combat = CombatPanelSetup{};
    return board;
}

threeDM::threeDM(AppContext& context)
    : PuzzleBoard(context, three_number_board())
{
    setObjectName(QStringLiteral("threeDM"));
}

void threeDM::load()
{
    unsolvable_dealt_ = 0;
    PuzzleBoard::load();
}

BoardDeal threeDM::deal_problem()
{
    const GameState& s = state();
    // The context takes the count as it stands before this problem, and board_deal receives the
    // count together with the deal.
    const three_number::DealContext context{level(), s.combat_mode, s.problem_number, unsolvable_dealt_};
    return board_deal(three_number::deal_problem(context, services().random), unsolvable_dealt_);
}

StepCheck threeDM::check_step(const StepCheckInput& input)
{
    // The last row is the one just entered and is the step being judged.
    const EnteredStep& step = input.rows.back();
    // A second row ends the problem: it is solved only when its result equals the target, and
    // wrong otherwise.
    if (input.rows.size() > 1)
        return {step.result == input.target ? StepVerdict::solved : StepVerdict::wrong};
    // The given number that is not in the first step must still reach the target.
    const auto remaining = std::find_if(input.available.begin(), input.available.end(),
                                        [&](const Holder& h) { return h.source < parameters().numbers.count; });
    // With no given number left, the first step cannot lead on, so it is wrong.
    if (remaining == input.available.end())
        return {StepVerdict::wrong};
    // The step is accepted when its result and the remaining number reach the target in one
    // operation. For example, with numbers 2, 3, 4 and target 20, the step 2 + 3 = 5 is accepted
    // because 5 × 4 = 20.
    return {three_number::first_step_can_reach(remaining->value, step.result, input.target) ? StepVerdict::accepted
                                                                                          : StepVerdict::wrong};
}

}  // namespace quorvex
