#pragma once

#include "app/app_context.h"
#include "core/sound.h"

#include <QMainWindow>
#include <QMargins>

namespace quorvex {

struct GameState;
struct Services;
class Navigator;

// Base of every window: the load handler, centring, cues gated by sound_on and
// the quit protocol of the close box.
class Screen : public QMainWindow {
    Q_OBJECT
public:
    explicit Screen(AppContext& context);

    // Set just before the program closes this screen itself; the close handler
    // then lets it close without asking.
    bool closing_by_program = false;

    // Runs on every open of the screen. Subclasses call Screen::load() first.
    virtual void load();

    // Centres the whole window, frame included, on the display the player is
    // using. The navigator calls it after load(), once the size is final, and
    // before the window shows; a window already centred stays where it is.
    void centre();

    // Close under program control.
    void close_by_program();

    // Plays the cue only when sound is on.
    void cue(Cue cue);

    // The quit question; true for Yes.
    bool ask_quit();

protected:
    GameState& state() const { return context_.state; }
    Services& services() const { return context_.services; }
    Navigator& navigator() const { return context_.navigator; }
    AppContext& context() const { return context_; }

    void beep();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // What the close box does when the program did not ask for the close:
    // by default the quit question, with Yes leading to the goodbye screen.
    virtual void close_box(QCloseEvent* event);

private:
    QSize size_when_shown();
    // Once the window manager has framed the window, a frame that differs
    // from the one it was centred with moves it to the true centre.
    void check_frame();

    AppContext& context_;
    // The frame the window was last centred with, and whether that was only
    // an assumption taken before the window manager framed it.
    QMargins frame_;
    bool frame_assumed_ = false;
};

}  // namespace quorvex
