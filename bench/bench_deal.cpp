#include "core/system_random.h"
#include "puzzle/four_number_generator.h"
#include "puzzle/three_number_generator.h"

#include <benchmark/benchmark.h>

namespace {

// One deal per iteration, as the start button makes it; the problem number
// cycles through a ten-problem game so levels 3 and 4 include their
// unsolvable deals.
template <class DealContext, class Deal>
void deal_per_level(benchmark::State& state, Deal (*deal_problem)(const DealContext&, quorvex::Random&))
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
        const Deal deal = deal_problem({level, false, problem, unsolvable_dealt}, random);
        if (deal.unsolvable)
            ++unsolvable_dealt;
        benchmark::DoNotOptimize(deal);
    }
}

void three_number_deal(benchmark::State& state)
{
    deal_per_level(state, &quorvex::three_number::deal_problem);
}
BENCHMARK(three_number_deal)->DenseRange(1, 4)->ArgName("level");

void four_number_deal(benchmark::State& state)
{
    deal_per_level(state, &quorvex::four_number::deal_problem);
}
BENCHMARK(four_number_deal)->DenseRange(1, 4)->ArgName("level");

// One pass of the four-number enumeration over both shapes of a solution, the
// unit a deal repeats: bounded with either rules, and the unbounded recount.
void four_number_enumeration_pass(benchmark::State& state)
{
    using quorvex::four_number::Rules;
    const Rules rules = state.range(0) == 1 ? Rules::level_one : Rules::general;
    const bool bounded = state.range(1) == 1;
    const std::array<int, 4> numbers{3, 5, 8, 11};
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvex::four_number::enumerate(numbers, rules, bounded));
}
BENCHMARK(four_number_enumeration_pass)->ArgNames({"level_one", "bounded"})->Args({1, 1})->Args({0, 1})->Args({0, 0});

}  // namespace

BENCHMARK_MAIN();
