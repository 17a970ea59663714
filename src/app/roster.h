#pragma once

namespace quorvex {

struct GameState;
struct Services;

// Makes sure the score file exists, then fills roster_names and roster_count
// with each player name of the file once, in order of first appearance.
void build_roster_at_startup(GameState& state, Services& services);

}  // namespace quorvex
