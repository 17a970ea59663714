/*
 * Turns raw mouse events on one widget into three callbacks (pressed, left and clicked), using a
 * pressed flag that lasts from a left press to its release. watch makes the watcher a child of the
 * element, so the element owns it and click can later find it as a direct child. click runs the
 * clicked handler with no mouse at all, clearing the flag first just as a real release does.
 */
#include "puzzle/press_watcher.h"

#include <QMouseEvent>
#include <QWidget>

namespace quorvex {

PressWatcher* PressWatcher::watch(QWidget* element, Handlers handlers)
{
    return new PressWatcher(element, std::move(handlers));
}

bool PressWatcher::click(QWidget* element)
{
    // The mouse cannot reach a hidden element.
    if (!element || !element->isVisibleTo(element->window()))
        return false;
    // Only a direct child counts, so a watcher placed on a nested child widget never answers for
    // this element.
    auto* watcher = element->findChild<PressWatcher*>(QString(), Qt::FindDirectChildrenOnly);
    if (!watcher || !watcher->handlers_.clicked)
        return false;
    // Cleared first so that a release arriving later finds no press and does not click a second
    // time.
    watcher->pressed_ = false;
    watcher->handlers_.clicked();
    return true;
}

PressWatcher::PressWatcher(QWidget* element, Handlers handlers)
    : QObject(element)
    , element_(element)
    , handlers_(std::move(handlers))
{
    element_->installEventFilter(this);
}

bool PressWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != element_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonDblClick:
        // The second press of a double click is not a second click: a child
        // who double-clicks a number picks it once.
        if (pressed_) {
            // The first press was never released, so the double click ends it as a leave, with no
            // click.
            pressed_ = false;
            if (handlers_.left)
                handlers_.left();
        }
        // The double click is swallowed even when nothing was pending, so the element never sees
        // it.
        return true;
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // Other buttons are swallowed without touching pressed_.
        if (mouse->button() != Qt::LeftButton)
            return true;
        pressed_ = true;
        if (handlers_.pressed)
            handlers_.pressed();
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        // left can fire on every move outside while the button is held; pressed_ stays true, so
        // moving back in and releasing still clicks.
        if (pressed_ && !element_->rect().contains(mouse->position().toPoint()) && handlers_.left)
            handlers_.left();
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton || !pressed_)
            return true;
        pressed_ = false;
        if (element_->rect().contains(mouse->position().toPoint())) {
            if (handlers_.clicked)
                handlers_.clicked();
        } else if (handlers_.left) {
            handlers_.left();
        }
        return true;
    }
    default:
        // Anything other than mouse events passes on to the element.
        return false;
    }
}

}  // namespace quorvex
