#pragma once

#include "core/clock.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex {

inline constexpr const char* score_file_name = "math.txt";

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

// "MM-DD-YYYY".
std::string format_date(CalendarDate date);

// The record as one line of the file, ended by CR LF.
std::string format_record(const ProblemRecord& record);

// A line (without its line end) read back; nothing for a damaged line.
std::optional<ProblemRecord> parse_record(std::string_view line);

// False for a name that cannot be written so that it reads back (it holds a
// double quotation mark or a line break, or is not valid UTF-8).
bool name_can_be_stored(std::string_view name);

// Creates the score file in `directory` when it is missing; false when it
// cannot be created. An existing file is left as it is.
bool ensure_score_file(const std::filesystem::path& directory);

// Appends one record (opened, written, closed); false when it could not be
// written, or could not be read back (a name as above, a number outside the
// 16-bit range).
bool append_record(const std::filesystem::path& directory, const ProblemRecord& record);

// Every complete, undamaged record in file order; empty when the file is
// missing or unreadable. Never changes the file.
std::vector<ProblemRecord> read_all_records(const std::filesystem::path& directory);

}  // namespace quorvex
