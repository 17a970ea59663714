#pragma once

#include "help/help_screen.h"

namespace quorvex {

// "Scoring": points, bonuses and ranks.
class scoring_form final : public HelpScreen {
    Q_OBJECT
public:
    explicit scoring_form(AppContext& context);

    void load() override;

private:
    QLabel* label1_;
    QLabel* label2_;
    QLabel* label3_;
};

}  // namespace quorvex
