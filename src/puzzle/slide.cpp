/*
 * Plays a picked number's three-tick slide on a SlideTrail. The constructor paints the black-sided
 * green cube and a cyan square into pixmaps, hangs each on a hidden, named QLabel that the trail
 * owns as parent, and gives the trail the same stamp. start must come first: it stores both
 * corners and resets the count that each tick advances.
 */
#include "puzzle/slide.h"

#include "app/look.h"
#include "puzzle/slide_trail.h"

#include <QLabel>
#include <QPainter>

#include <utility>

namespace quorvex {

Slide::Slide(SlideTrail& trail, QSize square_size)
    : trail_(trail)
{
    // Stamped along the way, the cube's black sides become the edges of a
    // green band.
    const TrailStamp stamp{square_size, colour::green, colour::black, 2};
    QPixmap cube(square_size);
    {
        QPainter painter(&cube);
        SlideTrail::paint_stamp(painter, QPoint(0, 0), stamp);
    }
    QPixmap azure(square_size);
    azure.fill(colour::cyan);
    for (auto [name, pixmap] : {std::pair{"green_black_cube", &cube}, std::pair{"azure_blue_square", &azure}}) {
        auto* hidden = new QLabel(&trail_);
        hidden->setObjectName(QString::fromLatin1(name));
        hidden->setPixmap(*pixmap);
        hidden->hide();
    }
    trail_.set_stamp(stamp);
}

void Slide::start(QPoint from, QPoint to)
{
    from_ = from;
    to_ = to;
    ticks_ = 0;
}

Slide::Phase Slide::tick()
{
    // Ticks after the third keep returning moving until start resets the count.
    switch (++ticks_) {
    case 1:
        trail_.draw_slide_trail(from_.x(), from_.y(), to_.x(), to_.y());
        return Phase::arrived;
    case 3:
        trail_.wipe_slide_trail();
        return Phase::landed;
    default:
        return Phase::moving;
    }
}

}  // namespace quorvex
