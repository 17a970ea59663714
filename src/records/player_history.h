#pragma once

#include "records/score_file.h"

#include <filesystem>
#include <string>
#include <vector>

namespace quorvex {

// Each distinct player name once, in order of first appearance
// (case-sensitive).
std::vector<std::string> roster_from_records(const std::vector<ProblemRecord>& records);
// The same, straight from the score file in `directory`.
std::vector<std::string> read_roster(const std::filesystem::path& directory);

// What a returning player's records restore at sign-in.
struct RestoredPlayer {
    int last_game = 0;  // 0 when no record matched
    bool time_trial_mode = false;
    int hint_delay_seconds = 15;
    int games_played_count = 0;
    bool puzzle_instructions_seen = false;
    bool no_solution_explained = false;
    bool advanced_instructions_seen = false;
    bool intermediate_instructions_seen = false;
    bool time_trial_tried = false;
};

// Reads the records of `player` (exact, case-sensitive). The time-trial
// choice and hint delay keep the given current values when nothing matches; a
// last hint delay that the Hint Delay menu does not offer becomes 15 seconds.
RestoredPlayer restore_player(const std::vector<ProblemRecord>& records, const std::string& player,
                              bool current_time_trial_mode, int current_hint_delay_seconds);
// The same, straight from the score file in `directory`.
RestoredPlayer read_restored_player(const std::filesystem::path& directory, const std::string& player,
                                    bool current_time_trial_mode, int current_hint_delay_seconds);

}  // namespace quorvex
