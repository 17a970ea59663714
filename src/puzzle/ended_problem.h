#pragma once

#include <string>
#include <vector>

namespace quorvex {

// A problem that has just ended on a puzzle screen, as the board announces it.
struct EndedProblem {
    int game_number = 0;
    std::vector<int> numbers;  // in the order of the letters A, B, ...
    int target = 0;
    bool dealt_unsolvable = false;
    std::string hint_text{};  // the first hint, as it was dealt

    // How it went.
    int errors = 0;  // wrong steps and wrong UNSOLVABLEs, each halving the points
    int hints_taken = 0;
    bool named_unsolvable_wrongly = false;
    int score = 0;
    bool combat = false;
    bool practice = false;  // dealt again for practice, outside any game

    // An error or a hint along the way.
    bool missed() const { return errors > 0 || hints_taken > 0; }
    // The same numbers and target in the same game.
    bool same_problem(const EndedProblem& other) const
    {
        return game_number == other.game_number && numbers == other.numbers && target == other.target;
    }
};

}  // namespace quorvex
