#pragma once

#include <QPoint>
#include <QSize>

#include <string>
#include <vector>

namespace quorvex {

// The look of a number square, shared by the given numbers, the target, the
// slots and the results.
struct NumberLook {
    QSize square_size{67, 68};
    QPoint frame_offset{-4, -15};  // of a frame from its square
    double number_points = 45;
};

// The given numbers of a problem and where they stand, with their letters,
// the blue equals sign and the target. The defaults are the three-number values.
struct NumberLayout {
    int count = 3;
    std::vector<std::string> letters{"A", "B", "C"};
    std::vector<QPoint> squares{{134, 37}, {236, 37}, {340, 37}};
    std::vector<QPoint> letter_places{{156, 109}, {260, 109}, {372, 109}};
    QPoint equal_sign{437, 49};
    QPoint target{512, 37};
    NumberLook look;
};

}  // namespace quorvex
