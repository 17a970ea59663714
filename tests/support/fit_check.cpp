#include "fit_check.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QStyle>
#include <QSvgWidget>
#include <QTextDocument>

namespace quorvex::testing {

namespace {

QString describe(const QWidget& part)
{
    return part.objectName().isEmpty() ? QString::fromUtf8(part.metaObject()->className()) : part.objectName();
}

QString size_text(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The room that QLabel gives its text: the contents less its margin and indent.
QRect text_room(const QLabel& label)
{
    QRect room = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    const int indent = label.indent() > 0 ? label.indent() : 0;
    const Qt::Alignment align = label.alignment();
    if (align & Qt::AlignLeft)
        room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight)
        room.setRight(room.right() - indent);
    if (align & Qt::AlignTop)
        room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom)
        room.setBottom(room.bottom() - indent);
    return room;
}

QSize text_needs(const QLabel& label, const QRect& room)
{
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    if (rich) {
        QTextDocument document;
        document.setDefaultFont(label.font());
        document.setDocumentMargin(0);
        document.setHtml(label.text());
        if (label.wordWrap())
            document.setTextWidth(room.width());
        return QSize(qCeil(document.idealWidth()), qCeil(document.documentLayout()->documentSize().height()));
    }
    // Measured from the top-left corner: centring in a huge box would round
    // the edges outwards.
    int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    const QRect bounds(0, 0, label.wordWrap() ? room.width() : 100000, 100000);
    return label.fontMetrics().boundingRect(bounds, flags, label.text()).size();
}

// The part of the window where `part` can be seen: its parents cut it off.
QRect visible_area(const QWidget& part, const QWidget& window)
{
    QRect area = window.rect();
    for (const QWidget* parent = part.parentWidget(); parent && parent != &window; parent = parent->parentWidget())
        area &= QRect(parent->mapTo(&window, QPoint(0, 0)), parent->size());
    return area;
}

}  // namespace

QStringList unfitting_parts(QWidget& window)
{
    QStringList found;
    const QString window_name = describe(window);
    auto check_in_view = [&](const QWidget& part, const QRect& drawn, const QString& what) {
        const QRect place(part.mapTo(&window, drawn.topLeft()), drawn.size());
        if (!visible_area(part, window).contains(place))
            found << QStringLiteral("%1: %2 at (%3, %4) size %5 is cut off by its window or panel")
                         .arg(window_name, what)
                         .arg(place.x())
                         .arg(place.y())
                         .arg(size_text(place.size()));
    };
    // The frames of the number cards: no other text may be drawn over one.
    QList<QRect> cards;
    for (QWidget* part : window.findChildren<QWidget*>()) {
        const QString name = part->objectName();
        if (part->isVisibleTo(&window) && (name.startsWith(QStringLiteral("puzzle_square_background")) ||
                                            name == QStringLiteral("answer_square_background")))
            cards << QRect(part->mapTo(&window, QPoint(0, 0)), part->size());
    }
    // The ink of a one-line text, not its line's height, and 1 px around it:
    // a letter may stand close under its card as long as no stroke touches it.
    auto check_clear_of_cards = [&](const QLabel& label, const QRect& text_place, const QString& what) {
        if (label.objectName().startsWith(QStringLiteral("puzzle_square")) ||
            label.objectName() == QStringLiteral("answer_square"))
            return;  // a card's own number
        const QFontMetrics metrics = label.fontMetrics();
        const QRect ink = metrics.tightBoundingRect(label.text())
                              .translated(label.mapTo(&window, text_place.topLeft()) + QPoint(0, metrics.ascent()))
                              .adjusted(-1, -1, 1, 1);
        for (const QRect& card : cards) {
            if (ink.intersects(card))
                found << QStringLiteral("%1: %2 at (%3, %4) size %5 is drawn over a card at (%6, %7)")
                             .arg(window_name, what)
                             .arg(ink.x())
                             .arg(ink.y())
                             .arg(size_text(ink.size()))
                             .arg(card.x())
                             .arg(card.y());
        }
    };
    for (QSvgWidget* picture : window.findChildren<QSvgWidget*>()) {
        if (picture->isVisibleTo(&window) && !picture->size().isEmpty())
            check_in_view(*picture, picture->rect(), describe(*picture));
    }
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisibleTo(&window) || label->size().isEmpty())
            continue;
        if (label->text().isEmpty()) {
            if (!label->pixmap().isNull())
                check_in_view(*label, label->rect(), describe(*label));
            continue;
        }
        const QRect room = text_room(*label);
        const QSize needs = text_needs(*label, room);
        const QString what = QStringLiteral("%1 \"%2\"").arg(describe(*label), label->text());
        if (needs.width() > room.width() || needs.height() > room.height()) {
            found << QStringLiteral("%1: %2 needs %3, has %4")
                         .arg(window_name, what, size_text(needs), size_text(room.size()));
            continue;
        }
        // Only the text itself must be in view: a label may reach past its
        // panel where it holds no text, as a shadow offset by a pixel does.
        const QRect text_place = QStyle::alignedRect(label->layoutDirection(), label->alignment(), needs, room);
        check_in_view(*label, text_place, what);
        if (!label->wordWrap() && !label->text().contains(QLatin1Char('\n')))
            check_clear_of_cards(*label, text_place, what);
    }
    return found;
}

void save_shot(QWidget& window, QString name)
{
    const QString folder = qEnvironmentVariable("QUORVEX_SHOTS");
    if (folder.isEmpty())
        return;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]+")), QStringLiteral("_"));
    window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

}  // namespace quorvex::testing
