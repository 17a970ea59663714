#pragma once

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <stdexcept>

namespace quorvex::testing {

// Finding and working the elements of a screen by their object names, as
// the screen tests do. An unknown name throws, so a renamed element fails
// the test rather than passing unseen.

// An element, or one of a given kind (a label, a list, a menu entry, ...).
template <class T = QWidget>
T* child(QWidget& screen, const QString& name)
{
    auto* found = screen.findChild<T*>(name);
    if (!found)
        throw std::logic_error("no element " + name.toStdString());
    return found;
}

void click(QWidget& screen, const QString& name);
// Runs a menu entry.
void trigger(QWidget& screen, const QString& name);
// The text of a label or a button.
QString text(QWidget& screen, const QString& name);
bool shown(QWidget& screen, const QString& name);
QPoint place(QWidget& screen, const QString& name);
Qt::CursorShape pointer(QWidget& screen, const QString& name);
QColor text_colour(QWidget& screen, const QString& name);
QColor background(QWidget& screen, const QString& name);
// Those of `names` that are shown, in the given order.
QStringList shown_of(QWidget& screen, const QStringList& names);

}  // namespace quorvex::testing
