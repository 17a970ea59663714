#include "records/score_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::filesystem::path score_file_path(const std::filesystem::path& directory)
{
    return directory / score_file_name;
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool is_open() const { return fd_ >= 0; }
    // Closes now and says whether the close went well (a network file system
    // may report a lost write only here).
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Opens the score file, but only when it is a regular file: a named pipe
// would block the open (or a later read) for ever, and a device or folder is
// no place for records. O_NONBLOCK keeps the open itself from waiting.
FileDescriptor open_regular_file(const std::filesystem::path& file, int flags)
{
    FileDescriptor fd(::open(file.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0666));
    if (!fd.is_open())
        return fd;
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return FileDescriptor(-1);
    const int file_flags = ::fcntl(fd.get(), F_GETFL);
    if (file_flags == -1 || ::fcntl(fd.get(), F_SETFL, file_flags & ~O_NONBLOCK) == -1)
        return FileDescriptor(-1);
    return fd;
}

std::optional<off_t> size_of(int fd)
{
    struct stat status {};
    if (::fstat(fd, &status) != 0)
        return std::nullopt;
    return status.st_size;
}

// The size of the file up to and including its last line feed: what follows
// is a record whose write was cut short (a crash, a full disk).
std::optional<off_t> size_of_whole_lines(int fd, off_t size)
{
    std::array<char, 4096> block;
    off_t end = size;
    while (end > 0) {
        const off_t start = std::max<off_t>(0, end - static_cast<off_t>(block.size()));
        const auto wanted = static_cast<std::size_t>(end - start);
        std::size_t got = 0;
        while (got < wanted) {
            const ssize_t n = ::pread(fd, block.data() + got, wanted - got, start + static_cast<off_t>(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return std::nullopt;
            got += static_cast<std::size_t>(n);
        }
        for (std::size_t i = wanted; i > 0; --i)
            if (block[i - 1] == '\n')
                return start + static_cast<off_t>(i);
        end = start;
    }
    return 0;
}

bool write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Past a file-size limit the kernel would end the program with SIGXFSZ; with
// the signal ignored the write fails instead, and the player is told.
void ignore_file_size_signal()
{
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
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

bool record_can_be_stored(const ProblemRecord& record)
{
    return text_can_be_stored(record.player) && text_can_be_stored(record.date) && record.game >= smallest_game
           && record.game <= largest_game && fits_a_number_field(record.score)
           && fits_a_number_field(record.hint_delay);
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
    // What the writer would refuse is damage, not a record: a name with a
    // carriage return in it, a game the program does not have.
    if (!record_can_be_stored(record))
        return std::nullopt;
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
    FileDescriptor fd = open_regular_file(score_file_path(directory), O_WRONLY | O_APPEND | O_CREAT);
    return fd.is_open() && fd.close();
}

bool append_record(const std::filesystem::path& directory, const ProblemRecord& record)
{
    // A record that could not be read back would be lost silently.
    if (!record_can_be_stored(record))
        return false;
    ignore_file_size_signal();
    FileDescriptor fd = open_regular_file(score_file_path(directory), O_RDWR | O_APPEND | O_CREAT);
    if (!fd.is_open())
        return false;
    // Another copy of the game in the same folder appends under the same
    // lock, so cutting the file back below never takes its record with it.
    while (::flock(fd.get(), LOCK_EX) != 0)
        if (errno != EINTR)
            return false;
    const std::optional<off_t> size = size_of(fd.get());
    if (!size)
        return false;
    // A torn record left by a crash goes: ending it instead could turn it
    // into a record with a wrong last number.
    const std::optional<off_t> whole = size_of_whole_lines(fd.get(), *size);
    if (!whole || (*whole < *size && ::ftruncate(fd.get(), *whole) != 0))
        return false;
    if (!write_all(fd.get(), format_record(record))) {
        // Nothing of a record that did not fit may stay behind.
        (void)::ftruncate(fd.get(), *whole);
        return false;
    }
    return fd.close();
}

std::vector<ProblemRecord> read_all_records(const std::filesystem::path& directory)
{
    std::vector<ProblemRecord> records;
    const FileDescriptor fd = open_regular_file(score_file_path(directory), O_RDONLY);
    if (!fd.is_open())
        return records;
    std::string content;
    const std::optional<off_t> size = size_of(fd.get());
    content.resize(static_cast<std::size_t>(size.value_or(0)) + 1);
    std::size_t got = 0;
    for (;;) {
        if (got == content.size())
            content.resize(content.size() * 2);  // the file grew meanwhile
        const ssize_t n = ::read(fd.get(), content.data() + got, content.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return records;  // unreadable: no records, and the program goes on
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    content.resize(got);
    std::size_t start = 0;
    // An editor may have put a byte-order mark before the first record.
    if (content.rfind("\xEF\xBB\xBF", 0) == 0)
        start = 3;
    // Only lines ended by LF count: a last line without one is a torn write.
    for (std::size_t end = content.find('\n', start); end != std::string::npos;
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
