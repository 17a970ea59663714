#pragma once

#include "core/clock.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

inline constexpr const char* score_file_name = "math.txt";

// The games a record can name: -5..-2 basic warm-ups, -1 intermediate, 0
// advanced, 1..12 the puzzle games and levels.
inline constexpr int smallest_game = -5;
inline constexpr int largest_game = 12;

// One line of the score file: one finished game.
struct ProblemRecord {
    std::string player;  // UTF-8
    std::string date;    // "MM-DD-YYYY"
    int game = 0;        // game_number of the finished game
    bool time_trial = false;
    int score = 0;
    int hint_delay = 0;
    friend bool operator==(const ProblemRecord&, const ProblemRecord&) = default;
};

// A record as a reader meets it: the texts are views into the reader's
// buffer, valid only while the record is being looked at.
struct RecordView {
    std::string_view player;
    std::string_view date;
    int game = 0;
    bool time_trial = false;
    int score = 0;
    int hint_delay = 0;
};

inline RecordView view_of(const ProblemRecord& record)
{
    return {record.player, record.date, record.game, record.time_trial, record.score, record.hint_delay};
}

ProblemRecord record_of(const RecordView& view);

// "MM-DD-YYYY".
std::string format_date(CalendarDate date);

// The record as one line of the file, ended by CR LF.
std::string format_record(const ProblemRecord& record);

// A line (without its line end) read back; nothing for a damaged line. A line
// whose record the writer would refuse is damaged.
std::optional<ProblemRecord> parse_record(std::string_view line);

// False for a name that cannot be written so that it reads back (it holds a
// double quotation mark or a line break, or is not valid UTF-8). The writer,
// the reader and the sign-in all go by this one rule.
bool name_can_be_stored(std::string_view name);

// True when the writer takes the record: names and date as above, a game of
// the program, numbers within the file's 16-bit fields.
bool record_can_be_stored(const ProblemRecord& record);

// Creates the score file in `directory` when it is missing; false when it
// cannot be created or is not a regular file. An existing file is left as it is.
bool ensure_score_file(const std::filesystem::path& directory);

// Appends one record (opened, written, closed); false when it could not be
// written, or could not be read back (record_can_be_stored). A failed write
// leaves the file as it was; a torn last line left by a crash is cut off
// first, never completed.
bool append_record(const std::filesystem::path& directory, const ProblemRecord& record);

// Shows `use` every complete, undamaged record in file order, one block of
// the file in memory at a time. False when the file is missing, unreadable or
// not a regular file; a reader that fails part way has shown some records,
// which its caller then drops as if there were none. Never changes the file.
bool for_each_record(const std::filesystem::path& directory, const std::function<void(const RecordView&)>& use);

// Every complete, undamaged record in file order; empty when the file is
// missing, unreadable or not a regular file. Never changes the file.
std::vector<ProblemRecord> read_all_records(const std::filesystem::path& directory);

}  // namespace quorvex
