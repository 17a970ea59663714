#pragma once

#include "help/help_screen.h"
#include "puzzle/ended_problem.h"

#include <optional>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace quorvex {

// Every solution of the problem that ended last, or, when there is none, why:
// the closest values the numbers make and the near misses. Opened from the
// Help menu of a puzzle screen once a problem has ended.
class SolutionsWindow final : public HelpScreen {
    Q_OBJECT
public:
    explicit SolutionsWindow(AppContext& context);

    void show_problem(const EndedProblem& problem);

    const std::optional<EndedProblem>& problem() const { return problem_; }

private:
    void button_clicked() override;

    std::optional<EndedProblem> problem_;
    QLabel* game_label_;
    std::vector<QLabel*> number_squares_;
    QLabel* target_caption_;
    QLabel* target_square_;
    QLabel* summary_label_;
    QPlainTextEdit* list_;
};

}  // namespace quorvex
