#pragma once

#include <QPoint>
#include <QSize>

namespace quorvex {

class SlideTrail;

// A picked number sliding into its slot: the trail is drawn at the first main
// tick, and at the third the number lands and the trail is wiped.
class Slide {
public:
    enum class Phase { moving, arrived, landed };

    // The trail is as wide as a number square.
    Slide(SlideTrail& trail, QSize square_size);

    void start(QPoint from, QPoint to);
    // One main tick of the slide; what it brought.
    Phase tick();

private:
    SlideTrail& trail_;
    QPoint from_;
    QPoint to_;
    int ticks_ = 0;
};

}  // namespace quorvex
