#pragma once

#include <functional>

class QWidget;

namespace quorvex {

// Something shown in front of the board for a number of secondary ticks: the
// game-over box, the bonus screen, the correct picture.
class TimedOverlay {
public:
    TimedOverlay(QWidget* widget, int ticks, std::function<void()> on_expire = {});

    // In front of the board, counting from 0.
    void show();
    void hide();
    bool shown() const { return shown_; }
    // One secondary tick; at the last the overlay goes and on_expire runs.
    void tick();

private:
    QWidget* widget_;
    int ticks_;
    std::function<void()> on_expire_;
    bool shown_ = false;
    int counter_ = 0;
};

}  // namespace quorvex
