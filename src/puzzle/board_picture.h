#pragma once

#include <QColor>
#include <QWidget>

#include <string>

namespace quorvex {

// The pictures of the puzzle board that are drawn in code rather than loaded:
// frames behind the squares, hatched covers over used numbers, the pressed
// dots and yellow frames, panels and the status bar.
class BoardPicture final : public QWidget {
    Q_OBJECT
public:
    enum class Kind {
        frame,         // rounded frame behind a number square
        hatch,         // diagonal hatching over a used number
        dark_dot,      // pressed image button
        yellow_frame,  // pressed square or operation button
        panel,         // a flat panel with a thin dark edge
        status_bar,    // the raised bar along the bottom
        border,        // a thick outline around other elements
    };

    BoardPicture(Kind kind, QWidget* parent);

    // A named picture at `place` on `parent`.
    static BoardPicture* make(QWidget* parent, Kind kind, const std::string& name, const QRect& place);

    void set_colour(const QColor& colour);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor colour_;
};

}  // namespace quorvex
