/*
 * Builds the overview help screen from two text labels with a spacing of 14 between them; each
 * load runs the base screen's load first, then refills both labels from the help texts.
 */
#include "help/overview_form.h"

#include "help/help_texts.h"

#include <QLabel>

namespace quorvex {

overview_form::overview_form(AppContext& context)
    : HelpScreen(context, {"overview_form", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "Puzzle Game Overview"),
                           "trophy.svg", "ok_command", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "OK")})
{
    label1_ = add_text_label("Label1");
    add_body_space(14);
    label2_ = add_text_label("Label2");
}

void overview_form::load()
{
    HelpScreen::load();
    label1_->setText(help_text("overview_top"));
    label2_->setText(help_text("overview_bottom"));
}

}  // namespace quorvex
