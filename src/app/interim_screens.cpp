#include "app/interim_screens.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/navigator.h"

#include <QCloseEvent>
#include <QLabel>

namespace quorvex {

namespace {

constexpr int window_width = 632;
constexpr int window_height = 425;

QWidget* cyan_window(QMainWindow* window, const char* object_name)
{
    window->setObjectName(QString::fromUtf8(object_name));
    QWidget* surface = make_surface(window, cyan_background, window_width, window_height);
    return surface;
}

QString puzzle_game_title(MenuHost host)
{
    return host == MenuHost::four_number ? QStringLiteral("Four-Number Puzzle Game")
                                         : QStringLiteral("Five-Number Puzzle Game");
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
    if (combat)
        s.hint_delay_seconds = no_hint_delay;
    else if (!s.time_trial_mode)
        s.ten_problem_mode = true;
    const int first_level = host_ == MenuHost::four_number ? 5 : 9;
    const QString game = puzzle_game_title(host_) + QStringLiteral(", Level %1").arg(s.game_number - first_level + 1);
    if (host_ != MenuHost::four_number)
        s.score_summary_shown = false;
    const QString mode = combat              ? QStringLiteral("Combat !  Two Player Game")
                         : s.time_trial_mode ? QStringLiteral("Time Trial Game (%1 seconds)").arg(s.time_trial_seconds)
                                             : QStringLiteral("Ten Problem Game");
    game_label_->setText(game + QStringLiteral("\n") + mode +
                         QStringLiteral("\n\nThis game is not ready yet.  Pick the three-number puzzle game from "
                                        "the Game menu to play now."));
    setWindowTitle(QStringLiteral("Quorvex / ") + puzzle_game_title(host_) + QStringLiteral(" / ") +
                   QString::fromStdString(s.player_name) + QStringLiteral(" Playing"));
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

}  // namespace quorvex
