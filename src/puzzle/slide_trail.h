#pragma once

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include <vector>

class QPainter;

namespace quorvex {

// What a trail is stamped with: a square of one colour with sides of another
// (the green cube with black sides).
struct TrailStamp {
    QSize size;
    QColor fill;
    QColor sides;
    int side_width = 0;
};

// The cyan drawing surface of a puzzle screen, which every control lies on.
// A number sliding into a step row leaves a painted trail on it, below the
// controls: draw_slide_trail stamps the trail's square along the way,
// wipe_slide_trail paints the background back and redraws the surface, which
// removes the trail. The trail is kept as its stamps and painted as shapes,
// so that it stays sharp when the surface is drawn larger.
class SlideTrail final : public QWidget {
    Q_OBJECT
public:
    SlideTrail(QSize size, QColor background, QWidget* parent = nullptr);

    void set_stamp(const TrailStamp& stamp);
    // One stamp with its top left corner at `at`.
    static void paint_stamp(QPainter& painter, QPoint at, const TrailStamp& stamp);

    void draw_slide_trail(int from_left, int from_top, int to_left, int to_top);
    void wipe_slide_trail();

    // Removes any trail at once.
    void clear_trail();

    // A trail is on the surface now.
    bool trail_showing() const { return !trails_.empty(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Trail {
        QPoint from;
        QPoint to;
    };

    QColor background_;
    TrailStamp stamp_;
    std::vector<Trail> trails_;  // in the order drawn; a later one covers an earlier
};

}  // namespace quorvex
