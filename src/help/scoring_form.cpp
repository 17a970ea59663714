/*
 * Builds the scoring help screen as the points text, a Bonuses heading, the bonuses text, a Ranks
 * heading and the ranks text, in that order; each load refills the three text labels after the
 * base screen's load.
 */
#include "help/scoring_form.h"

#include "help/help_texts.h"

#include <QLabel>

namespace quorvex {

scoring_form::scoring_form(AppContext& context)
    : HelpScreen(context, {"scoring_form", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "Scoring"),
                           "medal.svg", "ok_command", QT_TRANSLATE_NOOP("quorvex::HelpScreen", "OK")})
{
    label1_ = add_text_label("Label1");
    add_sub_heading("bonuses_label", tr("Bonuses"));
    label2_ = add_text_label("Label2");
    add_sub_heading("ranks_label", tr("Ranks"));
    label3_ = add_text_label("Label3");
}

void scoring_form::load()
{
    HelpScreen::load();
    label1_->setText(help_text("scoring_points"));
    label2_->setText(help_text("scoring_bonuses"));
    label3_->setText(help_text("scoring_ranks"));
}

}  // namespace quorvex
