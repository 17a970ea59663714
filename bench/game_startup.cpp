// The game's start-up exactly as main() runs it, under the probe; the sound
// module is the build's own.
#include "app/program.h"
#include "startup_probe.h"

#include <QDir>

int main(int argc, char* argv[])
{
    StartupProbe app(argc, argv);
    quorvex::Program program(QDir::currentPath().toStdString(), QStringLiteral(QUORVEX_SOUND_MODULE));
    program.start();
    return QApplication::exec();
}
