#pragma once

#include "app/app_context.h"
#include "app/game_state.h"
#include "app/screen_id.h"
#include "puzzle/ended_problem.h"

#include <QObject>

#include <optional>
#include <vector>

class QAction;
class QMenu;

namespace quorvex {

class Screen;
class OwnGameKeeper;

// The five screens that carry the shared menu bar.
enum class MenuHost { three_number, four_number, five_number, warmup, scores };

// Captions are the English texts; the menu bar translates them.
struct OptionEntry {
    const char* object_name;
    const char* caption;
    GameModeCode mode;
};

// What differs between the menu bars of the five screens.
struct MenuBarConfig {
    ScreenId screen;
    // The score summary has only Game, Exit and Help.
    bool options_and_settings = true;
    std::vector<OptionEntry> options;
    // The three- and four-number screens set every mode global; the others
    // only time_trial_mode.
    bool options_set_every_mode = false;
    const char* subtraction_caption = QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Subtraction");
    const char* intermediate_caption = QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Intermediate Warm-up Game");
    const char* advanced_caption = QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Advanced Warm-up Game");
    bool advanced_plays_musica = true;
    // Exit's Yes ends the program instead of saying goodbye.
    bool exit_ends_program = false;
    // Combat help entry, and the menus combat disables.
    bool combat = false;
    bool no_solution_help = false;
    const char* tips_caption = QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Game Tips and Strategies");
    // The solutions of the problem that ended last (the puzzle screens).
    bool solutions_help = false;
    // The player's progress chart.
    bool progress_help = false;
    // The game's level is ticked in the level menus.
    bool ticks_level = false;
};

MenuBarConfig menu_bar_config(MenuHost host);

// The menu bar of a game screen: Game, Options, Settings, Exit, Help.
//
// A screen installs it once in its constructor:
//     menu_bar_ = new GameMenuBar(*this, context(), MenuHost::three_number);
// and calls menu_bar_->sync_with_state() from its load, after it has set the
// globals it changes there (e.g. the hint delay of combat). That ticks the
// level, mode, sound and hint-delay items, disables the five-number and
// warm-up menus in combat, enables "No Solution Explanation" only on levels
// with unsolvable problems, and remembers the screen's game_number so that it
// comes back when the player returns to the screen from a warm-up tutorial
// opened by the Help menu.
//
// Object names (array indices from 0, as the control arrays):
//   menus    menu_game, menu_puzzle_game, menu_three_number_game,
//            menu_four_number_game, menu_five_number_game, menu_basic_warmup,
//            menu_options, menu_settings, menu_sound, menu_hint_delay,
//            menu_help, menu_overview, menu_instructions
//   Game     three_number_level(i), four_number_level(i),
//            five_number_level(i) for "Level i+1"; basic_warmup(i) for
//            Addition, Subtraction, Multiplication, Division;
//            intermediate_warmup, advanced_warmup, practice_missed
//   Options  options_ten_problem, options_time_trial, options_combat
//   Settings sound_on, sound_off, hint_delay(i) for i*5+5 seconds, i = 12
//            "No Hint"
//   Exit     menu_exit (an action on the bar itself)
//   Help     help_grand_overview, help_puzzle_overview,
//            help_puzzle_instructions, help_intermediate_instructions,
//            help_advanced_instructions, help_combat_instructions,
//            help_scoring, help_why_play, help_tips, help_no_solution,
//            help_solutions, help_progress, help_about
//
// On a puzzle screen "Solutions of the Last Problem" is enabled from the end
// of the first problem on and shows the problem the board last announced.
// "Practise Missed Problems" is enabled while the run has missed problems,
// outside combat.
class GameMenuBar final : public QObject {
    Q_OBJECT
public:
    GameMenuBar(Screen& host, AppContext& context, MenuHost which);

    void sync_with_state();

    const MenuBarConfig& config() const { return config_; }

signals:
    // The player chose another hint delay.
    void hint_delay_changed();

private:
    void build_game_menu();
    void build_options_menu();
    void build_settings_menu();
    void build_exit();
    void build_help_menu();

    void set_hint_delay(int index);
    void set_sound(bool on);
    void choose_option(GameModeCode mode);
    void exit_chosen();
    void warmup_instructions(int game_number);
    void show_solutions();
    void refresh_practice_entry();

    Screen& host_;
    AppContext& context_;
    MenuBarConfig config_;
    OwnGameKeeper* keeper_;

    std::vector<QAction*> level_items_;  // 12, game_number - 1
    std::vector<QAction*> option_items_;
    std::vector<QAction*> hint_delay_items_;
    QAction* sound_on_ = nullptr;
    QAction* sound_off_ = nullptr;
    QAction* no_solution_help_ = nullptr;
    QAction* solutions_help_ = nullptr;
    QAction* practice_entry_ = nullptr;
    std::optional<EndedProblem> last_problem_;
    // Disabled in combat.
    std::vector<QAction*> combat_locked_;
};

}  // namespace quorvex
