/*
 * Draws the advanced warm-up's solutions board: a painted wooden frame and slate, a heading, four
 * equation slots of five chalk labels each, and a blue game-over panel holding a well-done line.
 * The constructor creates every label hidden. write fills and places one slot's labels from the
 * column and row tables, clear_slots empties them all, and equation reads a slot back as text.
 * write raises the game-over panel after showing labels, so a shown panel stays in front of new
 * equations.
 */
#include "warmup/chalk_board.h"

#include "app/look.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace quorvex::warmup {

namespace {

const QColor chalk(246, 246, 236);
const QColor slate(28, 74, 52);
const QColor wood(150, 96, 48);

// Slots 1 and 3 use the top at 89 and slots 2 and 4 the top at 130, chosen in write by index % 2.
constexpr std::array<int, 2> row_tops{89, 130};

// Lefts of the five parts of an equation, for the left and right columns;
// a number of two digits or more starts 16 px further left.
struct Column {
    int first;
    int operation;
    int second;
    int equals;
    int result;
};
// The left column serves slots 1 and 2 and the right column slots 3 and 4, chosen in write by
// index / 2.
constexpr std::array<Column, 2> columns{{{69, 100, 131, 167, 214}, {386, 417, 448, 484, 531}}};
constexpr int wide_number_shift = 16;

// Divides shares the fallback return, so any value outside the first three cases reads as "/".
QString operation_text(Operation operation)
{
    switch (operation) {
    case Operation::plus:
        return QStringLiteral("+");
    case Operation::minus:
        return QStringLiteral("-");
    case Operation::times:
        return QStringLiteral("x");
    case Operation::divides:
        break;
    }
    return QStringLiteral("/");
}

// Every chalk label starts empty and hidden; write shows it once it has text.
QLabel* chalk_text(QWidget* parent, const QString& name, const QFont& font)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setFont(font);
    set_text_colour(label, chalk);
    label->hide();
    return label;
}

}  // namespace

ChalkBoard::ChalkBoard(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("chalk_board"));
    setGeometry(6, 218, 620, 180);

    auto* heading = new QLabel(tr("SOLUTIONS"), this);
    heading->setObjectName(QStringLiteral("chalk_board_heading"));
    heading->setFont(arial(22, true));
    set_text_colour(heading, QColor(255, 236, 120));
    heading->setAlignment(Qt::AlignCenter);
    heading->setGeometry(0, 22, width(), 44);

    static constexpr std::array<const char*, 5> part_names{"chalk_first_number", "chalk_operation",
                                                           "chalk_second_number", "chalk_equals", "chalk_result"};
    const QFont font = arial(20, true);
    // Object names run from chalk_first_number(1) to chalk_result(4): the slot number in the name
    // is one-based, while slots_ is indexed from zero.
    for (int slot = 0; slot < slot_count; ++slot)
        for (std::size_t part = 0; part < 5; ++part)
            slots_[static_cast<std::size_t>(slot)][part] =
                chalk_text(this, QStringLiteral("%1(%2)").arg(QString::fromLatin1(part_names[part])).arg(slot + 1),
                           font);

    game_over_ = new QWidget(this);
    game_over_->setObjectName(QStringLiteral("advanced_game_over"));
    // The panel covers the board inset 8 px on each side, leaving the wooden rim visible around
    // it.
    game_over_->setGeometry(rect().adjusted(8, 8, -8, -8));
    game_over_->setAutoFillBackground(true);
    QPalette panel = game_over_->palette();
    panel.setColor(QPalette::Window, QColor(0, 0, 128));
    game_over_->setPalette(panel);
    well_done_ = new QLabel(game_over_);
    well_done_->setObjectName(QStringLiteral("advanced_well_done_label"));
    well_done_->setFont(arial(22, true, true));
    set_text_colour(well_done_, QColor(255, 255, 0));
    well_done_->setAlignment(Qt::AlignCenter);
    well_done_->setGeometry(0, 20, game_over_->width(), 44);
    auto* over = new QLabel(tr("Game Over "), game_over_);
    over->setObjectName(QStringLiteral("advanced_game_over_label"));
    over->setFont(arial(34, true));
    set_text_colour(over, Qt::white);
    over->setAlignment(Qt::AlignCenter);
    over->setGeometry(0, 76, game_over_->width(), 64);
    game_over_->hide();
}

void ChalkBoard::clear_slots()
{
    for (auto& slot : slots_)
        for (QLabel* part : slot) {
            part->clear();
            part->hide();
        }
}

