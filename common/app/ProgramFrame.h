#pragma once
// What every program of the suite sets up before its start and runs after it:
// the application object speaking German, the Qt ui named after the program, and
// a clean close of the main window when the session ends the process by a signal.

#include <QString>

#include <memory>

class QApplication;
class QWidget;

namespace ui { class Ui; }

namespace app {

class ProgramFrame {
public:
    // Creates the application for the named program ("Brenvik", "Tormida", "Quandor").
    ProgramFrame(int& argc, char** argv, const QString& programName);
    ~ProgramFrame();

    // The ui every window and module of the program uses.
    ui::Ui& ui();
    // Runs the event loop until the last window closes. SIGTERM, SIGINT and SIGHUP close
    // mainWindow the normal way, so its close work runs.
    int exec(QWidget* mainWindow);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
