/*
 * Finds every way to make a target from all the given numbers with plus, minus, times and divide,
 * and explains the nearest misses when there is none. Enumeration works bottom-up over bitmask
 * subsets of the numbers: each subset maps to indices into one node vector, and each node refers
 * to its operands by index, so a way is a tree that write_steps unpacks into a Way of ordered
 * steps. find_solutions keeps the whole-set nodes equal to the target and sorts them.
 * explain_no_solution looks for the closest values on either side, a way that leaves numbers out,
 * and a way through fractions. Values are reduced fractions computed in 128-bit arithmetic.
 */
#include "puzzle/solution_finder.h"

#include "core/captions.h"
#include "core/text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <tuple>
#include <utility>

namespace quorvex {

namespace {

// A product whose magnitude is 10000 or more is not added: 125 × 80 = 10000 is dropped, while 125
// × 79 = 9875 is kept.
constexpr long long product_limit = 10000;  // combine_pair gives no product from here on

constexpr const char* minus_sign = "\xE2\x88\x92";  // U+2212
constexpr const char* times_sign = "\xC3\x97";      // U+00D7
constexpr const char* divide_sign = "\xC3\xB7";     // U+00F7

// Fractions in lowest terms; nothing when a value leaves the range a step
// could ever need (only a near miss can grow that far).
std::optional<Fraction> reduced(__int128 numerator, __int128 denominator)
{
    // Moves the sign to the numerator before reducing: 3/−6 becomes −3/6.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    __int128 a = numerator < 0 ? -numerator : numerator;
    __int128 b = denominator;
    // Euclid's algorithm leaves the greatest common divisor in a. For 6/8 the pairs run (6, 8),
    // (8, 6), (6, 2), (2, 0), so a is 2 and the result is 3/4. A zero numerator leaves a equal to
    // the denominator, so 0/d becomes 0/1.
    while (b != 0)
        a = std::exchange(b, a % b);
    if (a > 1) {
        numerator /= a;
        denominator /= a;
    }
    // Parts below 2^62 fit in long long, and in the next operation a product of two of them, or a
    // sum of two such products, still fits in __int128.
    constexpr __int128 bound = static_cast<__int128>(1) << 62;
    if (numerator >= bound || numerator <= -bound || denominator >= bound)
        return std::nullopt;
    return Fraction{static_cast<long long>(numerator), static_cast<long long>(denominator)};
}

// Widening before multiplying keeps the cross products of two 62-bit parts from overflowing.
__int128 wide(long long value)
{
    return static_cast<__int128>(value);
}

std::optional<Fraction> sum_of(Fraction x, Fraction y)
{
    return reduced(wide(x.numerator) * y.denominator + wide(y.numerator) * x.denominator,
                   wide(x.denominator) * y.denominator);
}

std::optional<Fraction> difference_of(Fraction x, Fraction y)
{
    return reduced(wide(x.numerator) * y.denominator - wide(y.numerator) * x.denominator,
                   wide(x.denominator) * y.denominator);
}

std::optional<Fraction> product_of(Fraction x, Fraction y)
{
    return reduced(wide(x.numerator) * y.numerator, wide(x.denominator) * y.denominator);
}

std::optional<Fraction> quotient_of(Fraction x, Fraction y)
{
    // Divides by multiplying by the reciprocal, x.n·y.d over x.d·y.n. A negative divisor gives a
    // negative denominator, which reduced moves to the numerator. The only caller passes a nonzero
    // divisor.
    return reduced(wide(x.numerator) * y.denominator, wide(x.denominator) * y.numerator);
}

double magnitude(Fraction value)
{
    // A double used only to order ways and to test the product limit, never as a value of a step.
    return std::abs(static_cast<double>(value.numerator) / static_cast<double>(value.denominator));
}

// A value the game lets a step make: whole and not below zero.
bool allowed(Fraction value)
{
    return value.whole() && value.numerator >= 0;
}

// A way to a value: a given number, or a step on two earlier ways.
struct Node {
    Fraction value;
    Operation operation = Operation::plus;
    int first = -1;  // for minus and divide, the way the step starts from
    int second = -1;
    int leaf = -1;  // the given number's position
    // Steps that make a value the game forbids out of values it allows.
    int broken = 0;
    // Set when this step or any step below it yields 0.
    bool passes_zero = false;
    double largest = 0;  // the largest result along the way
};

// Every way of combining each subset of the numbers, built from the ways of
// its two halves. Each unordered split is taken once, and plus and times
// are made once per split, so swapping their two numbers makes nothing new.
class Enumeration {
public:
    // With fractions, a division need not come out even and may start from
    // the smaller number.
    Enumeration(const std::vector<int>& numbers, bool fractions)
        : fractions_(fractions)
        , count_(static_cast<int>(numbers.size()))
        , by_subset_(std::size_t{1} << numbers.size())
    {
        // Each number gets a leaf at its own one-bit subset, so equal numbers in different
        // positions stay separate.
        for (int i = 0; i < count_; ++i) {
            Node leaf;
            leaf.value = Fraction{numbers[static_cast<std::size_t>(i)], 1};
            leaf.leaf = i;
            by_subset_[std::size_t{1} << i].push_back(static_cast<int>(nodes_.size()));
            nodes_.push_back(leaf);
        }
        // Every subset of a mask is numerically no larger, so going in increasing order finishes
        // the ways of both halves before the mask is built.
        for (unsigned subset = 1; subset < by_subset_.size(); ++subset) {
            const unsigned lowest = subset & -subset;
            // One-bit subsets already hold their leaf.
            if (subset == lowest)
                continue;
            std::vector<int> made;
            // Walks the nonempty proper submasks downward, and keeping only those with the lowest
            // bit takes each split once. For 0b111 the walk is 110, 101, 100, 011, 010, 001; only
            // 101, 011 and 001 are used, paired with 010, 100 and 110.
            for (unsigned part = (subset - 1) & subset; part != 0; part = (part - 1) & subset) {
                if (!(part & lowest))
                    continue;  // the other half of a split already taken
                for (const int x : by_subset_[part])
                    for (const int y : by_subset_[subset ^ part])
                        combine(x, y, made);
            }
            by_subset_[subset] = std::move(made);
        }
    }

