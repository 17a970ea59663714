#include "puzzle/board_look.h"

#include "app/look.h"

namespace quorvex {

QRect NumberLook::frame_around(QPoint square, QPoint offset) const
{
    // As far out on the right as on the left, and 4 px below the square.
    return {square + offset, square_size + QSize(-2 * offset.x(), -offset.y() + 4)};
}

NumberLook small_number_look()
{
    NumberLook look;
    look.square_size = {46, 46};
    look.frame_offset = {-3, -11};
    look.target_frame_offset = {-5, -11};
    look.slot_frame_offset = {-4, -11};
    look.cover_growth = {2, 1};
    look.number_points = 30;
    look.large_number_points = 20;
    // Two digits keep a little of the square's colour at either side.
    look.digit_margin = 8;
    return look;
}

void show_number(QLabel* label, int value, const NumberLook& look)
{
    const bool large = value > 99 && look.large_number_points > 0;
    set_number_text(label, value, large ? look.large_number_points : look.number_points, look.digit_margin);
}

}  // namespace quorvex
