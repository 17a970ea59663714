#include "puzzle/solution_finder.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// What the Solutions window computes when it opens: every solution of a
// problem, or the explanation of one without a solution.
const std::vector<std::vector<int>> sets = {
    {3, 4, 12},
    {2, 5, 9, 11},
    {2, 3, 5, 8, 13},
};

void find_all_solutions(benchmark::State& state)
{
    const std::vector<int>& numbers = sets[static_cast<std::size_t>(state.range(0)) - 3];
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvex::find_solutions(numbers, 24));
}
BENCHMARK(find_all_solutions)->DenseRange(3, 5)->ArgName("numbers")->Unit(benchmark::kMicrosecond);

// The explanation enumerates every way with and without fractions, whatever
// the target, so its cost hardly depends on whether a solution exists.
void explanation(benchmark::State& state)
{
    const std::vector<int>& numbers = sets[static_cast<std::size_t>(state.range(0)) - 3];
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvex::explain_no_solution(numbers, 50));
}
BENCHMARK(explanation)->DenseRange(3, 5)->ArgName("numbers")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
