#include "help/overview_form.h"

#include "help/help_texts.h"

#include <QLabel>

namespace quorvex {

overview_form::overview_form(AppContext& context)
    : HelpScreen(context, {"overview_form", "Puzzle Game Overview", "trophy.svg", "ok_command", "OK"})
{
    const QRect body = body_area();
    label1_ = add_text_label("Label1", QRect(body.left(), body.top(), body.width(), 150));
    label2_ = add_text_label("Label2", QRect(body.left(), body.top() + 160, body.width(), body.height() - 160));
}

void overview_form::load()
{
    HelpScreen::load();
    label1_->setText(help_text("overview_top"));
    label2_->setText(help_text("overview_bottom"));
}

}  // namespace quorvex
