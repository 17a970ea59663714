/*
 * Unit tests for the core helpers: caption formatting, rounding, drawing from a Random, the 64-bit
 * twister, fade colours, sound cue file names, fake time and the tick script. Data-driven cases
 * pair a `_data` slot, which adds columns and rows, with a slot of the same name that fetches one
 * row at a time. The tests build no widgets, so QTEST_GUILESS_MAIN runs them without a GUI.
 */
#include "core/captions.h"
#include "core/fade.h"
#include "core/random.h"
#include "core/sound.h"
#include "core/system_random.h"
#include "core/tick_script.h"
#include "core/twister.h"
#include "fakes.h"

#include <QtTest>

#include <random>
#include <set>

using namespace quorvex;

class TestCore : public QObject {
    Q_OBJECT
private slots:
    void captions_data()
    {
        QTest::addColumn<long long>("value");
        QTest::addColumn<QString>("blank");
        QTest::addColumn<QString>("plain_form");
        // with_blank puts a blank where a minus sign would stand, so 125 becomes " 125" and -5
        // stays "-5"; plain never adds the blank.
        QTest::newRow("positive") << 125LL << " 125" << "125";
        QTest::newRow("zero") << 0LL << " 0" << "0";
        QTest::newRow("negative") << -5LL << "-5" << "-5";
    }
    void captions()
    {
        QFETCH(long long, value);
        QFETCH(QString, blank);
        QFETCH(QString, plain_form);
        QCOMPARE(QString::fromStdString(with_blank(value)), blank);
        QCOMPARE(QString::fromStdString(plain(value)), plain_form);
        QCOMPARE(QString::fromStdString("Score " + with_blank(value)), "Score " + blank);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<long long>("rounded");
        QTest::addColumn<long long>("whole");
        // round_half_even sends exact halves to the even neighbour, so 12.5 gives 12 and 1.5 gives
        // 2, while whole_part rounds down, so -2.5 gives -3 and -0.4 gives -1.
        QTest::newRow("12.5 to even") << 12.5 << 12LL << 12LL;
        QTest::newRow("1.5 to even") << 1.5 << 2LL << 1LL;
        QTest::newRow("25 halved") << 12.5 << 12LL << 12LL;
        QTest::newRow("18.75") << 18.75 << 19LL << 18LL;
        QTest::newRow("22.9") << 22.9 << 23LL << 22LL;
        QTest::newRow("0.5") << 0.5 << 0LL << 0LL;
        QTest::newRow("-2.5") << -2.5 << -2LL << -3LL;
        QTest::newRow("-0.4") << -0.4 << 0LL << -1LL;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(long long, rounded);
        QFETCH(long long, whole);
        QCOMPARE(round_half_even(value), rounded);
        QCOMPARE(whole_part(value), whole);
    }

    // draw(random, n) scales the uniform value by n, keeps the whole part and adds one. For
    // example, 0.2499 * 4 = 0.9996 gives 1, 0.25 * 4 = 1.0 gives 2, and 0.999999 * 4 = 3.999996
    // gives 4.
    void draw_is_whole_part_plus_one()
    {
        testing::ScriptedRandom random;
        random.script = {0.0, 0.2499, 0.25, 0.999999};
        QCOMPARE(draw(random, 4), 1);
        QCOMPARE(draw(random, 4), 1);
        QCOMPARE(draw(random, 4), 2);
        QCOMPARE(draw(random, 4), 4);
        for (int value = 1; value <= 7; ++value) {
            // push_draw queues a uniform value that draw(random, 7) turns back into `value`, for
            // each of 1 to 7.
            random.push_draw(value, 7);
            QCOMPARE(draw(random, 7), value);
        }
    }

    // Fifty reseeds, each followed by four draws in [0, 1), must give fifty different sequences:
    // the set would hold fewer if any two sequences matched.
    void two_reseeds_in_a_row_differ()
    {
        SystemRandom random;
        std::set<std::vector<double>> sequences;
        for (int i = 0; i < 50; ++i) {
            random.reseed();
            std::vector<double> sequence;
            for (int k = 0; k < 4; ++k) {
                const double u = random.uniform();
                QVERIFY(u >= 0.0 && u < 1.0);
                sequence.push_back(u);
            }
            sequences.insert(sequence);
        }
        QCOMPARE(sequences.size(), std::size_t(50));
    }

