#include "app/roster.h"

#include "app/game_state.h"
#include "app/services.h"

namespace quorvex {

void build_roster_at_startup(GameState& state, Services& services)
{
    // The score file arrives with sign-in; until then the roster stays empty.
    (void)services;
    state.roster_names.clear();
    state.roster_count = 0;
}

}  // namespace quorvex
