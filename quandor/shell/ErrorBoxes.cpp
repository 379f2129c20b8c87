/*
 * Turns an error into a report, logs it and, where boxes are allowed, lets the user go on or end
 * the program. reportFailure logs the failed step first and then passes the exception to
 * ShowErrorBox. That writes the report before any box appears and leaves the answer to
 * answerErrorBox. The event log in QuandorState is shared by all of these steps.
 */
#include "quandor/shell/ErrorBoxes.h"

#include "common/startup/Failure.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"
#include "quandor/shell/QuandorState.h"

#include <QWidget>

namespace shell {

QString errorReportText(int number, const QString& source, const QString& text)
{
    // The blank stands where a minus would: 0 gives "Nr.  0" with two blanks, -1 gives "Nr. -1"
    // with one.
    const QString signPosition = number < 0 ? QString() : QStringLiteral(" ");
    return QStringList{
        QStringLiteral("Fehler Nr. ") + signPosition + QString::number(number) + QStringLiteral(" wurde erzeugt durch "),
        source,
        text,
        QString(),
        QStringLiteral("OK =") + QString(16, u' ') + QStringLiteral("Programm fortsetzen"),
        QStringLiteral("Abbrechen =") + QString(4, u' ') + QStringLiteral("Programm beenden"),
    }
        .join(QStringLiteral("\r\n"));
}

namespace error_boxes {

// OK goes on; Cancel rolls back the write in progress and ends the program.
void answerErrorBox(QuandorState& state, ui::Answer answer)
{
    EventLog& log = state.events;
    if (answer != ui::Answer::Cancel) {
        dbimport::writeProtocolLines(log, {QStringLiteral("Antwort war 'OK'"), QString()});
        return;
    }
    // Logged first, because endProgram need not return.
    dbimport::writeProtocolLines(log, {QStringLiteral("Antwort war 'Abbrechen'"), QString()});
    // The rollback comes before the close, so that the window's close handling finds no write
    // open.
    state.DbConnection.rollbackOpenTransaction();
    if (state.MainWindow)
        state.MainWindow->close();
    state.ui->endProgram();
}

}  // namespace error_boxes

using namespace error_boxes;

void ShowErrorBox(QuandorState& state, ErrorBoxOwner owner, const runtime::Error& error)
{
    EventLog& log = state.events;
    // Set before the mode is looked at, so the file counts as logged even when no box is shown.
    if (owner == ErrorBoxOwner::Window)
        log.EventLoggedForFile = true;
    const QString report = errorReportText(error.number(), error.source(), error.description());
    dbimport::writeProtocolLines(log, {report, log.CurrentFullName,
                                       QStringLiteral("Datum: ") + runtime::generalDateText(runtime::Clock::now()),
                                       QString()});
    // In the log-only mode the protocol ends with the report; no answer line follows.
    if (!dbimport::ShowsBoxes(log))
        return;
    const ui::Box box{QStringLiteral("Fehlermeldung"), report, ui::Icon::Critical, ui::Buttons::OkCancel, 0};
    try {
        dbimport::ShowRunBox(log, box, [&state](ui::Answer answer) { answerErrorBox(state, answer); });
    } catch (const std::exception&) {
        // A box that cannot be shown counts as OK: the error box never raises a second error.
        answerErrorBox(state, ui::Answer::Ok);
    }
}

void reportFailure(QuandorState& state, ErrorBoxOwner owner, const QString& title, const QString& text,
                   const std::exception& caught, bool warningShown)
{
    // With warningShown false the step's text still goes into the protocol.
    dbimport::ReportStepFailure(state.events, title, text, std::nullopt,
                                warningShown ? dbimport::WarningBox::Always : dbimport::WarningBox::None);
    ShowErrorBox(state, owner, startup::errorOf(caught, state.ui->programName()));
}

}  // namespace shell
