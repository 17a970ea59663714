/*
 * Writes a finished game to the score file and updates the player's counters, and warns the player
 * through a dialog when the write fails. It also makes the one-time suggestion to try a time
 * trial.
 */
#include "records/game_recorder.h"

#include "app/game_state.h"
#include "app/services.h"
#include "records/score_file.h"

#include <QCoreApplication>

namespace quorvex {

bool record_finished_game(GameState& state, Services& services, const FinishedGame& game)
{
    const ProblemRecord record{state.player_full_name,
                               format_date(services.clock.today()),
                               game.game_number,
                               game.time_trial,
                               game.score,
                               state.hint_delay_seconds};
    // This is set before the write, so the summary has the score even when the file cannot be
    // written.
    state.game_score = game.score;
    if (append_record(services.working_directory, record)) {
        // Only written records are counted, matching restore_player, which counts one game per
        // record in the file.
        state.games_played_count += 1;
        return true;
    }
    services.dialogs.exclamation(
        QCoreApplication::translate("quorvex::records", "Score Not Saved"),
        QCoreApplication::translate("quorvex::records",
                                    "Sorry, your score could not be saved.  The score file \"math.txt\" could not be "
                                    "written in this folder."));
    return false;
}

void suggest_time_trial(GameState& state, Dialogs& dialogs)
{
    // This fires only at exactly three games and only if no time trial has been played.
    if (state.time_trial_tried || state.games_played_count != 3)
        return;
    dialogs.information(
        QCoreApplication::translate("quorvex::records", "Try the time-trial game."),
        QCoreApplication::translate("quorvex::records",
                                    "You haven't tried playing the time-trial game yet.  Many players find that game "
                                    "more exciting than the ten-problem game.  To play the time trial game, go to "
                                    "'Options' on the menu bar."));
    // Moving the count past three keeps the check above from ever firing again.
    state.games_played_count += 1;
}

}  // namespace quorvex
