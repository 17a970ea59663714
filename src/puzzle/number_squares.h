#pragma once

#include "puzzle/board_look.h"

#include <QColor>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace quorvex {

class BoardPicture;
class StepEntry;

// The numbers the player picks from, as step entry says they are: the given
// numbers with their letters, and the step results that later steps may use.
// Also the blue equals sign and the target, which are never picked.
class NumberSquares {
public:
    NumberSquares(QWidget* surface, const NumberLayout& layout);

    // A step result that later steps may use, as the next number.
    void add_result(QLabel* label, BoardPicture* frame, BoardPicture* cover, BoardPicture* yellow);
    // The text colour of a number used in each row.
    void set_used_colours(std::vector<QColor> colours) { used_colours_ = std::move(colours); }
    // Presses show the yellow frame where `may_press`; clicks go to `clicked`.
    void watch(const std::function<bool(int)>& may_press, const std::function<void(int)>& clicked);

    void draw(const StepEntry& entry, bool busy);
    void draw_number(const StepEntry& entry, int index, bool busy);
    QPoint place_of(int index) const;
    // The square of a given number or step result.
    QWidget* square(int index) const;
    void hide_pressed(int index);

    // Nothing of the problem shows.
    void clear();
    void show_equal_sign();
    void show_target(int value);
    void show_letters();
    void show_letter(int index);

private:
    struct View {
        QLabel* label = nullptr;
        BoardPicture* frame = nullptr;
        BoardPicture* cover = nullptr;
        BoardPicture* yellow = nullptr;  // pressed frame
    };

    NumberLayout layout_;
    std::vector<View> views_;
    std::vector<QColor> used_colours_;
    std::vector<QLabel*> letters_;
    QLabel* target_ = nullptr;
    BoardPicture* target_frame_ = nullptr;
    QLabel* equal_sign_ = nullptr;
};

}  // namespace quorvex
