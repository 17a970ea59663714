#pragma once

#include "app/game_menu_bar.h"
#include "app/screen.h"
#include "core/text.h"
#include "core/ticker.h"
#include "puzzle/board_look.h"
#include "puzzle/combat_panel.h"
#include "puzzle/combat_referee.h"
#include "puzzle/ended_problem.h"
#include "puzzle/hint_offer.h"
#include "puzzle/scoring.h"
#include "puzzle/step_entry.h"
#include "puzzle/step_reveal.h"
#include "puzzle/step_row_view.h"
#include "puzzle/tick_grid.h"
#include "records/game_recorder.h"

#include <QPoint>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QSvgWidget;

namespace quorvex {

class BoardPicture;
class BonusScreen;
class DealAnimation;
class GameOverBox;
class ImageButton;
class KeyMap;
class NumberSquares;
class Slide;
class SlideTrail;
class StartButton;
struct StatusBar;
class TimedOverlay;

// The duties of a timer tick; a screen lists each timer's duties in order.
enum class TickDuty {
    combat_clocks,  // the turns' clocks of a combat game
    start_blink,    // the start caption blinks
    hint_offers,    // every hint offer, in order
    score_texts,    // the time bonus and score texts
    deal,           // one item leaves the bottle
    slide,          // a picked number slides and lands
    time_left,      // the Time Left countdown of a time trial
    overlays,       // the game-over box, the correct picture, the bonus screen
    reveal,         // the program's rows are shown, then the screen's own
};

// The warnings and guidance of step entry, after what the player did.
struct EntryTexts {
    std::string used = translate("quorvex::puzzle", "Please click on a green square.");
    std::string used_while_waiting =
        translate("quorvex::puzzle", "Please click on one of the black operation squares below.");
    std::string busy = translate("quorvex::puzzle", "Please wait.");
    std::string not_now = translate("quorvex::puzzle", "Please click on a green square.");
    std::string not_now_operations =
        translate("quorvex::puzzle", "Please click on one of the black operation squares below.");
    std::string result_not_now =
        translate("quorvex::puzzle", "Please click on one of the black operation squares below.");
    std::string no_operation_yet =
        translate("quorvex::puzzle", "Please click on one of the black operation squares below.");
    bool no_operation_yet_warns = false;
    std::string uneven_division = translate("quorvex::puzzle", "Oops, the numbers must divide evenly.  Select again.");
    std::string first_number = translate("quorvex::puzzle", "Now click below on the correct operation.");
    std::string result_first = translate("quorvex::puzzle", "Now click on the correct operation.");
    std::string operation_chosen = translate("quorvex::puzzle", "Now click on the next number from your solution.");
    std::string first_row_landed = translate("quorvex::puzzle", "Now select plus, minus, times, or divides.");
    std::string start_again = translate("quorvex::puzzle", "Click on the first number from your solution.");
    // After the first row is erased on a level with UNSOLVABLE, when set; at the left edge.
    std::string start_again_with_unsolvable;
    std::string live = translate("quorvex::puzzle", "Now click on the first number from your solution.");
    std::string live_with_unsolvable =
        translate("quorvex::puzzle", "Now click on the first number from your solution or on UNSOLVABLE.");
};

// Everything that differs between the screens that share the board. The
// defaults are the three-number values.
struct BoardParameters {
    std::string game_title = translate("quorvex::puzzle", "Three-Number Puzzle Game");
    std::optional<MenuHost> menu_host;  // the shared menu bar, as this screen has it
    NumberLayout numbers;
    int level_offset = 0;            // level = game_number - level_offset
    int first_unsolvable_level = 3;  // 0 when the game has none
    QPoint unsolvable_place{170, 138};  // the UNSOLVABLE button's background
    // UNSOLVABLE comes back when a first-row division is refused.
    bool refused_division_shows_unsolvable = true;
    // A right UNSOLVABLE takes the first row's title and panel away.
    bool unsolvable_clears_first_row = true;
    std::string next_problem_caption =
        translate("quorvex::puzzle", "Next Problem ");  // after a problem solved by steps

    int main_interval_ms = 70;        // Timer1
    int secondary_interval_ms = 100;  // Timer2
    std::vector<TickDuty> main_duties{TickDuty::hint_offers, TickDuty::score_texts, TickDuty::deal, TickDuty::slide};
    std::vector<TickDuty> secondary_duties{TickDuty::combat_clocks, TickDuty::start_blink, TickDuty::time_left,
                                           TickDuty::overlays};
    int game_over_ticks = 80;
    int correct_ticks = 20;
    int bonus_screen_ticks = 100;
    int blink_cycle = 8;
    int blink_yellow_at = 5;

    ScoringParameters scoring;
    std::vector<HintOfferSetup> hints{HintOfferSetup{}};
    EntryTexts texts;

