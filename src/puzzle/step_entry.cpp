/*
 * Keeps the state of entering arithmetic steps on a puzzle board, without drawing anything.
 * Sources list the given numbers first, then one result per row except the last; rows hold two
 * operand slots, an operation and a result. A step runs: pick the first number, land,
 * choose_operation, pick the second number, land, then judge. Each accepted pick starts a Move
 * that arrive and land finish, and no other pick is taken while one moves. Program-filled rows
 * receive their steps in judge and are revealed part by part by the show_program_ calls. erase and
 * continue_after_error return used numbers to the board.
 */
#include "puzzle/step_entry.h"

#include <algorithm>
#include <utility>

namespace quorvex {

StepEntry::StepEntry(int number_count, std::vector<bool> program_rows)
    : number_count_(number_count)
    , sources_(static_cast<std::size_t>(number_count + std::max<int>(0, static_cast<int>(program_rows.size()) - 1)))
    , rows_(program_rows.size())
{
    for (std::size_t r = 0; r < rows_.size(); ++r)
        rows_[r].filled_by_program = program_rows[r];
    // An empty list leaves every value 0 and nothing present.
    deal({});
}

void StepEntry::deal(const std::vector<int>& numbers)
{
    for (int i = 0; i < source_count(); ++i) {
        NumberSource& s = source_at(i);
        s = NumberSource{};
        // Extra numbers past number_count_ are ignored; a shorter list leaves the remaining values
        // at 0.
        if (i < number_count_ && i < static_cast<int>(numbers.size()))
            s.value = numbers[static_cast<std::size_t>(i)];
    }
    restart();
}

void StepEntry::restart()
{
    for (int i = 0; i < source_count(); ++i) {
        NumberSource& s = source_at(i);
        // Results are wiped because every row is cleared. Given numbers keep their value and
        // present flag, so numbers already placed stay on the board.
        if (is_result(i)) {
            s = NumberSource{};
        } else {
            s.available = true;
            s.used_in_row = -1;
            s.clickable = false;
        }
    }
    for (int r = 0; r < row_count(); ++r) {
        reset_row(r);
        row_at(r).titled = false;
    }
    current_row_ = 0;
    clicks_in_step_ = 0;
    operand_waiting_ = false;
    moving_.reset();
    erase_offered_ = false;
    ended_ = false;
}

void StepEntry::place_number(int index)
{
    source_at(index).present = true;
}

void StepEntry::set_numbers_open(bool open)
{
    for (int i = 0; i < source_count(); ++i) {
        NumberSource& s = source_at(i);
        // Only given numbers that are present and unused open; results never become clickable
        // through this call.
        s.clickable = open && !is_result(i) && s.present && s.available;
    }
}

int StepEntry::result_source(int row) const
{
    // With 3 rows, rows 0 and 1 map to number_count_ and number_count_ + 1. Row 2 and row -1 both
    // give no_source, which give_back relies on for row 0.
    if (row < 0 || row >= row_count() - 1)
        return no_source;
    return number_count_ + row;
}

bool StepEntry::usable_in(int source, int row) const
{
    // Row k's result is source number_count_ + k. With 4 numbers, source 5 (row 1's result) may go
    // into row 2 but not into row 1.
    return !is_result(source) || source - number_count_ < row;
}

bool StepEntry::error_showing() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const StepRow& r) { return r.error_shown; });
}

bool StepEntry::operation_buttons_showing() const
{
    return std::any_of(rows_.begin(), rows_.end(), [](const StepRow& r) { return r.buttons_shown; });
}

bool StepEntry::row_started(int row) const
{
    // After end_problem every row counts as started; otherwise the row must be behind the current
    // one or have its first slot filled.
    return ended_ || current_row_ > row || rows_[static_cast<std::size_t>(row)].sources[0] != no_source;
}

