#pragma once

#include <vector>

namespace quorvex {

// A problem that has just ended on a puzzle screen, as the board announces it.
struct EndedProblem {
    int game_number = 0;
    std::vector<int> numbers;  // in the order of the letters A, B, ...
    int target = 0;
    bool dealt_unsolvable = false;
};

}  // namespace quorvex
