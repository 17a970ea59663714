#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace quorvex {

class BoardPicture;

// The drawn parts of the puzzle tutorial.

// A dotted line from one point of the parent to another; it never takes a click.
class DottedLine final : public QWidget {
    Q_OBJECT
public:
    DottedLine(QWidget* parent, QPoint from, QPoint to, const QColor& colour);

    QPoint from() const { return from_; }
    QPoint to() const { return to_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_;
    QPoint to_;
    QColor colour_;
};

// A number square of the tutorial with its frame.
struct TutorialSquare {
    QLabel* label = nullptr;
    BoardPicture* frame = nullptr;

    void show() const;
    void hide() const;
    void set_colours(const QColor& digits, const QColor& background) const;
    // The middle of the frame's top and bottom edges, where lines meet it.
    QPoint top() const;
    QPoint bottom() const;
};

// Builds a number square with its top left at `place`, hidden, with its frame
// `background_name` behind it.
TutorialSquare make_tutorial_square(QWidget* parent, const char* name, const char* background_name,
                                    const QString& number, QPoint place);

}  // namespace quorvex
