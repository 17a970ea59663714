#pragma once

#include <optional>
#include <string>

namespace quorvex {

enum class Player { p, q };

inline Player other(Player player)
{
    return player == Player::p ? Player::q : Player::p;
}

// The time limits of a turn, in seconds.
struct CombatLimits {
    int first_pick = 8;  // from the key press to the first number picked
    int answer = 40;     // from the first number to the end of the answer
    int steal = 15;      // for the other player to press their key
};

// What the board has to do after a call to the referee.
struct CombatCalls {
    std::string instruction;            // shown (transparent) when not empty
    bool clear_board = false;           // every row emptied, the given numbers back
    std::optional<bool> numbers_open;   // the given numbers take clicks, or no number does
    std::optional<bool> unsolvable_open;  // UNSOLVABLE takes clicks, or only beeps
    bool unsolvable_back = false;       // UNSOLVABLE shows again on its levels
    bool reveal = false;                // the problem is over: show the first step of the solution
};

// A player's box with the score under it, the frame around both and the
// invitation to press the key.
struct PlayerBox {
    int score = 0;
    bool has_turn = false;
    bool answering = false;  // has picked a number in this turn
    bool shown = false;      // the box and the score
    bool black = true;       // may press the key; light gray otherwise
    bool framed = false;
    bool invited = false;
};

// The referee of a combat game: whoever presses their key first must answer
// within fixed times; a wrong or slow answer costs a point and lets the other
// player steal once. It knows nothing of the board: the board tells it what
// the players did and carries out the calls it returns; the clocks are read
// from the times it is given.
class CombatReferee {
public:
    explicit CombatReferee(CombatLimits limits = {});

    // Both scores back to 0.
    void new_game();
    // A problem is being dealt: nothing of the players shows yet.
    void start_problem();
    // The problem is on the board: the players may press their keys.
    CombatCalls problem_live();

    // A key press; only "p", "P", "q" and "Q" may count.
    CombatCalls key(char key, double now);
    // The player with the turn picked a number.
    void number_picked(double now);
    // The player with the turn clicked the button of a wrong step.
    CombatCalls error_confirmed(double now);
    // The player with the turn named a solvable problem UNSOLVABLE.
    CombatCalls wrong_unsolvable(double now);
    // The player with the turn solved the problem or rightly named it UNSOLVABLE.
    void problem_won();
    // A click of Skip Problem.
    CombatCalls skip();
    // One secondary tick: the clocks; `error_showing` stops the answer clock.
    CombatCalls tick(double now, bool error_showing);

    const PlayerBox& box(Player player) const { return boxes_[index(player)]; }
    int score(Player player) const { return box(player).score; }
    std::optional<Player> turn() const;
    int buzz_count() const { return buzz_count_; }
    bool steal_time_running() const { return steal_time_running_; }
    bool key_preview() const { return key_preview_; }
    bool skip_offered() const { return skip_offered_; }
    // The countdown of the status bar, when it shows.
    const std::optional<std::string>& countdown() const { return countdown_; }

private:
    static int index(Player player) { return player == Player::p ? 0 : 1; }
    PlayerBox& box_of(Player player) { return boxes_[index(player)]; }
    void show_boxes();
    // Writes the countdown from `limit` into `caption` (untranslated, "%1"
    // for the seconds left); the seconds since `since`, rounded halves to even.
    long long count_down(const char* caption, int limit, double since, double now);
    CombatCalls lose_turn(Player player, double now, bool after_wrong_unsolvable);
    CombatCalls end_steal();
    void reveal_solution(CombatCalls& calls);
    // The invited players may no longer press their keys.
    void close_invitations(CombatCalls& calls);

    CombatLimits limits_;
    PlayerBox boxes_[2];
    int buzz_count_ = 0;
    double buzz_time_ = 0;
    double answer_start_time_ = 0;
    bool steal_time_running_ = false;
    double steal_start_time_ = 0;
    bool revealed_ = false;  // the solution is on view
    bool key_preview_ = false;
    bool skip_offered_ = false;
    std::optional<std::string> countdown_;
};

// "Sorry, Player P, you took too long to answer."
std::string too_slow_text(Player player);

// A player's score on the status bar in combat: "P's Score  2".
std::string combat_score_text(Player player, int score);

}  // namespace quorvex
