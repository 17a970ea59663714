// The baseline: an empty Qt Widgets window of the game's size, under the probe.
#include "startup_probe.h"

#include <QWidget>

int main(int argc, char* argv[])
{
    StartupProbe app(argc, argv);
    QWidget window;
    window.setFixedSize(632, 425);
    window.show();
    return QApplication::exec();
}
