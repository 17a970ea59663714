/*
 * Declares the tutorial screen. load resets the script and starts it, and the two counters are
 * readable so tests can follow its progress. The private handlers share the framed, notice and
 * correct flags that decide when the sample is over.
 */
#pragma once

#include "app/screen.h"
#include "core/ticker.h"
#include "puzzle/arithmetic.h"

#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QSvgWidget;

namespace quorvex {

class BoardPicture;
class OwnGameKeeper;

namespace warmup {
class ChoiceBoard;
}

// The warm-up tutorial: one scripted sample problem, 5 and 3, of the
// intermediate (game_number -1, answer 15) or advanced warm-up (0, answers
// 2, 8 and 15) before the game itself. Play!!! and Skip open the warm-up.
class multple_choice_instructions_form final : public Screen {
    Q_OBJECT
public:
    explicit multple_choice_instructions_form(AppContext& context);
    ~multple_choice_instructions_form() override;

    void load() override;

    int start_counter() const { return start_counter_; }
    int sample_counter() const { return sample_counter_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The three answers of the advanced sample, in frame order.
    enum Answer { two, eight, fifteen };

    void build();
    bool advanced() const;

    void on_Timer1();
    void sample_step(int counter);

    void click_continue();
    void click_choice(int i);
    void click_sign();
    void show_me_the_answer();
    void click_ok();
    void play();

    void finish_intermediate();
    void find(Answer answer);
    void reveal(Answer answer);
    void show_on_problem(Answer answer);
    bool framed(Answer answer) const;
    int framed_count() const;
    // True once 2, 8 and 15 are all framed.
    bool all_framed() const { return framed_count() == 3; }
    bool finished() const;
    void set_notice_shown(bool shown);

    // Drives the script; made in the constructor, started in load, stopped on an accepted close.
    std::unique_ptr<Ticker> Timer1_;
    OwnGameKeeper* keeper_;
    // Ticks since load; reveals the player text and Continue.
    int start_counter_ = 0;
    // Ticks since Continue, or since 76 after a find; selects the sample step.
    int sample_counter_ = 0;
    bool sample_running_ = false;
    std::array<bool, 3> framed_{};  // the yellow frames of 2, 8 and 15
    // Whether the note about clicking every solution is showing; it decides what the next OK press
    // does.
    bool notice_shown_ = false;
    // Set when the correct picture shows; ends the prompt at 154.
    bool correct_shown_ = false;

    std::unique_ptr<warmup::ChoiceBoard> board_;
    QLabel* instructions_label_ = nullptr;
    QLabel* instructions_for_player_ = nullptr;
    QPushButton* ok_button_ = nullptr;
    QLabel* sample_problem_label_ = nullptr;
    QLabel* possible_solutions_label_ = nullptr;
    // Indexed by Answer, placed around the squares that answers names.
    std::array<BoardPicture*, 3> yellow_cover_{};
    QLabel* solution_label_ = nullptr;
    QPushButton* answer_button_ = nullptr;
    QPushButton* second_ok_button_ = nullptr;
    QLabel* notice_label_ = nullptr;
    QSvgWidget* correct_image_ = nullptr;
    QPushButton* play_button_ = nullptr;
    QPushButton* skip_ommand_ = nullptr;
    QLabel* error_label_ = nullptr;
};

}  // namespace quorvex
