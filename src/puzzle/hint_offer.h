#pragma once

#include "puzzle/image_button.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QWidget;

namespace quorvex {

// One hint of a problem: its "SEE HINT" offer and its text. The defaults are
// the first hint of the three-number game.
struct HintOfferSetup {
    int row = 0;  // offered until this step row is begun
    std::string offer_label_name = "SHOW_FIRST_HINT_LABEL";
    std::string image_name = "SHOW_FIRST_HINT_IMAGE";
    std::string dark_name = "show_first_hint_dark";
    std::string text_name = "HINT_LABEL";
    QPoint offer_label_place{60, 283};
    QPoint image_place{150, 272};
    QPoint text_place{150, 277};
    int combat_text_top = 138;
    bool beeps = true;
    int halves_from_level = 2;  // taking it halves the points from this level on
    bool text_goes_when_row_begun = false;  // else when the row is completed
};

// The second offer of a screen that has two: it stands for the second step row,
// under its own names, and its text goes as soon as that row is begun.
inline void make_second_hint(HintOfferSetup& hint)
{
    hint.row = 1;
    hint.offer_label_name = "show_second_hint_label";
    hint.image_name = "show_second_hint_image";
    hint.dark_name = "show_second_hint_dark";
    hint.text_name = "second_hint_label";
    hint.text_goes_when_row_begun = true;
}

// A hint offer: after the hint delay, counted from when it is armed, "SEE
// HINT" comes up unless its row has been begun; a click shows the hint text.
class HintOffer {
public:
    HintOffer(QWidget* surface, HintOfferSetup setup, std::function<void()> clicked);

    const HintOfferSetup& setup() const { return setup_; }

    // A new problem: nothing shows, nothing is armed.
    void reset();
    // The delay runs from `since` (seconds).
    void arm(double since) { armed_since_ = since; }
    void disarm() { armed_since_.reset(); }
    bool armed() const { return armed_since_.has_value(); }
    // One main tick; true when the offer comes up now.
    bool tick(double now, double delay_seconds, bool row_begun);
    // The moment after which a tick brings the offer up, while nothing else
    // changes; none when no tick will.
    std::optional<double> comes_up_after(double delay_seconds, bool row_begun) const;
    std::optional<double> armed_since() const { return armed_since_; }

    bool offer_shown() const { return offer_shown_; }
    void set_offer_shown(bool shown);
    bool text_shown() const { return text_shown_; }
    void set_text_shown(bool shown);
    void set_text(const QString& text);
    void set_pointer(Qt::CursorShape shape);
    QWidget* button() const;
    // In combat the text stands higher on the board.
    void place_text(bool combat);

private:
    HintOfferSetup setup_;
    QLabel* offer_label_;
    ImageButton button_;
    QLabel* text_;
    std::optional<double> armed_since_;
    bool offer_shown_ = false;
    bool text_shown_ = false;
};

}  // namespace quorvex
