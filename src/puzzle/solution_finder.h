#pragma once

#include "puzzle/arithmetic.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// A value in a way of reaching a number: whole in every real solution; a
// fraction in lowest terms (denominator above 0) only in a near miss that
// breaks the whole-number rule.
struct Fraction {
    long long numerator = 0;
    long long denominator = 1;

    bool whole() const { return denominator == 1; }
    friend bool operator==(const Fraction&, const Fraction&) = default;
};

// One step as the board shows it: minus and divide put the number they start
// from first.
struct WayStep {
    Fraction first;
    Operation operation = Operation::plus;
    Fraction second;
    Fraction result;
    // Where each operand comes from: a given number's position (0 for A), or
    // the count of given numbers plus the index of an earlier step.
    int first_source = 0;
    int second_source = 0;
};

// The steps of one way, in an order the player could enter them; the last
// result is the value reached. No steps when a given number is the value.
struct Way {
    int given = 0;  // how many given numbers the sources count
    std::vector<WayStep> steps;
};

// Every distinct solution under the step rules of the puzzle screens: each
// given number used exactly once, differences never below zero, division only
// when it comes out even (and never by or of 0), products below 10000, any
// size of result in between. Ways that differ only in the order of the two
// numbers of a plus or a times, or in the order of steps that do not use each
// other's results, are the same solution. Plain ways come first: those
// without a 0 along the way, then by their largest result.
std::vector<Way> find_solutions(const std::vector<int>& numbers, int target);

// The rule a near miss breaks.
enum class BrokenRule {
    number_left_over,  // it leaves a given number unused
    fraction,          // a division that does not come out even
};

// A way to the target that one kind of rule break would allow.
struct NearMiss {
    BrokenRule rule = BrokenRule::number_left_over;
    Way way;
    std::vector<int> left_over;  // the unused numbers, for number_left_over
};

// A value the numbers do reach, and one way there.
struct NearestValue {
    int value = 0;
    Way way;
};

// Why no solution reaches the target: the closest values that can be made on
// each side of it, and for each rule the simplest way to the target that only
// breaking that rule would give.
struct Explanation {
    std::optional<NearestValue> below;
    std::optional<NearestValue> above;
    std::vector<NearMiss> near_misses;  // at most one per rule, in the order of BrokenRule
};

Explanation explain_no_solution(const std::vector<int>& numbers, int target);

// "12 − 5 = 7", "5 ÷ 4 = 5/4" (UTF-8).
std::string step_text(const WayStep& step);
// The steps, separated by commas.
std::string way_text(const Way& way);
// The way as one sum with its steps in brackets: "(3 + 4) + 12 = 19". Unlike
// the steps, it tells a given number from a result of the same value.
std::string expression_text(const Way& way);
// The explanation in sentences, one a line.
std::vector<std::string> explanation_lines(int target, const Explanation& explanation);

}  // namespace quorvex
