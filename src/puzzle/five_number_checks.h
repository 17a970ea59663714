#pragma once

#include "puzzle/step_entry.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quorvex::five_number {

// The check of the player's first step: whether its result and the three
// numbers left can still reach the target. When they can, the answer is the
// second hint, a second step that continues it ("HINT  D - B =  5"); nothing
// when the step is a wrong start. `numbers` are A to E as dealt; `first` and
// `second` the step's operands as its row shows them.
std::optional<std::string> check_first_step(const std::array<int, 5>& numbers, int first, int second, int result,
                                            int target);

// The program's third and fourth steps, which finish what the player's
// second step left.
struct LaterSteps {
    EnteredStep third;
    EnteredStep fourth;
    // The third step takes the smallest of the three numbers left (its row's
    // title then shows at once; otherwise it waits for the reveal).
    bool third_takes_the_smallest = false;
};

// The check of the player's second step: the three numbers still available
// (given numbers first, then the step results, as step entry lists them) must
// reach the target in two more steps. `third_result` is the source that the
// third step's result becomes.
std::optional<LaterSteps> check_second_step(const std::vector<Holder>& available, int third_result, int target);

}  // namespace quorvex::five_number
