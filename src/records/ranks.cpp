#include "records/ranks.h"

#include "core/captions.h"

#include <algorithm>
#include <cctype>
#include <functional>

namespace quorvex {

namespace {

constexpr std::array<std::string_view, rank_count> rank_words = {
    "novice", "player", "veteran", "calculator", "math pro", "math whiz", "math genius", "Einstein",
};

constexpr RankTable ten_problem_ranks = {{
    {0, "   0   NOVICE"},
    {800, "  800   LEARNER"},
    {900, "  900   VETERAN"},
    {1000, "  1000   CALCULATOR"},
    {1100, "  1100   MATH PRO"},
    {1150, "  1150   MATH WHIZ"},
    {1200, "  1200   MATH GENIUS"},
    {1230, "  1230   EINSTEIN"},
}};

constexpr RankTable time_trial_ranks = {{
    {0, "   0   NOVICE"},
    {150, "  150   LEARNER"},
    {300, "  300   VETERAN"},
    {450, "    450   CALCULATOR"},
    {600, "    600   MATH PRO"},
    {750, "    750   MATH WHIZ"},
    {1000, "  1000   MATH GENIUS"},
    {1250, "  1250   EINSTEN"},
}};

constexpr int counted_games = 10;

std::string level_caption(int level)
{
    return with_blank(level) + " LEVEL";
}

}  // namespace

const RankTable& rank_table(bool time_trial)
{
    return time_trial ? time_trial_ranks : ten_problem_ranks;
}

std::string_view rank_word(int index)
{
    return rank_words.at(static_cast<std::size_t>(index));
}

std::string rank_word_in_capitals(int index)
{
    std::string word(rank_word(index));
    for (char& c : word)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

int rank_index(double value, bool time_trial)
{
    const RankTable& table = rank_table(time_trial);
    int index = 0;
    for (int i = 0; i < rank_count; ++i)
        if (table[static_cast<std::size_t>(i)].lower_bound <= value)
            index = i;
    return index;
}

bool record_matches(const RecordView& record, std::string_view player, int game, bool time_trial)
{
    return record.player == player && record.game == game && record.time_trial == time_trial;
}

ScoreSummary summarise_scores(std::vector<int> scores)
{
    ScoreSummary summary;
    summary.scores = std::move(scores);
    const std::vector<int>& s = summary.scores;
    const auto n = static_cast<long long>(s.size());
    if (n == 0)
        return summary;
    summary.highest = *std::max_element(s.begin(), s.end());

    const long long last = std::min<long long>(n, counted_games);
    long long sum = 0;
    for (long long i = n - last; i < n; ++i)
        sum += s[static_cast<std::size_t>(i)];
    summary.current_average = static_cast<double>(sum) / static_cast<double>(last);

    if (n > counted_games) {
        long long before = 0;
        for (long long i = n - counted_games - 1; i < n - 1; ++i)
            before += s[static_cast<std::size_t>(i)];
        summary.previous_average =
            static_cast<int>(round_half_even(static_cast<double>(before) / counted_games));
    }
    return summary;
}

ScoreSummary summarise_scores(const std::vector<ProblemRecord>& records, const std::string& player, int game,
                              bool time_trial)
{
    std::vector<int> scores;
    for (const ProblemRecord& record : records)
        if (record_matches(view_of(record), player, game, time_trial))
            scores.push_back(record.score);
    return summarise_scores(std::move(scores));
}

ScoreSummary read_score_summary(const std::filesystem::path& directory, const std::string& player, int game,
                                bool time_trial)
{
    // Only this player's scores at this game and mode are kept.
    std::vector<int> scores;
    const bool read = for_each_record(directory, [&](const RecordView& record) {
        if (record_matches(record, player, game, time_trial))
            scores.push_back(record.score);
    });
    if (!read)
        scores.clear();
    return summarise_scores(std::move(scores));
}

std::string high_scores_text(const std::vector<int>& scores)
{
    std::vector<int> sorted = scores;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::string text = "Your Highest Scores:  ";
    const std::size_t shown = std::min<std::size_t>(sorted.size(), counted_games);
    for (std::size_t i = 0; i < shown; ++i)
        text += " " + plain(sorted[i]) + "   ";
    return text;
}

std::string last_games_caption(int n)
{
    return "YOUR LAST " + with_blank(std::min(n, counted_games)) + " GAME";
}

std::string last_games_rank_caption(int n)
{
    return "For Your Last " + with_blank(std::min(n, counted_games)) + " Games";
}

GameNaming game_naming(int game_number)
{
    switch (game_number) {
    case 0:
        return {"Warm-up Game", "Advanced", "Warm-up Game"};
    case -1:
        return {"Warm-up Game", "Intermediate ", "Intermediate Warm-up Game"};
    case -2:
        return {"Basic Warm-up Game", " Addition", "Basic Warm-up Game  - Addition"};
    case -3:
        return {"Basic Warm-up Game", " Subtraction", "Basic Warm-up Game  - Subtraction"};
    case -4:
        return {"Basic Warm-up Game", " Multiplication", "Basic Warm-up Game  - Multiplication"};
    case -5:
        return {"Basic Warm-up Game", " Division", "Basic Warm-up Game  - Division"};
    default:
        break;
    }
    if (game_number >= 1 && game_number <= 4)
        return {"3 Numbers Game", level_caption(game_number), "3 Numbers Puzzle Game"};
    if (game_number >= 5 && game_number <= 8)
        return {"4 Numbers Game", level_caption(game_number - 4), "4 Numbers Puzzle Game"};
    if (game_number >= 9 && game_number <= 12)
        return {"5 Numbers Game", level_caption(game_number - 8), "5 Numbers Puzzle Game"};
    return {};
}

std::string summary_window_title(int game_number, const std::string& player_name)
{
    return "Quorvex / " + game_naming(game_number).title_middle + " / " + player_name + " Playing";
}

std::optional<Promotion> find_promotion(const ScoreSummary& summary, bool time_trial)
{
    const int a = summary.previous_average;
    const double average = summary.current_average;
    if (a <= 0 || !(average > a))
        return std::nullopt;
    const Promotion promotion{rank_index(a, time_trial), rank_index(average, time_trial)};
    if (rank_word(promotion.old_rank) == rank_word(promotion.new_rank))
        return std::nullopt;
    return promotion;
}

std::string old_rank_text(int old_rank)
{
    return "Your old rank was " + rank_word_in_capitals(old_rank) + ".";
}

std::string new_rank_text(int new_rank)
{
    return "Your new rank is " + rank_word_in_capitals(new_rank) + ".";
}

void LadderAnimation::reset(int target)
{
    counter_ = 0;
    target_ = std::clamp(target, 0, rank_count - 1);
    rows_shown_.fill(true);
}

void LadderAnimation::tick()
{
    const int c = ++counter_;
    const int r = target_;
    auto row = [this](int index) -> bool& { return rows_shown_[static_cast<std::size_t>(index)]; };
    if (c <= r) {
        row(c - 1) = false;
        if (c >= 2)
            row(c - 2) = true;
    } else {
        if (r > 0)
            row(r - 1) = true;
        row(r) = c % 2 != 0;
    }
}

}  // namespace quorvex
