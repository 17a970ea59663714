/*
 * Builds and redraws one step row of the board. step_row_names derives a row's control names from
 * its index. The constructor creates every widget on the given surface from a StepRowSetup and
 * routes clicks through PressWatcher and ImageButton to the handlers. draw then sets visibility,
 * numbers and pointers from a StepRow, remembering whether the buttons and error text were showing
 * so it raises and lays them out only as they appear. Rows the program fills never create the
 * operation buttons or the error controls.
 */
#include "puzzle/step_row_view.h"

#include "app/look.h"
#include "puzzle/board_picture.h"
#include "puzzle/image_button.h"
#include "puzzle/press_watcher.h"

#include <QLabel>
#include <QSvgWidget>

#include <algorithm>

namespace quorvex {

namespace {

// The four tables are indexed alike, 0 plus to 3 divide, matching the handlers' operation numbers
// and StepRow's operation minus one.
constexpr std::array<const char*, 4> operation_files{"plus.svg", "minus.svg", "times.svg", "divide.svg"};
constexpr std::array<const char*, 4> operation_suffixes{"plus", "minus", "times", "divides"};
constexpr std::array<const char*, 4> operation_captions{"+", "-", "x", "/"};
// Appended to the prefix to name each slot, giving for example "first_step_first".
constexpr std::array<const char*, 2> slot_words{"_first", "_second"};

}  // namespace

StepRowSetup step_row_names(int row)
{
    struct Names {
        const char* ordinal;
        const char* title;
        const char* title_black;
        const char* result;
        const char* error_label;
    };
    // The spelling and case of these names differ from row to row, so each row's names are listed
    // rather than built.
    static constexpr std::array<Names, 4> names{{
        {"first", "step_one_label", "step_one_black_label", "first_step_answer_label", "first_step_error_label"},
        {"second", "second_step_label", "second_step_black_label", "SECOND_STEP_ANSWER_LABEL",
         "SECOND_STEP_ERROR_LABEL"},
        {"third", "step_three_label", "STEP_THREE_BLACK", "THIRD_STEP_ANSWER_LABEL", "third_step_error_label"},
        {"fourth", "step_four_label", "STEP_FOUR_BLACK", "FOURTH_STEP_ANSWER_LABEL", "fourth_step_error_label"},
    }};
    // Rows outside 0..3 take the nearest row's names: row -1 gets "first" and row 7 gets "fourth".
    // The button-name test below uses the unclamped row.
    const Names& n = names[static_cast<std::size_t>(std::clamp(row, 0, 3))];
    StepRowSetup row_setup;
    row_setup.prefix = std::string(n.ordinal) + "_step";
    row_setup.title_name = n.title;
    row_setup.title_black_name = n.title_black;
    row_setup.result_name = n.result;
    row_setup.error_label_name = n.error_label;
    // Row 1, for example, gives the prefix "second_step" and "second_step_answer_background".
    row_setup.result_frame_name = row_setup.prefix + "_answer_background";
    // Row 0's operation buttons have fixed names without the prefix, while later rows get names
    // such as "third_step_plus_operation_label".
    if (row == 0)
        row_setup.button_names = {"PLUS_OPERATION_LABEL", "MINUS_OPERATION_LABEL", "TIMES_OPERATION_LABEL",
                                 "division_operation_label"};
    else
        row_setup.button_names = {row_setup.prefix + "_plus_operation_label", row_setup.prefix + "_minus_operation_label",
                                 row_setup.prefix + "_times_operation_label",
                                 row_setup.prefix + "_division_operation_label"};
    return row_setup;
}

StepRowView::StepRowView(QWidget* surface, const StepRowSetup& setup, const NumberLook& look, bool result_is_number,
                         const StepRowHandlers& handlers)
    : setup_(setup)
    , look_(look)
{
    const QSize size = look_.square_size;
    const QFont number_font = arial(look_.number_points, true);
    // Both lambdas capture by reference and are called only inside the constructor.
    auto frame = [&](const std::string& name, QPoint square) {
        return BoardPicture::make(surface, BoardPicture::Kind::frame, name,
                                  look_.frame_around(square, look_.slot_frame_offset));
    };
    auto hatch = [&](const std::string& name, QPoint square) {
        return BoardPicture::make(surface, BoardPicture::Kind::hatch, name, QRect(square, size + look_.cover_growth));
    };

    // The panel has a fixed x of 3 and a width of 615; only its top and height come from the
    // setup.
    panel_ = BoardPicture::make(surface, BoardPicture::Kind::panel, setup_.prefix + "_panel",
                                QRect(3, setup_.panel_top, 615, setup_.panel_height));
    panel_->set_colour(QColor(176, 224, 255));
    const QRect title_place(setup_.title_place, QSize(118, 60));
    const QString title = QString::fromStdString(setup_.title);
    // One line, as "First Step" has: a longer title takes a slightly smaller size.
    const QFont title_font = font_to_fit(arial(15.75, true, true), title, title_place.width());
    // The black copy is offset one pixel right and down and is created before the coloured title,
    // so it sits behind the title as a shadow.
    title_black_ = make_placed_label(surface, setup_.title_black_name, title, title_font, title_place.translated(1, 1),
                                     Qt::AlignLeft | Qt::AlignTop);
    set_colours(title_black_, colour::black, std::nullopt);
    title_ = make_placed_label(surface, setup_.title_name, title, title_font, title_place, Qt::AlignLeft | Qt::AlignTop);
    set_colours(title_, setup_.title_colour, std::nullopt);

    // Each slot gets a grey frame, its number label, a hatched cover and a click area, all at the
    // same place and named from the prefix and slot word.
    for (std::size_t k = 0; k < slots_.size(); ++k) {
        Slot& slot = slots_[k];
        const QPoint place(setup_.slot_lefts[k], setup_.slot_top);
        const std::string base = setup_.prefix + slot_words[k];
        slot.frame = frame(base + "_gray_image", place);
        slot.frame->set_colour(colour::gray);
        slot.label = make_placed_label(surface, base + "_label", QString(), number_font, QRect(place, size),
                                       Qt::AlignCenter);
        set_colours(slot.label, setup_.used_colour, colour::cyan);
        slot.cover = hatch(base + "_cover", place);
        // The cover area is created after the label and cover, so among these siblings it stacks
        // on top and takes the presses.
        slot.cover_area = new QWidget(surface);
        slot.cover_area->setObjectName(QString::fromStdString(base + "_label_cover"));
        slot.cover_area->setGeometry(QRect(place, size));
        // The constructor receives handlers by reference, so the callback is copied into the
        // lambda to outlive that reference.
        const auto cover_clicked = handlers.cover_clicked;
        PressWatcher::watch(slot.cover_area, {nullptr, nullptr, [cover_clicked, k] {
                                                  cover_clicked(static_cast<int>(k));
                                              }});
    }
    // All four operation pictures share one place, and draw shows at most one of them.
    for (std::size_t k = 0; k < operation_pictures_.size(); ++k)
        operation_pictures_[k] = make_picture_widget(surface, setup_.prefix + "_operation_" + operation_suffixes[k],
                                                     operation_files[k], QRect(setup_.operation_picture, QSize(45, 38)));
    equal_sign_ = make_caption(surface, setup_.prefix + "_equal_sign", QStringLiteral("="), number_font,
                               setup_.equal_sign);
    set_colours(equal_sign_, colour::black, std::nullopt);

    result_frame_ = frame(setup_.result_frame_name, setup_.result);
    result_ = make_placed_label(surface, setup_.result_name, QString(), number_font, QRect(setup_.result, size),
                                Qt::AlignCenter);
    result_cover_ = hatch(setup_.prefix + "_answer_cover", setup_.result);
    // A number result gets a yellow frame that starts hidden, while any other result is drawn
    // yellow on magenta. Whether this frame exists is also how draw tells the two kinds apart.
    if (result_is_number) {
        result_yellow_ = BoardPicture::make(surface, BoardPicture::Kind::yellow_frame, setup_.prefix + "_answer_yellow",
                                            QRect(setup_.result - QPoint(2, 1), size + QSize(4, 3)));
        result_yellow_->hide();
    } else {
        set_colours(result_, colour::yellow, colour::magenta);
    }

    if (!setup_.filled_by_program) {
        for (std::size_t k = 0; k < buttons_.size(); ++k) {
            // Divide's caption uses 27.75 points against 24 for the other three.
            auto* button = make_placed_label(surface, setup_.button_names[k], QString::fromLatin1(operation_captions[k]),
                                             arial(k == 3 ? 27.75 : 24, true), QRect(setup_.buttons[k], QSize(45, 38)),
                                             Qt::AlignCenter);
            set_colours(button, colour::yellow, colour::black);
            buttons_[k] = button;
            // The press callback captures the button so the handler knows which label was pressed,
            // while a click reports only the index.
            PressWatcher::watch(button, {[handlers, button] { handlers.operation_pressed(button); },
                                         handlers.operation_left,
                                         [handlers, k] { handlers.operation_clicked(static_cast<int>(k)); }});
        }
        error_label_ = make_caption(surface, setup_.error_label_name, QString::fromStdString(setup_.error_text),
                                    arial(12, true), setup_.error_text_place);
        set_colours(error_label_, colour::red, colour::white);
        error_button_ = std::make_unique<ImageButton>(surface, setup_.prefix + "_error_image",
                                                      setup_.prefix + "_error_dark", "continue.svg",
                                                      QRect(setup_.error_button, QSize(42, 42)), handlers.error_clicked);
    }
    // Drawing an empty StepRow puts every part in its hidden state and records the buttons and
    // error as not showing.
    draw(StepRow{}, false, false);
    title_->hide();
    title_black_->hide();
}

StepRowView::~StepRowView() = default;

void StepRowView::draw(const StepRow& row, bool busy, bool combat)
{
    // While busy, every pointer in the row is the wait cursor, whatever shape the control would
    // otherwise have.
    const auto pointer = [busy](Qt::CursorShape shape) { return busy ? Qt::WaitCursor : shape; };
    title_->setVisible(row.titled);
    title_black_->setVisible(row.titled);
    panel_->setVisible(row.panel_shown);
    for (std::size_t k = 0; k < slots_.size(); ++k) {
        Slot& slot = slots_[k];
        const bool shown = row.slot_shown[k];
        // The number is written only while the slot is shown, so a hidden slot keeps its last
        // text.
        if (shown)
            show_number(slot.label, row.operands[k], look_);
        for (QWidget* part : {static_cast<QWidget*>(slot.frame), static_cast<QWidget*>(slot.label),
                              static_cast<QWidget*>(slot.cover), slot.cover_area})
            part->setVisible(shown);
        set_pointer(slot.cover_area, pointer(Qt::ForbiddenCursor));
    }
    for (std::size_t k = 0; k < operation_pictures_.size(); ++k)
        operation_pictures_[k]->setVisible(row.operation && static_cast<std::size_t>(*row.operation) - 1 == k);
    if (row.result)
        show_number(result_, *row.result, look_);
    equal_sign_->setVisible(row.result.has_value());
    result_->setVisible(row.result.has_value());
    result_frame_->setVisible(row.result.has_value());
    // In a row whose result isn't a number, its hatched cover is always hidden; otherwise draw
    // leaves it as it is.
    if (!result_yellow_)
        result_cover_->hide();

    if (setup_.filled_by_program)
        return;
    for (QLabel* button : buttons_) {
        // Raising only when the buttons go from hidden to shown keeps them in front without
        // restacking them on every draw.
        if (row.buttons_shown && !buttons_shown_)
            button->raise();
        button->setVisible(row.buttons_shown);
        set_pointer(button, pointer(Qt::PointingHandCursor));
    }
    buttons_shown_ = row.buttons_shown;
    // The error text is chosen and sized only as it appears, and combat picks combat_error_text.
    if (row.error_shown && !error_shown_) {
        error_label_->setText(QString::fromStdString(combat ? setup_.combat_error_text : setup_.error_text));
        error_label_->adjustSize();
        // With a gap, the button follows the text's width. A label whose right() is 300 with a gap
        // of 6 puts the button at x 307, since right() is the last pixel inside the label.
        if (setup_.error_button_gap > 0)
            error_button_->move_to(
                QPoint(error_label_->geometry().right() + 1 + setup_.error_button_gap, setup_.error_button.y()));
        error_label_->raise();
        error_button_->raise();
    }
    // hide_dot runs on every change of error visibility, both when the error appears and when it
    // goes.
    if (row.error_shown != error_shown_)
        error_button_->hide_dot();
    error_label_->setVisible(row.error_shown);
    error_button_->picture()->setVisible(row.error_shown);
    set_pointer(error_button_->picture(), pointer(Qt::PointingHandCursor));
    error_shown_ = row.error_shown;
}

QWidget* StepRowView::error_button() const
{
    // Rows the program fills have no error button, so they give nullptr.
    return error_button_ ? error_button_->picture() : nullptr;
}

void StepRowView::raise_numbers()
{
    // Within each slot the cover area is raised last, so it stays the topmost part and keeps
    // taking clicks.
    for (Slot& slot : slots_) {
        slot.label->raise();
        slot.cover->raise();
        slot.cover_area->raise();
    }
    for (QSvgWidget* picture : operation_pictures_)
        picture->raise();
    equal_sign_->raise();
    result_->raise();
    result_cover_->raise();
}

}  // namespace quorvex
