#pragma once

#include "app/screen_id.h"

#include <string>
#include <vector>

namespace quorvex {
struct GameState;
}

namespace quorvex::testing {

// A long but realistic name: long enough to find every text that cannot hold it.
inline const std::string long_player_name = "Maximilian-Alexander Konstantinopoulos";

// Signs in as a player who has seen every tutorial, as the sign-in leaves the state.
void sign_in_as(GameState& state, const std::string& full_name);

// A score file history that fills every panel of the score summary and ends
// with a promotion, for every game a screen may show.
std::string history_of(const std::string& player);

// The game numbers a screen can be loaded with: the games it hosts, or the
// one game that leads to it.
std::vector<int> game_numbers_for(ScreenId id);

}  // namespace quorvex::testing
