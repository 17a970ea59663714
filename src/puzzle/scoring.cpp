/*
 * Computes the puzzle games' scores, bonuses and end-of-game tests, and builds the translated
 * status bar texts. Every function is stateless: callers pass in the current GameProgress and
 * ScoringParameters and get back a number, a yes or no, or a string. game_goes_on is the test
 * before a problem starts, and game_is_over the test after one ends. The text functions fill a
 * translated template with the numbers as with_blank or plain writes them.
 */
#include "puzzle/scoring.h"

#include "core/captions.h"
#include "core/text.h"

namespace quorvex {

std::optional<int> time_bonus(const TimeBonusRule& rule, double seconds)
{
    // From t equal to W on, the result is empty rather than a bonus of zero.
    if (seconds >= rule.window_seconds)
        return std::nullopt;
    // With the lower rule (W 25, F 1.25) at t = 23 the product is 1.25 × 2 = 2.5, which rounds to
    // the even 2.
    return static_cast<int>(round_half_even(rule.factor * (rule.window_seconds - seconds)));
}

int halve_points(int points)
{
    return static_cast<int>(round_half_even(points / 2.0));
}

bool game_goes_on(GameModeCode mode, const GameProgress& progress, const ScoringParameters& parameters)
{
    switch (mode) {
    case GameModeCode::time_trial:
        return progress.trial_seconds_used < progress.time_trial_seconds;
    case GameModeCode::combat:
        return progress.p_score < parameters.combat_winning_score && progress.q_score < parameters.combat_winning_score;
    case GameModeCode::ten_problem:
        break;
    }
    // Ten-problem mode, and any mode not listed, uses the problem count; this test still passes
    // when problem_number equals problems_per_game.
    return progress.problem_number <= parameters.problems_per_game;
}

bool game_is_over(GameModeCode mode, const GameProgress& progress, const ScoringParameters& parameters)
{
    switch (mode) {
    case GameModeCode::time_trial:
        return progress.trial_seconds_used >= progress.time_trial_seconds;
    case GameModeCode::combat:
        // Combat ends only when a score equals combat_winning_score exactly.
        return progress.p_score == parameters.combat_winning_score ||
               progress.q_score == parameters.combat_winning_score;
    case GameModeCode::ten_problem:
        break;
    }
    return progress.problem_number == parameters.problems_per_game;
}

int no_hint_bonus(int total)
{
    // A total of 137 gives 27.4, so 27.
    return static_cast<int>(whole_part(0.2 * total));
}

int bonus_number_left(int number)
{
    if (number < 10)
        return 413;
    if (number < 100)
        return 402;
    if (number < 1000)
        return 392;
    return 381;  // where the labels stand on the bonus screen
}

int time_left(int time_trial_seconds, int trial_seconds_used, double seconds_since_start)
{
    // A 120-second trial with 45 seconds used, 12.7 seconds into the problem, leaves 75 − 12 = 63;
    // the result can fall below zero.
    return (time_trial_seconds - trial_seconds_used) - static_cast<int>(whole_part(seconds_since_start));
}

namespace {

// The status bar's time bonus; `bonus` as it is written there.
std::string time_bonus_caption(const std::string& bonus)
{
    return fill(translate("quorvex::scoring", "Time Bonus %1"), {bonus});
}

}  // namespace

std::string combat_winner(int p_score, int q_score)
{
    // Equal scores name Player P.
    return p_score < q_score ? translate("quorvex::scoring", "Player Q") : translate("quorvex::scoring", "Player P");
}

std::string opening_time_bonus_text()
{
    return time_bonus_caption("25");
}

std::string time_bonus_text(int bonus)
{
    return time_bonus_caption(with_blank(bonus));
}

std::string hint_time_bonus_text()
{
    return time_bonus_caption(" 0");
}

std::string forfeited_time_bonus_text()
{
    return time_bonus_caption("0");
}

std::string score_text(int score)
{
    return fill(translate("quorvex::scoring", "Score %1"), {with_blank(score)});
}

std::string total_score_text(int total)
{
    return fill(translate("quorvex::scoring", "Total Score  %1"), {plain(total)});
}

std::string average_score_text(int total, int problems)
{
    // No problems gives an empty text rather than a division by zero.
    if (problems <= 0)
        return {};
    // Ten problems totalling 457 give 45.7, shown as 45.
    return fill(translate("quorvex::scoring", "Average Score%1"),
                {with_blank(whole_part(static_cast<double>(total) / problems))});
}

std::string problem_number_text(int problem_number, int problems_per_game)
{
    return fill(translate("quorvex::scoring", "Problem %1 of %2"),
                {with_blank(problem_number), plain(problems_per_game)});
}

std::string combat_problem_number_text(int problem_number)
{
    return fill(translate("quorvex::scoring", "Problem %1"), {with_blank(problem_number)});
}

std::string time_left_text(int left)
{
    return fill(translate("quorvex::scoring", "Time Left%1"), {left > 0 ? with_blank(left) : std::string(" 0")});
}

std::string level_text(int level)
{
    return fill(translate("quorvex::scoring", "Level %1"), {with_blank(level)});
}

}  // namespace quorvex
