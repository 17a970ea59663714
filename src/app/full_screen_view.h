#pragma once

#include <QGraphicsView>

class QGraphicsProxyWidget;

namespace quorvex {

// Shows a screen's surface scaled evenly to fill the view, centred, with the
// surface's own colour around it. The surface's widgets keep their own sizes
// and places; only the drawing is scaled, so text and pictures are drawn at
// the larger size rather than stretched from a small picture.
class FullScreenView final : public QGraphicsView {
    Q_OBJECT
public:
    // Takes over `surface`, which must have no parent.
    FullScreenView(QWidget* surface, QWidget* parent);

    // Hands the surface back, without a parent; the view is empty after.
    QWidget* release();

    QWidget* surface() const;
    double scale() const { return scale_; }
    // Where a part of the surface shows in the view.
    QRect map_from_surface(const QRect& part) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void fit();
    // A key the surface does not take goes on to the window, as it would
    // without the view; the view itself never scrolls.
    void pass_key(QKeyEvent* event);

    QGraphicsProxyWidget* proxy_;
    double scale_ = 1.0;
};

}  // namespace quorvex
