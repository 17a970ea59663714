#include "records/score_file.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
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
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
// The reader's buffer: big enough for few reads, small enough to stay in cache.
constexpr std::size_t read_block_size = 64 * 1024;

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

void windows_1252_to_utf8(std::string_view text, std::string& out)
{
    out.clear();
    out.reserve(text.size() * 3);
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte <= 0x9F)
            append_utf8(out, windows_1252_high[byte - 0x80]);
        else
            append_utf8(out, byte);  // Latin-1 for the rest
    }
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool is_valid_utf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            // Plain ASCII, nearly every byte of the file, eight at a time.
            std::uint64_t eight = 0;
            while (i + sizeof eight <= text.size()) {
                std::memcpy(&eight, text.data() + i, sizeof eight);
                if (eight & 0x8080808080808080ULL)
                    break;
                i += sizeof eight;
            }
            if (i < text.size() && static_cast<unsigned char>(text[i]) < 0x80)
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

// What the line scanner stops at. A byte of none of these is plain text.
enum ByteClass : unsigned char {
    comma_byte = 1,
    quote_byte = 2,
    line_break_byte = 4,  // CR or LF
    high_byte = 8,        // not ASCII: the line's encoding is still to be checked
};

constexpr std::array<unsigned char, 256> byte_classes = [] {
    std::array<unsigned char, 256> classes{};
    classes[','] = comma_byte;
    classes['"'] = quote_byte;
    classes['\r'] = line_break_byte;
    classes['\n'] = line_break_byte;
    for (std::size_t byte = 0x80; byte < classes.size(); ++byte)
        classes[byte] = high_byte;
    return classes;
}();

// The first byte at or after `at` of a class in `stop` other than a high
// byte; high bytes on the way are noted. The caller guarantees a CR or LF
// ahead, so there is no bounds check: a large file is mostly this loop.
const char* scan(const char* at, unsigned char stop, bool& has_high_bytes)
{
    for (;;) {
        unsigned char found = 0;
        while ((found = byte_classes[static_cast<unsigned char>(*at)] & (stop | high_byte)) == 0)
            ++at;
        if (found != high_byte)
            return at;
        has_high_bytes = true;
        ++at;
    }
}

// Decimal digits after an optional minus and nothing else, as std::from_chars
// takes them, within 16 bits.
std::optional<int> number_field(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Past the 16-bit range it only has to stay out of it.
        value = std::min(value * 10 + (c - '0'), largest_number + 2);
    }
    if (negative)
        value = -value;
    if (!fits_a_number_field(value))
        return std::nullopt;
    return value;
}

std::optional<bool> flag_field(std::string_view text)
{
    if (text == true_flag)
        return true;
    if (text == false_flag)
        return false;
    return std::nullopt;
}

// Reads the line [begin, end). *end must be a CR or LF, and the caller checks
// the encoding when `has_high_bytes` comes back set (the scan has then looked
// at every byte). Fields are split at commas outside quotation marks; a quote
// left open, text after a closing quote, a quote inside an unquoted field, a
// CR or LF inside the line, or other than six fields is damage. So is a record
// the writer would refuse: the quotes keep quotation marks out of the texts,
// and the numbers are 16-bit as they are read.
std::optional<RecordView> parse_line(const char* begin, const char* end, bool& has_high_bytes)
{
    constexpr std::size_t field_count = 6;
    // Left uninitialised: clearing them for every line of a large file costs
    // about as much as splitting it. Each is set before it is read.
    const char* starts[field_count];
    const char* stops[field_count];
    bool quoted = false;  // any of the number and flag fields
    const char* at = begin;
    for (std::size_t count = 0;; ++count) {
        if (count == field_count)
            return std::nullopt;  // a seventh field
        if (*at == '"') {
            const char* close = scan(at + 1, quote_byte | line_break_byte, has_high_bytes);
            if (*close != '"')
                return std::nullopt;  // never closed, or a line break inside
            starts[count] = at + 1;
            stops[count] = close;
            quoted = quoted || count >= 2;
            at = close + 1;
            if (at != end && *at != ',')
                return std::nullopt;
        } else {
            const char* stop = scan(at, comma_byte | quote_byte | line_break_byte, has_high_bytes);
            if (*stop == '"' || (*stop != ',' && stop != end))
                return std::nullopt;
            starts[count] = at;
            stops[count] = stop;
            at = stop;
        }
        if (at == end) {
            if (count + 1 != field_count)
                return std::nullopt;
            break;
        }
        ++at;  // past the comma
    }
    if (quoted)
        return std::nullopt;
    auto text = [&](std::size_t field) {
        return std::string_view(starts[field], static_cast<std::size_t>(stops[field] - starts[field]));
    };
    const auto game = number_field(text(2));
    const auto time_trial = flag_field(text(3));
    const auto score = number_field(text(4));
    const auto hint_delay = number_field(text(5));
    if (!game || *game < smallest_game || *game > largest_game || !time_trial || !score || !hint_delay)
        return std::nullopt;
    return RecordView{text(0), text(1), *game, *time_trial, *score, *hint_delay};
}

