/*
 * Implements the combat rules over two PlayerBox records, a few flags and clocks read from the
 * times the caller passes in, with no widgets involved. The board calls new_game, then
 * start_problem and problem_live for each problem. It then reports keys, picks, errors and wins,
 * and calls tick with the current time; each call returns the CombatCalls the board must carry
 * out. A buzz starts the first_pick clock, and the first pick switches to the answer clock. A lost
 * turn costs a point and, after the first buzz only, opens a steal window for the rival; otherwise
 * the solution is revealed.
 */
#include "puzzle/combat_referee.h"

#include "core/captions.h"
#include "core/text.h"

#include <algorithm>

namespace quorvex {

namespace {

// Matches upper and lower case; any other key gives nullopt, which key() ignores.
std::optional<Player> player_of(char key)
{
    switch (key) {
    case 'p':
    case 'P':
        return Player::p;
    case 'q':
    case 'Q':
        return Player::q;
    default:
        return std::nullopt;
    }
}

const char* letter(Player player)
{
    return player == Player::p ? "P" : "Q";
}

// The countdowns of the status bar, the seconds in place of "%1".
constexpr const char* time_left_caption = QUORVEX_TEXT_NOOP("quorvex::combat", "Time Left %1");
// Left untranslated here because count_down translates the caption each time it writes it.
constexpr const char* steal_time_caption = QUORVEX_TEXT_NOOP("quorvex::combat", "Steal Time %1");

}  // namespace

std::string too_slow_text(Player player)
{
    return fill(translate("quorvex::combat", "Sorry, Player %1, you took too long to answer."), {letter(player)});
}

std::string combat_score_text(Player player, int score)
{
    return fill(translate("quorvex::combat", "%1's Score  %2"), {letter(player), plain(score)});
}

CombatReferee::CombatReferee(CombatLimits limits)
    : limits_(limits)
{
}

void CombatReferee::new_game()
{
    for (PlayerBox& box : boxes_)
        box.score = 0;
    start_problem();
}

void CombatReferee::start_problem()
{
    // Everything but the score goes back to the defaults: no turn, black (may buzz), hidden and
    // not framed.
    for (PlayerBox& box : boxes_)
        box = PlayerBox{box.score};
    buzz_count_ = 0;
    steal_time_running_ = false;
    revealed_ = false;
    key_preview_ = false;
    skip_offered_ = false;
    countdown_.reset();
}

CombatCalls CombatReferee::problem_live()
{
    for (PlayerBox& box : boxes_) {
        box.shown = true;
        box.invited = true;
    }
    // The numbers and UNSOLVABLE stay closed until somebody buzzes.
    skip_offered_ = true;
    // Keys count from now on, not while the problem is being dealt.
    key_preview_ = true;
    CombatCalls calls;
    calls.numbers_open = false;
    calls.unsolvable_open = false;
    return calls;
}

std::optional<Player> CombatReferee::turn() const
{
    if (box(Player::p).has_turn)
        return Player::p;
    if (box(Player::q).has_turn)
        return Player::q;
    return std::nullopt;
}

CombatCalls CombatReferee::key(char key, double now)
{
    const std::optional<Player> player = player_of(key);
    // Ignored before problem_live, during a turn and after the solution is revealed, all of which
    // leave key_preview_ false.
    if (!player || !key_preview_)
        return {};
    PlayerBox& own = box_of(*player);
    PlayerBox& rival = box_of(other(*player));
    // A player who holds the turn, or who went gray after losing it in this problem, cannot buzz
    // again.
    if (own.has_turn || !own.black)
        return {};

    CombatCalls calls;
    calls.unsolvable_open = true;
    skip_offered_ = false;
    steal_time_running_ = false;
    key_preview_ = false;  // no other key counts now
    // Counts the buzzes in this problem; lose_turn offers a steal only when this is 1.
    ++buzz_count_;

    own.has_turn = true;
    rival.has_turn = false;
    buzz_time_ = now;
    count_down(time_left_caption, limits_.first_pick, buzz_time_, now);

    own.framed = true;
    own.shown = true;
    // The rival goes gray while this player holds the turn.
    rival.black = false;
    own.invited = false;
    rival.invited = false;
    calls.instruction =
        *player == Player::q
            ? translate("quorvex::combat", "Player Q please click on the first number of your solution.")
            : translate("quorvex::combat", "Player P please click on first number of your solution.");
    calls.numbers_open = true;
    return calls;
}

void CombatReferee::number_picked(double now)
{
    const std::optional<Player> player = turn();
    if (!player)
        return;
    for (PlayerBox& box : boxes_) {
        box.shown = false;
        box.framed = false;
        box.invited = false;
    }
    PlayerBox& own = box_of(*player);
    // Only the first pick starts the answer clock; later picks do not restart it.
    if (!own.answering) {
        own.answering = true;
        answer_start_time_ = now;
    }
}

CombatCalls CombatReferee::error_confirmed(double now)
{
    if (const std::optional<Player> player = turn())
        return lose_turn(*player, now, false);
    // With nobody holding a turn, the only effect is a cleared board.
    CombatCalls calls;
    calls.clear_board = true;
    return calls;
}

CombatCalls CombatReferee::wrong_unsolvable(double now)
{
    if (const std::optional<Player> player = turn())
        return lose_turn(*player, now, true);
    return {};
}

void CombatReferee::problem_won()
{
    const std::optional<Player> player = turn();
    if (!player)
        return;
    PlayerBox& own = box_of(*player);
    own.score += 1;
    own.has_turn = false;
    own.answering = false;
    key_preview_ = false;
    countdown_.reset();
}

CombatCalls CombatReferee::skip()
{
    if (!skip_offered_)
        return {};
    skip_offered_ = false;
    CombatCalls calls;
    close_invitations(calls);
    reveal_solution(calls);
    return calls;
}

CombatCalls CombatReferee::tick(double now, bool error_showing)
{
    if (steal_time_running_) {
        // Ends once the rounded seconds exceed the limit: with steal 15, 15.4 s rounds to 15 and
        // the window continues, while 15.5 s rounds to 16 and it ends.
        if (count_down(steal_time_caption, limits_.steal, steal_start_time_, now) > limits_.steal)
            return end_steal();
        return {};
    }
    const std::optional<Player> player = turn();
    if (!player) {
        countdown_.reset();
        return {};
    }
    long long elapsed = 0;
    int limit = 0;
    // Before the first pick the first_pick clock runs from the buzz; after it, the answer clock
    // runs from the first pick.
    if (!box(*player).answering) {
        limit = limits_.first_pick;
        elapsed = count_down(time_left_caption, limit, buzz_time_, now);
    } else if (!error_showing) {
        limit = limits_.answer;
        elapsed = count_down(time_left_caption, limit, answer_start_time_, now);
    } else {
        return {};  // the answer clock waits for the error's button
    }
    // Example with first_pick 8 and a buzz at 100.0: at 108.5 the elapsed time rounds to 8, so the
    // turn continues with 0 shown; at 108.6 it rounds to 9 and the turn is lost.
    if (elapsed <= limit)
        return {};
    CombatCalls calls = lose_turn(*player, now, false);
    calls.instruction = too_slow_text(*player);
    return calls;
}

long long CombatReferee::count_down(const char* caption, int limit, double since, double now)
{
    const long long elapsed = round_half_even(now - since);
    // The tick that finds the time up shows 0, never a negative count.
    countdown_ = fill(translate("quorvex::combat", caption), {plain(std::max(0LL, limit - elapsed))});
    return elapsed;
}

void CombatReferee::show_boxes()
{
    for (PlayerBox& box : boxes_)
        box.shown = true;
}

CombatCalls CombatReferee::lose_turn(Player player, double now, bool after_wrong_unsolvable)
{
    CombatCalls calls;
    // The next player starts from the board as it was dealt.
    calls.clear_board = true;
    show_boxes();
    PlayerBox& own = box_of(player);
    own.has_turn = false;
    own.framed = false;
    // There is no floor, so a score can drop below zero.
    own.score -= 1;
    own.black = false;
    calls.numbers_open = false;
    skip_offered_ = false;

    // A second buzz means the steal attempt also failed, so the problem ends with the solution.
    if (buzz_count_ != 1) {
        reveal_solution(calls);
        return calls;
    }
    // The other player may steal.
    PlayerBox& rival = box_of(other(player));
    rival.invited = true;
    rival.black = true;
    skip_offered_ = true;
    calls.unsolvable_open = false;
    // UNSOLVABLE comes back unless this loss came from naming the problem UNSOLVABLE.
    calls.unsolvable_back = !after_wrong_unsolvable;
    steal_time_running_ = true;
    steal_start_time_ = now;
    count_down(steal_time_caption, limits_.steal, steal_start_time_, now);
    // Keys count again, but the loser is no longer black, so only the rival can buzz.
    key_preview_ = true;
    return calls;
}

CombatCalls CombatReferee::end_steal()
{
    steal_time_running_ = false;
    skip_offered_ = false;
    CombatCalls calls;
    close_invitations(calls);
    reveal_solution(calls);
    return calls;
}

void CombatReferee::reveal_solution(CombatCalls& calls)
{
    key_preview_ = false;
    // A steal time that runs on after Skip Problem keeps its countdown on
    // view, and its end reveals nothing more.
    if (!steal_time_running_)
        countdown_.reset();
    // revealed_ makes reveal true only once per problem, so a steal time that ends after Skip
    // Problem reveals nothing more.
    calls.reveal = !revealed_;
    revealed_ = true;
}

void CombatReferee::close_invitations(CombatCalls& calls)
{
    for (PlayerBox& box : boxes_) {
        if (!box.invited)
            continue;
        box.invited = false;
        box.framed = false;
        box.black = false;
        // The numbers are closed only when some box was still invited; otherwise numbers_open
        // stays unset.
        calls.numbers_open = false;
    }
}

}  // namespace quorvex
