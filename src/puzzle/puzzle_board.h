#pragma once

#include "app/screen.h"
#include "core/ticker.h"
#include "puzzle/arithmetic.h"
#include "puzzle/scoring.h"

#include <QColor>
#include <QPoint>
#include <QSize>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QSvgWidget;
class QWidget;

namespace quorvex {

class BoardPicture;
class SlideTrail;

// One step row of the board: its control names, captions and places.
struct StepRowSpec {
    std::string prefix;            // "first_step": slots, covers, pictures, panel
    std::string title_name;        // "step_one_label"
    std::string title_black_name;  // "step_one_black_label"
    std::string result_name;       // "first_step_answer_label"
    std::array<std::string, 4> button_names;  // plus, minus, times, divide
    std::string error_label_name;  // "first_step_error_label"
    std::string title;             // "First Step"
    QColor title_colour;
    QColor used_colour;            // text of a number used in this row
    std::string error_text;        // after a wrong step
    std::string combat_error_text;

    int panel_top = 0;
    QPoint title_place;
    int slot_top = 0;
    std::array<int, 2> slot_lefts{133, 339};
    QPoint operation_picture;
    QPoint equal_sign;
    QPoint result;
    std::array<QPoint, 4> buttons;
    QPoint error_text_place;
    QPoint error_button;
};

// The names every step row has, after the row's ordinal ("first", "second",
// "third", "fourth"); texts and places are left for the screen to fill in.
StepRowSpec step_row_names(int row);

// Everything that differs between the puzzle screens that share the board.
// The defaults are the three-number values.
struct BoardParameters {
    std::string game_title = "Three-Number Puzzle Game";
    int number_count = 3;
    std::vector<std::string> letters{"A", "B", "C"};
    int level_offset = 0;             // level = game_number - level_offset
    int first_unsolvable_level = 3;   // 0 when the game has none
    bool hint_halves_on_level_one = false;

    int main_interval_ms = 70;        // Timer1
    int secondary_interval_ms = 100;  // Timer2
    int game_over_ticks = 80;
    int correct_ticks = 20;
    int bonus_screen_ticks = 100;
    int blink_cycle = 8;
    int blink_yellow_at = 5;

    ScoringParameters scoring;

    // Layout on the 632 x 425 surface.
    QSize square_size{67, 68};
    std::vector<QPoint> squares{{134, 37}, {236, 37}, {340, 37}};
    std::vector<QPoint> letter_places{{156, 109}, {260, 109}, {372, 109}};
    QPoint equal_sign{437, 49};
    QPoint target{512, 37};
    QPoint frame_offset{-4, -15};  // of a frame from its square
    double number_points = 45;
    int trail_rise = 13;           // the trail ends this far above a slot
    std::vector<StepRowSpec> rows;
};

// The board of a dealt problem.
struct BoardDeal {
    std::vector<int> numbers;
    int target = 0;
    bool unsolvable = false;
    std::string hint_text;
};

// What a completed step means for the problem.
enum class StepVerdict { wrong, accepted, solved };

// Pointer of a board element: whether it may be clicked at the moment.
enum class Pointer { normal, hand, no_drop };

// The puzzle board shared by the puzzle screens: the deal, step entry with
// the slide of a picked number, erase and error recovery, the scoring texts,
// the hint offer, UNSOLVABLE, the end of a game and its record. A screen
// derives from it and supplies its values, its generator and its step check.
class PuzzleBoard : public Screen {
    Q_OBJECT
public:
    PuzzleBoard(AppContext& context, BoardParameters parameters);
    ~PuzzleBoard() override;

    void load() override;

    // The state of the problem and the game, for the screens and their tests.
    int problem_points() const { return problem_points_; }
    int game_total() const { return game_total_; }
    int trial_seconds_used() const { return trial_seconds_used_; }
    bool problem_active() const { return problem_active_; }
    bool dealing() const { return dealing_; }
    bool entry_started() const { return entry_started_; }
    bool hint_taken() const { return hint_taken_; }
    bool hint_used_in_game() const { return hint_used_in_game_; }
    const BoardDeal& current_deal() const { return deal_; }
    SlideTrail& surface() const { return *surface_; }

protected:
    // Deals the next problem; problem_number is already advanced.
    virtual BoardDeal deal_problem() = 0;
    // Checks a completed step of `row`.
    virtual StepVerdict check_step(int row, const StepResult& step) = 0;

    const BoardParameters& parameters() const { return parameters_; }
    int level() const;
    bool combat() const;
    bool unsolvable_level() const;

    // Unsolvable problems dealt in this game (reset by load).
    int unsolvable_dealt_ = 0;

    void closeEvent(QCloseEvent* event) override;

private:
    struct NumberSource;
    struct Slot;
    struct StepRow;

    void build();
    void build_status_bar();
    void build_start_and_erase();
    void build_numbers();
    void build_row(int row);
    void build_unsolvable();
    void keep_first_step_in_front();
    void build_hint();
    void build_bottle();
    void build_end_boxes();

    // Ticks.
    void main_tick();
    void secondary_tick();
    void offer_hint();
    void update_score_texts();
    void deal_tick();
    void slide_tick();
    void go_live();

    // Clicks.
    void click_start();
    void begin_problem();
    void pick_number(int source);
    void refuse_division(int source);
    void choose_operation(int row, int operation);
    void complete_step();
    void click_erase();
    void continue_after_error(int row);
    void click_slot_cover(int row, int slot);
    void click_unsolvable();
    void take_hint();

    // Scoring.
    void record_error();
    void finish_problem(bool by_unsolvable);
    void end_game();
    void show_bonus_screen();
    void write_record();

