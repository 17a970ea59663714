#include "puzzle/slide_trail.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace quorvex {

namespace {

// Copies of the stamp along the way; each covers the one before.
constexpr int trail_copies = 200;

}  // namespace

SlideTrail::SlideTrail(QSize size, QColor background, QWidget* parent)
    : QWidget(parent)
    , background_(background)
{
    setAutoFillBackground(false);
    // It paints all of itself, so what lies behind it need not be painted first.
    setAttribute(Qt::WA_OpaquePaintEvent, background.alpha() == 255);
    setFixedSize(size);
}

void SlideTrail::set_stamp(const TrailStamp& stamp)
{
    stamp_ = stamp;
}

void SlideTrail::paint_stamp(QPainter& painter, QPoint at, const TrailStamp& stamp)
{
    const QRect square(at, stamp.size);
    painter.fillRect(square, stamp.fill);
    const int side = std::min(stamp.side_width, stamp.size.width());
    painter.fillRect(QRect(square.topLeft(), QSize(side, square.height())), stamp.sides);
    painter.fillRect(QRect(QPoint(square.right() + 1 - side, square.top()), QSize(side, square.height())),
                     stamp.sides);
}

void SlideTrail::draw_slide_trail(int from_left, int from_top, int to_left, int to_top)
{
    if (stamp_.size.isEmpty())
        return;
    trails_.push_back({QPoint(from_left, from_top), QPoint(to_left, to_top)});
    update();
}

void SlideTrail::wipe_slide_trail()
{
    // Painting the background along the way and redrawing the surface leaves
    // only the background.
    clear_trail();
}

void SlideTrail::clear_trail()
{
    trails_.clear();
    update();
}

void SlideTrail::paintEvent(QPaintEvent* event)
{
    // Only the part asked for: a control shown or hidden repaints its own
    // place, not the whole board, and stamps elsewhere are not painted.
    const QRect part = event->rect();
    QPainter painter(this);
    painter.fillRect(part, background_);
    for (const Trail& trail : trails_) {
        const QPoint way = trail.to - trail.from;
        for (int k = 1; k <= trail_copies; ++k) {
            const QPoint at = trail.from + QPoint(way.x() * k / trail_copies, way.y() * k / trail_copies);
            if (part.intersects(QRect(at, stamp_.size)))
                paint_stamp(painter, at, stamp_);
        }
    }
}

}  // namespace quorvex