    int count() const { return count_; }
    // The mask of all the numbers: 15 for four.
    unsigned everything() const { return static_cast<unsigned>(by_subset_.size() - 1); }
    const std::vector<int>& ways(unsigned subset) const { return by_subset_[subset]; }
    const Node& node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }

private:
    void combine(int x, int y, std::vector<int>& made)
    {
        const Fraction a = node(x).value;
        const Fraction b = node(y).value;
        add(x, Operation::plus, y, sum_of(a, b), made);

        // Minus and divide start from either way; with equal values once.
        const bool equal = a == b;
        for (const auto& [from, by] : {std::pair{x, y}, std::pair{y, x}}) {
            // With equal values the reversed order would repeat the same minus and divide, so only
            // the first pass runs, and x − y = 0 and x ÷ y = 1 are each made once.
            if (from == y && equal)
                break;
            const Fraction p = node(from).value;
            const Fraction q = node(by).value;
            // Negative differences are dropped; a zero difference is kept and marks the way as
            // passing through zero.
            if (const auto difference = difference_of(p, q); difference && difference->numerator >= 0)
                add(from, Operation::minus, by, difference, made);
            // A zero on either side skips the division, because a zero divisor has no quotient and
            // a zero dividend would only give 0 again. Without fractions the quotient must be
            // whole: 7 ÷ 2 = 7/2 is made only when fractions_ is set.
            if (p.numerator != 0 && q.numerator != 0)
                if (const auto quotient = quotient_of(p, q); quotient && (quotient->whole() || fractions_))
                    add(from, Operation::divides, by, quotient, made);
        }

        if (const auto product = product_of(a, b); product && magnitude(*product) < product_limit)
            add(x, Operation::times, y, product, made);
    }

    void add(int first, Operation operation, int second, std::optional<Fraction> value, std::vector<int>& made)
    {
        // Values outside the range of reduced are dropped.
        if (!value)
            return;
        const Node& p = node(first);
        const Node& q = node(second);
        Node step;
        step.value = *value;
        step.operation = operation;
        step.first = first;
        step.second = second;
        // Only a step from two allowed values to a forbidden one counts. With fractions, 7 ÷ 2 =
        // 7/2 adds 1, and then 7/2 × 2 = 7 adds nothing more.
        step.broken = p.broken + q.broken + (allowed(p.value) && allowed(q.value) && !allowed(*value) ? 1 : 0);
        step.passes_zero = p.passes_zero || q.passes_zero || value->numerator == 0;
        step.largest = std::max({p.largest, q.largest, magnitude(*value)});
        // p and q refer into nodes_, so all their uses come before push_back, which may
        // reallocate.
        made.push_back(static_cast<int>(nodes_.size()));
        nodes_.push_back(step);
    }

