// Reading the score file happens at start-up, at every returning sign-in and
// at every score summary; a class's file grows for years. Each reading is
// paired with a sized read() of the same bytes, and the append with a bare
// open-write-close of the same line.
#include "score_file_uses.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

namespace {

void add_sizes(benchmark::internal::Benchmark* b)
{
    for (long count = 1000; count <= 1'000'000; count *= 10)
        b->Arg(count);
    b->ArgName("records")->Unit(benchmark::kMillisecond)->UseRealTime();
}

void raw_read(benchmark::State& state)
{
    const auto file = bench::score_file_folder(state.range(0)) / quorvex::score_file_name;
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::sized_read(file));
}
BENCHMARK(raw_read)->Apply(add_sizes);

template <auto reading>
void read_and_use(benchmark::State& state)
{
    const auto directory = bench::score_file_folder(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(reading(directory));
}
BENCHMARK(read_and_use<bench::read_roster>)->Name("read_roster")->Apply(add_sizes);
BENCHMARK(read_and_use<bench::read_summary>)->Name("read_summary")->Apply(add_sizes);
BENCHMARK(read_and_use<bench::read_sign_in>)->Name("read_sign_in")->Apply(add_sizes);

const quorvex::ProblemRecord appended{"Ann Smith", "03-14-2026", 3, false, 1043, 15};

void append_record(benchmark::State& state)
{
    const auto directory = bench::score_file_folder(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvex::append_record(directory, appended));
}
BENCHMARK(append_record)->Unit(benchmark::kMicrosecond)->UseRealTime();

void bare_append(benchmark::State& state)
{
    const auto file = bench::score_file_folder(1000) / "bare.txt";
    const std::string line = quorvex::format_record(appended);
    for (auto _ : state) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
        benchmark::DoNotOptimize(::write(fd, line.data(), line.size()));
        ::close(fd);
    }
}
BENCHMARK(bare_append)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(bench::score_file_folder(1000).parent_path());
    return 0;
}
