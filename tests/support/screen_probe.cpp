/*
 * Screen probes. Each one finds an element by object name through child, which throws on an
 * unknown name, and then either reads one property or simulates one input on it.
 */
#include "screen_probe.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTest>
#include <QWidget>

#include <stdexcept>

namespace quorvex::testing {

void click(QWidget& screen, const QString& name)
{
    QWidget* element = child(screen, name);
    // The left click lands at the element's centre, in its own coordinates, with no modifier keys.
    QTest::mouseClick(element, Qt::LeftButton, {}, element->rect().center());
}

void trigger(QWidget& screen, const QString& name)
{
    child<QAction>(screen, name)->trigger();
}

QString text(QWidget& screen, const QString& name)
{
    QWidget* element = child(screen, name);
    if (auto* button = qobject_cast<QAbstractButton*>(element))
        return button->text();
    if (auto* label = qobject_cast<QLabel*>(element))
        return label->text();
    // Only buttons and labels have a text here; any other kind throws rather than giving an empty
    // string that a test could compare against by mistake.
    throw std::logic_error(name.toStdString() + " has no text");
}

bool shown(QWidget& screen, const QString& name)
{
    // isVisible also needs every ancestor to be shown, so an element inside a hidden panel counts
    // as not shown.
    return child(screen, name)->isVisible();
}

QPoint place(QWidget& screen, const QString& name)
{
    return child(screen, name)->pos();
}

Qt::CursorShape pointer(QWidget& screen, const QString& name)
{
    return child(screen, name)->cursor().shape();
}

QColor text_colour(QWidget& screen, const QString& name)
{
    return child(screen, name)->palette().color(QPalette::WindowText);
}

QColor background(QWidget& screen, const QString& name)
{
    return child(screen, name)->palette().color(QPalette::Window);
}

QStringList shown_of(QWidget& screen, const QStringList& names)
{
    QStringList result;
    for (const QString& name : names)
        if (shown(screen, name))
            result << name;
    return result;
}

}  // namespace quorvex::testing
