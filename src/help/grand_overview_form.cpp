/*
 * Shows one long help text in a scrolling box inside the shared help frame; each visit scrolls it
 * back to the top, and its single button plays a cue and closes the screen.
 */
#include "help/grand_overview_form.h"

#include "help/help_texts.h"
#include "help/text_box.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace quorvex {

grand_overview_form::grand_overview_form(AppContext& context)
    : HelpScreen(context, {"grand_overview_form", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "Grand Overview"),
                           "happy_face.svg", "play_button", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "OK")})
    , text_(make_text_box(surface(), body_area(), help_text("grand_overview"), 10))
{
}

void grand_overview_form::load()
{
    HelpScreen::load();
    // Every visit starts at the top of the text.
    text_->verticalScrollBar()->setValue(0);
}

void grand_overview_form::button_clicked()
{
    cue(Cue::musica);
    close_by_program();
}

}  // namespace quorvex
