#pragma once

#include "core/sound.h"

#include <QPoint>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

class QLabel;
class QWidget;

namespace quorvex {

class ImageButton;
class SlideTrail;
class StepEntry;

// What the reveal of the program's rows does at one of its ticks.
enum class RevealAction {
    title,           // the row's title shows
    panel,           // the row's panel shows
    first_operand,   // the row's first number is marked and slides into its slot ("whoosh.wav")
    second_operand,  // the same for the second number
    wipe,            // the trail of the last slide goes
    operation,       // the picture of the row's operation shows
    result,          // "=" and the row's result show
    pause,           // the button comes back and waits for the next click
    finish,          // everything is shown: the problem ends
};

// The actions at one value of the reveal's counter, in order, cues among them.
struct RevealStep {
    int tick = 0;  // 0: at once, when the program's rows are ready
    int row = 0;
    std::vector<std::variant<RevealAction, Cue>> actions;
    int jump_to = 0;  // when set, the counter goes on from here
};

// A board whose program fills its last rows shows them when the player asks,
// one part per click of a button, on the secondary timer.
struct RevealSetup {
    std::string label_name = "SHOW_STEPS_3_AND_4_LABEL";
    std::string image_name = "SHOW_STEPS_3_AND_4_IMAGE";
    std::string dark_name = "show_steps_3_dark";
    std::vector<std::string> captions;  // the button's caption before each part
    QPoint label_place;
    QPoint image_place;
    std::vector<RevealStep> script;
};

// The reveal of the rows the program fills: the button, a counter that the
// secondary tick moves on while a part is asked for, and the script's actions
// on step entry and the slide trail. The board is told when it must redraw,
// when a part is done and when the last is.
class StepReveal {
public:
    struct Hooks {
        std::function<void(Cue)> cue;
        std::function<QPoint(int source)> source_place;
        std::function<QPoint(int row, int slot)> slot_place;  // where a trail ends
        std::function<void()> redraw;
        std::function<void()> paused;
        std::function<void()> finished;
    };

    StepReveal(QWidget* surface, RevealSetup setup, StepEntry& entry, SlideTrail& trail, Hooks hooks);
    ~StepReveal();

    // The program's rows are in step entry: the button offers the first part.
    void begin();
    // Nothing pending, nothing shows.
    void reset();
    // One secondary tick.
    void tick();

    bool pending() const { return pending_; }
    QWidget* button() const;
    // From the solved step until the first click the screen keeps its hourglass.
    bool holds_hourglass() const { return holds_hourglass_; }
    int counter() const { return counter_; }

private:
    void click();
    void set_button_shown(bool shown);
    void run(int tick);
    void act(RevealAction action, int row);
    void slide(int row, int slot);

    RevealSetup setup_;
    StepEntry& entry_;
    SlideTrail& trail_;
    Hooks hooks_;
    QLabel* label_ = nullptr;
    std::unique_ptr<ImageButton> button_;

    std::size_t caption_ = 0;
    int counter_ = 0;          // reveal_ticks
    bool pending_ = false;     // reveal_pending
    bool requested_ = false;   // reveal_requested
    bool holds_hourglass_ = false;
};

}  // namespace quorvex
