#pragma once

#include "puzzle/board_look.h"
#include "puzzle/step_entry.h"

#include <QColor>
#include <QPoint>
#include <QSize>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QSvgWidget;
class QWidget;

namespace quorvex {

class BoardPicture;
class ImageButton;

// One step row of the board: its control names, captions and places.
struct StepRowSetup {
    std::string prefix;            // "first_step": slots, covers, pictures, panel
    std::string title_name;        // "step_one_label"
    std::string title_black_name;  // "step_one_black_label"
    std::string result_name;       // "first_step_answer_label"
    std::string result_frame_name;  // "first_step_answer_background"
    std::array<std::string, 4> button_names;  // plus, minus, times, divide
    std::string error_label_name;  // "first_step_error_label"
    std::string title;             // "First Step"
    QColor title_colour;
    QColor used_colour;            // text of a number used in this row
    std::string error_text;        // after a wrong step
    std::string combat_error_text;
    bool filled_by_program = false;  // no operation buttons, no error text
    std::string first_number_landed;  // guidance once the row's first number is in place
    bool accepted_hides_instruction = false;  // the guidance goes when the row is accepted
    bool guides_after_error = true;           // the error's button brings the start-again guidance
    std::array<bool, 2> covers_warn{true, true};  // a filled slot's cover warns, not just sounds
    bool covers_silent = false;                   // a click on a filled slot does nothing at all

    int panel_top = 0;
    int panel_height = 104;
    QPoint title_place;
    int slot_top = 0;
    std::array<int, 2> slot_lefts{133, 339};
    QPoint operation_picture;
    QPoint equal_sign;
    QPoint result;
    std::array<QPoint, 4> buttons;
    QPoint error_text_place;
    QPoint error_button;
    int error_button_gap = 0;  // when set, the button stands this far right of the error text
};

// The names every step row has, after the row's ordinal ("first", "second",
// "third", "fourth"); texts and places are left for the screen to fill in.
StepRowSetup step_row_names(int row);

// What a row does with the player's clicks.
struct StepRowHandlers {
    std::function<void(QLabel* button)> operation_pressed;
    std::function<void()> operation_left;
    std::function<void(int operation)> operation_clicked;  // 0 plus .. 3 divide
    std::function<void(int slot)> cover_clicked;
    std::function<void()> error_clicked;
};

// The controls of one step row, which draw what step entry says of the row:
// title, panel, slots with their covers, the operation, the result, the
// operation buttons and the error text with its button.
class StepRowView {
public:
    // `result_is_number`: the row's result is a number a later step may use.
    StepRowView(QWidget* surface, const StepRowSetup& setup, const NumberLook& look, bool result_is_number,
                const StepRowHandlers& handlers);
    ~StepRowView();

    void draw(const StepRow& row, bool busy, bool combat);

    const StepRowSetup& setup() const { return setup_; }
    QLabel* slot_label(int slot) const { return slots_[static_cast<std::size_t>(slot)].label; }
    // The result as a number of the board (label, frame, hatched cover, pressed frame).
    QLabel* result() const { return result_; }
    BoardPicture* result_frame() const { return result_frame_; }
    BoardPicture* result_cover() const { return result_cover_; }
    BoardPicture* result_yellow() const { return result_yellow_; }
    // The operation buttons (0 plus .. 3 divide) and the error's button;
    // none in a row the program fills.
    QLabel* operation_button(int operation) const { return buttons_[static_cast<std::size_t>(operation)]; }
    QWidget* error_button() const;
    // Keeps the row's numbers in front of whatever else reaches into it.
    void raise_numbers();

private:
    struct Slot {
        BoardPicture* frame = nullptr;
        QLabel* label = nullptr;
        BoardPicture* cover = nullptr;  // hatching
        QWidget* cover_area = nullptr;  // takes the clicks on a filled slot
    };

    StepRowSetup setup_;
    NumberLook look_;
    BoardPicture* panel_ = nullptr;
    QLabel* title_black_ = nullptr;
    QLabel* title_ = nullptr;
    std::array<Slot, 2> slots_{};
    std::array<QSvgWidget*, 4> operation_pictures_{};
    QLabel* equal_sign_ = nullptr;
    BoardPicture* result_frame_ = nullptr;
    QLabel* result_ = nullptr;
    BoardPicture* result_cover_ = nullptr;
    BoardPicture* result_yellow_ = nullptr;
    std::array<QLabel*, 4> buttons_{};
    QLabel* error_label_ = nullptr;
    std::unique_ptr<ImageButton> error_button_;
    bool buttons_shown_ = false;
    bool error_shown_ = false;
};

}  // namespace quorvex
