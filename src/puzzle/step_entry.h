#pragma once

#include "puzzle/arithmetic.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace quorvex {

inline constexpr int no_source = -1;

// A number the player may pick: a given number, or the result of a step row
// that a later step may use. Sources are numbered: the given numbers first,
// then the results of every row but the last.
struct NumberSource {
    int value = 0;
    bool present = false;      // on the board now
    bool available = true;     // green: not yet used in a step
    int used_in_row = -1;      // the row it went into, while not available
    bool clickable = false;    // the hand pointer; otherwise no-drop
    bool held_for_program = false;  // taken by a step the program has yet to show
};

// A completed step, as the step checks read it.
struct EnteredStep {
    std::array<int, 2> sources{no_source, no_source};
    Operation operation = Operation::plus;
    int first = 0;
    int second = 0;
    int result = 0;
};

// One step row: two operand slots, an operation and a result.
struct StepRow {
    bool filled_by_program = false;
    std::array<int, 2> sources{no_source, no_source};  // where each slot's number came from
    std::array<int, 2> operands{};                    // what the slots show
    std::array<bool, 2> slot_shown{};
    std::optional<Operation> operation;
    std::optional<int> result;  // once the step is complete
    bool titled = false;        // the row's title shows
    bool panel_shown = false;
    bool buttons_shown = false;  // the row's operation buttons
    bool error_shown = false;
    std::optional<EnteredStep> program_step;  // what the program shows here, part by part
};

// A number still available, with where it lies.
struct Holder {
    int source = no_source;
    int value = 0;
};

// What a completed step means for the problem.
enum class StepVerdict { wrong, accepted, solved };

// What became of a click on a number.
enum class PickVerdict {
    absent,              // nothing on the board there
    error_showing,       // an error waits for its button
    used,                // not available, and no number waits for an operation
    used_while_waiting,  // not available while a number waits for an operation
    busy,                // a number slides or a problem is dealt
    not_now,             // no-drop pointer
    not_now_operations,  // no-drop pointer on a result, or while operation buttons show
    no_operation_yet,    // a second number before an operation
    uneven_division,     // the second number of a division does not divide evenly
    first_number,        // accepted: slides into the row's first slot
    second_number,       // accepted: slides into the row's second slot
};

// The pick got past the tests of the number itself: the player picked it,
// whatever the step then makes of it.
inline bool pick_accepted(PickVerdict verdict)
{
    switch (verdict) {
    case PickVerdict::no_operation_yet:
    case PickVerdict::uneven_division:
    case PickVerdict::first_number:
    case PickVerdict::second_number:
        return true;
    default:
        return false;
    }
}

struct PickOutcome {
    PickVerdict verdict = PickVerdict::absent;
    int row = 0;
    // The second number of a first-row division was picked (right or not).
    bool first_row_division = false;
};

// Where a picked number is sliding to.
struct Move {
    int source = no_source;
    int row = 0;
    int slot = 0;
};

// The step entry of a puzzle board, with no widgets: which numbers are on the
// board and available, what each row holds, the clicks of the step being
// entered, erase and recovery after an error. The board tells it what the
// player did, asks what happened and draws that.
class StepEntry {
public:
    // `program_rows` marks the rows the program fills itself.
    StepEntry(int number_count, std::vector<bool> program_rows);

    // A new problem with these given numbers, none of them on the board yet.
    void deal(const std::vector<int>& numbers);
    // Given number `index` appears on the board.
    void place_number(int index);
    // The problem goes live; the given numbers may be picked unless not `clickable`.
    void go_live(bool clickable) { set_numbers_open(clickable); }
    // The given numbers still available may be picked, or no number may.
    void set_numbers_open(bool open);
    // Back to the board as it was dealt: every row empty, every given number
    // available, none of them clickable.
    void restart();

    // A click on a number; `busy` while the board deals.
    PickOutcome pick(int source, bool busy);
    // A click on an operation button of `row`; false when its buttons are not showing.
    bool choose_operation(int row, Operation operation);
    // The sliding number reaches its slot, which shows.
    void arrive();
    // The sliding number comes to rest. After the first slot the row's
    // operation buttons come up; after the second the step is complete.
    std::optional<StepResult> land();
    // The verdict on the step just completed. The steps the program fills in
    // wait in the rows that follow it, their numbers held for them.
    void judge(StepVerdict verdict, const std::vector<EnteredStep>& program_steps = {});
    // Shows a part of a row the program fills: its title, its panel, an
    // operand (whose number is then used), the operation, the result.
    void show_program_title(int row);
    void show_program_panel(int row);
    void show_program_operand(int row, int slot);
    void show_program_operation(int row);
    void show_program_result(int row);
    // The erase button: clears the row being entered and gives its numbers
    // back. The row cleared, or nothing when erase is not offered.
    std::optional<int> erase();
    // The button of `row`'s error: clears the row and gives its numbers back.
    bool continue_after_error(int row);
    // The problem ends: nothing more may be picked, no error waits.
    void end_problem();
    // Hides a row's title and panel (a problem finished without its steps).
    void hide_row_frame(int row);

    int number_count() const { return number_count_; }
    int row_count() const { return static_cast<int>(rows_.size()); }
    int source_count() const { return static_cast<int>(sources_.size()); }
    bool is_result(int source) const { return source >= number_count_; }
    // The source of a row's result, or no_source for the last row.
    int result_source(int row) const;
    const NumberSource& source(int index) const { return sources_[static_cast<std::size_t>(index)]; }
    const StepRow& row(int index) const { return rows_[static_cast<std::size_t>(index)]; }
    int current_row() const { return current_row_; }
    int clicks_in_step() const { return clicks_in_step_; }
    bool operand_waiting() const { return operand_waiting_; }
    const std::optional<Move>& moving() const { return moving_; }
    bool erase_offered() const { return erase_offered_; }
    bool error_showing() const;
    bool operation_buttons_showing() const;
    // The player has begun the row (placed its first number) or gone past it.
    bool row_started(int row) const;
    bool entry_started() const { return row_started(0); }

    // For the step checks: the numbers still available, and the completed rows.
    std::vector<Holder> available() const;
    std::vector<EnteredStep> completed_rows() const;

private:
    NumberSource& source_at(int index) { return sources_[static_cast<std::size_t>(index)]; }
    StepRow& row_at(int index) { return rows_[static_cast<std::size_t>(index)]; }
    // A source may go into `row`: a given number, or the result of an earlier row.
    bool usable_in(int source, int row) const;
    void make_available(int source);
    void offer_usable_numbers(int row);
    void reset_row(int row);
    void give_back(int row, const std::array<int, 2>& sources);

    int number_count_;
    std::vector<NumberSource> sources_;
    std::vector<StepRow> rows_;
    int current_row_ = 0;
    int clicks_in_step_ = 0;
    bool operand_waiting_ = false;
    std::optional<Move> moving_;
    bool erase_offered_ = false;
    bool ended_ = false;
};

}  // namespace quorvex
