/*
 * Builds two end-of-game overlays, each a navy panel carrying labels. GameOverBox shows the
 * winner's line above "Game Over". BonusScreen shows a congratulation line and the sum score +
 * bonus = new score. Constructors create every child widget once; set_winner, set_player,
 * set_figures and reset_bonus later rewrite only texts and positions. Lines holding a player's
 * name are fitted through set_name_text to the label width less name_margin on each side.
 */
#include "puzzle/end_boxes.h"

#include "app/look.h"
#include "core/captions.h"
#include "puzzle/board_picture.h"
#include "puzzle/scoring.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSvgWidget>

namespace quorvex {

namespace {

// Room kept free on each side of a line with the player's name.
constexpr int name_margin = 12;

QFont well_done_font()
{
    return arial(24, true, true);
}

QFont congratulations_font()
{
    return arial(15.75, true, true);
}

// Both overlays are panel pictures coloured navy; the labels are children of the panel and are
// placed in its coordinates.
BoardPicture* make_box(QWidget* surface, const char* name, const QRect& place)
{
    auto* box = BoardPicture::make(surface, BoardPicture::Kind::panel, name, place);
    box->set_colour(colour::navy);
    return box;
}

}  // namespace

GameOverBox::GameOverBox(QWidget* surface)
    : box_(make_box(surface, "GAME_OVER", QRect(5, 144, 619, 205)))
{
    well_done_ = make_placed_label(box_, "advanced_well_done_label", QString(), well_done_font(),
                                   QRect(0, 28, 619, 50), Qt::AlignCenter);
    set_colours(well_done_, colour::yellow, std::nullopt);
    auto* over_label = make_placed_label(box_, "advanced_game_over_label",
                                         QCoreApplication::translate("quorvex::end_boxes", "Game Over "),
                                         arial(36, true), QRect(0, 92, 619, 70), Qt::AlignCenter);
    set_colours(over_label, colour::white, std::nullopt);
    auto* face = make_picture_widget(box_, "happy_face", "happy_face.svg", QRect(36, 96, 64, 64));
    face->show();
}

void GameOverBox::set_winner(const QString& name)
{
    // A long name makes the line smaller, then shorter, never cut at both ends.
    set_name_text(well_done_, well_done_font(), QCoreApplication::translate("quorvex::end_boxes", "Well Done, %1!!! "),
                  name, well_done_->width() - 2 * name_margin);
}

BonusScreen::BonusScreen(QWidget* surface)
    : screen_(make_box(surface, "hint_bonus_screen", QRect(-1, 140, 633, 154)))
{
    congratulations_ = make_placed_label(screen_, "congratulations_label", QString(), congratulations_font(),
                                         QRect(0, 6, 633, 26), Qt::AlignCenter);
    set_colours(congratulations_, colour::yellow, std::nullopt);
    auto* because =
        make_placed_label(screen_, "bonus_reason_label",
                          QCoreApplication::translate("quorvex::end_boxes",
                                                      "You get a 20 percent bonus because you didn't use any hints!"),
                          arial(12, true), QRect(0, 32, 633, 22), Qt::AlignCenter);
    set_colours(because, colour::white, std::nullopt);
    const QFont figure_font = arial(14.25, true);
    // Right-aligned labels that end at x 370 (150 + 220), to the left of the plus sign and the
    // figures.
    auto words = [&](const char* name, const char* text, int top) {
        auto* label = make_placed_label(screen_, name, QCoreApplication::translate("quorvex::end_boxes", text),
                                        figure_font, QRect(150, top, 220, 24), Qt::AlignRight | Qt::AlignVCenter);
        set_colours(label, colour::white, std::nullopt);
    };
    // The text is only marked for extraction here; the translate call inside words does the
    // lookup.
    words("your_score_label", QT_TRANSLATE_NOOP("quorvex::end_boxes", "Your Score:"), 60);
    words("your_bonus_label", QT_TRANSLATE_NOOP("quorvex::end_boxes", "Your Bonus:"), 86);
    words("your_new_score_label", QT_TRANSLATE_NOOP("quorvex::end_boxes", "Your New Score:"), 122);
    auto* plus = make_caption(screen_, "bonus_plus_label", QStringLiteral("+"), figure_font, QPoint(382, 86));
    set_colours(plus, colour::white, std::nullopt);
    auto* line = new QWidget(screen_);
    line->setObjectName(QStringLiteral("bonus_line"));
    line->setAutoFillBackground(true);
    QPalette line_palette = line->palette();
    line_palette.setColor(QPalette::Window, colour::white);
    line->setPalette(line_palette);
    // An 80 px rule from x 380 to 460, between the bonus row at 86 and the new score row at 122.
    line->setGeometry(380, 114, 80, 2);
    // Placed on the board's own coordinates (the screen spans the window), so
    // the numbers' left edges are the window's lefts.
    auto figure = [&](const char* name, int top) {
        auto* label = make_caption(screen_, name, QStringLiteral("0"), figure_font, QPoint(392 + 1, top));
        set_colours(label, colour::yellow, std::nullopt);
        return label;
    };
    score_ = figure("your_score_number_label", 60);
    bonus_ = figure("your_bonus_number_label", 86);
    new_score_ = figure("your_new_score_number_label", 122);
}

void BonusScreen::set_player(const QString& name)
{
    set_name_text(congratulations_, congratulations_font(),
                  QCoreApplication::translate("quorvex::end_boxes", "Congratulations, %1!!!"), name,
                  congratulations_->width() - 2 * name_margin);
}

void BonusScreen::set_figures(int score, int bonus)
{
    // On every call the text, the size and the left edge are recomputed from the number, so a
    // figure never keeps the width of an earlier value.
    auto place = [](QLabel* label, int number) {
        label->setText(QString::fromStdString(with_blank(number)));
        label->adjustSize();
        // The screen lies 1 px left of the window's edge.
        label->move(bonus_number_left(number) + 1, label->y());
    };
    place(score_, score);
    place(bonus_, bonus);
    // The new score is the plain sum, so a score of 50 with a bonus of 10 shows 60.
    place(new_score_, score + bonus);
}

void BonusScreen::reset_bonus()
{
    // Only the bonus text changes; its position and the other figures stay as set_figures left
    // them.
    bonus_->setText(QStringLiteral("0"));
}

}  // namespace quorvex
