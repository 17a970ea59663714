/*
 * Fills the navigator with one factory per ScreenId, each of which builds a fresh screen from the
 * shared AppContext whenever the navigator asks for it. Every enumerator of ScreenId is registered
 * exactly once. make<T> gives a plain factory. make_board<T> also wires the board's game_finished
 * signal to record_finished_game, so the puzzle screens hand each result to the records side
 * without depending on it.
 */
#include "app/screen_registry.h"

#include "app/basic_warmup_selection_form.h"
#include "app/good_bye_form.h"
#include "app/name_form.h"
#include "app/navigator.h"
#include "app/screen.h"
#include "app/startup_form.h"
#include "app/welcome_form.h"
#include "help/grand_overview_form.h"
#include "help/instructions_form.h"
#include "help/no_solution_form.h"
#include "help/overview_form.h"
#include "help/scoring_form.h"
#include "help/suggestions_form.h"
#include "help/why_play_form.h"
#include "puzzle/five_number_screen.h"
#include "puzzle/four_number_screen.h"
#include "puzzle/practice_window.h"
#include "puzzle/solutions_window.h"
#include "puzzle/three_number_screen.h"
#include "records/game_recorder.h"
#include "records/progress_window.h"
#include "records/show_scores_form.h"
#include "warmup/warmup_screen.h"
#include "warmup/warmup_tutorial.h"

namespace quorvex {

namespace {

// The lambda captures nothing, so one factory can be called any number of times; each call gives
// the caller sole ownership of a new screen.
template <class T>
Navigator::Factory make()
{
    return [](AppContext& context) -> std::unique_ptr<Screen> { return std::make_unique<T>(context); };
}

// A puzzle board announces a finished game; the records side writes it.
template <class T>
Navigator::Factory make_board()
{
    // T must derive from PuzzleBoard, or the connect below will not compile.
    return [](AppContext& context) -> std::unique_ptr<Screen> {
        auto board = std::make_unique<T>(context);
        // The board is the connection's context object, so the connection is dropped when the
        // board is destroyed. The captured reference names the AppContext itself, not the
        // factory's parameter, so it stays valid after the factory returns.
        QObject::connect(board.get(), &PuzzleBoard::game_finished, board.get(), [&context](const FinishedGame& game) {
            record_finished_game(context.state, context.services, game);
        });
        return board;
    };
}

}  // namespace

void register_all_screens(Navigator& navigator)
{
    navigator.register_screen(ScreenId::startup, make<startup_form>());
    navigator.register_screen(ScreenId::name, make<name_form>());
    navigator.register_screen(ScreenId::welcome, make<welcome_form>());
    navigator.register_screen(ScreenId::basic_warmup_selection, make<basic_warmup_selection_form>());
    // Only the three puzzle boards use make_board, so only their finished games are recorded here.
    navigator.register_screen(ScreenId::three_number, make_board<threeDM>());
    navigator.register_screen(ScreenId::four_number, make_board<threeD4>());
    navigator.register_screen(ScreenId::five_number, make_board<threeDS>());
    navigator.register_screen(ScreenId::warmup, make<Multiple_Choice_form>());
    navigator.register_screen(ScreenId::scores, make<show_scores_form>());
    navigator.register_screen(ScreenId::puzzle_tutorial, make<instructions_form>());
    navigator.register_screen(ScreenId::warmup_tutorial, make<multple_choice_instructions_form>());
    navigator.register_screen(ScreenId::overview, make<overview_form>());
    navigator.register_screen(ScreenId::grand_overview, make<grand_overview_form>());
    navigator.register_screen(ScreenId::scoring, make<scoring_form>());
    navigator.register_screen(ScreenId::suggestions, make<suggestions_form>());
    navigator.register_screen(ScreenId::why_play, make<why_play_form>());
    navigator.register_screen(ScreenId::no_solution, make<no_solution_form>());
    navigator.register_screen(ScreenId::goodbye, make<Good_bye_form>());
    navigator.register_screen(ScreenId::solutions, make<SolutionsWindow>());
    navigator.register_screen(ScreenId::progress, make<ProgressWindow>());
    navigator.register_screen(ScreenId::practice, make<PracticeWindow>());
}

}  // namespace quorvex