    // The game's twister must give the standard engine's sequence draw for
    // draw: past the lazily worked first round and two full twists after it,
    // for seeds at both ends of the range, and when reseeded part-way through
    // a round (the state left behind must not leak into the new sequence).
    void twister_gives_the_standard_sequence()
    {
        const std::uint64_t seeds[] = {0, 1, 5489, 0x9E3779B97F4A7C15ULL, ~std::uint64_t{0}};
        for (const std::uint64_t seed : seeds) {
            std::mt19937_64 standard(seed);
            Twister64 ours(seed);
            // 312 is the state size of std::mt19937_64, so 3 * 312 + 5 draws cross three
            // regenerations of the state.
            for (int i = 0; i < 3 * 312 + 5; ++i)
                QCOMPARE(ours(), standard());
        }
        Twister64 ours(7);
        // The counts 155 to 157 reseed around the middle of a round, and 311 to 313 reseed on
        // either side of the point where the state is regenerated.
        for (const int drawn : {0, 1, 155, 156, 157, 311, 312, 313, 700}) {
            for (int i = 0; i < drawn; ++i)
                ours();
            const std::uint64_t seed = 1000 + static_cast<std::uint64_t>(drawn);
            ours.seed(seed);
            std::mt19937_64 standard(seed);
            for (int i = 0; i < 2 * 312 + 1; ++i)
                QCOMPARE(ours(), standard());
        }
        // A real distribution reads the same numbers out of both.
        std::mt19937_64 standard(42);
        Twister64 ours_for_doubles(42);
        for (int i = 0; i < 1000; ++i)
            QCOMPARE(std::uniform_real_distribution<double>(0.0, 1.0)(ours_for_doubles),
                     std::uniform_real_distribution<double>(0.0, 1.0)(standard));
    }

    void fade_colours_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("yellow");
        QTest::addColumn<int>("blue");
        QTest::newRow("start") << 0 << 0 << 255;
        QTest::newRow("k1 halves to even") << 1 << 26 << 230;
        QTest::newRow("k3") << 3 << 77 << 178;
        QTest::newRow("k5") << 5 << 128 << 128;
        QTest::newRow("k7") << 7 << 179 << 76;
        QTest::newRow("end") << 10 << 255 << 0;
    }
    void fade_colours()
    {
        QFETCH(int, k);
        QFETCH(int, yellow);
        QFETCH(int, blue);
        // The shadow keeps only the blue part of the fade colour at the same step, with red and
        // green at zero.
        QCOMPARE(fade_colour(k), (Rgb{yellow, yellow, blue}));
        QCOMPARE(fade_shadow_colour(k), (Rgb{0, 0, blue}));
    }

    void cue_files_are_the_nineteen_names()
    {
        std::set<std::string_view> names;
        for (Cue cue : all_cues())
            names.insert(cue_file_name(cue));
        // The set holds as many names as there are cues only if no two cues share a file name.
        QCOMPARE(names.size(), std::size_t(cue_count));
        QVERIFY(names.count("Musica.wav"));
        QVERIFY(names.count("5applaus.wav"));
    }

    void fake_time_fires_due_ticks_in_order()
    {
        testing::FakeTime time;
        std::vector<std::string> fired;
        auto fast = time.make_ticker(70, [&] { fired.push_back("70@" + std::to_string(time.now_ms())); });
        auto slow = time.make_ticker(100, [&] { fired.push_back("100@" + std::to_string(time.now_ms())); });
        fast->start();
        slow->start();
        time.advance(210);
        // With tickers at 70 ms and 100 ms, 210 ms of time fires them in order of when each is
        // due: 70, 100, 140, 200, 210.
        const std::vector<std::string> expected{"70@70", "100@100", "70@140", "100@200", "70@210"};
        QCOMPARE(fired, expected);
        QCOMPARE(time.seconds(), 0.21);
        slow->stop();
        // The clock moves from 210 ms to 279 ms, one millisecond short of the fast ticker's next
        // turn at 280 ms, so nothing fires.
        time.advance(69);
        QCOMPARE(fired.size(), expected.size());
    }

    void tick_script_runs_each_action_when_its_counter_comes_up()
    {
        std::vector<int> ran;
        TickScript script({{0, [&] { ran.push_back(0); }},
                           {2, [&] { ran.push_back(2); }},
                           {2, [&] { ran.push_back(20); }},
                           {3, [&] { ran.push_back(3); }}});
        script.tick();  // not started: nothing runs, nothing counts
        QVERIFY(ran.empty() && script.counter() == 0);

        script.start();
        // Trace of the three ticks: the first runs the action at counter 0 and counts to 1; the
        // second finds nothing at 1 and counts to 2; the third runs both counter-2 actions in the
        // order they were listed and counts to 3.
        for (int i = 0; i < 3; ++i)
            script.tick();
        QCOMPARE(ran, (std::vector<int>{0, 2, 20}));
        QCOMPARE(script.counter(), 3);

        // Moved back, it plays that part again.
        script.set_counter(2);
        script.tick();
        QCOMPARE(ran, (std::vector<int>{0, 2, 20, 2, 20}));

        script.stop();
        script.tick();
        QCOMPARE(script.counter(), 3);
        QVERIFY(!script.running());

        // Past its last action it keeps counting, silently.
        script.start();
        for (int i = 0; i < 10; ++i)
            script.tick();
        QCOMPARE(ran.size(), std::size_t(9));
        QCOMPARE(script.counter(), 10);
    }
};

QTEST_GUILESS_MAIN(TestCore)
#include "test_core.moc"
