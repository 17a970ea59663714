/*
 * Shows a widget in front of the board, counts ticks while it is shown, and at the last tick hides
 * the widget and runs the callback.
 */
#include "puzzle/timed_overlay.h"

#include <QWidget>

namespace quorvex {

TimedOverlay::TimedOverlay(QWidget* widget, int ticks, std::function<void()> on_expire)
    : widget_(widget)
    , ticks_(ticks)
    , on_expire_(std::move(on_expire))
{
}

void TimedOverlay::show()
{
    shown_ = true;
    counter_ = 0;
    widget_->show();
    widget_->raise();
}

void TimedOverlay::hide()
{
    shown_ = false;
    counter_ = 0;
    widget_->hide();
}

void TimedOverlay::tick()
{
    if (!shown_ || ++counter_ < ticks_)
        return;
    // Hiding comes before the callback, so the callback may show the overlay again.
    hide();
    if (on_expire_)
        on_expire_();
}

}  // namespace quorvex