PickOutcome StepEntry::pick(int source, bool busy)
{
    NumberSource& picked = source_at(source);
    if (!picked.present)
        return {PickVerdict::absent};
    const bool result = is_result(source);
    // A result refuses while an error shows before anything else; a given
    // number first says that it is used.
    if (result && error_showing())
        return {PickVerdict::error_showing};
    if (!picked.available)
        return {operand_waiting_ ? PickVerdict::used_while_waiting : PickVerdict::used};
    if (error_showing())
        return {PickVerdict::error_showing};
    if (busy || moving_)
        return {PickVerdict::busy};
    if (!picked.clickable)
        return {result || operation_buttons_showing() ? PickVerdict::not_now_operations : PickVerdict::not_now};

    picked.clickable = false;
    // On the first click of a step, the given numbers stop being clickable. operand_waiting_ stays
    // set until choose_operation clears it.
    if (clicks_in_step_++ == 0) {
        operand_waiting_ = true;
        for (int i = 0; i < number_count_; ++i)
            source_at(i).clickable = false;
    }
    // A second click before an operation is chosen is refused. The count drops back to one, so the
    // first number still stands.
    if (clicks_in_step_ == 2 && operand_waiting_) {
        clicks_in_step_ = 1;
        return {PickVerdict::no_operation_yet, current_row_};
    }

    StepRow& row = row_at(current_row_);
    PickOutcome outcome{PickVerdict::first_number, current_row_};
    if (clicks_in_step_ == 2 && row.operation == Operation::divides) {
        outcome.first_row_division = current_row_ == 0;
        if (outcome.first_row_division)
            erase_offered_ = false;
        // The division is tested before anything moves. With 12 in the first slot and 5 picked,
        // the row is cleared and the 12 becomes available again.
        if (!divides_evenly(row.operands[0], picked.value)) {
            // The row starts again: its first number comes back.
            clicks_in_step_ = 0;
            // The sources are copied before reset_row clears them, so give_back still knows what
            // to return.
            const std::array<int, 2> placed = row.sources;
            reset_row(current_row_);
            // reset_row clears panel_shown, so it is set again to keep the row's panel visible.
            row.panel_shown = true;
            give_back(current_row_, placed);
            erase_offered_ = false;
            outcome.verdict = PickVerdict::uneven_division;
            return outcome;
        }
    }

    const int slot = clicks_in_step_ - 1;
    moving_ = Move{source, current_row_, slot};
    // Every source closes during the slide; choose_operation or judge offers numbers again
    // afterwards.
    for (NumberSource& s : sources_)
        s.clickable = false;
    picked.available = false;
    picked.used_in_row = current_row_;
    row.sources[static_cast<std::size_t>(slot)] = source;
    row.operands[static_cast<std::size_t>(slot)] = picked.value;
    // The first slot titles the row; the second ends the pair of clicks, so the next pick starts a
    // fresh step.
    if (slot == 0) {
        row.titled = true;
    } else {
        clicks_in_step_ = 0;
        outcome.verdict = PickVerdict::second_number;
    }
    return outcome;
}

bool StepEntry::choose_operation(int row_index, Operation operation)
{
    StepRow& row = row_at(row_index);
    if (!row.buttons_shown)
        return false;
    operand_waiting_ = false;
    row.panel_shown = true;
    row.operation = operation;
    row.buttons_shown = false;
    // Numbers are offered for current_row_, whichever row_index the buttons belonged to.
    offer_usable_numbers(current_row_);
    return true;
}

void StepEntry::arrive()
{
    // Only the slot shows here; the move stays pending until land clears it.
    if (moving_)
        row_at(moving_->row).slot_shown[static_cast<std::size_t>(moving_->slot)] = true;
}

std::optional<StepResult> StepEntry::land()
{
    if (!moving_)
        return std::nullopt;
    const Move move = *moving_;
    moving_.reset();
    StepRow& row = row_at(move.row);
    // After the first slot there is nothing to compute: the operation buttons and erase are
    // offered instead.
    if (move.slot == 0) {
        row.buttons_shown = true;
        erase_offered_ = true;
        return std::nullopt;
    }
    const StepResult step = complete_step(row.operands[0], row.operation.value_or(Operation::plus), row.operands[1]);
    row.operands = {step.first, step.second};
    // When complete_step reports it swapped the operands, the sources swap as well, so each slot's
    // source matches its operand.
    if (step.swapped)
        std::swap(row.sources[0], row.sources[1]);
    row.result = step.result;
    const int own = result_source(move.row);
    if (own != no_source) {
        NumberSource& result = source_at(own);
        // The result becomes present and available but not clickable; judge offers it when the
        // next row opens.
        result = NumberSource{step.result, true, true, -1, false};
    }
    erase_offered_ = false;
    return step;
}

void StepEntry::judge(StepVerdict verdict, const std::vector<EnteredStep>& program_steps)
{
    const int judged = current_row_;
    switch (verdict) {
    // A wrong step only flags the error and returns, so program steps passed with it are not
    // placed.
    case StepVerdict::wrong:
        row_at(judged).error_shown = true;
        return;
    case StepVerdict::accepted:
        // The current row moves on only when the next row is the player's; numbers are offered for
        // the next row either way. solved moves nothing.
        if (judged + 1 < row_count() && !row(judged + 1).filled_by_program) {
            current_row_ = judged + 1;
            row_at(current_row_).titled = true;
        }
        offer_usable_numbers(judged + 1);
        break;
    case StepVerdict::solved:
        break;
    }
    // Program steps fill the rows after the judged one in order; steps beyond the last row are
    // dropped.
    for (std::size_t k = 0; k < program_steps.size() && judged + 1 + static_cast<int>(k) < row_count(); ++k) {
        const EnteredStep& step = program_steps[k];
        const int r = judged + 1 + static_cast<int>(k);
        row_at(r).program_step = step;
        // Its result is on the board once shown, for a later program step.
        const int own = result_source(r);
        if (own != no_source)
            source_at(own) = NumberSource{step.result, false, true, -1, false};
        for (int used : step.sources) {
            if (used == no_source)
                continue;
            NumberSource& held = source_at(used);
            held.available = false;
            held.clickable = false;
            held.used_in_row = r;
            // The flag stays until show_program_operand shows this number in its slot.
            held.held_for_program = true;
        }
    }
}

