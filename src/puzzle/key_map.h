#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QWidget;

namespace quorvex {

// Keyboard play on a game screen: a key clicks an element of the screen, the
// first of its elements that shows, through the element's own click handler,
// so the key does what the mouse would do there at that moment, refusals and
// messages included. Each element names its key in its tooltip.
class KeyMap final : public QObject {
    Q_OBJECT
public:
    // A move belongs to the player with the turn in combat; the start button
    // is nobody's turn.
    enum class Kind { move, start };

    // Watches the keys that reach `screen` and its children.
    explicit KeyMap(QWidget* screen);

    // `key` clicks the first of `elements` that shows; `caption` names the
    // key in the elements' tooltips.
    void bind(int key, const std::vector<QWidget*>& elements, const QString& caption, Kind kind = Kind::move);
    // One more key for the same elements, named in the same tooltip unless
    // `caption` is empty (a second key of the same name).
    void alias(int key, int bound, const QString& caption);
    // Enter (either key) presses the start button of a game screen.
    void bind_start(QWidget* start_button);
    // Whether the keys that are moves work now; always when not set.
    void set_moves_open(std::function<bool()> open) { moves_open_ = std::move(open); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when `key` clicked an element.
    bool press(int key);

    struct Binding {
        std::vector<QWidget*> elements;
        Kind kind = Kind::move;
    };

    void name_key(const std::vector<QWidget*>& elements, const QString& caption);

    std::map<int, Binding> bindings_;
    std::function<bool()> moves_open_;
};

}  // namespace quorvex
