#pragma once

#include <QRect>
#include <QString>

class QPlainTextEdit;
class QWidget;

namespace quorvex {

// The read-only text box `Text1` of the two long help texts, with a vertical
// scroll bar and the text wrapped at its width.
QPlainTextEdit* make_text_box(QWidget* parent, const QRect& place, const QString& text, double points);

}  // namespace quorvex
