/*
 * Creates a read-only plain-text box named Text1 in the given rectangle, with a vertical scroll
 * bar that always shows, no horizontal one, and lines wrapped at the widget's width.
 */
#include "help/text_box.h"

#include "app/look.h"

#include <QPlainTextEdit>

namespace quorvex {

QPlainTextEdit* make_text_box(QWidget* parent, const QRect& place, const QString& text, double points)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QStringLiteral("Text1"));
    box->setReadOnly(true);
    box->setFont(arial(points));
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    box->setPlainText(text);
    box->setGeometry(place);
    return box;
}

}  // namespace quorvex
