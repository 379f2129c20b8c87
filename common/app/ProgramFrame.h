#pragma once
// What every program of the suite sets up before its start and runs after it:
// the application object speaking German, the Qt ui named after the program, and
// the end of the program when the session sends SIGTERM, SIGINT or SIGHUP, in any state.

#include <QString>

#include <memory>

class QApplication;
class QWidget;

namespace ui { class Ui; }

namespace app {

class ProgramFrame {
public:
    // Creates the application for the named program ("Brenvik", "Tormida", "Quandor"). From
    // here on a termination signal ends the program: in a box, a modal window or a long run
    // (at its next Escape poll) at once, with open transactions rolled back, the
    // window-title entries removed and exit code 0.
    ProgramFrame(int& argc, char** argv, const QString& programName);
    ~ProgramFrame();

    // The ui every window and module of the program uses.
    ui::Ui& ui();
    // Runs the event loop until the last window closes. A termination signal that finds the
    // loop idle closes mainWindow the normal way, so its close work runs, and quits.
    int exec(QWidget* mainWindow);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
