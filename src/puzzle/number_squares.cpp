/*
 * Places and redraws the number squares of the puzzle board: a square per given number with its
 * frame, hatch cover and letter, plus the target, its frame and the blue equals sign. Step results
 * are appended after the given numbers, so an index counts given numbers first. Press handlers
 * show one shared yellow frame and pass clicks on by index. Drawing reads each square's presence,
 * availability and use from the step entry and sets its text, colours, cover and pointer.
 */
#include "puzzle/number_squares.h"

#include "app/look.h"
#include "puzzle/board_picture.h"
#include "puzzle/press_watcher.h"
#include "puzzle/step_entry.h"

#include <QLabel>

namespace quorvex {

namespace {

// Every part is created hidden and only shown when the problem or a step entry draws it.
BoardPicture* make_part(QWidget* surface, BoardPicture::Kind kind, const std::string& name, const QRect& place)
{
    auto* picture = BoardPicture::make(surface, kind, name, place);
    picture->hide();
    return picture;
}

}  // namespace

NumberSquares::NumberSquares(QWidget* surface, const NumberLayout& layout)
    : layout_(layout)
{
    const NumberLook& look = layout_.look;
    const QSize size = look.square_size;
    const QFont number_font = arial(look.number_points, true);

    // View i and letter i belong to given number i. The views of step results follow them in
    // order.
    for (std::size_t i = 0; i < static_cast<std::size_t>(layout_.count); ++i) {
        const std::string index = "(" + std::to_string(i) + ")";
        const QPoint place = layout_.squares[i];
        View view;
        view.frame = make_part(surface, BoardPicture::Kind::frame, "puzzle_square_background" + index,
                               look.frame_around(place, look.frame_offset));
        view.label = make_placed_label(surface, "puzzle_square" + index, QString(), number_font, QRect(place, size),
                                       Qt::AlignCenter);
        view.label->hide();
        // The cover is larger than the square by the layout's cover growth, so the hatch reaches
        // over its edges.
        view.cover = make_part(surface, BoardPicture::Kind::hatch, "puzzle_square_cover" + index,
                               QRect(place, size + look.cover_growth));
        views_.push_back(view);
        auto* letter = make_placed_label(surface, "letter_label" + index, QString::fromStdString(layout_.letters[i]),
                                         arial(12, true), QRect(layout_.letter_places[i], QSize(23, 19)),
                                         Qt::AlignCenter);
        set_colours(letter, colour::black, std::nullopt);
        letter->hide();
        letters_.push_back(letter);
    }
    target_frame_ = make_part(surface, BoardPicture::Kind::frame, "answer_square_background",
                              look.frame_around(layout_.target, look.target_frame_offset));
    target_ = make_placed_label(surface, "answer_square", QString(), number_font, QRect(layout_.target, size),
                                Qt::AlignCenter);
    set_colours(target_, colour::yellow, colour::magenta);
    target_->hide();
    equal_sign_ = make_caption(surface, "equal_sign_blue_image", QStringLiteral("="), number_font, layout_.equal_sign);
    set_colours(equal_sign_, colour::blue, std::nullopt);
    equal_sign_->hide();

    // The yellow frame of a pressed square: 2 px left of and 1 px above it.
    auto* yellow = make_part(surface, BoardPicture::Kind::yellow_frame, "puzzle_square_yellow",
                             QRect(QPoint(), size + QSize(4, 3)));
    for (View& view : views_)
        view.yellow = yellow;
}

// The result's index is the number of views already added. Views added after `watch` get no press
// handlers.
void NumberSquares::add_result(QLabel* label, BoardPicture* frame, BoardPicture* cover, BoardPicture* yellow)
{
    views_.push_back({label, frame, cover, yellow});
}

void NumberSquares::watch(const std::function<bool(int)>& may_press, const std::function<void(int)>& clicked)
{
    for (std::size_t i = 0; i < views_.size(); ++i) {
        const View& view = views_[i];
        const int index = static_cast<int>(i);
        // Each handler keeps its own copy of the view's pointers and its index.
        PressWatcher::watch(view.label, {[view, may_press, index] {
                                             if (!may_press(index))
                                                 return;
                                             // Moving 2 px left and 1 px up on a frame 4 px wider
                                             // and 3 px taller puts an equal border around the
                                             // label.
                                             view.yellow->move(view.label->pos() - QPoint(2, 1));
                                             view.yellow->show();
                                             view.yellow->raise();
                                         },
                                         [view] { view.yellow->hide(); }, [clicked, index] { clicked(index); }});
    }
}

void NumberSquares::draw(const StepEntry& entry, bool busy)
{
    // Only the views the entry has sources for are drawn.
    for (int i = 0; i < entry.source_count(); ++i)
        draw_number(entry, i, busy);
    set_pointer(target_, busy ? Qt::WaitCursor : Qt::ForbiddenCursor);
}

void NumberSquares::draw_number(const StepEntry& entry, int index, bool busy)
{
    const NumberSource& source = entry.source(index);
    View& view = views_[static_cast<std::size_t>(index)];
    // A result square's label and frame are left to the row that produced it.
    if (!entry.is_result(index)) {
        // A result shows with its row.
        view.label->setVisible(source.present);
        view.frame->setVisible(source.present);
        if (source.present)
            show_number(view.label, source.value, layout_.look);
    }
    // An available number is blue on green and a number held for the program is blue on a held
    // green, both with a black frame. A used number takes the colour of the row that used it, with
    // a grey frame.
    if (source.available) {
        set_colours(view.label, colour::blue, colour::green);
        view.frame->set_colour(colour::black);
    } else if (source.held_for_program) {
        set_colours(view.label, colour::blue, colour::held_green);
        view.frame->set_colour(colour::black);
    } else {
        // `used_in_row` indexes the colours set by `set_used_colours`, so that list needs an entry
        // for every row.
        set_colours(view.label, used_colours_[static_cast<std::size_t>(source.used_in_row)], colour::cyan);
        view.frame->set_colour(colour::gray);
    }
    const bool covered = source.present && !source.available && !source.held_for_program;
    // Raising the cover only when it appears puts it above its label without restacking it on
    // every redraw.
    if (covered && view.cover->isHidden())
        view.cover->raise();
    view.cover->setVisible(covered);
    // A busy board shows the wait pointer whatever the square's state. Otherwise the pointer tells
    // whether a click on the square can count.
    set_pointer(view.label, busy ? Qt::WaitCursor : source.clickable ? Qt::PointingHandCursor : Qt::ForbiddenCursor);
}

QPoint NumberSquares::place_of(int index) const
{
    return views_[static_cast<std::size_t>(index)].label->pos();
}

QWidget* NumberSquares::square(int index) const
{
    return views_[static_cast<std::size_t>(index)].label;
}

void NumberSquares::hide_pressed(int index)
{
    views_[static_cast<std::size_t>(index)].yellow->hide();
}

// Only the equals sign, letters, target and yellow frame are hidden here. The number squares
// follow `draw`.
void NumberSquares::clear()
{
    equal_sign_->hide();
    for (QLabel* letter : letters_)
        letter->hide();
    target_->hide();
    target_frame_->hide();
    for (const View& view : views_)
        view.yellow->hide();
}

void NumberSquares::show_equal_sign()
{
    equal_sign_->show();
}

void NumberSquares::show_target(int value)
{
    // The colours are set again each time the target is shown.
    show_number(target_, value, layout_.look);
    set_colours(target_, colour::yellow, colour::magenta);
    target_frame_->show();
    target_->show();
}

void NumberSquares::show_letters()
{
    for (QLabel* letter : letters_)
        letter->show();
}

void NumberSquares::show_letter(int index)
{
    letters_[static_cast<std::size_t>(index)]->show();
}

}  // namespace quorvex
