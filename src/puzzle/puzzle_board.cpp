#include "puzzle/puzzle_board.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/navigator.h"
#include "app/services.h"
#include "core/captions.h"
#include "core/random.h"
#include "puzzle/board_picture.h"
#include "puzzle/press_watcher.h"
#include "puzzle/slide_trail.h"
#include "records/game_recorder.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QSvgWidget>

#include <algorithm>

namespace quorvex {

namespace {

constexpr int surface_width = 632;
constexpr int surface_height = 425;
constexpr int default_instruction_left = 123;

const QColor cyan(0, 255, 255);
const QColor green(0, 255, 0);
const QColor blue(0, 0, 255);
const QColor yellow(255, 255, 0);
const QColor magenta(255, 0, 255);
const QColor red(255, 0, 0);
const QColor black(0, 0, 0);
const QColor gray(128, 128, 128);
const QColor white(255, 255, 255);

const QString green_square_warning = QStringLiteral("Please click on a green square.");
const QString operation_warning = QStringLiteral("Please click on one of the black operation squares below.");
const QString first_number_instruction = QStringLiteral("Click on the first number from your solution.");

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

void set_colours(QLabel* label, const QColor& text, const std::optional<QColor>& background)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background)
        palette.setColor(QPalette::Window, *background);
    label->setPalette(palette);
    label->setAutoFillBackground(background.has_value());
}

QLabel* make_label(QWidget* parent, const std::string& name, const QString& text, const QFont& font,
                   const QRect& place, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(qs(name));
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

// A label as wide as its text, like the board's auto-sizing captions.
QLabel* make_caption(QWidget* parent, const std::string& name, const QString& text, const QFont& font, QPoint place)
{
    auto* label = make_label(parent, name, text, font, QRect(place, QSize(1, 1)));
    label->adjustSize();
    return label;
}

QSvgWidget* make_svg(QWidget* parent, const std::string& name, const char* file, const QRect& place)
{
    auto* picture = new QSvgWidget(QStringLiteral(":/pictures/") + QString::fromLatin1(file), parent);
    picture->setObjectName(qs(name));
    picture->setGeometry(place);
    return picture;
}

BoardPicture* make_picture(QWidget* parent, BoardPicture::Kind kind, const std::string& name, const QRect& place)
{
    auto* picture = new BoardPicture(kind, parent);
    picture->setObjectName(qs(name));
    picture->setGeometry(place);
    return picture;
}

// The pressed dot of a round image button: over its middle.
QRect dot_place(const QRect& button)
{
    return QRect(button.center() - QPoint(7, 7), QSize(15, 15));
}

Qt::CursorShape cursor_for(Pointer pointer)
{
    switch (pointer) {
    case Pointer::hand:
        return Qt::PointingHandCursor;
    case Pointer::no_drop:
        return Qt::ForbiddenCursor;
    case Pointer::normal:
        break;
    }
    return Qt::ArrowCursor;
}

constexpr Pointer hand_pointer = Pointer::hand;
constexpr Pointer no_drop_pointer = Pointer::no_drop;

constexpr std::array<Operation, 4> operations{Operation::plus, Operation::minus, Operation::times,
                                               Operation::divides};
constexpr std::array<const char*, 4> operation_files{"plus.svg", "minus.svg", "times.svg", "divide.svg"};
constexpr std::array<const char*, 4> operation_suffixes{"plus", "minus", "times", "divides"};
constexpr std::array<const char*, 4> operation_captions{"+", "-", "x", "/"};

}  // namespace

StepRowSpec step_row_names(int row)
{
    static const char* const ordinals[] = {"first", "second", "third", "fourth"};
    StepRowSpec row_spec;
    const std::string ordinal = ordinals[std::clamp(row, 0, 3)];
    row_spec.prefix = ordinal + "_step";
    switch (row) {
    case 0:
        row_spec.title_name = "step_one_label";
        row_spec.title_black_name = "step_one_black_label";
        row_spec.result_name = "first_step_answer_label";
        row_spec.button_names = {"PLUS_OPERATION_LABEL", "MINUS_OPERATION_LABEL", "TIMES_OPERATION_LABEL",
                             "division_operation_label"};
        row_spec.error_label_name = "first_step_error_label";
        break;
    case 1:
        row_spec.title_name = "second_step_label";
        row_spec.title_black_name = "second_step_black_label";
        row_spec.result_name = "SECOND_STEP_ANSWER_LABEL";
        row_spec.error_label_name = "SECOND_STEP_ERROR_LABEL";
        break;
    case 2:
        row_spec.title_name = "step_three_label";
        row_spec.title_black_name = "STEP_THREE_BLACK";
        row_spec.result_name = "THIRD_STEP_ANSWER_LABEL";
        row_spec.error_label_name = "third_step_error_label";
        break;
    default:
        row_spec.title_name = "step_four_label";
        row_spec.title_black_name = "step_four_black_label";
        row_spec.result_name = "fourth_step_answer_label";
        row_spec.error_label_name = "fourth_step_error_label";
        break;
    }
    if (row > 0)
        row_spec.button_names = {row_spec.prefix + "_plus_operation_label", row_spec.prefix + "_minus_operation_label",
                             row_spec.prefix + "_times_operation_label", row_spec.prefix + "_division_operation_label"};
    return row_spec;
}

// A number the player can pick: a given number, or the result of a step row
// that a later step may use.
struct PuzzleBoard::NumberSource {
    QLabel* label = nullptr;
    BoardPicture* frame = nullptr;
    BoardPicture* cover = nullptr;
    BoardPicture* yellow = nullptr;  // pressed frame
    int value = 0;
    bool available = true;  // green
    Pointer pointer = Pointer::no_drop;
};

struct PuzzleBoard::Slot {
    QLabel* label = nullptr;
    QWidget* cover_area = nullptr;  // takes the clicks on a filled slot
    BoardPicture* cover = nullptr;  // hatching
    BoardPicture* frame = nullptr;
    int value = 0;
    bool shown = false;
};

struct PuzzleBoard::StepRow {
    StepRowSpec row_spec;
    QLabel* title = nullptr;
    QLabel* title_black = nullptr;
    BoardPicture* panel = nullptr;
    std::array<Slot, 2> operand_slots;
    std::array<QSvgWidget*, 4> operation_pictures{};
    QLabel* equal_sign = nullptr;
    QLabel* result = nullptr;
    BoardPicture* result_frame = nullptr;
    BoardPicture* result_cover = nullptr;
    std::array<QLabel*, 4> buttons{};
    QLabel* error_label = nullptr;
    QSvgWidget* error_image = nullptr;
    BoardPicture* error_dark = nullptr;

    bool title_shown = false;
    bool buttons_shown = false;
    bool error_shown = false;
    std::optional<Operation> operation;
    std::array<int, 2> sources{-1, -1};  // where the step's two numbers came from
    int result_value = 0;
};

PuzzleBoard::PuzzleBoard(AppContext& context, BoardParameters parameters)
    : Screen(context)
    , parameters_(std::move(parameters))
{
    build();
    Timer1_ = services().timers.make_ticker(parameters_.main_interval_ms, [this] { main_tick(); });
    Timer2_ = services().timers.make_ticker(parameters_.secondary_interval_ms, [this] { secondary_tick(); });
}

PuzzleBoard::~PuzzleBoard() = default;

// ---------------------------------------------------------------- building

void PuzzleBoard::build()
{
    surface_ = new SlideTrail(QSize(surface_width, surface_height), cyan, this);
    surface_->setObjectName(QStringLiteral("board_surface"));
    setCentralWidget(surface_);
    // The window fits the surface and whatever menu bar lies above it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    const int number_count = parameters_.number_count;
    const int row_count = static_cast<int>(parameters_.rows.size());
    sources_.resize(static_cast<std::size_t>(number_count + std::max(0, row_count - 1)));
    rows_.resize(static_cast<std::size_t>(row_count));
    move_pending_.assign(sources_.size(), false);

    build_status_bar();
    build_start_and_erase();
    instruction_label_ = make_caption(surface_, "instruction_label", QString(), arial(12, true),
                                      QPoint(default_instruction_left, 0));
    set_colours(instruction_label_, black, std::nullopt);
    build_numbers();
    for (int row = 0; row < row_count; ++row)
        build_row(row);
    operation_yellow_ = make_picture(surface_, BoardPicture::Kind::yellow_frame, "operation_yellow", QRect());
    operation_yellow_->hide();
    build_unsolvable();
    keep_first_step_in_front();
    build_hint();
    build_bottle();
    build_end_boxes();

    // The pictures the slide trail is drawn with.
    const QSize cube_size = parameters_.square_size;
    // Stamped along the way, the cube's black sides become the edges of a
    // green band.
    QPixmap cube(cube_size);
    cube.fill(green);
    {
        QPainter painter(&cube);
        painter.fillRect(0, 0, 2, cube_size.height(), black);
        painter.fillRect(cube_size.width() - 2, 0, 2, cube_size.height(), black);
    }
    QPixmap azure(cube_size);
    azure.fill(cyan);
    for (auto [name, pixmap] : {std::pair{"green_black_cube", &cube}, std::pair{"azure_blue_square", &azure}}) {
        auto* hidden = new QLabel(surface_);
        hidden->setObjectName(QString::fromLatin1(name));
        hidden->setPixmap(*pixmap);
        hidden->hide();
    }
    surface_->set_pictures(cube, azure);
}

