#include "puzzle/slide_trail.h"

#include <QPainter>

namespace quorvex {

namespace {

constexpr int trail_copies = 200;
constexpr int wipe_copies = 20;

}  // namespace

SlideTrail::SlideTrail(QSize size, QColor background, QWidget* parent)
    : QWidget(parent)
    , background_(background)
{
    setAutoFillBackground(false);
    setFixedSize(size);
    layer_ = QPixmap(size);
    layer_.fill(Qt::transparent);
}

void SlideTrail::set_pictures(const QPixmap& trail_picture, const QPixmap& wipe_picture)
{
    trail_picture_ = trail_picture;
    wipe_picture_ = wipe_picture;
}

void SlideTrail::stamp(const QPixmap& picture, int copies, int from_left, int from_top, int to_left, int to_top)
{
    if (picture.isNull())
        return;
    QPainter painter(&layer_);
    for (int k = 1; k <= copies; ++k) {
        const double part = static_cast<double>(k) / copies;
        const int left = from_left + static_cast<int>((to_left - from_left) * part);
        const int top = from_top + static_cast<int>((to_top - from_top) * part);
        painter.drawPixmap(left, top, picture);
    }
}

void SlideTrail::draw_slide_trail(int from_left, int from_top, int to_left, int to_top)
{
    stamp(trail_picture_, trail_copies, from_left, from_top, to_left, to_top);
    trail_showing_ = true;
    update();
}

void SlideTrail::wipe_slide_trail(int from_left, int from_top, int to_left, int to_top)
{
    stamp(wipe_picture_, wipe_copies, from_left, from_top, to_left, to_top);
    // The redraw that follows the wipe leaves only the background.
    clear_trail();
}

void SlideTrail::clear_trail()
{
    layer_.fill(Qt::transparent);
    trail_showing_ = false;
    update();
}

void SlideTrail::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    painter.drawPixmap(0, 0, layer_);
}

}  // namespace quorvex
