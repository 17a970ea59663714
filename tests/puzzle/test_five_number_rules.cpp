// The five-number generator and step checks, without a display: the draws a
// deal makes, its first hint, the first-step check with its second hint, the
// program's later steps, and seeded deals on every level against a count of
// our own and a player who follows the hints.

#include "brute_force.h"
#include "finite_random.h"
#include "puzzle/five_number_checks.h"
#include "puzzle/five_number_generator.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <deque>
#include <optional>
#include <set>
#include <stdexcept>
#include <vector>

using namespace quorvex;
using namespace quorvex::testing;
using Five = std::array<int, 5>;
using Ways = std::array<int, 51>;

Q_DECLARE_METATYPE(Five)
Q_DECLARE_METATYPE(std::optional<std::string>)

namespace {

// ------------------------------------------------------------ our own count

// Every value a tree of steps reaches, over all operations; `bounded` drops
// results above 50, as the game drops them inside a solution.
std::vector<int> over(const std::vector<int>& left, const std::vector<int>& right, Brute rules, bool bounded)
{
    std::vector<int> values;
    for (int x : left)
        for (int y : right)
            for (int r : step_results(x, y, rules))
                if (!bounded || r <= 50)
                    values.push_back(r);
    return values;
}

std::vector<int> one(int value)
{
    return {value};
}

// The ways to each value 1..50 of the three shapes the game counts, each with
// the position conditions it is counted under (positions 1..5, i < j first).
Ways count_ways(const Five& n, Brute rules)
{
    Ways ways{};
    const auto add = [&](const std::vector<int>& finals) {
        for (int v : finals)
            if (v >= 1 && v <= 50)
                ++ways[v];
    };
    std::array<int, 5> pos{1, 2, 3, 4, 5};
    do {
        const int i = pos[0], j = pos[1], k = pos[2], l = pos[3], m = pos[4];
        if (i > j)
            continue;
        const auto v = [&](int p) { return one(n[static_cast<std::size_t>(p - 1)]); };
        const std::vector<int> ab = over(v(i), v(j), rules, true);
        // ((a with b) with c) with (d with e)
        if (l < m && l + m >= 6 && 2 * k >= i + j)
            add(over(over(ab, v(k), rules, true), over(v(l), v(m), rules, true), rules, false));
        // ((a with b) with (c with d)) with e
        if (k < l && m >= 3 && i + j <= k + l)
            add(over(over(ab, over(v(k), v(l), rules, true), rules, true), v(m), rules, false));
        // (a with b) with ((c with d) with e)
        if (k < l && k + l <= 2 * m && i + j <= 6)
            add(over(ab, over(over(v(k), v(l), rules, true), v(m), rules, true), rules, false));
    } while (std::next_permutation(pos.begin(), pos.end()));
    return ways;
}

bool target_of_level(int level, int ways, int easy)
{
    switch (level) {
    case 1:
        return ways > 0;
    case 2:
        return ways >= 6 && easy == 0;
    case 3:
        return ways > 0 && easy == 0;
    default:
        return ways >= 1 && ways <= 4 && easy == 0;
    }
}

// ------------------------------------------------------------ reading hints

int value_of(char letter, const Five& n)
{
    if (letter < 'A' || letter > 'E')
        throw std::logic_error(std::string("no such letter: ") + letter);
    return n[static_cast<std::size_t>(letter - 'A')];
}

// The step a hint names: its two operands (letters, or 'R' for the bracketed
// first step), and its value after " = ".
struct Named {
    char first = 0;
    char operation = 0;
    char second = 0;
    int value = 0;
};

Named read_hint(std::string text, const std::string& prefix)
{
    if (text.rfind(prefix, 0) != 0)
        throw std::logic_error("no prefix: " + text);
    text = text.substr(prefix.size());
    const std::size_t equals = text.find(" =  ");
    if (equals == std::string::npos)
        throw std::logic_error("no value: " + text);
    Named named;
    named.value = std::stoi(text.substr(equals + 4));
    std::string step = text.substr(0, equals);
    const std::size_t open = step.find('(');
    if (open != std::string::npos)
        step = step.substr(0, open) + 'R' + step.substr(step.find(')') + 1);
    if (step.size() != 5 || step[1] != ' ' || step[3] != ' ')
        throw std::logic_error("not one step: " + text);
    named.first = step[0];
    named.operation = step[2];
    named.second = step[4];
    return named;
}

}  // namespace

