/*
 * Rank ladders and score summaries for both game modes. Two fixed tables of eight ascending lower
 * bounds drive rank_index, the chart bands and the promotion check. summarise_scores reduces a
 * player's scores to the highest, the mean of the last ten and the rounded mean of the ten before
 * the newest. The other two overloads only select scores with record_matches first. find_promotion
 * compares those two means through rank_index. The rest build translated captions, and
 * LadderAnimation steps the ladder rows on each timer tick.
 */
#include "records/ranks.h"

#include "core/captions.h"
#include "core/text.h"

#include <algorithm>
#include <functional>

namespace quorvex {

namespace {

// Indexed by rank, in the same order as both tables.
constexpr std::array<std::string_view, rank_count> rank_words = {
    "novice", "player", "veteran", "calculator", "math pro", "math whiz", "math genius", "Einstein",
};

// The same words as the promotion texts show them.
constexpr std::array<const char*, rank_count> rank_words_in_capitals = {
    QUORVEX_TEXT_NOOP("quorvex::ranks", "NOVICE"),      QUORVEX_TEXT_NOOP("quorvex::ranks", "PLAYER"),
    QUORVEX_TEXT_NOOP("quorvex::ranks", "VETERAN"),     QUORVEX_TEXT_NOOP("quorvex::ranks", "CALCULATOR"),
    QUORVEX_TEXT_NOOP("quorvex::ranks", "MATH PRO"),    QUORVEX_TEXT_NOOP("quorvex::ranks", "MATH WHIZ"),
    QUORVEX_TEXT_NOOP("quorvex::ranks", "MATH GENIUS"), QUORVEX_TEXT_NOOP("quorvex::ranks", "EINSTEIN"),
};

// Bounds must rise, because rank_index keeps the last bound not above the value.
constexpr RankTable ten_problem_ranks = {{
    {0, QUORVEX_TEXT_NOOP("quorvex::ranks", "   0   NOVICE")},
    {800, QUORVEX_TEXT_NOOP("quorvex::ranks", "  800   LEARNER")},
    {900, QUORVEX_TEXT_NOOP("quorvex::ranks", "  900   VETERAN")},
    {1000, QUORVEX_TEXT_NOOP("quorvex::ranks", "  1000   CALCULATOR")},
    {1100, QUORVEX_TEXT_NOOP("quorvex::ranks", "  1100   MATH PRO")},
    {1150, QUORVEX_TEXT_NOOP("quorvex::ranks", "  1150   MATH WHIZ")},
    {1200, QUORVEX_TEXT_NOOP("quorvex::ranks", "  1200   MATH GENIUS")},
    {1230, QUORVEX_TEXT_NOOP("quorvex::ranks", "  1230   EINSTEIN")},
}};

constexpr RankTable time_trial_ranks = {{
    {0, QUORVEX_TEXT_NOOP("quorvex::ranks", "   0   NOVICE")},
    {150, QUORVEX_TEXT_NOOP("quorvex::ranks", "  150   LEARNER")},
    {300, QUORVEX_TEXT_NOOP("quorvex::ranks", "  300   VETERAN")},
    {450, QUORVEX_TEXT_NOOP("quorvex::ranks", "    450   CALCULATOR")},
    {600, QUORVEX_TEXT_NOOP("quorvex::ranks", "    600   MATH PRO")},
    {750, QUORVEX_TEXT_NOOP("quorvex::ranks", "    750   MATH WHIZ")},
    {1000, QUORVEX_TEXT_NOOP("quorvex::ranks", "  1000   MATH GENIUS")},
    {1250, QUORVEX_TEXT_NOOP("quorvex::ranks", "  1250   EINSTEN")},
}};

// The number of most recent games that the averages and high-score list use.
constexpr int counted_games = 10;

std::string level_caption(int level)
{
    return fill(translate("quorvex::ranks", "%1 LEVEL"), {with_blank(level)});
}

}  // namespace

const RankTable& rank_table(bool time_trial)
{
    // Both tables are static constants, so the reference stays valid for the whole run.
    return time_trial ? time_trial_ranks : ten_problem_ranks;
}

std::string shown_ladder_caption(const RankBand& band)
{
    // The view is copied into a string so that c_str gives a terminated text.
    return translate("quorvex::ranks", std::string(band.ladder_caption).c_str());
}

std::string_view rank_word(int index)
{
    // at() throws std::out_of_range for an index outside 0 to 7.
    return rank_words.at(static_cast<std::size_t>(index));
}

std::string rank_word_in_capitals(int index)
{
    return translate("quorvex::ranks", rank_words_in_capitals.at(static_cast<std::size_t>(index)));
}

int rank_index(double value, bool time_trial)
{
    const RankTable& table = rank_table(time_trial);
    int index = 0;
    // Every band is checked, and the last one that matches wins. For example, 1120 in the
    // ten-problem table gives 4, and any value below 0 stays at 0.
    for (int i = 0; i < rank_count; ++i)
        if (table[static_cast<std::size_t>(i)].lower_bound <= value)
            index = i;
    return index;
}

bool record_matches(const RecordView& record, std::string_view player, int game, bool time_trial)
{
    // Names are compared byte for byte, with no case folding.
    return record.player == player && record.game == game && record.time_trial == time_trial;
}

ScoreSummary summarise_scores(std::vector<int> scores)
{
    ScoreSummary summary;
    summary.scores = std::move(scores);
    const std::vector<int>& s = summary.scores;
    const auto n = static_cast<long long>(s.size());
    // With no scores, highest and both averages stay 0.
    if (n == 0)
        return summary;
    summary.highest = *std::max_element(s.begin(), s.end());

    // The last up to ten scores are averaged; with 13 scores that is indices 3 to 12.
    const long long last = std::min<long long>(n, counted_games);
    long long sum = 0;
    for (long long i = n - last; i < n; ++i)
        sum += s[static_cast<std::size_t>(i)];
    summary.current_average = static_cast<double>(sum) / static_cast<double>(last);

    // The previous window is the ten games ending one before the newest; with 13 scores that is
    // indices 2 to 11.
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
    // Scores keep file order, so the last ten are the most recent.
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
    // A read that fails part way yields an empty summary, not a partial one.
    if (!read)
        scores.clear();
    return summarise_scores(std::move(scores));
}

std::string high_scores_text(const std::vector<int>& scores)
{
    // A sorted copy keeps the caller's file order intact, and only the top ten are listed.
    std::vector<int> sorted = scores;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    std::string scores_text;
    const std::size_t shown = std::min<std::size_t>(sorted.size(), counted_games);
    for (std::size_t i = 0; i < shown; ++i)
        scores_text += " " + plain(sorted[i]) + "   ";
    return fill(translate("quorvex::ranks", "Your Highest Scores:  %1"), {scores_text});
}

std::string last_games_caption(int n)
{
    // Counts above ten are shown as ten.
    return fill(translate("quorvex::ranks", "YOUR LAST %1 GAME"), {with_blank(std::min(n, counted_games))});
}

std::string last_games_rank_caption(int n)
{
    return fill(translate("quorvex::ranks", "For Your Last %1 Games"), {with_blank(std::min(n, counted_games))});
}

GameNaming game_naming(int game_number)
{
    const auto named = [](const char* level_label, const char* level_number_label, const char* title_middle) {
        return GameNaming{translate("quorvex::ranks", level_label), translate("quorvex::ranks", level_number_label),
                          translate("quorvex::ranks", title_middle)};
    };
    // Numbers 0 to -5 are the warm-up games. Numbers 1 to 12 are the puzzle games in groups of
    // four, with a level from 1 to 4; for example, 7 becomes "4 Numbers Game" at level 3.
    switch (game_number) {
    case 0:
        return named(QUORVEX_TEXT_NOOP("quorvex::ranks", "Warm-up Game"),
                     QUORVEX_TEXT_NOOP("quorvex::ranks", "Advanced"),
                     QUORVEX_TEXT_NOOP("quorvex::ranks", "Warm-up Game"));
    case -1:
        return named(QUORVEX_TEXT_NOOP("quorvex::ranks", "Warm-up Game"),
                     QUORVEX_TEXT_NOOP("quorvex::ranks", "Intermediate "),
                     QUORVEX_TEXT_NOOP("quorvex::ranks", "Intermediate Warm-up Game"));
    case -2:
        return named(QUORVEX_TEXT_NOOP("quorvex::ranks", "Basic Warm-up Game"),
                     QUORVEX_TEXT_NOOP("quorvex::ranks", " Addition"),
                     QUORVEX_TEXT_NOOP("quorvex::ranks", "Basic Warm-up Game  - Addition"));
    case -3:
        return named(QUORVEX_TEXT_NOOP("quorvex::ranks", "Basic Warm-up Game"),
                     QUORVEX_TEXT_NOOP("quorvex::ranks", " Subtraction"),
                     QUORVEX_TEXT_NOOP("quorvex::ranks", "Basic Warm-up Game  - Subtraction"));
    case -4:
        return named(QUORVEX_TEXT_NOOP("quorvex::ranks", "Basic Warm-up Game"),
                     QUORVEX_TEXT_NOOP("quorvex::ranks", " Multiplication"),
                     QUORVEX_TEXT_NOOP("quorvex::ranks", "Basic Warm-up Game  - Multiplication"));
    case -5:
        return named(QUORVEX_TEXT_NOOP("quorvex::ranks", "Basic Warm-up Game"),
                     QUORVEX_TEXT_NOOP("quorvex::ranks", " Division"),
                     QUORVEX_TEXT_NOOP("quorvex::ranks", "Basic Warm-up Game  - Division"));
    default:
        break;
    }
    const auto puzzle = [](const char* level_label, int level, const char* title_middle) {
        return GameNaming{translate("quorvex::ranks", level_label), level_caption(level),
                          translate("quorvex::ranks", title_middle)};
    };
    if (game_number >= 1 && game_number <= 4)
        return puzzle(QUORVEX_TEXT_NOOP("quorvex::ranks", "3 Numbers Game"), game_number,
                      QUORVEX_TEXT_NOOP("quorvex::ranks", "3 Numbers Puzzle Game"));
    if (game_number >= 5 && game_number <= 8)
        return puzzle(QUORVEX_TEXT_NOOP("quorvex::ranks", "4 Numbers Game"), game_number - 4,
                      QUORVEX_TEXT_NOOP("quorvex::ranks", "4 Numbers Puzzle Game"));
    if (game_number >= 9 && game_number <= 12)
        return puzzle(QUORVEX_TEXT_NOOP("quorvex::ranks", "5 Numbers Game"), game_number - 8,
                      QUORVEX_TEXT_NOOP("quorvex::ranks", "5 Numbers Puzzle Game"));
    // Any other number gets empty strings.
    return {};
}

std::string summary_window_title(int game_number, const std::string& player_name)
{
    return fill(translate("quorvex::ranks", "Quorvex / %1 / %2 Playing"),
                {game_naming(game_number).title_middle, player_name});
}

std::optional<Promotion> find_promotion(const ScoreSummary& summary, bool time_trial)
{
    const int a = summary.previous_average;
    const double average = summary.current_average;
    // There is no promotion without a previous average (0 up to ten games), or when the current
    // average is not strictly higher.
    if (a <= 0 || !(average > a))
        return std::nullopt;
    const Promotion promotion{rank_index(a, time_trial), rank_index(average, time_trial)};
    // Both averages in the same band means no promotion. For example, 1090 rising to 1105 in the
    // ten-problem mode gives 3 to 4.
    if (rank_word(promotion.old_rank) == rank_word(promotion.new_rank))
        return std::nullopt;
    return promotion;
}

std::string old_rank_text(int old_rank)
{
    return fill(translate("quorvex::ranks", "Your old rank was %1."), {rank_word_in_capitals(old_rank)});
}

std::string new_rank_text(int new_rank)
{
    return fill(translate("quorvex::ranks", "Your new rank is %1."), {rank_word_in_capitals(new_rank)});
}

void LadderAnimation::reset(int target)
{
    counter_ = 0;
    // The target is clamped to a valid row, 0 to 7.
    target_ = std::clamp(target, 0, rank_count - 1);
    rows_shown_.fill(true);
}

void LadderAnimation::tick()
{
    // While the counter is at most the target, tick c hides row c - 1 and shows row c - 2 again,
    // so one gap moves a row per tick. After that, row target - 1 is restored and the target row
    // shows on odd counts and hides on even ones. For example, target 2 hides row 0, then row 1,
    // then blinks row 2.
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