    int trail_rise = 13;  // the trail ends this far above a slot
    std::vector<StepRowSetup> rows;

    // The players' boxes of a combat game; a screen without one has no combat.
    std::optional<CombatPanelSetup> combat;

    // How the rows the program fills are shown; none without a script.
    RevealSetup reveal;
};

// The board of a dealt problem.
struct BoardDeal {
    std::vector<int> numbers;
    int target = 0;
    bool unsolvable = false;
    std::string hint_text;
};

// A generator's deal on the board; an unsolvable one is counted.
template <class Deal>
BoardDeal board_deal(const Deal& dealt, int& unsolvable_dealt)
{
    if (dealt.unsolvable)
        ++unsolvable_dealt;
    return {{dealt.numbers.begin(), dealt.numbers.end()}, dealt.target, dealt.unsolvable, dealt.hint_text};
}

// A problem dealt again for practice, outside any game: it adds to no game
// and nothing is recorded. Once it has ended the start button runs `next`;
// without one the practice ends there and the start button begins a new game.
struct PracticeTurn {
    BoardDeal deal;
    std::string progress;  // the status bar's problem text
    std::function<void()> next;
};

// What a screen's step check reads: the numbers still available (the new
// result among them), the rows completed so far (the one to check last) and
// the target.
struct StepCheckInput {
    std::vector<Holder> available;
    std::vector<EnteredStep> rows;
    int target = 0;
};

// The verdict on a step, with the hint the check built for the next row and
// the steps the program fills in after it.
struct StepCheck {
    StepCheck(StepVerdict verdict = StepVerdict::wrong, std::string next_hint = {},
              std::vector<EnteredStep> program_steps = {}, bool program_title_now = false)
        : verdict(verdict)
        , next_hint(std::move(next_hint))
        , program_steps(std::move(program_steps))
        , program_title_now(program_title_now)
    {
    }

    StepVerdict verdict;
    std::string next_hint;
    std::vector<EnteredStep> program_steps;
    // The first program row's title shows at once rather than when revealed.
    bool program_title_now = false;
};

// The puzzle board shared by the puzzle screens: the deal, step entry and its
// slides, erase and error recovery, the scoring texts, the hint offers,
// UNSOLVABLE and the end of a game, which it announces. A screen derives from
// it and supplies its values, its generator and its step check.
class PuzzleBoard : public Screen {
    Q_OBJECT
public:
    PuzzleBoard(AppContext& context, BoardParameters parameters);
    ~PuzzleBoard() override;

    void load() override;

    // The next problem begun is this one rather than one from the screen's generator.
    void hand_next_deal(BoardDeal deal);
    // Deals the turn's problem at once, for practice; a load ends the practice.
    void practise(PracticeTurn turn);
    bool practising() const { return practice_.has_value(); }

    // The state of the problem and the game, for the screens and their tests.
    int problem_points() const { return score_.points; }
    int game_total() const { return game_total_; }
    int trial_seconds_used() const { return trial_seconds_used_; }
    bool problem_active() const { return problem_active_; }
    bool dealing() const;
    bool entry_started() const { return entry_.entry_started(); }
    bool hint_taken() const { return score_.hint_taken; }
    bool hint_used_in_game() const { return hint_used_in_game_; }
    const BoardDeal& current_deal() const { return deal_; }
    const StepEntry& entry() const { return entry_; }
    SlideTrail& surface() const { return *surface_; }
    // The referee of a combat game; only on a screen that has combat.
    const CombatReferee& referee() const { return referee_; }

signals:
    // A scored game has ended; the screen has the records side write it.
    void game_finished(const FinishedGame& game);
    // A problem has ended, solved or rightly named unsolvable, with how it went.
    void problem_ended(const EndedProblem& problem);

protected:
    // Deals the next problem; problem_number is already advanced.
    virtual BoardDeal deal_problem() = 0;
    // Judges the step just completed.
    virtual StepCheck check_step(const StepCheckInput& input) = 0;
    // The tick duties the screen runs itself.
    virtual void run_screen_duty(TickDuty) {}

    const BoardParameters& parameters() const { return parameters_; }
    int level() const;
    bool combat() const;
    GameModeCode mode() const;
    bool unsolvable_level() const;

    void closeEvent(QCloseEvent* event) override;
    // P and Q, in combat.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void build_start_and_erase();
    void build_rows();
    void build_unsolvable();
    void build_hints();
    void build_keys();
    void build_reveal();

    // Ticks.
    void run(TickDuty duty);
    void offer_hints();
    void update_score_texts();
    void deal_tick();
    void slide_tick();
    void show_time_left();
    void go_live();

    // Clicks.
    void click_start();
    void begin_problem();
    void pick_number(int source);
    void choose_operation(int row, int operation);
    void land();
    void click_erase();
    void continue_after_error(int row);
    void click_slot_cover(int row, int slot);
    void click_unsolvable();
    void take_hint(int hint);
    void click_skip();