void ChalkBoard::write(int slot, int x1, Operation operation, int x2, int result)
{
    // Slot must be 1..4. Slot 3 gives index 2, so the right column (index 2 / 2 = 1) and the top
    // row (2 % 2 = 0, top 89).
    const auto index = static_cast<std::size_t>(slot - 1);
    const Column& column = columns[index / 2];
    const int top = row_tops[index % 2];
    const std::array<QString, 5> texts{QString::number(x1), operation_text(operation), QString::number(x2),
                                       QStringLiteral("="), QString::number(result)};
    // Only the first number and the result shift for width. With x1 = 12 in slot 1 the first
    // number starts at 69 - 16 = 53, while a result of 7 stays at 214; x2 keeps its left however
    // wide it is.
    const std::array<int, 5> lefts{x1 >= 10 ? column.first - wide_number_shift : column.first, column.operation,
                                   column.second, column.equals,
                                   result >= 10 ? column.result - wide_number_shift : column.result};
    for (std::size_t part = 0; part < 5; ++part) {
        QLabel* label = slots_[index][part];
        label->setText(texts[part]);
        // adjustSize comes before move so the label's width fits the new text; the lefts are
        // fixed, so longer text grows rightward from them.
        label->adjustSize();
        label->move(lefts[part], top);
        label->show();
    }
    // Keeps the game-over panel stacked above the slot labels whether or not it is currently
    // shown.
    game_over_->raise();
}

QString ChalkBoard::equation(int slot) const
{
    QStringList parts;
    // Parts emptied by clear_slots are skipped, so an untouched slot yields an empty string and a
    // written one reads like "12 x 3 = 36".
    for (QLabel* part : slots_[static_cast<std::size_t>(slot - 1)])
        if (!part->text().isEmpty())
            parts << part->text();
    return parts.join(QLatin1Char(' '));
}

void ChalkBoard::set_well_done(const QString& player_name)
{
    // A long name takes a smaller font, and at the smallest loses its end.
    const QString around = tr("Well Done, %1!!!");
    // The text is split around the placeholder so that only the name, never the greeting or the
    // marks, can be shortened.
    const qsizetype at = std::max<qsizetype>(0, around.indexOf(QLatin1String("%1")));
    const QString before = around.left(at);
    const QString after = around.mid(at + 2);
    // The usable width is the label's width less both margins and 8 px of slack.
    const int room = well_done_->width() - 2 * well_done_->margin() - 8;
    QFont font = arial(22, true, true);
    // The font shrinks one point at a time from 22, stopping once the whole line fits or at 12. A
    // name that fits at 17 pt stops there and is not elided.
    while (font.pointSizeF() > 12 && QFontMetrics(font).horizontalAdvance(before + player_name + after) > room)
        font.setPointSizeF(font.pointSizeF() - 1);
    const QFontMetrics metrics(font);
    // At the final size, the name gets whatever width before and after leave; only the name is
    // cut, with an ellipsis on the right.
    const QString name = metrics.elidedText(player_name, Qt::ElideRight,
                                            room - metrics.horizontalAdvance(before + after));
    well_done_->setFont(font);
    well_done_->setText(before + name + after);
}

void ChalkBoard::set_game_over_shown(bool shown)
{
    game_over_->setVisible(shown);
    if (shown)
        game_over_->raise();
}

bool ChalkBoard::game_over_shown() const
{
    // isHidden reads the panel's own flag, so this reports true after set_game_over_shown(true)
    // even while the board or window itself is hidden.
    return !game_over_->isHidden();
}

void ChalkBoard::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 1 px inset keeps the 2 px wood outline from being clipped at the widget's edge.
    const QRectF area = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.setPen(QPen(wood.darker(140), 2));
    painter.setBrush(wood);
    painter.drawRoundedRect(area, 8, 8);
    const QRectF board = area.adjusted(8, 8, -8, -8);
    // The gradient runs vertically, from lighter slate at the top to plain slate at the bottom.
    QLinearGradient surface(board.topLeft(), board.bottomLeft());
    surface.setColorAt(0, slate.lighter(115));
    surface.setColorAt(1, slate);
    painter.setPen(QPen(wood.darker(170), 1.5));
    painter.setBrush(surface);
    painter.drawRoundedRect(board, 4, 4);
    // Faint smudges of old chalk.
    painter.setPen(QPen(QColor(255, 255, 255, 22), 10, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(board.left() + 30, board.top() + 26), QPointF(board.left() + 150, board.top() + 20));
    painter.drawLine(QPointF(board.right() - 200, board.top() + 30), QPointF(board.right() - 90, board.top() + 26));
    // The chalk ledge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(wood.lighter(115));
    painter.drawRect(QRectF(board.left() + 30, board.bottom() - 5, 70, 4));
    painter.setBrush(chalk);
    painter.drawRoundedRect(QRectF(board.left() + 44, board.bottom() - 9, 22, 4), 2, 2);
}

}  // namespace quorvex::warmup
