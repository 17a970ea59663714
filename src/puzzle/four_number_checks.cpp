/*
 * Judges the steps of the four-number puzzle. find_completion rebuilds the board after the
 * player's first step and searches for a finish, within bounds first and then without. The first
 * finish it finds becomes the second-hint text, and finding none marks a wrong start. The later
 * steps are checked straight against the target.
 */
#include "puzzle/four_number_checks.h"

#include "puzzle/arithmetic.h"
#include "puzzle/hint_texts.h"

#include <algorithm>
#include <utility>

namespace quorvex::four_number {
namespace {

// True when any of the four results that combine_pair gives for a and b equals the target.
bool reaches(int a, int b, int target)
{
    const std::array<int, 4> results = combine_pair(a, b);
    return std::find(results.begin(), results.end(), target) != results.end();
}

// The bounds of the first, bounded search; the second has none.
struct Bounds {
    // When on is false the three limits are ignored, so Bounds{false} is the unbounded search.
    bool on = false;
    int first_result = 51;
    int pair_result = 51;
    int second_result = 50;
};

// Takes entries 2 and 3 of `at` in both orders and, for each order, tries r1 with (x op y) before
// (r1 op x) with y. It returns the first step that leads on to the target, as hint text with its
// value.
std::optional<std::string> search(const std::array<Lettered, 4>& at, const std::string& first_step, int r1,
                                  int target, const Bounds& bounds)
{
    if (bounds.on && r1 > bounds.first_result)
        return std::nullopt;
    for (const auto& [x, y] : {std::pair{2, 3}, std::pair{3, 2}}) {
        const Lettered& px = at[static_cast<std::size_t>(x)];
        const Lettered& py = at[static_cast<std::size_t>(y)];
        const Lettered& larger = px.value >= py.value ? px : py;
        const Lettered& smaller = px.value >= py.value ? py : px;

        // The first step's result with a step of the other two.
        const std::array<int, 4> pair = combine_pair(px.value, py.value);
        const std::array<std::string, 4> pair_steps{px.letter + " + " + py.letter,
                                                   larger.letter + " - " + smaller.letter,
                                                   py.letter + " X " + px.letter,
                                                   larger.letter + " / " + smaller.letter};
        for (std::size_t k = 0; k < 4; ++k) {
            if (pair[k] == no_result || (bounds.on && pair[k] > bounds.pair_result))
                continue;
            if (reaches(r1, pair[k], target))
                return second_hint_text(pair_steps[k], pair[k]);
        }

        // The first step's result with one number, then with the last.
        const std::array<int, 4> second = combine_pair(r1, px.value);
        // A minus or divide text puts the larger of r1 and x first: with r1 = 4 and x = 7 it names
        // x's letter before the first step.
        const bool result_first = r1 >= px.value;
        const auto ordered = [&](const char* operation) {
            return result_first ? first_step + operation + px.letter : px.letter + operation + first_step;
        };
        const std::array<std::string, 4> second_steps{first_step + " + " + px.letter, ordered(" - "),
                                                     first_step + " X " + px.letter, ordered(" / ")};
        for (std::size_t k = 0; k < 4; ++k) {
            if (second[k] == no_result || (bounds.on && second[k] > bounds.second_result))
                continue;
            if (reaches(second[k], py.value, target))
                return second_hint_text(second_steps[k], second[k]);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> find_completion(const std::array<int, 4>& numbers, int first, int second, int result,
                                           int target)
{
    const auto [at, first_step] = after_first_step(numbers, first, second, result);

    // The unbounded search runs only when no finish stays within the bounds.
    if (auto found = search(at, first_step, result, target, Bounds{true}))
        return found;
    return search(at, first_step, result, target, Bounds{false});
}

bool check_second_step(int left, int right, int target)
{
    return reaches(left, right, target);
}

bool check_third_step(int result, int target)
{
    return result == target;
}

}  // namespace quorvex::four_number
