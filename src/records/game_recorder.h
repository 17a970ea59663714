#pragma once

namespace quorvex {

class Dialogs;
struct GameState;
struct Services;

// A scored game that has just ended, as a game screen announces it.
struct FinishedGame {
    int game_number = 0;
    bool time_trial = false;
    int score = 0;
    bool hint_used = false;
};

// Appends the game's record to the score file with the player's name, today's
// date and the current hint delay. The summary shows the game either way, so
// game_score is always set; games_played_count goes up only when the record
// was written, and the player is told when it was not. True when written.
bool record_finished_game(GameState& state, Services& services, const FinishedGame& game);

// A player about to start a fourth game who has never played a time trial is
// told of it. The count moves on, so the game screens suggest it only once.
void suggest_time_trial(GameState& state, Dialogs& dialogs);

}  // namespace quorvex
