// The board's widgets, made once: surface, squares, rows, buttons, hints and keys.
#include "puzzle/puzzle_board.h"

#include "app/look.h"
#include "app/services.h"
#include "core/captions.h"
#include "puzzle/board_picture.h"
#include "puzzle/deal_animation.h"
#include "puzzle/end_boxes.h"
#include "puzzle/image_button.h"
#include "puzzle/key_map.h"
#include "puzzle/number_squares.h"
#include "puzzle/slide.h"
#include "puzzle/slide_trail.h"
#include "puzzle/start_button.h"
#include "puzzle/status_bar.h"
#include "puzzle/timed_overlay.h"

#include <QLabel>
#include <QLayout>
#include <QSvgWidget>

#include <array>

namespace quorvex {

namespace {

// The instruction caption's x on the surface, at y 0: 40 px right of the start and erase panel,
// which spans x 0 to 83.
constexpr int instruction_left = 123;

}  // namespace

// Order matters: every widget is a child of the surface, so it comes first. numbers_ must exist
// before build_rows registers the result squares. The hints, reveal_, erase, unsolvable and start
// widgets must exist before build_keys binds them. Qt stacks sibling widgets in creation order, so
// the overlays made last cover the board.
void PuzzleBoard::build()
{
    surface_ = new SlideTrail(game_surface_size, colour::cyan, this);
    surface_->setObjectName(QStringLiteral("board_surface"));
    setCentralWidget(surface_);
    // The window fits the surface and whatever menu bar lies above it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The slide moves a square of the same size the number squares use.
    slide_ = std::make_unique<Slide>(*surface_, parameters_.numbers.look.square_size);

    status_ = std::make_unique<StatusBar>(surface_);
    build_start_and_erase();
    // Created with no text; the caption gets its text later, from show_instruction.
    instruction_label_ = make_caption(surface_, "instruction_label", QString(), arial(12, true),
                                      QPoint(instruction_left, 0));
    set_colours(instruction_label_, colour::black, std::nullopt);
    numbers_ = std::make_unique<NumberSquares>(surface_, parameters_.numbers);
    build_rows();
    // Created with an empty rect and hidden: each press of an operation button gives it that
    // button's geometry in build_rows.
    operation_yellow_ = BoardPicture::make(surface_, BoardPicture::Kind::yellow_frame, "operation_yellow", QRect());
    operation_yellow_->hide();
    build_unsolvable();
    // A first-step division shows UNSOLVABLE again while its numbers land, and
    // the button reaches into the top of the first row: the step's numbers
    // stay readable in front of it, the frames behind.
    rows_.front()->raise_numbers();
    // The panel exists only in combat. Its skip callback still checks the referee in click_skip.
    // The beep flag is read once, here, and captured by value.
    if (parameters_.combat) {
        const bool beeps = parameters_.combat->boxes_beep;
        combat_panel_ = std::make_unique<CombatPanel>(surface_, *parameters_.combat, [this] { click_skip(); },
                                                      [this, beeps] {
                                                          if (beeps)
                                                              beep();
                                                      });
    }
    build_hints();
    build_reveal();
    deal_animation_ = std::make_unique<DealAnimation>(surface_, colour::cyan);

    // The correct picture has a fixed rect; its overlay hides it again after correct_ticks.
    auto* correct_image = make_picture_widget(surface_, "correct_image", "correct.svg", QRect(48, 169, 220, 110));
    correct_ = std::make_unique<TimedOverlay>(correct_image, parameters_.correct_ticks);
    game_over_box_ = std::make_unique<GameOverBox>(surface_);
    game_over_ = std::make_unique<TimedOverlay>(game_over_box_->widget(), parameters_.game_over_ticks);
    bonus_screen_ = std::make_unique<BonusScreen>(surface_);
    // The bonus overlay carries a callback that brings up the game-over overlay with the cheer
    // cue.
    bonus_ = std::make_unique<TimedOverlay>(bonus_screen_->widget(), parameters_.bonus_screen_ticks, [this] {
        game_over_->show();
        cue(Cue::cheer);
    });
    // Last, because binding reads the start, erase, unsolvable, hint and reveal widgets built
    // above.
    build_keys();
}

void PuzzleBoard::build_start_and_erase()
{
    const QRect panel(0, 0, 83, 102);
    // Both the start and erase buttons use this rect, so the two controls sit in the same spot.
    const QRect button(18, 52, 42, 42);
    start_ = std::make_unique<StartButton>(surface_, button, [this] { click_start(); });

    // The erase button takes the start button's place, its caption 10 px right.
    auto* erase_panel = BoardPicture::make(surface_, BoardPicture::Kind::panel, "erase_background_image", panel);
    erase_panel->set_colour(QColor(0, 0, 160));
    const QRect erase_caption(5, 1, 76, 48);
    // The black copy sits 1 px right of and below the yellow one and is made first, so it shows as
    // a shadow behind it.
    auto* erase_black = make_placed_label(surface_, "erase_black_label", tr("Erase Entry"),
                                          arial(13.5, true, true), erase_caption.translated(1, 1), Qt::AlignCenter);
    erase_black->setWordWrap(true);
    set_colours(erase_black, colour::black, std::nullopt);
    auto* erase_label = make_placed_label(surface_, "ERASE_LABEL", tr("Erase Entry"),
                                          arial(13.5, true, true), erase_caption, Qt::AlignCenter);
    erase_label->setWordWrap(true);
    set_colours(erase_label, colour::yellow, std::nullopt);
    // Erase waits while a number slides.
    erase_button_ = std::make_unique<ImageButton>(surface_, "erase_image", "erase_dark", "erase.svg", button,
                                                  [this] { click_erase(); }, [this] { return !busy(); });
    // The panel, both captions and the button picture are grouped so the erase control can be
    // handled as one.
    erase_parts_ = {erase_panel, erase_black, erase_label, erase_button_->picture()};
}

// Builds one view per entry row, in row order. parameters_.rows must hold at least row_count()
// entries. Each handler captures its row index r by value.
void PuzzleBoard::build_rows()
{
    std::vector<QColor> used_colours;
    for (int r = 0; r < entry_.row_count(); ++r) {
        StepRowHandlers handlers;
        handlers.operation_pressed = [this](QLabel* button) {
            // 1 px left of and 1 px below the button.
            operation_yellow_->setGeometry(QRect(button->pos() + QPoint(-1, 1), button->size() + QSize(2, 2)));
            operation_yellow_->show();
            operation_yellow_->raise();
        };
        handlers.operation_left = [this] { operation_yellow_->hide(); };
        handlers.operation_clicked = [this, r](int operation) { choose_operation(r, operation); };
        handlers.cover_clicked = [this, r](int slot) { click_slot_cover(r, slot); };
        handlers.error_clicked = [this, r] { continue_after_error(r); };
        const StepRowSetup& setup = parameters_.rows[static_cast<std::size_t>(r)];
        // A row shows its result as a pickable number only when entry_ gives it a source.
        const bool result_is_number = entry_.result_source(r) != no_source;
        rows_.push_back(
            std::make_unique<StepRowView>(surface_, setup, parameters_.numbers.look, result_is_number, handlers));
        if (result_is_number) {
            const StepRowView& row = *rows_.back();
            // Results are added in row order, after the dealt numbers.
            numbers_->add_result(row.result(), row.result_frame(), row.result_cover(), row.result_yellow());
        }
        used_colours.push_back(setup.used_colour);
    }
    // One colour per row, in the same order as the rows.
    numbers_->set_used_colours(std::move(used_colours));
    // A square responds only when its entry source is clickable and nothing is sliding; a click
    // passes the square's index to pick_number.
    numbers_->watch([this](int i) { return entry_.source(i).clickable && !busy(); },
                    [this](int i) { pick_number(i); });
}

// The panel is 276x77 at unsolvable_place. The shadow caption sits at +27,+24 and the yellow one
// at +26,+23. The 42x42 button at +216,+18 ends at x 258, inside the panel.
void PuzzleBoard::build_unsolvable()
{
    const QPoint at = parameters_.unsolvable_place;
    auto* background = BoardPicture::make(surface_, BoardPicture::Kind::panel, "no_solution_background_shape",
                                          QRect(at, QSize(276, 77)));
    background->set_colour(colour::navy);
    const QFont font = arial(20.25, true, true);
    auto* black_label = make_caption(surface_, "no_solution_black_label", tr("UNSOLVABLE"), font,
                                     at + QPoint(27, 24));
    set_colours(black_label, colour::black, std::nullopt);
    auto* label = make_caption(surface_, "no_solution_label", tr("UNSOLVABLE"), font, at + QPoint(26, 23));
    set_colours(label, colour::yellow, std::nullopt);
    unsolvable_button_ = std::make_unique<ImageButton>(
        surface_, "no_solution_image", "no_solution_dark", "unsolvable.svg", QRect(at + QPoint(216, 18), QSize(42, 42)),
        [this] { click_unsolvable(); }, [this] { return unsolvable_clickable_ && !busy(); });
    unsolvable_parts_ = {background, black_label, label, unsolvable_button_->picture()};
}

void PuzzleBoard::build_hints()
{
    // One offer per configured hint; index k reaches take_hint unchanged.
    for (std::size_t k = 0; k < parameters_.hints.size(); ++k)
        hints_.push_back(std::make_unique<HintOffer>(surface_, parameters_.hints[k],
                                                     [this, k] { take_hint(static_cast<int>(k)); }));
}

// Each key clicks the element it names, so it plays as the mouse does.
void PuzzleBoard::build_keys()
{
    // Owned by the board as its Qt parent.
    keys_ = new KeyMap(this);
    // In combat the keys that play are for the player with the turn.
    keys_->set_moves_open([this] { return !combat() || referee_.turn().has_value(); });

    const int count = parameters_.numbers.count;
    // Letters A to E cover at most the first five squares; a sixth number gets no key.
    for (int i = 0; i < count && i < 5; ++i)
        keys_->bind(Qt::Key_A + i, {numbers_->square(i)}, QString(QChar('A' + i)));
    // A step's result is picked by the step's number.
    for (int r = 0; r < entry_.row_count() && r < 9; ++r) {
        const int source = entry_.result_source(r);
        if (source != no_source)
            keys_->bind(Qt::Key_1 + r, {numbers_->square(source)}, QString::number(r + 1));
    }

    // Only the row that takes an operation shows its buttons.
    const std::array<std::pair<int, QString>, 4> operation_keys{
        {{Qt::Key_Plus, QStringLiteral("+")}, {Qt::Key_Minus, QStringLiteral("-")},
         {Qt::Key_Asterisk, QStringLiteral("*")}, {Qt::Key_Slash, QStringLiteral("/")}}};
    for (std::size_t k = 0; k < operation_keys.size(); ++k) {
        std::vector<QWidget*> buttons;
        for (const auto& row : rows_)
            if (!row->setup().filled_by_program)
                buttons.push_back(row->operation_button(static_cast<int>(k)));
        keys_->bind(operation_keys[k].first, buttons, operation_keys[k].second);
    }
    keys_->alias(Qt::Key_X, Qt::Key_Asterisk, QStringLiteral("x"));

    // Backspace takes back the step under way, or the wrong one.
    std::vector<QWidget*> erasers{erase_button_->picture()};
    // Rows without an error button return null and are left out.
    for (const auto& row : rows_)
        if (QWidget* button = row->error_button())
            erasers.push_back(button);
    keys_->bind(Qt::Key_Backspace, erasers, tr("Backspace"));

    std::vector<QWidget*> offers;
    for (const auto& hint : hints_)
        offers.push_back(hint->button());
    // One H key serves every hint offer button.
    keys_->bind(Qt::Key_H, offers, QStringLiteral("H"));
    keys_->bind(Qt::Key_U, {unsolvable_button_->picture()}, QStringLiteral("U"));
    // S shows the next of the steps the program fills.
    if (reveal_)
        keys_->bind(Qt::Key_S, {reveal_->button()}, QStringLiteral("S"));
    keys_->bind_start(start_->picture());
}

void PuzzleBoard::build_reveal()
{
    // With no script, reveal_ stays null, and build_keys binds no S key.
    if (parameters_.reveal.script.empty())
        return;
    StepReveal::Hooks hooks;
    hooks.cue = [this](Cue sound) { cue(sound); };
    hooks.source_place = [this](int source) { return numbers_->place_of(source); };
    hooks.slot_place = [this](int row, int slot) {
        // The slot label's position, raised by trail_rise, so a revealed number's trail ends above
        // the slot.
        return rows_[static_cast<std::size_t>(row)]->slot_label(slot)->pos() - QPoint(0, parameters_.trail_rise);
    };
    hooks.redraw = [this] { redraw(); };
    hooks.paused = [this] {
        hide_instruction();
        for (const auto& hint : hints_)
            hint->set_offer_shown(false);
    };
    // A finished reveal concludes the problem with false.
    hooks.finished = [this] { conclude_problem(false); };
    reveal_ = std::make_unique<StepReveal>(surface_, parameters_.reveal, entry_, *surface_, std::move(hooks));
}

}  // namespace quorvex
