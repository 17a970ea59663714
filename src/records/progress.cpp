/*
 * Turns one player's score-file records into chart data. ProgressCollector keeps that player's
 * games split by mode in file order, and progress() groups them into one line per game number with
 * its average and rank. chart_top sizes the scale, and game_title and band_caption give the
 * labels. Positions and dates come from the order of add calls, so every record must be added
 * before progress is asked for.
 */
#include "records/progress.h"

#include "core/text.h"
#include "records/ranks.h"

#include <algorithm>
#include <map>

namespace quorvex {

namespace {

// The summary's average counts the last ten games.
constexpr int averaged_games = 10;

// Puzzles first by game and level, then the warm-ups from advanced (0) to
// the basic ones (-2 .. -5).
int line_order(int game_number)
{
    // Warm-ups map to 100 - n, so 0 gives 100 and -5 gives 105, and they sort after puzzle games.
    return game_number >= 1 ? game_number : 100 - game_number;
}

}  // namespace

std::string game_title(int game_number)
{
    if (game_number >= 1 && game_number <= 12) {
        // Each block of four games adds a number: game 6 gives 4 numbers, level 2.
        const int numbers = 3 + (game_number - 1) / 4;
        const int level = (game_number - 1) % 4 + 1;
        return fill(translate("quorvex::progress", "%1 Numbers, level %2"),
                    {std::to_string(numbers), std::to_string(level)});
    }
    switch (game_number) {
    case 0:
        return translate("quorvex::progress", "Advanced warm-up");
    case -1:
        return translate("quorvex::progress", "Intermediate warm-up");
    case -2:
        return translate("quorvex::progress", "Addition warm-up");
    case -3:
        return translate("quorvex::progress", "Subtraction warm-up");
    case -4:
        return translate("quorvex::progress", "Multiplication warm-up");
    case -5:
        return translate("quorvex::progress", "Division warm-up");
    default:
        return fill(translate("quorvex::progress", "Game %1"), {std::to_string(game_number)});
    }
}

std::string band_caption(int rank, bool time_trial)
{
    // The ladder caption after its lower bound: "  800   LEARNER" gives "LEARNER".
    const std::string caption = shown_ladder_caption(rank_table(time_trial).at(static_cast<std::size_t>(rank)));
    const std::string_view ladder = caption;
    // For "  800   LEARNER", digits is 2, the digit run ends at 5 and the name starts at 8. With
    // no digits, or nothing after them, each search gives npos and the whole caption is returned.
    const std::size_t digits = ladder.find_first_of("0123456789");
    const std::size_t name = ladder.find_first_not_of(' ', ladder.find_first_not_of("0123456789", digits));
    return std::string(name == std::string_view::npos ? ladder : ladder.substr(name));
}

ProgressCollector::ProgressCollector(std::string player)
    : player_(std::move(player))
{
}

void ProgressCollector::add(std::string_view player, std::string_view date, int game, bool time_trial, int score)
{
    if (player != player_)
        return;
    // Slot 0 holds ten-problem games and slot 1 holds time trials, each kept in file order, which
    // becomes the chart position.
    games_[time_trial ? 1 : 0].push_back({game, score, std::string(date)});
    last_time_trial_ = time_trial;
}

Progress ProgressCollector::progress(bool time_trial) const
{
    const std::vector<Game>& games = games_[time_trial ? 1 : 0];
    Progress progress;
    progress.time_trial = time_trial;
    progress.games = static_cast<int>(games.size());

    std::map<int, ProgressLine> lines;  // by line_order
    for (int position = 0; position < progress.games; ++position) {
        const Game& game = games[static_cast<std::size_t>(position)];
        // A date entry starts only where the date differs from the game before, so a date that
        // comes back after another date gets a new entry.
        if (progress.dates.empty() || progress.dates.back().second != game.date)
            progress.dates.emplace_back(position, game.date);
        // Games with the same number share one line, which is created on first use; the map's key
        // order orders the lines.
        ProgressLine& line = lines[line_order(game.game)];
        line.game_number = game.game;
        line.points.push_back({position, game.score});
        progress.highest = std::max(progress.highest, game.score);
    }

    for (auto& [order, line] : lines) {
        std::vector<int> scores;
        scores.reserve(line.points.size());
        for (const ProgressPoint& point : line.points)
            scores.push_back(point.score);
        line.average = summarise_scores(std::move(scores)).current_average;
        line.rank = rank_index(line.average, time_trial);
        const std::size_t counted = std::min<std::size_t>(line.points.size(), averaged_games);
        // Every line has at least one point. With 14 points, counted is 10 and average_from is the
        // position of points[4].
        line.average_from = line.points[line.points.size() - counted].position;
        progress.lines.push_back(std::move(line));
    }
    return progress;
}

int chart_top(const Progress& progress)
{
    // The top band's lower bound counts even when no score reaches it.
    const int highest_band = rank_table(progress.time_trial).back().lower_bound;
    const int highest = std::max(progress.highest, highest_band);
    // A tenth more, so the top band and the best score have room above them.
    const int with_room = highest + highest / 10;
    // This rounds up to a whole hundred: a highest of 850 gives 935, then 1000.
    return (with_room + 99) / 100 * 100;
}

}  // namespace quorvex
