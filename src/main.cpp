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
    quorvex::Program program(QDir::currentPath().toStdString());
    program.start();
    return QApplication::exec();
}