void PuzzleBoard::build_status_bar()
{
    status_bar_ = make_picture(surface_, BoardPicture::Kind::status_bar, "status_bar_image", QRect(-5, 402, 646, 27));
    const QFont font = arial(9.75, true);
    auto status = [&](const char* name, int left) {
        auto* label = make_label(surface_, name, QString(), font, QRect(left, 406, 1, 17));
        set_colours(label, black, std::nullopt);
        return label;
    };
    game_level_label_ = status("game_level_label", 3);
    problem_number_label_ = status("Problem_number_label", 66);
    average_score_label_ = status("average_score_label", 187);
    time_bonus_ = status("time_bonus", 331);
    score_label_ = status("score_label", 441);
    total_game_score_label_ = status("total_game_score_label", 524);
}

void PuzzleBoard::build_start_and_erase()
{
    const QRect panel(0, 0, 83, 102);
    const QRect button(18, 52, 42, 42);
    start_panel_ = make_picture(surface_, BoardPicture::Kind::panel, "start_background_panel", panel);
    start_panel_->set_colour(QColor(255, 64, 0));
    start_label_ = make_label(surface_, "start_label", QStringLiteral("start"), arial(24, true, true),
                              QRect(-5, 1, 93, 46), Qt::AlignCenter);
    start_label_->setWordWrap(true);
    set_colours(start_label_, black, std::nullopt);
    start_image_ = make_svg(surface_, "start_image", "start.svg", button);
    start_dark_ = make_picture(surface_, BoardPicture::Kind::dark_dot, "start_dark", dot_place(button));
    start_dark_->hide();
    PressWatcher::watch(start_image_, {[this] { start_dark_->show(); }, [this] { start_dark_->hide(); },
                                       [this] { click_start(); }});

    // The erase button takes the start button's place, its caption 10 px right.
    erase_panel_ = make_picture(surface_, BoardPicture::Kind::panel, "erase_background_image", panel);
    erase_panel_->set_colour(QColor(0, 0, 160));
    const QRect erase_caption(5, 1, 76, 48);
    erase_black_label_ = make_label(surface_, "erase_black_label", QStringLiteral("Erase Entry"),
                                    arial(13.5, true, true), erase_caption.translated(1, 1), Qt::AlignCenter);
    erase_black_label_->setWordWrap(true);
    set_colours(erase_black_label_, black, std::nullopt);
    erase_label_ = make_label(surface_, "ERASE_LABEL", QStringLiteral("Erase Entry"), arial(13.5, true, true),
                              erase_caption, Qt::AlignCenter);
    erase_label_->setWordWrap(true);
    set_colours(erase_label_, yellow, std::nullopt);
    erase_image_ = make_svg(surface_, "erase_image", "erase.svg", button);
    erase_dark_ = make_picture(surface_, BoardPicture::Kind::dark_dot, "erase_dark", dot_place(button));
    erase_dark_->hide();
    PressWatcher::watch(erase_image_, {[this] {
                                           if (!screen_busy_)  // erase waits while a number slides
                                               erase_dark_->show();
                                       },
                                       [this] { erase_dark_->hide(); },
                                       [this] { click_erase(); }});
}

void PuzzleBoard::build_numbers()
{
    const QSize size = parameters_.square_size;
    const QSize frame_size = size + QSize(-2 * parameters_.frame_offset.x(), -parameters_.frame_offset.y() + 4);
    const QFont number_font = arial(parameters_.number_points, true);

    auto make_frame = [&](const std::string& name, QPoint square) {
        auto* frame = make_picture(surface_, BoardPicture::Kind::frame, name,
                                   QRect(square + parameters_.frame_offset, frame_size));
        frame->hide();
        return frame;
    };
    for (int i = 0; i < parameters_.number_count; ++i) {
        const std::string index = "(" + std::to_string(i) + ")";
        const QPoint place = parameters_.squares[static_cast<std::size_t>(i)];
        NumberSource& source = sources_[static_cast<std::size_t>(i)];
        source.frame = make_frame("puzzle_square_background" + index, place);
        source.label = make_label(surface_, "puzzle_square" + index, QString(), number_font, QRect(place, size),
                                  Qt::AlignCenter);
        source.label->hide();
        source.cover = make_picture(surface_, BoardPicture::Kind::hatch, "puzzle_square_cover" + index,
                                    QRect(place, size + QSize(1, 1)));
        source.cover->hide();
        auto* letter = make_label(surface_, "letter_label" + index,
                                  qs(parameters_.letters[static_cast<std::size_t>(i)]), arial(12, true),
                                  QRect(parameters_.letter_places[static_cast<std::size_t>(i)], QSize(23, 19)),
                                  Qt::AlignCenter);
        set_colours(letter, black, std::nullopt);
        letter->hide();
        letter_labels_.push_back(letter);
    }
    target_frame_ = make_frame("answer_square_background", parameters_.target);
    target_ = make_label(surface_, "answer_square", QString(), number_font, QRect(parameters_.target, size),
                         Qt::AlignCenter);
    set_colours(target_, yellow, magenta);
    target_->hide();
    equal_sign_ = make_caption(surface_, "equal_sign_blue_image", QStringLiteral("="), number_font,
                               parameters_.equal_sign);
    set_colours(equal_sign_, blue, std::nullopt);
    equal_sign_->hide();

    // The yellow frame of a pressed square: 2 px left of and 1 px above it.
    square_yellow_ = make_picture(surface_, BoardPicture::Kind::yellow_frame, "puzzle_square_yellow",
                                  QRect(QPoint(), size + QSize(4, 3)));
    square_yellow_->hide();
    for (int i = 0; i < parameters_.number_count; ++i) {
        NumberSource& source = sources_[static_cast<std::size_t>(i)];
        source.yellow = square_yellow_;
        PressWatcher::watch(source.label, {[this, i] {
                                               NumberSource& s = sources_[static_cast<std::size_t>(i)];
                                               if (s.pointer != Pointer::hand || screen_busy_)
                                                   return;
                                               square_yellow_->move(s.label->pos() - QPoint(2, 1));
                                               square_yellow_->show();
                                               square_yellow_->raise();
                                           },
                                           [this] { square_yellow_->hide(); }, [this, i] { pick_number(i); }});
    }
}

