#pragma once

#include "puzzle/arithmetic.h"

#include <QPoint>
#include <QString>

#include <array>

class QLabel;
class QSvgWidget;
class QWidget;

namespace quorvex {

class BoardPicture;

namespace warmup {

// Where the elements of a multiple-choice problem stand.
struct ChoiceLayout {
    // puzzle_square(0..6): the two operands, then the five choices.
    std::array<QPoint, 7> squares;
    QPoint equals;
    QPoint answer;
    // Where a single operation sign stands; the 2 x 2 grid of all four
    // signs lies around it.
    QPoint sign_centre;
};

// The problem as both warm-up screens show it: two green operand squares
// with the four operation signs between them, the equals sign, the answer
// square and five purple choice squares, each square on its frame, and a
// red cross for each choice.
class ChoiceBoard {
public:
    static constexpr int first_choice = 2;
    static constexpr int square_count = 7;

    ChoiceBoard(QWidget* surface, const ChoiceLayout& layout);

    QLabel* square(int i) const { return squares_[static_cast<std::size_t>(i)]; }
    BoardPicture* frame(int i) const { return frames_[static_cast<std::size_t>(i)]; }
    QSvgWidget* cross(int i) const { return crosses_[static_cast<std::size_t>(i)]; }
    QSvgWidget* sign(Operation operation) const { return signs_[index(operation)]; }
    QSvgWidget* equals() const { return equals_; }
    QLabel* answer() const { return answer_; }
    BoardPicture* answer_frame() const { return answer_frame_; }
    const ChoiceLayout& layout() const { return layout_; }

    // A number in square i, with its frame.
    void show_number(int i, int value);
    void hide_square(int i);
    // Everything hidden, the signs in their grid, the answer reading "?".
    void clear();
    // The red cross over choice i, in front of it.
    void show_cross(int i);

    // Grid places of the signs: plus and times on top, minus and divide below.
    QPoint grid_place(Operation operation) const;
    void place_signs_in_grid();
    void place_signs_at_centre();
    // `operation` alone, at the centre.
    void show_only(Operation operation);
    void show_answer(const QString& text);

    static constexpr std::array<Operation, 4> operations{Operation::plus, Operation::minus, Operation::times,
                                                         Operation::divides};

private:
    static std::size_t index(Operation operation) { return static_cast<std::size_t>(operation) - 1; }

    ChoiceLayout layout_;
    std::array<QLabel*, square_count> squares_{};
    std::array<BoardPicture*, square_count> frames_{};
    std::array<QSvgWidget*, square_count> crosses_{};  // choices only
    std::array<QSvgWidget*, 4> signs_{};               // plus, minus, times, divide
    QSvgWidget* equals_ = nullptr;
    QLabel* answer_ = nullptr;
    BoardPicture* answer_frame_ = nullptr;
};

}  // namespace warmup
}  // namespace quorvex
