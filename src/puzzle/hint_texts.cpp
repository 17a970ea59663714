/*
 * Builds the hint texts shown on the puzzle board. A recorded first step is named, and a player's
 * step is bracketed, by testing which of the four operations gives its result. Translated hint
 * lines are then filled with a step and its value.
 */
#include "puzzle/hint_texts.h"

#include "core/captions.h"
#include "core/text.h"

namespace quorvex {

std::string name_first_step(const FirstStep& step)
{
    const int p = step.p;
    const int q = step.q;
    const int r = step.result;
    // Positions count from 1, so i = 1 gives "A" and j = 3 gives "C".
    const std::string first(1, static_cast<char>('A' + step.i - 1));
    const std::string second(1, static_cast<char>('A' + step.j - 1));
    std::string text;
    // Every test runs, so a later match overwrites an earlier one: p = 1, q = 2, r = 2 passes both
    // product and quotient and ends as "B / A".
    if (r == p + q)
        text = first + " + " + second;
    if (r == q - p)
        text = second + " - " + first;
    if (r == q * p)
        text = first + " x " + second;
    if (p > 0 && r * p == q)
        text = second + " / " + first;
    return text + " = " + with_blank(r);
}

std::string bracketed_step(const Lettered& first, const Lettered& second, int result)
{
    const int p = first.value;
    const int q = second.value;
    std::string operation;
    if (result == p + q)
        operation = " + ";
    if (result == p - q)
        operation = " - ";
    if (result == p * q)
        operation = " X ";
    // Multiplying instead of dividing accepts only whole quotients: p = 7, q = 2, result 3 gives
    // 6, not 7, so this is not a quotient.
    if (q != 0 && result * q == p)
        operation = " / ";
    return "(" + first.letter + operation + second.letter + ")";
}

std::string second_hint_text(const std::string& step, int value)
{
    return fill(translate("quorvex::hints", "HINT  %1 = %2"), {step, with_blank(value)});
}

std::string first_hint_text(const std::string& step, bool combat_mode)
{
    return fill(combat_mode ? translate("quorvex::hints", "First step of problem:  %1")
                            : translate("quorvex::hints", "HINT    %1"),
                {step});
}

}  // namespace quorvex
