// The deals of every game and level, seed by seed, against digests recorded
// from the generators before they were sped up: the problems dealt (numbers,
// target, unsolvable flag, hint) and the random draws and reseeds each deal
// consumed. A faster generator must deal the very same games from the very
// same sequence of uniforms, so any change of order, of a rule or of the
// number of draws shows here as a changed digest.

#include "puzzle/five_number_generator.h"
#include "puzzle/four_number_generator.h"
#include "puzzle/number_sets.h"
#include "puzzle/three_number_generator.h"

#include <QtTest>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

using namespace quorvex;

namespace {

constexpr int seeds = 2000;

// A seeded sequence that counts what is taken from it. Reseeding moves it to
// a new sequence that depends on the old one, as a clock reseed would.
class CountingRandom final : public Random {
public:
    explicit CountingRandom(std::uint64_t seed) : state_(seed) {}
    double uniform() override
    {
        ++draws_;
        return static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
    void reseed() override
    {
        ++reseeds_;
        state_ = next() ^ 0x5851F42D4C957F2DULL;
    }
    std::uint64_t draws() const { return draws_; }
    std::uint64_t reseeds() const { return reseeds_; }

private:
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    std::uint64_t state_;
    std::uint64_t draws_ = 0;
    std::uint64_t reseeds_ = 0;
};

// FNV-1a over everything a deal gives and takes.
class Digest {
public:
    void add(std::uint64_t value)
    {
        for (int byte = 0; byte < 8; ++byte) {
            hash_ ^= (value >> (8 * byte)) & 0xFF;
            hash_ *= 0x100000001B3ULL;
        }
    }
    void add(const std::string& text)
    {
        add(text.size());
        for (const char c : text) {
            hash_ ^= static_cast<unsigned char>(c);
            hash_ *= 0x100000001B3ULL;
        }
    }
    template <class Numbers>
    void add_deal(const Numbers& numbers, int target, bool unsolvable, const std::string& hint,
                  const CountingRandom& random)
    {
        for (const int n : numbers)
            add(static_cast<std::uint64_t>(n));
        add(static_cast<std::uint64_t>(target));
        add(unsolvable ? 1 : 0);
        add(hint);
        add(random.draws());
        add(random.reseeds());
    }
    std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325ULL;
};

struct Outcome {
    std::uint64_t digest = 0;
    std::uint64_t draws = 0;
};

// Ten-problem games, one per seed, every other one in combat, so the forced
// unsolvable problems 9 and 10 and both hint prefixes are dealt.
template <class Context, class DealFunction>
Outcome ten_problem_games(int level, DealFunction deal_problem)
{
    Digest digest;
    std::uint64_t draws = 0;
    for (int seed = 0; seed < seeds; ++seed) {
        CountingRandom random(static_cast<std::uint64_t>(seed));
        int unsolvable_dealt = 0;
        for (int problem = 1; problem <= 10; ++problem) {
            const auto deal = deal_problem(Context{level, seed % 2 == 1, problem, unsolvable_dealt}, random);
            unsolvable_dealt += deal.unsolvable ? 1 : 0;
            digest.add_deal(deal.numbers, deal.target, deal.unsolvable, deal.hint_text, random);
        }
        draws += random.draws();
    }
    return {digest.value(), draws};
}

Outcome five_number_games(int level)
{
    Digest digest;
    std::uint64_t draws = 0;
    for (int seed = 0; seed < seeds; ++seed) {
        CountingRandom random(static_cast<std::uint64_t>(seed));
        for (int problem = 1; problem <= 5; ++problem) {
            const five_number::Deal deal = five_number::deal_problem(level, random);
            digest.add_deal(deal.numbers, deal.target, false, deal.hint_text, random);
        }
        draws += random.draws();
    }
    return {digest.value(), draws};
}

bool same_step(const FirstStep& found, const FirstStep& counted)
{
    return found.i == counted.i && found.j == counted.j && found.p == counted.p && found.q == counted.q &&
           found.result == counted.result;
}

template <std::size_t N>
std::vector<std::array<int, N>> all_sets(int largest)
{
    std::vector<std::array<int, N>> sets;
    each_set<N>(largest, [&](const std::array<int, N>& set) { sets.push_back(set); });
    return sets;
}

Outcome play(const QString& game, int level)
{
    if (game == "three")
        return ten_problem_games<three_number::DealContext>(level, three_number::deal_problem);
    if (game == "four")
        return ten_problem_games<four_number::DealContext>(level, four_number::deal_problem);
    return five_number_games(level);
}

}  // namespace

class TestDealEquivalence : public QObject {
    Q_OBJECT
private slots:
    void same_deals_from_the_same_draws_data()
    {
        QTest::addColumn<QString>("game");
        QTest::addColumn<int>("level");
        QTest::addColumn<quint64>("digest");
        QTest::addColumn<quint64>("draws");
        // Recorded from the generators as they were before the tables.
        struct Recorded {
            const char* game;
            int level;
            quint64 digest;
            quint64 draws;
        };
        const Recorded recorded[] = {
            {"three", 1, 0xE970E6984DF7FA66ULL, 107365},
            {"three", 2, 0x201E6BA5651345C7ULL, 256933},
            {"three", 3, 0xD24CCB151B9D86C2ULL, 299970},
            {"three", 4, 0xC3C000DE6C0179ADULL, 687451},
            {"four", 1, 0xA9643709F2E7DEEEULL, 135809},
            {"four", 2, 0x3DD5ED1FD3E850B7ULL, 132556},
            {"four", 3, 0xFCA790F3449638B0ULL, 153327},
            {"four", 4, 0x4B424ACDA4B05106ULL, 154705},
            {"five", 1, 0x7621D304186DE1D8ULL, 66696},
            {"five", 2, 0xBDD7405D9C29A610ULL, 81090},
            {"five", 3, 0x9B2DF726AE88C608ULL, 67855},
            {"five", 4, 0x4046A2B21781AA80ULL, 72583},
        };
        for (const Recorded& r : recorded)
            QTest::addRow("%s-number level %d", r.game, r.level)
                << QString(r.game) << r.level << r.digest << r.draws;
    }
    void same_deals_from_the_same_draws()
    {
        QFETCH(QString, game);
        QFETCH(int, level);
        QFETCH(quint64, digest);
        QFETCH(quint64, draws);
        const Outcome outcome = play(game, level);
        if (outcome.digest != digest || outcome.draws != draws)
            qWarning("%s-number level %d deals digest 0x%llX after %llu draws", qPrintable(game), level,
                     static_cast<unsigned long long>(outcome.digest), static_cast<unsigned long long>(outcome.draws));
        QCOMPARE(outcome.draws, draws);
        QCOMPARE(outcome.digest, digest);
    }

