#pragma once

#include <string>

class QLabel;
class QWidget;

namespace quorvex {

// The status bar along the bottom of a game screen.
struct StatusBar {
    explicit StatusBar(QWidget* surface);

    QLabel* game_level_label = nullptr;
    QLabel* Problem_number_label = nullptr;
    QLabel* average_score_label = nullptr;
    QLabel* time_bonus = nullptr;
    QLabel* score_label = nullptr;
    QLabel* total_game_score_label = nullptr;
};

// A text of the bar; the label fits it.
void set_status(QLabel* label, const std::string& text);

}  // namespace quorvex
