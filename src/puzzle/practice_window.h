#pragma once

#include "help/help_screen.h"

class QLabel;
class QPlainTextEdit;

namespace quorvex {

// How the last practice of missed problems went: each problem with how it
// went when it was missed and in the practice, and how many are left to
// practise. Opens by itself when a practice ends.
class PracticeWindow final : public HelpScreen {
    Q_OBJECT
public:
    explicit PracticeWindow(AppContext& context);

    void load() override;

private:
    void button_clicked() override;

    QLabel* summary_label_;
    QPlainTextEdit* list_;
};

}  // namespace quorvex