    // Every set a table holds is met once, at its own place.
    void sets_fill_their_tables_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("largest");
        QTest::newRow("three of 1..18") << 3 << 18;
        QTest::newRow("four of 1..12") << 4 << 12;
        QTest::newRow("five of 1..18") << 5 << 18;
    }
    void sets_fill_their_tables()
    {
        QFETCH(int, size);
        QFETCH(int, largest);
        const int count = sets_of(largest, size);
        const auto places = [&](auto sets) {
            std::vector<bool> taken(static_cast<std::size_t>(count));
            for (const auto& set : sets) {
                const int index = set_index(set);
                if (index < 0 || index >= count || taken[static_cast<std::size_t>(index)])
                    return false;
                taken[static_cast<std::size_t>(index)] = true;
            }
            return static_cast<int>(sets.size()) == count;
        };
        bool each_once = false;
        if (size == 3)
            each_once = places(all_sets<3>(largest));
        else if (size == 4)
            each_once = places(all_sets<4>(largest));
        else
            each_once = places(all_sets<5>(largest));
        QVERIFY(each_once);
        QCOMPARE(sets_of(18, 5), five_number::set_count);
        QCOMPARE(sets_of(12, 4), four_number::set_count);
        // Level 1 of the four-number game draws from 1 to 10, whose sets come first.
        QCOMPARE(set_index(std::array<int, 4>{7, 8, 9, 10}), sets_of(10, 4) - 1);
    }

    // The five-number deal looks up what it once counted: the candidates of
    // each level, tabulated when the program is built, and the first step of
    // its target, searched for alone. Both must agree with a full count.
    void five_number_tables_agree_with_the_enumeration()
    {
        int sets = 0;
        for (const auto& n : all_sets<5>(18)) {
            QCOMPARE(five_number::known_candidates[static_cast<std::size_t>(set_index(n))],
                     five_number::candidate_masks(n));
            if (sets++ % 5 != 0)
                continue;
            for (const Rules rules : {Rules::general, Rules::level_one}) {
                const five_number::Reach reach = five_number::enumerate(n, rules);
                for (int v = 1; v <= 50; ++v) {
                    QVERIFY2(same_step(five_number::first_step_to(n, rules, v), reach.first_step[static_cast<std::size_t>(v)]),
                             qPrintable(QString("value %1 of %2 %3 %4 %5 %6")
                                            .arg(v).arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3]).arg(n[4])));
                }
            }
        }
    }

    // The four-number deal looks up what every set reaches, and searches the
    // first step of its target alone.
    void four_number_table_agrees_with_the_enumeration()
    {
        for (const auto& n : all_sets<4>(12)) {
            const four_number::ReachMasks& known = four_number::known_reach[static_cast<std::size_t>(set_index(n))];
            const four_number::ReachMasks counted = four_number::reach_masks(n);
            QCOMPARE(known.level_one, counted.level_one);
            QCOMPARE(known.general, counted.general);
            QCOMPARE(known.unbounded, counted.unbounded);
            for (const Rules rules : {Rules::general, Rules::level_one}) {
                const four_number::Reach reach = four_number::enumerate(n, rules, true);
                for (int v = 1; v <= 50; ++v)
                    QVERIFY2(same_step(four_number::first_step_to(n, rules, v), reach.first_step[static_cast<std::size_t>(v)]),
                             qPrintable(QString("value %1 of %2 %3 %4 %5").arg(v).arg(n[0]).arg(n[1]).arg(n[2]).arg(n[3])));
            }
        }
    }
};

QTEST_MAIN(TestDealEquivalence)
#include "test_deal_equivalence.moc"
