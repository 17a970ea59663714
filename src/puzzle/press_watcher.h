#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace quorvex {

// Turns mouse presses on a board element into the three things the board
// reacts to: the press (pressed feedback on), leaving the element with the
// button held (feedback off) and the click (release over the element).
class PressWatcher final : public QObject {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void()> pressed;
        std::function<void()> left;
        std::function<void()> clicked;
    };

    // Watches `element`; the watcher is a child of it.
    static PressWatcher* watch(QWidget* element, Handlers handlers);
    // Clicks `element` as the mouse would: nothing when it is hidden or
    // nobody watches it. True when a click handler ran.
    static bool click(QWidget* element);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PressWatcher(QWidget* element, Handlers handlers);

    QWidget* element_;
    Handlers handlers_;
    bool pressed_ = false;
};

}  // namespace quorvex
