#pragma once

#include "app/app_context.h"
#include "core/sound.h"

#include <QLayout>
#include <QMainWindow>
#include <QMargins>
#include <QRect>

#include <optional>

class QAction;

namespace quorvex {

struct GameState;
struct Services;
class Navigator;
class FullScreenView;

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

    // Full screen is one choice for the whole game (the navigator keeps it):
    // F11 or this checkable entry turns it on and off, Escape leaves it.
    QAction* full_screen_action() const { return full_screen_action_; }
    // Shows the screen full screen or windowed, as the navigator says.
    void follow_view_mode();
    bool is_full_screen() const { return view_ != nullptr; }
    // The scaled view while full screen, else null.
    FullScreenView* full_screen_view() const { return view_; }

protected:
    GameState& state() const { return context_.state; }
    Services& services() const { return context_.services; }
    Navigator& navigator() const { return context_.navigator; }
    AppContext& context() const { return context_; }

    void beep();

    // The title of a game screen: the game and who is playing it.
    static QString playing_title(const QString& game, const QString& players);

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // What the close box does when the program did not ask for the close:
    // by default the quit question, with Yes leading to the goodbye screen.
    virtual void close_box(QCloseEvent* event);

    // For a screen on which Escape already means something else.
    void keep_escape_for_screen();

private:
    void enter_full_screen();
    void leave_full_screen();

    QSize size_when_shown();
    // Once the window manager has framed the window, a frame that differs
    // from the one it was centred with moves it to the true centre.
    void check_frame();

    AppContext& context_;
    // The frame the window was last centred with, and whether that was only
    // an assumption taken before the window manager framed it.
    QMargins frame_;
    bool frame_assumed_ = false;

    QAction* full_screen_action_;
    QAction* leave_full_screen_action_;
    bool escape_leaves_full_screen_ = true;
    FullScreenView* view_ = nullptr;
    // The window's size limits when it is not full screen.
    QSize normal_minimum_;
    QSize normal_maximum_;
    std::optional<QRect> normal_place_;
    QLayout::SizeConstraint normal_constraint_ = QLayout::SetDefaultConstraint;
};

}  // namespace quorvex
