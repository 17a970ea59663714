/*
 * Keeps the problems of scored games that ended with a miss and plays them back as a practice.
 * Starting a practice copies the kept list into turns and sets the position to the first one. Each
 * practised outcome fills the current turn, drops the problem from the kept list when it went
 * cleanly, and moves on. The free functions word the counts and problems for the status bar and
 * practice window.
 */
#include "puzzle/missed_problems.h"

#include "core/text.h"

#include <algorithm>

namespace quorvex {

namespace {

// `one` and `many` hold "%1" where the count goes.
std::string count_text(int count, const char* one, const char* many)
{
    // Only a count of exactly 1 takes the singular form, so 0 uses the plural.
    return fill(translate("quorvex::practice", count == 1 ? one : many), {std::to_string(count)});
}

}  // namespace

void MissedProblems::note(const EndedProblem& problem)
{
    if (!problem.missed() || problem.combat || problem.practice)
        return;
    // Problems are matched with `same_problem`, so the first miss of a problem stays and later
    // ones are dropped.
    const bool kept = std::any_of(problems_.begin(), problems_.end(),
                                  [&](const EndedProblem& p) { return p.same_problem(problem); });
    if (!kept)
        problems_.push_back(problem);
}

void MissedProblems::begin_practice()
{
    // The turns are a snapshot, so removing a kept problem during the practice does not change
    // what is dealt.
    turns_.clear();
    for (const EndedProblem& problem : problems_)
        turns_.push_back({problem, std::nullopt});
    position_ = 0;
}

const EndedProblem* MissedProblems::current() const
{
    return practising() ? &turns_[position_].problem : nullptr;
}

void MissedProblems::practised(const EndedProblem& outcome)
{
    // An outcome from outside practice, or from a different problem, leaves the turn and position
    // as they are.
    if (!practising() || !outcome.practice || !outcome.same_problem(turns_[position_].problem))
        return;
    Turn& turn = turns_[position_];
    turn.practised = outcome;
    if (turn.clean())
        std::erase_if(problems_, [&](const EndedProblem& p) { return p.same_problem(outcome); });
    ++position_;
}

std::string practice_progress_text(std::size_t position, std::size_t count)
{
    // The position counts from 0 and is shown from 1: position 0 of 3 reads "Practice 1 of 3".
    return fill(translate("quorvex::practice", "Practice %1 of %2"),
                {std::to_string(position + 1), std::to_string(count)});
}

std::string how_it_went_text(const EndedProblem& problem)
{
    if (!problem.missed())
        return translate("quorvex::practice", "no error, no hint");
    std::string text;
    // Errors come first and hints follow after a comma, so 2 errors and 1 hint read "2 errors, 1
    // hint".
    if (problem.errors > 0)
        text = count_text(problem.errors, QUORVEX_TEXT_NOOP("quorvex::practice", "%1 error"),
                          QUORVEX_TEXT_NOOP("quorvex::practice", "%1 errors"));
    if (problem.hints_taken > 0)
        text += (text.empty() ? "" : ", ") + count_text(problem.hints_taken,
                                                         QUORVEX_TEXT_NOOP("quorvex::practice", "%1 hint"),
                                                         QUORVEX_TEXT_NOOP("quorvex::practice", "%1 hints"));
    if (problem.named_unsolvable_wrongly)
        text += translate("quorvex::practice", ", UNSOLVABLE named wrongly");
    return text;
}

std::string problem_text(const EndedProblem& problem)
{
    std::string numbers;
    // Numbers 4, 7, 9 are joined as "4, 7, 9", with no separator before the first.
    for (std::size_t i = 0; i < problem.numbers.size(); ++i)
        numbers += (i == 0 ? "" : ", ") + std::to_string(problem.numbers[i]);
    return fill(translate("quorvex::practice", "Numbers %1, target %2"), {numbers, std::to_string(problem.target)});
}

}  // namespace quorvex
