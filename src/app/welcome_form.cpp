/*
 * Lays out the welcome screen on a fixed 632×470 cyan surface: a greeting with a face, a
 * recommendation line, five rows of a text beside a button, and Exit and My Progress buttons.
 * Every button plays the musica cue, which sounds only when sound is on, and then hands over to
 * another screen through the navigator. load() rewrites the greeting for the current player and
 * sets the face just right of it. The Basic button opens its choice screen on top and leaves this
 * one disabled rather than closed; close_box refuses the close box while it is disabled.
 */
#include "app/welcome_form.h"

#include "app/game_state.h"
#include "app/level_dispatch.h"
#include "app/look.h"
#include "app/navigation.h"
#include "app/navigator.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QSvgWidget>

#include <algorithm>

namespace quorvex {

namespace {

constexpr int window_width = 632;
constexpr int window_height = 470;
constexpr int face_size = 48;
constexpr int text_left = 24;
constexpr int text_width = 330;
constexpr int button_left = 420;
constexpr int button_width = 190;

}  // namespace

welcome_form::welcome_form(AppContext& context)
    : Screen(context)
{
    setObjectName(QStringLiteral("welcome_form"));
    setWindowTitle(tr("Quorvex"));
    QWidget* surface = make_surface(this, cyan_background, window_width, window_height);

    welcome_label_ = make_label(surface, "welcome_label", QString(), greeting_font());
    welcome_label_->setWordWrap(false);
    set_text_colour(welcome_label_, heading_blue);
    welcome_label_->move(text_left, 14);
    happy_face_ = new QSvgWidget(QStringLiteral(":/pictures/happy_face.svg"), surface);
    happy_face_->setObjectName(QStringLiteral("happy_face"));
    happy_face_->resize(face_size, face_size);

    QLabel* adventure = make_label(surface, "adventure_label",
                                   tr("Get ready for a Math adventure!  We recommend that you  try the "
                                      "Warm-up Multiple Choice games before playing the Main Puzzle games."),
                                   arial(11, true));
    adventure->setGeometry(text_left, 72, window_width - 2 * text_left, 44);

    const QFont text_font = arial(10);
    const QFont button_font = arial(10, true);
    struct Row {
        const char* label_name;
        const char* text;
        const char* button_name;
        const char* caption;
        int top;
    };
    // Rows sit 54 px apart. Each text label starts 8 px above its button and is 48 px high, so its
    // middle (top − 8 + 24) lines up with the 32 px button's middle (top + 16).
    const Row rows[] = {
        {"basic_label", QT_TR_NOOP("If you are still learning basic math, click here."), "basic_button",
         QT_TR_NOOP("Basic Warm-up Game"), 134},
        {"intermediate_label",
         QT_TR_NOOP("If you have confidence in your basic Math skills, click here for the Intermediate Multiple "
                    "Choice Warm-up game."),
         "intermediate_button", QT_TR_NOOP("Intermediate Warm-up Game"), 188},
        {"advanced_label",
         QT_TR_NOOP("If you would like a more difficult challenge, click here for the Advanced Multiple Choice "
                    "Warm-up game."),
         "advanced_button", QT_TR_NOOP("Advanced Warm-up Game"), 242},
        {"main_game_label", QT_TR_NOOP("Or to jump right into the Main games, click here."), "main_game_command",
         QT_TR_NOOP("Main Puzzle Games"), 296},
        {"grand_overview_label", QT_TR_NOOP("Want to learn more about first?  Click here."), "grand_overview_button",
         QT_TR_NOOP("Grand Overview"), 350},
    };
    // Filled in the order of rows. The connections below pick handlers by index, so reordering
    // rows changes which handler each button gets.
    QPushButton* buttons[5] = {};
    int i = 0;
    for (const Row& row : rows) {
        // QT_TR_NOOP only marks the texts for extraction; the translation happens here, at run
        // time.
        QLabel* text = make_label(surface, row.label_name, tr(row.text), text_font);
        text->setGeometry(text_left, row.top - 8, text_width, 48);
        text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        QPushButton* button = make_button(surface, row.button_name, tr(row.caption), button_font);
        button->setGeometry(button_left, row.top, button_width, 32);
        buttons[i++] = button;
    }
    QLabel* try_me = make_label(surface, "try_me_label", tr("Try Me!"), arial(10, true, true));
    set_text_colour(try_me, QColor(200, 0, 0));
    try_me->setWordWrap(false);
    try_me->adjustSize();
    // Beside the intermediate button, between its text and the button.
    try_me->move(button_left - 8 - try_me->width(), 188 + (32 - try_me->height()) / 2);

    QPushButton* exit = make_button(surface, "exit_command", tr("Exit"), button_font);
    // Right edge at 420 + 190 = 610, in line with the button column above.
    exit->setGeometry(button_left + button_width - 100, 410, 100, 32);
    // The way to the progress chart, on the Exit button's line.
    QPushButton* progress = make_button(surface, "progress_button", tr("My Progress"), button_font);
    progress->setGeometry(text_left, 410, 150, 32);

    setFixedSize(window_width, window_height);

    connect(buttons[0], &QPushButton::clicked, this, &welcome_form::basic_clicked);
    connect(buttons[1], &QPushButton::clicked, this, [this] { warmup_clicked(-1); });
    connect(buttons[2], &QPushButton::clicked, this, [this] { warmup_clicked(0); });
    connect(buttons[3], &QPushButton::clicked, this, &welcome_form::main_game_clicked);
    connect(buttons[4], &QPushButton::clicked, this, &welcome_form::grand_overview_clicked);
    connect(exit, &QPushButton::clicked, this, &welcome_form::exit_clicked);
    connect(progress, &QPushButton::clicked, this, &welcome_form::progress_clicked);
}

void welcome_form::load()
{
    Screen::load();
    // Undoes the disabling done by the Basic button when the screen opens again.
    setEnabled(true);
    // A long name gets a smaller greeting, so that the face stays in view.
    set_name_text(welcome_label_, greeting_font(), tr("Welcome, %1!!!"), QString::fromStdString(state().player_name),
                  window_width - text_left - 20 - face_size - text_left);
    welcome_label_->adjustSize();
    // A smaller greeting keeps the line's height, so the face stays put.
    welcome_label_->resize(welcome_label_->width(),
                           std::max(welcome_label_->height(), QFontMetrics(greeting_font()).height()));
    const QRect label = welcome_label_->geometry();
    // QRect::right() is the last pixel column, so + 1 + 20 gives a 20 px gap. The face is centred
    // on the greeting line.
    happy_face_->move(label.right() + 1 + 20, label.center().y() - face_size / 2);
}

void welcome_form::basic_clicked()
{
    cue(Cue::musica);
    // Left open but disabled under the selection screen, so only that screen can be used.
    setEnabled(false);
    navigator().open(ScreenId::basic_warmup_selection);
}

// Called with −1 by the Intermediate button and 0 by the Advanced one. The number is stored in
// state before the hand-off.
void welcome_form::warmup_clicked(int game_number)
{
    state().game_number = game_number;
    cue(Cue::musica);
    // Marks the close as the program's own, so it passes without the quit question.
    close_by_program();
    open_warmup_entry(context());
}

void welcome_form::main_game_clicked()
{
    cue(Cue::musica);
    close_by_program();
    GameState& s = state();
    // The first visit goes to the puzzle tutorial and leaves game_number and the time trial
    // untouched.
    if (!s.puzzle_instructions_seen) {
        navigator().open(ScreenId::puzzle_tutorial);
        return;
    }
    s.game_number = 1;
    // Starts with game 1, the three-number board, and that game's time-trial length.
    s.time_trial_seconds = time_trial_length(1);
    navigator().open(ScreenId::three_number);
}

void welcome_form::grand_overview_clicked()
{
    cue(Cue::musica);
    navigator().open(ScreenId::grand_overview);
}

void welcome_form::progress_clicked()
{
    cue(Cue::musica);
    navigator().open(ScreenId::progress);
}

void welcome_form::exit_clicked()
{
    cue(Cue::musica);
    // Only Yes ends the program; No leaves the screen as it was.
    if (ask_quit())
        navigator().end_program();
}

void welcome_form::close_box(QCloseEvent* event)
{
    // Disabled under the basic warm-up choice, it stays until the program ends.
    if (!isEnabled()) {
        // Ignoring the event keeps the window open.
        event->ignore();
        return;
    }
    Screen::close_box(event);
}

}  // namespace quorvex
