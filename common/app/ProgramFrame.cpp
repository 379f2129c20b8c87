#include "common/app/ProgramFrame.h"

#include "common/app/TerminationSignals.h"
#include "platform/cad/Installation.h"
#include "platform/ui/GermanTranslations.h"
#include "platform/ui/QtUi.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace app {

namespace {

// Local time conversions read the zone file once instead of on every conversion,
// which matters when thousands of stored dates are read.
void fixTimeZoneLookup()
{
    if (qEnvironmentVariableIsEmpty("TZ"))
        qputenv("TZ", ":/etc/localtime");
}

int& prepared(int& argc)
{
    fixTimeZoneLookup();
    return argc;
}

}  // namespace

struct ProgramFrame::Impl {
    Impl(int& argc, char** argv) : application(prepared(argc), argv) {}

    QApplication application;
    ui::QtUi ui;
    TerminationSignals signals;
};

ProgramFrame::ProgramFrame(int& argc, char** argv, const QString& programName)
    : impl_(std::make_unique<Impl>(argc, argv))
{
    QApplication::setApplicationName(programName);
    ui::installGermanTranslations(impl_->application);
    impl_->ui.setProgramName(programName);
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
    QPointer<QWidget> window(mainWindow);
    QObject::connect(&impl_->signals, &TerminationSignals::terminationRequested, &impl_->application,
                     [window] {
                         if (window && window->isVisible())
                             window->close();
                         else
                             QApplication::quit();
                     });
    return QApplication::exec();
}

}  // namespace app
