#include "help/no_solution_form.h"

#include "app/game_state.h"
#include "app/navigation.h"
#include "app/navigator.h"
#include "help/help_texts.h"

#include <QLabel>

namespace quorvex {

no_solution_form::no_solution_form(AppContext& context)
    : HelpScreen(context, {"no_solution_form", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "No Solution Explanation"),
                           "unsolvable.svg", "play_button", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "Play!!!")})
{
    label1_ = add_text_label("Label1");
}

void no_solution_form::load()
{
    HelpScreen::load();
    label1_->setText(help_text("no_solution"));
}

void no_solution_form::close_box(QCloseEvent* event)
{
    // Unlike the other help screens, it stands in for a game: the quit question.
    Screen::close_box(event);
}

void no_solution_form::button_clicked()
{
    cue(Cue::musica);
    const GameState& s = state();
    close_by_program();
    // Opened from a Help menu before any level was picked: back to the screen below.
    if (s.no_level_chosen_yet)
        return;
    if (s.score_summary_shown) {
        navigator().open(ScreenId::scores);
        return;
    }
    if (s.game_number >= 1 && s.game_number <= 12)
        open_game_screen(context());
}

}  // namespace quorvex
