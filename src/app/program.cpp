#include "app/program.h"

#include "app/screen_registry.h"

#include "app/screen.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace quorvex {

namespace {

// Runs a function once a window has shown its first frame: the expose that
// paints it has been handled.
class AfterFirstFrame final : public QObject {
public:
    AfterFirstFrame(QWindow& window, std::function<void()> then)
        : QObject(&window)
        , then_(std::move(then))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                then_();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> then_;
};

}  // namespace

Program::Program(const std::filesystem::path& working_directory, const QString& sound_module)
    : sound_(sound_module, working_directory)
    , services_{clock_, timers_, random_, sound_, dialogs_, program_end_, working_directory}
    , navigator_(state_, services_)
{
    // Screens hand over to each other by closing themselves first; the program
    // ends only through its own quit paths.
    QApplication::setQuitOnLastWindowClosed(false);
    register_all_screens(navigator_);
}

Program::~Program() = default;

void Program::start()
{
    Screen& splash = navigator_.open(ScreenId::startup);
    // What the first frame does not show waits for it: the sound module, and
    // the window icon, drawn from an SVG file.
    const auto after_first_frame = [this] {
        sound_.start_loading();
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app_icon.svg")));
    };
    if (QWindow* window = splash.windowHandle())
        new AfterFirstFrame(*window, after_first_frame);
    else
        after_first_frame();
}

}  // namespace quorvex
