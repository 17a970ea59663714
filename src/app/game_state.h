#pragma once

#include "puzzle/missed_problems.h"

#include <string>
#include <vector>

namespace quorvex {

// The game modes, numbered as game_mode_code numbers them.
enum class GameModeCode { ten_problem = 1, time_trial = 2, combat = 3 };

// The state every screen shares, under the names the screens use. Values are
// those the program starts with; the splash screen sets the defaults again.
struct GameState {
    // -5..-2 basic warm-up (Addition, Subtraction, Multiplication, Division),
    // -1 intermediate warm-up, 0 advanced warm-up, 1..4 / 5..8 / 9..12 the
    // levels of the three-, four- and five-number games.
    int game_number = -1;
    bool time_trial_mode = false;
    bool ten_problem_mode = true;
    bool combat_mode = false;
    int game_mode_code = 1;  // 1 ten-problem, 2 time trial, 3 combat
    int time_trial_seconds = 0;
    int hint_delay_seconds = 15;  // 5..60, or 1000 for "No Hint"
    bool sound_on = true;

    std::string player_full_name;
    std::string player_name;

    bool puzzle_instructions_seen = false;
    bool no_solution_explained = false;
    bool intermediate_instructions_seen = false;
    bool advanced_instructions_seen = false;
    bool time_trial_tried = false;

    int games_played_count = 0;
    int problem_number = 0;
    int game_score = 0;

    // Distinct player names of the score file in order of first appearance.
    std::vector<std::string> roster_names;
    int roster_count = 0;

    bool no_level_chosen_yet = true;
    bool score_summary_shown = false;

    // The problems of this run to practise again.
    MissedProblems missed_problems;
};

inline constexpr int no_hint_delay = 1000;
inline constexpr int default_hint_delay = 15;

// The delays the Hint Delay menu offers: 5 to 60 seconds in steps of 5, or
// "No Hint".
constexpr bool hint_delay_on_menu(int seconds)
{
    return seconds == no_hint_delay || (seconds >= 5 && seconds <= 60 && seconds % 5 == 0);
}

inline GameModeCode game_mode(const GameState& state)
{
    return static_cast<GameModeCode>(state.game_mode_code);
}

}  // namespace quorvex
