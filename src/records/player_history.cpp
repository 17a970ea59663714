#include "records/player_history.h"

#include "app/game_state.h"

#include <unordered_set>

namespace quorvex {

std::vector<std::string> roster_from_records(const std::vector<ProblemRecord>& records)
{
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    for (const ProblemRecord& record : records)
        if (seen.insert(record.player).second)
            names.push_back(record.player);
    return names;
}

RestoredPlayer restore_player(const std::vector<ProblemRecord>& records, const std::string& player,
                              bool current_time_trial_mode, int current_hint_delay_seconds)
{
    RestoredPlayer restored;
    restored.time_trial_mode = current_time_trial_mode;
    restored.hint_delay_seconds = current_hint_delay_seconds;
    for (const ProblemRecord& record : records) {
        if (record.player != player)
            continue;
        restored.last_game = record.game;
        restored.time_trial_mode = record.time_trial;
        // A delay no menu entry shows came from an edited file; its scores
        // still count, but hints come after the usual delay.
        restored.hint_delay_seconds = hint_delay_on_menu(record.hint_delay) ? record.hint_delay : default_hint_delay;
        ++restored.games_played_count;
        if (record.game > 0)
            restored.puzzle_instructions_seen = true;
        if (record.time_trial)
            restored.time_trial_tried = true;
        if (record.game == 0)
            restored.advanced_instructions_seen = true;
        if (record.game == -1)
            restored.intermediate_instructions_seen = true;
        if (record.game == 3 || record.game == 4 || record.game == 7 || record.game == 8)
            restored.no_solution_explained = true;
    }
    return restored;
}

}  // namespace quorvex
