#include "help/scoring_form.h"

#include "help/help_texts.h"

#include <QLabel>

namespace quorvex {

scoring_form::scoring_form(AppContext& context)
    : HelpScreen(context, {"scoring_form", "Scoring", "medal.svg", "ok_command", "OK"})
{
    const QRect body = body_area();
    const int left = body.left();
    const int width = body.width();
    label1_ = add_text_label("Label1", QRect(left, body.top(), width, 86));
    add_sub_heading("bonuses_label", QStringLiteral("Bonuses"), body.top() + 90);
    label2_ = add_text_label("Label2", QRect(left, body.top() + 116, width, 68));
    add_sub_heading("ranks_label", QStringLiteral("Ranks"), body.top() + 188);
    label3_ = add_text_label("Label3", QRect(left, body.top() + 214, width, body.height() - 214));
}

void scoring_form::load()
{
    HelpScreen::load();
    label1_->setText(help_text("scoring_points"));
    label2_->setText(help_text("scoring_bonuses"));
    label3_->setText(help_text("scoring_ranks"));
}

}  // namespace quorvex