void PuzzleBoard::build_row(int row_index)
{
    StepRow& row = rows_[static_cast<std::size_t>(row_index)];
    row.row_spec = parameters_.rows[static_cast<std::size_t>(row_index)];
    const StepRowSpec& row_spec = row.row_spec;
    const QSize size = parameters_.square_size;
    const QSize frame_size = size + QSize(-2 * parameters_.frame_offset.x(), -parameters_.frame_offset.y() + 4);
    const QFont number_font = arial(parameters_.number_points, true);
    const bool last_row = row_index == static_cast<int>(parameters_.rows.size()) - 1;

    row.panel = make_picture(surface_, BoardPicture::Kind::panel, row_spec.prefix + "_panel",
                             QRect(3, row_spec.panel_top, 615, 104));
    row.panel->set_colour(QColor(176, 224, 255));
    row.panel->hide();
    const QFont title_font = arial(15.75, true, true);
    const QRect title_place(row_spec.title_place, QSize(118, 60));
    row.title_black = make_label(surface_, row_spec.title_black_name, qs(row_spec.title), title_font,
                                 title_place.translated(1, 1), Qt::AlignLeft | Qt::AlignTop);
    row.title_black->setWordWrap(true);
    set_colours(row.title_black, black, std::nullopt);
    row.title = make_label(surface_, row_spec.title_name, qs(row_spec.title), title_font, title_place,
                           Qt::AlignLeft | Qt::AlignTop);
    row.title->setWordWrap(true);
    set_colours(row.title, row_spec.title_colour, std::nullopt);
    row.title->hide();
    row.title_black->hide();

    static constexpr std::array<const char*, 2> slot_words{"_first", "_second"};
    for (int k = 0; k < 2; ++k) {
        Slot& slot = row.operand_slots[static_cast<std::size_t>(k)];
        const QPoint place(row_spec.slot_lefts[static_cast<std::size_t>(k)], row_spec.slot_top);
        const std::string base = row_spec.prefix + slot_words[static_cast<std::size_t>(k)];
        slot.frame = make_picture(surface_, BoardPicture::Kind::frame, base + "_gray_image",
                                  QRect(place + parameters_.frame_offset, frame_size));
        slot.frame->set_colour(gray);
        slot.label = make_label(surface_, base + "_label", QString(), number_font, QRect(place, size),
                                Qt::AlignCenter);
        set_colours(slot.label, row_spec.used_colour, cyan);
        slot.cover = make_picture(surface_, BoardPicture::Kind::hatch, base + "_cover",
                                  QRect(place, size + QSize(1, 1)));
        slot.cover_area = new QWidget(surface_);
        slot.cover_area->setObjectName(qs(base + "_label_cover"));
        slot.cover_area->setGeometry(QRect(place, size));
        slot.cover_area->setCursor(Qt::ForbiddenCursor);
        PressWatcher::watch(slot.cover_area, {nullptr, nullptr, [this, row_index, k] {
                                                  click_slot_cover(row_index, k);
                                              }});
    }
    for (int k = 0; k < 4; ++k) {
        row.operation_pictures[static_cast<std::size_t>(k)] =
            make_svg(surface_, row_spec.prefix + "_operation_" + operation_suffixes[static_cast<std::size_t>(k)],
                     operation_files[static_cast<std::size_t>(k)], QRect(row_spec.operation_picture, QSize(45, 38)));
    }
    row.equal_sign = make_caption(surface_, row_spec.prefix + "_equal_sign", QStringLiteral("="), number_font,
                                  row_spec.equal_sign);
    set_colours(row.equal_sign, black, std::nullopt);

    row.result_frame = make_picture(surface_, BoardPicture::Kind::frame, row_spec.prefix + "_answer_background",
                                    QRect(row_spec.result + parameters_.frame_offset, frame_size));
    row.result = make_label(surface_, row_spec.result_name, QString(), number_font, QRect(row_spec.result, size),
                            Qt::AlignCenter);
    row.result_cover = make_picture(surface_, BoardPicture::Kind::hatch, row_spec.prefix + "_answer_cover",
                                    QRect(row_spec.result, size + QSize(1, 1)));
    if (last_row) {
        set_colours(row.result, yellow, magenta);
    } else {
        // The result is a number the next step may use.
        NumberSource& source = sources_[static_cast<std::size_t>(parameters_.number_count + row_index)];
        source.label = row.result;
        source.frame = row.result_frame;
        source.cover = row.result_cover;
        source.yellow = make_picture(surface_, BoardPicture::Kind::yellow_frame, row_spec.prefix + "_answer_yellow",
                                     QRect(row_spec.result - QPoint(2, 1), size + QSize(4, 3)));
        source.yellow->hide();
        const int index = parameters_.number_count + row_index;
        PressWatcher::watch(row.result, {[this, index] {
                                             NumberSource& s = sources_[static_cast<std::size_t>(index)];
                                             if (s.pointer != Pointer::hand || screen_busy_)
                                                 return;
                                             s.yellow->show();
                                             s.yellow->raise();
                                         },
                                         [this, index] { sources_[static_cast<std::size_t>(index)].yellow->hide(); },
                                         [this, index] { pick_number(index); }});
    }

    for (int k = 0; k < 4; ++k) {
        auto* button = make_label(surface_, row_spec.button_names[static_cast<std::size_t>(k)],
                                  QString::fromLatin1(operation_captions[static_cast<std::size_t>(k)]),
                                  arial(k == 3 ? 27.75 : 24, true), QRect(row_spec.buttons[static_cast<std::size_t>(k)],
                                                                    QSize(45, 38)),
                                  Qt::AlignCenter);
        set_colours(button, yellow, black);
        row.buttons[static_cast<std::size_t>(k)] = button;
        PressWatcher::watch(button, {[this, button] {
                                         // 1 px left of and 1 px below the button.
                                         operation_yellow_->setGeometry(QRect(button->pos() + QPoint(-1, 1),
                                                                              button->size() + QSize(2, 2)));
                                         operation_yellow_->show();
                                         operation_yellow_->raise();
                                     },
                                     [this] { operation_yellow_->hide(); },
                                     [this, row_index, k] { choose_operation(row_index, k); }});
    }

    row.error_label = make_caption(surface_, row_spec.error_label_name, qs(row_spec.error_text), arial(12, true),
                                   row_spec.error_text_place);
    set_colours(row.error_label, red, white);
    const QRect error_button(row_spec.error_button, QSize(42, 42));
    row.error_image = make_svg(surface_, row_spec.prefix + "_error_image", "continue.svg", error_button);
    row.error_dark = make_picture(surface_, BoardPicture::Kind::dark_dot, row_spec.prefix + "_error_dark",
                                  dot_place(error_button));
    row.error_dark->hide();
    PressWatcher::watch(row.error_image, {[this, row_index] {
                                              rows_[static_cast<std::size_t>(row_index)].error_dark->show();
                                          },
                                          [this, row_index] {
                                              rows_[static_cast<std::size_t>(row_index)].error_dark->hide();
                                          },
                                          [this, row_index] { continue_after_error(row_index); }});
    hide_row_elements(row_index);
    set_error_shown(row_index, false);
}

void PuzzleBoard::build_unsolvable()
{
    no_solution_background_ = make_picture(surface_, BoardPicture::Kind::panel, "no_solution_background_shape",
                                           QRect(170, 138, 276, 77));
    no_solution_background_->set_colour(QColor(0, 0, 128));
    const QFont font = arial(20.25, true, true);
    no_solution_black_label_ = make_caption(surface_, "no_solution_black_label", QStringLiteral("UNSOLVABLE"), font,
                                            QPoint(197, 162));
    set_colours(no_solution_black_label_, black, std::nullopt);
    no_solution_label_ = make_caption(surface_, "no_solution_label", QStringLiteral("UNSOLVABLE"), font,
                                      QPoint(196, 161));
    set_colours(no_solution_label_, yellow, std::nullopt);
    const QRect button(386, 156, 42, 42);
    no_solution_image_ = make_svg(surface_, "no_solution_image", "unsolvable.svg", button);
    no_solution_dark_ = make_picture(surface_, BoardPicture::Kind::dark_dot, "no_solution_dark", dot_place(button));
    no_solution_dark_->hide();
    PressWatcher::watch(no_solution_image_, {[this] {
                                                 if (unsolvable_pointer_ == Pointer::hand && !screen_busy_)
                                                     no_solution_dark_->show();
                                             },
                                             [this] { no_solution_dark_->hide(); },
                                             [this] { click_unsolvable(); }});
}

// A first-step division shows UNSOLVABLE again while its numbers land, and the
// button reaches into the top of the first row: the step's numbers stay
// readable in front of it, the frames behind.
void PuzzleBoard::keep_first_step_in_front()
{
    StepRow& row = rows_.front();
    for (Slot& slot : row.operand_slots) {
        slot.label->raise();
        slot.cover->raise();
        slot.cover_area->raise();
    }
    for (QSvgWidget* picture : row.operation_pictures)
        picture->raise();
    row.equal_sign->raise();
    row.result->raise();
    row.result_cover->raise();
}

void PuzzleBoard::build_hint()
{
    offer_label_ = make_caption(surface_, "SHOW_FIRST_HINT_LABEL", QStringLiteral("SEE HINT"), arial(13.5, true),
                                QPoint(60, 283));
    set_colours(offer_label_, blue, std::nullopt);
    const QRect button(150, 272, 42, 42);
    offer_image_ = make_svg(surface_, "SHOW_FIRST_HINT_IMAGE", "hint.svg", button);
    offer_dark_ = make_picture(surface_, BoardPicture::Kind::dark_dot, "show_first_hint_dark", dot_place(button));
    offer_dark_->hide();
    PressWatcher::watch(offer_image_, {[this] { offer_dark_->show(); }, [this] { offer_dark_->hide(); },
                                       [this] { take_hint(); }});
    hint_label_ = make_caption(surface_, "HINT_LABEL", QString(), arial(18, true), QPoint(150, 277));
    set_colours(hint_label_, blue, std::nullopt);
}

