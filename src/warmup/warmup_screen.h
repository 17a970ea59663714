#pragma once

#include "app/screen.h"
#include "core/ticker.h"
#include "warmup/bottle_motion.h"
#include "warmup/warmup_problem.h"

#include <QString>

#include <array>
#include <memory>

class QLabel;
class QSvgWidget;
class QWidget;

namespace quorvex {

class BoardPicture;
class GameMenuBar;
class StartButton;
struct StatusBar;

namespace warmup {
class ChalkBoard;
class ChoiceBoard;
class PauseChain;
}  // namespace warmup

// The warm-up games: two numbers, five purple choices, and the result of an
// operation on the numbers to find among them. Basic (game_number -5..-2)
// drills one operation, intermediate (-1) offers one result of any of the
// four, advanced (0) offers every distinct result and all must be found. Ten
// problems, or 60 seconds of solving time in a time trial; the finished game
// is recorded and the score summary follows.
class Multiple_Choice_form final : public Screen {
    Q_OBJECT
public:
    explicit Multiple_Choice_form(AppContext& context);
    ~Multiple_Choice_form() override;

    void load() override;

    // The state of the game, for tests.
    int problem_count() const { return problem_count_; }
    bool active() const { return active_; }
    bool animating() const { return animating_; }
    bool solved() const { return solved_; }
    int problem_score() const { return problem_score_; }
    int total_score() const { return total_score_; }
    int time_used() const { return time_used_; }
    int found() const { return found_; }
    const warmup::Problem& problem() const { return problem_; }
    const warmup::BottleMotion& bottle() const { return motion_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void build();
    void build_bottle(QWidget* surface);

    warmup::Kind kind() const;
    bool game_over() const;

    // The start button: the next problem, or the score summary.
    void click_start();
    void begin_problem();
    void open_score_summary();

    // Timer1: the deal, then the hint, the clock, the bonus and completion.
    void on_Timer1();
    void deal_tick();
    void deal_next_square();
    void finish_deal();
    void give_hint();
    void show_time_left();
    void update_time_bonus();
    void complete_problem();
    void end_game();

    // Timer2: the blinking start caption, the advanced restore, game over.
    void on_Timer2();
    void restore_open_signs();

    // Clicks.
    void click_square(int i);
    void click_sign();
    void wrong_choice(int i);
    void right_choice(int i);
    void advanced_find(int i);

    void show_instruction(const QString& text, bool warning = false);
    void set_choices_ready(bool ready);
    void show_correct();

    // Per game.
    int problem_count_ = 0;
    int total_score_ = 0;
    int time_used_ = 0;

    // Per problem.
    warmup::Problem problem_;
    bool animating_ = false;
    bool active_ = false;
    bool solved_ = false;
    bool error_made_ = false;
    bool hint_given_ = false;
    bool choices_ready_ = false;
    double problem_start_ = 0;
    double animation_start_ = 0;
    int problem_score_ = 100;
    int shown_score_ = 100;  // what score_label reads
    int squares_dealt_ = 0;
    int found_ = 0;
    std::array<bool, 4> operation_found_{};  // plus, minus, times, divide

    // Timer2 counters.
    int restore_ticks_ = 0;  // counts down to the advanced restore; 0 when none waits
    bool game_over_shown_ = false;
    int game_over_ticks_ = 0;

    std::unique_ptr<Ticker> Timer1_;
    std::unique_ptr<Ticker> Timer2_;
    std::unique_ptr<warmup::PauseChain> pauses_;
    warmup::BottleMotion motion_;

    GameMenuBar* menu_bar_ = nullptr;
    QWidget* surface_ = nullptr;
    std::unique_ptr<warmup::ChoiceBoard> board_;
    warmup::ChalkBoard* chalk_board_ = nullptr;
    BoardPicture* square_yellow_ = nullptr;
    QSvgWidget* correct_image_ = nullptr;
    QLabel* instruction_label_ = nullptr;
    QSvgWidget* bottle_image_ = nullptr;
    std::array<QLabel*, warmup::BottleMotion::square_count> initial_squares_{};
    std::unique_ptr<StartButton> start_;
    std::unique_ptr<StatusBar> status_;
};

}  // namespace quorvex
