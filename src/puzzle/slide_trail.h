#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

namespace quorvex {

// The cyan drawing surface of a puzzle screen, which every control lies on.
// A number sliding into a step row leaves a painted trail on it, below the
// controls: draw_slide_trail stamps a picture along the way, wipe_slide_trail
// paints the background colour back along the same line and redraws the
// surface, which removes the trail.
class SlideTrail final : public QWidget {
    Q_OBJECT
public:
    SlideTrail(QSize size, QColor background, QWidget* parent = nullptr);

    // The pictures the trail is drawn with (green_black_cube, azure_blue_square).
    void set_pictures(const QPixmap& trail_picture, const QPixmap& wipe_picture);

    void draw_slide_trail(int from_left, int from_top, int to_left, int to_top);
    void wipe_slide_trail(int from_left, int from_top, int to_left, int to_top);

    // Removes any trail at once.
    void clear_trail();

    // A trail is on the surface now.
    bool trail_showing() const { return trail_showing_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void stamp(const QPixmap& picture, int copies, int from_left, int from_top, int to_left, int to_top);

    QColor background_;
    QPixmap layer_;  // what the trail methods painted, transparent elsewhere
    QPixmap trail_picture_;
    QPixmap wipe_picture_;
    bool trail_showing_ = false;
};

}  // namespace quorvex