void PuzzleBoard::build_bottle()
{
    bottle_ = make_svg(surface_, "bottle_image", "bottle.svg", QRect(39, 183, 563, 214));
    // Ten number tiles in the bottle; only the middle one stands where tiles leave.
    static constexpr std::array<int, 10> shown_numbers{7, 3, 12, 5, 9, 1, 15, 8, 4, 11};
    static constexpr std::array<QPoint, 10> places{{{280, 340},
                                                    {70, 340}, {113, 340}, {156, 340}, {199, 340}, {134, 298},
                                                    {361, 340}, {404, 340}, {447, 340}, {383, 298}}};
    for (int i = 0; i < 10; ++i) {
        auto* tile = make_label(surface_, "initial_square(" + std::to_string(i) + ")",
                                QString::number(shown_numbers[static_cast<std::size_t>(i)]), arial(18, true),
                                QRect(places[static_cast<std::size_t>(i)], QSize(40, 40)), Qt::AlignCenter);
        set_colours(tile, blue, green);
        tile->setFrameStyle(QFrame::Box | QFrame::Plain);
        tile->setLineWidth(2);
        bottle_pictures_.push_back(tile);
        bottle_design_places_.push_back(places[static_cast<std::size_t>(i)]);
    }
}

void PuzzleBoard::build_end_boxes()
{
    correct_image_ = make_svg(surface_, "correct_image", "correct.svg", QRect(48, 169, 220, 110));

    auto* game_over = new BoardPicture(BoardPicture::Kind::panel, surface_);
    game_over->set_colour(QColor(0, 0, 128));
    game_over->setObjectName(QStringLiteral("GAME_OVER"));
    game_over->setGeometry(5, 144, 619, 205);
    game_over_box_ = game_over;
    well_done_label_ = make_label(game_over_box_, "advanced_well_done_label", QString(), arial(24, true, true),
                                  QRect(0, 28, 619, 50), Qt::AlignCenter);
    set_colours(well_done_label_, yellow, std::nullopt);
    auto* over_label = make_label(game_over_box_, "advanced_game_over_label", QStringLiteral("Game Over "),
                                  arial(36, true), QRect(0, 92, 619, 70), Qt::AlignCenter);
    set_colours(over_label, white, std::nullopt);
    auto* face = make_svg(game_over_box_, "happy_face", "happy_face.svg", QRect(36, 96, 64, 64));
    face->show();

    auto* bonus = new BoardPicture(BoardPicture::Kind::panel, surface_);
    bonus->set_colour(QColor(0, 0, 128));
    bonus->setObjectName(QStringLiteral("hint_bonus_screen"));
    bonus->setGeometry(-1, 140, 633, 154);
    bonus_screen_ = bonus;
    congratulations_label_ = make_label(bonus_screen_, "congratulations_label", QString(), arial(15.75, true, true),
                                        QRect(0, 6, 633, 26), Qt::AlignCenter);
    set_colours(congratulations_label_, yellow, std::nullopt);
    auto* because = make_label(bonus_screen_, "bonus_reason_label",
                               QStringLiteral("You get a 20 percent bonus because you didn't use any hints!"),
                               arial(12, true), QRect(0, 32, 633, 22), Qt::AlignCenter);
    set_colours(because, white, std::nullopt);
    const QFont figure_font = arial(14.25, true);
    auto words = [&](const char* name, const char* text, int top) {
        auto* label = make_label(bonus_screen_, name, QString::fromLatin1(text), figure_font,
                                 QRect(150, top, 220, 24), Qt::AlignRight | Qt::AlignVCenter);
        set_colours(label, white, std::nullopt);
    };
    words("your_score_label", "Your Score:", 60);
    words("your_bonus_label", "Your Bonus:", 86);
    words("your_new_score_label", "Your New Score:", 122);
    auto* plus = make_caption(bonus_screen_, "bonus_plus_label", QStringLiteral("+"), figure_font, QPoint(382, 86));
    set_colours(plus, white, std::nullopt);
    auto* line = new QWidget(bonus_screen_);
    line->setObjectName(QStringLiteral("bonus_line"));
    line->setAutoFillBackground(true);
    QPalette line_palette = line->palette();
    line_palette.setColor(QPalette::Window, white);
    line->setPalette(line_palette);
    line->setGeometry(380, 114, 80, 2);
    // Placed on the board's own coordinates (the screen spans the window), so
    // the numbers' left edges are the window's lefts.
    auto figure = [&](const char* name, int top) {
        auto* label = make_caption(bonus_screen_, name, QStringLiteral("0"), figure_font, QPoint(392 + 1, top));
        set_colours(label, yellow, std::nullopt);
        return label;
    };
    your_score_number_label_ = figure("your_score_number_label", 60);
    your_bonus_number_label_ = figure("your_bonus_number_label", 86);
    your_new_score_number_label_ = figure("your_new_score_number_label", 122);
}

// ---------------------------------------------------------------- helpers

int PuzzleBoard::level() const
{
    return state().game_number - parameters_.level_offset;
}

bool PuzzleBoard::combat() const
{
    return state().combat_mode;
}

bool PuzzleBoard::unsolvable_level() const
{
    return parameters_.first_unsolvable_level > 0 && level() >= parameters_.first_unsolvable_level;
}

int PuzzleBoard::result_source(int row) const
{
    if (row < 0 || row >= static_cast<int>(rows_.size()) - 1)
        return -1;
    return parameters_.number_count + row;
}

QPoint PuzzleBoard::source_place(int source) const
{
    return sources_[static_cast<std::size_t>(source)].label->pos();
}

void PuzzleBoard::show_number_text(QLabel* label, int value)
{
    // Large digits, smaller when a long number would not fit the square.
    const QString text = qs(plain(value));
    QFont font = arial(parameters_.number_points, true);
    while (font.pointSizeF() > 12 && QFontMetrics(font).horizontalAdvance(text) > label->width() - 2)
        font.setPointSizeF(font.pointSizeF() - 3);
    label->setFont(font);
    label->setText(text);
}

void PuzzleBoard::set_status(QLabel* label, const std::string& text)
{
    label->setText(qs(text));
    label->adjustSize();
}

void PuzzleBoard::show_instruction(const QString& text, bool warning, int left)
{
    instruction_label_->setText(text);
    set_colours(instruction_label_, black, warning ? std::optional<QColor>(yellow) : std::nullopt);
    instruction_label_->adjustSize();
    instruction_label_->move(left, 0);
    instruction_label_->setVisible(!text.isEmpty());
}

void PuzzleBoard::hide_instruction()
{
    instruction_label_->setText(QString());
    instruction_label_->hide();
}

bool PuzzleBoard::error_showing() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const StepRow& row) { return row.error_shown; });
}

bool PuzzleBoard::operation_buttons_showing() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const StepRow& row) { return row.buttons_shown; });
}

void PuzzleBoard::set_pointer(int source, Pointer pointer)
{
    NumberSource& s = sources_[static_cast<std::size_t>(source)];
    s.pointer = pointer;
    if (!screen_busy_)
        s.label->setCursor(cursor_for(pointer));
}

void PuzzleBoard::set_screen_busy(bool busy)
{
    screen_busy_ = busy;
    apply_pointers();
}

void PuzzleBoard::apply_pointers()
{
    // The hourglass shows over the whole screen, whatever each element says.
    auto apply = [this](QWidget* widget, Pointer pointer) {
        widget->setCursor(screen_busy_ ? Qt::WaitCursor : cursor_for(pointer));
    };
    if (screen_busy_)
        surface_->setCursor(Qt::WaitCursor);
    else
        surface_->unsetCursor();
    for (const NumberSource& source : sources_)
        apply(source.label, source.pointer);
    apply(target_, no_drop_pointer);
    for (StepRow& row : rows_) {
        for (QLabel* button : row.buttons)
            apply(button, hand_pointer);
        for (Slot& slot : row.operand_slots)
            apply(slot.cover_area, no_drop_pointer);
        apply(row.error_image, hand_pointer);
    }
    for (QWidget* button : {static_cast<QWidget*>(start_image_), static_cast<QWidget*>(erase_image_),
                            static_cast<QWidget*>(offer_image_)})
        apply(button, hand_pointer);
    apply(no_solution_image_, unsolvable_pointer_);
}

