/*
 * Paints the board's flat pictures, each a widget whose kind fixes its shape: rounded frames with
 * a lighter lid, hatched covers, dots, yellow outlines, panels, status bars and borders. A
 * picture's starting colour comes from default_colour, set_colour repaints only when the colour
 * really changes, and make names and places a new picture.
 */
#include "puzzle/board_picture.h"

#include "app/look.h"

#include <QPainter>

namespace quorvex {

namespace {

// The starting colour of each kind; the hatch is black at alpha 150, so the square behind it shows
// through.
QColor default_colour(BoardPicture::Kind kind)
{
    switch (kind) {
    case BoardPicture::Kind::frame:
        return Qt::black;
    case BoardPicture::Kind::hatch:
        return QColor(0, 0, 0, 150);
    case BoardPicture::Kind::dark_dot:
        return QColor(40, 40, 40);
    case BoardPicture::Kind::yellow_frame:
        return colour::yellow;
    case BoardPicture::Kind::panel:
        return QColor(0, 192, 192);
    case BoardPicture::Kind::status_bar:
        return QColor(192, 192, 192);
    case BoardPicture::Kind::border:
        return QColor(0, 160, 0);
    }
    // Reached only for a value outside the enum, so the function never ends without a return.
    return Qt::black;
}

}  // namespace

BoardPicture::BoardPicture(Kind kind, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , colour_(default_colour(kind))
{
    // Pictures never take clicks: the element under them does.
    if (kind != Kind::panel && kind != Kind::status_bar && kind != Kind::frame)
        setAttribute(Qt::WA_TransparentForMouseEvents);
}

BoardPicture* BoardPicture::make(QWidget* parent, Kind kind, const std::string& name, const QRect& place)
{
    auto* picture = new BoardPicture(kind, parent);
    picture->setObjectName(QString::fromStdString(name));
    picture->setGeometry(place);
    return picture;
}

void BoardPicture::set_colour(const QColor& colour)
{
    // Skipping an unchanged colour avoids a repaint on every call.
    if (colour_ == colour)
        return;
    colour_ = colour;
    update();
}

void BoardPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRectF area = QRectF(rect());
    switch (kind_) {
    case Kind::frame: {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour_);
        painter.drawRoundedRect(area, 6, 6);
        // A lighter band along the top, like the lid of a box.
        QLinearGradient lid(area.topLeft(), area.topLeft() + QPointF(0, 12));
        // Scaling black's brightness leaves it black, so a black frame gets a fixed grey lid
        // instead; any other colour gets a lid 40% lighter.
        lid.setColorAt(0, colour_ == QColor(Qt::black) ? QColor(96, 96, 96) : colour_.lighter(140));
        lid.setColorAt(1, colour_);
        painter.setBrush(lid);
        painter.drawRoundedRect(QRectF(area.left() + 2, area.top() + 2, area.width() - 4, 12), 4, 4);
        break;
    }
    case Kind::hatch:
        // BDiagPattern draws diagonal lines in the colour and leaves the gaps between them
        // unpainted.
        painter.fillRect(rect(), QBrush(colour_, Qt::BDiagPattern));
        break;
    case Kind::dark_dot:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour_);
        painter.drawEllipse(area.adjusted(1, 1, -1, -1));
        break;
    case Kind::yellow_frame:
        painter.setPen(QPen(colour_, 3));
        painter.setBrush(Qt::NoBrush);
        // Inset by half of the 3-wide pen so the whole stroke stays inside the widget.
        painter.drawRect(area.adjusted(1.5, 1.5, -1.5, -1.5));
        break;
    case Kind::panel:
        painter.fillRect(rect(), colour_);
        painter.setPen(QPen(colour_.darker(160), 1));
        painter.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
        break;
    case Kind::status_bar: {
        painter.fillRect(rect(), colour_);
        painter.setPen(colour_.lighter(130));
        painter.drawLine(0, 0, width() - 1, 0);
        painter.setPen(colour_.darker(150));
        painter.drawLine(0, height() - 1, width() - 1, height() - 1);
        // Sunken fields behind the texts.
        painter.setPen(colour_.darker(130));
        // Fixed x positions of the dividers between the status fields, each drawn from 3 below the
        // top to 4 above the bottom.
        for (int x : {68, 189, 333, 443, 526})
            painter.drawLine(x, 3, x, height() - 4);
        break;
    }
    case Kind::border: {
        constexpr double thickness = 6;
        painter.setPen(QPen(colour_, thickness, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // The pen is centred on the path, so an inset of half its thickness keeps all 6 pixels
        // inside the widget.
        const double inset = thickness / 2;
        painter.drawRect(area.adjusted(inset, inset, -inset, -inset));
        break;
    }
    }
}

}  // namespace quorvex
