/*
 * Runs a scripted reveal of the rows the program fills. A caption and an image button offer the
 * next part, and a click marks that part as requested. Each secondary tick then advances a counter
 * and runs every script step whose tick matches it. Actions go to step entry and the slide trail,
 * or change the reveal's own state: a pause gives control back to the button and a finish ends the
 * reveal. The board learns of each change through the hooks, so begin must follow the filling of
 * step entry.
 */
#include "puzzle/step_reveal.h"

#include "app/look.h"
#include "puzzle/image_button.h"
#include "puzzle/slide_trail.h"
#include "puzzle/step_entry.h"

#include <QLabel>
#include <QSvgWidget>

namespace quorvex {

StepReveal::StepReveal(QWidget* surface, RevealSetup setup, StepEntry& entry, SlideTrail& trail, Hooks hooks)
    : setup_(std::move(setup))
    , entry_(entry)
    , trail_(trail)
    , hooks_(std::move(hooks))
{
    // The label starts empty, and set_button_shown fills it from the current caption.
    label_ = make_caption(surface, setup_.label_name, QString(), arial(13.5, true), setup_.label_place);
    set_colours(label_, colour::blue, std::nullopt);
    button_ = std::make_unique<ImageButton>(surface, setup_.image_name, setup_.dark_name, "reveal.svg",
                                            QRect(setup_.image_place, QSize(42, 42)), [this] { click(); });
    button_->picture()->setCursor(Qt::PointingHandCursor);
    // Resetting here hides the new label and button, so nothing shows until begin.
    reset();
}

StepReveal::~StepReveal() = default;

QWidget* StepReveal::button() const
{
    return button_->picture();
}

void StepReveal::set_button_shown(bool shown)
{
    // With no captions the label keeps whatever text it had, and caption_ is used only when
    // captions exist.
    if (!setup_.captions.empty()) {
        label_->setText(QString::fromStdString(setup_.captions[caption_]));
        label_->adjustSize();
    }
    label_->setVisible(shown);
    button_->set_visible(shown);
    // Raising on show keeps the button above anything drawn over it while it was hidden.
    if (shown) {
        label_->raise();
        button_->raise();
    }
}

void StepReveal::reset()
{
    caption_ = 0;
    counter_ = 0;
    pending_ = false;
    requested_ = false;
    holds_hourglass_ = false;
    set_button_shown(false);
}

void StepReveal::begin()
{
    reset();
    pending_ = true;
    holds_hourglass_ = true;
    // The tick-0 steps run at once, without a click and before the button appears.
    run(0);
    set_button_shown(true);
    hooks_.redraw();
}

void StepReveal::click()
{
    // Clicks count only while a reveal is pending and no part is already requested, so repeated
    // clicks during a part are ignored.
    if (!pending_ || requested_)
        return;
    hooks_.cue(Cue::musica);
    requested_ = true;
    set_button_shown(false);
    // caption_ is 0 on the first click of a reveal, so that click releases the hourglass.
    if (caption_ == 0)
        holds_hourglass_ = false;
    if (!setup_.captions.empty())
        caption_ = (caption_ + 1) % setup_.captions.size();
    hooks_.redraw();
}

void StepReveal::tick()
{
    if (!pending_ || !requested_)
        return;
    // The increment comes first, so the first tick after begin's run(0) runs the steps for tick 1.
    run(++counter_);
}

void StepReveal::run(int tick)
{
    bool acted = false;
    for (const RevealStep& step : setup_.script) {
        if (step.tick != tick)
            continue;
        for (const auto& action : step.actions) {
            if (const Cue* cue = std::get_if<Cue>(&action))
                hooks_.cue(*cue);
            else
                act(std::get<RevealAction>(action), step.row);
        }
        // The next tick then runs jump_to + 1: a jump_to of 10 makes the following tick 11. The
        // current pass still matches only the tick it was given.
        if (step.jump_to > 0)
            counter_ = step.jump_to;
        acted = true;
    }
    // A finish has already redrawn and cleared pending_, so no second redraw follows it.
    if (acted && pending_)
        hooks_.redraw();
}

void StepReveal::act(RevealAction action, int row)
{
    switch (action) {
    case RevealAction::title:
        entry_.show_program_title(row);
        break;
    case RevealAction::panel:
        entry_.show_program_panel(row);
        break;
    case RevealAction::first_operand:
        slide(row, 0);
        break;
    case RevealAction::second_operand:
        slide(row, 1);
        break;
    case RevealAction::wipe:
        trail_.wipe_slide_trail();
        break;
    case RevealAction::operation:
        entry_.show_program_operation(row);
        break;
    case RevealAction::result:
        entry_.show_program_result(row);
        break;
    case RevealAction::pause:
        // Clearing requested_ stops tick from advancing until the next click.
        requested_ = false;
        set_button_shown(true);
        hooks_.paused();
        break;
    case RevealAction::finish:
        pending_ = false;
        holds_hourglass_ = false;
        hooks_.redraw();
        hooks_.finished();
        break;
    }
}

void StepReveal::slide(int row, int slot)
{
    const StepRow& shown = entry_.row(row);
    // A row without a program step has nothing to slide, so no cue or trail is drawn for it.
    if (!shown.program_step)
        return;
    // slot 0 or 1 picks which of the step's two sources is the trail's start.
    const int source = shown.program_step->sources[static_cast<std::size_t>(slot)];
    hooks_.cue(Cue::whoosh);
    const QPoint from = hooks_.source_place(source);
    const QPoint to = hooks_.slot_place(row, slot);
    trail_.draw_slide_trail(from.x(), from.y(), to.x(), to.y());
    entry_.show_program_operand(row, slot);
}

}  // namespace quorvex
