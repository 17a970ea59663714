#pragma once

#include "app/look.h"
#include "app/screen.h"

#include <QRect>
#include <QSize>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace quorvex {

// What the help screens share: a cyan window the size of a game screen (or
// larger where a screen asks),
// titled "Quorvex", with a heading at the top left, a picture at the top
// right and one button at the bottom right. The button closes the screen
// unless a screen says otherwise; so does the close box, without a question.
class HelpScreen : public Screen {
    Q_OBJECT
public:
    static constexpr int window_width = game_surface_size.width();
    static constexpr int window_height = game_surface_size.height();

protected:
    struct Look {
        const char* object_name;
        const char* heading;  // these two as QT_TRANSLATE_NOOP("quorvex::HelpScreen", ...)
        const char* picture;  // file under :/pictures
        const char* button_name;
        const char* button_caption;
        QSize size{window_width, window_height};
    };

    HelpScreen(AppContext& context, const Look& look);

    QWidget* surface() const { return surface_; }
    QPushButton* button() const { return button_; }
    // Where the texts go: below the heading, above the button.
    QRect body_area() const;

    // The body's parts, top to bottom, each as tall as its text needs, so
    // that a longer or translated text pushes the next one down.
    QLabel* add_sub_heading(const char* object_name, const QString& text);
    // A word-wrapped text label; the load handler fills it.
    QLabel* add_text_label(const char* object_name);
    void add_body_part(QWidget* part, int stretch = 0);
    void add_body_space(int pixels);

    void close_box(QCloseEvent* event) override;

private:
    virtual void button_clicked();

    QSize size_;
    QWidget* surface_;
    QPushButton* button_;
    QVBoxLayout* body_ = nullptr;
};

}  // namespace quorvex
