#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QMainWindow;
class QPushButton;
class QWidget;

namespace quorvex {

// The plain cyan of the sign-in, welcome, goodbye and help windows.
inline const QColor cyan_background(0, 255, 255);
inline const QColor grey_background(192, 192, 192);
inline const QColor heading_blue(0, 0, 128);
// Number squares: blue digits on green, the target yellow on magenta.
inline const QColor square_green(0, 255, 0);
inline const QColor digit_blue(0, 0, 255);
inline const QColor target_magenta(255, 0, 255);
inline const QColor target_yellow(255, 255, 0);

QFont arial(double points, bool bold = false, bool italic = false);

// The greeting with the player's name on the welcome and goodbye screens.
QFont greeting_font();

// A fixed-size central widget filled with `colour`.
QWidget* make_surface(QMainWindow* window, const QColor& colour, int width, int height);

// The colour of a label's text.
void set_text_colour(QWidget* label, const QColor& colour);

QLabel* make_label(QWidget* parent, const char* object_name, const QString& text, const QFont& font);

// Buttons of these windows show the hand cursor.
QPushButton* make_button(QWidget* parent, const char* object_name, const QString& text, const QFont& font);

// `font`, or a smaller size of it (down to 60 percent) in which `text` fits on
// one line of `width` pixels, if there is one; else the smallest size.
QFont font_to_fit(const QFont& font, const QString& text, int width);

// Shows `before` + `name` + `after` on one line within `width` pixels: in
// `font` when it fits, else in a smaller size, and when even the smallest size
// is too wide, with the end of the name left out ("..."), so that the words
// around the name always show.
void set_name_text(QLabel* label, const QFont& font, const QString& before, const QString& name,
                   const QString& after, int width);

// The window has no close, minimise or maximise box.
void remove_title_bar_buttons(QWidget* window);

}  // namespace quorvex
