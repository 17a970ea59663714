// The board's clockwork: which duties its two timers run, when the main timer
// may sleep, and what each tick of a deal, a slide and a live problem does.
#include "puzzle/puzzle_board.h"

#include "app/game_state.h"
#include "app/services.h"
#include "core/captions.h"
#include "puzzle/deal_animation.h"
#include "puzzle/number_squares.h"
#include "puzzle/slide.h"
#include "puzzle/slide_trail.h"
#include "puzzle/start_button.h"
#include "puzzle/status_bar.h"
#include "puzzle/timed_overlay.h"

#include <QLabel>

#include <algorithm>

namespace quorvex {

bool PuzzleBoard::duty_needed(TickDuty duty) const
{
    switch (duty) {
    case TickDuty::start_blink:
        return start_->shown();
    case TickDuty::hint_offers:
        return std::any_of(hints_.begin(), hints_.end(), [](const auto& hint) { return hint->armed(); });
    case TickDuty::score_texts:
    case TickDuty::time_left:
        return problem_active_;
    case TickDuty::deal:
        return dealing();
    case TickDuty::slide:
        return entry_.moving().has_value();
    case TickDuty::overlays:
        return game_over_->shown() || correct_->shown() || bonus_->shown();
    case TickDuty::combat_clocks:
    case TickDuty::reveal:
        break;
    }
    return true;  // a screen's own duty: its screen knows
}

PuzzleBoard::MainTickInputs PuzzleBoard::main_tick_inputs() const
{
    MainTickInputs inputs{problem_active_,
                          score_.bonus_forfeited,
                          score_.hint_taken,
                          score_.points,
                          level(),
                          combat(),
                          problem_start_time_,
                          state().hint_delay_seconds,
                          {}};
    for (std::size_t k = 0; k < hints_.size() && k < inputs.hints.size(); ++k) {
        const HintOffer& hint = *hints_[k];
        inputs.hints[k] = {hint.armed_since(), entry_.row_started(hint.setup().row), hint.offer_shown(),
                           hint.text_shown()};
    }
    return inputs;
}

void PuzzleBoard::main_tick()
{
    const double now = services().clock.seconds();
    main_tick_ = std::max(main_tick_ + 1, main_grid_.passed_by(now));
    main_next_ = main_tick_ + 1;  // where the ticker goes on by itself
    ticked_bonus_.reset();
    // As the countdowns see them: a later duty of this tick that changes
    // them (a step that lands wrong) has the next tick run.
    main_inputs_ = main_tick_inputs();
    in_main_tick_ = true;
    for (TickDuty duty : parameters_.main_duties)
        run(duty);
    in_main_tick_ = false;
    sync_main_timer();
}

// Nothing but the countdowns live: the next tick that changes a text or
// brings a hint offer, by the same rules the tick itself follows. Anything
// changed since the last tick, or any other duty, needs the very next tick.
long long PuzzleBoard::next_main_tick() const
{
    const long long first = main_tick_ + 1;
    if (!main_inputs_ || *main_inputs_ != main_tick_inputs() || hints_.size() > main_inputs_->hints.size())
        return first;
    bool score_texts = false;
    bool hint_offers = false;
    for (TickDuty duty : parameters_.main_duties) {
        if (duty == TickDuty::score_texts)
            score_texts = true;
        else if (duty == TickDuty::hint_offers)
            hint_offers = true;
        else if (duty_needed(duty))
            return first;
    }
    // A sleep of ten minutes at most: its tick then changes nothing.
    long long next = first + 600'000 / parameters_.main_interval_ms;
    if (score_texts && problem_active_ && !score_.bonus_forfeited && !score_.hint_taken) {
        if (!ticked_bonus_)
            return first;
        next = main_grid_.first_bonus_change(parameters_.scoring.rule_for_level(level()), problem_start_time_,
                                             *ticked_bonus_, first, next);
    }
    if (hint_offers) {
        const double delay = state().hint_delay_seconds;
        for (const auto& hint : hints_)
            if (const std::optional<double> after = hint->comes_up_after(delay, entry_.row_started(hint->setup().row)))
                next = std::min(next, main_grid_.first_after(*after, first));
    }
    return next;
}

// The main timer rests while none of its duties has anything to do, so an
// idle screen does not wake the program every 70 ms. It runs again the moment
// there is: a deal's first item still leaves one tick after the click. On a
// live problem it sleeps over the ticks that would change nothing, and wakes
// on the tick it would have been on.
void PuzzleBoard::sync_main_timer()
{
    if (in_main_tick_)
        return;  // the tick plans once its duties are done
    const std::vector<TickDuty>& duties = parameters_.main_duties;
    // The secondary timer runs exactly while the screen is open.
    const bool needed = Timer2_->is_active() && std::any_of(duties.begin(), duties.end(), [this](TickDuty duty) {
        return duty_needed(duty);
    });
    if (!needed) {
        if (Timer1_->is_active())
            Timer1_->stop();
        return;
    }
    const double now = services().clock.seconds();
    if (!Timer1_->is_active()) {
        Timer1_->start();
        main_grid_ = {now, parameters_.main_interval_ms};
        main_tick_ = 0;
        main_next_ = 1;
        main_inputs_.reset();
        return;
    }
    // The ticks slept over by now changed nothing; the one due is still to come.
    main_tick_ = std::clamp(main_grid_.passed_by(now), main_tick_, main_next_ - 1);
    plan_main_timer(now);
}

void PuzzleBoard::plan_main_timer(double now)
{
    const long long next = next_main_tick();
    if (next == main_next_)
        return;
    main_next_ = next;
    Timer1_->start_in(main_grid_.ms_until(next, now));
}

void PuzzleBoard::run(TickDuty duty)
{
    switch (duty) {
    case TickDuty::start_blink:
        start_->blink(parameters_.blink_cycle, parameters_.blink_yellow_at);
        break;
    case TickDuty::hint_offers:
        offer_hints();
        break;
    case TickDuty::score_texts:
        update_score_texts();
        break;
    case TickDuty::deal:
        deal_tick();
        break;
    case TickDuty::slide:
        slide_tick();
        break;
    case TickDuty::time_left:
        show_time_left();
        break;
    case TickDuty::overlays:
        game_over_->tick();
        correct_->tick();
        bonus_->tick();
        break;
    case TickDuty::combat_clocks:
        if (combat())
            apply(referee_.tick(services().clock.seconds(), entry_.error_showing()));
        break;
    case TickDuty::reveal:
        if (reveal_)
            reveal_->tick();
        run_screen_duty(duty);
        break;
    }
}

void PuzzleBoard::show_time_left()
{
    const GameState& s = state();
    if (!problem_active_ || !s.time_trial_mode || practice_)
        return;
    const int left =
        time_left(s.time_trial_seconds, trial_seconds_used_, services().clock.seconds() - problem_start_time_);
    set_status(status_->Problem_number_label, time_left_text(left));
}

void PuzzleBoard::offer_hints()
{
    const double now = services().clock.seconds();
    for (const auto& hint : hints_)
        if (hint->tick(now, state().hint_delay_seconds, entry_.row_started(hint->setup().row)) && hint->setup().beeps)
            beep();
}

void PuzzleBoard::update_score_texts()
{
    if (!problem_active_)
        return;
    // Each text is set once, to what the tick leaves in it: a label that
    // passed through another text on the way would lay itself out and repaint
    // on every tick, though the player sees the same text.
    std::optional<std::string> bonus_text;
    std::optional<std::string> score;
    const auto show = [&] {
        if (bonus_text)
            set_status(status_->time_bonus, *bonus_text);
        if (score)
            set_status(status_->score_label, *score);
    };
    if (parameters_.scoring.rewrites_texts_every_tick) {
        bonus_text = hint_time_bonus_text();
        score = score_text(score_.points);
        score_.last_bonus_shown = 0;
    }
    if (score_.bonus_forfeited) {
        show();
        return;
    }
    if (parameters_.scoring.zero_bonus_first && !combat())
        bonus_text = forfeited_time_bonus_text();
    if (score_.hint_taken) {
        if (!combat())
            bonus_text = hint_time_bonus_text();
        score = score_text(score_.points);
        show();
        return;
    }
    const double seconds = services().clock.seconds() - problem_start_time_;
    const auto bonus = time_bonus(parameters_.scoring.rule_for_level(level()), seconds);
    ticked_bonus_ = bonus;
    if (bonus) {
        score_.last_bonus_shown = *bonus;
        if (!combat())
            bonus_text = time_bonus_text(*bonus);
        score = score_text(score_.points + *bonus);
    }
    // Past the window the texts stay as they are.
    show();
}

void PuzzleBoard::deal_tick()
{
    if (!dealing())
        return;
    status_->score_label->hide();
    status_->average_score_label->hide();
    if (!combat())
        status_->time_bonus->hide();

    cue(Cue::pop);
    const int item = deal_animation_->tick();
    const int count = parameters_.numbers.count;
    if (item <= count) {
        entry_.place_number(item - 1);
        numbers_->draw_number(entry_, item - 1, busy());
        if (parameters_.numbers.letters_with_numbers)
            numbers_->show_letter(item - 1);
        if (item == count)
            numbers_->show_equal_sign();
    } else {
        numbers_->show_target(deal_.target);
        go_live();
    }
}

void PuzzleBoard::go_live()
{
    entry_.go_live(!combat());
    numbers_->show_letters();
    show_unsolvable_on_its_levels();
    if (!combat()) {
        if (unsolvable_level())
            show_instruction(parameters_.texts.live_with_unsolvable, false, 0);
        else
            show_instruction(parameters_.texts.live, false);
    }
    problem_start_time_ = services().clock.seconds();
    problem_active_ = true;
    for (const auto& hint : hints_)
        if (hint->setup().row == 0)
            hint->arm(problem_start_time_);
    score_.last_bonus_shown = time_bonus(parameters_.scoring.rule_for_level(level()), 0).value_or(0);
    if (combat()) {
        apply(referee_.problem_live());
        return;
    }
    status_->score_label->show();
    status_->time_bonus->show();
    status_->average_score_label->show();
    redraw();
}

void PuzzleBoard::slide_tick()
{
    if (!entry_.moving())
        return;
    switch (slide_->tick()) {
    case Slide::Phase::arrived:
        cue(Cue::whoosh);
        entry_.arrive();
        redraw();
        break;
    case Slide::Phase::landed:
        land();
        break;
    case Slide::Phase::moving:
        break;
    }
}

}  // namespace quorvex
