// The board's side of combat: the players' keys, Skip Problem, and carrying
// out what the referee answers.
#include "puzzle/puzzle_board.h"

#include "app/services.h"
#include "core/captions.h"
#include "puzzle/combat_panel.h"
#include "puzzle/status_bar.h"

#include <QKeyEvent>
#include <QLabel>

namespace quorvex {

// Shift and keypad are ignored, so Shift+P still counts for the player. Ctrl+P and other modified
// keys fall through to Screen.
void PuzzleBoard::keyPressEvent(QKeyEvent* event)
{
    // In combat P and Q belong to the players; every other key keeps its use.
    const bool plain_key = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
    if (combat() && plain_key && (event->key() == Qt::Key_P || event->key() == Qt::Key_Q)) {
        // The referee is given the key and the clock's current seconds.
        apply(referee_.key(event->key() == Qt::Key_P ? 'P' : 'Q', services().clock.seconds()));
        return;
    }
    Screen::keyPressEvent(event);
}

void PuzzleBoard::click_skip()
{
    // Clicks outside combat, or when the referee offers no skip, do nothing.
    if (!combat() || !referee_.skip_offered())
        return;
    cue(Cue::musica);
    apply(referee_.skip());
}

// Fields left unset keep the current state. The board is cleared before the numbers and UNSOLVABLE
// are opened again, and the redraw comes after every change.
void PuzzleBoard::apply(const CombatCalls& calls)
{
    if (!calls.instruction.empty())
        show_instruction(calls.instruction, false);
    if (calls.clear_board)
        restart_entry();
    if (calls.numbers_open)
        entry_.set_numbers_open(*calls.numbers_open);
    if (calls.unsolvable_open)
        unsolvable_clickable_ = *calls.unsolvable_open;
    if (calls.unsolvable_back)
        show_unsolvable_on_its_levels();
    if (calls.reveal)
        reveal_solution();
    draw_combat();
    redraw();
}

void PuzzleBoard::draw_combat()
{
    combat_panel_->draw(referee_);
    // In combat the total-score label shows P's score, the time-bonus label Q's, and the
    // average-score label the countdown, which is hidden when there is none.
    set_status(status_->total_game_score_label, combat_score_text(Player::p, referee_.score(Player::p)));
    set_status(status_->time_bonus, combat_score_text(Player::q, referee_.score(Player::q)));
    const std::optional<std::string>& countdown = referee_.countdown();
    if (countdown)
        set_status(status_->average_score_label, *countdown);
    status_->average_score_label->setVisible(countdown.has_value());
}

}  // namespace quorvex
