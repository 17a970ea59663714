#include "app/roster.h"

#include "app/game_state.h"
#include "app/services.h"
#include "records/player_history.h"
#include "records/score_file.h"

namespace quorvex {

void build_roster_at_startup(GameState& state, Services& services)
{
    if (!ensure_score_file(services.working_directory)) {
        // Games would end without their records; better to say so at once.
        services.dialogs.exclamation(
            QStringLiteral("Scores Cannot Be Saved"),
            QStringLiteral("Quorvex cannot create or write its score file \"math.txt\" in this folder, so your "
                           "scores cannot be saved here.  You can still play, but no game will be recorded.  "
                           "To keep your scores, start Quorvex from a folder you are allowed to write to."));
    }
    // A file that exists but cannot be written still names its players.
    state.roster_names = roster_from_records(read_all_records(services.working_directory));
    state.roster_count = static_cast<int>(state.roster_names.size());
}

}  // namespace quorvex
