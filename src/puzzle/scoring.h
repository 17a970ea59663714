#pragma once

#include "app/game_state.h"

#include <optional>
#include <string>

namespace quorvex {

// The time bonus of a group of levels: F x (W - t) while t is below W.
struct TimeBonusRule {
    double window_seconds = 0;  // W
    double factor = 0;          // F
};

// What differs in the scoring of the puzzle games; three-number values.
struct ScoringParameters {
    TimeBonusRule lower_levels{25, 1.25};     // levels below first_upper_level
    TimeBonusRule upper_levels{65, 0.41666};  // first_upper_level and above
    int first_upper_level = 3;
    // Every tick writes a zero bonus before the running one, so once the
    // window has passed the text reads 0 instead of the last bonus shown.
    bool zero_bonus_first = false;
    // Every tick of an unsolved problem first writes a zero bonus and the
    // points, even after an error; the running bonus follows while it may.
    bool rewrites_texts_every_tick = false;
    int problems_per_game = 10;
    int combat_winning_score = 5;

    const TimeBonusRule& rule_for_level(int level) const
    {
        return level >= first_upper_level ? upper_levels : lower_levels;
    }
};

// The score of the problem on the board.
struct ProblemScore {
    int points = 100;              // problem_points
    bool bonus_forfeited = false;  // an error was made
    bool hint_taken = false;
    int last_bonus_shown = 0;
    int errors = 0;
    int hints_taken = 0;

    // What the score text shows: the last bonus counts without error or hint.
    int score() const { return bonus_forfeited || hint_taken ? points : points + last_bonus_shown; }
};

// The bonus t seconds into a problem, rounded halves to even; nothing once t
// reaches the window, where the texts are left as they were.
std::optional<int> time_bonus(const TimeBonusRule& rule, double seconds);

// Half the points, rounded halves to even (25 -> 12): the cost of an error,
// and of a hint from level 2 on.
int halve_points(int points);

struct GameProgress {
    int problem_number = 0;      // problems begun
    int trial_seconds_used = 0;  // whole seconds of the finished problems
    int time_trial_seconds = 0;
    int p_score = 0;
    int q_score = 0;
};

// Whether a new problem may begin (the start button's test).
bool game_goes_on(GameModeCode mode, const GameProgress& progress, const ScoringParameters& parameters);

// Whether the problem just finished ends the game.
bool game_is_over(GameModeCode mode, const GameProgress& progress, const ScoringParameters& parameters);

// The 20 percent bonus of a time trial played without hints: the whole part
// of 0.2 x the total.
int no_hint_bonus(int total);

// Left edge of a number on the bonus screen, so that the digits of the three
// numbers line up on the right.
int bonus_number_left(int number);

// Seconds left in a time trial while a problem is live.
int time_left(int time_trial_seconds, int trial_seconds_used, double seconds_since_start);

// "Player P", or "Player Q" when P has fewer points.
std::string combat_winner(int p_score, int q_score);

// Status bar texts.
std::string opening_time_bonus_text();          // at every problem start
std::string time_bonus_text(int bonus);         // while the bonus runs
std::string hint_time_bonus_text();             // after a hint
std::string forfeited_time_bonus_text();        // after an error
std::string score_text(int score);
std::string total_score_text(int total);
std::string average_score_text(int total, int problems);
std::string problem_number_text(int problem_number, int problems_per_game);
std::string combat_problem_number_text(int problem_number);
std::string time_left_text(int left);
std::string level_text(int level);

}  // namespace quorvex
