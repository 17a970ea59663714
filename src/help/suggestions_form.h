#pragma once

#include "help/help_screen.h"

class QPlainTextEdit;

namespace quorvex {

// "Puzzle Game Tips and Strategies": seven tips in a scrolling text.
class suggestions_form final : public HelpScreen {
    Q_OBJECT
public:
    explicit suggestions_form(AppContext& context);

    void load() override;

private:
    QPlainTextEdit* text_;
};

}  // namespace quorvex
