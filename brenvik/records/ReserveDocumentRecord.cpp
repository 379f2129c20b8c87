/*
 * Claims a document's name by writing a row for it while the document itself is not yet saved.
 * ReserveDocumentName brings the path to its local form, tests the lengths, notes the reservation,
 * has ReserveName check and add the row, and gathers the outcome in a report without showing
 * anything. TellReservationReport turns that report into boxes, which must wait until no
 * transaction is open. ReserveDocumentRecord runs the one after the other.
 */
#include "brenvik/records/ReserveDocumentRecord.h"

#include "brenvik/records/FieldLengths.h"
#include "brenvik/records/ReservationNotes.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentRecord.h"
#include "common/records/ReserveName.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/os/FilePresence.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/Ui.h"

namespace records {

namespace {

// The columns of the reservation row after its key and file name.
ColumnValues reservationColumns(const BrenvikState& state, const QString& localPath)
{
    const QString empty = QStringLiteral("");
    // Read once, so that Erstellt and Gespeichert of the row hold the very same time.
    const QDateTime now = runtime::Clock::now();
    // Autor is cut to kAutorLimit just as in the note ReserveDocumentName makes; the two must stay
    // alike, because a row whose author differs from its note is not let go. Geaendert at the zero
    // date says that no save has touched the row yet.
    ColumnValues columns{
        {QStringLiteral("filename"), localPath},  {QStringLiteral("Status"), 0},
        {QStringLiteral("InfoIntern"), 0},         {QStringLiteral("InfoExtern"), 0},
        {QStringLiteral("InfoWeb"), 0},            {QStringLiteral("Projekt"), empty},
        {QStringLiteral("Material"), empty},       {QStringLiteral("Gewicht"), 0},
        {QStringLiteral("Erstellt"), now},         {QStringLiteral("Autor"), state.UserName.left(kAutorLimit)},
        {QStringLiteral("Geaendert"), runtime::zeroDate()}, {QStringLiteral("Bearbeiter"), empty},
        {QStringLiteral("Aenderung"), empty},      {QStringLiteral("Gespeichert"), now},
        {QStringLiteral("Versendet"), 0},          {QStringLiteral("Versandort"), empty},
    };
    for (const char16_t* column :
         {u"Titel", u"Thema", u"Manager", u"Firma", u"Kategorie", u"Stichwoerter", u"Kommentar", u"Vorlage"})
        columns.append({QString::fromUtf16(column), empty});
    // For i = 0 this gives Hauptmerkmal_A, Hauptwert_a and Alias_a: the first name takes a capital
    // letter, the other two a small one.
    for (int i = 0; i < kMainValues; ++i) {
        columns.append({QStringLiteral("Hauptmerkmal_") + QChar(u'A' + i), empty});
        columns.append({QStringLiteral("Hauptwert_") + QChar(u'a' + i), 0.0});
        columns.append({QStringLiteral("Alias_") + QChar(u'a' + i), empty});
    }
    return columns;
}

}  // namespace

ReservationReport ReserveDocumentName(BrenvikState& state, const NameRequest& request, const QString& path)
{
    using Refusal = ReservationReport::Refusal;
    ReservationReport report;
    // A path that cannot be converted is no refusal: it goes into the report, and the reservation
    // carries on with the path as given.
    const std::optional<QString> localForm = LocalFormOf(path, state.mounts());
    if (!localForm)
        report.unconvertedPath = path;
    const QString localPath = localForm.value_or(path);
    // Measured on localPath, the form the row stores, which can be longer than the path handed in.
    // Returning here leaves neither note nor row behind.
    report.limitLine = OverlongKeyLine(localPath, request.dokuBez, request.revBez, request.dateiname);
    if (!report.limitLine.isEmpty()) {
        report.refusal = Refusal::OverlongKey;
        return report;
    }
    // Noted before the row is written: a run that ends before its document lets it go.
    const NotedReservation noted{request.table, request.dokuBez, request.revBez, localPath,
                                 state.UserName.left(kAutorLimit), os::folderIdentityOf(localPath)};
    os::HeldNote note = NoteReservation(state, noted);
    const ReservedName reserved = ReserveName(state.DbConnection, request, reservationColumns(state, localPath));
    // A written row hands its note on to the run's list; otherwise there is no row of this run to
    // let go, so the note is removed.
    if (reserved.added())
        KeepReservation(state, noted, std::move(note));
    else
        note.remove();
    report.check = reserved.check;
    // The failed check is asked first, since the next branch takes whatever is not free for a
    // taken name.
    if (reserved.check.answer == NameAnswer::Failed) {
        report.refusal = Refusal::CheckFailed;
    } else if (!reserved.check.free()) {
        report.refusal = Refusal::Taken;
    } else if (reserved.addFailure) {
        report.refusal = Refusal::Failed;
        report.error = reserved.addFailure;
    }
    return report;
}

void TellReservationReport(BrenvikState& state, const ReservationReport& report)
{
    using Refusal = ReservationReport::Refusal;
    if (!report.unconvertedPath.isEmpty())
        ReportUncToDriveFailure(report.unconvertedPath, *state.ui, state.MainWindow);
    switch (report.refusal) {
    case Refusal::None:
        break;
    case Refusal::OverlongKey:
        TellOverlongKey(*state.ui, report.limitLine);
        break;
    case Refusal::Taken:
        state.ui->focus(state.MainWindow);
        state.ui->inform(startup::kModuleErrorTitle, kNameAlreadyEntered,
                         ui::Icon::Warning);
        break;
    case Refusal::CheckFailed:
        // When the check left no error of its own, the box still gets one, numbered 0 and under
        // the program's name.
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle, kNameCheckFailure,
                               report.check.failure.value_or(runtime::Error(0, state.ui->programName(), QString())));
        break;
    case Refusal::Failed:
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Schreiben Dateiname zur Reservierung!"),
                               report.error.value_or(runtime::Error(0, state.ui->programName(), QString())));
        break;
    }
}

bool ReserveDocumentRecord(BrenvikState& state, const NameRequest& request, const QString& path)
{
    const ReservationReport report = ReserveDocumentName(state, request, path);
    TellReservationReport(state, report);
    return report.added();
}

}  // namespace records
