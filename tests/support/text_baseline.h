#pragma once

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

class QWidget;

namespace quorvex::testing {

// Every text the player can read on `window` as it is now: the title, the
// labels, buttons, check boxes, text boxes, lists and tooltips that show, and
// every entry of its menus. Texts painted by hand are not seen.
QStringList visible_texts(QWidget& window);

// The texts of the English translation baseline (a lupdate .ts file). A text
// the program shows is covered when each of its lines is a line of one of the
// baseline's texts, where "%1" ... "%9" stand for anything (numbers and
// names put into a text); a line without words (fewer than two letters,
// as "x" or "A") is always covered.
class TextBaseline {
public:
    explicit TextBaseline(const QString& ts_file);

    bool loaded() const { return loaded_; }
    bool covers(const QString& text) const;
    // The texts of `texts` that are not covered.
    QStringList uncovered(const QStringList& texts) const;

private:
    bool covers_line(const QString& line) const;

    std::vector<QRegularExpression> lines_;
    QSet<QString> plain_lines_;
    bool loaded_ = false;
};

}  // namespace quorvex::testing
