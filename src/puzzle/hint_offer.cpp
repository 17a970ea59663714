/*
 * Drives one hint offer on a board: its SEE HINT caption, its hint image button and its text
 * label, all placed from a HintOfferSetup. After arm, tick brings the offer up once the delay has
 * passed, and the click handler passed in decides what follows.
 */
#include "puzzle/hint_offer.h"

#include "app/look.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSvgWidget>

namespace quorvex {

HintOffer::HintOffer(QWidget* surface, HintOfferSetup setup, std::function<void()> clicked)
    : setup_(std::move(setup))
    , offer_label_(make_caption(surface, setup_.offer_label_name,
                                QCoreApplication::translate("quorvex::HintOffer", "SEE HINT"), arial(13.5, true),
                                setup_.offer_label_place))
    , button_(surface, setup_.image_name, setup_.dark_name, "hint.svg", QRect(setup_.image_place, QSize(42, 42)),
              std::move(clicked))
{
    set_colours(offer_label_, colour::blue, std::nullopt);
    text_ = make_caption(surface, setup_.text_name, QString(), arial(18, true), setup_.text_place);
    set_colours(text_, colour::blue, std::nullopt);
}

void HintOffer::reset()
{
    disarm();
    set_offer_shown(false);
    set_text_shown(false);
}

bool HintOffer::tick(double now, double delay_seconds, bool row_begun)
{
    const std::optional<double> after = comes_up_after(delay_seconds, row_begun);
    // The delay must be strictly exceeded: armed at 10.0 with a 5-second delay, a tick at 15.0
    // does nothing and one at 15.1 shows the offer. Once the offer is shown, comes_up_after
    // returns none, so later ticks give false.
    if (!after || now - *armed_since_ <= delay_seconds)
        return false;
    set_offer_shown(true);
    return true;
}

std::optional<double> HintOffer::comes_up_after(double delay_seconds, bool row_begun) const
{
    if (!armed_since_ || row_begun || text_shown_ || offer_shown_)
        return std::nullopt;
    return *armed_since_ + delay_seconds;
}

void HintOffer::set_offer_shown(bool shown)
{
    offer_shown_ = shown;
    offer_label_->setVisible(shown);
    button_.set_visible(shown);
}

void HintOffer::set_text_shown(bool shown)
{
    text_shown_ = shown;
    text_->setVisible(shown);
    // Raised so the text stands above the widgets around it.
    if (shown)
        text_->raise();
}

void HintOffer::set_text(const QString& text)
{
    text_->setText(text);
    // adjustSize fits the label to the new text.
    text_->adjustSize();
}

QWidget* HintOffer::button() const
{
    return button_.picture();
}

void HintOffer::set_pointer(Qt::CursorShape shape)
{
    quorvex::set_pointer(button_.picture(), shape);
}

void HintOffer::place_text(bool combat)
{
    text_->move(text_->x(), combat ? setup_.combat_text_top : setup_.text_place.y());
}

}  // namespace quorvex
