/*
 * Builds and drives the widgets of a multiple-choice problem on a shared surface: four operation
 * signs, an equals sign, an answer square and seven numbered squares, each square on a frame, with
 * a red cross for each choice. Everything is created hidden at the places given by the
 * ChoiceLayout. Later calls show numbers, crosses and signs, and clear returns everything to that
 * hidden state. The signs move between a 2 x 2 grid around sign_centre and sign_centre itself.
 */
#include "warmup/choice_board.h"

#include "app/look.h"
#include "puzzle/board_picture.h"

#include <QLabel>
#include <QSvgWidget>

namespace quorvex::warmup {

namespace {

const QSize square_size(67, 68);
const QSize sign_size(38, 32);
const QSize cross_size(85, 100);
// A frame reaches 3 px beyond its square at the sides (the answer's 5) and
// 11 px above it.
constexpr int frame_side = 3;
constexpr int answer_frame_side = 5;
constexpr int frame_top = 11;
constexpr int frame_bottom = 4;
// A cross stands 9 px left of and 16 px above its square.
const QPoint cross_offset(-9, -16);

// Digits as large as the square allows.
constexpr double digit_points = 36;
constexpr int digit_margin = 4;

// Builds object names such as "puzzle_square(3)".
std::string indexed(const char* name, int i)
{
    return name + ("(" + std::to_string(i) + ")");
}

QSvgWidget* picture(QWidget* parent, const std::string& name, const char* file, QRect place)
{
    QSvgWidget* svg = make_picture_widget(parent, name, file, place);
    svg->hide();
    return svg;
}

BoardPicture* frame_for(QWidget* parent, const std::string& name, QPoint square, int side)
{
    // With side 3, a square at (100, 50) gets a frame at (97, 39) sized 73 x 83: 67 + 2 * 3 wide
    // and 68 + 11 + 4 high.
    auto* frame = BoardPicture::make(parent, BoardPicture::Kind::frame, name,
                                     QRect(square - QPoint(side, frame_top),
                                           square_size + QSize(2 * side, frame_top + frame_bottom)));
    frame->hide();
    return frame;
}

QLabel* number_square(QWidget* parent, const std::string& name, QPoint place, const QColor& digits,
                      const QColor& paper)
{
    QLabel* label = make_placed_label(parent, name, QString(), arial(digit_points, true), QRect(place, square_size),
                                      Qt::AlignCenter);
    set_colours(label, digits, paper);
    label->hide();
    return label;
}

}  // namespace

ChoiceBoard::ChoiceBoard(QWidget* surface, const ChoiceLayout& layout)
    : layout_(layout)
{
    static constexpr std::array<const char*, 4> sign_files{"plus.svg", "minus.svg", "times.svg", "divide.svg"};
    static constexpr std::array<const char*, 4> sign_names{"plus_sign_image", "minus_sign_image", "times_sign_image",
                                                           "divide_sign_image"};
    // sign_files, sign_names and operations list the signs in the same order, so signs_[k] holds
    // the picture for operations[k].
    for (std::size_t k = 0; k < 4; ++k)
        signs_[k] = picture(surface, sign_names[k], sign_files[k], QRect(grid_place(operations[k]), sign_size));
    equals_ = picture(surface, "equal_sign_image", "equals.svg", QRect(layout.equals, sign_size));

    answer_frame_ = frame_for(surface, "answer_square_background", layout.answer, answer_frame_side);
    answer_ = number_square(surface, "answer_square", layout.answer, target_yellow, target_magenta);

    // The operands blue on green, the choices yellow on magenta.
    for (int i = 0; i < square_count; ++i) {
        const QPoint place = layout.squares[static_cast<std::size_t>(i)];
        frames_[static_cast<std::size_t>(i)] =
            frame_for(surface, indexed("puzzle_square_background", i), place, frame_side);
        // Squares 0 and 1 are operands and 2 to 6 are choices: i = 1 gets blue digits on green, i
        // = 2 yellow on magenta.
        const bool operand = i < first_choice;
        squares_[static_cast<std::size_t>(i)] =
            number_square(surface, indexed("puzzle_square", i), place, operand ? digit_blue : target_yellow,
                          operand ? square_green : target_magenta);
    }
    // Crosses last, so they lie over every square.
    for (int i = first_choice; i < square_count; ++i) {
        QSvgWidget* cross = picture(surface, indexed("Big_red_X", i), "red_cross.svg",
                                    QRect(layout.squares[static_cast<std::size_t>(i)] + cross_offset, cross_size));
        cross->setAttribute(Qt::WA_TransparentForMouseEvents);  // a crossed choice may be clicked again
        crosses_[static_cast<std::size_t>(i)] = cross;
    }
}

QPoint ChoiceBoard::grid_place(Operation operation) const
{
    const QPoint centre = layout_.sign_centre;
    // Grid offsets from sign_centre are x -25 or +28 and y -17 or +16. With the centre at (300,
    // 200), plus sits at (275, 183) and divide at (328, 216).
    switch (operation) {
    case Operation::plus:
        return centre + QPoint(-25, -17);
    case Operation::minus:
        return centre + QPoint(-25, 16);
    case Operation::times:
        return centre + QPoint(28, -17);
    // Divides falls through to the final return, as does any value outside the four cases.
    case Operation::divides:
        break;
    }
    return centre + QPoint(28, 16);
}

void ChoiceBoard::show_number(int i, int value)
{
    QLabel* label = square(i);
    // The frame overlaps its square, so raise lifts the digits above the frame after both are
    // shown.
    set_number_text(label, value, digit_points, digit_margin);
    frame(i)->show();
    label->show();
    label->raise();
}

void ChoiceBoard::hide_square(int i)
{
    square(i)->hide();
    frame(i)->hide();
    // Operands have no cross: crosses_ stays null at 0 and 1, so only choices touch it.
    if (i >= first_choice)
        cross(i)->hide();
}

void ChoiceBoard::clear()
{
    for (int i = 0; i < square_count; ++i)
        hide_square(i);
    for (QSvgWidget* s : signs_)
        s->hide();
    // Returns signs moved to the centre by show_only or place_signs_at_centre to their grid
    // places; they stay hidden.
    place_signs_in_grid();
    equals_->hide();
    answer_->hide();
    answer_frame_->hide();
    // The answer is reset to "?" while hidden, so it reads "?" when next shown.
    show_answer(QStringLiteral("?"));
}

void ChoiceBoard::show_cross(int i)
{
    cross(i)->show();
    // Raised because show_number raises its square, which the cross covers.
    cross(i)->raise();
}

void ChoiceBoard::place_signs_in_grid()
{
    for (Operation operation : operations)
        sign(operation)->move(grid_place(operation));
}

void ChoiceBoard::place_signs_at_centre()
{
    for (QSvgWidget* s : signs_)
        s->move(layout_.sign_centre);
}

void ChoiceBoard::show_only(Operation operation)
{
    for (Operation other : operations)
        sign(other)->setVisible(other == operation);
    // Only the chosen sign moves; the hidden ones keep their places until place_signs_in_grid.
    sign(operation)->move(layout_.sign_centre);
}

void ChoiceBoard::show_answer(const QString& text)
{
    set_number_text(answer_, text, digit_points, digit_margin);
}

}  // namespace quorvex::warmup
