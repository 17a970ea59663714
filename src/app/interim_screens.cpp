#include "app/interim_screens.h"

#include "app/game_state.h"
#include "app/level_dispatch.h"
#include "app/look.h"
#include "app/navigation.h"
#include "app/navigator.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace quorvex {

namespace {

constexpr int window_width = 632;
constexpr int window_height = 425;
constexpr int button_width = 110;
constexpr int button_height = 34;

QWidget* cyan_window(QMainWindow* window, const char* object_name)
{
    window->setObjectName(QString::fromUtf8(object_name));
    QWidget* surface = make_surface(window, cyan_background, window_width, window_height);
    return surface;
}

QLabel* heading(QWidget* surface, const char* object_name, const QString& text)
{
    QLabel* label = make_label(surface, object_name, text, arial(18, true, true));
    set_text_colour(label, heading_blue);
    label->setGeometry(20, 14, window_width - 40, 40);
    return label;
}

// A few plain sentences under the heading.
void body(QWidget* surface, const QString& text)
{
    QLabel* label = make_label(surface, "body_label", text, arial(12, true));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setGeometry(28, 70, window_width - 56, window_height - 150);
}

// Buttons at the bottom right, the last one in the corner.
QPushButton* corner_button(QWidget* surface, const char* object_name, const QString& caption, int from_corner)
{
    QPushButton* button = make_button(surface, object_name, caption, arial(11, true));
    button->setGeometry(window_width - 20 - (from_corner + 1) * (button_width + 10) + 10,
                        window_height - 20 - button_height, button_width, button_height);
    return button;
}

QString puzzle_game_title(MenuHost host)
{
    return host == MenuHost::four_number ? QStringLiteral("Four-Number Puzzle Game")
                                         : QStringLiteral("Five-Number Puzzle Game");
}

QString warmup_game_title(int game_number)
{
    switch (game_number) {
    case 0: return QStringLiteral("Advanced Warm-up Game");
    case -1: return QStringLiteral("Intermediate Multiple Choice Warm-up Game");
    case -2: return QStringLiteral("Basic Multiple Choice Warm-up Game - Addition");
    case -3: return QStringLiteral("Basic Multiple Choice Warm-up Game - Subtraction");
    case -4: return QStringLiteral("Basic Multiple Choice Warm-up Game - Multiplication");
    default: return QStringLiteral("Basic Multiple Choice Warm-up Game - Division");
    }
}

}  // namespace

interim_game_screen::interim_game_screen(AppContext& context, MenuHost host)
    : Screen(context)
    , host_(host)
{
    const char* names[] = {"threeDM", "threeD4", "threeDS", "Multiple_Choice_form", "show_scores_form"};
    QWidget* surface = cyan_window(this, names[static_cast<int>(host)]);
    menu_bar_ = new GameMenuBar(*this, context, host);
    game_label_ = make_label(surface, "game_label", QString(), arial(16, true));
    game_label_->setAlignment(Qt::AlignCenter);
    game_label_->setWordWrap(true);
    game_label_->setGeometry(20, 110, window_width - 40, 200);
}

void interim_game_screen::load()
{
    Screen::load();
    GameState& s = state();
    // Only the four-number game has a combat mode of its own.
    const bool combat = s.combat_mode && host_ == MenuHost::four_number;
    QString game;
    if (host_ == MenuHost::warmup) {
        s.time_trial_seconds = 60;
        game = warmup_game_title(s.game_number);
    } else {
        if (combat)
            s.hint_delay_seconds = no_hint_delay;
        else if (!s.time_trial_mode)
            s.ten_problem_mode = true;
        const int first_level = host_ == MenuHost::four_number ? 5 : 9;
        game = puzzle_game_title(host_) + QStringLiteral(", Level %1").arg(s.game_number - first_level + 1);
    }
    if (host_ != MenuHost::four_number)
        s.score_summary_shown = false;
    const QString mode = combat              ? QStringLiteral("Combat !  Two Player Game")
                         : s.time_trial_mode ? QStringLiteral("Time Trial Game (%1 seconds)").arg(s.time_trial_seconds)
                                             : QStringLiteral("Ten Problem Game");
    game_label_->setText(game + QStringLiteral("\n") + mode +
                         QStringLiteral("\n\nThis game is not ready yet.  Pick the three-number puzzle game from "
                                        "the Game menu to play now."));
    setWindowTitle(QStringLiteral("Quorvex / ") + (host_ == MenuHost::warmup ? warmup_game_title(s.game_number)
                                                                              : puzzle_game_title(host_)) +
                   QStringLiteral(" / ") + QString::fromStdString(s.player_name) + QStringLiteral(" Playing"));
    menu_bar_->sync_with_state();
}

