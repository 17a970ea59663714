// A second baseline: the empty window with one line of text, to show what
// drawing any text at all adds to a first window (the font configuration
// and the first font engine).
#include "startup_probe.h"

#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    StartupProbe app(argc, argv);
    QWidget window;
    window.setFixedSize(632, 425);
    auto* line = new QLabel(QStringLiteral("Press Any Key To Continue"), &window);
    line->setGeometry(0, 360, 632, 32);
    window.show();
    return QApplication::exec();
}
