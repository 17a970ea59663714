#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace quorvex::testing {

// Everything on `window` that does not fit its place, one line each: a label
// whose text needs more room than the label has (wider than it, or taller for
// a word-wrapped label, measured with the label's own font, margins and
// wrapping), a text or picture that its window or panel cuts off, and a
// one-line text whose strokes touch a number card's frame. Only
// what the player can see counts. Lay the window out first (show or grab it).
QStringList unfitting_parts(QWidget& window);

// With QUORVEX_SHOTS set to a folder, saves a picture of `window` there
// under `name`, to look at what a test saw.
void save_shot(QWidget& window, QString name);

}  // namespace quorvex::testing
