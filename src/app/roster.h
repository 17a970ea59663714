#pragma once

#include <filesystem>
#include <future>
#include <string>
#include <vector>

namespace quorvex {

struct GameState;
struct Services;

// Makes sure the score file exists, and says so once when it cannot be
// written. False in that case.
bool prepare_score_file(Services& services);

// Makes sure the score file exists, then fills roster_names and roster_count
// with each player name of the file once, in order of first appearance.
void build_roster_at_startup(GameState& state, Services& services);

// The roster read from the score file on a thread of its own at a lower
// priority, so that a large file holds up neither the first window nor the
// splash animation.
class RosterReading {
public:
    explicit RosterReading(std::filesystem::path directory);
    ~RosterReading();
    RosterReading(const RosterReading&) = delete;
    RosterReading& operator=(const RosterReading&) = delete;

    // Waits for the reading to end, then fills roster_names and roster_count.
    void finish(GameState& state);

private:
    std::filesystem::path directory_;
    std::future<std::vector<std::string>> names_;
};

}  // namespace quorvex
