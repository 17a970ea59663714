// Kills a process that appends records, at random moments, and checks that
// the score file keeps every acknowledged record, that no torn line is ever
// read as a record and that earlier records are untouched.
//
//   crash_test [--kills N] [--seed S] [--folder DIR]
//
// Every 20 kills a fresh file starts, so each check reads a file of bounded
// size. Exit status 0 when every check held.
#include "records/score_file.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

using namespace quorvex;

namespace {

constexpr int kills_per_file = 20;
constexpr std::uint32_t append_failed = 0xFFFFFFFF;

// Record i of a run. One in three has a long name, so that its write crosses
// page boundaries and a kill can land in the middle of it.
ProblemRecord expected_record(std::uint32_t i)
{
    std::string name = "Player " + std::to_string(i);
    if (i % 3 == 1)
        name += " " + std::string(4000 + (i * 131) % 28000, static_cast<char>('a' + i % 26));
    return {name, "12-12-2026", static_cast<int>(i % 18) - 5, i % 2 == 1, static_cast<int>(i % 30000),
            5 + 5 * static_cast<int>(i % 12)};
}

std::string read_file(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The child: appends records from `first` on, acknowledging each on `ack`
// once append_record has returned true, until it is killed.
[[noreturn]] void append_until_killed(const std::filesystem::path& folder, std::uint32_t first, int ack)
{
    for (std::uint32_t i = first;; ++i) {
        const bool ok = append_record(folder, expected_record(i));
        const std::uint32_t message = ok ? i : append_failed;
        if (::write(ack, &message, sizeof message) != static_cast<ssize_t>(sizeof message) || !ok)
            ::_exit(2);
    }
}

struct Options {
    int kills = 1000;
    unsigned seed = 0;
    std::filesystem::path folder;
};

Options parse_options(int argc, char** argv)
{
    Options options;
    options.seed = static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        if (flag == "--kills")
            options.kills = std::atoi(argv[i + 1]);
        else if (flag == "--seed")
            options.seed = static_cast<unsigned>(std::strtoul(argv[i + 1], nullptr, 10));
        else if (flag == "--folder")
            options.folder = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: crash_test [--kills N] [--seed S] [--folder DIR]\n");
            std::exit(2);
        }
    }
    return options;
}

const char* program_path = "crash_test";

int fail(const Options& options, int kill, const std::string& what)
{
    std::fprintf(stderr, "crash test: FAILED after kill %d: %s\n  again with the same delays: %s --kills %d --seed %u\n",
                 kill, what.c_str(), program_path, options.kills, options.seed);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    program_path = argv[0];
    Options options = parse_options(argc, argv);
    const bool own_folder = options.folder.empty();
    if (own_folder) {
        std::string pattern = (std::filesystem::temp_directory_path() / "quorvex_crash_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            return fail(options, 0, "no temporary folder");
        options.folder = pattern;
    }
    std::mt19937 random(options.seed);
    // Up to 4 ms between the start of a child and its end: a few dozen appends.
    std::uniform_int_distribution<int> delay_us(0, 4000);

    long long acknowledged_total = 0;
    long long records_total = 0;
    int torn_tails = 0;
    std::uint32_t next = 0;
    std::uint32_t acknowledged = 0;  // records 0..acknowledged-1 of this file were acknowledged
    const auto file = options.folder / score_file_name;

    for (int kill = 1; kill <= options.kills; ++kill) {
        if ((kill - 1) % kills_per_file == 0) {
            records_total += next;
            std::filesystem::remove(file);
            next = 0;
            acknowledged = 0;
        }
        int pipe_ends[2];
        if (::pipe(pipe_ends) != 0)
            return fail(options, kill, "no pipe");
        const pid_t child = ::fork();
        if (child < 0)
            return fail(options, kill, "no fork");
        if (child == 0) {
            ::close(pipe_ends[0]);
            append_until_killed(options.folder, next, pipe_ends[1]);
        }
        ::close(pipe_ends[1]);
        ::usleep(static_cast<useconds_t>(delay_us(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        std::uint32_t message = 0;
        while (::read(pipe_ends[0], &message, sizeof message) == static_cast<ssize_t>(sizeof message)) {
            if (message == append_failed)
                return fail(options, kill, "an append failed");
            if (message != acknowledged)
                return fail(options, kill, "acknowledgements out of order");
            ++acknowledged;
            ++acknowledged_total;
        }
        ::close(pipe_ends[0]);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
            return fail(options, kill, "the appending process ended by itself");

        const std::vector<ProblemRecord> records = read_all_records(options.folder);
        if (records.size() < acknowledged)
            return fail(options, kill,
                        std::to_string(acknowledged - records.size()) + " acknowledged records lost");
        // At most the one record being written when the kill came, complete
        // but not yet acknowledged.
        if (records.size() > acknowledged + 1)
            return fail(options, kill, "more records than were written");
        std::string whole_lines;
        for (std::uint32_t i = 0; i < records.size(); ++i) {
            const ProblemRecord expected = expected_record(i);
            if (!(records[i] == expected))
                return fail(options, kill, "record " + std::to_string(i) + " reads back changed");
            whole_lines += format_record(expected);
        }
        // Byte for byte: the records, then at most the start of the next one.
        const std::string bytes = read_file(file);
        if (bytes.compare(0, whole_lines.size(), whole_lines) != 0)
            return fail(options, kill, "the file's records differ from those written");
        const std::string tail = bytes.substr(std::min(bytes.size(), whole_lines.size()));
        if (!tail.empty()) {
            ++torn_tails;
            const std::string next_line = format_record(expected_record(static_cast<std::uint32_t>(records.size())));
            if (tail.size() >= next_line.size() || next_line.compare(0, tail.size(), tail) != 0)
                return fail(options, kill, "the file ends in bytes that no write began");
        }
        next = static_cast<std::uint32_t>(records.size());
        acknowledged = next;  // an unacknowledged record that made it is kept
    }
    records_total += next;
    if (own_folder)
        std::filesystem::remove_all(options.folder);
    std::printf("crash test: %d kills, %lld records acknowledged, 0 lost, %lld in the files, %d torn tails "
                "left by a kill and cut by the next append (seed %u)\n",
                options.kills, acknowledged_total, records_total, torn_tails, options.seed);
    return 0;
}
