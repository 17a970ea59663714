#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>
#include <string>

class QLabel;
class QMainWindow;
class QPushButton;
class QSvgWidget;
class QWidget;

namespace quorvex {

// The colours of the screens, each defined once.
namespace colour {
inline const QColor cyan(0, 255, 255);
inline const QColor green(0, 255, 0);
inline const QColor dark_green(0, 128, 0);
inline const QColor held_green(0, 230, 0);  // a number the program's own step takes
inline const QColor blue(0, 0, 255);
inline const QColor yellow(255, 255, 0);
inline const QColor magenta(255, 0, 255);
inline const QColor red(255, 0, 0);
inline const QColor black(0, 0, 0);
inline const QColor gray(128, 128, 128);
inline const QColor silver(192, 192, 192);
inline const QColor white(255, 255, 255);
inline const QColor navy(0, 0, 128);
}  // namespace colour

// The plain cyan of the sign-in, welcome, goodbye and help windows.
inline const QColor& cyan_background = colour::cyan;
inline const QColor& grey_background = colour::silver;
inline const QColor& heading_blue = colour::navy;
// Number squares: blue digits on green, the target yellow on magenta.
inline const QColor& square_green = colour::green;
inline const QColor& digit_blue = colour::blue;
inline const QColor& target_magenta = colour::magenta;
inline const QColor& target_yellow = colour::yellow;

// The drawing surface of the game screens; the splash, score summary, help
// and placeholder screens are as large.
inline constexpr QSize game_surface_size(632, 425);

QFont arial(double points, bool bold = false, bool italic = false);

// The greeting with the player's name on the welcome and goodbye screens.
QFont greeting_font();

// A fixed-size central widget filled with `colour`.
QWidget* make_surface(QMainWindow* window, const QColor& colour, QSize size);
QWidget* make_surface(QMainWindow* window, const QColor& colour, int width, int height);

// The colour of a label's text.
void set_text_colour(QWidget* label, const QColor& colour);

QLabel* make_label(QWidget* parent, const char* object_name, const QString& text, const QFont& font);

// The text colour of a label, and its background when it has one (an
// opaque label); without one the label is transparent.
void set_colours(QWidget* label, const QColor& text, const std::optional<QColor>& background);

// A label at a fixed place, its text on one line.
QLabel* make_placed_label(QWidget* parent, const std::string& object_name, const QString& text, const QFont& font,
                          const QRect& place, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);

// A label as wide as its text, with its corner at `corner`.
QLabel* make_caption(QWidget* parent, const std::string& object_name, const QString& text, const QFont& font,
                     QPoint corner);

// A picture from the built-in pictures.
QSvgWidget* make_picture_widget(QWidget* parent, const std::string& object_name, const char* file,
                                const QRect& place);

// A number in large digits, smaller when a long number would not fit the
// label with `margin` pixels to spare.
void set_number_text(QLabel* label, const QString& text, double points, int margin = 2);
void set_number_text(QLabel* label, int value, double points, int margin = 2);

// A square of digits on `fill` inside a plain edge `edge` pixels wide, like
// the squares in the bottles that deal a problem.
QLabel* make_tile(QWidget* parent, const std::string& object_name, const QString& text, const QFont& font,
                  const QRect& place, const QColor& digits, const QColor& fill, int edge);

// The instruction line of a game screen: guidance in black on the screen's
// own colour, a warning on yellow. The label fits the text; its owner places it.
void set_instruction(QLabel* label, const QString& text, bool warning);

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

// The same with the words around the name from one text, the name's place
// marked by "%1", so that a translation can put the name where it belongs.
void set_name_text(QLabel* label, const QFont& font, const QString& around, const QString& name, int width);

// The widget's pointer, set only when it changes.
void set_pointer(QWidget* widget, Qt::CursorShape shape);

// The window has no close, minimise or maximise box.
void remove_title_bar_buttons(QWidget* window);

}  // namespace quorvex
