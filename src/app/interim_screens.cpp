#include "app/interim_screens.h"

#include "app/game_state.h"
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

}  // namespace quorvex
