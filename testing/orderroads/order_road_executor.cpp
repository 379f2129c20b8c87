// Quandor's unattended offline run as a process of its own, for the road test: the
// program's frame and window set up as Quandor's start sets them up, every folder below
// the test's root (first argument), so that its database is the one the path file there
// names, as the computer named second, with a CAD stand-in session that records its print
// jobs and the office's one printer "Laser". "run" (third) presses Start and passes the
// run's pauses and waits at once until it waits for orders with none queued, then ends.
// Every print job for a printer goes to the log (fourth) as "plot <printer> <document's name>"
// (the CAD application prints a private copy of the document, named like it),
// every box as "box <title>: <text>". Exit code 3: no database opened; 4: the run stopped by
// itself, or still had rows queued after the hang limit.

#include "common/app/ProgramFrame.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Recordset.h"
#include "platform/mail/RecordingMailClient.h"
#include "platform/os/Folders.h"
#include "platform/os/OpenFolder.h"
#include "platform/print/FakePrinterDriver.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/offline/OfflineRunState.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmKVinout.h"

#include <QElapsedTimer>
#include <QPushButton>

#include <memory>
#include <string_view>

namespace {

constexpr int kNoDatabase = 3;
constexpr int kStoppedByItself = 4;
// How long the run may take to reach its end: a limit that judges a hang, far beyond any
// machine's speed.
constexpr qint64 kHangLimitMs = 10 * 60 * 1000;

// The log: one line appended for each thing the run did.
class RunLog {
public:
    explicit RunLog(const QString& path) : parts_(os::splitPath(path)) {}
    void append(const QString& line) const
    {
        if (!parts_.name.isEmpty())
            os::OpenFolder::openRoot(parts_.folder).append(parts_.name, (line + QLatin1Char('\n')).toUtf8());
    }

private:
    os::PathParts parts_;
};

// Answers every box with OK (Yes to a question) and logs it: the unattended run asks nothing.
class LoggingUi : public ui::ScriptedUi {
public:
    explicit LoggingUi(const RunLog& log) : log_(log) {}
    ui::Answer message(const ui::Box& box) override
    {
        log_.append(QStringLiteral("box ") + box.title + QStringLiteral(": ") + QString(box.text).replace(u'\n', u' '));
        return box.buttons == ui::Buttons::YesNo || box.buttons == ui::Buttons::YesNoCancel ? ui::Answer::Yes
                                                                                            : ui::Answer::Ok;
    }

private:
    const RunLog& log_;
};

// Logs the print jobs for a printer when the document they printed closes.
class PrintLog : public cad::ApplicationEvents {
public:
    PrintLog(const cad::Session& session, const RunLog& log) : session_(session), log_(log) {}
    void beforeDocumentClose(const std::shared_ptr<cad::Document>& document) override
    {
        const std::vector<cad::PrintJob>& jobs = session_.printedJobs();
        for (; logged_ < jobs.size(); ++logged_)
            if (jobs[logged_].outputFile.isEmpty())
                log_.append(QStringLiteral("plot ") + jobs[logged_].printer + QLatin1Char(' ') + document->name());
    }

private:
    const cad::Session& session_;
    const RunLog& log_;
    size_t logged_ = 0;
};

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 4 || std::string_view(argv[3]) != "run")
        return 2;
    os::redirectFolders(QString::fromLocal8Bit(argv[1]));
    app::ProgramFrame frame(argc, argv, QStringLiteral("Quandor"));
    const QString computer = QString::fromLocal8Bit(argv[2]);
    const RunLog log(argc > 4 ? QString::fromLocal8Bit(argv[4]) : QString());

    LoggingUi ui(log);
    ui.setProgramName(QStringLiteral("Quandor"));
    const cad::AutomationFactory automation;
    cad::SessionConnector solidEdge;
    const auto session = std::make_shared<cad::Session>();
    session->recordPrints();
    solidEdge.setRunning(session);
    PrintLog prints(*session, log);
    const std::unique_ptr<cad::EventHook> hook = session->hookApplicationEvents(prints);
    mail::RecordingMailClient mailClient;
    QuandorState state;
    state.ui = &ui;
    state.automation = &automation;
    state.solidEdge = &solidEdge;
    state.mailClient = &mailClient;
    state.computerName = [computer] { return computer; };

    frmKVinout window(state);
    window.load();
    if (!state.DatabaseOpen)
        return kNoDatabase;
    // The office's printer, with the DIN papers; its jobs are recorded, not printed.
    window.offlinePrinters = [] {
        const auto din = [](double shortEdge, double longEdge) {
            return QSize(print::twipsOfMillimetres(shortEdge), print::twipsOfMillimetres(longEdge));
        };
        const print::FakePrinter laser{QStringLiteral("Laser"),
                                       {{9, din(210, 297)}, {8, din(297, 420)}, {66, din(420, 594)},
                                        {255, din(594, 841)}, {256, din(841, 1189)}}};
        return std::make_unique<print::FakePrinterDriver>(QList<print::FakePrinter>{laser});
    };
    window.CmStartPlot->click();
    // The pause after a row and the interval while the run waits pass at once, until the run
    // waits for orders with none queued; a run that waits with rows queued (an order whose
    // failed rows the next turn finishes) turns again.
    const auto ended = [&window] {
        return window.offlineRunState() == offline::OfflineRunState::WaitingForOrders
               && window.rsPlotAuftrag->recordCount() == 0;
    };
    QElapsedTimer running;
    running.start();
    while (!ended() && running.elapsed() < kHangLimitMs) {
        const offline::OfflineRunState now = window.offlineRunState();
        if (now == offline::OfflineRunState::StopWindow)
            window.TimerEscape_Timer();
        else if (now == offline::OfflineRunState::WaitingForOrders)
            window.TimerOfflinePlot_Timer();
        else
            break;
    }
    return ended() ? 0 : kStoppedByItself;
}
