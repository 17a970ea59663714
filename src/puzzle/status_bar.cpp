#include "puzzle/status_bar.h"

#include "app/look.h"
#include "puzzle/board_picture.h"

#include <QLabel>

namespace quorvex {

namespace {

QLabel* make_status(QWidget* surface, const char* name, int left)
{
    auto* label = make_placed_label(surface, name, QString(), arial(9.75, true), QRect(left, 406, 1, 17));
    set_colours(label, colour::black, std::nullopt);
    return label;
}

}  // namespace

StatusBar::StatusBar(QWidget* surface)
{
    BoardPicture::make(surface, BoardPicture::Kind::status_bar, "status_bar_image", QRect(-5, 402, 646, 27));
    game_level_label = make_status(surface, "game_level_label", 3);
    Problem_number_label = make_status(surface, "Problem_number_label", 66);
    average_score_label = make_status(surface, "average_score_label", 187);
    time_bonus = make_status(surface, "time_bonus", 331);
    score_label = make_status(surface, "score_label", 441);
    total_game_score_label = make_status(surface, "total_game_score_label", 524);
}

void set_status(QLabel* label, const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    // The score texts are set on every tick. Only this function writes a
    // status text, so a label already showing it has been sized for it: an
    // empty one may still hold its first place.
    if (!shown.isEmpty() && label->text() == shown)
        return;
    label->setText(shown);
    label->adjustSize();
}

}  // namespace quorvex
