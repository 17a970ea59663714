/*
 * Runs the practice of missed problems across game screens. Starting it switches to solo play,
 * resets the practice and deals its first problem on a freshly opened screen for that problem's
 * game. Each dealt turn carries a callback that deals the next problem, so play proceeds one
 * problem at a time. Ended problems come back here to be kept or marked, and the practice window
 * opens when the last one ends.
 */
#include "puzzle/practice.h"

#include "app/game_state.h"
#include "app/level_dispatch.h"
#include "app/navigator.h"
#include "app/screen.h"
#include "puzzle/missed_problems.h"
#include "puzzle/puzzle_board.h"

namespace quorvex {

namespace {

// Deals the practice's current problem: on `current` when it is that game's
// board at that level and `fresh` is not asked for, else on a freshly loaded
// screen of its game.
void deal_current(AppContext& context, Screen& current, bool fresh)
{
    GameState& state = context.state;
    const MissedProblems& missed = state.missed_problems;
    const EndedProblem* problem = missed.current();
    // Once the practice is over there is nothing to deal.
    if (!problem)
        return;
    const ScreenId id = game_screen_for(problem->game_number);
    auto* board = context.navigator.find_as<PuzzleBoard>(id);
    // The board is reused only when it is already `current` and running the problem's game.
    // Otherwise the game settings are written before the screens change, so they are in place when
    // the new screen opens.
    if (fresh || board != &current || state.game_number != problem->game_number) {
        state.game_number = problem->game_number;
        state.time_trial_seconds = time_trial_length(problem->game_number);
        current.close_by_program();
        context.navigator.open(id);
        // The board is looked up again after opening. If none is found, no problem is dealt.
        board = context.navigator.find_as<PuzzleBoard>(id);
    }
    if (!board)
        return;

    PracticeTurn turn{{problem->numbers, problem->target, problem->dealt_unsolvable, problem->hint_text},
                      practice_progress_text(missed.position(), missed.turns().size()),
                      {}};
    // Only a turn with another problem after it gets a `next`: with 3 turns, position 1 has one (1
    // + 1 < 3) and position 2 does not.
    if (missed.position() + 1 < missed.turns().size())
        turn.next = [&context, board] { deal_current(context, *board, false); };
    board->practise(std::move(turn));
}

}  // namespace

void start_practice(AppContext& context, Screen& current)
{
    GameState& state = context.state;
    if (state.missed_problems.empty())
        return;
    // Practice is played alone.
    if (state.combat_mode) {
        // Leaving combat picks ten-problem mode unless a time trial is on, and sets the mode code
        // to match.
        state.combat_mode = false;
        state.ten_problem_mode = !state.time_trial_mode;
        state.game_mode_code = static_cast<int>(state.time_trial_mode ? GameModeCode::time_trial
                                                                       : GameModeCode::ten_problem);
    }
    // The practice is reset before the first deal, so `current()` points at the first missed
    // problem.
    state.missed_problems.begin_practice();
    deal_current(context, current, true);
}

void note_ended_problem(AppContext& context, const EndedProblem& problem)
{
    MissedProblems& missed = context.state.missed_problems;
    if (!problem.practice) {
        missed.note(problem);
        return;
    }
    // The window opens only when this outcome ends the practice. Outcomes arriving after it has
    // ended do not open it again.
    const bool was_practising = missed.practising();
    missed.practised(problem);
    if (was_practising && !missed.practising())
        context.navigator.open(ScreenId::practice);
}

}  // namespace quorvex
