#pragma once

#include "puzzle/puzzle_board.h"

namespace quorvex {

// The five-number puzzle: numbers A to E and a target. The player enters the
// first two steps; the program finds the last two and shows them when asked.
class threeDS : public PuzzleBoard {
    Q_OBJECT
public:
    explicit threeDS(AppContext& context);

protected:
    BoardDeal deal_problem() override;
    StepCheck check_step(const StepCheckInput& input) override;
};

// The board values of the five-number game.
BoardParameters five_number_board();

}  // namespace quorvex
