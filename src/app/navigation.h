#pragma once

#include "app/app_context.h"
#include "app/screen_id.h"

#include <QObject>

namespace quorvex {

class Screen;

// Moves between screens. Each function works on the shared game state as the
// screens hand over: the caller closes its own screen first where it leaves.

// A puzzle level picked from a Game menu: records that a level was chosen,
// sets game_number, closes `current` under program control, then shows the
// puzzle tutorial if it has not been seen, else continues as open_puzzle_level.
void choose_puzzle_level(AppContext& context, Screen& current, int game_number);

// The level dispatch for state.game_number from the tutorial check on (the
// sign-in of a returning player starts here): sets time_trial_seconds and
// opens the game, or the "No Solution Explanation" the first time a level with
// unsolvable problems comes up in the run.
void open_puzzle_level(AppContext& context);

// The intermediate (game_number -1) or advanced (0) warm-up: its tutorial the
// first time, the warm-up screen afterwards.
void open_warmup_entry(AppContext& context);

// The screen that plays state.game_number, without any detour.
void open_game_screen(AppContext& context);

// Closes `screen` under program control and opens it again, so that it
// restarts its game with the globals as they are now.
void reopen(AppContext& context, Screen& screen, ScreenId id);

// Keeps the shared game globals naming the game of the window the player is
// using. A help entry may point game_number at a warm-up while a game screen
// stays open behind the tutorial; when the player returns to that screen, its
// own game comes back: its game_number and time-trial length as it loaded, and
// its problem count as the player left it. remember() is called from the
// screen's load.
class OwnGameKeeper final : public QObject {
    Q_OBJECT
public:
    OwnGameKeeper(AppContext& context, QWidget& window);

    void remember();
    int own_game_number() const { return own_game_number_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    AppContext& context_;
    int own_game_number_ = 0;
    int own_time_trial_seconds_ = 0;
    int own_problem_number_ = 0;
    bool remembered_ = false;
};

}  // namespace quorvex