void PuzzleBoard::make_available(int source)
{
    if (source < 0)
        return;
    NumberSource& s = sources_[static_cast<std::size_t>(source)];
    s.available = true;
    set_colours(s.label, blue, green);
    s.frame->set_colour(black);
    s.cover->hide();
    set_pointer(source, Pointer::hand);
}

void PuzzleBoard::make_used(int source, int row)
{
    NumberSource& s = sources_[static_cast<std::size_t>(source)];
    s.available = false;
    set_colours(s.label, rows_[static_cast<std::size_t>(row)].row_spec.used_colour, cyan);
    s.frame->set_colour(gray);
    s.cover->show();
    s.cover->raise();
}

void PuzzleBoard::show_slot(int row, int slot)
{
    Slot& s = rows_[static_cast<std::size_t>(row)].operand_slots[static_cast<std::size_t>(slot)];
    s.shown = true;
    s.frame->show();
    s.label->show();
    s.cover->show();
    s.cover_area->show();
}

void PuzzleBoard::hide_row_elements(int row_index)
{
    StepRow& row = rows_[static_cast<std::size_t>(row_index)];
    row.panel->hide();
    for (Slot& slot : row.operand_slots) {
        slot.shown = false;
        slot.frame->hide();
        slot.label->hide();
        slot.cover->hide();
        slot.cover_area->hide();
    }
    for (QSvgWidget* picture : row.operation_pictures)
        picture->hide();
    row.equal_sign->hide();
    row.result->hide();
    row.result_frame->hide();
    row.result_cover->hide();
    for (QLabel* button : row.buttons)
        button->hide();
    row.buttons_shown = false;
    row.operation.reset();
}

void PuzzleBoard::reset_row(int row_index)
{
    hide_row_elements(row_index);
    StepRow& row = rows_[static_cast<std::size_t>(row_index)];
    row.sources = {-1, -1};
    set_error_shown(row_index, false);
}

void PuzzleBoard::set_error_shown(int row_index, bool shown)
{
    StepRow& row = rows_[static_cast<std::size_t>(row_index)];
    row.error_shown = shown;
    if (shown) {
        row.error_label->setText(qs(combat() ? row.row_spec.combat_error_text : row.row_spec.error_text));
        row.error_label->adjustSize();
        row.error_label->raise();
        row.error_image->raise();
        row.error_dark->raise();
    }
    row.error_label->setVisible(shown);
    row.error_image->setVisible(shown);
    row.error_dark->hide();
}

void PuzzleBoard::set_unsolvable_shown(bool shown)
{
    unsolvable_shown_ = shown;
    for (QWidget* element : {static_cast<QWidget*>(no_solution_background_),
                             static_cast<QWidget*>(no_solution_black_label_), static_cast<QWidget*>(no_solution_label_),
                             static_cast<QWidget*>(no_solution_image_)})
        element->setVisible(shown);
    no_solution_dark_->hide();
}

void PuzzleBoard::show_unsolvable_on_its_levels()
{
    if (unsolvable_level())
        set_unsolvable_shown(true);
}

void PuzzleBoard::set_offer_shown(bool shown)
{
    offer_shown_ = shown;
    offer_label_->setVisible(shown);
    offer_image_->setVisible(shown);
    offer_dark_->hide();
}

void PuzzleBoard::set_hint_shown(bool shown)
{
    hint_shown_ = shown;
    hint_label_->setVisible(shown);
    if (shown)
        hint_label_->raise();
}

void PuzzleBoard::set_erase_shown(bool shown)
{
    erase_shown_ = shown;
    for (QWidget* element : {static_cast<QWidget*>(erase_panel_), static_cast<QWidget*>(erase_black_label_),
                             static_cast<QWidget*>(erase_label_), static_cast<QWidget*>(erase_image_)})
        element->setVisible(shown);
    erase_dark_->hide();
}

void PuzzleBoard::set_start_shown(bool shown)
{
    start_shown_ = shown;
    for (QWidget* element : {static_cast<QWidget*>(start_panel_), static_cast<QWidget*>(start_label_),
                             static_cast<QWidget*>(start_image_)})
        element->setVisible(shown);
    start_dark_->hide();
}

void PuzzleBoard::set_start_caption(const QString& caption)
{
    start_caption_ = caption;
    start_label_->setText(caption);
    // 24-point for "start", 12-point for anything else.
    start_label_->setFont(arial(caption == QStringLiteral("start") ? 24 : 12, true, true));
}

void PuzzleBoard::set_game_over_shown(bool shown)
{
    game_over_shown_ = shown;
    game_over_counter_ = 0;
    game_over_box_->setVisible(shown);
    if (shown)
        game_over_box_->raise();
}

void PuzzleBoard::set_bonus_screen_shown(bool shown)
{
    bonus_screen_shown_ = shown;
    game_over_counter_ = 0;
    bonus_screen_->setVisible(shown);
    if (shown)
        bonus_screen_->raise();
}

void PuzzleBoard::set_correct_shown(bool shown)
{
    correct_shown_ = shown;
    correct_counter_ = 0;
    correct_image_->setVisible(shown);
    if (shown)
        correct_image_->raise();
}

// ---------------------------------------------------------------- load

void PuzzleBoard::load()
{
    Screen::load();
    GameState& s = state();

    if (combat()) {
        hint_label_->move(hint_label_->x(), 138);
        s.hint_delay_seconds = no_hint_delay;  // no hints in combat
    } else {
        hint_label_->move(hint_label_->x(), 277);
        if (!s.time_trial_mode)
            s.ten_problem_mode = true;
    }

    if (!s.time_trial_tried && s.games_played_count == 3) {
        services().dialogs.information(
            QStringLiteral("Try the time-trial game."),
            QStringLiteral("You haven't tried playing the time-trial game yet.  Many players find that game more "
                           "exciting than the ten-problem game.  To play the time trial game, go to 'Options' on "
                           "the menu bar."));
        s.games_played_count += 1;
    }

    const QString player = qs(s.player_name);
    congratulations_label_->setText(QStringLiteral("Congratulations, ") + player + QStringLiteral("!!!"));
    well_done_label_->setText(QStringLiteral("Well Done, ") + player + QStringLiteral("!!! "));
    const QString title_start = QStringLiteral("Quorvex / ") + qs(parameters_.game_title) + QStringLiteral(" / ");
    setWindowTitle(combat() ? title_start + QStringLiteral(" Players P and Q Playing")
                            : title_start + player + QStringLiteral(" Playing"));

    s.score_summary_shown = false;

    // A fresh game.
    game_total_ = 0;
    trial_seconds_used_ = 0;
    unsolvable_dealt_ = 0;
    s.problem_number = 0;
    hint_used_in_game_ = false;
    problem_active_ = false;
    dealing_ = false;
    clicks_in_step_ = 0;
    operand_waiting_ = false;
    move_ticks_ = 0;
    moving_source_ = -1;
    std::fill(move_pending_.begin(), move_pending_.end(), false);
    current_row_ = 0;
    p_score_ = 0;
    q_score_ = 0;

    set_status(game_level_label_, level_text(level()));
    set_status(problem_number_label_, {});
    set_status(average_score_label_, {});
    set_status(score_label_, {});
    set_status(total_game_score_label_, combat() ? "P's Score  0" : "");
    set_status(time_bonus_, combat() ? "Q's Score  0" : "");
    for (QLabel* label : {problem_number_label_, average_score_label_, score_label_, total_game_score_label_,
                          time_bonus_})
        label->show();

    // Ready: only the start button shows.
    for (int i = 0; i < parameters_.number_count; ++i) {
        NumberSource& source = sources_[static_cast<std::size_t>(i)];
        source.label->hide();
        source.frame->hide();
        source.cover->hide();
        letter_labels_[static_cast<std::size_t>(i)]->hide();
    }
    for (NumberSource& source : sources_)
        source.pointer = Pointer::hand;
    target_->hide();
    target_frame_->hide();
    equal_sign_->hide();
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        reset_row(row);
        rows_[static_cast<std::size_t>(row)].title->hide();
        rows_[static_cast<std::size_t>(row)].title_black->hide();
        rows_[static_cast<std::size_t>(row)].title_shown = false;
    }
    square_yellow_->hide();
    operation_yellow_->hide();
    set_unsolvable_shown(false);
    unsolvable_pointer_ = Pointer::hand;
    set_offer_shown(false);
    set_hint_shown(false);
    set_erase_shown(false);
    hide_instruction();
    bottle_->hide();
    for (QLabel* tile : bottle_pictures_)
        tile->hide();
    set_correct_shown(false);
    set_game_over_shown(false);
    set_bonus_screen_shown(false);
    set_start_caption(QStringLiteral("start"));
    set_start_shown(true);
    surface_->clear_trail();  // a game left while a number slid
    set_screen_busy(false);

    Timer1_->start();
    Timer2_->start();
}

