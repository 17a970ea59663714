/*
 * Puts a screen's surface into a one-item graphics scene through a proxy widget and scales the
 * view evenly so the surface fits, refitting on each resize. Keys reach the scene only while a
 * surface widget has focus; otherwise they are ignored and travel on to the parent. release
 * detaches the surface from the proxy so the widget can be shown elsewhere.
 */
#include "app/full_screen_view.h"

#include <QCoreApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QKeyEvent>

#include <algorithm>

namespace quorvex {

FullScreenView::FullScreenView(QWidget* surface, QWidget* parent)
    : QGraphicsView(parent)
{
    setObjectName(QStringLiteral("full_screen_view"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAlignment(Qt::AlignCenter);
    setRenderHints(QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    setBackgroundBrush(surface->palette().color(QPalette::Window));

    auto* scene = new QGraphicsScene(this);
    const QSize size = surface->size();
    proxy_ = scene->addWidget(surface);
    // The surface comes with the place it had in its window, below the menu
    // bar; in the scene it starts at the origin, where the scene rect does.
    proxy_->setGeometry(QRectF(QPointF(0, 0), QSizeF(size)));
    scene->setSceneRect(QRectF(QPointF(0, 0), QSizeF(size)));
    setScene(scene);
    setFocusPolicy(Qt::StrongFocus);
    fit();
}

QWidget* FullScreenView::surface() const
{
    return proxy_->widget();
}

QWidget* FullScreenView::release()
{
    QWidget* surface = proxy_->widget();
    if (surface)
        proxy_->setWidget(nullptr);
    return surface;
}

QRect FullScreenView::map_from_surface(const QRect& part) const
{
    // The part goes through the proxy into scene coordinates and then through the view's scale;
    // boundingRect turns the resulting polygon into a whole-pixel rectangle.
    return mapFromScene(proxy_->mapToScene(QRectF(part))).boundingRect();
}

void FullScreenView::fit()
{
    const QSizeF surface = proxy_->size();
    // Nothing is done before the view has a size or when the surface has none, which also keeps
    // the divisions below away from zero.
    if (surface.isEmpty() || width() <= 0 || height() <= 0)
        return;
    // The smaller ratio keeps the whole surface visible: a 420 by 300 surface in a 1260 by 1200
    // view gives 3 and 4, so 3 is used, the width is filled and bands of the background show above
    // and below.
    scale_ = std::min(width() / surface.width(), height() / surface.height());
    setTransform(QTransform::fromScale(scale_, scale_));
}

void FullScreenView::resizeEvent(QResizeEvent* event)
{
    // The base class handles the resize first, then the surface is refitted to the new size.
    QGraphicsView::resizeEvent(event);
    fit();
}

void FullScreenView::pass_key(QKeyEvent* event)
{
    QWidget* surface = proxy_->widget();
    // Without a focused widget the event is ignored so that the parent window gets it.
    if (!surface || !surface->focusWidget()) {
        event->ignore();
        return;
    }
    event->accept();
    // The event is accepted before it is sent so that it does not also travel on to the parent;
    // the scene delivers it to the proxy holding focus.
    QCoreApplication::sendEvent(scene(), event);
}

void FullScreenView::keyPressEvent(QKeyEvent* event)
{
    pass_key(event);
}

void FullScreenView::keyReleaseEvent(QKeyEvent* event)
{
    pass_key(event);
}

}  // namespace quorvex
