#pragma once

// The puzzle arithmetic written again, independently of the game, for the
// rules tests to check the generators and step checks against; and a seeded
// random source for their property runs.

#include "core/random.h"

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace quorvex::testing {

// The uniform that makes a draw from 1..n give `value`.
inline double uniform_for(int value, int n)
{
    return (value - 0.5) / n;
}

class SeededRandom final : public Random {
public:
    explicit SeededRandom(unsigned seed) : engine_(seed) {}
    double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void reseed() override {}

private:
    std::mt19937 engine_;
};

enum class Brute { general, level_one };

// The results of one step under the rules.
inline std::vector<int> step_results(int a, int b, Brute rules)
{
    const int larger = std::max(a, b);
    const int smaller = std::min(a, b);
    std::vector<int> results{a + b, larger - smaller};
    const bool product_allowed = rules == Brute::general ? a * b < 10000 : smaller <= 2;
    if (product_allowed)
        results.push_back(a * b);
    if (smaller > 0) {
        const bool exact = larger % smaller == 0;
        const bool easy = smaller == 1 || larger == smaller || larger == 2 * smaller ||
                          (smaller == 2 && larger % 2 == 0);
        if (exact && (rules == Brute::general || easy))
            results.push_back(larger / smaller);
    }
    return results;
}

// Every final value 1..50 reachable by combining two values at a time, in any
// order; bounded, no intermediate value may exceed 50.
inline void reach(const std::vector<int>& values, Brute rules, bool bounded, std::set<int>& found)
{
    if (values.size() == 1) {
        if (values[0] >= 1 && values[0] <= 50)
            found.insert(values[0]);
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        for (std::size_t j = i + 1; j < values.size(); ++j) {
            for (int r : step_results(values[i], values[j], rules)) {
                if (bounded && values.size() > 2 && r > 50)
                    continue;
                std::vector<int> rest{r};
                for (std::size_t k = 0; k < values.size(); ++k)
                    if (k != i && k != j)
                        rest.push_back(values[k]);
                reach(rest, rules, bounded, found);
            }
        }
    }
}

inline std::set<int> reachable(const std::vector<int>& values, Brute rules, bool bounded)
{
    std::set<int> found;
    reach(values, rules, bounded, found);
    return found;
}

}  // namespace quorvex::testing
