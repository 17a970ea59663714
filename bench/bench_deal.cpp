#include "core/system_random.h"
#include "puzzle/three_number_generator.h"

#include <benchmark/benchmark.h>

namespace {

// One deal per iteration, as the start button makes it; the problem number
// cycles through a ten-problem game so levels 3 and 4 include their
// unsolvable deals.
void deal_problem_per_level(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    quorvex::SystemRandom random;
    int problem = 0;
    int unsolvable_dealt = 0;
    for (auto _ : state) {
        if (problem == 10) {
            problem = 0;
            unsolvable_dealt = 0;
        }
        ++problem;
        const auto deal = quorvex::three_number::deal_problem({level, false, problem, unsolvable_dealt}, random);
        if (deal.unsolvable)
            ++unsolvable_dealt;
        benchmark::DoNotOptimize(deal);
    }
}
BENCHMARK(deal_problem_per_level)->DenseRange(1, 4)->ArgName("level");

}  // namespace

BENCHMARK_MAIN();
