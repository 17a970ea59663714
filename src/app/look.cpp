/*
 * Shared building blocks for the screens: fonts, colours, and labels, buttons, pictures and
 * surfaces made with object names and fixed places. Two helpers fit numbers and player names into
 * their labels by shrinking the font step by step, one of them remembering its results.
 * set_colours and set_pointer skip the call when nothing would change.
 */
#include "app/look.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QSvgRenderer>
#include <QSvgWidget>

#include <algorithm>
#include <map>
#include <tuple>

namespace quorvex {

namespace {

// An SVG picture drawn from a pixmap rendered once for each size it takes:
// a large picture such as the bottle would otherwise be rendered again at
// every repaint of anything in front of it.
class CachedSvgWidget final : public QSvgWidget {
public:
    // The renderer signals repaintNeeded when its picture changes; emptying the cache then makes
    // the next paint render afresh.
    CachedSvgWidget(const QString& file, QWidget* parent) : QSvgWidget(file, parent)
    {
        // A new picture loaded into the widget is rendered afresh.
        connect(renderer(), &QSvgRenderer::repaintNeeded, this, [this] { cache_ = QPixmap(); });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const qreal ratio = devicePixelRatioF();
        const QSize pixels = size() * ratio;
        // The pixmap is rebuilt only when the size or the screen's scaling changes: at a ratio of
        // 2, a 100 by 50 widget gets a 200 by 100 pixmap, drawn back at 100 by 50.
        if (cache_.size() != pixels || cache_.devicePixelRatio() != ratio) {
            cache_ = QPixmap(pixels);
            cache_.setDevicePixelRatio(ratio);
            cache_.fill(Qt::transparent);
            QPainter painter(&cache_);
            renderer()->render(&painter, QRectF(QPointF(0, 0), QSizeF(size())));
        }
        QPainter(this).drawPixmap(0, 0, cache_);
    }

private:
    QPixmap cache_;
};

}  // namespace

QFont arial(double points, bool bold, bool italic)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont greeting_font()
{
    return arial(22, true, true);
}

void set_text_colour(QWidget* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void set_colours(QWidget* label, const QColor& text, const std::optional<QColor>& background)
{
    // The squares are coloured again at every draw: a palette set anew
    // would make them repaint though nothing changed.
    const QPalette& now = label->palette();
    // True only when the role's brush is set explicitly and already holds the colour, so an
    // inherited colour still gets set.
    const auto has = [&now](QPalette::ColorRole role, const QColor& colour) {
        return now.isBrushSet(QPalette::Active, role) && now.color(role) == colour;
    };
    // Returns early only when text colour, fill on or off, and the background (when there is one)
    // all match already.
    if (has(QPalette::WindowText, text) && label->autoFillBackground() == background.has_value() &&
        (!background || has(QPalette::Window, *background)))
        return;
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background)
        palette.setColor(QPalette::Window, *background);
    label->setPalette(palette);
    label->setAutoFillBackground(background.has_value());
}

QLabel* make_placed_label(QWidget* parent, const std::string& object_name, const QString& text, const QFont& font,
                          const QRect& place, Qt::Alignment alignment)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromStdString(object_name));
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

QLabel* make_caption(QWidget* parent, const std::string& object_name, const QString& text, const QFont& font,
                     QPoint corner)
{
    // The 1 by 1 rectangle only fixes the corner; adjustSize then grows the label to its text.
    auto* label = make_placed_label(parent, object_name, text, font, QRect(corner, QSize(1, 1)));
    label->adjustSize();
    return label;
}

QSvgWidget* make_picture_widget(QWidget* parent, const std::string& object_name, const char* file,
                                const QRect& place)
{
    auto* picture = new CachedSvgWidget(QStringLiteral(":/pictures/") + QString::fromLatin1(file), parent);
    picture->setObjectName(QString::fromStdString(object_name));
    picture->setGeometry(place);
    return picture;
}

void set_number_text(QLabel* label, const QString& text, double points, int margin)
{
    // The size that fits is measured once for each number, size and room:
    // a deal shows the same few numbers over and over.
    static std::map<std::tuple<QString, double, int>, double> fitted_sizes;
    // The room is measured from the label's current width, so a resized label is fitted again
    // under a new key.
    const int room = label->width() - margin;
    auto fitted = fitted_sizes.find({text, points, room});
    if (fitted == fitted_sizes.end()) {
        // Clearing everything at 4096 entries bounds the cache; numbers are then measured again as
        // they come.
        if (fitted_sizes.size() >= 4096)
            fitted_sizes.clear();  // a long session's odd results need not pile up
        QFont font = arial(points, true);
        // Steps of 3 points, stopping once the size is 12 or less: from 28 points a number that
        // never fits goes 25, 22, 19, 16, 13 and ends at 10.
        while (font.pointSizeF() > 12 && QFontMetrics(font).horizontalAdvance(text) > room)
            font.setPointSizeF(font.pointSizeF() - 3);
        fitted = fitted_sizes.emplace(std::tuple{text, points, room}, font.pointSizeF()).first;
    }
    const QFont font = arial(fitted->second, true);
    if (label->font() != font)
        label->setFont(font);
    label->setText(text);
}

