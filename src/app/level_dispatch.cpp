/*
 * Maps a puzzle game_number to its time-trial length and its screen, and routes a chosen level
 * through the no-solution explanation once per run.
 */
#include "app/level_dispatch.h"

#include "app/game_state.h"

namespace quorvex {

int time_trial_length(int game_number)
{
    if (game_number >= 1 && game_number <= 4)
        return 150;
    if (game_number >= 5 && game_number <= 12)
        return 240;
    return 0;
}

ScreenId game_screen_for(int game_number)
{
    if (game_number <= 0)
        return ScreenId::warmup;
    if (game_number <= 4)
        return ScreenId::three_number;
    if (game_number <= 8)
        return ScreenId::four_number;
    return ScreenId::five_number;
}

bool is_no_solution_level(int game_number)
{
    return game_number == 3 || game_number == 4 || game_number == 7 || game_number == 8;
}

ScreenId route_puzzle_level(GameState& state)
{
    // Set before the check below, so the length is in place even when the explanation screen opens
    // first.
    state.time_trial_seconds = time_trial_length(state.game_number);
    // The flag is set on the first match: game_number 7 opens no_solution once, then the
    // four-number screen every later time.
    if (is_no_solution_level(state.game_number) && !state.no_solution_explained) {
        state.no_solution_explained = true;
        return ScreenId::no_solution;
    }
    return game_screen_for(state.game_number);
}

}  // namespace quorvex
