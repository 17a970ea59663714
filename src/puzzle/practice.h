#pragma once

#include "app/app_context.h"
#include "puzzle/ended_problem.h"

namespace quorvex {

class Screen;

// Deals the missed problems of this run again, in order, each on the screen of
// its game and level, leaving `current` for the first (a game under way there
// is left without a record). Does nothing when none was missed.
void start_practice(AppContext& context, Screen& current);

// Every problem a board announces as ended comes here: a missed one is kept,
// a practised one is marked, and the practice window shows how the practice
// went once its last problem has ended.
void note_ended_problem(AppContext& context, const EndedProblem& problem);

}  // namespace quorvex