void PuzzleBoard::closeEvent(QCloseEvent* event)
{
    Screen::closeEvent(event);
    if (event->isAccepted()) {
        Timer1_->stop();
        Timer2_->stop();
    }
}

// ---------------------------------------------------------------- start

void PuzzleBoard::click_start()
{
    start_dark_->hide();
    if (!start_shown_)
        return;
    set_hint_shown(false);
    cue(Cue::musica);
    if (start_caption_ == QStringLiteral("Play Again")) {
        load();  // a new combat game, whose first problem is dealt at once
        begin_problem();
        return;
    }
    if (start_caption_ == QStringLiteral("show scores")) {
        close_by_program();
        navigator().open(ScreenId::scores);
        return;
    }
    begin_problem();
}

void PuzzleBoard::begin_problem()
{
    GameState& s = state();

    // A clean board.
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        reset_row(row);
        StepRow& r = rows_[static_cast<std::size_t>(row)];
        r.title->hide();
        r.title_black->hide();
        r.title_shown = false;
    }
    set_offer_shown(false);
    equal_sign_->hide();
    for (QLabel* letter : letter_labels_)
        letter->hide();
    target_->hide();
    target_frame_->hide();
    for (int i = 0; i < static_cast<int>(sources_.size()); ++i) {
        NumberSource& source = sources_[static_cast<std::size_t>(i)];
        source.available = true;
        set_colours(source.label, blue, green);
        source.frame->set_colour(black);
        source.frame->hide();
        source.cover->hide();
        source.label->hide();
        source.pointer = Pointer::no_drop;
    }
    hint_taken_ = false;
    problem_active_ = false;
    entry_started_ = false;
    first_step_ok_ = false;
    clicks_in_step_ = 0;
    operand_waiting_ = false;
    larger_first_ = false;
    moving_source_ = -1;
    std::fill(move_pending_.begin(), move_pending_.end(), false);
    move_ticks_ = 0;
    current_row_ = 0;
    set_erase_shown(false);
    set_unsolvable_shown(false);
    // In combat UNSOLVABLE waits for a player to have the turn.
    unsolvable_pointer_ = combat() ? Pointer::no_drop : Pointer::hand;

    s.problem_number += 1;
    set_correct_shown(false);
    your_bonus_number_label_->setText(QStringLiteral("0"));

    if (!s.time_trial_mode)
        set_status(problem_number_label_, combat() ? combat_problem_number_text(s.problem_number)
                                                   : problem_number_text(s.problem_number,
                                                                         parameters_.scoring.problems_per_game));
    set_start_shown(false);
    if (!combat())
        set_status(time_bonus_, opening_time_bonus_text());

    const GameProgress progress{s.problem_number, trial_seconds_used_, s.time_trial_seconds, p_score_, q_score_};
    dealing_ = game_goes_on(static_cast<GameModeCode>(s.game_mode_code), progress, parameters_.scoring);

    problem_points_ = 100;
    bonus_forfeited_ = false;
    services().random.reseed();
    squares_out_ = 0;

    deal_ = deal_problem();
    problem_unsolvable_ = deal_.unsolvable;
    hint_label_->setText(qs(deal_.hint_text));
    hint_label_->adjustSize();

    for (int row = 0; row + 1 < static_cast<int>(rows_.size()); ++row)
        sources_[static_cast<std::size_t>(result_source(row))].pointer = Pointer::hand;
    for (int i = 0; i < 10 && i < static_cast<int>(bottle_pictures_.size()); ++i) {
        bottle_pictures_[static_cast<std::size_t>(i)]->move(bottle_design_places_[static_cast<std::size_t>(i)]);
        bottle_pictures_[static_cast<std::size_t>(i)]->show();
        bottle_pictures_[static_cast<std::size_t>(i)]->raise();
    }
    bottle_->show();
    bottle_->stackUnder(bottle_pictures_.front());
    set_screen_busy(true);
    correct_counter_ = 0;
}

// ---------------------------------------------------------------- ticks

void PuzzleBoard::main_tick()
{
    offer_hint();
    update_score_texts();
    deal_tick();
    slide_tick();
}

void PuzzleBoard::secondary_tick()
{
    if (start_shown_) {
        ++blink_ticks_;
        if (blink_ticks_ % parameters_.blink_cycle == 0)
            set_colours(start_label_, black, std::nullopt);
        else if (blink_ticks_ % parameters_.blink_cycle == parameters_.blink_yellow_at)
            set_colours(start_label_, yellow, std::nullopt);
    }

    GameState& s = state();
    if (problem_active_ && s.time_trial_mode) {
        const int left = time_left(s.time_trial_seconds, trial_seconds_used_,
                                   services().clock.seconds() - problem_start_time_);
        set_status(problem_number_label_, time_left_text(left));
    }

    if (game_over_shown_ && ++game_over_counter_ >= parameters_.game_over_ticks)
        set_game_over_shown(false);
    if (correct_shown_ && ++correct_counter_ >= parameters_.correct_ticks)
        set_correct_shown(false);
    if (bonus_screen_shown_ && ++game_over_counter_ >= parameters_.bonus_screen_ticks) {
        set_bonus_screen_shown(false);
        set_game_over_shown(true);
        cue(Cue::cheer);
    }
}

void PuzzleBoard::offer_hint()
{
    if (!problem_active_ || entry_started_ || hint_shown_ || offer_shown_)
        return;
    if (services().clock.seconds() - problem_start_time_ > state().hint_delay_seconds) {
        beep();
        set_offer_shown(true);
    }
}

void PuzzleBoard::update_score_texts()
{
    if (!problem_active_ || bonus_forfeited_)
        return;
    if (hint_taken_) {
        if (!combat())
            set_status(time_bonus_, hint_time_bonus_text());
        set_status(score_label_, score_text(problem_points_));
        return;
    }
    const double seconds = services().clock.seconds() - problem_start_time_;
    const auto bonus = time_bonus(parameters_.scoring.rule_for_level(level()), seconds);
    if (!bonus)
        return;  // the window has passed: the texts stay as they are
    last_bonus_shown_ = *bonus;
    if (!combat())
        set_status(time_bonus_, time_bonus_text(*bonus));
    set_status(score_label_, score_text(problem_points_ + *bonus));
}

void PuzzleBoard::deal_tick()
{
    if (!dealing_)
        return;
    score_label_->hide();
    average_score_label_->hide();
    if (!combat())
        time_bonus_->hide();

    cue(Cue::pop);
    // The picture over the bottle's middle leaves; a picture that left only hides.
    for (QLabel* tile : bottle_pictures_) {
        if (tile->x() > 199 && tile->x() < 361) {
            tile->hide();
            break;
        }
    }
    ++squares_out_;
    const int count = parameters_.number_count;
    if (squares_out_ <= count) {
        NumberSource& source = sources_[static_cast<std::size_t>(squares_out_ - 1)];
        source.value = deal_.numbers[static_cast<std::size_t>(squares_out_ - 1)];
        show_number_text(source.label, source.value);
        source.frame->show();
        source.label->show();
        if (squares_out_ == count)
            equal_sign_->show();
    } else {
        show_number_text(target_, deal_.target);
        target_frame_->show();
        target_->show();
        go_live();
    }
}

void PuzzleBoard::go_live()
{
    dealing_ = false;
    bottle_->hide();
    for (QLabel* tile : bottle_pictures_)
        tile->hide();
    for (int i = 0; i < parameters_.number_count; ++i)
        sources_[static_cast<std::size_t>(i)].pointer = combat() ? Pointer::no_drop : Pointer::hand;
    set_colours(target_, yellow, magenta);
    for (QLabel* letter : letter_labels_)
        letter->show();
    show_unsolvable_on_its_levels();
    if (!combat()) {
        if (unsolvable_level())
            show_instruction(QStringLiteral("Now click on the first number from your solution or on UNSOLVABLE."),
                             false, 0);
        else
            show_instruction(QStringLiteral("Now click on the first number from your solution."), false);
    }
    problem_start_time_ = services().clock.seconds();
    problem_active_ = true;
    last_bonus_shown_ = time_bonus(parameters_.scoring.rule_for_level(level()), 0).value_or(0);
    if (!combat()) {
        score_label_->show();
        time_bonus_->show();
        average_score_label_->show();
    }
    set_screen_busy(false);
}

