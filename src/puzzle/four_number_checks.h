#pragma once

#include <array>
#include <optional>
#include <string>

namespace quorvex::four_number {

// The check of the player's first step: whether its result and the two
// numbers left can still reach the target. When they can, the answer is the
// second hint, a second step that continues it ("HINT  (A + B) + C =  6");
// nothing when the step is a wrong start. `numbers` are A to D as dealt;
// `first` and `second` the step's operands as its row shows them.
std::optional<std::string> find_completion(const std::array<int, 4>& numbers, int first, int second, int result,
                                           int target);

// The second step is right when the two numbers left reach the target by one
// of the four operations.
bool check_second_step(int left, int right, int target);

// The third step must hit the target itself.
bool check_third_step(int result, int target);

}  // namespace quorvex::four_number
