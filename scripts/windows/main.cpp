// kelvana-windows: prints the program of each main window that a running process of the
// suite has registered on this desktop, one a line in registration order, each once. The
// suite's start asks it which programs run, so that it judges them as the programs do.

#include "platform/os/WindowTitles.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc > 1) {
        std::fprintf(stderr, "usage: kelvana-windows\n");
        return 2;
    }
    QStringList programs;
    for (const os::WindowEntry& window : os::liveWindows())
        if (!programs.contains(window.program))
            programs.append(window.program);
    for (const QString& program : programs)
        std::printf("%s\n", qPrintable(program));
    return 0;
}
