#pragma once

#include "help/help_screen.h"

namespace quorvex {

// "Puzzle Game Overview": the three puzzle games, their levels and modes.
class overview_form final : public HelpScreen {
    Q_OBJECT
public:
    explicit overview_form(AppContext& context);

    void load() override;

private:
    QLabel* label1_;
    QLabel* label2_;
};

}  // namespace quorvex
