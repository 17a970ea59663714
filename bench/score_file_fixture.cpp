/*
 * Builds and reads the score files that the benchmarks share. write_score_file draws every record
 * from an engine with a fixed seed, so the same count always yields the same bytes.
 * score_file_folder gives each count its own folder under the temporary directory, named after
 * this process's id, and writes the file only when it is not there yet. sized_read loads a whole
 * file into one buffer sized by fstat.
 */
#include "score_file_fixture.h"

#include "records/score_file.h"

#include <array>
#include <fstream>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace bench {

void write_score_file(const std::filesystem::path& directory, long count)
{
    static constexpr std::array<const char*, 8> first_names{"Ann", "Bo", "Carla", "Dev", "Emil", "Fatima", "Gus",
                                                            "Hanna"};
    static constexpr std::array<const char*, 5> last_names{"Smith", "Okafor", "Lindqvist", "Nguyen", "Garcia"};
    static constexpr std::array<int, 6> hint_delays{5, 15, 15, 25, 60, 1000};
    std::mt19937 engine(20260101);
    std::filesystem::create_directories(directory);
    std::ofstream out(directory / quorvex::score_file_name, std::ios::binary | std::ios::trunc);
    std::string buffer;
    for (long i = 0; i < count; ++i) {
        // who runs 0..39: the first name is who % 8 and the last is who / 8, e.g. 13 gives "Fatima
        // Okafor", so forty players.
        const auto who = static_cast<std::size_t>(engine() % 40);
        quorvex::ProblemRecord record;
        record.player = std::string(first_names[who % 8]) + ' ' + last_names[who / 8];
        record.date = "03-14-2026";
        // Draws 0..17, minus 5, so game numbers run from -5 to 12.
        record.game = static_cast<int>(engine() % 18) - 5;
        record.time_trial = engine() % 3 == 0;
        record.score = static_cast<int>(engine() % 1300);
        // 15 is listed twice, so it is drawn twice as often as each other delay.
        record.hint_delay = hint_delays[engine() % hint_delays.size()];
        buffer += quorvex::format_record(record);
        // Flushing past 1 MiB keeps memory bounded even for a million records.
        if (buffer.size() > (1 << 20)) {
            out << buffer;
            buffer.clear();
        }
    }
    out << buffer;
}

std::filesystem::path score_file_folder(long count)
{
    const auto directory =
        std::filesystem::temp_directory_path() / ("quorvex_bench_" + std::to_string(::getpid())) / std::to_string(count);
    if (!std::filesystem::exists(directory / quorvex::score_file_name))
        write_score_file(directory, count);
    return directory;
}

RawBytes sized_read(const std::filesystem::path& file)
{
    RawBytes bytes;
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return bytes;
    struct stat status {};
    if (::fstat(fd, &status) == 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        bytes.data.reset(new char[size]);
        // read() may return fewer bytes than asked, so it loops; on error or end of file it stops,
        // and size keeps the bytes read so far.
        while (bytes.size < size) {
            const ssize_t n = ::read(fd, bytes.data.get() + bytes.size, size - bytes.size);
            if (n <= 0)
                break;
            bytes.size += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return bytes;
}

}  // namespace bench
