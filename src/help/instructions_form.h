#pragma once

#include "app/screen.h"
#include "core/tick_script.h"
#include "help/tutorial_pictures.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;

namespace quorvex {

class BoardPicture;
class DottedLine;
class Ticker;

// The puzzle tutorial: a timed animation of the sample 4, 3 and 5 giving 6,
// solved by 4 - 3 = 1 and 1 + 5 = 6. Play!!! and Skip lead to the
// three-number game, level 1.
//
// Four scripts run on one 100 ms timer: the start script from the load, the
// sample script from Continue, and one script per "Show Me" button.
class instructions_form final : public Screen {
    Q_OBJECT
public:
    explicit instructions_form(AppContext& context);
    ~instructions_form() override;

    void load() override;

    const TickScript& start_script() const { return start_; }
    const TickScript& sample_script() const { return sample_; }
    const TickScript& step_one_script() const { return step_one_; }
    const TickScript& step_two_script() const { return step_two_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void build();
    void build_scripts();
    // Everything but the heading and Skip out of sight, every square back to
    // its first colours.
    void reset_view();
    void tick();

    void continue_clicked();
    void first_step_clicked();
    void second_step_clicked();
    void play();

    // One step of the sample as the player would enter it: a number, the
    // operation, a second number, the equals sign and the result.
    struct StepView {
        QWidget* panel;
        QLabel* title;
        TutorialSquare first;
        DottedLine* first_line;
        TutorialSquare first_source;  // the number the step takes
        QLabel* operation;
        TutorialSquare second;
        DottedLine* second_line;
        TutorialSquare second_source;
        QLabel* equal_sign;
        TutorialSquare result;
        QColor colour;  // of the line and of the numbers it used
    };
    // The script of a step from its panel (counter 14) to its result (23).
    std::vector<TickScript::Step> step_animation(const StepView& view);
    // Shows a step square and its line; the number it came from turns to the
    // step's colour on cyan with a grey frame.
    void bring_down(const TutorialSquare& step_square, DottedLine* line, const TutorialSquare& used,
                    const QColor& colour);
    TickScript::Step show_at(int counter, Cue sound, QWidget* widget);
    TickScript::Step pop_at(int counter, TutorialSquare square);
    // The button the player is meant to press next.
    TickScript::Step offer_at(int counter, QPushButton* button);

    std::unique_ptr<Ticker> timer2_;
    TickScript start_;
    TickScript sample_;
    TickScript step_one_;
    TickScript step_two_;

    QWidget* surface_ = nullptr;
    QLabel* instructions_label_ = nullptr;
    QLabel* instructions_description_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QLabel* sample_problem_label_ = nullptr;
    // 0..2 the sample, 3..5 step one, 6..7 and the answer of step two.
    std::array<TutorialSquare, 8> squares_;
    TutorialSquare answer_square_;
    TutorialSquare second_step_answer_square_;
    QLabel* sample_equal_sign_ = nullptr;
    QLabel* solution_label_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* first_step_button_ = nullptr;
    BoardPicture* first_step_panel_ = nullptr;
    QLabel* step_one_label_ = nullptr;
    QLabel* step_one_minus_sign_ = nullptr;
    QLabel* step_one_equal_sign_ = nullptr;
    std::array<DottedLine*, 4> lines_{};
    QLabel* label5_ = nullptr;
    QPushButton* second_step_button_ = nullptr;
    BoardPicture* second_step_panel_ = nullptr;
    QLabel* step_two_label_ = nullptr;
    QLabel* step_two_plus_sign_ = nullptr;
    QLabel* step_two_equal_sign_ = nullptr;
    QPushButton* play_button_ = nullptr;
    QPushButton* skip_ommand_ = nullptr;
};

}  // namespace quorvex
