/*
 * Qt-backed versions of the clock, ticker factory, message dialogs and program end that the game
 * reaches through its services. The clock counts from its own construction and reads the date from
 * the system. Each ticker wraps one QTimer and calls back on every timeout. Dialogs are modal
 * message boxes over the active window, and ending the program hides every window before leaving
 * the event loop.
 */
#include "app/real_services.h"

#include <QApplication>
#include <QDate>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace quorvex {

SteadyClock::SteadyClock()
{
    elapsed_.start();
}

double SteadyClock::seconds() const
{
    // Nanoseconds to seconds: 1,500,000,000 ns gives 1.5.
    return static_cast<double>(elapsed_.nsecsElapsed()) / 1e9;
}

CalendarDate SteadyClock::today() const
{
    const QDate date = QDate::currentDate();
    return {date.year(), date.month(), date.day()};
}

namespace {

class QtTicker final : public Ticker {
public:
    QtTicker(int interval_ms, std::function<void()> on_tick)
        : interval_ms_(interval_ms)
    {
        timer_.setInterval(interval_ms);
        // A precise timer keeps the interval to the millisecond instead of letting the system
        // round it.
        timer_.setTimerType(Qt::PreciseTimer);
        // The timer is the connection's context, so the callback goes away with the timer.
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, on_tick = std::move(on_tick)] {
            // After a first tick of its own the ticker keeps its interval
            // again, counted from this tick.
            if (timer_.interval() != interval_ms_)
                timer_.setInterval(interval_ms_);
            on_tick();
        });
    }
    // Also undoes an interval left by a start_in that was stopped before it fired.
    void start() override { timer_.start(interval_ms_); }
    void start_in(int first_ms) override { timer_.start(first_ms); }
    void stop() override { timer_.stop(); }
    bool is_active() const override { return timer_.isActive(); }
    int interval_ms() const override { return interval_ms_; }

private:
    const int interval_ms_;
    QTimer timer_;
};

}  // namespace

std::unique_ptr<Ticker> QtTimerFactory::make_ticker(int interval_ms, std::function<void()> on_tick)
{
    return std::make_unique<QtTicker>(interval_ms, std::move(on_tick));
}

namespace {

QMessageBox::StandardButton show_box(QMessageBox::Icon icon, const QString& title, const QString& text,
                                     QMessageBox::StandardButtons buttons,
                                     QMessageBox::StandardButton default_button)
{
    // The active window, if any, is the parent, so the box is modal over it; with none the box has
    // no parent.
    QMessageBox box(icon, title, text, buttons, QApplication::activeWindow());
    box.setDefaultButton(default_button);
    // exec blocks in its own event loop until the box closes and returns the button pressed.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

void MessageBoxDialogs::information(const QString& title, const QString& text)
{
    show_box(QMessageBox::Information, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxDialogs::exclamation(const QString& title, const QString& text)
{
    show_box(QMessageBox::Warning, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool MessageBoxDialogs::ask_yes_no(const QString& title, const QString& text)
{
    return show_box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    QMessageBox::No) == QMessageBox::Yes;
}

void QtProgramEnd::end_now()
{
    // Hiding does not run close handlers, so nothing asks and nothing is written.
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // Ends the application's event loop once control returns to it; the windows are already
    // hidden.
    QCoreApplication::quit();
}

}  // namespace quorvex
