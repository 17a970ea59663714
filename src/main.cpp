#include "app/module_sound.h"
#include "app/program.h"
#include "app/translation.h"

#include <QApplication>
#include <QDir>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    quorvex::install_translation(app);
    // Lets desktops match the windows to the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUORVEX_APP_ID));
    // The sound module sits beside the program in a build folder, and in the
    // game's own library folder once installed; never anywhere the
    // environment or the working directory could choose.
    const QString here = QCoreApplication::applicationDirPath();
    const QString sound_module = quorvex::first_existing_file(
        {here + QStringLiteral("/" QUORVEX_SOUND_MODULE_NAME),
         QDir::cleanPath(here + QStringLiteral("/" QUORVEX_SOUND_MODULE_FROM_GAME))});
    quorvex::Program program(QDir::currentPath().toStdString(), sound_module);
    program.start();
    return QApplication::exec();
}
