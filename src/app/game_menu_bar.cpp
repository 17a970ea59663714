/*
 * Builds a screen's menu bar from a per-host MenuBarConfig: game, options and settings, exit and
 * help. Actions write to the shared GameState, then close the host, reopen it, or open another
 * screen through the Navigator. sync_with_state ticks and enables items from that state
 * afterwards. On a PuzzleBoard host, each problem_ended signal feeds the missed-problem practice
 * entry and the solutions window.
 */
#include "app/game_menu_bar.h"

#include "app/game_state.h"
#include "app/level_dispatch.h"
#include "app/navigation.h"
#include "app/navigator.h"
#include "app/screen.h"
#include "app/services.h"
#include "help/help_texts.h"
#include "puzzle/practice.h"
#include "puzzle/puzzle_board.h"
#include "puzzle/solutions_window.h"

#include <QMenu>
#include <QMenuBar>

namespace quorvex {

namespace {

// Thirteen hint delay entries: index 12 means no hint, and indexes 0 to 11 give 5 to 60 seconds in
// steps of five.
constexpr int hint_delay_entries = 13;
constexpr int no_hint_index = 12;

// For example, index 3 gives 3 * 5 + 5 = 20 seconds.
int hint_delay_seconds_of(int index)
{
    return index == no_hint_index ? no_hint_delay : index * 5 + 5;
}

// For example, indexed("hint_delay", 4) gives the object name "hint_delay(4)".
QString indexed(const char* name, int index)
{
    return QStringLiteral("%1(%2)").arg(QString::fromUtf8(name)).arg(index);
}

QMenu* add_menu(QWidget* parent_bar_or_menu, const char* object_name, const QString& caption)
{
    QMenu* menu = nullptr;
    // Any parent that is not a QMenuBar is taken to be a QMenu.
    if (auto* bar = qobject_cast<QMenuBar*>(parent_bar_or_menu))
        menu = bar->addMenu(caption);
    else
        menu = static_cast<QMenu*>(parent_bar_or_menu)->addMenu(caption);
    menu->setObjectName(QString::fromUtf8(object_name));
    return menu;
}

QAction* add_action(QMenu* menu, const QString& object_name, const QString& caption, bool checkable = false)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(object_name);
    action->setCheckable(checkable);
    return action;
}

QAction* add_action(QMenu* menu, const char* object_name, const QString& caption, bool checkable = false)
{
    return add_action(menu, QString::fromUtf8(object_name), caption, checkable);
}

}  // namespace