void StepEntry::show_program_title(int row)
{
    row_at(row).titled = true;
}

void StepEntry::show_program_panel(int row)
{
    row_at(row).panel_shown = true;
}

void StepEntry::show_program_operand(int row_index, int slot)
{
    StepRow& row = row_at(row_index);
    // Rows without a program step are left as they are.
    if (!row.program_step)
        return;
    const auto k = static_cast<std::size_t>(slot);
    const int source = row.program_step->sources[k];
    row.sources[k] = source;
    row.operands[k] = k == 0 ? row.program_step->first : row.program_step->second;
    row.slot_shown[k] = true;
    if (source != no_source)
        source_at(source).held_for_program = false;
}

void StepEntry::show_program_operation(int row)
{
    if (row_at(row).program_step)
        row_at(row).operation = row_at(row).program_step->operation;
}

void StepEntry::show_program_result(int row)
{
    if (!row_at(row).program_step)
        return;
    row_at(row).result = row_at(row).program_step->result;
    const int own = result_source(row);
    if (own != no_source)
        source_at(own).present = true;
}

std::optional<int> StepEntry::erase()
{
    if (!erase_offered_)
        return std::nullopt;
    const int row = current_row_;
    const std::array<int, 2> placed = row_at(row).sources;
    reset_row(row);
    // Erase is offered only between landing the first number and picking the second, so only the
    // first slot's source needs returning.
    give_back(row, {placed[0], no_source});
    clicks_in_step_ = 0;
    operand_waiting_ = false;
    erase_offered_ = false;
    return row;
}

bool StepEntry::continue_after_error(int row)
{
    if (!row_at(row).error_shown)
        return false;
    clicks_in_step_ = 0;
    operand_waiting_ = false;
    const std::array<int, 2> used = row_at(row).sources;
    reset_row(row);
    // Both slots are returned, since an error comes after a complete step.
    give_back(row, used);
    return true;
}

void StepEntry::end_problem()
{
    ended_ = true;
    // Every row's error is cleared and every source closes, so after the problem ends pick can
    // only refuse.
    for (NumberSource& s : sources_)
        s.clickable = false;
    for (StepRow& r : rows_)
        r.error_shown = false;
    erase_offered_ = false;
}

void StepEntry::hide_row_frame(int row)
{
    row_at(row).titled = false;
    row_at(row).panel_shown = false;
}

std::vector<Holder> StepEntry::available() const
{
    std::vector<Holder> holders;
    // Listed in source order: given numbers first, then results.
    for (int i = 0; i < source_count(); ++i)
        if (source(i).present && source(i).available)
            holders.push_back({i, source(i).value});
    return holders;
}

std::vector<EnteredStep> StepEntry::completed_rows() const
{
    std::vector<EnteredStep> steps;
    for (const StepRow& r : rows_) {
        // Collection stops at the first row without a result or operation, so later rows are never
        // counted past a gap.
        if (!r.result || !r.operation)
            break;
        steps.push_back({r.sources, *r.operation, r.operands[0], r.operands[1], *r.result});
    }
    return steps;
}

void StepEntry::make_available(int source)
{
    // make_available leaves clickable alone; offer_usable_numbers decides that separately.
    if (source == no_source)
        return;
    NumberSource& s = source_at(source);
    s.available = true;
    s.used_in_row = -1;
}

// Every available number that may go into `row` gets the hand pointer.
void StepEntry::offer_usable_numbers(int row)
{
    for (int i = 0; i < source_count(); ++i)
        if (usable_in(i, row) && source(i).available)
            source_at(i).clickable = true;
}

void StepEntry::reset_row(int row_index)
{
    StepRow& row = row_at(row_index);
    const bool titled = row.titled;
    const bool program = row.filled_by_program;
    // The row's title and whether the program fills it survive the reset; its own result source
    // leaves the board.
    row = StepRow{};
    row.titled = titled;
    row.filled_by_program = program;
    const int own = result_source(row_index);
    if (own != no_source)
        source_at(own).present = false;
}

// The row's numbers, and the result of the row before, are available again.
void StepEntry::give_back(int row, const std::array<int, 2>& sources)
{
    // For row 0 this asks for row -1, which gives no_source and so frees nothing.
    make_available(result_source(row - 1));
    for (int s : sources)
        make_available(s);
    offer_usable_numbers(current_row_);
}

}  // namespace quorvex