void PuzzleBoard::slide_tick()
{
    if (moving_source_ < 0 || !move_pending_[static_cast<std::size_t>(moving_source_)])
        return;
    ++move_ticks_;
    StepRow& row = rows_[static_cast<std::size_t>(destination_row_)];
    const Slot& slot = row.operand_slots[static_cast<std::size_t>(destination_slot_)];
    const QPoint from = source_place(moving_source_);
    const QPoint to = slot.label->pos() - QPoint(0, parameters_.trail_rise);

    if (move_ticks_ < 6) {
        cue(Cue::whoosh);
        surface_->draw_slide_trail(from.x(), from.y(), to.x(), to.y());
        show_slot(destination_row_, destination_slot_);
        move_ticks_ = 6;
        return;
    }
    if (move_ticks_ != 8)
        return;
    if (destination_slot_ == 1) {
        complete_step();
        return;
    }
    // The first number has landed: the row's operations come up.
    for (QLabel* button : row.buttons) {
        button->show();
        button->raise();
    }
    row.buttons_shown = true;
    if (destination_row_ == 0)
        show_instruction(QStringLiteral("Now select plus, minus, times, or divides."), false);
    else
        for (int r = 0; r < destination_row_; ++r)
            if (result_source(r) >= 0)
                set_pointer(result_source(r), Pointer::no_drop);
    move_pending_[static_cast<std::size_t>(moving_source_)] = false;
    set_erase_shown(true);
    set_screen_busy(false);
    surface_->wipe_slide_trail(from.x(), from.y(), to.x(), to.y());
}

// ---------------------------------------------------------------- step entry

void PuzzleBoard::pick_number(int source)
{
    NumberSource& picked = sources_[static_cast<std::size_t>(source)];
    const bool result = is_result(source);
    if (!picked.label->isVisibleTo(surface_))
        return;  // nothing there to pick

    picked.yellow->hide();
    if (!result)
        set_unsolvable_shown(false);
    set_offer_shown(false);

    if (result && error_showing()) {
        cue(Cue::m_error);
        return;
    }
    if (!picked.available) {
        cue(Cue::m_error);
        warn(operand_waiting_ ? operation_warning : green_square_warning);
        return;
    }
    if (!result && error_showing()) {
        cue(Cue::m_error);
        return;
    }
    if (screen_busy_) {
        cue(Cue::m_error);
        warn(QStringLiteral("Please wait."));
        return;
    }
    if (picked.pointer == Pointer::no_drop) {
        cue(Cue::m_error);
        warn(result || operation_buttons_showing() ? operation_warning : green_square_warning);
        return;
    }

    // Accepted.
    set_pointer(source, Pointer::no_drop);
    if (clicks_in_step_++ == 0) {
        operand_waiting_ = true;
        for (int i = 0; i < parameters_.number_count; ++i)
            set_pointer(i, Pointer::no_drop);
    }
    if (clicks_in_step_ == 2 && operand_waiting_) {
        // A second number before an operation.
        cue(Cue::m_error);
        clicks_in_step_ = 1;
        show_instruction(operation_warning, false);
        return;
    }

    StepRow& row = rows_[static_cast<std::size_t>(current_row_)];
    if (clicks_in_step_ == 2 && row.operation == Operation::divides) {
        if (current_row_ == 0) {
            set_erase_shown(false);
            show_unsolvable_on_its_levels();
        }
        if (!divides_evenly(first_operand_, picked.value)) {
            refuse_division(source);
            return;
        }
    }

    // The number slides into the row.
    move_ticks_ = 0;
    moving_source_ = source;
    move_pending_[static_cast<std::size_t>(source)] = true;
    set_screen_busy(true);
    for (int i = 0; i < static_cast<int>(sources_.size()); ++i)
        set_pointer(i, Pointer::no_drop);
    cue(Cue::drop2);
    make_used(source, current_row_);

    if (clicks_in_step_ == 1) {
        first_operand_ = picked.value;
        row.sources[0] = source;
        if (current_row_ == 0) {
            entry_started_ = true;
            row.title_black->show();
            row.title->show();
            row.title_shown = true;
        }
        row.operand_slots[0].value = picked.value;
        show_number_text(row.operand_slots[0].label, picked.value);
        destination_row_ = current_row_;
        destination_slot_ = 0;
        show_instruction(result ? QStringLiteral("Now click on the correct operation.")
                                : QStringLiteral("Now click below on the correct operation."),
                         false);
    } else {
        second_operand_ = picked.value;
        row.sources[1] = source;
        row.operand_slots[1].value = picked.value;
        show_number_text(row.operand_slots[1].label, picked.value);
        destination_row_ = current_row_;
        destination_slot_ = 1;
        clicks_in_step_ = 0;
    }
}

void PuzzleBoard::refuse_division(int source)
{
    cue(Cue::shhh);
    cue(Cue::m_error);
    warn(QStringLiteral("Oops, the numbers must divide evenly.  Select again."));
    clicks_in_step_ = 0;
    StepRow& row = rows_[static_cast<std::size_t>(current_row_)];
    row.operation_pictures[3]->hide();
    row.operation.reset();
    Slot& first = row.operand_slots[0];
    first.shown = false;
    first.label->hide();
    first.cover_area->hide();
    first.frame->hide();
    first.cover->hide();
    if (current_row_ == 0) {
        move_ticks_ = 0;
        entry_started_ = false;
        for (int i = 0; i < parameters_.number_count; ++i)
            make_available(i);
    } else {
        make_available(source);
        make_available(row.sources[0]);
        row.sources = {-1, -1};
        set_erase_shown(false);
    }
}

void PuzzleBoard::choose_operation(int row_index, int operation)
{
    operation_yellow_->hide();
    StepRow& row = rows_[static_cast<std::size_t>(row_index)];
    if (!row.buttons_shown)
        return;
    const Operation chosen = operations[static_cast<std::size_t>(operation)];
    operand_waiting_ = false;
    larger_first_ = chosen == Operation::minus || chosen == Operation::divides;
    row.panel->show();
    cue(Cue::drop2);
    show_instruction(QStringLiteral("Now click on the next number from your solution."), false);
    row.operation = chosen;
    row.operation_pictures[static_cast<std::size_t>(operation)]->show();
    for (QLabel* button : row.buttons)
        button->hide();
    row.buttons_shown = false;
    for (int i = 0; i < static_cast<int>(sources_.size()); ++i) {
        const bool usable_here = !is_result(i) || i - parameters_.number_count < row_index;
        if (usable_here && sources_[static_cast<std::size_t>(i)].available)
            set_pointer(i, Pointer::hand);
    }
}

void PuzzleBoard::complete_step()
{
    const int row_index = destination_row_;
    StepRow& row = rows_[static_cast<std::size_t>(row_index)];
    const StepResult step = ::quorvex::complete_step(first_operand_, row.operation.value_or(Operation::plus),
                                                     second_operand_);
    if (larger_first_ && step.swapped)
        cue(Cue::drop2);
    first_operand_ = step.first;
    second_operand_ = step.second;
    row.operand_slots[0].value = step.first;
    row.operand_slots[1].value = step.second;
    show_number_text(row.operand_slots[0].label, step.first);
    show_number_text(row.operand_slots[1].label, step.second);
    row.result_value = step.result;
    show_number_text(row.result, step.result);
    row.equal_sign->show();
    row.result->show();
    const int own_source = result_source(row_index);
    if (own_source >= 0)
        sources_[static_cast<std::size_t>(own_source)].value = step.result;
    if (row_index == 0)
        set_hint_shown(false);

    const QPoint from = source_place(moving_source_);
    const QPoint to = row.operand_slots[1].label->pos() - QPoint(0, parameters_.trail_rise);
    surface_->wipe_slide_trail(from.x(), from.y(), to.x(), to.y());
    row.result_frame->show();
    move_pending_[static_cast<std::size_t>(moving_source_)] = false;
    set_erase_shown(false);

    switch (check_step(row_index, step)) {
    case StepVerdict::solved:
        cue(Cue::tada);
        set_screen_busy(false);
        finish_problem(false);
        return;
    case StepVerdict::accepted: {
        cue(Cue::tada);
        if (row_index == 0)
            first_step_ok_ = true;
        set_unsolvable_shown(false);
        set_screen_busy(false);
        const int next = row_index + 1;
        for (int i = 0; i < static_cast<int>(sources_.size()); ++i) {
            const bool usable_next = !is_result(i) || i - parameters_.number_count < next;
            if (usable_next && sources_[static_cast<std::size_t>(i)].available)
                set_pointer(i, Pointer::hand);
        }
        if (next < static_cast<int>(rows_.size())) {
            StepRow& following = rows_[static_cast<std::size_t>(next)];
            following.title_black->show();
            following.title->show();
            following.title_shown = true;
            current_row_ = next;
        }
        return;
    }
    case StepVerdict::wrong:
        cue(Cue::m_error);
        record_error();
        set_screen_busy(false);
        hide_instruction();
        set_error_shown(row_index, true);
        return;
    }
}

