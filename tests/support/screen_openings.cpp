/*
 * Test fixtures that set the program up for opening a screen. They provide a signed-in player with
 * every tutorial marked seen, a score-file text with records for each game from -5 to 12, and the
 * game numbers each screen is loaded with.
 */
#include "screen_openings.h"

#include "app/game_state.h"
#include "records/score_file.h"

namespace quorvex::testing {

void sign_in_as(GameState& state, const std::string& full_name)
{
    state.player_full_name = full_name;
    // The first name is everything before the first space; a name with no space gives npos to
    // substr, which keeps the whole name.
    state.player_name = full_name.substr(0, full_name.find(' '));
    state.puzzle_instructions_seen = true;
    state.no_solution_explained = true;
    state.intermediate_instructions_seen = true;
    state.advanced_instructions_seen = true;
}

std::string history_of(const std::string& player)
{
    std::string file;
    // Each game gets ten records scoring 750 and then one scoring 1500, so the last record of
    // every game is its best.
    for (int game = -5; game <= 12; ++game) {
        for (int i = 0; i < 10; ++i)
            file += format_record({player, "12-12-2026", game, false, 750, 15});
        file += format_record({player, "12-12-2026", game, false, 1500, 15});
    }
    return file;
}

std::vector<int> game_numbers_for(ScreenId id)
{
    switch (id) {
    case ScreenId::three_number: return {1, 2, 3, 4};
    case ScreenId::four_number: return {5, 6, 7, 8};
    case ScreenId::five_number: return {9, 10, 11, 12};
    case ScreenId::warmup: return {-5, -4, -3, -2, -1, 0};
    case ScreenId::warmup_tutorial: return {-1, 0};
    case ScreenId::scores: return {1, 5, 9, -5, -1, 0};
    case ScreenId::no_solution: return {3, 7};
    default: return {1};
    }
}

}  // namespace quorvex::testing
