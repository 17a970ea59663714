/*
 * Draws the tutorial's pieces: a dotted line between two parent points that never takes a click,
 * and number squares made of a BoardPicture frame behind a centred label. A square's top and
 * bottom points are where lines attach, and each square starts hidden until a script shows it.
 */
#include "help/tutorial_pictures.h"

#include "app/look.h"
#include "puzzle/board_picture.h"

#include <QLabel>
#include <QPainter>

namespace quorvex {

namespace {

constexpr int square_size = 52;
// The frame shows around the square, with its lid above it.
const QMargins frame_margins(3, 11, 3, 3);

}  // namespace

DottedLine::DottedLine(QWidget* parent, QPoint from, QPoint to, const QColor& colour)
    : QWidget(parent)
    , colour_(colour)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // normalized lets the line run in any direction, and the 2-pixel margin stops the round-capped
    // pen, 2.5 wide, from being clipped at its ends.
    const QRect area = QRect(from, to).normalized().adjusted(-2, -2, 2, 2);
    setGeometry(area);
    from_ = from;
    to_ = to;
}

void DottedLine::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour_, 2.5, Qt::DotLine, Qt::RoundCap);
    painter.setPen(pen);
    // The ends are kept in parent coordinates, so subtracting the widget's position maps them into
    // its own area.
    painter.drawLine(from_ - pos(), to_ - pos());
}

void TutorialSquare::show() const
{
    frame->show();
    label->show();
}

void TutorialSquare::hide() const
{
    frame->hide();
    label->hide();
}

void TutorialSquare::set_colours(const QColor& digits, const QColor& background) const
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, digits);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
}

QPoint TutorialSquare::top() const
{
    const QRect area = frame->geometry();
    return QPoint(area.center().x(), area.top());
}

QPoint TutorialSquare::bottom() const
{
    const QRect area = frame->geometry();
    // QRect::bottom is one less than top plus height, so adding 1 gives the edge just below the
    // frame.
    return QPoint(area.center().x(), area.bottom() + 1);
}

TutorialSquare make_tutorial_square(QWidget* parent, const char* name, const char* background_name,
                                    const QString& number, QPoint place)
{
    TutorialSquare square;
    const QRect area(place, QSize(square_size, square_size));
    square.frame = new BoardPicture(BoardPicture::Kind::frame, parent);
    square.frame->setObjectName(QString::fromUtf8(background_name));
    square.frame->setGeometry(area.marginsAdded(frame_margins));
    square.label = make_label(parent, name, number, arial(30, true));
    square.label->setWordWrap(false);
    square.label->setAlignment(Qt::AlignCenter);
    square.label->setAutoFillBackground(true);
    square.label->setGeometry(area);
    square.hide();
    return square;
}

}  // namespace quorvex
