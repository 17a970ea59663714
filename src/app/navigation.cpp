/*
 * Moves the player between screens by setting fields of the shared game state and asking the
 * navigator to open a screen id. Only choose_puzzle_level and reopen close a screen themselves.
 * OwnGameKeeper watches one window: after remember() it saves that window's game number,
 * time-trial length and problem number, updates the problem number when the window loses focus,
 * and writes all three back when the window is activated again.
 */
#include "app/navigation.h"

#include "app/game_state.h"
#include "app/level_dispatch.h"
#include "app/navigator.h"
#include "app/screen.h"

#include <QEvent>
#include <QWidget>

namespace quorvex {

void choose_puzzle_level(AppContext& context, Screen& current, int game_number)
{
    GameState& state = context.state;
    state.no_level_chosen_yet = false;
    state.game_number = game_number;
    // The current screen closes before the next opens, and game_number is already set for
    // whichever screen loads next.
    current.close_by_program();
    if (!state.puzzle_instructions_seen) {
        context.navigator.open(ScreenId::puzzle_tutorial);
        return;
    }
    open_puzzle_level(context);
}

void open_puzzle_level(AppContext& context)
{
    context.navigator.open(route_puzzle_level(context.state));
}

void open_warmup_entry(AppContext& context)
{
    GameState& state = context.state;
    // A reference to the flag itself: game_number 0 picks the advanced flag, any other value the
    // intermediate one.
    bool& seen = state.game_number == 0 ? state.advanced_instructions_seen : state.intermediate_instructions_seen;
    if (seen) {
        context.navigator.open(ScreenId::warmup);
        return;
    }
    // Set before the tutorial opens, so the next call for the same level goes straight to the
    // warm-up.
    seen = true;
    context.navigator.open(ScreenId::warmup_tutorial);
}

void open_game_screen(AppContext& context)
{
    context.navigator.open(game_screen_for(context.state.game_number));
}

void reopen(AppContext& context, Screen& screen, ScreenId id)
{
    screen.close_by_program();
    context.navigator.open(id);
}

OwnGameKeeper::OwnGameKeeper(AppContext& context, QWidget& window)
    : QObject(&window)
    , context_(context)
{
    window.installEventFilter(this);
}

void OwnGameKeeper::remember()
{
    own_game_number_ = context_.state.game_number;
    own_time_trial_seconds_ = context_.state.time_trial_seconds;
    own_problem_number_ = context_.state.problem_number;
    remembered_ = true;
}

bool OwnGameKeeper::eventFilter(QObject* watched, QEvent* event)
{
    // Before remember() the stored values are still zero, so the keeper does nothing that could
    // overwrite the state.
    if (!remembered_)
        return QObject::eventFilter(watched, event);
    GameState& state = context_.state;
    if (event->type() == QEvent::WindowDeactivate) {
        // Only while this window's own game is current: a hand-over may
        // already have pointed the globals elsewhere.
        if (state.game_number == own_game_number_)
            own_problem_number_ = state.problem_number;
    } else if (event->type() == QEvent::WindowActivate) {
        // For example, a window that remembered game 3 while a help entry set game_number to 0
        // puts 3 back when the player returns to it.
        state.game_number = own_game_number_;
        state.time_trial_seconds = own_time_trial_seconds_;
        state.problem_number = own_problem_number_;
    }
    // The event is never consumed; the window still handles activation as usual.
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvex
