#pragma once

#include "puzzle/puzzle_board.h"

namespace quorvex {

// The four-number puzzle: numbers A to D, a target, three steps, and a second
// hint that continues the player's own first step.
class threeD4 : public PuzzleBoard {
    Q_OBJECT
public:
    explicit threeD4(AppContext& context);

    void load() override;

protected:
    BoardDeal deal_problem() override;
    StepCheck check_step(const StepCheckInput& input) override;
    // The close box ends the program without a question.
    void close_box(QCloseEvent* event) override;

private:
    // Unsolvable problems dealt in this game.
    int unsolvable_dealt_ = 0;
};

// The board values of the four-number game.
BoardParameters four_number_board();

}  // namespace quorvex
