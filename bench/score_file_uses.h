#pragma once

// The three readings of the score file, each as the program makes it.
#include "records/player_history.h"
#include "records/ranks.h"
#include "records/score_file.h"
#include "score_file_fixture.h"

#include <filesystem>

namespace bench {

// Start-up: the roster of player names.
inline auto read_roster(const std::filesystem::path& directory)
{
    return quorvex::read_roster(directory);
}

// The score summary of one player, game and mode.
inline auto read_summary(const std::filesystem::path& directory)
{
    return quorvex::read_score_summary(directory, returning_player, summary_game, summary_time_trial);
}

// A returning player's sign-in.
inline auto read_sign_in(const std::filesystem::path& directory)
{
    return quorvex::read_restored_player(directory, returning_player, false, 15);
}

}  // namespace bench
