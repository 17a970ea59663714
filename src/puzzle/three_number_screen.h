#pragma once

#include "puzzle/puzzle_board.h"

namespace quorvex {

// The three-number puzzle: numbers A, B, C, a target, two steps.
class threeDM : public PuzzleBoard {
    Q_OBJECT
public:
    explicit threeDM(AppContext& context);

    void load() override;

protected:
    BoardDeal deal_problem() override;
    StepCheck check_step(const StepCheckInput& input) override;

private:
    // Unsolvable problems dealt in this game.
    int unsolvable_dealt_ = 0;
};

// The board values of the three-number game.
BoardParameters three_number_board();

}  // namespace quorvex
