#include "records/score_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>

namespace quorvex {

namespace {

constexpr std::string_view line_end = "\r\n";
constexpr std::string_view true_flag = "#TRUE#";
constexpr std::string_view false_flag = "#FALSE#";

// Numbers in the file are 16-bit, as the old format stored them.
constexpr int smallest_number = std::numeric_limits<std::int16_t>::min();
constexpr int largest_number = std::numeric_limits<std::int16_t>::max();

bool fits_a_number_field(int value)
{
    return value >= smallest_number && value <= largest_number;
}

// Windows-1252 0x80..0x9F; the five unassigned bytes map to the C1 control of
// the same value, as Windows itself does.
constexpr std::array<char32_t, 32> windows_1252_high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void append_utf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string windows_1252_to_utf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F)
            append_utf8(out, windows_1252_high[byte - 0x80]);
        else
            append_utf8(out, byte);  // Latin-1 for the rest
    }
    return out;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        char32_t smallest = 0;
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            smallest = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            smallest = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            smallest = 0x10000;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(length) > text.size())
            return false;
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(length);
    }
    return true;
}

struct Field {
    std::string_view text;
    bool quoted = false;
};

// Splits at commas outside quotation marks; nothing when a quote is left
// open or stray text follows a closing quote.
std::optional<std::vector<Field>> split_fields(std::string_view line)
{
    std::vector<Field> fields;
    std::size_t at = 0;
    for (;;) {
        Field field;
        if (at < line.size() && line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            field = {line.substr(at + 1, close - at - 1), true};
            at = close + 1;
            if (at < line.size() && line[at] != ',')
                return std::nullopt;
        } else {
            const std::size_t comma = std::min(line.find(',', at), line.size());
            field = {line.substr(at, comma - at), false};
            if (field.text.find('"') != std::string_view::npos)
                return std::nullopt;
            at = comma;
        }
        fields.push_back(field);
        if (at >= line.size())
            return fields;
        ++at;  // past the comma
    }
}

std::optional<int> number_field(const Field& field)
{
    if (field.quoted || field.text.empty())
        return std::nullopt;
    int value = 0;
    const char* first = field.text.data();
    const char* last = first + field.text.size();
    const auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last || !fits_a_number_field(value))
        return std::nullopt;
    return value;
}

std::optional<bool> flag_field(const Field& field)
{
    if (field.quoted)
        return std::nullopt;
    if (field.text == true_flag)
        return true;
    if (field.text == false_flag)
        return false;
    return std::nullopt;
}

bool text_can_be_stored(std::string_view text)
{
    return text.find_first_of("\"\r\n") == std::string_view::npos && is_valid_utf8(text);
}

bool record_can_be_stored(const ProblemRecord& record)
{
    return text_can_be_stored(record.player) && text_can_be_stored(record.date) && fits_a_number_field(record.game)
           && fits_a_number_field(record.score) && fits_a_number_field(record.hint_delay);
}

std::filesystem::path score_file_path(const std::filesystem::path& directory)
{
    return directory / score_file_name;
}

// True when the file holds bytes after its last line end: a write that was
// cut short. Such a line must be ended before anything else goes after it.
bool ends_in_a_torn_line(const std::filesystem::path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return false;
    const auto size = std::filesystem::file_size(file, error);
    if (error || size == 0)
        return false;
    std::ifstream in(file, std::ios::binary);
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    return in && last != '\n';
}

}  // namespace

std::string format_date(CalendarDate date)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", date.month, date.day, date.year);
    return text;
}

std::string format_record(const ProblemRecord& record)
{
    std::string line;
    line += '"';
    line += record.player;
    line += "\",\"";
    line += record.date;
    line += "\",";
    line += std::to_string(record.game);
    line += ',';
    line += record.time_trial ? true_flag : false_flag;
    line += ',';
    line += std::to_string(record.score);
    line += ',';
    line += std::to_string(record.hint_delay);
    line += line_end;
    return line;
}

std::optional<ProblemRecord> parse_record(std::string_view line)
{
    const auto fields = split_fields(line);
    if (!fields || fields->size() != 6)
        return std::nullopt;
    const auto game = number_field((*fields)[2]);
    const auto time_trial = flag_field((*fields)[3]);
    const auto score = number_field((*fields)[4]);
    const auto hint_delay = number_field((*fields)[5]);
    if (!game || !time_trial || !score || !hint_delay)
        return std::nullopt;
    ProblemRecord record;
    record.player = std::string((*fields)[0].text);
    record.date = std::string((*fields)[1].text);
    record.game = *game;
    record.time_trial = *time_trial;
    record.score = *score;
    record.hint_delay = *hint_delay;
    return record;
}

bool name_can_be_stored(std::string_view name)
{
    return text_can_be_stored(name);
}

bool ensure_score_file(const std::filesystem::path& directory)
{
    // Opening for appending creates a missing file and leaves an existing one
    // as it is.
    std::ofstream out(score_file_path(directory), std::ios::binary | std::ios::app);
    if (!out.is_open())
        return false;
    out.close();
    return !out.fail();
}

bool append_record(const std::filesystem::path& directory, const ProblemRecord& record)
{
    // A record that could not be read back would be lost silently.
    if (!record_can_be_stored(record))
        return false;
    const std::filesystem::path file = score_file_path(directory);
    std::string bytes = format_record(record);
    if (ends_in_a_torn_line(file))
        bytes.insert(0, line_end);
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out.is_open())
        return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    const bool written = out.good();
    out.close();
    return written && !out.fail();
}

std::vector<ProblemRecord> read_all_records(const std::filesystem::path& directory)
{
    std::vector<ProblemRecord> records;
    const std::filesystem::path file = score_file_path(directory);
    std::error_code error;
    // A directory opens like a file here, and reading it throws.
    if (!std::filesystem::is_regular_file(file, error))
        return records;
    std::string content;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in.is_open())
            return records;
        content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    } catch (const std::ios_base::failure&) {
        return records;  // unreadable: no records, and the program goes on
    }
    std::size_t start = 0;
    // An editor may have put a byte-order mark before the first record.
    if (content.rfind("\xEF\xBB\xBF", 0) == 0)
        start = 3;
    // Only lines ended by LF count: a last line without one is a torn write.
    for (std::size_t end = content.find('\n'); end != std::string::npos;
         start = end + 1, end = content.find('\n', start)) {
        std::string_view line(content.data() + start, end - start);
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        std::optional<ProblemRecord> record;
        if (is_valid_utf8(line))
            record = parse_record(line);
        else
            record = parse_record(windows_1252_to_utf8(line));
        if (record)
            records.push_back(std::move(*record));
    }
    return records;
}

}  // namespace quorvex
