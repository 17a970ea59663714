#pragma once

#include "records/score_file.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

inline constexpr int rank_count = 8;

// One band of a rank ladder: from its lower bound up to the next band's.
struct RankBand {
    int lower_bound;
    std::string_view ladder_caption;  // as the ladder rows show it, blanks included
};

using RankTable = std::array<RankBand, rank_count>;

// The ladder of the ten-problem game or of the time trial.
const RankTable& rank_table(bool time_trial);

// A band's caption as the ladder rows show it, in the player's language.
std::string shown_ladder_caption(const RankBand& band);

// The word of a rank in the promotion texts ("novice" .. "Einstein"); the
// same in both modes.
std::string_view rank_word(int index);
std::string rank_word_in_capitals(int index);

// The last band whose lower bound is not above the value (0 below every band).
int rank_index(double value, bool time_trial);

// A record of this player (exact), game and mode.
bool record_matches(const RecordView& record, std::string_view player, int game, bool time_trial);

// What the score summary shows for one player, game and mode.
struct ScoreSummary {
    std::vector<int> scores;      // in file order
    int highest = 0;              // 0 without scores
    double current_average = 0;   // mean of the last ten (or fewer)
    int previous_average = 0;     // mean of the ten before the last, rounded; 0 up to ten games
    int count() const { return static_cast<int>(scores.size()); }
};

ScoreSummary summarise_scores(std::vector<int> scores);
ScoreSummary summarise_scores(const std::vector<ProblemRecord>& records, const std::string& player, int game,
                              bool time_trial);
// The same, straight from the score file in `directory`.
ScoreSummary read_score_summary(const std::filesystem::path& directory, const std::string& player, int game,
                                bool time_trial);

// "Your Highest Scores:  " and the ten highest, each as " digits   ".
std::string high_scores_text(const std::vector<int>& scores);

// "YOUR LAST  10 GAME" and "For Your Last  10 Games" for n games (at most 10 counted).
std::string last_games_caption(int n);
std::string last_games_rank_caption(int n);

// How the summary names a game.
struct GameNaming {
    std::string level_label;
    std::string level_number_label;
    std::string title_middle;
};

GameNaming game_naming(int game_number);

// "Quorvex / <game> / <player> Playing".
std::string summary_window_title(int game_number, const std::string& player_name);

// The average climbed into a higher rank: only with a previous average, a
// higher current one and a different rank word.
struct Promotion {
    int old_rank = 0;
    int new_rank = 0;
};

std::optional<Promotion> find_promotion(const ScoreSummary& summary, bool time_trial);

std::string old_rank_text(int old_rank);
std::string new_rank_text(int new_rank);

// One ladder's animation on the summary timer: a gap climbs down from the
// lowest rank one row per tick until it reaches the target rank, whose row
// then blinks.
class LadderAnimation {
public:
    // Counter back to 0, every row shown.
    void reset(int target);
    void tick();

    int counter() const { return counter_; }
    int target() const { return target_; }
    const std::array<bool, rank_count>& rows_shown() const { return rows_shown_; }

private:
    int counter_ = 0;
    int target_ = 0;
    std::array<bool, rank_count> rows_shown_{true, true, true, true, true, true, true, true};
};

}  // namespace quorvex
