#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <string>
#include <vector>

class QLabel;

namespace quorvex {

// The look of a number square, shared by the given numbers, the target, the
// slots and the results. The defaults are the three-number values.
struct NumberLook {
    QSize square_size{67, 68};
    QPoint frame_offset{-4, -15};  // of a number's frame from its square
    QPoint target_frame_offset{-4, -15};
    QPoint slot_frame_offset{-4, -15};  // of a frame from a slot or a result
    QSize cover_growth{1, 1};           // a hatched cover is this much larger than its square
    double number_points = 45;
    double large_number_points = 0;  // for a number above 99, when set
    int digit_margin = 2;            // room the digits leave free in a square

    // A frame picture around a square whose frame sits at `offset`.
    QRect frame_around(QPoint square, QPoint offset) const;
};

// The smaller squares of the games with four and five numbers, whose rows
// stand closer together.
NumberLook small_number_look();

// Writes `value` into a number square in the look's digits.
void show_number(QLabel* label, int value, const NumberLook& look);

// The given numbers of a problem and where they stand, with their letters,
// the blue equals sign and the target. The defaults are the three-number values.
struct NumberLayout {
    int count = 3;
    std::vector<std::string> letters{"A", "B", "C"};
    std::vector<QPoint> squares{{134, 37}, {236, 37}, {340, 37}};
    std::vector<QPoint> letter_places{{156, 109}, {260, 109}, {372, 109}};
    QPoint equal_sign{437, 49};
    QPoint target{512, 37};
    bool letters_with_numbers = false;  // each letter comes with its number in the deal
    NumberLook look;
};

}  // namespace quorvex
