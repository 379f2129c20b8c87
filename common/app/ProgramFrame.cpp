#include "common/app/ProgramFrame.h"

#include "common/app/TerminationSignals.h"
#include "platform/cad/Installation.h"
#include "platform/db/OpenDatabases.h"
#include "platform/os/PrivateWorkFolder.h"
#include "platform/os/WindowTitles.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/GermanTranslations.h"
#include "platform/ui/QtUi.h"
#include "platform/ui/WheelNeedsFocus.h"

#include <QApplication>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

int& prepared(int& argc)
{
    runtime::Clock::readZoneOnce();
    return argc;
}

// How long the main window's normal close may take before the program ends at once.
constexpr int kCloseGraceMs = 1000;

// Ends the program where it stands, between two events or two items of a long run: what
// is not committed is rolled back, the window-title entries and the private work folders
// go, the exit code is 0.
[[noreturn]] void endProgramOnSignal()
{
    db::rollBackOpenTransactions();
    os::removeOwnWindowEntries();
    os::removeOwnWorkFolders();
    std::fflush(nullptr);
    std::_Exit(0);
}

}  // namespace

struct ProgramFrame::Impl {
    Impl(int& argc, char** argv) : application(prepared(argc), argv) {}

    // Only in the main loop's own turn is nothing half done: there the main window closes
    // the normal way. In a box or modal window of the start or of a handler, and in a long
    // run, the program ends at once.
    void terminate()
    {
        const bool idle = mainLoopRunning && QThread::currentThread()->loopLevel() == 1 && !ui.pollingForEscape();
        if (!idle || closing)
            endProgramOnSignal();
        closing = true;
        // A close that asks or hangs ends at once after the grace time.
        QTimer::singleShot(kCloseGraceMs, &application, [] { endProgramOnSignal(); });
        if (mainWindow && mainWindow->isVisible() && !mainWindow->close())
            endProgramOnSignal();
        QApplication::quit();
    }

    QApplication application;
    ui::QtUi ui;
    TerminationSignals signals;
    QPointer<QWidget> mainWindow;
    bool mainLoopRunning = false;
    bool closing = false;
};

ProgramFrame::ProgramFrame(int& argc, char** argv, const QString& programName)
    : impl_(std::make_unique<Impl>(argc, argv))
{
    QApplication::setApplicationName(programName);
    ui::installGermanTranslations(impl_->application);
    ui::installWheelNeedsFocus(impl_->application);
    impl_->ui.setProgramName(programName);
    QObject::connect(&impl_->signals, &TerminationSignals::terminationRequested, &impl_->application,
                     [impl = impl_.get()] { impl->terminate(); });
    impl_->ui.setTerminationCheck([impl = impl_.get()] {
        if (impl->signals.arrived())
            endProgramOnSignal();
    });
    // The CAD stand-in's installation record, which the programs read at start; a machine
    // hive this user cannot write keeps what it holds.
    cad::ensureInstallation();
}

ProgramFrame::~ProgramFrame() = default;

ui::Ui& ProgramFrame::ui()
{
    return impl_->ui;
}

int ProgramFrame::exec(QWidget* mainWindow)
{
    impl_->mainWindow = mainWindow;
    impl_->mainLoopRunning = true;
    const int exitCode = QApplication::exec();
    impl_->mainLoopRunning = false;
    return exitCode;
}

}  // namespace app
