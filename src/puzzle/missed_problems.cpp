#include "puzzle/missed_problems.h"

#include <algorithm>

namespace quorvex {

namespace {

std::string count_text(int count, const char* one, const char* many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

}  // namespace

void MissedProblems::note(const EndedProblem& problem)
{
    if (!problem.missed() || problem.combat || problem.practice)
        return;
    const bool kept = std::any_of(problems_.begin(), problems_.end(),
                                  [&](const EndedProblem& p) { return p.same_problem(problem); });
    if (!kept)
        problems_.push_back(problem);
}

void MissedProblems::begin_practice()
{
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
    return "Practice " + std::to_string(position + 1) + " of " + std::to_string(count);
}

std::string how_it_went_text(const EndedProblem& problem)
{
    if (!problem.missed())
        return "no error, no hint";
    std::string text;
    if (problem.errors > 0)
        text = count_text(problem.errors, "error", "errors");
    if (problem.hints_taken > 0)
        text += (text.empty() ? "" : ", ") + count_text(problem.hints_taken, "hint", "hints");
    if (problem.named_unsolvable_wrongly)
        text += ", UNSOLVABLE named wrongly";
    return text;
}

std::string problem_text(const EndedProblem& problem)
{
    std::string text = "Numbers ";
    for (std::size_t i = 0; i < problem.numbers.size(); ++i)
        text += (i == 0 ? "" : ", ") + std::to_string(problem.numbers[i]);
    return text + ", target " + std::to_string(problem.target);
}

}  // namespace quorvex