    bool fractions_;
    int count_;
    std::vector<Node> nodes_;
    std::vector<std::vector<int>> by_subset_;
};

// Writes the steps of a way after those of the ways it uses; returns the
// source number of its value.
int write_steps(const Enumeration& enumeration, int index, Way& way)
{
    const Node& node = enumeration.node(index);
    // A given number is its own source: its position in the numbers.
    if (node.leaf >= 0)
        return node.leaf;
    int first = node.first;
    int second = node.second;
    if (node.operation == Operation::plus || node.operation == Operation::times) {
        // A result carried on reads first; two given numbers smaller first;
        // two results larger first.
        const bool first_given = enumeration.node(first).leaf >= 0;
        const bool second_given = enumeration.node(second).leaf >= 0;
        const double a = magnitude(enumeration.node(first).value);
        const double b = magnitude(enumeration.node(second).value);
        // A result carried on reads first: 8 (a result) and 3 (given) give 8 + 3. Two given
        // numbers 5 and 2 give 2 + 5, and two results 6 and 9 give 9 + 6. Minus and divide keep
        // their order.
        if (first_given != second_given ? first_given : (first_given ? a > b : a < b))
            std::swap(first, second);
    }
    // The operands' steps are written first, so each step's sources come before it.
    const int first_source = write_steps(enumeration, first, way);
    const int second_source = write_steps(enumeration, second, way);
    way.steps.push_back({enumeration.node(first).value, node.operation, enumeration.node(second).value, node.value,
                         first_source, second_source});
    // Given numbers are sources 0 to count − 1, and step k is source count + k: with four numbers,
    // the third step is source 6.
    return enumeration.count() + static_cast<int>(way.steps.size()) - 1;
}

Way way_of(const Enumeration& enumeration, int index)
{
    Way way;
    // given lets expression_text tell given numbers from step results by their source.
    way.given = enumeration.count();
    write_steps(enumeration, index, way);
    return way;
}

// Plain ways first: none through 0, then the smallest largest result.
bool plainer(const Node& a, const Node& b)
{
    // Compared in this order: fewer rule-breaking steps, then not through 0, then the smaller
    // largest result.
    return std::tie(a.broken, a.passes_zero, a.largest) < std::tie(b.broken, b.passes_zero, b.largest);
}

bool is_value(const Node& node, long long value)
{
    return node.value == Fraction{value, 1};
}

// The plainest way to the target in `subset` that breaks a rule, if any.
std::optional<int> plainest_to(const Enumeration& enumeration, unsigned subset, int target)
{
    std::optional<int> best;
    for (const int index : enumeration.ways(subset)) {
        const Node& node = enumeration.node(index);
        // Among equally plain ways, the first in enumeration order stays.
        if (is_value(node, target) && (!best || plainer(node, enumeration.node(*best))))
            best = index;
    }
    return best;
}

std::optional<NearMiss> fraction_to(const std::vector<int>& numbers, int target)
{
    const Enumeration enumeration(numbers, true);
    const std::optional<int> best = plainest_to(enumeration, enumeration.everything(), target);
    // When the plainest way has no broken step, the rules already allow a way, so there is no
    // fraction near miss.
    if (!best || enumeration.node(*best).broken == 0)
        return std::nullopt;
    return NearMiss{BrokenRule::fraction, way_of(enumeration, *best), {}};
}

std::optional<NearMiss> leave_out_to(const Enumeration& legal, const std::vector<int>& numbers, int target)
{
    std::optional<NearMiss> found;
    int most_used = 0;
    // Every subset except the whole set, which is the one that failed.
    for (unsigned subset = 1; subset < legal.everything(); ++subset) {
        const int used = std::popcount(subset);
        // A subset is tried only when it is larger than the best found so far, so the result uses
        // as many numbers as possible and, among subsets of equal size, is the lowest mask.
        if (used <= most_used)
            continue;
        if (const std::optional<int> best = plainest_to(legal, subset, target)) {
            most_used = used;
            found = NearMiss{BrokenRule::number_left_over, way_of(legal, *best), {}};
            // The left-out numbers are listed in their given order.
            for (int i = 0; i < legal.count(); ++i)
                if (!(subset & (1u << i)))
                    found->left_over.push_back(numbers[static_cast<std::size_t>(i)]);
        }
    }
    return found;
}

std::string value_text(Fraction value)
{
    // −7/2 is written as the U+2212 sign, then 7, then /2; whole values have no slash.
    std::string text = value.numerator < 0 ? minus_sign : "";
    text += plain(std::llabs(value.numerator));
    if (!value.whole())
        text += "/" + plain(value.denominator);
    return text;
}

// An operand that is not a plain whole number is bracketed, so "6 ÷ (1/4)"
// does not read as "6 ÷ 1, then / 4".
std::string operand_text(Fraction value)
{
    return allowed(value) ? value_text(value) : "(" + value_text(value) + ")";
}

std::string numbers_text(const std::vector<int>& numbers)
{
    std::string text;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // {3, 5, 8} reads "3, 5 and 8"; a single number has no separator.
        if (i > 0)
            text += i + 1 == numbers.size() ? translate("quorvex::solutions", " and ") : ", ";
        text += plain(numbers[i]);
    }
    return text;
}

