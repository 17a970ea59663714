/*
 * Gathers the texts a window shows and checks them against an lupdate .ts baseline. visible_texts
 * walks the visible widgets and then the menus. TextBaseline splits each source element into
 * lines: a line without markers is kept as an exact string, and a line with %1..%9 becomes an
 * anchored pattern with a wildcard at each marker. covers tests every line of a shown text on its
 * own, so different lines may match different sources.
 */
#include "text_baseline.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QGroupBox>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QXmlStreamReader>

#include <algorithm>

namespace quorvex::testing {

namespace {

// Recurses into submenus so every level is collected; a separator is skipped, and so is a hidden
// entry together with its submenu.
void menu_texts(const QList<QAction*>& actions, QStringList& texts)
{
    for (QAction* action : actions) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        texts << action->text();
        if (QMenu* menu = action->menu())
            menu_texts(menu->actions(), texts);
    }
}

// A word has two letters at least: a lone letter is a sign ("x") or a
// number's name ("A").
bool has_words(const QString& line)
{
    return std::count_if(line.begin(), line.end(), [](QChar c) { return c.isLetter(); }) >= 2;
}

}  // namespace

QStringList visible_texts(QWidget& window)
{
    // The title goes first; empty titles, tooltips and texts are all dropped at the end, so
    // nothing is filtered here.
    QStringList texts{window.windowTitle()};
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (!widget->isVisible())
            continue;
        texts << widget->toolTip();
        // A rich-text label is turned into plain text so its HTML tags never reach the baseline
        // check.
        if (auto* label = qobject_cast<QLabel*>(widget))
            texts << (label->textFormat() == Qt::RichText ? QTextDocumentFragment::fromHtml(label->text()).toPlainText()
                                                          : label->text());
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            texts << button->text();
        else if (auto* box = qobject_cast<QPlainTextEdit*>(widget))
            texts << box->toPlainText();
        else if (auto* rich_box = qobject_cast<QTextEdit*>(widget))
            texts << rich_box->toPlainText();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            texts << group->title();
        else if (auto* list = qobject_cast<QListWidget*>(widget))
            for (int row = 0; row < list->count(); ++row)
                texts << list->item(row)->text();
    }
    // Menus are read only when a menu widget exists, because menuBar() creates an empty bar when
    // there is none.
    if (auto* main = qobject_cast<QMainWindow*>(&window); main && main->menuWidget())
        menu_texts(main->menuBar()->actions(), texts);
    texts.removeAll(QString());
    return texts;
}

TextBaseline::TextBaseline(const QString& ts_file)
{
    QFile file(ts_file);
    // An unreadable file leaves loaded() false and both sets empty, which lets a caller tell a
    // missing baseline from one that covers nothing.
    if (!file.open(QIODevice::ReadOnly))
        return;
    QXmlStreamReader xml(&file);
    static const QRegularExpression marker(QStringLiteral("%[1-9]"));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("source"))
            continue;
        const QString source = xml.readElementText();
        // loaded_ becomes true at the first source and is cleared after the loop if the XML turned
        // out malformed.
        loaded_ = true;
        for (const QString& line : source.split(QLatin1Char('\n'))) {
            if (!line.contains(marker)) {
                plain_lines_.insert(line);
                continue;
            }
            // A line of nothing but numbers and names would cover anything.
            if (!has_words(QString(line).remove(marker)))
                continue;
            // Anything may stand where a number or name goes in.
            QString pattern;
            // from is where the text after the last marker starts; for "Score  %1 of %2" the
            // pattern is the escaped "Score  ", then .*, then the escaped " of ", then .*, then an
            // empty tail.
            qsizetype from = 0;
            for (auto match = marker.globalMatch(line); match.hasNext();) {
                const auto found = match.next();
                pattern += QRegularExpression::escape(line.mid(from, found.capturedStart() - from)) +
                           QStringLiteral(".*");
                from = found.capturedEnd();
            }
            pattern += QRegularExpression::escape(line.mid(from));
            // Anchoring makes the pattern match the whole line, so text added around a known line
            // is not covered.
            lines_.emplace_back(QRegularExpression::anchoredPattern(pattern),
                                QRegularExpression::DotMatchesEverythingOption);
        }
    }
    if (xml.hasError())
        loaded_ = false;
}

bool TextBaseline::covers_line(const QString& line) const
{
    // Wordless lines and exact baseline lines pass at once; only the others are tried against
    // every pattern.
    if (!has_words(line) || plain_lines_.contains(line))
        return true;
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const QRegularExpression& pattern) { return pattern.match(line).hasMatch(); });
}

bool TextBaseline::covers(const QString& text) const
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    return std::all_of(lines.begin(), lines.end(), [this](const QString& line) { return covers_line(line); });
}

QStringList TextBaseline::uncovered(const QStringList& texts) const
{
    QStringList missing;
    for (const QString& text : texts)
        if (!covers(text) && !missing.contains(text))
            missing << text;
    return missing;
}

}  // namespace quorvex::testing
