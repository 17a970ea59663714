#pragma once

#include "help/help_screen.h"

namespace quorvex {

// "Why Play?": ten reasons, each beside a star.
class why_play_form final : public HelpScreen {
    Q_OBJECT
public:
    explicit why_play_form(AppContext& context);

    void load() override;

private:
    QLabel* label1_;
};

}  // namespace quorvex
