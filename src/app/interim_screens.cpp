/*
 * A cyan game screen with the shared menu bar and one centred, word-wrapped label. Each load
 * rewrites the label and the window title from the shared game state, then brings the menu bar's
 * ticks in line.
 */
#include "app/interim_screens.h"

#include "app/game_state.h"
#include "app/look.h"
#include "app/navigator.h"

#include <QLabel>

namespace quorvex {

namespace {

constexpr int window_width = game_surface_size.width();
constexpr int window_height = game_surface_size.height();

QWidget* cyan_window(QMainWindow* window, const char* object_name)
{
    window->setObjectName(QString::fromUtf8(object_name));
    QWidget* surface = make_surface(window, cyan_background, window_width, window_height);
    return surface;
}

}  // namespace

interim_game_screen::interim_game_screen(AppContext& context, MenuHost host)
    : Screen(context)
    , host_(host)
{
    // Indexed by the MenuHost value, so the five names follow the enum's order: three_number,
    // four_number, five_number, warmup, scores.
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
    // Only time trial mode is kept; any other mode becomes ten-problem here.
    if (!s.time_trial_mode)
        s.ten_problem_mode = true;
    s.score_summary_shown = false;
    const QString title = QStringLiteral("Five-Number Puzzle Game");
    // Five-number levels are game_number 9..12, so subtracting 8 gives Level 1..4; game_number 11
    // shows "Level 3".
    const QString game = title + QStringLiteral(", Level %1").arg(s.game_number - 8);
    const QString mode = s.time_trial_mode ? QStringLiteral("Time Trial Game (%1 seconds)").arg(s.time_trial_seconds)
                                           : QStringLiteral("Ten Problem Game");
    game_label_->setText(game + QStringLiteral("\n") + mode +
                         QStringLiteral("\n\nThis game is not ready yet.  Pick the three-number puzzle game from "
                                        "the Game menu to play now."));
    setWindowTitle(QStringLiteral("Quorvex / ") + title + QStringLiteral(" / ") +
                   QString::fromStdString(s.player_name) + QStringLiteral(" Playing"));
    // Runs last, after the state changes above, so the ticks show them.
    menu_bar_->sync_with_state();
}

}  // namespace quorvex
