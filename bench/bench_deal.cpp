// Dealing problems, level by level, against one pass of the game's
// enumeration over the same numbers; and one reseed of the random generator
// (made at every start click) against that pass. Each deal is timed on its
// own, so every run also reports its mean and 99th percentile in counters.
#include "core/system_random.h"
#include "puzzle/five_number_generator.h"
#include "puzzle/four_number_generator.h"
#include "puzzle/three_number_generator.h"
#include "puzzle/three_number_reach.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Per-operation times of one run, reported as counters in nanoseconds.
class Samples {
public:
    explicit Samples(benchmark::State& state) : state_(state) { times_.reserve(1 << 16); }
    ~Samples()
    {
        if (times_.empty())
            return;
        double sum = 0;
        for (const double t : times_)
            sum += t;
        const auto p99 = times_.begin() + static_cast<std::ptrdiff_t>(times_.size() * 99 / 100);
        std::nth_element(times_.begin(), p99, times_.end());
        state_.counters["mean_ns"] = sum / static_cast<double>(times_.size());
        state_.counters["p99_ns"] = *p99;
    }
    template <class F>
    void time(F&& operation)
    {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(operation());
        times_.push_back(std::chrono::duration<double, std::nano>(Clock::now() - start).count());
    }

private:
    benchmark::State& state_;
    std::vector<double> times_;
};

// A ten-problem game dealt over and over, as the start button deals it, so
// levels with unsolvable problems deal those too. The click reseeds first.
template <class Context, class DealFunction>
auto dealer(DealFunction deal_problem, int level)
{
    return [deal_problem, level, problem = 0, unsolvable_dealt = 0](quorvex::Random& random) mutable {
        if (problem == 10)
            problem = unsolvable_dealt = 0;
        random.reseed();
        Context context;
        context.level = level;
        context.problem_number = ++problem;
        if constexpr (requires { context.unsolvable_dealt; })
            context.unsolvable_dealt = unsolvable_dealt;
        auto deal = deal_problem(context, random);
        if constexpr (requires { deal.unsolvable; })
            unsolvable_dealt += deal.unsolvable ? 1 : 0;
        return deal;
    };
}

// One game's rows: deal/<game>/level:L and pass/<game>/level:L. `pass` runs
// one enumeration over a deal's numbers with the rules of its level.
template <class Context, class DealFunction, class PassFunction>
void add_game(const std::string& game, int levels, DealFunction deal_problem, PassFunction pass)
{
    for (int level = 1; level <= levels; ++level) {
        const std::string suffix = "/" + game + "/level:" + std::to_string(level);
        benchmark::RegisterBenchmark(("deal" + suffix).c_str(), [=](benchmark::State& state) {
            quorvex::SystemRandom random;
            auto deal = dealer<Context>(deal_problem, level);
            Samples samples(state);
            for (auto _ : state)
                samples.time([&] { return deal(random); });
        });
        benchmark::RegisterBenchmark(("pass" + suffix).c_str(), [=](benchmark::State& state) {
            quorvex::SystemRandom random;
            auto deal = dealer<Context>(deal_problem, level);
            std::vector<decltype(deal(random))> deals;
            for (int i = 0; i < 1000; ++i)
                deals.push_back(deal(random));
            std::size_t next = 0;
            Samples samples(state);
            for (auto _ : state) {
                samples.time([&] { return pass(deals[next], level); });
                next = next + 1 == deals.size() ? 0 : next + 1;
            }
        });
    }
}

void reseed(benchmark::State& state)
{
    quorvex::SystemRandom random;
    Samples samples(state);
    for (auto _ : state)
        samples.time([&] {
            random.reseed();
            return 0;
        });
}
BENCHMARK(reseed);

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

// The five-number generator takes its level alone.
struct FiveNumberContext {
    int level = 1;
    int problem_number = 0;
};

quorvex::five_number::Deal deal_five_numbers(const FiveNumberContext& context, quorvex::Random& random)
{
    return quorvex::five_number::deal_problem(context.level, random);
}

}  // namespace

int main(int argc, char** argv)
{
    namespace three = quorvex::three_number;
    namespace four = quorvex::four_number;
    // One line per game.
    add_game<three::DealContext>("three_number", 4, three::deal_problem,
                                 [](const three::Deal& d, int) { return three::enumerate(d.numbers, false); });
    add_game<four::DealContext>("four_number", 4, four::deal_problem, [](const four::Deal& d, int level) {
        return four::enumerate(d.numbers, level == 1 ? four::Rules::level_one : four::Rules::general, true);
    });
    namespace five = quorvex::five_number;
    add_game<FiveNumberContext>("five_number", 4, deal_five_numbers, [](const five::Deal& d, int level) {
        return five::enumerate(d.numbers, level == 1 ? quorvex::Rules::level_one : quorvex::Rules::general);
    });

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