const char* sign_of(Operation operation)
{
    switch (operation) {
    case Operation::plus:
        break;
    case Operation::minus:
        return minus_sign;
    case Operation::times:
        return times_sign;
    case Operation::divides:
        return divide_sign;
    }
    // Plus, and any value not listed, reads +.
    return "+";
}

// The first step that makes a value the game forbids out of values it allows.
const WayStep* first_broken_step(const Way& way)
{
    // Steps are searched in written order, so the first broken one is named.
    for (const WayStep& step : way.steps)
        if (allowed(step.first) && allowed(step.second) && !allowed(step.result))
            return &step;
    return nullptr;
}

}  // namespace

std::vector<Way> find_solutions(const std::vector<int>& numbers, int target)
{
    // No numbers gives no ways.
    if (numbers.empty())
        return {};
    const Enumeration enumeration(numbers, false);
    std::vector<int> found;
    for (const int index : enumeration.ways(enumeration.everything()))
        if (is_value(enumeration.node(index), target))
            found.push_back(index);

    // The node pointer is kept for the sort keys; the enumeration is not changed after
    // construction, so the pointer stays valid.
    struct Listed {
        const Node* node;
        Way way;
        std::string text;
    };
    std::vector<Listed> listed;
    listed.reserve(found.size());
    for (const int index : found) {
        Way way = way_of(enumeration, index);
        // The text is built once per way and used as the last sort key, which gives the same order
        // on every run; ways with identical text, which equal given numbers can produce, end up
        // next to each other.
        std::string text = way_text(way);
        listed.push_back({&enumeration.node(index), std::move(way), std::move(text)});
    }
    auto key = [](const Listed& entry) {
        // Ways not through 0 come first, then those with the smallest largest result.
        return std::tie(entry.node->passes_zero, entry.node->largest, entry.text);
    };
    std::sort(listed.begin(), listed.end(), [&](const Listed& a, const Listed& b) { return key(a) < key(b); });
    std::vector<Way> ways;
    ways.reserve(listed.size());
    for (Listed& entry : listed)
        ways.push_back(std::move(entry.way));
    return ways;
}

Explanation explain_no_solution(const std::vector<int>& numbers, int target)
{
    Explanation explanation;
    if (numbers.empty())
        return explanation;
    // Closest values come from the enumeration without fractions, so the numerator read below is
    // taken as the value.
    const Enumeration legal(numbers, false);

    std::optional<int> below;
    std::optional<int> above;
    for (const int index : legal.ways(legal.everything())) {
        const Node& node = legal.node(index);
        const long long value = node.value.numerator;
        // Values equal to the target are skipped, so below and above are strict.
        if (value < 0 || value == target)
            continue;
        std::optional<int>& side = value < target ? below : above;
        if (!side) {
            side = index;
            continue;
        }
        const Node& held = legal.node(*side);
        // Below the target a larger value is closer, and above it a smaller one: with target 24,
        // 23 beats 20 and 25 beats 30. Equal values keep the plainer way.
        const bool closer = value < target ? value > held.value.numerator : value < held.value.numerator;
        if (closer || (value == held.value.numerator && plainer(node, held)))
            side = index;
    }
    if (below)
        explanation.below = NearestValue{static_cast<int>(legal.node(*below).value.numerator), way_of(legal, *below)};
    if (above)
        explanation.above = NearestValue{static_cast<int>(legal.node(*above).value.numerator), way_of(legal, *above)};

    // Near misses are listed in this order: leaving numbers out first, then fractions.
    if (auto miss = leave_out_to(legal, numbers, target))
        explanation.near_misses.push_back(std::move(*miss));
    // Going below zero is no near miss: a way through a negative number can
    // always be turned into one without, by swapping the numbers of a minus
    // and trading plus and minus above it.
    if (auto miss = fraction_to(numbers, target))
        explanation.near_misses.push_back(std::move(*miss));
    return explanation;
}

