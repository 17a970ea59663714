#include "app/game_state.h"
#include "app/navigator.h"
#include "app/real_services.h"
#include "app/screen_registry.h"
#include "core/system_random.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Screens hand over to each other by closing themselves first; the program
    // ends only through its own quit paths.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/app_icon.svg")));
    // Lets desktops match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEX_APP_ID));

    const std::filesystem::path working_directory = QDir::currentPath().toStdString();
    quorvex::SteadyClock clock;
    quorvex::QtTimerFactory timers;
    quorvex::SystemRandom random;
    quorvex::QtSound sound(working_directory);
    quorvex::MessageBoxDialogs dialogs;
    quorvex::QtProgramEnd program_end;
    quorvex::Services services{clock, timers, random, sound, dialogs, program_end, working_directory};

    quorvex::GameState state;
    quorvex::Navigator navigator(state, services);
    quorvex::register_all_screens(navigator);
    navigator.open(quorvex::ScreenId::startup);
    return QApplication::exec();
}