MenuBarConfig menu_bar_config(MenuHost host)
{
    MenuBarConfig config;
    // QT_TRANSLATE_NOOP only marks the captions; tr() translates them in the GameMenuBar context
    // when the menus are built.
    const std::vector<OptionEntry> puzzle_options = {
        {"options_ten_problem", QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Ten Problem Game"), GameModeCode::ten_problem},
        {"options_time_trial", QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Time Trial Game"), GameModeCode::time_trial},
        {"options_combat", QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Combat !  Two Player Game"), GameModeCode::combat},
    };
    switch (host) {
    case MenuHost::three_number:
        config.screen = ScreenId::three_number;
        config.options = puzzle_options;
        // With this flag, choose_option also writes ten_problem_mode, combat_mode and
        // game_mode_code, not just time_trial_mode.
        config.options_set_every_mode = true;
        config.intermediate_caption = QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Intermediaite Warmup Game");
        config.advanced_caption = QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Advanced Warmup Game");
        config.combat = true;
        config.no_solution_help = true;
        config.tips_caption = QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Game Tips");
        config.ticks_level = true;
        config.solutions_help = true;
        break;
    case MenuHost::four_number:
        config.screen = ScreenId::four_number;
        config.options = puzzle_options;
        config.options_set_every_mode = true;
        config.advanced_plays_musica = false;
        // On the four-number screen Exit ends the program instead of opening the goodbye screen.
        config.exit_ends_program = true;
        config.combat = true;
        config.no_solution_help = true;
        config.tips_caption = QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Puzzle Game Tips and Strategies");
        config.ticks_level = true;
        config.solutions_help = true;
        break;
    case MenuHost::five_number:
        config.screen = ScreenId::five_number;
        config.options = {
            {"options_ten_problem", QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Ten Problem Game"), GameModeCode::ten_problem},
            {"options_time_trial", QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Time Trial"), GameModeCode::time_trial},
        };
        config.ticks_level = true;
        config.solutions_help = true;
        break;
    case MenuHost::warmup:
        config.screen = ScreenId::warmup;
        config.options = {
            {"options_ten_problem", QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Ten Problem Game"), GameModeCode::ten_problem},
            {"options_time_trial", QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Time Trial Game"), GameModeCode::time_trial},
        };
        config.subtraction_caption = QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Subtraction Only");
        config.tips_caption = QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Puzzle Game Tips and Strategies");
        break;
    case MenuHost::scores:
        config.screen = ScreenId::scores;
        // No Options or Settings menus are built for the scores screen, and sync_with_state skips
        // their items too.
        config.options_and_settings = false;
        config.progress_help = true;
        break;
    }
    return config;
}

// Menus are built in their order on the bar: Game, then Options and Settings if configured, the
// Exit action, then Help.
GameMenuBar::GameMenuBar(Screen& host, AppContext& context, MenuHost which)
    : QObject(&host)
    , host_(host)
    , context_(context)
    , config_(menu_bar_config(which))
    , keeper_(new OwnGameKeeper(context, host))
{
    build_game_menu();
    if (config_.options_and_settings) {
        build_options_menu();
        build_settings_menu();
    }
    build_exit();
    build_help_menu();
    // Only a puzzle board emits problem_ended; the problem is recorded first, so the refreshed
    // entry shows the new count.
    if (auto* board = qobject_cast<PuzzleBoard*>(&host_)) {
        connect(board, &PuzzleBoard::problem_ended, this, [this](const EndedProblem& problem) {
            note_ended_problem(context_, problem);
            refresh_practice_entry();
        });
    }
}

void GameMenuBar::build_game_menu()
{
    QMenu* game = add_menu(host_.menuBar(), "menu_game", tr("Game"));
    QMenu* puzzle = add_menu(game, "menu_puzzle_game", tr("Puzzle Game"));
    struct LevelMenu {
        const char* menu_name;
        const char* caption;
        const char* item_name;
    };
    const LevelMenu level_menus[] = {
        {"menu_three_number_game", QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Three Number Game"), "three_number_level"},
        {"menu_four_number_game", QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Four Number Game"), "four_number_level"},
        {"menu_five_number_game", QT_TRANSLATE_NOOP("quorvex::GameMenuBar", "Five Number Game"), "five_number_level"},
    };
    // Game numbers run 1 to 4 for three-number levels, 5 to 8 for four-number and 9 to 12 for
    // five-number.
    int game_number = 1;
    for (const LevelMenu& level_menu : level_menus) {
        QMenu* menu = add_menu(puzzle, level_menu.menu_name, tr(level_menu.caption));
        // Both counters advance together, so each item's lambda captures its own game number.
        for (int i = 0; i < 4; ++i, ++game_number) {
            QAction* item = add_action(menu, indexed(level_menu.item_name, i), tr("Level %1").arg(i + 1),
                                       config_.ticks_level);
            connect(item, &QAction::triggered, this,
                    [this, game_number] { choose_puzzle_level(context_, host_, game_number); });
            level_items_.push_back(item);
        }
        // After the third menu's four items game_number reaches 13, so only the five-number menu
        // is locked in combat.
        if (game_number == 13)  // the five-number menu, closed to combat
            combat_locked_.push_back(menu->menuAction());
    }

    QMenu* basic = add_menu(game, "menu_basic_warmup", tr("Basic Warm-up Game"));
    combat_locked_.push_back(basic->menuAction());
    const QString operations[] = {tr("Addition"), tr(config_.subtraction_caption), tr("Multiplication"), tr("Division")};
    for (int i = 0; i < 4; ++i) {
        QAction* item = add_action(basic, indexed("basic_warmup", i), operations[i]);
        connect(item, &QAction::triggered, this, [this, i] {
            // Operations 0 to 3 map to game numbers -2 to -5, as in the basic warm-up selection
            // window.
            context_.state.game_number = -i - 2;
            host_.close_by_program();
            context_.navigator.open(ScreenId::warmup);
        });
    }

    QAction* intermediate = add_action(game, "intermediate_warmup", tr(config_.intermediate_caption));
    QAction* advanced = add_action(game, "advanced_warmup", tr(config_.advanced_caption));
    combat_locked_.push_back(intermediate);
    combat_locked_.push_back(advanced);
    connect(intermediate, &QAction::triggered, this, [this] {
        host_.cue(Cue::musica);
        // Game number -1 is the intermediate warm-up and 0 the advanced one, the same numbers
        // warmup_instructions receives.
        context_.state.game_number = -1;
        host_.close_by_program();
        open_warmup_entry(context_);
    });
    connect(advanced, &QAction::triggered, this, [this] {
        // Only the four-number host turns this flag off.
        if (config_.advanced_plays_musica)
            host_.cue(Cue::musica);
        context_.state.game_number = 0;
        host_.close_by_program();
        open_warmup_entry(context_);
    });

    game->addSeparator();
    // practice_entry_ must exist before anything calls refresh_practice_entry, including the
    // constructor's problem_ended handler and sync_with_state.
    practice_entry_ = add_action(game, "practice_missed", tr("Practise Missed Problems"));
    connect(practice_entry_, &QAction::triggered, this, [this] {
        host_.cue(Cue::musica);
        start_practice(context_, host_);
    });
    // Problems missed on another screen count too.
    connect(game, &QMenu::aboutToShow, this, &GameMenuBar::refresh_practice_entry);
    // The screen's own full-screen switch, so that F11 stays one shortcut.
    game->addSeparator();
    // The action belongs to the host; it is only added here.
    game->addAction(host_.full_screen_action());
}

void GameMenuBar::refresh_practice_entry()
{
    const GameState& state = context_.state;
    const std::size_t count = state.missed_problems.problems().size();
    // For example, three missed problems give "Practise Missed Problems (3)".
    practice_entry_->setText(count == 0 ? tr("Practise Missed Problems")
                                        : tr("Practise Missed Problems (%1)").arg(count));
    // Disabled with nothing to practise and, on hosts with a combat game, while combat mode is on.
    practice_entry_->setEnabled(count > 0 && !(config_.combat && state.combat_mode));
}

void GameMenuBar::build_options_menu()
{
    QMenu* options = add_menu(host_.menuBar(), "menu_options", tr("Options"));
    for (const OptionEntry& entry : config_.options) {
        QAction* item = add_action(options, entry.object_name, tr(entry.caption), true);
        // Each item captures its own entry's mode by value.
        connect(item, &QAction::triggered, this, [this, mode = entry.mode] { choose_option(mode); });
        option_items_.push_back(item);
    }
}

void GameMenuBar::build_settings_menu()
{
    QMenu* settings = add_menu(host_.menuBar(), "menu_settings", tr("Settings"));
    QMenu* sound = add_menu(settings, "menu_sound", tr("Sound"));
    // The two sound items are kept mutually exclusive by set_sound and sync_with_state rather than
    // by an action group.
    sound_on_ = add_action(sound, "sound_on", tr("On"), true);
    sound_off_ = add_action(sound, "sound_off", tr("Off"), true);
    connect(sound_on_, &QAction::triggered, this, [this] { set_sound(true); });
    connect(sound_off_, &QAction::triggered, this, [this] { set_sound(false); });

    QMenu* hint_delay = add_menu(settings, "menu_hint_delay", tr("Hint Delay"));
    for (int i = 0; i < hint_delay_entries; ++i) {
        const QString caption = i == no_hint_index ? tr("No Hint") : tr("%1 seconds").arg(hint_delay_seconds_of(i));
        QAction* item = add_action(hint_delay, indexed("hint_delay", i), caption, true);
        connect(item, &QAction::triggered, this, [this, i] { set_hint_delay(i); });
        hint_delay_items_.push_back(item);
    }
}

void GameMenuBar::build_exit()
{
    // Exit is an action placed directly on the bar, not inside a menu.
    QAction* exit = host_.menuBar()->addAction(tr("Exit"));
    exit->setObjectName(QStringLiteral("menu_exit"));
    connect(exit, &QAction::triggered, this, &GameMenuBar::exit_chosen);
}

void GameMenuBar::build_help_menu()
{
    Navigator& navigator = context_.navigator;
    // Help screens are opened without closing the host, so they show over it.
    auto open_on_top = [this, &navigator](QAction* item, ScreenId id) {
        connect(item, &QAction::triggered, this, [&navigator, id] { navigator.open(id); });
    };
    QMenu* help = add_menu(host_.menuBar(), "menu_help", tr("Help"));

    QMenu* overview = add_menu(help, "menu_overview", tr("Overview"));
    open_on_top(add_action(overview, "help_grand_overview", tr("Grand Overview")), ScreenId::grand_overview);
    open_on_top(add_action(overview, "help_puzzle_overview", tr("Puzzle Game Overview")), ScreenId::overview);

    QMenu* instructions = add_menu(help, "menu_instructions", tr("Instructions"));
    open_on_top(add_action(instructions, "help_puzzle_instructions", tr("Puzzle Game")), ScreenId::puzzle_tutorial);
    QAction* intermediate = add_action(instructions, "help_intermediate_instructions",
                                       tr("Intermediate Multiple Choice Warm-up Game"));
    QAction* advanced = add_action(instructions, "help_advanced_instructions",
                                   tr("Advanced Multiple Choice Warm-up Game"));
    // -1 and 0 are the intermediate and advanced warm-up game numbers.
    connect(intermediate, &QAction::triggered, this, [this] { warmup_instructions(-1); });
    connect(advanced, &QAction::triggered, this, [this] { warmup_instructions(0); });

    if (config_.combat) {
        QAction* combat = add_action(help, "help_combat_instructions", tr("Combat Game Instructions"));
        connect(combat, &QAction::triggered, this, [this] {
            context_.services.dialogs.information(tr("Combat Game Instructions"),
                                                 help_text("combat_instructions"));
        });
    }
    open_on_top(add_action(help, "help_scoring", tr("Scoring")), ScreenId::scoring);
    open_on_top(add_action(help, "help_why_play", tr("Why Play?")), ScreenId::why_play);
    open_on_top(add_action(help, "help_tips", tr(config_.tips_caption)), ScreenId::suggestions);
    if (config_.no_solution_help) {
        no_solution_help_ = add_action(help, "help_no_solution", tr("No Solution Explanation"));
        open_on_top(no_solution_help_, ScreenId::no_solution);
    }
    if (config_.solutions_help) {
        solutions_help_ = add_action(help, "help_solutions", tr("Solutions of the Last Problem"));
        // Disabled until a problem has ended on this screen.
        solutions_help_->setEnabled(false);
        connect(solutions_help_, &QAction::triggered, this, &GameMenuBar::show_solutions);
        if (auto* board = qobject_cast<PuzzleBoard*>(&host_)) {
            connect(board, &PuzzleBoard::problem_ended, this, [this](const EndedProblem& problem) {
                // The problem is kept so that show_solutions can show it later.
                last_problem_ = problem;
                solutions_help_->setEnabled(true);
                // A window left open follows the problems as they end.
                if (auto* window = context_.navigator.find_as<SolutionsWindow>(ScreenId::solutions);
                    window && window->isVisible())
                    window->show_problem(problem);
            });
        }
    }
    if (config_.progress_help)
        open_on_top(add_action(help, "help_progress", tr("Progress Chart")), ScreenId::progress);
    QAction* about = add_action(help, "help_about", tr("About Quorvex"));
    connect(about, &QAction::triggered, this,
            [this] { context_.services.dialogs.information(tr("About Quorvex"), help_text("about")); });
}

void GameMenuBar::show_solutions()
{
    // Does nothing until a problem has ended.
    if (!last_problem_)
        return;
    // The window is opened first so that find_as can return it, then it is given the problem.
    context_.navigator.open(ScreenId::solutions);
    if (auto* window = context_.navigator.find_as<SolutionsWindow>(ScreenId::solutions))
        window->show_problem(*last_problem_);
}

void GameMenuBar::sync_with_state()
{
    const GameState& state = context_.state;
    keeper_->remember();

    // Screens without a combat game tick their mode after time_trial_mode,
    // whatever combat_mode a puzzle screen left behind.
    const GameModeCode mode = state.combat_mode && config_.combat ? GameModeCode::combat
                              : state.time_trial_mode             ? GameModeCode::time_trial
                                                                  : GameModeCode::ten_problem;
    for (std::size_t i = 0; i < option_items_.size(); ++i)
        option_items_[i]->setChecked(config_.options[i].mode == mode);

    if (config_.ticks_level) {
        for (std::size_t i = 0; i < level_items_.size(); ++i)
            level_items_[i]->setChecked(static_cast<int>(i) + 1 == state.game_number);
    }

    if (config_.options_and_settings) {
        sound_on_->setChecked(state.sound_on);
        sound_off_->setChecked(!state.sound_on);
        for (int i = 0; i < hint_delay_entries; ++i)
            hint_delay_items_[static_cast<std::size_t>(i)]->setChecked(hint_delay_seconds_of(i) ==
                                                                       state.hint_delay_seconds);
    }

    if (config_.combat) {
        // On hosts without a combat game these items are left as they are.
        for (QAction* item : combat_locked_)
            item->setEnabled(!state.combat_mode);
    }
    // Only hosts configured with no_solution_help have this item.
    if (no_solution_help_)
        no_solution_help_->setEnabled(is_no_solution_level(state.game_number));
    refresh_practice_entry();
}

void GameMenuBar::set_hint_delay(int index)
{
    // The delay is written to the shared state before the ticks move and the signal is emitted.
    context_.state.hint_delay_seconds = hint_delay_seconds_of(index);
    for (int i = 0; i < hint_delay_entries; ++i)
        hint_delay_items_[static_cast<std::size_t>(i)]->setChecked(i == index);
    emit hint_delay_changed();
}

void GameMenuBar::set_sound(bool on)
{
    context_.state.sound_on = on;
    sound_on_->setChecked(on);
    sound_off_->setChecked(!on);
}

void GameMenuBar::choose_option(GameModeCode mode)
{
    GameState& state = context_.state;
    // Time trial is always written; the other modes only on hosts with options_set_every_mode, so
    // on the warm-up host combat_mode stays as a puzzle screen left it.
    state.time_trial_mode = mode == GameModeCode::time_trial;
    if (config_.options_set_every_mode) {
        state.ten_problem_mode = mode == GameModeCode::ten_problem;
        state.combat_mode = mode == GameModeCode::combat;
        state.game_mode_code = static_cast<int>(mode);
    }
    // The host screen is reopened so the new mode takes effect.
    reopen(context_, host_, config_.screen);
}

void GameMenuBar::exit_chosen()
{
    // Nothing happens if the player declines to quit.
    if (!host_.ask_quit())
        return;
    if (config_.exit_ends_program) {
        context_.navigator.end_program();
        return;
    }
    host_.close_by_program();
    context_.navigator.open(ScreenId::goodbye);
}

void GameMenuBar::warmup_instructions(int game_number)
{
    context_.state.game_number = game_number;
    // Only the warm-up host closes itself; other hosts stay open under the tutorial.
    if (config_.screen == ScreenId::warmup)
        host_.close_by_program();
    // A tutorial already showing the other warm-up starts again for this one.
    if (Screen* tutorial = context_.navigator.find(ScreenId::warmup_tutorial); tutorial && tutorial->isVisible())
        tutorial->close_by_program();
    context_.navigator.open(ScreenId::warmup_tutorial);
}

}  // namespace quorvex
