#pragma once

#include "puzzle/arithmetic.h"

#include <QWidget>

#include <array>

class QLabel;

namespace quorvex::warmup {

// The advanced warm-up's board of solutions: the heading "SOLUTIONS", four
// equation slots (1 and 2 on the left, 3 and 4 on the right) and the
// game-over panel in front of them.
class ChalkBoard final : public QWidget {
    Q_OBJECT
public:
    static constexpr int slot_count = 4;

    explicit ChalkBoard(QWidget* parent);

    void clear_slots();
    // Writes x1, the operation, x2, "=" and the result in slot 1..4.
    void write(int slot, int x1, Operation operation, int x2, int result);
    // The equation in slot 1..4 as it reads, or empty.
    QString equation(int slot) const;

    // "Well Done, " + the player's name + "!!!", in a font that fits.
    void set_well_done(const QString& player_name);
    void set_game_over_shown(bool shown);
    bool game_over_shown() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // first number, operation, second number, equals, result
    std::array<std::array<QLabel*, 5>, slot_count> slots_{};
    QWidget* game_over_ = nullptr;
    QLabel* well_done_ = nullptr;
};

}  // namespace quorvex::warmup