    // Combat: what the referee's calls mean on the board.
    void apply(const CombatCalls& calls);
    void draw_combat();
    void restart_entry();
    void reveal_solution();
    GameProgress progress() const;

    // Scoring.
    void record_error();
    // The problem on the board as it ends, with how it went.
    EndedProblem ended_problem() const;
    void finish_problem(bool by_unsolvable);
    // The problem's score and time are booked; what was the problem's goes.
    void book_problem();
    // The next problem is offered, or the game ends.
    void conclude_problem(bool by_unsolvable);
    void end_game();
    void show_bonus_screen();

    bool duty_needed(TickDuty duty) const;
    // What a main tick's countdowns depend on besides the time: while it
    // stays as the last tick left it, the ticks that change no text and
    // bring no hint offer can be slept over.
    struct HintTickState {
        std::optional<double> armed_since;
        bool row_begun = false;
        bool offer_shown = false;
        bool text_shown = false;
        bool operator==(const HintTickState&) const = default;
    };
    struct MainTickInputs {
        bool problem_active = false;
        bool bonus_forfeited = false;
        bool hint_taken = false;
        int points = 0;
        int level = 0;
        bool combat = false;
        double problem_start_time = 0;
        int hint_delay_seconds = 0;
        std::array<HintTickState, 2> hints{};
        bool operator==(const MainTickInputs&) const = default;
    };
    MainTickInputs main_tick_inputs() const;
    void main_tick();
    // The next main tick that may show or sound something.
    long long next_main_tick() const;
    void sync_main_timer();
    void plan_main_timer(double now);

    // Drawing.
    bool busy() const;
    // The screen's pointer is the hourglass.
    bool hourglass() const;
    void redraw();
    void set_unsolvable_shown(bool shown);
    void show_unsolvable_on_its_levels();
    void set_erase_shown(bool shown);
    void show_instruction(const std::string& text, bool warning, int left = 123);
    void hide_instruction();

    BoardParameters parameters_;
    GameMenuBar* menu_bar_ = nullptr;
    StepEntry entry_;
    std::unique_ptr<Ticker> Timer1_;
    std::unique_ptr<Ticker> Timer2_;
    // The main timer's ticks since it started: the last one run, or passed
    // over while it slept, and the one it fires next.
    TickGrid main_grid_;
    long long main_tick_ = 0;
    long long main_next_ = 0;
    bool in_main_tick_ = false;
    std::optional<MainTickInputs> main_inputs_;  // as the last tick left them
    // The time bonus the last tick worked the texts out with (none past the
    // window); unset when it did not.
    std::optional<std::optional<int>> ticked_bonus_;

    // Per game.
    int game_total_ = 0;
    int trial_seconds_used_ = 0;
    bool hint_used_in_game_ = false;
    CombatReferee referee_;

    // Per problem.
    BoardDeal deal_;
    // The game the problem on the board was dealt for: the globals may point
    // elsewhere by the time it ends (another window, a level chosen).
    int dealt_game_number_ = 0;
    std::optional<BoardDeal> next_deal_;
    std::optional<PracticeTurn> practice_;
    bool named_unsolvable_wrongly_ = false;
    bool problem_active_ = false;
    double problem_start_time_ = 0;
    ProblemScore score_;

    // What shows, and what may be clicked.
    bool erase_shown_ = false;
    bool unsolvable_shown_ = false;
    bool unsolvable_clickable_ = true;

    // Controls.
    SlideTrail* surface_ = nullptr;
    std::unique_ptr<Slide> slide_;
    std::unique_ptr<StatusBar> status_;
    std::unique_ptr<NumberSquares> numbers_;
    std::vector<std::unique_ptr<StepRowView>> rows_;
    std::vector<std::unique_ptr<HintOffer>> hints_;
    std::unique_ptr<StepReveal> reveal_;
    std::unique_ptr<DealAnimation> deal_animation_;
    BoardPicture* operation_yellow_ = nullptr;
    QLabel* instruction_label_ = nullptr;

    std::unique_ptr<StartButton> start_;
    std::vector<QWidget*> erase_parts_;
    std::unique_ptr<ImageButton> erase_button_;
    std::vector<QWidget*> unsolvable_parts_;
    std::unique_ptr<ImageButton> unsolvable_button_;

    std::unique_ptr<CombatPanel> combat_panel_;
    KeyMap* keys_ = nullptr;

    std::unique_ptr<GameOverBox> game_over_box_;
    std::unique_ptr<BonusScreen> bonus_screen_;
    std::unique_ptr<TimedOverlay> game_over_;
    std::unique_ptr<TimedOverlay> bonus_;
    std::unique_ptr<TimedOverlay> correct_;
};

}  // namespace quorvex
