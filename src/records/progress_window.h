#pragma once

#include "help/help_screen.h"
#include "records/progress.h"

#include <optional>

class QLabel;
class QListWidget;
class QRadioButton;

namespace quorvex {

class ProgressChart;

// The signed-in player's scores over time, read from the score file each
// time the window opens: a chart of the ten-problem games or of the time
// trials, and beside it each game's average and rank.
class ProgressWindow final : public HelpScreen {
    Q_OBJECT
public:
    explicit ProgressWindow(AppContext& context);

    void load() override;

    const ProgressChart& chart() const { return *chart_; }

private:
    void button_clicked() override;
    void show_mode(bool time_trial);

    std::optional<ProgressCollector> games_;
    QLabel* player_label_;
    QRadioButton* ten_problem_button_;
    QRadioButton* time_trial_button_;
    ProgressChart* chart_;
    QListWidget* legend_;
};

}  // namespace quorvex
