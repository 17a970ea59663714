#pragma once

#include <QRect>

#include <functional>
#include <string>

class QSvgWidget;
class QWidget;

namespace quorvex {

class BoardPicture;

// A round picture button of the board with the dark dot that shows while it
// is pressed.
class ImageButton {
public:
    // `may_press` says whether a press shows the dot; always when empty.
    ImageButton(QWidget* surface, const std::string& name, const std::string& dark_name, const char* file,
                const QRect& place, std::function<void()> clicked, std::function<bool()> may_press = {});

    void set_visible(bool shown);
    void raise();
    void hide_dot();
    // Moves the button, its dot with it.
    void move_to(QPoint corner);
    QSvgWidget* picture() const { return picture_; }

private:
    QSvgWidget* picture_;
    BoardPicture* dark_;
};

}  // namespace quorvex