bool text_can_be_stored(std::string_view text)
{
    for (const char c : text)
        if (c == '"' || c == '\r' || c == '\n')
            return false;
    return is_valid_utf8(text);
}

bool view_can_be_stored(const RecordView& record)
{
    return text_can_be_stored(record.player) && text_can_be_stored(record.date) && record.game >= smallest_game
           && record.game <= largest_game && fits_a_number_field(record.score)
           && fits_a_number_field(record.hint_delay);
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

ProblemRecord record_of(const RecordView& view)
{
    return {std::string(view.player), std::string(view.date), view.game, view.time_trial, view.score,
            view.hint_delay};
}

bool record_can_be_stored(const ProblemRecord& record)
{
    return view_can_be_stored(view_of(record));
}

std::optional<ProblemRecord> parse_record(std::string_view line)
{
    // The scan needs a line end after the line.
    std::string ended(line);
    ended += '\n';
    bool has_high_bytes = false;
    const char* begin = ended.data();
    const std::optional<RecordView> view = parse_line(begin, begin + line.size(), has_high_bytes);
    // Only the texts can hold bytes above ASCII; the writer takes UTF-8 alone.
    if (!view || (has_high_bytes && !(is_valid_utf8(view->player) && is_valid_utf8(view->date))))
        return std::nullopt;
    return record_of(*view);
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

bool for_each_record(const std::filesystem::path& directory, const std::function<void(const RecordView&)>& use)
{
    const FileDescriptor fd = open_regular_file(score_file_path(directory), O_RDONLY);
    if (!fd.is_open())
        return false;
    std::string buffer(read_block_size, '\0');
    std::string converted;
    // buffer[begin, end) holds what is read and not yet looked at.
    std::size_t begin = 0;
    std::size_t end = 0;
    bool at_start = true;
    bool at_end = false;
    while (!at_end) {
        // The line not finished yet moves to the front; a line longer than
        // the buffer makes it grow.
        if (begin > 0) {
            std::memmove(buffer.data(), buffer.data() + begin, end - begin);
            end -= begin;
            begin = 0;
        }
        if (end == buffer.size())
            buffer.resize(buffer.size() * 2);
        const ssize_t n = ::read(fd.get(), buffer.data() + end, buffer.size() - end);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;  // unreadable: the program goes on without records
        at_end = n == 0;
        end += static_cast<std::size_t>(n);
        if (at_start) {
            if (end < byte_order_mark.size() && !at_end)
                continue;
            // An editor may have put a byte-order mark before the first record.
            if (std::string_view(buffer.data(), end).starts_with(byte_order_mark))
                begin = byte_order_mark.size();
            at_start = false;
        }
        // Only lines ended by LF count: a last line without one is a torn write.
        while (const void* found = std::memchr(buffer.data() + begin, '\n', end - begin)) {
            const auto stop = static_cast<std::size_t>(static_cast<const char*>(found) - buffer.data());
            const char* line = buffer.data() + begin;
            const char* line_end = buffer.data() + stop;
            begin = stop + 1;
            while (line_end > line && line_end[-1] == '\r')
                --line_end;
            bool has_high_bytes = false;
            std::optional<RecordView> record = parse_line(line, line_end, has_high_bytes);
            // A line that is not UTF-8 was written by an older program in
            // Windows-1252. Converting changes no ASCII byte, so a line that
            // failed before any high byte fails converted too.
            if (has_high_bytes && !is_valid_utf8({line, static_cast<std::size_t>(line_end - line)})) {
                windows_1252_to_utf8({line, static_cast<std::size_t>(line_end - line)}, converted);
                converted += '\n';
                const char* text = converted.data();
                record = parse_line(text, text + converted.size() - 1, has_high_bytes);
            }
            if (record)
                use(*record);
        }
    }
    return true;
}

std::vector<ProblemRecord> read_all_records(const std::filesystem::path& directory)
{
    std::vector<ProblemRecord> records;
    if (!for_each_record(directory, [&records](const RecordView& record) { records.push_back(record_of(record)); }))
        records.clear();
    return records;
}

}  // namespace quorvex
