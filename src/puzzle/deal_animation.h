#pragma once

#include <QPoint>

#include <vector>

class QLabel;
class QSvgWidget;
class QWidget;

namespace quorvex {

// The bottle that a problem is dealt from: one item leaves it per main tick
// (the numbers, then the target), and when the last has left the bottle goes.
class DealAnimation {
public:
    explicit DealAnimation(QWidget* surface);

    // The bottle with its pictures back in their places; `items` to come out.
    void begin(int items);
    bool running() const { return running_; }
    // One main tick: the next item leaves; its number, from 1.
    int tick();
    // Nothing of the bottle shows.
    void hide();

private:
    QSvgWidget* bottle_;
    std::vector<QLabel*> pictures_;
    std::vector<QPoint> design_places_;
    bool running_ = false;
    int items_ = 0;
    int items_out_ = 0;
};

}  // namespace quorvex
