#include "puzzle/key_map.h"

#include "puzzle/press_watcher.h"

#include <QKeyEvent>
#include <QWidget>

namespace quorvex {

KeyMap::KeyMap(QWidget* screen)
    : QObject(screen)
{
    setObjectName(QStringLiteral("key_map"));
    // Key events travel from the focused child up to the window, through
    // this filter on the way.
    screen->installEventFilter(this);
}

void KeyMap::bind(int key, const std::vector<QWidget*>& elements, const QString& caption, Kind kind)
{
    bindings_[key] = {elements, kind};
    name_key(elements, caption);
}

void KeyMap::alias(int key, int bound, const QString& caption)
{
    const Binding binding = bindings_.at(bound);
    bindings_[key] = binding;
    if (caption.isEmpty())
        return;
    for (QWidget* element : binding.elements)
        element->setToolTip(tr("%1 or %2").arg(element->toolTip(), caption));
}

void KeyMap::bind_start(QWidget* start_button)
{
    // Start, next problem, show scores, play again: nobody's turn.
    bind(Qt::Key_Return, {start_button}, tr("Enter"), Kind::start);
    alias(Qt::Key_Enter, Qt::Key_Return, QString());
}

void KeyMap::name_key(const std::vector<QWidget*>& elements, const QString& caption)
{
    for (QWidget* element : elements)
        element->setToolTip(tr("Key: %1").arg(caption));
}

bool KeyMap::press(int key)
{
    const auto found = bindings_.find(key);
    if (found == bindings_.end())
        return false;
    const Binding& binding = found->second;
    if (binding.kind == Kind::move && moves_open_ && !moves_open_())
        return false;
    for (QWidget* element : binding.elements)
        if (PressWatcher::click(element))
            return true;
    return false;
}

bool KeyMap::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift gives + and * on most keyboards; with Ctrl or Alt a key belongs
    // to the menus.
    const Qt::KeyboardModifiers plain = Qt::ShiftModifier | Qt::KeypadModifier;
    if ((key->modifiers() & ~plain) != Qt::NoModifier)
        return false;
    // A held key clicks once.
    if (key->isAutoRepeat())
        return bindings_.count(key->key()) > 0;
    return press(key->key());
}

}  // namespace quorvex
