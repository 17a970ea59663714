/*
 * Implements the test fakes: tickers that fire only when `FakeTime::advance` moves the clock, a
 * scripted random source, and recorders for sound cues and dialogs. Each `FakeTicker` adds itself
 * to its `FakeTime` when built and removes itself when destroyed, so `tickers_` holds only live
 * tickers in the order they were made. `advance` repeatedly picks the earliest due active ticker,
 * moves the clock to its due time, reschedules it and runs its callback, until nothing is due by
 * the end time.
 */
#include "fakes.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace quorvex::testing {

class FakeTicker final : public Ticker {
public:
    FakeTicker(FakeTime& time, int interval_ms, std::function<void()> on_tick)
        : time_(time), interval_(interval_ms), on_tick_(std::move(on_tick))
    {
        time_.add(this);
    }
    ~FakeTicker() override { time_.remove(this); }

    void start() override
    {
        active_ = true;
        // The first tick falls one interval from now: at 250 ms with a 100 ms interval, it is due
        // at 350 ms.
        due_ms_ = time_.now_ms() + interval_;
    }
    void start_in(int first_ms) override
    {
        // A ticker told to keep every tick goes on as it was.
        if (time_.keeps_every_tick && active_)
            return;
        active_ = true;
        due_ms_ = time_.now_ms() + first_ms;
    }
    void stop() override { active_ = false; }
    bool is_active() const override { return active_; }
    int interval_ms() const override { return interval_; }

    FakeTime& time_;
    int interval_;
    std::function<void()> on_tick_;
    bool active_ = false;
    long long due_ms_ = 0;
    long long fired_ = 0;
};

std::unique_ptr<Ticker> FakeTime::make_ticker(int interval_ms, std::function<void()> on_tick)
{
    return std::make_unique<FakeTicker>(*this, interval_ms, std::move(on_tick));
}

void FakeTime::add(FakeTicker* ticker)
{
    tickers_.push_back(ticker);
}

void FakeTime::remove(FakeTicker* ticker)
{
    tickers_.erase(std::remove(tickers_.begin(), tickers_.end(), ticker), tickers_.end());
}

std::vector<int> FakeTime::running_intervals() const
{
    std::vector<int> intervals;
    for (const FakeTicker* ticker : tickers_)
        if (ticker->active_)
            intervals.push_back(ticker->interval_);
    return intervals;
}

long long FakeTime::ticks_fired(int interval_ms) const
{
    long long fired = 0;
    for (const FakeTicker* ticker : tickers_)
        if (ticker->interval_ == interval_ms)
            fired += ticker->fired_;
    return fired;
}

void FakeTime::advance(long long ms)
{
    const long long end = now_ms_ + ms;
    for (;;) {
        // The earliest due tick; among equals the ticker made first fires first.
        FakeTicker* next = nullptr;
        for (FakeTicker* ticker : tickers_)
            if (ticker->active_ && ticker->due_ms_ <= end && (!next || ticker->due_ms_ < next->due_ms_))
                next = ticker;
        if (!next)
            break;
        now_ms_ = next->due_ms_;
        // The next due time is set before the callback runs, so a callback that calls `start`,
        // `start_in` or `stop` overrides it. From 0 ms, `advance(350)` with a 100 ms ticker fires
        // at 100, 200 and 300 ms.
        next->due_ms_ += next->interval_;
        ++next->fired_;
        auto callback = next->on_tick_;  // the tick may destroy its ticker
        callback();
    }
    // The clock always ends at `end`, even when the last tick fired earlier or none fired.
    now_ms_ = end;
}

double ScriptedRandom::uniform()
{
    if (script.empty())
        return fallback;
    const double value = script.front();
    script.pop_front();
    return value;
}

// With value 3 and n 4, the pushed uniform is 2.5 / 4 = 0.625.
void ScriptedRandom::push_draw(int value, int n)
{
    if (value < 1 || value > n)
        throw std::invalid_argument("draw out of range");
    // The middle of the value's slice of [0, 1).
    push((value - 0.5) / n);
}

int FakeSound::count(Cue cue) const
{
    return static_cast<int>(std::count(played.begin(), played.end(), cue));
}

void FakeDialogs::information(const QString& title, const QString& text)
{
    shown.push_back({Kind::information, title, text});
}

void FakeDialogs::exclamation(const QString& title, const QString& text)
{
    shown.push_back({Kind::exclamation, title, text});
}

bool FakeDialogs::ask_yes_no(const QString& title, const QString& text)
{
    // The question is recorded even when the answer defaults to No.
    shown.push_back({Kind::question, title, text});
    if (answers.empty())
        return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
}

}  // namespace quorvex::testing
