#include "app/program.h"

#include "app/screen_registry.h"

#include <QApplication>
#include <QIcon>

namespace quorvex {

Program::Program(const std::filesystem::path& working_directory)
    : sound_(working_directory)
    , services_{clock_, timers_, random_, sound_, dialogs_, program_end_, working_directory}
    , navigator_(state_, services_)
{
    // Screens hand over to each other by closing themselves first; the program
    // ends only through its own quit paths.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app_icon.svg")));
    register_all_screens(navigator_);
}

Program::~Program() = default;

void Program::start()
{
    navigator_.open(ScreenId::startup);
}

}  // namespace quorvex