std::string step_text(const WayStep& step)
{
    return operand_text(step.first) + " " + sign_of(step.operation) + " " + operand_text(step.second) + " = " +
           value_text(step.result);
}

std::string way_text(const Way& way)
{
    std::string text;
    for (const WayStep& step : way.steps) {
        if (!text.empty())
            text += ",   ";
        text += step_text(step);
    }
    return text;
}

std::string expression_text(const Way& way)
{
    if (way.steps.empty())
        return {};
    // Each source as the text that makes it: a given number's digits, a
    // step's operands and sign in brackets.
    std::vector<std::string> made(static_cast<std::size_t>(way.given) + way.steps.size());
    auto text_of = [&](int source, Fraction value) {
        const std::string& text = made[static_cast<std::size_t>(source)];
        // A step result is bracketed: with four given numbers, 3 + 5 = 8 followed by 8 × 2 = 16
        // reads (3 + 5) × 2 = 16. Only the last step goes unbracketed.
        return source < way.given ? value_text(value) : "(" + text + ")";
    };
    for (std::size_t i = 0; i < way.steps.size(); ++i) {
        const WayStep& step = way.steps[i];
        made[static_cast<std::size_t>(way.given) + i] = text_of(step.first_source, step.first) + " " +
                                                       sign_of(step.operation) + " " +
                                                       text_of(step.second_source, step.second);
    }
    return made.back() + " = " + value_text(way.steps.back().result);
}

std::vector<std::string> explanation_lines(int target, const Explanation& explanation)
{
    std::vector<std::string> lines;
    const std::string target_text = plain(target);
    // Both a below line and an above line are always written.
    if (explanation.below)
        lines.push_back(fill(translate("quorvex::solutions", "Closest below %1: %2."),
                             {target_text, expression_text(explanation.below->way)}));
    else
        lines.push_back(fill(translate("quorvex::solutions", "Nothing below %1 can be made."), {target_text}));
    if (explanation.above)
        lines.push_back(fill(translate("quorvex::solutions", "Closest above %1: %2."),
                             {target_text, expression_text(explanation.above->way)}));
    else
        lines.push_back(fill(translate("quorvex::solutions", "Nothing above %1 can be made."), {target_text}));

    for (const NearMiss& miss : explanation.near_misses) {
        switch (miss.rule) {
        case BrokenRule::number_left_over:
            // A way with no steps is a single given number equal to the target.
            if (miss.way.steps.empty())
                lines.push_back(fill(
                    translate("quorvex::solutions", "%1 is one of the numbers, but every number must be used."),
                    {target_text}));
            else
                lines.push_back(fill(translate("quorvex::solutions",
                                               "Leaving out %1 would do it: %2. But every number must be used."),
                                     {numbers_text(miss.left_over), expression_text(miss.way)}));
            break;
        case BrokenRule::fraction: {
            // The broken step is shown by its operands and sign, without its result.
            const WayStep* broken = first_broken_step(miss.way);
            if (broken)
                lines.push_back(fill(translate("quorvex::solutions",
                                               "A fraction would do it: %1. But %2 is not a whole number, and every "
                                               "division must come out even."),
                                     {expression_text(miss.way), operand_text(broken->first) + " " +
                                                                     sign_of(broken->operation) + " " +
                                                                     operand_text(broken->second)}));
            else
                lines.push_back(fill(translate("quorvex::solutions",
                                               "A fraction would do it: %1. But every division must come out even."),
                                     {expression_text(miss.way)}));
            break;
        }
        }
    }
    // Written only when neither near miss was found.
    if (explanation.near_misses.empty())
        lines.push_back(fill(
            translate("quorvex::solutions", "Not even a fraction or leaving a number out would make %1."),
            {target_text}));
    return lines;
}

}  // namespace quorvex
