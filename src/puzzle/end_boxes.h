#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace quorvex {

// The box that ends a game: "Well Done, ...!!! " over "Game Over ".
class GameOverBox {
public:
    explicit GameOverBox(QWidget* surface);

    QWidget* widget() const { return box_; }
    void set_winner(const QString& name);

private:
    QWidget* box_;
    QLabel* well_done_;
};

// The 20 percent bonus of a time trial played without hints.
class BonusScreen {
public:
    explicit BonusScreen(QWidget* surface);

    QWidget* widget() const { return screen_; }
    void set_player(const QString& name);
    // The three figures, their digits lined up on the right.
    void set_figures(int score, int bonus);
    void reset_bonus();

private:
    QWidget* screen_;
    QLabel* congratulations_;
    QLabel* score_;
    QLabel* bonus_;
    QLabel* new_score_;
};

}  // namespace quorvex
