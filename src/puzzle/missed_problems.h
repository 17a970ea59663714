#pragma once

#include "puzzle/ended_problem.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

// The problems of this run that ended after an error, a hint or a wrong
// UNSOLVABLE, in the order they were missed, and the practice that deals them
// again. Kept in memory only: a new run starts with none.
class MissedProblems {
public:
    // One problem of a practice and how it went there.
    struct Turn {
        EndedProblem problem;                    // as it was missed
        std::optional<EndedProblem> practised;   // as it went in the practice
        // Solved in the practice with no error and no hint.
        bool clean() const { return practised && !practised->missed(); }
    };

    // Keeps a problem of a scored game that was missed; a problem solved
    // cleanly, a combat or practice problem, or one kept already, is not kept.
    void note(const EndedProblem& problem);

    const std::vector<EndedProblem>& problems() const { return problems_; }
    bool empty() const { return problems_.empty(); }

    // A practice deals the problems kept when it begins, in order; a new one
    // starts over.
    void begin_practice();
    bool practising() const { return position_ < turns_.size(); }
    // The problem to practise now; null once the practice is over.
    const EndedProblem* current() const;
    // From 0: the problem being practised, or the count once all are done.
    std::size_t position() const { return position_; }
    const std::vector<Turn>& turns() const { return turns_; }

    // The current problem has ended in practice (ignored when `outcome` is
    // not it). Solved without error or hint it is no longer kept; otherwise
    // it stays for the next practice. Moves on to the next problem.
    void practised(const EndedProblem& outcome);

private:
    std::vector<EndedProblem> problems_;
    std::vector<Turn> turns_;
    std::size_t position_ = 0;
};

// "Practice 1 of 3": the status bar's problem text during a practice.
std::string practice_progress_text(std::size_t position, std::size_t count);

// How a problem went, in words: "2 errors, hint taken", "UNSOLVABLE named, 1 error"...
std::string how_it_went_text(const EndedProblem& problem);

// The numbers and target as the practice window lists them: "4, 7, 9 make 19".
std::string problem_text(const EndedProblem& problem);

}  // namespace quorvex