void PuzzleBoard::click_erase()
{
    erase_dark_->hide();
    // While a number slides nothing is erased: no half-completed step.
    if (!erase_shown_ || screen_busy_)
        return;
    cue(Cue::laserppt);
    set_erase_shown(false);
    StepRow& row = rows_[static_cast<std::size_t>(current_row_)];
    if (current_row_ > 0 && row.operand_slots[0].shown) {
        const int first_source = row.sources[0];
        reset_row(current_row_);
        make_available(result_source(current_row_ - 1));
        make_available(first_source);
        for (int i = 0; i < static_cast<int>(sources_.size()); ++i) {
            const bool usable_here = !is_result(i) || i - parameters_.number_count < current_row_;
            if (usable_here && sources_[static_cast<std::size_t>(i)].available)
                set_pointer(i, Pointer::hand);
        }
    } else {
        entry_started_ = false;
        reset_row(0);
        show_unsolvable_on_its_levels();
        for (int i = 0; i < parameters_.number_count; ++i)
            make_available(i);
    }
    show_instruction(first_number_instruction, false);
    set_screen_busy(false);
    clicks_in_step_ = 0;
    operand_waiting_ = false;
    move_ticks_ = 0;
}

void PuzzleBoard::continue_after_error(int row_index)
{
    StepRow& row = rows_[static_cast<std::size_t>(row_index)];
    row.error_dark->hide();
    if (!row.error_shown)
        return;
    cue(Cue::laserppt);
    show_instruction(first_number_instruction, false);
    set_screen_busy(false);
    clicks_in_step_ = 0;
    operand_waiting_ = false;
    move_ticks_ = 0;
    const std::array<int, 2> used = row.sources;
    reset_row(row_index);  // the row titles stay
    if (row_index == 0) {
        entry_started_ = false;
        for (int i = 0; i < parameters_.number_count; ++i)
            make_available(i);
        show_unsolvable_on_its_levels();
    } else {
        make_available(result_source(row_index - 1));
        make_available(used[0]);
        make_available(used[1]);
    }
}

void PuzzleBoard::click_slot_cover(int row_index, int slot)
{
    cue(Cue::m_error);
    const bool last_slot = row_index == static_cast<int>(rows_.size()) - 1 && slot == 1;
    if (!last_slot)
        warn(operation_buttons_showing() ? operation_warning : green_square_warning);
}

void PuzzleBoard::click_unsolvable()
{
    no_solution_dark_->hide();
    if (!unsolvable_shown_ || !problem_active_)
        return;
    // Not while a number slides: the step under way would land on a finished problem.
    if (unsolvable_pointer_ == Pointer::no_drop || screen_busy_) {
        beep();
        return;
    }
    cue(Cue::musica);
    set_unsolvable_shown(false);
    if (problem_unsolvable_) {
        cue(Cue::tada);
        StepRow& first = rows_.front();
        first.title->hide();
        first.title_black->hide();
        first.panel->hide();
        set_hint_shown(false);
        first_step_ok_ = true;
        entry_started_ = true;
        for (int i = 0; i < parameters_.number_count; ++i)
            set_pointer(i, Pointer::no_drop);
        set_screen_busy(false);
        finish_problem(true);
        return;
    }
    cue(Cue::m_error);
    record_error();
    warn(QStringLiteral("Oops, there is an answer.  Click on the correct number."));
}

void PuzzleBoard::take_hint()
{
    offer_dark_->hide();
    if (!offer_shown_)
        return;
    cue(Cue::musica);
    set_hint_shown(true);
    hint_taken_ = true;
    set_offer_shown(false);
    hint_used_in_game_ = true;
    if (level() >= 2 || parameters_.hint_halves_on_level_one) {
        problem_points_ = halve_points(problem_points_);
        set_status(score_label_, score_text(problem_points_));
    }
}

// ---------------------------------------------------------------- scoring

void PuzzleBoard::record_error()
{
    problem_points_ = halve_points(problem_points_);
    set_status(score_label_, score_text(problem_points_));
    bonus_forfeited_ = true;
    if (!combat())
        set_status(time_bonus_, forfeited_time_bonus_text());
}

void PuzzleBoard::finish_problem(bool by_unsolvable)
{
    GameState& s = state();
    problem_active_ = false;
    trial_seconds_used_ += static_cast<int>(whole_part(services().clock.seconds() - problem_start_time_));

    // The score is what the score text shows now.
    const int score = (bonus_forfeited_ || hint_taken_) ? problem_points_ : problem_points_ + last_bonus_shown_;
    game_total_ += score;
    const GameModeCode mode = static_cast<GameModeCode>(s.game_mode_code);
    if (mode == GameModeCode::ten_problem)
        set_status(average_score_label_, average_score_text(game_total_, s.problem_number));
    else if (mode == GameModeCode::time_trial)
        set_status(average_score_label_, {});
    average_score_label_->show();
    if (!combat())
        set_status(total_game_score_label_, total_score_text(game_total_));

    // Whatever belonged to the problem goes.
    set_unsolvable_shown(false);
    set_offer_shown(false);
    set_hint_shown(false);
    set_erase_shown(false);
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row)
        set_error_shown(row, false);
    set_screen_busy(false);

    const GameProgress progress{s.problem_number, trial_seconds_used_, s.time_trial_seconds, p_score_, q_score_};
    if (game_is_over(mode, progress, parameters_.scoring)) {
        end_game();
        return;
    }
    set_start_caption(by_unsolvable ? QStringLiteral("Next Problem") : QStringLiteral("Next Problem "));
    set_start_shown(true);
    set_correct_shown(true);
    cue(praise_cues()[static_cast<std::size_t>(draw(services().random, 6) - 1)]);
    hide_instruction();
}

void PuzzleBoard::end_game()
{
    GameState& s = state();
    if (combat()) {
        set_start_caption(QStringLiteral("Play Again"));
        show_instruction(QStringLiteral("Click on the Play Again button to start another game."), false);
        set_start_shown(true);
        cue(Cue::cheer);
        well_done_label_->setText(QStringLiteral("Well Done, ") + qs(combat_winner(p_score_, q_score_)) +
                                  QStringLiteral("!!! "));
        set_game_over_shown(true);
        return;  // combat keeps no record
    }
    set_start_caption(QStringLiteral("show scores"));
    set_start_shown(true);
    hide_instruction();
    if (s.time_trial_mode && !hint_used_in_game_) {
        show_bonus_screen();
    } else {
        set_game_over_shown(true);
        cue(Cue::cheer);
    }
    write_record();
}

void PuzzleBoard::show_bonus_screen()
{
    const int total = game_total_;
    const int bonus = no_hint_bonus(total);
    auto place = [](QLabel* label, int number) {
        label->setText(qs(with_blank(number)));
        label->adjustSize();
        // The screen lies 1 px left of the window's edge.
        label->move(bonus_number_left(number) + 1, label->y());
    };
    place(your_score_number_label_, total);
    place(your_bonus_number_label_, bonus);
    place(your_new_score_number_label_, total + bonus);
    game_total_ = total + bonus;
    set_status(total_game_score_label_, total_score_text(game_total_));
    cue(Cue::applause);
    set_bonus_screen_shown(true);
}

void PuzzleBoard::write_record()
{
    const GameState& s = state();
    record_finished_game(state(), services(), {s.game_number, s.time_trial_mode, game_total_});
}

}  // namespace quorvex
