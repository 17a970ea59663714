// Reading the whole score file happens at start-up, at every returning
// sign-in and at every score summary; a family's file grows for years.
#include "records/player_history.h"
#include "records/score_file.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

std::filesystem::path file_with_records(int count)
{
    const auto directory = std::filesystem::temp_directory_path() / ("quorvex_bench_" + std::to_string(count));
    std::filesystem::create_directories(directory);
    std::ofstream out(directory / quorvex::score_file_name, std::ios::binary | std::ios::trunc);
    for (int i = 0; i < count; ++i) {
        const quorvex::ProblemRecord record{"Player " + std::to_string(i % 40), "12-13-2026", 1 + i % 12,
                                            i % 3 == 0, 800 + i % 500, 15};
        out << quorvex::format_record(record);
    }
    return directory;
}

void read_all(benchmark::State& state)
{
    const auto directory = file_with_records(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto records = quorvex::read_all_records(directory);
        benchmark::DoNotOptimize(quorvex::roster_from_records(records));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    std::filesystem::remove_all(directory);
}
BENCHMARK(read_all)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void append_one(benchmark::State& state)
{
    const auto directory = file_with_records(1000);
    const quorvex::ProblemRecord record{"Ann Smith", "12-13-2026", 3, false, 1043, 15};
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvex::append_record(directory, record));
    std::filesystem::remove_all(directory);
}
BENCHMARK(append_one)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
