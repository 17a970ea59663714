#include "app/screen_registry.h"

#include "app/navigator.h"
#include "app/screen.h"
#include "app/startup_form.h"

namespace quorvex {

namespace {

template <class T>
Navigator::Factory make()
{
    return [](AppContext& context) -> std::unique_ptr<Screen> { return std::make_unique<T>(context); };
}

Navigator::Factory placeholder(const char* title)
{
    return [title](AppContext& context) { return make_placeholder_screen(context, QString::fromUtf8(title)); };
}

}  // namespace

void register_all_screens(Navigator& navigator)
{
    navigator.register_screen(ScreenId::startup, make<startup_form>());
    navigator.register_screen(ScreenId::name, placeholder("Quorvex"));
    navigator.register_screen(ScreenId::welcome, placeholder("Welcome"));
    navigator.register_screen(ScreenId::basic_warmup_selection, placeholder("Select Operation For Basic Warm-up Game"));
    navigator.register_screen(ScreenId::three_number, placeholder("Quorvex / Three-Number Puzzle Game"));
    navigator.register_screen(ScreenId::four_number, placeholder("Quorvex / Four-Number Puzzle Game"));
    navigator.register_screen(ScreenId::five_number, placeholder("Quorvex / Five-Number Puzzle Game"));
    navigator.register_screen(ScreenId::warmup, placeholder("Quorvex / Warm-up Game"));
    navigator.register_screen(ScreenId::scores, placeholder("Quorvex / Score Summary"));
    navigator.register_screen(ScreenId::puzzle_tutorial, placeholder("Puzzle Game Instructions"));
    navigator.register_screen(ScreenId::warmup_tutorial, placeholder("Warm-up Game Instructions"));
    navigator.register_screen(ScreenId::overview, placeholder("Puzzle Game Overview"));
    navigator.register_screen(ScreenId::grand_overview, placeholder("Grand Overview"));
    navigator.register_screen(ScreenId::scoring, placeholder("Scoring"));
    navigator.register_screen(ScreenId::suggestions, placeholder("Game Tips and Strategies"));
    navigator.register_screen(ScreenId::why_play, placeholder("Why Play?"));
    navigator.register_screen(ScreenId::no_solution, placeholder("No Solution Explanation"));
    navigator.register_screen(ScreenId::goodbye, placeholder("Goodbye"));
}

}  // namespace quorvex