void interim_game_screen::close_box(QCloseEvent* event)
{
    // The four-number screen's close box ends the program without a question.
    if (host_ == MenuHost::four_number) {
        event->accept();
        navigator().end_program();
        return;
    }
    Screen::close_box(event);
}

interim_puzzle_tutorial::interim_puzzle_tutorial(AppContext& context)
    : Screen(context)
{
    setWindowTitle(QStringLiteral("Quorvex"));
    QWidget* surface = cyan_window(this, "instructions_form");
    heading(surface, "instructions_label", QStringLiteral("Puzzle Game Instructions "));
    body(surface, QStringLiteral("Use every number you are given exactly once to reach the number after the "
                                 "equals sign.\n\nWork one step at a time with the mouse: click a number, click "
                                 "an operation, then click a second number.  The two numbers slide into the step "
                                 "and its result can be used in the next step.\n\nClick Play!!! to start with "
                                 "the three-number game, level 1."));
    QPushButton* play = corner_button(surface, "play_button", QStringLiteral("Play!!!"), 1);
    QPushButton* skip = corner_button(surface, "skip_ommand", QStringLiteral("Skip"), 0);
    connect(play, &QPushButton::clicked, this, &interim_puzzle_tutorial::play);
    connect(skip, &QPushButton::clicked, this, &interim_puzzle_tutorial::play);
}

void interim_puzzle_tutorial::play()
{
    cue(Cue::musica);
    GameState& s = state();
    s.puzzle_instructions_seen = true;
    close_by_program();
    s.game_number = 1;
    s.time_trial_seconds = time_trial_length(1);
    navigator().open(ScreenId::three_number);
}

interim_warmup_tutorial::interim_warmup_tutorial(AppContext& context)
    : Screen(context)
    , keeper_(new OwnGameKeeper(context, *this))
{
    setWindowTitle(QStringLiteral("Quorvex"));
    QWidget* surface = cyan_window(this, "multple_choice_instructions_form");
    heading_ = heading(surface, "instructions_label", QString());
    QPushButton* play = corner_button(surface, "play_button", QStringLiteral("Play!!!"), 1);
    QPushButton* skip = corner_button(surface, "skip_ommand", QStringLiteral("Skip"), 0);
    connect(play, &QPushButton::clicked, this, &interim_warmup_tutorial::play);
    connect(skip, &QPushButton::clicked, this, &interim_warmup_tutorial::play);
}

void interim_warmup_tutorial::load()
{
    Screen::load();
    keeper_->remember();
    heading_->setText(state().game_number == 0 ? QStringLiteral("Advanced Multiple Choice Warm-up Game Instructions")
                                               : QStringLiteral("Intermediate Multiple Choice Warm-up Game Instructions "));
}

void interim_warmup_tutorial::play()
{
    cue(Cue::musica);
    state().problem_number = 0;
    close_by_program();
    navigator().open(ScreenId::warmup);
}

interim_no_solution_form::interim_no_solution_form(AppContext& context)
    : Screen(context)
{
    setWindowTitle(QStringLiteral("Quorvex"));
    QWidget* surface = cyan_window(this, "no_solution_form");
    heading(surface, "heading_label", QStringLiteral("No Solution Explanation"));
    body(surface, QStringLiteral("On levels 3 and 4 some problems have no solution: no way of combining the "
                                 "numbers reaches the target.\n\nWhen you are sure that a problem cannot be "
                                 "solved, click UNSOLVABLE.  Naming a problem that can be solved costs half of "
                                 "its points, so look carefully first!"));
    QPushButton* play = corner_button(surface, "play_button", QStringLiteral("Play!!!"), 0);
    connect(play, &QPushButton::clicked, this, &interim_no_solution_form::play);
}

void interim_no_solution_form::play()
{
    cue(Cue::musica);
    const GameState& s = state();
    close_by_program();
    // Opened from a Help menu before any level was picked: back to the screen below.
    if (s.no_level_chosen_yet)
        return;
    if (s.score_summary_shown) {
        navigator().open(ScreenId::scores);
        return;
    }
    if (s.game_number >= 1 && s.game_number <= 12)
        open_game_screen(context());
}

interim_help_screen::interim_help_screen(AppContext& context, const char* object_name, const QString& heading_text,
                                         const char* button_name, bool button_plays_musica)
    : Screen(context)
{
    setWindowTitle(QStringLiteral("Quorvex"));
    QWidget* surface = cyan_window(this, object_name);
    heading(surface, "heading_label", heading_text);
    QPushButton* ok = corner_button(surface, button_name, QStringLiteral("OK"), 0);
    connect(ok, &QPushButton::clicked, this, [this, button_plays_musica] {
        if (button_plays_musica)
            cue(Cue::musica);
        close_by_program();
    });
}

void interim_help_screen::close_box(QCloseEvent* event)
{
    event->accept();
}

}  // namespace quorvex
