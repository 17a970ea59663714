/*
 * Shows the tips help screen as a read-only scrolling text box over the body area, filled once
 * when the screen is built.
 */
#include "help/suggestions_form.h"

#include "help/help_texts.h"
#include "help/text_box.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

namespace quorvex {

suggestions_form::suggestions_form(AppContext& context)
    : HelpScreen(context, {"suggestions_form",
                           QT_TRANSLATE_NOOP("quorvex::HelpScreen", "Puzzle Game Tips and Strategies"), "bulb.svg",
                           "ok_command", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "OK")})
    , text_(make_text_box(surface(), body_area(), help_text("suggestions"), 9.75))
{
    // The one help button without the hand pointer.
    button()->unsetCursor();
}

void suggestions_form::load()
{
    HelpScreen::load();
    // Each load scrolls back to the top, so reopening the screen starts at the first tip, not
    // where the reader stopped.
    text_->verticalScrollBar()->setValue(0);
}

}  // namespace quorvex
