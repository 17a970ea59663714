#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

namespace bench {

// Who the benchmarks sign in and summarise: a player of the generated file.
inline const std::string returning_player = "Ann Smith";
inline constexpr int summary_game = 2;
inline constexpr bool summary_time_trial = false;

// Writes "math.txt" in `directory` with `count` records of a class of forty
// players, games and modes mixed as they come.
void write_score_file(const std::filesystem::path& directory, long count);

// The records of `count` in a folder of their own under the temporary
// directory, written on first use.
std::filesystem::path score_file_folder(long count);

// What the raw baseline does: the whole file in one sized read() into a
// buffer that nothing else touches. Returns the bytes read.
struct RawBytes {
    std::unique_ptr<char[]> data;
    std::size_t size = 0;
};
RawBytes sized_read(const std::filesystem::path& file);

}  // namespace bench
