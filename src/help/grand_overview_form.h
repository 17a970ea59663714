#pragma once

#include "help/help_screen.h"

class QPlainTextEdit;

namespace quorvex {

// "Grand Overview": the warm-up games and the puzzle games explained in one
// long scrolling text.
class grand_overview_form final : public HelpScreen {
    Q_OBJECT
public:
    explicit grand_overview_form(AppContext& context);

    void load() override;

private:
    void button_clicked() override;

    QPlainTextEdit* text_;
};

}  // namespace quorvex
