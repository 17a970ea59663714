#include "app/screen.h"

#include "app/full_screen_view.h"
#include "app/game_state.h"
#include "app/navigator.h"
#include "app/services.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QCursor>
#include <QLayout>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace quorvex {

Screen::Screen(AppContext& context)
    : context_(context)
    , full_screen_action_(new QAction(tr("Full Screen"), this))
    , leave_full_screen_action_(new QAction(this))
{
    full_screen_action_->setObjectName(QStringLiteral("view_full_screen"));
    full_screen_action_->setCheckable(true);
    full_screen_action_->setShortcut(Qt::Key_F11);
    connect(full_screen_action_, &QAction::triggered, this,
            [this](bool on) { navigator().set_full_screen(on); });
    leave_full_screen_action_->setObjectName(QStringLiteral("leave_full_screen"));
    leave_full_screen_action_->setShortcut(Qt::Key_Escape);
    leave_full_screen_action_->setEnabled(false);
    connect(leave_full_screen_action_, &QAction::triggered, this, [this] { navigator().set_full_screen(false); });
    // The keys work on every screen, with or without a menu bar.
    addAction(full_screen_action_);
    addAction(leave_full_screen_action_);
}

void Screen::keep_escape_for_screen()
{
    escape_leaves_full_screen_ = false;
    leave_full_screen_action_->setEnabled(false);
}

void Screen::load()
{
    closing_by_program = false;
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

namespace {

// The frame that the window manager put around the last window it framed:
// the best guess for a window that has not been shown yet.
QMargins last_frame_seen;

// The display the player is looking at: the one under the mouse, which has
// just clicked the button that opens the window.
QScreen* display_in_use(const QWidget& window)
{
    if (QScreen* under_mouse = QGuiApplication::screenAt(QCursor::pos()))
        return under_mouse;
    if (QScreen* own = window.screen())
        return own;
    return QGuiApplication::primaryScreen();
}

}  // namespace

QSize Screen::size_when_shown()
{
    ensurePolished();
    if (layout())
        layout()->activate();
    // Until it is first shown, a window that was never sized takes its size
    // from its contents only when show() runs.
    if (!testAttribute(Qt::WA_Resized))
        adjustSize();
    return size().expandedTo(minimumSize()).boundedTo(maximumSize());
}

void Screen::centre()
{
    if (view_)
        return;  // full screen: the whole display
    const QScreen* display = display_in_use(*this);
    if (!display)
        return;
    const QSize inner = size_when_shown();
    if (!frame_assumed_ && frame_.isNull())
        frame_assumed_ = true;
    if (frame_assumed_)
        frame_ = last_frame_seen;
    const QSize outer = inner.grownBy(frame_);
    const QRect area = display->availableGeometry();
    // A window larger than the display keeps its title bar on it.
    const int left = std::max(area.left(), area.left() + (area.width() - outer.width()) / 2);
    const int top = std::max(area.top(), area.top() + (area.height() - outer.height()) / 2);
    const QRect place(QPoint(left + frame_.left(), top + frame_.top()), inner);
    if (place != geometry())
        setGeometry(place);
}

bool Screen::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Paint:
    case QEvent::WindowActivate:
        check_frame();
        break;
    default:
        break;
    }
    return handled;
}

void Screen::check_frame()
{
    if (!frame_assumed_ || !isVisible() || !windowHandle())
        return;
    const QMargins frame = windowHandle()->frameMargins();
    if (frame.isNull())
        return;  // not framed yet, or no window manager
    last_frame_seen = frame;
    frame_assumed_ = false;
    if (frame != frame_) {
        frame_ = frame;
        centre();
    }
}

void Screen::follow_view_mode()
{
    const bool wanted = navigator().full_screen();
    if (wanted && !view_)
        enter_full_screen();
    else if (!wanted && view_)
        leave_full_screen();
}

void Screen::enter_full_screen()
{
    // A window not shown yet first takes its windowed place: the window
    // manager maps it there and returns it there when full screen ends.
    if (!isVisible())
        centre();
    QWidget* focus = centralWidget() ? centralWidget()->focusWidget() : nullptr;
    QWidget* surface = takeCentralWidget();
    if (!surface)
        return;
    normal_minimum_ = minimumSize();
    normal_maximum_ = maximumSize();
    normal_place_ = testAttribute(Qt::WA_Resized) ? std::optional<QRect>(geometry()) : std::nullopt;
    // A window that keeps itself at the size of its contents would shrink
    // around the view.
    normal_constraint_ = layout()->sizeConstraint();
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    surface->setParent(nullptr);
    view_ = new FullScreenView(surface, this);
    setCentralWidget(view_);
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Also the whole display by size, for a desktop without a window
    // manager. First: a new size ends full screen.
    if (isVisible() && screen())
        setGeometry(screen()->geometry());
    setWindowState(windowState() | Qt::WindowFullScreen);
    view_->setFocus();
    if (focus)
        focus->setFocus();  // the surface keeps the focus it had: typing goes on
    full_screen_action_->setChecked(true);
    leave_full_screen_action_->setEnabled(escape_leaves_full_screen_);
}

void Screen::leave_full_screen()
{
    QWidget* surface = view_->release();
    QWidget* focus = surface ? surface->focusWidget() : nullptr;
    delete takeCentralWidget();
    view_ = nullptr;
    setWindowState(windowState() & ~Qt::WindowFullScreen);
    if (surface) {
        setCentralWidget(surface);
        surface->show();
    }
    layout()->setSizeConstraint(normal_constraint_);
    setMinimumSize(normal_minimum_);
    setMaximumSize(normal_maximum_);
    // Back to the place and size it had, or, for a window that opened full
    // screen, the size of its contents in the middle of the display.
    if (normal_place_) {
        setGeometry(*normal_place_);
    } else {
        adjustSize();
        centre();
    }
    if (focus)
        focus->setFocus();
    full_screen_action_->setChecked(false);
    leave_full_screen_action_->setEnabled(false);
}

QString Screen::playing_title(const QString& game, const QString& players)
{
    return tr("Quorvex / %1 / %2 Playing").arg(game, players);
}

bool Screen::ask_quit()
{
    return services().dialogs.ask_yes_no(tr("Quit?"), tr("Are You Sure You Want To Quit?"));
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
