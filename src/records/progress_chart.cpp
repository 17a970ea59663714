/*
 * Draws one mode's score history for a single player. The rank table of that mode fills the plot
 * with coloured bands, and their names sit in the right margin. A score scale runs down the left,
 * and dates and a game count sit below. Each entry of Progress::lines becomes a coloured path with
 * optional dots and a dashed average stroke. set_progress stores the data and schedules a repaint,
 * and paintEvent draws everything from progress_. Scores map to y against chart_top, and game
 * positions spread across the padded plot width.
 */
#include "records/progress_chart.h"

#include "app/look.h"
#include "records/ranks.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <vector>

namespace quorvex {

namespace {

constexpr int left_margin = 48;    // the score scale
constexpr int right_margin = 104;  // the band names
constexpr int top_margin = 10;
constexpr int bottom_margin = 34;  // game numbers and dates
constexpr int inner_padding = 10;  // first and last game stay off the edges

// Pale behind the lowest rank, warmer towards the highest.
QColor band_colour(int rank)
{
    // t runs from 0 for rank 0 to 1 for the top rank. For example, rank 7 of 8 gives t = 1 and the
    // colour (255, 226, 160), and rank 0 gives (222, 237, 250).
    const double t = static_cast<double>(rank) / (rank_count - 1);
    auto mix = [t](int from, int to) { return static_cast<int>(from + (to - from) * t); };
    return QColor(mix(222, 255), mix(237, 226), mix(250, 160));
}

// A step for the score scale that gives at most about seven lines.
int scale_step(int top)
{
    // Takes the first step that leaves top / step at 7 or less. For example, top 1300 gives 26 for
    // 50 and 13 for 100, then 6 for 200, so lines fall at 0, 200 and so on up to 1200.
    for (const int step : {50, 100, 200, 250, 500, 1000, 2000, 5000})
        if (top / step <= 7)
            return step;
    return 10000;
}

// "02-13-1998" as "02-13-98": short enough to label several dates.
QString short_date(const std::string& date)
{
    const QString text = QString::fromStdString(date);
    // Only a ten-character text is shortened, to its first six characters plus its last two; any
    // other length is shown unchanged.
    return text.size() == 10 ? text.left(6) + text.right(2) : text;
}

}  // namespace

ProgressChart::ProgressChart(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("progress_chart"));
    // With the margins this leaves a plot of at least 208 by 176 pixels.
    setMinimumSize(360, 220);
}

void ProgressChart::set_progress(Progress progress)
{
    // update() only schedules a repaint, so several calls in a row cost one paint.
    progress_ = std::move(progress);
    update();
}

QColor ProgressChart::line_colour(int index)
{
    // One for each game a record can name.
    static const std::array<QColor, 18> colours = {
        QColor(31, 90, 200),  QColor(220, 90, 0),   QColor(20, 150, 60),  QColor(200, 30, 40),
        QColor(130, 60, 190), QColor(140, 80, 40),  QColor(210, 60, 160), QColor(80, 80, 80),
        QColor(120, 140, 0),  QColor(0, 140, 160),  QColor(0, 40, 120),   QColor(160, 0, 90),
        QColor(255, 150, 40), QColor(90, 200, 90),  QColor(100, 160, 255), QColor(180, 130, 80),
        QColor(240, 110, 110), QColor(0, 90, 60),
    };
    return colours[static_cast<std::size_t>(index) % colours.size()];
}

void ProgressChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(120, 150, 170), 1));
    // The half-pixel inset puts the 1-pixel antialiased frame exactly on the edge pixels.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    const QRectF plot = QRectF(rect()).adjusted(left_margin, top_margin, -right_margin, -bottom_margin);
    const int top = chart_top(progress_);
    // A score of 0 maps to the plot bottom and top maps to the plot top.
    auto y_of = [&](double value) { return plot.bottom() - value / top * plot.height(); };
    const double spread = plot.width() - 2 * inner_padding;
    // With several games, position 0 lands inner_padding inside the left edge and games - 1 lands
    // inside the right edge. For example, a spread of 188 with 5 games puts position 2 at left +
    // 10 + 94.
    auto x_of = [&](int position) {
        if (progress_.games <= 1)
            return plot.center().x();
        return plot.left() + inner_padding + spread * position / (progress_.games - 1);
    };

    // The rank bands, with their names beside the chart; names of narrow
    // bands are pushed apart and point at their band.
    const QFont small = arial(8);
    const QFontMetrics small_metrics(small);
    painter.setFont(small);
    const RankTable& table = rank_table(progress_.time_trial);
    std::vector<double> name_y(rank_count);
    for (int rank = 0; rank < rank_count; ++rank) {
        const double lower = table[static_cast<std::size_t>(rank)].lower_bound;
        // The highest band has no next lower bound, so it reaches the chart top.
        const double upper = rank + 1 < rank_count ? table[static_cast<std::size_t>(rank) + 1].lower_bound : top;
        painter.fillRect(QRectF(plot.left(), y_of(upper), plot.width(), y_of(lower) - y_of(upper)),
                         band_colour(rank));
        painter.setPen(QPen(QColor(190, 150, 80, 150), 1, Qt::DotLine));
        painter.drawLine(QPointF(plot.left(), y_of(lower)), QPointF(plot.right(), y_of(lower)));
        // Each name starts at the vertical middle of its band before any spacing is applied.
        name_y[static_cast<std::size_t>(rank)] = (y_of(lower) + y_of(upper)) / 2;
    }
    const double name_height = small_metrics.height();
    // Walking down from the second-highest band, each name is kept at least one text height below
    // the name above it. Crowded bands at the top therefore push their names downward instead of
    // overlapping.
    for (int rank = rank_count - 2; rank >= 0; --rank)
        name_y[static_cast<std::size_t>(rank)] =
            std::max(name_y[static_cast<std::size_t>(rank)], name_y[static_cast<std::size_t>(rank) + 1] + name_height);
    // If that cascade pushes the lowest name past the widget bottom, every name moves up by the
    // same amount, which keeps their spacing.
    const double overflow = name_y[0] + name_height / 2 - height();
    for (int rank = 0; rank < rank_count; ++rank) {
        double& y = name_y[static_cast<std::size_t>(rank)];
        const double lower = table[static_cast<std::size_t>(rank)].lower_bound;
        const double upper = rank + 1 < rank_count ? table[static_cast<std::size_t>(rank) + 1].lower_bound : top;
        const double band_middle = (y_of(lower) + y_of(upper)) / 2;
        if (overflow > 0)
            y -= overflow;
        painter.setPen(QPen(QColor(150, 150, 150), 1));
        // A short leader joins the band middle at the plot edge to the possibly shifted name.
        painter.drawLine(QPointF(plot.right(), band_middle), QPointF(plot.right() + 6, y));
        painter.setPen(heading_blue);
        painter.drawText(QRectF(plot.right() + 8, y - name_height / 2, right_margin - 10, name_height),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(band_caption(rank, progress_.time_trial)));
    }

    // The score scale.
    const int step = scale_step(top);
    // Scale lines sit at every multiple of step up to top, including 0 and, when it divides
    // evenly, top itself.
    for (int value = 0; value <= top; value += step) {
        const double y = y_of(value);
        painter.setPen(QPen(QColor(0, 0, 0, 30), 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y - name_height / 2, left_margin - 6, name_height), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(value));
    }
    painter.setPen(QPen(QColor(90, 110, 130), 1));
    painter.drawRect(plot);

    // Without games the bands and scale still show; only the dates and lines give way to the
    // message.
    if (progress_.games == 0) {
        painter.setFont(arial(12, true));
        painter.setPen(heading_blue);
        painter.drawText(plot, Qt::AlignCenter, tr("No games recorded yet."));
        return;
    }

    // Dates below the chart where a new day begins, as many as fit.
    double free_from = -1e9;
    painter.setPen(Qt::black);
    // Each date is centred under its game and clamped inside the widget. It is skipped when it
    // would start less than 10 pixels after the last date drawn, and the start value of free_from
    // lets the first one through.
    for (const auto& [position, date] : progress_.dates) {
        const QString text = short_date(date);
        const double width = small_metrics.horizontalAdvance(text);
        const double left = std::clamp(x_of(position) - width / 2, 0.0, static_cast<double>(this->width()) - width);
        if (left < free_from)
            continue;
        painter.drawLine(QPointF(x_of(position), plot.bottom()), QPointF(x_of(position), plot.bottom() + 4));
        painter.drawText(QRectF(left, plot.bottom() + 5, width, name_height), Qt::AlignCenter, text);
        free_from = left + width + 10;
    }
    // A second text row below the dates gives the game count.
    painter.drawText(QRectF(plot.left(), plot.bottom() + 5 + name_height, plot.width(), name_height),
                     Qt::AlignCenter,
                     progress_.games == 1 ? tr("1 game") : tr("%1 games, oldest first").arg(progress_.games));

    // The lines, with a dot for each game while the dots stay apart.
    painter.setClipRect(plot.adjusted(-4, -4, 4, 4));
    // Dots are drawn only while neighbouring games are at least 5 pixels apart. For example, a
    // spread of 188 over 40 games gives 4.8, so no dots.
    const bool dots = progress_.games <= 1 || spread / (progress_.games - 1) >= 5;
    for (std::size_t i = 0; i < progress_.lines.size(); ++i) {
        const ProgressLine& line = progress_.lines[i];
        const QColor colour = line_colour(static_cast<int>(i));
        QPainterPath path;
        for (const ProgressPoint& point : line.points) {
            const QPointF at(x_of(point.position), y_of(point.score));
            // The first point starts the path and each later one extends it.
            if (path.elementCount() == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(colour, 2));
        painter.drawPath(path);
        // A single-point path draws nothing visible, so such a line always gets its dot.
        if (dots || line.points.size() == 1) {
            painter.setBrush(colour);
            painter.setPen(QPen(Qt::white, 1));
            for (const ProgressPoint& point : line.points)
                painter.drawEllipse(QPointF(x_of(point.position), y_of(point.score)), 3.5, 3.5);
        }

        // The average over the games it counts; a short stroke for one game.
        double from = x_of(line.average_from);
        double to = x_of(line.points.back().position);
        // A span shorter than 16 pixels is widened to 16 around its middle, so a single game gets
        // x - 8 to x + 8.
        if (to - from < 16) {
            from = (from + to) / 2 - 8;
            to = from + 16;
        }
        painter.setPen(QPen(colour, 1.5, Qt::DashLine));
        painter.drawLine(QPointF(from, y_of(line.average)), QPointF(to, y_of(line.average)));
    }
}

}  // namespace quorvex