void set_number_text(QLabel* label, int value, double points, int margin)
{
    set_number_text(label, QString::number(value), points, margin);
}

QLabel* make_tile(QWidget* parent, const std::string& object_name, const QString& text, const QFont& font,
                  const QRect& place, const QColor& digits, const QColor& fill, int edge)
{
    QLabel* tile = make_placed_label(parent, object_name, text, font, place, Qt::AlignCenter);
    set_colours(tile, digits, fill);
    tile->setFrameStyle(QFrame::Box | QFrame::Plain);
    tile->setLineWidth(edge);
    return tile;
}

void set_instruction(QLabel* label, const QString& text, bool warning)
{
    label->setText(text);
    // nullopt turns the fill off, so guidance shows on the parent's colour.
    set_colours(label, colour::black, warning ? std::optional<QColor>(colour::yellow) : std::nullopt);
    label->adjustSize();
}

QWidget* make_surface(QMainWindow* window, const QColor& colour, int width, int height)
{
    return make_surface(window, colour, QSize(width, height));
}

QWidget* make_surface(QMainWindow* window, const QColor& colour, QSize size)
{
    auto* surface = new QWidget(window);
    surface->setObjectName(QStringLiteral("surface"));
    surface->setAutoFillBackground(true);
    QPalette palette = surface->palette();
    palette.setColor(QPalette::Window, colour);
    surface->setPalette(palette);
    surface->setFixedSize(size);
    window->setCentralWidget(surface);
    return surface;
}

QLabel* make_label(QWidget* parent, const char* object_name, const QString& text, const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromUtf8(object_name));
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

QPushButton* make_button(QWidget* parent, const char* object_name, const QString& text, const QFont& font)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromUtf8(object_name));
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

QFont font_to_fit(const QFont& font, const QString& text, int width)
{
    // Below this a text gets hard to read.
    const double smallest_points = std::max(8.0, font.pointSizeF() * 0.6);
    QFont fitted = font;
    // Quarter-point steps clamped at the floor, so the loop ends at the floor even when the text
    // still overflows.
    while (QFontMetrics(fitted).horizontalAdvance(text) > width && fitted.pointSizeF() > smallest_points)
        fitted.setPointSizeF(std::max(smallest_points, fitted.pointSizeF() - 0.25));
    return fitted;
}

void set_name_text(QLabel* label, const QFont& font, const QString& before, const QString& name,
                   const QString& after, int width)
{
    QString text = before + name + after;
    const QFont fitted = font_to_fit(font, text, width);
    // Even the smallest size is too wide: the name is shortened instead.
    const QFontMetrics metrics(fitted);
    // Only the name is elided, into the width left after the fixed words measured in the fitted
    // font, so the words around it stay whole.
    if (metrics.horizontalAdvance(text) > width)
        text = before + metrics.elidedText(name, Qt::ElideRight, width - metrics.horizontalAdvance(before + after)) +
               after;
    label->setWordWrap(false);
    label->setFont(fitted);
    label->setText(text);
}

void set_name_text(QLabel* label, const QFont& font, const QString& around, const QString& name, int width)
{
    // "Goodbye, %1!!!" splits at index 9 into "Goodbye, " and "!!!"; mid(at + 2) skips the two
    // marker characters.
    const qsizetype at = around.indexOf(QLatin1String("%1"));
    // Without a marker the whole text is shown and the name is dropped.
    if (at < 0) {
        set_name_text(label, font, around, QString(), QString(), width);
        return;
    }
    set_name_text(label, font, around.left(at), name, around.mid(at + 2), width);
}

void set_pointer(QWidget* widget, Qt::CursorShape shape)
{
    // Setting a pointer tells the window even when it is the same one.
    if (widget->testAttribute(Qt::WA_SetCursor) && widget->cursor().shape() == shape)
        return;
    widget->setCursor(shape);
}

void remove_title_bar_buttons(QWidget* window)
{
    // CustomizeWindowHint with only the title hint keeps the title bar but none of its buttons.
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

}  // namespace quorvex
