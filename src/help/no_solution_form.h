#pragma once

#include "help/help_screen.h"

namespace quorvex {

// "No Solution Explanation": shown before the first game of a level with
// unsolvable problems, and from the Help menus. Play!!! goes on to the
// chosen game, or back to the screen it was opened on.
class no_solution_form final : public HelpScreen {
    Q_OBJECT
public:
    explicit no_solution_form(AppContext& context);

    void load() override;

protected:
    void close_box(QCloseEvent* event) override;

private:
    void button_clicked() override;

    QLabel* label1_;
};

}  // namespace quorvex
