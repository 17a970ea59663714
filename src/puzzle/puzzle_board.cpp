/*
 * Runs the puzzle board shared by the puzzle screens: it loads a fresh game, deals each problem,
 * takes picks, operations and landings through step entry, and scores and ends problems and the
 * game. Each click method asks entry_ what happened, sounds a cue, sets the instruction and
 * finishes with redraw, which draws the numbers and rows from entry_ and resets every pointer. A
 * problem ends in two stages. book_problem emits problem_ended, adds the time and score and clears
 * the problem's parts; conclude_problem then offers the next problem or calls end_game. The
 * derived screen supplies deal_problem and check_step. Timer1_ runs main_tick, and Timer2_ runs
 * the screen's secondary duties and then replans the main timer.
 */
#include "puzzle/puzzle_board.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/navigator.h"
#include "app/services.h"
#include "core/captions.h"
#include "core/random.h"
#include "puzzle/board_picture.h"
#include "puzzle/deal_animation.h"
#include "puzzle/end_boxes.h"
#include "puzzle/image_button.h"
#include "puzzle/key_map.h"
#include "puzzle/number_squares.h"
#include "puzzle/slide.h"
#include "puzzle/slide_trail.h"
#include "puzzle/start_button.h"
#include "puzzle/status_bar.h"
#include "puzzle/timed_overlay.h"

#include <QCloseEvent>
#include <QLabel>
#include <QSvgWidget>

#include <algorithm>
#include <array>
#include <optional>

