#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvex {

// A short name of a game for lists and legends: "3 Numbers, level 2",
// "Addition warm-up".
std::string game_title(int game_number);

// The name of a rank band as its ladder row shows it ("LEARNER"); the
// chart's scale shows the bounds.
std::string band_caption(int rank, bool time_trial);

// One finished game on the chart.
struct ProgressPoint {
    int position = 0;  // among the player's games of this mode, from 0, in file order
    int score = 0;
};

// The games of one game and level.
struct ProgressLine {
    int game_number = 0;
    std::vector<ProgressPoint> points;
    // As the score summary counts them: the mean of the last ten (or fewer)
    // scores, its rank, and the position of the first of those games.
    double average = 0;
    int rank = 0;
    int average_from = 0;
};

// A player's games of one mode: the ten-problem games or the time trials,
// whose scores and ranks are not comparable.
struct Progress {
    bool time_trial = false;
    int games = 0;  // positions 0 .. games - 1
    // The positions where a new date begins, with that date ("MM-DD-YYYY").
    std::vector<std::pair<int, std::string>> dates;
    // One line per game and level played: puzzles by game and level, then
    // the warm-ups from advanced to basic.
    std::vector<ProgressLine> lines;
    int highest = 0;
};

// Collects one player's records as the score file is read, keeping only
// what the chart needs.
class ProgressCollector {
public:
    explicit ProgressCollector(std::string player);

    // A record of the file; records of other players (matched exactly, as
    // the score summary matches them) are passed over.
    void add(std::string_view player, std::string_view date, int game, bool time_trial, int score);

    bool played(bool time_trial) const { return !games_[time_trial ? 1 : 0].empty(); }
    // The mode of the player's last game; ten-problem when there is none.
    bool last_time_trial() const { return last_time_trial_; }

    Progress progress(bool time_trial) const;

private:
    struct Game {
        int game = 0;
        int score = 0;
        std::string date;
    };

    std::string player_;
    std::array<std::vector<Game>, 2> games_;
    bool last_time_trial_ = false;
};

// The value at the top of the chart: room above the highest score and the
// highest rank band, rounded up to a whole hundred.
int chart_top(const Progress& progress);

}  // namespace quorvex
