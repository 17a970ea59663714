#pragma once

#include "app/services.h"

#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace quorvex::testing {

// Fake clock and timers: time stands still until advance() moves it, firing
// every due tick in time order on the way.
class FakeTime final : public Clock, public TimerFactory {
public:
    double seconds() const override { return static_cast<double>(now_ms_) / 1000.0; }
    CalendarDate today() const override { return date; }
    std::unique_ptr<Ticker> make_ticker(int interval_ms, std::function<void()> on_tick) override;

    // Moves the clock by ms, firing due ticks in order.
    void advance(long long ms);
    long long now_ms() const { return now_ms_; }
    // The intervals of the tickers running now, in the order they were made.
    std::vector<int> running_intervals() const;
    // How often the tickers of this interval have fired so far.
    long long ticks_fired(int interval_ms) const;

    // A running ticker asked to sleep until a later tick ticks on at its
    // interval instead: the program as it was before it let timers sleep.
    bool keeps_every_tick = false;

    CalendarDate date{2026, 12, 12};

private:
    friend class FakeTicker;
    void add(class FakeTicker* ticker);
    void remove(class FakeTicker* ticker);

    long long now_ms_ = 0;
    std::vector<class FakeTicker*> tickers_;
};

// Plays back a script of uniforms; past its end it repeats `fallback`.
class ScriptedRandom final : public Random {
public:
    double uniform() override;
    void reseed() override { ++reseeds; }

    // Queue uniforms that make draw(random, n) return the given value.
    void push_draw(int value, int n);
    void push(double uniform) { script.push_back(uniform); }

    std::deque<double> script;
    double fallback = 0.0;
    int reseeds = 0;
};

class FakeSound final : public Sound {
public:
    void play(Cue cue) override { played.push_back(cue); }
    void beep() override { ++beeps; }
    void clear() { played.clear(); beeps = 0; }
    int count(Cue cue) const;

    std::vector<Cue> played;
    int beeps = 0;
};

class FakeDialogs final : public Dialogs {
public:
    enum class Kind { information, exclamation, question };
    struct Shown {
        Kind kind;
        QString title;
        QString text;
    };
    void information(const QString& title, const QString& text) override;
    void exclamation(const QString& title, const QString& text) override;
    bool ask_yes_no(const QString& title, const QString& text) override;

    std::vector<Shown> shown;
    // Answers for the Yes/No questions, in order; No once they run out.
    std::deque<bool> answers;
};

class FakeProgramEnd final : public ProgramEnd {
public:
    void end_now() override { ++ended; }
    int ended = 0;
};

}  // namespace quorvex::testing