namespace quorvex {

namespace {

// The instruction's left edge after an erase on an UNSOLVABLE level, instead of show_instruction's
// default of 123.
constexpr int unsolvable_guidance_left = 20;

// Indexed by the number choose_operation receives: 0 plus, 1 minus, 2 times, 3 divides.
constexpr std::array<Operation, 4> operations{Operation::plus, Operation::minus, Operation::times,
                                               Operation::divides};

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// The hourglass shows over the whole screen, whatever an element says.
Qt::CursorShape pointer(bool busy, bool clickable)
{
    if (busy)
        return Qt::WaitCursor;
    return clickable ? Qt::PointingHandCursor : Qt::ForbiddenCursor;
}

void set_all_visible(const std::vector<QWidget*>& parts, bool shown)
{
    for (QWidget* part : parts)
        part->setVisible(shown);
}

// One flag per row setup, true where the program rather than the player fills the row; entry_ is
// built with these flags.
std::vector<bool> program_rows(const std::vector<StepRowSetup>& rows)
{
    std::vector<bool> filled;
    for (const StepRowSetup& row : rows)
        filled.push_back(row.filled_by_program);
    return filled;
}

}  // namespace

// entry_ is built from parameters_, which works only because parameters_ is declared before entry_
// in the class.
PuzzleBoard::PuzzleBoard(AppContext& context, BoardParameters parameters)
    : Screen(context)
    , parameters_(std::move(parameters))
    , entry_(parameters_.numbers.count, program_rows(parameters_.rows))
{
    build();
    if (parameters_.menu_host) {
        menu_bar_ = new GameMenuBar(*this, context, *parameters_.menu_host);
        // A hint offer the main timer sleeps towards may now come sooner.
        connect(menu_bar_, &GameMenuBar::hint_delay_changed, this, [this] { sync_main_timer(); });
    }
    // Timer1_ runs main_tick every parameters_.main_interval_ms, 70 ms by default.
    Timer1_ = services().timers.make_ticker(parameters_.main_interval_ms, [this] { main_tick(); });
    // Each Timer2_ tick runs the secondary duties in their listed order, then replans the main
    // timer around whatever they changed.
    Timer2_ = services().timers.make_ticker(parameters_.secondary_interval_ms, [this] {
        for (TickDuty duty : parameters_.secondary_duties)
            run(duty);
        sync_main_timer();
    });
}

PuzzleBoard::~PuzzleBoard() = default;

// ---------------------------------------------------------------- helpers

int PuzzleBoard::level() const
{
    // Example: game_number 5 with level_offset 3 gives level 2.
    return state().game_number - parameters_.level_offset;
}

bool PuzzleBoard::combat() const
{
    // Combat needs both the global flag and a combat panel, so a screen without a panel never
    // plays combat, even with combat_mode set.
    return state().combat_mode && combat_panel_;
}

GameModeCode PuzzleBoard::mode() const
{
    // A screen without combat knows its mode by the time-trial flag alone,
    // which is all its Options menu sets.
    if (!parameters_.combat)
        return state().time_trial_mode ? GameModeCode::time_trial : GameModeCode::ten_problem;
    return game_mode(state());
}

bool PuzzleBoard::unsolvable_level() const
{
    // With the default first_unsolvable_level of 3, levels 3 and up have UNSOLVABLE; a value of 0
    // turns it off on every level.
    return parameters_.first_unsolvable_level > 0 && level() >= parameters_.first_unsolvable_level;
}

bool PuzzleBoard::dealing() const
{
    return deal_animation_->running();
}

bool PuzzleBoard::busy() const
{
    // A number still sliding is a move that entry_ holds.
    return dealing() || entry_.moving().has_value();
}

bool PuzzleBoard::hourglass() const
{
    // The reveal can hold the hourglass even when nothing is dealing or sliding.
    return busy() || (reveal_ && reveal_->holds_hourglass());
}

void PuzzleBoard::hand_next_deal(BoardDeal deal)
{
    // This replaces any deal handed earlier and not yet used; begin_problem takes it once and
    // clears it.
    next_deal_ = std::move(deal);
}

void PuzzleBoard::practise(PracticeTurn turn)
{
    // Only a problem of this board's shape can be played on it.
    if (turn.deal.numbers.size() != static_cast<std::size_t>(parameters_.numbers.count))
        return;
    // The deal is handed over first, so begin_problem below plays it in place of the generator's.
    hand_next_deal(std::move(turn.deal));
    practice_ = std::move(turn);
    // Hint texts left from the previous problem are hidden before the new deal.
    for (const auto& hint : hints_)
        hint->set_text_shown(false);
    begin_problem();
}

void PuzzleBoard::show_instruction(const std::string& text, bool warning, int left)
{
    set_instruction(instruction_label_, qs(text), warning);
    // The label moves on every call, so a call without left puts it back at 123.
    instruction_label_->move(left, 0);
    // An empty text hides the label rather than showing an empty box.
    instruction_label_->setVisible(!text.empty());
}

void PuzzleBoard::hide_instruction()
{
    instruction_label_->setText(QString());
    instruction_label_->hide();
}

void PuzzleBoard::set_unsolvable_shown(bool shown)
{
    unsolvable_shown_ = shown;
    set_all_visible(unsolvable_parts_, shown);
    // Every change, whether showing or hiding, also hides the button's dot.
    unsolvable_button_->hide_dot();
}

void PuzzleBoard::show_unsolvable_on_its_levels()
{
    if (unsolvable_level())
        set_unsolvable_shown(true);
}

void PuzzleBoard::set_erase_shown(bool shown)
{
    erase_shown_ = shown;
    set_all_visible(erase_parts_, shown);
    erase_button_->hide_dot();
}

// Draws what step entry says, and every pointer.
void PuzzleBoard::redraw()
{
    // Read once, so every element below draws with the same busy state.
    const bool hourglass = this->hourglass();
    // The surface's own cursor is dropped only when one was set; otherwise the inherited pointer
    // is left alone.
    if (hourglass)
        set_pointer(surface_, Qt::WaitCursor);
    else if (surface_->testAttribute(Qt::WA_SetCursor))
        surface_->unsetCursor();
    numbers_->draw(entry_, hourglass);
    for (int r = 0; r < entry_.row_count(); ++r)
        rows_[static_cast<std::size_t>(r)]->draw(entry_.row(r), hourglass, combat());
    // Changed only when entry_'s offer differs, because set_erase_shown also hides the dot on
    // every call.
    if (entry_.erase_offered() != erase_shown_)
        set_erase_shown(entry_.erase_offered());
    // Start, erase and the hints are always clickable unless busy; UNSOLVABLE follows
    // unsolvable_clickable_ and shows the forbidden sign in combat until a player has the turn.
    set_pointer(start_->picture(), pointer(hourglass, true));
    set_pointer(erase_button_->picture(), pointer(hourglass, true));
    for (const auto& hint : hints_)
        hint->set_pointer(pointer(hourglass, true));
    set_pointer(unsolvable_button_->picture(), pointer(hourglass, unsolvable_clickable_));
    // The main timer is replanned after every redraw, because what was drawn may change its
    // countdowns.
    sync_main_timer();
}

// ---------------------------------------------------------------- load

void PuzzleBoard::load()
{
    Screen::load();
    GameState& s = state();

    // Hint texts are placed for combat or for a normal game before the delay below is set.
    for (const auto& hint : hints_)
        hint->place_text(combat());
    // Combat turns hints off through the delay; outside combat, a game that is not a time trial is
    // put into ten-problem mode.
    if (combat())
        s.hint_delay_seconds = no_hint_delay;  // no hints in combat
    else if (!s.time_trial_mode)
        s.ten_problem_mode = true;

    suggest_time_trial(s, services().dialogs);

    const QString player = qs(s.player_name);
    bonus_screen_->set_player(player);
    game_over_box_->set_winner(player);
    // In combat the title names both players instead of the signed-in player.
    setWindowTitle(playing_title(qs(parameters_.game_title), combat() ? tr(" Players P and Q") : player));

    // A summary seen before this game no longer decides where the explanation's
    // Play!!! leads: back to this game.
    s.score_summary_shown = false;

    // A fresh game.
    practice_.reset();
    // click_start also calls load for Play Again, so every new game starts these totals from zero.
    game_total_ = 0;
    trial_seconds_used_ = 0;
    s.problem_number = 0;
    hint_used_in_game_ = false;
    problem_active_ = false;
    referee_.new_game();
    // An empty deal clears step entry, so no number from the last game can be picked.
    entry_.deal({});

    set_status(status_->game_level_label, level_text(level()));
    set_status(status_->Problem_number_label, {});
    set_status(status_->average_score_label, {});
    set_status(status_->score_label, {});
    set_status(status_->total_game_score_label, combat() ? combat_score_text(Player::p, 0) : "");
    set_status(status_->time_bonus, combat() ? combat_score_text(Player::q, 0) : "");
    for (QLabel* label : {status_->Problem_number_label, status_->average_score_label, status_->score_label,
                          status_->total_game_score_label, status_->time_bonus})
        label->show();

    // Ready: only the start button shows.
    numbers_->clear();
    operation_yellow_->hide();
    set_unsolvable_shown(false);
    // Clickable again for now; begin_problem sets it again for the mode.
    unsolvable_clickable_ = true;
    for (const auto& hint : hints_)
        hint->reset();
    if (reveal_)
        reveal_->reset();
    set_erase_shown(false);
    hide_instruction();
    deal_animation_->hide();
    correct_->hide();
    game_over_->hide();
    bonus_->hide();
    start_->show_start();
    surface_->clear_trail();  // a game left while a number slid
    if (combat_panel_)
        combat_panel_->draw(referee_);
    redraw();

    // A fresh game starts its timers afresh.
    Timer2_->start();
    // Timer2_ has just started; Timer1_ is stopped and then handed to sync_main_timer, which plans
    // it from the fresh state.
    Timer1_->stop();
    sync_main_timer();
    // Check marks, combat's locked menus and the level's help entries, after
    // the globals this load changes.
    if (menu_bar_)
        menu_bar_->sync_with_state();
}

void PuzzleBoard::closeEvent(QCloseEvent* event)
{
    // The timers stop only when the close is accepted, so a refused close leaves the game running.
    Screen::closeEvent(event);
    if (event->isAccepted()) {
        Timer1_->stop();
        Timer2_->stop();
    }
}

// ---------------------------------------------------------------- start

void PuzzleBoard::click_start()
{
    // Hint texts hide on every start click, whatever the caption.
    for (const auto& hint : hints_)
        hint->set_text_shown(false);
    cue(Cue::musica);
    if (practice_ && practice_->next) {
        // The practice's own hand-over, which may deal here or on another screen.
        const std::function<void()> next = std::move(practice_->next);
        // practice_ is cleared before next runs, so a next that calls practise again on this board
        // keeps the new turn.
        practice_.reset();
        next();
        return;
    }
    // A practice without next starts a new game here, and load clears practice_, so that game is a
    // normal one.
    if (start_->caption() == tr("Play Again") || practice_) {
        load();  // a new game, whose first problem is dealt at once
        begin_problem();
        return;
    }
    // Captions are compared in translated form, the same form end_game sets them in.
    if (start_->caption() == tr("show scores")) {
        close_by_program();
        navigator().open(ScreenId::scores);
        return;
    }
    // Any other caption, such as Next Problem, deals the next problem of the same game.
    begin_problem();
}

void PuzzleBoard::begin_problem()
{
    GameState& s = state();

    // A clean board.
    for (const auto& hint : hints_)
        hint->reset();
    if (reveal_)
        reveal_->reset();
    numbers_->clear();
    problem_active_ = false;
    named_unsolvable_wrongly_ = false;
    set_unsolvable_shown(false);
    // In combat UNSOLVABLE waits for a player to have the turn.
    unsolvable_clickable_ = !combat();

    // The number is advanced before deal_problem runs, as that method expects.
    s.problem_number += 1;
    correct_->hide();
    bonus_screen_->reset_bonus();

    // Practice shows its own progress text; a time trial leaves the label as it was.
    if (practice_)
        set_status(status_->Problem_number_label, practice_->progress);
    else if (!s.time_trial_mode)
        set_status(status_->Problem_number_label, combat() ? combat_problem_number_text(s.problem_number)
                                                   : problem_number_text(s.problem_number,
                                                                         parameters_.scoring.problems_per_game));
    start_->hide();
    if (!combat())
        set_status(status_->time_bonus, opening_time_bonus_text());

    // When goes_on is false no deal animation starts, but the numbers are still dealt into entry_.
    const bool goes_on = practice_ || game_goes_on(mode(), progress(), parameters_.scoring);
    if (combat()) {
        referee_.start_problem();
        hide_instruction();
        draw_combat();
    }

    score_ = ProblemScore{};
    services().random.reseed();
    // A deal handed by hand_next_deal or practise is used once and then cleared; otherwise the
    // screen's generator deals.
    if (next_deal_) {
        deal_ = std::move(*next_deal_);
        next_deal_.reset();
    } else {
        deal_ = deal_problem();
    }
    dealt_game_number_ = s.game_number;
    entry_.deal(deal_.numbers);
    // Only first-row hints get the deal's hint text now; later rows get check_step's next_hint in
    // land.
    for (const auto& hint : hints_)
        if (hint->setup().row == 0)
            hint->set_text(qs(deal_.hint_text));

    if (goes_on)
        deal_animation_->begin(parameters_.numbers.count + 1);
    redraw();
}

// ---------------------------------------------------------------- step entry

void PuzzleBoard::pick_number(int source)
{
    if (!entry_.source(source).present)
        return;  // nothing there to pick
    numbers_->hide_pressed(source);
    for (const auto& hint : hints_)
        hint->set_offer_shown(false);

    const EntryTexts& texts = parameters_.texts;
    // entry_ is told whether the deal is still running and weighs that in its verdict.
    const PickOutcome outcome = entry_.pick(source, dealing());
    // A refused click leaves UNSOLVABLE as it was: in combat the numbers
    // refuse every click until a key is pressed.
    if (pick_accepted(outcome.verdict) && !entry_.is_result(source))
        set_unsolvable_shown(false);
    // In combat only an accepted pick reaches the referee, with the clock's current time.
    if (combat() && pick_accepted(outcome.verdict)) {
        referee_.number_picked(services().clock.seconds());
        draw_combat();
    }
    // A first-row division brings UNSOLVABLE back on its levels; if it was refused as uneven, only
    // when refused_division_shows_unsolvable is set.
    if (outcome.first_row_division &&
        (parameters_.refused_division_shows_unsolvable || outcome.verdict != PickVerdict::uneven_division))
        show_unsolvable_on_its_levels();
    switch (outcome.verdict) {
    // A pick that entry_ finds absent changes nothing, not even the drawing.
    case PickVerdict::absent:
        return;
    case PickVerdict::error_showing:
        cue(Cue::m_error);
        break;
    case PickVerdict::used:
    case PickVerdict::used_while_waiting:
    case PickVerdict::busy:
    case PickVerdict::not_now:
    case PickVerdict::not_now_operations: {
        cue(Cue::m_error);
        // Example: not_now_operations on a result gives result_not_now, and on a given number
        // gives not_now_operations.
        const std::string& warning = outcome.verdict == PickVerdict::used                 ? texts.used
                                     : outcome.verdict == PickVerdict::used_while_waiting ? texts.used_while_waiting
                                     : outcome.verdict == PickVerdict::busy               ? texts.busy
                                     : outcome.verdict == PickVerdict::not_now            ? texts.not_now
                                     : entry_.is_result(source)                           ? texts.result_not_now
                                                                                          : texts.not_now_operations;
        show_instruction(warning, true);
        break;
    }
    case PickVerdict::no_operation_yet:
        cue(Cue::m_error);
        show_instruction(texts.no_operation_yet, texts.no_operation_yet_warns);
        break;
    case PickVerdict::uneven_division:
        cue(Cue::shhh);
        cue(Cue::m_error);
        show_instruction(texts.uneven_division, true);
        break;
    case PickVerdict::first_number:
    case PickVerdict::second_number: {
        const Move& move = *entry_.moving();
        // The slide ends trail_rise pixels above the target slot, 13 by default.
        const QLabel* slot = rows_[static_cast<std::size_t>(move.row)]->slot_label(move.slot);
        slide_->start(numbers_->place_of(source), slot->pos() - QPoint(0, parameters_.trail_rise));
        cue(Cue::drop2);
        // Only the first number of a row brings guidance and hides that row's hints whose text
        // goes once the row is begun.
        if (outcome.verdict == PickVerdict::first_number) {
            show_instruction(entry_.is_result(source) ? texts.result_first : texts.first_number, false);
            for (const auto& hint : hints_)
                if (hint->setup().row == outcome.row && hint->setup().text_goes_when_row_begun)
                    hint->set_text_shown(false);
        }
        break;
    }
    }
    redraw();
}

void PuzzleBoard::choose_operation(int row, int operation)
{
    operation_yellow_->hide();
    // operation must be 0 to 3; a choice that entry_ refuses returns with no cue and no redraw.
    if (!entry_.choose_operation(row, operations[static_cast<std::size_t>(operation)]))
        return;
    cue(Cue::drop2);
    show_instruction(parameters_.texts.operation_chosen, false);
    redraw();
}

void PuzzleBoard::land()
{
    // The row is read before land, since landing may move entry_ on to the next row.
    const int row = entry_.current_row();
    const std::optional<StepResult> step = entry_.land();
    if (!step) {
        // The first number is in place: the row's operations come up.
        const std::string& guidance = rows_[static_cast<std::size_t>(row)]->setup().first_number_landed;
        if (!guidance.empty())
            show_instruction(guidance, false);
        redraw();
        return;
    }
    if (step->swapped)
        cue(Cue::drop2);
    for (const auto& hint : hints_)
        if (hint->setup().row == row)
            hint->set_text_shown(false);

    // The screen judges the completed rows against the available numbers and the target; entry_
    // then records the verdict and any steps the program fills in.
    const StepCheck check = check_step({entry_.available(), entry_.completed_rows(), deal_.target});
    entry_.judge(check.verdict, check.program_steps);
    switch (check.verdict) {
    case StepVerdict::solved:
        cue(Cue::tada);
        if (reveal_ && !check.program_steps.empty()) {
            // Scored now; the problem ends once the program's rows are shown.
            book_problem();
            hide_instruction();
            if (check.program_title_now)
                entry_.show_program_title(row + 1);
            reveal_->begin();
        } else {
            // With no reveal, or no program rows, a solved problem is booked and concluded at
            // once.
            finish_problem(false);
        }
        break;
    case StepVerdict::accepted:
        cue(Cue::tada);
        set_unsolvable_shown(false);
        if (rows_[static_cast<std::size_t>(row)]->setup().accepted_hides_instruction)
            hide_instruction();
        // The next row's hints get the hint check_step built and start their delay from now.
        for (const auto& hint : hints_) {
            if (hint->setup().row == row + 1) {
                hint->set_text(qs(check.next_hint));
                hint->arm(services().clock.seconds());
            }
        }
        break;
    case StepVerdict::wrong:
        cue(Cue::m_error);
        // A wrong step halves the points and forfeits the bonus; the error itself is already
        // recorded in entry_ by judge.
        record_error();
        hide_instruction();
        break;
    }
    redraw();
}

void PuzzleBoard::click_erase()
{
    // While a number slides nothing is erased: no half-completed step.
    if (busy() || !entry_.erase())
        return;
    cue(Cue::laserppt);
    const EntryTexts& texts = parameters_.texts;
    // An erase back to an empty board on an UNSOLVABLE level shows UNSOLVABLE; the special
    // guidance at the left edge is used only when it is set, otherwise the usual start_again is
    // shown.
    if (!entry_.entry_started() && unsolvable_level()) {
        set_unsolvable_shown(true);
        if (!texts.start_again_with_unsolvable.empty()) {
            show_instruction(texts.start_again_with_unsolvable, false, unsolvable_guidance_left);
            redraw();
            return;
        }
    }
    show_instruction(texts.start_again, false);
    redraw();
}

void PuzzleBoard::continue_after_error(int row)
{
    if (combat()) {
        // The error passes the turn.
        if (entry_.row(row).error_shown)
            apply(referee_.error_confirmed(services().clock.seconds()));
        return;
    }
    // Outside combat, entry_ decides whether the error is cleared; if it refuses, nothing happens.
    if (!entry_.continue_after_error(row))
        return;
    cue(Cue::laserppt);
    if (rows_[static_cast<std::size_t>(row)]->setup().guides_after_error)
        show_instruction(parameters_.texts.start_again, false);
    // Back at an empty board, UNSOLVABLE returns on its levels.
    if (!entry_.entry_started())
        show_unsolvable_on_its_levels();
    redraw();
}

void PuzzleBoard::click_slot_cover(int row, int slot)
{
    const StepRowSetup& setup = rows_[static_cast<std::size_t>(row)]->setup();
    // Silent covers make no sound and no text; any other cover sounds an error, and only slots
    // marked in covers_warn also show a warning.
    if (setup.covers_silent)
        return;
    cue(Cue::m_error);
    if (setup.covers_warn[static_cast<std::size_t>(slot)])
        show_instruction(entry_.operation_buttons_showing() ? parameters_.texts.not_now_operations
                                                            : parameters_.texts.not_now,
                         true);
}

void PuzzleBoard::click_unsolvable()
{
    // A hidden button, or a click between problems, is ignored without a sound; a button shown but
    // not yet clickable beeps.
    if (!unsolvable_shown_ || !problem_active_)
        return;
    // Not while a number slides: the step under way would land on a finished problem.
    if (!unsolvable_clickable_ || busy()) {
        beep();
        return;
    }
    cue(Cue::musica);
    set_unsolvable_shown(false);
    // Naming a truly unsolvable deal ends the problem, and conclude_problem then captions the
    // start button Next Problem.
    if (deal_.unsolvable) {
        cue(Cue::tada);
        if (parameters_.unsolvable_clears_first_row)
            entry_.hide_row_frame(0);
        finish_problem(true);
        return;
    }
    // A wrong call counts as an error and, in combat, goes to the referee, whose calls are
    // applied.
    cue(Cue::m_error);
    record_error();
    named_unsolvable_wrongly_ = true;
    show_instruction(translate("quorvex::puzzle", "Oops, there is an answer.  Click on the correct number."), true);
    if (combat())
        apply(referee_.wrong_unsolvable(services().clock.seconds()));
    sync_main_timer();
}

void PuzzleBoard::take_hint(int index)
{
    HintOffer& hint = *hints_[static_cast<std::size_t>(index)];
    // A hint can be taken only while its offer shows, so a second click on the same offer does
    // nothing.
    if (!hint.offer_shown())
        return;
    cue(Cue::musica);
    hint.set_text_shown(true);
    score_.hint_taken = true;
    score_.hints_taken += 1;
    hint.set_offer_shown(false);
    hint_used_in_game_ = true;
    // Points halve only from the hint's halves_from_level up; below that the hint still sets
    // hint_used_in_game_, which rules out the no-hint bonus.
    if (level() >= hint.setup().halves_from_level) {
        score_.points = halve_points(score_.points);
        set_status(status_->score_label, score_text(score_.points));
    }
    sync_main_timer();  // the texts change on the next tick
}

// ---------------------------------------------------------------- scoring

void PuzzleBoard::record_error()
{
    // Each error halves the current points and forfeits the problem's bonus; in combat the time
    // bonus label is left alone.
    score_.points = halve_points(score_.points);
    score_.bonus_forfeited = true;
    score_.errors += 1;
    set_status(status_->score_label, score_text(score_.points));
    if (!combat())
        set_status(status_->time_bonus, forfeited_time_bonus_text());
}

EndedProblem PuzzleBoard::ended_problem() const
{
    // Built from deal_ and dealt_game_number_ rather than the current globals, so it describes the
    // problem that just ended.
    EndedProblem ended{dealt_game_number_, deal_.numbers, deal_.target, deal_.unsolvable, deal_.hint_text};
    ended.errors = score_.errors;
    ended.hints_taken = score_.hints_taken;
    ended.named_unsolvable_wrongly = named_unsolvable_wrongly_;
    ended.score = score_.score();
    ended.combat = combat();
    ended.practice = practising();
    return ended;
}

void PuzzleBoard::finish_problem(bool by_unsolvable)
{
    // Booking comes first, so the game-over check sees this problem's seconds and score in
    // progress().
    book_problem();
    conclude_problem(by_unsolvable);
}

void PuzzleBoard::book_problem()
{
    GameState& s = state();
    problem_active_ = false;
    // Emitted before the total changes and before entry_ ends the problem.
    emit problem_ended(ended_problem());
    // Only the whole part of the elapsed seconds is added for each problem.
    trial_seconds_used_ += static_cast<int>(whole_part(services().clock.seconds() - problem_start_time_));

    // The score is what the score text shows now.
    game_total_ += score_.score();
    const GameModeCode mode = this->mode();
    // Combat credits the referee; practice clears the totals; a game shows an average only in
    // ten-problem mode.
    if (combat()) {
        referee_.problem_won();
        draw_combat();
    } else if (practice_) {
        // Not a game: no total and no average.
        set_status(status_->average_score_label, {});
        set_status(status_->total_game_score_label, {});
        status_->average_score_label->show();
    } else {
        if (mode == GameModeCode::ten_problem)
            set_status(status_->average_score_label, average_score_text(game_total_, s.problem_number));
        else
            set_status(status_->average_score_label, {});
        status_->average_score_label->show();
        set_status(status_->total_game_score_label, total_score_text(game_total_));
    }

    // Whatever belonged to the problem goes.
    entry_.end_problem();
    set_unsolvable_shown(false);
    for (const auto& hint : hints_) {
        hint->disarm();
        hint->set_offer_shown(false);
        hint->set_text_shown(false);
    }
    redraw();
}

void PuzzleBoard::conclude_problem(bool by_unsolvable)
{
    const GameModeCode mode = this->mode();
    // Practice never ends a game; otherwise the mode, the progress and the scoring decide.
    if (!practice_ && game_is_over(mode, progress(), parameters_.scoring)) {
        end_game();
        return;
    }
    // A practice without next offers a new game; otherwise the caption depends on whether the
    // problem ended by UNSOLVABLE.
    if (practice_ && !practice_->next)
        start_->show_start();  // the practice is over: a new game
    else
        start_->show(by_unsolvable ? tr("Next Problem") : qs(parameters_.next_problem_caption));
    correct_->show();
    // One is taken from the drawn value to index praise_cues, so the draw must give 1 to 6.
    cue(praise_cues()[static_cast<std::size_t>(quorvex::draw(services().random, 6) - 1)]);
    hide_instruction();
}

void PuzzleBoard::end_game()
{
    GameState& s = state();
    if (combat()) {
        // In combat the winner comes from both referee scores, and game_finished is never emitted.
        start_->show(tr("Play Again"));
        show_instruction(translate("quorvex::puzzle", "Click on the Play Again button to start another game."), false);
        cue(Cue::cheer);
        game_over_box_->set_winner(qs(combat_winner(referee_.score(Player::p), referee_.score(Player::q))));
        game_over_->show();
        return;  // combat keeps no record
    }
    start_->show(tr("show scores"));
    hide_instruction();
    // A time trial played without a single hint gets the bonus screen instead of the game-over
    // box.
    if (s.time_trial_mode && !hint_used_in_game_) {
        show_bonus_screen();
    } else {
        game_over_->show();
        cue(Cue::cheer);
    }
    // The record carries game_total_ after any bonus that show_bonus_screen added.
    emit game_finished({s.game_number, s.time_trial_mode, game_total_, hint_used_in_game_});
}

void PuzzleBoard::show_bonus_screen()
{
    // The screen shows the total before the bonus and the bonus itself; game_total_ then includes
    // the bonus.
    const int total = game_total_;
    const int bonus = no_hint_bonus(total);
    bonus_screen_->set_figures(total, bonus);
    game_total_ = total + bonus;
    set_status(status_->total_game_score_label, total_score_text(game_total_));
    cue(Cue::applause);
    bonus_->show();
}

// ---------------------------------------------------------------- progress and reveal

GameProgress PuzzleBoard::progress() const
{
    const GameState& s = state();
    // Bundles what game_goes_on and game_is_over read: problems, trial seconds and both combat
    // scores.
    return {s.problem_number, trial_seconds_used_, s.time_trial_seconds, referee_.score(Player::p),
            referee_.score(Player::q)};
}

// Every row emptied and every given number back, as after a wrong step.
void PuzzleBoard::restart_entry()
{
    entry_.restart();
    surface_->clear_trail();  // a number may have been sliding
    operation_yellow_->hide();
}

// The problem is announced as ended, but unlike book_problem nothing is added to the total or the
// trial seconds.
void PuzzleBoard::reveal_solution()
{
    // Lost or skipped, the problem is over: its solutions may be looked up.
    emit problem_ended(ended_problem());
    // front() needs at least one hint, and the default parameters supply one.
    hints_.front()->set_text_shown(true);
    set_unsolvable_shown(false);
    show_instruction(translate("quorvex::puzzle", "Please click on next problem button."), false);
    start_->show(tr("Next Problem"));
    // Nothing more happens in this problem.
    problem_active_ = false;
    entry_.end_problem();
    for (const auto& hint : hints_) {
        hint->disarm();
        hint->set_offer_shown(false);
    }
}

}  // namespace quorvex
