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
    bool& seen = state.game_number == 0 ? state.advanced_instructions_seen : state.intermediate_instructions_seen;
    if (seen) {
        context.navigator.open(ScreenId::warmup);
        return;
    }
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

GameNumberKeeper::GameNumberKeeper(AppContext& context, QWidget& window)
    : QObject(&window)
    , context_(context)
{
    window.installEventFilter(this);
}

void GameNumberKeeper::remember()
{
    own_game_number_ = context_.state.game_number;
    remembered_ = true;
}

bool GameNumberKeeper::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && remembered_)
        context_.state.game_number = own_game_number_;
    return QObject::eventFilter(watched, event);
}

}  // namespace quorvex