class TestFiveNumberRules : public QObject {
    Q_OBJECT
private slots:
    void first_hints_name_the_recorded_step_the_last_true_reading_wins_data()
    {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("j");
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("q");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("hint");
        QTest::newRow("sum") << 1 << 3 << 4 << 9 << 13 << " HINT   A + C =  13";
        QTest::newRow("4 - 2 is also 4 / 2") << 1 << 2 << 2 << 4 << 2 << " HINT   B / A =  2";
        QTest::newRow("1 x 7 is also 7 / 1") << 1 << 2 << 1 << 7 << 7 << " HINT   B / A =  7";
        QTest::newRow("lower-case x") << 2 << 5 << 3 << 11 << 33 << " HINT   B x E =  33";
        QTest::newRow("difference") << 3 << 4 << 6 << 8 << 2 << " HINT   D - C =  2";
    }
    void first_hints_name_the_recorded_step_the_last_true_reading_wins()
    {
        QFETCH(int, i);
        QFETCH(int, j);
        QFETCH(int, p);
        QFETCH(int, q);
        QFETCH(int, result);
        QFETCH(QString, hint);
        QCOMPARE(QString::fromStdString(five_number::first_step_hint({i, j, p, q, result})), hint);
    }

    // Five draws from 1..18, a repeat drawn again, then the reseed and the
    // target's draw among the level's candidates.
    void a_deal_takes_its_draws_in_order_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("chosen");  // S, from 1
        for (int level = 1; level <= 4; ++level) {
            QTest::addRow("level %d, first candidate", level) << level << 1;
            QTest::addRow("level %d, third candidate", level) << level << 3;
        }
    }
    void a_deal_takes_its_draws_in_order()
    {
        QFETCH(int, level);
        QFETCH(int, chosen);
        const Five numbers{1, 4, 6, 8, 13};
        const Brute rules = level == 1 ? Brute::level_one : Brute::general;
        const Ways ways = count_ways(numbers, rules);
        const Ways easy = count_ways(numbers, Brute::level_one);
        std::vector<int> candidates;
        for (int v = 1; v <= 50; ++v)
            if (target_of_level(level, ways[v], easy[v]))
                candidates.push_back(v);
        QVERIFY(static_cast<int>(candidates.size()) >= chosen);

        std::deque<double> script;
        for (int value : {6, 4, 6, 13, 4, 1, 8})
            script.push_back(uniform_for(value, 18));
        script.push_back(uniform_for(chosen, static_cast<int>(candidates.size())));
        testing::FiniteRandom random(script);
        const five_number::Deal deal = five_number::deal_problem(level, random);
        QVERIFY(random.used_up());
        QCOMPARE(deal.numbers, numbers);
        QCOMPARE(deal.target, candidates.at(static_cast<std::size_t>(chosen - 1)));
    }

    void an_attempt_without_a_candidate_is_drawn_again()
    {
        // 6, 9, 11, 14, 17 have no level-2 target; 2, 3, 7, 12, 17 have one.
        const auto candidates = [](const Five& n) {
            const Ways ways = count_ways(n, Brute::general);
            const Ways easy = count_ways(n, Brute::level_one);
            std::vector<int> found;
            for (int v = 1; v <= 50; ++v)
                if (target_of_level(2, ways[v], easy[v]))
                    found.push_back(v);
            return found;
        };
        QVERIFY(candidates({6, 9, 11, 14, 17}).empty());
        const std::vector<int> second = candidates({2, 3, 7, 12, 17});
        QCOMPARE(second.size(), std::size_t(1));

        std::deque<double> script;
        for (int value : {17, 6, 9, 14, 11, 2, 3, 7, 12, 17})
            script.push_back(uniform_for(value, 18));
        script.push_back(0.0);
        testing::FiniteRandom random(script);
        const five_number::Deal deal = five_number::deal_problem(2, random);
        QVERIFY(random.used_up());
        QCOMPARE(deal.numbers, (Five{2, 3, 7, 12, 17}));
        QCOMPARE(deal.target, second.front());
    }

    void the_first_step_check_finds_a_way_on_and_names_it_data()
    {
        QTest::addColumn<Five>("numbers");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("target");
        QTest::addColumn<std::optional<std::string>>("hint");
        const Five fib{2, 3, 5, 8, 13};
        using Hint = std::optional<std::string>;
        QTest::newRow("8 x 5 is a wrong start") << fib << 8 << 5 << 40 << 40 << Hint();
        QTest::newRow("13 + 2: pattern d, D - B") << fib << 13 << 2 << 15 << 40 << Hint("HINT  D - B =  5");
        QTest::newRow("8 x 2: pattern a, bracketed") << fib << 8 << 2 << 16 << 40 << Hint("HINT  (D X A) X B =  48");
        // 1 with E first: 13 - 1 = 12, and 12 x (8 - 5) = 36.
        QTest::newRow("the larger number before the bracket") << fib << 3 << 2 << 1 << 36
                                                             << Hint("HINT  E - (B - A) =  12");
        // 104 is past the first phase; the second finds 104 / 2 = 52, 52 - 3 x 5 = 37.
        QTest::newRow("a first result of 51 or more") << fib << 13 << 8 << 104 << 37
                                                      << Hint("HINT  (E X D) / A =  52");
    }
    void the_first_step_check_finds_a_way_on_and_names_it()
    {
        QFETCH(Five, numbers);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, result);
        QFETCH(int, target);
        QFETCH(std::optional<std::string>, hint);
        QCOMPARE(five_number::check_first_step(numbers, first, second, result, target), hint);
    }

    void the_program_finishes_from_the_second_step_larger_value_first()
    {
        // 2, 3, 5, 8, 13 and 40 after 13 + 2 = 15 and 8 - 3 = 5: C, the first
        // result and the second are left; C and the second result both hold 5.
        const std::vector<Holder> left{{2, 5}, {5, 15}, {6, 5}};
        const auto later = five_number::check_second_step(left, 7, 40);
        QVERIFY(later);
        QCOMPARE(later->third.sources, (std::array<int, 2>{2, 6}));
        QCOMPARE(later->third.operation, Operation::times);
        QCOMPARE((std::array<int, 3>{later->third.first, later->third.second, later->third.result}),
                 (std::array<int, 3>{5, 5, 25}));
        QCOMPARE(later->fourth.sources, (std::array<int, 2>{7, 5}));
        QCOMPARE(later->fourth.operation, Operation::plus);
        QCOMPARE((std::array<int, 3>{later->fourth.first, later->fourth.second, later->fourth.result}),
                 (std::array<int, 3>{25, 15, 40}));
        QVERIFY(later->third_takes_the_smallest);

        // (a with b) then c: the title waits for the reveal.
        const auto first_pair = five_number::check_second_step({{0, 2}, {5, 10}, {6, 9}}, 7, 21);
        QVERIFY(first_pair);
        QCOMPARE(first_pair->third.sources, (std::array<int, 2>{5, 6}));
        QVERIFY(!first_pair->third_takes_the_smallest);

        // A third result past 50, found only by the second pass: 12 x 11 - 90.
        const auto large = five_number::check_second_step({{1, 11}, {2, 12}, {6, 90}}, 7, 42);
        QVERIFY(large);
        QCOMPARE(large->third.sources, (std::array<int, 2>{2, 1}));
        QCOMPARE(large->third.result, 132);
        QCOMPARE(large->fourth.sources, (std::array<int, 2>{7, 6}));
        QCOMPARE(large->fourth.operation, Operation::minus);

        QVERIFY(!five_number::check_second_step({{0, 1}, {5, 2}, {6, 4}}, 7, 50));
    }

    // Seeded deals against our own count and a player who takes the hints:
    // the numbers, the counts of the three shapes under both rules, the
    // level's target rule, a first hint the check accepts, a second hint
    // that leaves three values reaching the target, and a fourth step that
    // ends on it.
    void seeded_deals_keep_their_promises_data()
    {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= 4; ++level)
            QTest::addRow("level %d", level) << level;
    }
    void seeded_deals_keep_their_promises()
    {
        QFETCH(int, level);
        const int deals = 100;
        const Brute rules = level == 1 ? Brute::level_one : Brute::general;
        SeededRandom random(5150u + static_cast<unsigned>(level));
        for (int d = 0; d < deals; ++d) {
            const five_number::Deal deal = five_number::deal_problem(level, random);
            const Five& n = deal.numbers;
            QVERIFY(std::is_sorted(n.begin(), n.end()));
            QVERIFY(std::adjacent_find(n.begin(), n.end()) == n.end());
            QVERIFY(n.front() >= 1 && n.back() <= 18);

            const Ways ways = count_ways(n, rules);
            const Ways easy = count_ways(n, Brute::level_one);
            QCOMPARE(five_number::enumerate(n, level == 1 ? Rules::level_one : Rules::general).ways, ways);
            QCOMPARE(five_number::enumerate(n, Rules::level_one).ways, easy);
            QVERIFY2(target_of_level(level, ways[deal.target], easy[deal.target]),
                     qPrintable(QString::number(deal.target)));

            // The first hint, taken: a step of two given numbers, accepted.
            const Named first = read_hint(deal.hint_text, " HINT   ");
            const int p = value_of(first.first, n);
            const int q = value_of(first.second, n);
            const std::vector<int> results = step_results(p, q, rules);
            QVERIFY(std::find(results.begin(), results.end(), first.value) != results.end());
            const int larger = std::max(p, q);
            const int smaller = std::min(p, q);
            const auto second_hint = five_number::check_first_step(n, larger, smaller, first.value, deal.target);
            QVERIFY2(second_hint, deal.hint_text.c_str());

            // The second hint, taken: its value and the three left reach the target.
            const Named second = read_hint(*second_hint, "HINT  ");
            std::vector<Holder> left{{5, first.value}};
            for (int k = 0; k < 5; ++k)
                if (k != first.first - 'A' && k != first.second - 'A')
                    left.push_back({k, n[static_cast<std::size_t>(k)]});
            for (char used : {second.first, second.second}) {
                const int source = used == 'R' ? 5 : used - 'A';
                const auto at = std::find_if(left.begin(), left.end(), [&](const Holder& h) { return h.source == source; });
                QVERIFY(at != left.end());
                left.erase(at);
            }
            left.push_back({6, second.value});
            std::sort(left.begin(), left.end(), [](const Holder& x, const Holder& y) { return x.source < y.source; });
            std::vector<int> values;
            for (const Holder& h : left)
                values.push_back(h.value);
            QVERIFY(reachable(values, Brute::general, false).count(deal.target));

            // The program's steps end on the target, each larger operand first.
            const auto later = five_number::check_second_step(left, 7, deal.target);
            QVERIFY(later);
            for (const EnteredStep& step : {later->third, later->fourth}) {
                QVERIFY(step.first >= step.second);
                const std::vector<int> made = step_results(step.first, step.second, Brute::general);
                QVERIFY(std::find(made.begin(), made.end(), step.result) != made.end());
            }
            QCOMPARE(later->fourth.result, deal.target);
            QVERIFY(std::find(later->fourth.sources.begin(), later->fourth.sources.end(), 7) !=
                    later->fourth.sources.end());
        }
    }
};

QTEST_MAIN(TestFiveNumberRules)
#include "test_five_number_rules.moc"
