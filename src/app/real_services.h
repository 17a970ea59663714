/*
 * Declares the Qt-backed clock, ticker factory, dialogs and program end that implement the
 * interfaces of services.h. Program owns one of each and hands them to the screens through
 * Services; the clock's elapsed timer starts when it is constructed.
 */
#pragma once

#include "app/services.h"

#include <QElapsedTimer>

#include <memory>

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
