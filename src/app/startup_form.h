#pragma once

#include "app/roster.h"
#include "app/screen.h"
#include "core/ticker.h"

#include <memory>

class QLabel;
class QSvgWidget;
class QWidget;

namespace quorvex {

// The splash screen: maker line and title fade in over a drum roll, then the
// sign-in screen follows after 7.3 s or at any key.
class startup_form final : public Screen {
    Q_OBJECT
public:
    explicit startup_form(AppContext& context);
    ~startup_form() override;

    void load() override;

    int tick_count() const { return tick_count_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void close_box(QCloseEvent* event) override;

private:
    void on_tick();
    void start_roster_reading();
    void leave();

    // Started at the first tick, finished before the sign-in screen shows the
    // roster.
    std::unique_ptr<RosterReading> roster_reading_;

    QLabel* vennick_label_;
    QLabel* vennick_label_black_;
    QLabel* Lumivane_label_;
    QLabel* Lumivane_black_label_;
    QSvgWidget* bulb_left_;
    QSvgWidget* bulb_right_;
    std::unique_ptr<Ticker> Timer1_;
    int tick_count_ = 0;
};

}  // namespace quorvex
