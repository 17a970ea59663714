#pragma once

namespace quorvex {

// Every window of the program.
enum class ScreenId {
    startup,                   // startup_form
    name,                      // name_form
    welcome,                   // welcome_form
    basic_warmup_selection,    // basic_warmup_selection_form
    three_number,              // threeDM
    four_number,               // threeD4
    five_number,               // threeDS
    warmup,                    // Multiple_Choice_form
    scores,                    // show_scores_form
    puzzle_tutorial,           // instructions_form
    warmup_tutorial,           // multple_choice_instructions_form
    overview,                  // overview_form
    grand_overview,            // grand_overview_form
    scoring,                   // scoring_form
    suggestions,               // suggestions_form
    why_play,                  // why_play_form
    no_solution,               // no_solution_form
    goodbye,                   // Good_bye_form
    solutions,                 // SolutionsWindow
    progress,                  // ProgressWindow
    practice,                  // PracticeWindow
};

}  // namespace quorvex
