#include "puzzle/board_look.h"

#include "app/look.h"

namespace quorvex {

QRect NumberLook::frame_around(QPoint square, QPoint offset) const
{
    // As far out on the right as on the left, and 4 px below the square.
    return {square + offset, square_size + QSize(-2 * offset.x(), -offset.y() + 4)};
}

void show_number(QLabel* label, int value, const NumberLook& look)
{
    const bool large = value > 99 && look.large_number_points > 0;
    set_number_text(label, value, large ? look.large_number_points : look.number_points, look.digit_margin);
}

}  // namespace quorvex