    // Elements.
    void reset_row(int row);
    void hide_row_elements(int row);
    void show_slot(int row, int slot);
    void make_available(int source);
    void make_used(int source, int row);
    void set_pointer(int source, Pointer pointer);
    void set_screen_busy(bool busy);
    void apply_pointers();
    void set_unsolvable_shown(bool shown);
    void show_unsolvable_on_its_levels();
    void set_offer_shown(bool shown);
    void set_hint_shown(bool shown);
    void set_erase_shown(bool shown);
    void set_start_shown(bool shown);
    void set_start_caption(const QString& caption);
    void set_error_shown(int row, bool shown);
    void set_game_over_shown(bool shown);
    void set_bonus_screen_shown(bool shown);
    void set_correct_shown(bool shown);
    void show_instruction(const QString& text, bool warning, int left = 123);
    void hide_instruction();
    void warn(const QString& text) { show_instruction(text, true); }
    bool error_showing() const;
    bool operation_buttons_showing() const;
    int result_source(int row) const;  // the source of a row's result, or -1
    bool is_result(int source) const { return source >= parameters_.number_count; }
    QPoint source_place(int source) const;
    void show_number_text(QLabel* label, int value);
    void set_status(QLabel* label, const std::string& text);

    BoardParameters parameters_;
    std::unique_ptr<Ticker> Timer1_;
    std::unique_ptr<Ticker> Timer2_;

    // Per game.
    int game_total_ = 0;
    int trial_seconds_used_ = 0;
    bool hint_used_in_game_ = false;
    int p_score_ = 0;
    int q_score_ = 0;

    // Per problem.
    BoardDeal deal_;
    bool dealing_ = false;
    int squares_out_ = 0;
    bool problem_active_ = false;
    double problem_start_time_ = 0;
    int problem_points_ = 100;
    int last_bonus_shown_ = 0;
    bool bonus_forfeited_ = false;
    bool hint_taken_ = false;
    bool entry_started_ = false;
    bool problem_unsolvable_ = false;

    // Step entry.
    int clicks_in_step_ = 0;
    bool operand_waiting_ = false;
    int first_operand_ = 0;
    int second_operand_ = 0;
    bool larger_first_ = false;
    bool first_step_ok_ = false;
    int moving_source_ = -1;
    std::vector<bool> move_pending_;
    int move_ticks_ = 0;
    int destination_row_ = 0;
    int destination_slot_ = 0;
    int current_row_ = 0;  // the row whose title was shown last

    // What shows, and what may be clicked.
    bool screen_busy_ = false;  // hourglass
    bool start_shown_ = false;
    QString start_caption_;
    bool erase_shown_ = false;
    bool offer_shown_ = false;
    bool hint_shown_ = false;
    bool unsolvable_shown_ = false;
    Pointer unsolvable_pointer_ = Pointer::hand;
    bool game_over_shown_ = false;
    bool bonus_screen_shown_ = false;
    bool correct_shown_ = false;

    // Secondary-tick counters.
    int blink_ticks_ = 0;
    int game_over_counter_ = 0;
    int correct_counter_ = 0;

    // Controls.
    SlideTrail* surface_ = nullptr;
    std::vector<NumberSource> sources_;  // the squares, then the usable results
    std::vector<StepRow> rows_;
    QLabel* target_ = nullptr;
    BoardPicture* target_frame_ = nullptr;
    QLabel* equal_sign_ = nullptr;
    std::vector<QLabel*> letter_labels_;
    BoardPicture* square_yellow_ = nullptr;
    BoardPicture* operation_yellow_ = nullptr;

    QLabel* instruction_label_ = nullptr;
    BoardPicture* status_bar_ = nullptr;
    QLabel* game_level_label_ = nullptr;
    QLabel* problem_number_label_ = nullptr;
    QLabel* average_score_label_ = nullptr;
    QLabel* time_bonus_ = nullptr;
    QLabel* score_label_ = nullptr;
    QLabel* total_game_score_label_ = nullptr;

    BoardPicture* start_panel_ = nullptr;
    QLabel* start_label_ = nullptr;
    QSvgWidget* start_image_ = nullptr;
    BoardPicture* start_dark_ = nullptr;
    BoardPicture* erase_panel_ = nullptr;
    QLabel* erase_label_ = nullptr;
    QLabel* erase_black_label_ = nullptr;
    QSvgWidget* erase_image_ = nullptr;
    BoardPicture* erase_dark_ = nullptr;

    BoardPicture* no_solution_background_ = nullptr;
    QLabel* no_solution_label_ = nullptr;
    QLabel* no_solution_black_label_ = nullptr;
    QSvgWidget* no_solution_image_ = nullptr;
    BoardPicture* no_solution_dark_ = nullptr;

    QLabel* offer_label_ = nullptr;
    QSvgWidget* offer_image_ = nullptr;
    BoardPicture* offer_dark_ = nullptr;
    QLabel* hint_label_ = nullptr;

    QSvgWidget* bottle_ = nullptr;
    std::vector<QLabel*> bottle_pictures_;
    std::vector<QPoint> bottle_design_places_;

    QSvgWidget* correct_image_ = nullptr;
    QWidget* game_over_box_ = nullptr;
    QLabel* well_done_label_ = nullptr;
    QWidget* bonus_screen_ = nullptr;
    QLabel* congratulations_label_ = nullptr;
    QLabel* your_score_number_label_ = nullptr;
    QLabel* your_bonus_number_label_ = nullptr;
    QLabel* your_new_score_number_label_ = nullptr;
};

}  // namespace quorvex
