#pragma once

#include "app/screen_id.h"

namespace quorvex {

struct GameState;

// Time-trial length of a puzzle game: 150 s for the three-number levels
// (game_number 1..4), 240 s for the four- and five-number levels (5..12).
// Warm-ups set their own length when their screen loads; 0 here.
int time_trial_length(int game_number);

// The screen that plays game_number: the warm-up screen for 0 and below, the
// three-, four- or five-number screen for 1..4, 5..8, 9..12.
ScreenId game_screen_for(int game_number);

// A level of the three- or four-number game that deals unsolvable problems.
bool is_no_solution_level(int game_number);

// The level dispatch once the puzzle tutorial is out of the way: sets
// time_trial_seconds for state.game_number and returns the screen to open,
// which is the "No Solution Explanation" the first time a level 3 or 4 of the
// three- or four-number game comes up in the run (it marks that as done).
ScreenId route_puzzle_level(GameState& state);

}  // namespace quorvex
