#include "app/screen.h"

#include "app/game_state.h"
#include "app/navigator.h"
#include "app/services.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace quorvex {

Screen::Screen(AppContext& context)
    : context_(context)
{
}

void Screen::load()
{
    closing_by_program = false;
    centre();
}

void Screen::close_by_program()
{
    closing_by_program = true;
    close();
}

void Screen::cue(Cue cue)
{
    if (state().sound_on)
        services().sound.play(cue);
}

void Screen::beep()
{
    if (state().sound_on)
        services().sound.beep();
}

void Screen::centre()
{
    const QScreen* display = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!display)
        return;
    const QRect area = display->availableGeometry();
    // Before the first show the window has not yet taken the size of its
    // menu bar and contents.
    if (!isVisible())
        adjustSize();
    const QSize size = frameGeometry().size();
    move(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2);
}

bool Screen::ask_quit()
{
    return services().dialogs.ask_yes_no(QStringLiteral("Quit?"), QStringLiteral("Are You Sure You Want To Quit?"));
}

void Screen::closeEvent(QCloseEvent* event)
{
    if (closing_by_program) {
        event->accept();
        return;
    }
    close_box(event);
}

void Screen::close_box(QCloseEvent* event)
{
    if (ask_quit()) {
        navigator().open(ScreenId::goodbye);
        event->accept();
    } else {
        event->ignore();
    }
}

}  // namespace quorvex
