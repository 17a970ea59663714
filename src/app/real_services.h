#pragma once

#include "app/services.h"

#include <QElapsedTimer>

#include <array>
#include <memory>

class QSoundEffect;
class QUrl;

namespace quorvex {

class SteadyClock final : public Clock {
public:
    SteadyClock();
    double seconds() const override;
    CalendarDate today() const override;

private:
    QElapsedTimer elapsed_;
};

class QtTimerFactory final : public TimerFactory {
public:
    std::unique_ptr<Ticker> make_ticker(int interval_ms, std::function<void()> on_tick) override;
};

// Where a cue's wave file is taken from: the working directory when the file
// is there, else the copy built into the program.
QUrl cue_source(const std::filesystem::path& working_directory, Cue cue);

// One preloaded effect per cue; the wave file in the working directory wins
// over the copy built into the program. One cue plays at a time. The audio
// system starts with the first cue, not with the program, so the first
// window does not wait for it.
class QtSound final : public Sound {
public:
    explicit QtSound(std::filesystem::path working_directory);
    ~QtSound() override;
    void play(Cue cue) override;
    void beep() override;

private:
    void load();

    std::filesystem::path working_directory_;
    bool loaded_ = false;
    std::array<std::unique_ptr<QSoundEffect>, cue_count> effects_;
    QSoundEffect* playing_ = nullptr;
};

class MessageBoxDialogs final : public Dialogs {
public:
    void information(const QString& title, const QString& text) override;
    void exclamation(const QString& title, const QString& text) override;
    bool ask_yes_no(const QString& title, const QString& text) override;
};

class QtProgramEnd final : public ProgramEnd {
public:
    void end_now() override;
};

}  // namespace quorvex
