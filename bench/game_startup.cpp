// The game's start-up exactly as main() runs it, under the probe.
#include "app/program.h"
#include "startup_probe.h"

#include <QDir>

int main(int argc, char* argv[])
{
    StartupProbe app(argc, argv);
    quorvex::Program program(QDir::currentPath().toStdString());
    program.start();
    return QApplication::exec();
}
