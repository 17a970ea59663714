/*
 * Judges the player's first two steps of a five-number problem by searching what is left for a way
 * to the target. check_first_step takes the first step's result r and the three numbers left,
 * tries four bracketings of them through combine_pair, and turns the first way found into the
 * second hint's text. check_second_step takes the three values available after the second step,
 * tries each pair as the third step and the last value with its result as the fourth, and returns
 * both steps ready to show. Both run a pass that admits no intermediate above 50 before a pass
 * with no bound, so a bounded way is preferred whenever one exists.
 */
#include "puzzle/five_number_checks.h"

#include "puzzle/arithmetic.h"
#include "puzzle/hint_texts.h"

#include <algorithm>
#include <utility>

namespace quorvex::five_number {
namespace {

using Quad = std::array<int, 4>;

constexpr int largest_value = 50;

bool reaches(int a, int b, int target)
{
    // The four results are read by index as +, -, X and / in that order, which result_step and the
    // Operation cast in check_second_step both rely on.
    const Quad results = combine_pair(a, b);
    return std::find(results.begin(), results.end(), target) != results.end();
}

// The bounded phase admits no intermediate result above 50.
bool admitted(int value, bool bounded)
{
    // The bound applies only to intermediates; reaches compares the final value with the target
    // directly, so a final step is never bounded here.
    return value != no_result && (!bounded || value <= largest_value);
}

// The first step's result with the number at x, by operation k: the result's
// bracket first unless a difference or quotient needs the number first.
std::string result_step(const std::string& first_step, int r, const Lettered& x, int k)
{
    // Difference and quotient put the larger operand first: with r = 3 and x = 9, k = 1 gives x's
    // letter, then " - ", then the first step's text.
    const bool bracket_first = r >= x.value;
    switch (k) {
    case 0:
        return first_step + " + " + x.letter;
    case 1:
        return bracket_first ? first_step + " - " + x.letter : x.letter + " - " + first_step;
    case 2:
        return first_step + " X " + x.letter;
    default:
        return bracket_first ? first_step + " / " + x.letter : x.letter + " / " + first_step;
    }
}

// Two of the numbers left, read from their value w; the last true reading
// wins, in the order each search tries them.
enum class Reading { sum, difference, product, quotient };

// Every reading is tested and a later true one overwrites an earlier one. With x = 2, y = 4 and w
// = 2, both difference and quotient hold: inner_first ends on difference and yields "y - x", while
// in_order ends on quotient and yields "y / x".
std::string pair_step(const Lettered& x, const Lettered& y, int w, const std::array<Reading, 4>& order)
{
    std::string text;
    for (Reading reading : order) {
        switch (reading) {
        case Reading::sum:
            if (w == x.value + y.value)
                text = x.letter + " + " + y.letter;
            break;
        case Reading::difference:
            if (w == y.value - x.value)
                text = y.letter + " - " + x.letter;
            break;
        case Reading::product:
            if (w == x.value * y.value)
                text = x.letter + " X " + y.letter;
            break;
        case Reading::quotient:
            if (x.value != 0 && w * x.value == y.value)
                text = y.letter + " / " + x.letter;
            break;
        }
    }
    return text;
}

constexpr std::array<Reading, 4> inner_first{Reading::sum, Reading::product, Reading::quotient, Reading::difference};
constexpr std::array<Reading, 4> in_order{Reading::sum, Reading::difference, Reading::product, Reading::quotient};

std::optional<std::string> search(const std::array<Lettered, 5>& at, const std::string& first_step, int r, int target,
                                  bool bounded)
{
    const auto admit = [bounded](int value) { return admitted(value, bounded); };
    // Only at[2] to at[4] take part, so those places must hold the three numbers the first step
    // left. The six orderings of x, y and z, combined with the shape order below, decide which
    // way's hint is returned, not only whether one exists.
    for (std::size_t x = 2; x < 5; ++x) {
        for (std::size_t y = 2; y < 5; ++y) {
            for (std::size_t z = 2; z < 5; ++z) {
                if (x == y || x == z || y == z)
                    continue;
                const Lettered& lx = at[x];
                const Lettered& ly = at[y];
                const int X = lx.value;
                const int Y = ly.value;
                const int Z = at[z].value;
                const Quad r_x = combine_pair(r, X);
                const Quad x_y = combine_pair(X, Y);

                // (r with X) with (Y with Z)
                const Quad y_z = combine_pair(Y, Z);
                for (int k = 0; k < 4; ++k)
                    if (admit(r_x[k]))
                        for (int l = 0; l < 4; ++l)
                            if (admit(y_z[l]) && reaches(r_x[k], y_z[l], target))
                                return second_hint_text(result_step(first_step, r, lx, k), r_x[k]);
                // ((r with X) with Y) with Z
                for (int k = 0; k < 4; ++k)
                    if (admit(r_x[k]))
                        for (int then : combine_pair(r_x[k], Y))
                            if (admit(then) && reaches(then, Z, target))
                                return second_hint_text(result_step(first_step, r, lx, k), r_x[k]);
                // (r with (X with Y)) with Z
                for (int w : x_y)
                    if (admit(w))
                        for (int then : combine_pair(r, w))
                            if (admit(then) && reaches(then, Z, target))
                                return second_hint_text(pair_step(lx, ly, w, inner_first), w);
                // r with ((X with Y) with Z)
                for (int w : x_y)
                    if (admit(w))
                        for (int then : combine_pair(w, Z))
                            if (admit(then) && reaches(then, r, target))
                                return second_hint_text(pair_step(lx, ly, w, in_order), w);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> check_first_step(const std::array<int, 5>& numbers, int first, int second, int result,
                                            int target)
{
    const auto [at, first_step] = after_first_step(numbers, first, second, result);
    // A first result above 50 is itself an intermediate over the bound, so the bounded pass is
    // skipped for it; the unbounded pass can still accept it, and nullopt from both passes means a
    // wrong start.
    if (result <= largest_value)
        if (auto found = search(at, first_step, result, target, true))
            return found;
    return search(at, first_step, result, target, false);
}

std::optional<LaterSteps> check_second_step(const std::vector<Holder>& available, int third_result, int target)
{
    // Any other count cannot be finished in exactly two more steps, and it is reported as no way.
    if (available.size() != 3)
        return std::nullopt;
    // Largest first by three compare-exchanges; equal values keep their order.
    std::array<Holder, 3> h{available[0], available[1], available[2]};
    // For values 3, 7, 5 the pairs (0,1), (0,2), (1,2) give 7, 3, 5, then no change, then 7, 5, 3.
    for (const auto& [u, v] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}})
        if (h[v].value > h[u].value)
            std::swap(h[u], h[v]);

    struct Pairing {
        int p, q, s;
    };
    // Each pairing makes p and q the third step and leaves s. Because h is descending, p is never
    // smaller than q, so the third step's operands are already larger first.
    static constexpr std::array<Pairing, 3> pairings{{{0, 1, 2}, {0, 2, 1}, {1, 2, 0}}};
    // Every pairing is tried under the bound before any is tried without it.
    for (bool bounded : {true, false}) {
        for (const Pairing& pairing : pairings) {
            const Holder& p = h[pairing.p];
            const Holder& q = h[pairing.q];
            const Holder& s = h[pairing.s];
            const Quad third = combine_pair(p.value, q.value);
            for (int x = 0; x < 4; ++x) {
                if (!admitted(third[x], bounded))
                    continue;
                const Quad fourth = combine_pair(s.value, third[x]);
                for (int y = 0; y < 4; ++y) {
                    // Only the third result is bounded; the fourth result must equal the target
                    // exactly.
                    if (fourth[y] != target)
                        continue;
                    LaterSteps steps;
                    // The Operation value is the result index plus one, so index 0 (+) becomes
                    // Operation 1.
                    steps.third = {{p.source, q.source}, static_cast<Operation>(x + 1), p.value, q.value, third[x]};
                    // The number left, then the third result; the larger first.
                    Holder left = s;
                    Holder made{third_result, third[x]};
                    // Ties keep the number left first, since only a strictly larger made value is
                    // swapped to the front.
                    if (made.value > left.value)
                        std::swap(left, made);
                    steps.fourth = {{left.source, made.source}, static_cast<Operation>(y + 1), left.value, made.value,
                                    fourth[y]};
                    // q == 2 means the third step takes h[2], the smallest value; this holds for
                    // pairings (0,2,1) and (1,2,0).
                    steps.third_takes_the_smallest = pairing.q == 2;
                    return steps;
                }
            }
        }
    }
    return std::nullopt;
}

}  // namespace quorvex::five_number
