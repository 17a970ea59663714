#pragma once

#include <QColor>
#include <QPoint>

#include <vector>

class QLabel;
class QWidget;

namespace quorvex {

class BottlePicture;

// The bottle that a problem is dealt from: one item leaves it per main tick
// (the numbers, then the target), and when the last has left the bottle goes.
class DealAnimation {
public:
    // `background` is the colour of the surface behind the bottle.
    DealAnimation(QWidget* surface, const QColor& background);

    // The bottle with its pictures back in their places; `items` to come out.
    void begin(int items);
    bool running() const { return running_; }
    // One main tick: the next item leaves; its number, from 1.
    int tick();
    // Nothing of the bottle shows.
    void hide();

    // While off, the bottle and each tile paint themselves, as the same
    // picture drawn in pieces: to compare the two.
    static void set_one_picture(bool one);

private:
    BottlePicture* bottle_;
    std::vector<QLabel*> pictures_;
    std::vector<QPoint> design_places_;
    bool running_ = false;
    int items_ = 0;
    int items_out_ = 0;
};

}  // namespace quorvex
