/*
 * Builds a game screen's start button from three widgets on the surface: a coloured panel, a
 * caption label and an image button. These widgets are shown and hidden together. The shown_ flag
 * decides whether a click reaches the callback, and it is also handed to the image button through
 * a second lambda. show_start and show differ only in caption and point size. blink is driven by
 * an outside timer and only recolours the caption while the button shows.
 */
#include "puzzle/start_button.h"

#include "app/look.h"
#include "puzzle/board_picture.h"
#include "puzzle/image_button.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSvgWidget>

namespace quorvex {

StartButton::StartButton(QWidget* surface, const QRect& picture_place, std::function<void()> clicked)
{
    auto* panel =
        BoardPicture::make(surface, BoardPicture::Kind::panel, "start_background_panel", QRect(0, 0, 83, 102));
    panel->set_colour(QColor(255, 64, 0));
    label_ = make_placed_label(surface, "start_label", QCoreApplication::translate("quorvex::StartButton", "start"),
                               arial(24, true, true),
                               QRect(-5, 1, 93, 46), Qt::AlignCenter);
    label_->setWordWrap(true);
    set_colours(label_, colour::black, std::nullopt);
    button_ = std::make_unique<ImageButton>(
        surface, "start_image", "start_dark", "start.svg", picture_place,
        [this, clicked = std::move(clicked)] {
            // The check repeats shown_, so a click that arrives after hide does nothing. The
            // callback was moved into the lambda, so the constructor's copy is empty afterwards.
            if (shown_)
                clicked();
        },
        [this] { return shown_; });
    // These are the widgets set_shown toggles; the label is among them, so hiding the button hides
    // its caption too.
    parts_ = {panel, label_, button_->picture()};
}

StartButton::~StartButton() = default;

void StartButton::set_shown(bool shown)
{
    shown_ = shown;
    for (QWidget* part : parts_)
        part->setVisible(shown);
    // The pressed dot is cleared on every show and on every hide.
    button_->hide_dot();
}

void StartButton::show_start()
{
    show_caption(QCoreApplication::translate("quorvex::StartButton", "start"), 24);
}

void StartButton::show(const QString& caption)
{
    show_caption(caption, 12);
}

void StartButton::show_caption(const QString& caption, double points)
{
    caption_ = caption;
    label_->setText(caption);
    label_->setFont(arial(points, true, true));
    set_shown(true);
}

void StartButton::hide()
{
    set_shown(false);
}

void StartButton::blink(int cycle, int yellow_at)
{
    if (!shown_)
        return;
    // The counter only advances while the button shows. With cycle 10 and yellow_at 5, tick 5
    // turns the caption yellow and tick 10 turns it black. Ticks in between leave it as it was.
    ++blink_ticks_;
    if (blink_ticks_ % cycle == 0)
        set_colours(label_, colour::black, std::nullopt);
    else if (blink_ticks_ % cycle == yellow_at)
        set_colours(label_, colour::yellow, std::nullopt);
}

QSvgWidget* StartButton::picture() const
{
    return button_->picture();
}

}  // namespace quorvex
