/*
 * Turns a numbered event into a protocol block and, in mode 1, a box the user answers. ReportEvent
 * marks the file, writes the block through WriteEventEntry and then hands the box to ShowRunBox,
 * which may show it much later. A Cancel only sets flags in the shared EventLog; the run learns of
 * it when it calls takeRunAbortRequest.
 */
#include "quandor/import/ReportEvent.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"

namespace dbimport {

namespace {

    const QString kCrLf = QStringLiteral("\r\n");
    // The error number of a failed write into a file.
    constexpr int kDeviceIoError = 57;

    QString eventBoxText(const EventLog& log, const QString& message, const QString& entered)
    {
        QString text = log.CurrentFullName + kCrLf + QStringLiteral("Dokumentname: ") + log.DokuBez + kCrLf +
                       QStringLiteral("Revision:            ") + log.RevBez + kCrLf + kCrLf + message;
        if (!entered.isEmpty())
            text += kCrLf + kCrLf + QStringLiteral("Bereits eingetragen:") + kCrLf + entered;
        return text + kCrLf + kCrLf + QStringLiteral("Siehe Ereignisprotokoll !") + kCrLf + kCrLf +
               QStringLiteral("Vorgang fortsetzen  = OK") + kCrLf + QStringLiteral("Vorgang beenden   = Abbrechen");
    }

}  // namespace

void ReportEvent(EventLog& log, const QString& message, const QString& number, const QString& entered)
{
    // Set before the mode is looked at: in a mode other than 1 and 2 this flag is the only trace
    // the event leaves.
    log.EventLoggedForFile = true;
    // Text that is not a number, or does not fit a short, becomes event 0 in the block, while the
    // box title keeps the text as given.
    const auto eventNumber = static_cast<int16_t>(number.toShort());
    if (log.EventMode == 1) {
        WriteEventEntry(log, eventNumber, message);
        // The block is already written, so the event is on record even if its box is dropped or
        // waits. While boxes are deferred the handler below runs after the file's step has ended;
        // it holds log by reference, so log must outlive the waiting box.
        ShowRunBox(log,
                   ui::Box{QStringLiteral("Ereignis") + number, eventBoxText(log, message, entered), ui::Icon::Warning,
                           ui::Buttons::OkCancel, 0},
                   [&log](ui::Answer answer) {
                       if (answer == ui::Answer::Cancel) {
                           writeProtocolLines(log, {QStringLiteral("Antwort war 'Abbrechen'"), QString(), QString()});
                           log.RunAbortRequested = true;
                           log.FileEntryOk = false;
                       }
                       writeProtocolLines(log, {QString()});
                   });
    } else if (log.EventMode == 2) {
        WriteEventEntry(log, eventNumber, message);
        writeProtocolLines(log, {QString(), QString()});
    }
}

void WriteEventEntry(EventLog& log, int16_t number, const QString& message)
{
    const bool written = writeProtocolLines(
        log, {QStringLiteral("Ereignis: ") + QString::number(number), message, QString(), log.DokuBez, log.RevBez,
              QStringLiteral("Pfad- und Dateiname"), log.CurrentFullName,
              QStringLiteral("Datum: ") + runtime::generalDateText(runtime::Clock::now()), QString()});
    if (written)
        return;
    const QString text = QStringLiteral("Fehler beim Schreiben des Ereignisprotokolls.");
    ReportStepFailure(log, QStringLiteral("Ereignisprotokoll"), text,
                      runtime::Error(kDeviceIoError, log.ui->programName(),
                                     QStringLiteral("Fehler beim Schreiben in ") + log.EventProtocolPath));
}

bool takeRunAbortRequest(EventLog& log)
{
    // Reading clears the latch, so one Cancel pauses the run once; a second call in a row gives
    // false.
    const bool requested = log.RunAbortRequested;
    log.RunAbortRequested = false;
    return requested;
}

}  // namespace dbimport
