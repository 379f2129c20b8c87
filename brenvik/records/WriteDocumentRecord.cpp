/*
 * Stores a document's record as the row of its key, in two phases. The check converts the path,
 * tests lengths and looks for conflicts while it may still show boxes; it hands over a small
 * description of the write. The write then repeats the conflict search inside the transaction,
 * because another workstation may have changed the table in between, and either updates the row
 * found or inserts a new one through the name reservation. WriteDocumentRecord joins the two; a
 * caller with its own transaction calls them separately and clears the pending stamp itself after
 * its commit.
 */
#include "brenvik/records/WriteDocumentRecord.h"

#include "brenvik/records/ConflictLines.h"
#include "brenvik/records/FieldLengths.h"
#include "brenvik/records/RecordConflicts.h"
#include "brenvik/records/WriteSteps.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentRecord.h"
#include "common/records/ReserveName.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/db/Error.h"
#include "platform/os/FileTimes.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QStringList>

namespace records {

namespace {

// The error number of a file that cannot be found.
constexpr int kFileNotFound = 53;

const QString kEntryFailure = QStringList{QStringLiteral("Fehler beim Eintrag in Datenbank!"), QString(),
                                          QStringLiteral("Mögliche Ursache:"),
                                          QStringLiteral("- Datei ist mehrfach vorhanden."),
                                          QStringLiteral("- Brenvik ist mehrfach geöffnet.")}
                                  .join(kLineBreak);

// Cuts the time to whole seconds: 14:07:09.345 becomes 14:07:09.000. An invalid time counts as a
// missing file and is thrown, so no row is stored with an empty creation time.
QDateTime creationTimeOf(const QString& path, const QString& programName)
{
    const QDateTime created = os::creationTime(path);
    if (!created.isValid())
        throw runtime::Error(kFileNotFound, programName,
                             QStringLiteral("Datei nicht gefunden: %1").arg(path));
    return created.addMSecs(-created.time().msec());
}

// Every column the full write sets, in its order, after the key columns of a new row.
ColumnValues rowColumns(const BrenvikState& state, const DocumentRecord& record, const DocumentRowWrite& write)
{
    ColumnValues columns;
    const auto set = [&columns](const QString& column, const QVariant& value) { columns.append({column, value}); };
    const QString empty = QStringLiteral("");
    set(QStringLiteral("filename"), write.localPath);
    set(QStringLiteral("F_01_leer"), empty);
    set(QStringLiteral("Status"), qint32(record.Status));
    set(QStringLiteral("InfoIntern"), 0);
    set(QStringLiteral("InfoExtern"), 0);
    set(QStringLiteral("InfoWeb"), 0);
    set(QStringLiteral("F_02_leer"), empty);
    set(QStringLiteral("Projekt"), record.Projekt);
    // Compared in lower case, so GETRIEBE2.ASM also ends in .asm and gets an empty material,
    // whatever the record holds.
    const QString ending = record.filename.right(4).toLower();
    set(QStringLiteral("Material"), ending == u".dft" || ending == u".asm" ? empty : record.Material);
    set(QStringLiteral("Gewicht"), 0);
    set(QStringLiteral("F_03_leer"), empty);
    // Read once, so that all time columns of one write carry the same moment.
    const QDateTime now = runtime::Clock::now();
    // For an existing row this is the only place that touches author and creation time; without
    // the stamp both keep their stored values.
    if (write.stampAuthor) {
        set(QStringLiteral("Autor"), state.UserName);
        set(QStringLiteral("Erstellt"), now);
    }
    set(QStringLiteral("Geaendert"), runtime::dateTimeText(now));
    set(QStringLiteral("Bearbeiter"), state.UserName);
    set(QStringLiteral("Aenderung"), record.Aenderung);
    set(QStringLiteral("Gespeichert"), now);
    set(QStringLiteral("Versendet"), 0);
    set(QStringLiteral("Versandort"), empty);
    set(QStringLiteral("F_04_leer"), empty);
    set(QStringLiteral("Titel"), record.Titel);
    set(QStringLiteral("Thema"), record.Thema);
    set(QStringLiteral("Manager"), record.Manager);
    set(QStringLiteral("Firma"), record.Firma);
    set(QStringLiteral("Kategorie"), record.Kategorie);
    set(QStringLiteral("Stichwoerter"), record.Stichwoerter);
    set(QStringLiteral("Kommentar"), record.Kommentar);
    set(QStringLiteral("Vorlage"), record.Vorlage);
    // With no sheet information the column is left out rather than emptied: an existing row keeps
    // its text and a new row has no value there.
    if (!state.SheetInfoText.isEmpty())
        set(QStringLiteral("F_05_leer"), state.SheetInfoText);
    // The index becomes the letter at the end of the column name: 2 gives Hauptmerkmal_C,
    // Hauptwert_c and Alias_c. The capital applies to Hauptmerkmal_ only.
    for (int i = 0; i < kMainValues; ++i) {
        set(QStringLiteral("Hauptmerkmal_") + QChar(u'A' + i), record.Hauptmerkmal[size_t(i)]);
        set(QStringLiteral("Hauptwert_") + QChar(u'a' + i), record.Hauptwert[size_t(i)]);
        set(QStringLiteral("Alias_") + QChar(u'a' + i), record.Alias[size_t(i)]);
    }
    return columns;
}

}  // namespace

bool WriteDocumentRecord(BrenvikState& state, const QString& table, DocumentRecord& record, bool focusMainWindow)
{
    const std::optional<DocumentRowWrite> write = CheckDocumentRecord(state, table, record, focusMainWindow);
    // The order matters: when the check refuses, the second operand is not evaluated and no
    // transaction starts.
    if (!write
        || !writeInOneTransaction(state, startup::kModuleErrorTitle, kEntryFailure,
                                  [&] { WriteDocumentRow(state, *write, record); }))
        return false;
    // Reached only after a successful write, so a failed one leaves the stamp pending for the next
    // attempt.
    state.TimeStampPending = false;
    return true;
}

std::optional<DocumentRowWrite> CheckDocumentRecord(BrenvikState& state, const QString& table,
                                                    DocumentRecord& record, bool focusMainWindow)
{
    // Converted first because the length and conflict checks must judge the path in the form that
    // gets stored. A network path of 255 characters can become too long once it is local.
    const QString localPath = UncToDrive(record.filename, *state.ui, state.MainWindow, state.mounts());
    if (!CheckFieldLengths(state, record, localPath))
        return std::nullopt;
    try {
        db::Recordset row;
        if (const std::optional<RecordConflict> conflict =
                findRecordConflict(row, state.DbConnection, table, record, localPath)) {
            showRecordConflict(state, *conflict, record, focusMainWindow);
            return std::nullopt;
        }
        // newName keeps its default, ExistingFile; a caller that made a new revision sets GivenKey
        // before the write.
        return DocumentRowWrite{table, localPath, state.TimeStampPending};
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle, kEntryFailure, caught);
        return std::nullopt;
    }
}

NameCheck WriteDocumentRow(BrenvikState& state, const DocumentRowWrite& write, DocumentRecord& record)
{
    NameCheck check;
    // A return inside this step leaves only the step; the function then hands back whatever check
    // holds.
    runOwnedStep(state, startup::kModuleErrorTitle, kEntryFailure, [&] {
        const auto changedSinceCheck = [&record] {
            return db::Error(db::Error::Kind::RowChanged,
                             QStringLiteral("Der Eintrag von %1 / %2 wurde seit der Prüfung von einem anderen "
                                            "Benutzer geändert.")
                                 .arg(record.DokuBez, record.RevBez));
        };
        db::Recordset row;
        // The search also opens row on the record's key; eof means that the key has no row yet.
        const bool conflict = findRecordConflict(row, state.DbConnection, write.table, record, write.localPath).has_value();
        // Must come before the conflict test. A taken key usually is a conflict too, and would
        // then be thrown as a failure instead of being answered as KeyTaken.
        if (write.newName == NameProposal::GivenKey && !row.eof()) {
            // The new key was taken since the check.
            check.answer = NameAnswer::KeyTaken;
            check.table = write.table;
            return;
        }
        if (conflict)
            throw changedSinceCheck();
        ColumnValues columns = rowColumns(state, record, write);
        // The key columns and Dateiname are not among these columns, so an update keeps their
        // stored spelling, such as WELLE for a record named Welle.
        if (!row.eof()) {
            for (const auto& [column, value] : columns)
                row[column].setValue(value);
            row.update();
            return;
        }
        // A new row: its name is taken by the one reservation, which checks it in this write.
        const QDateTime created = creationTimeOf(write.localPath, state.ui->programName());
        // Read before the reservation, so a missing file ends the step before a row is added.
        // After both prepends Autor stands first and Erstellt second.
        columns.prepend({QStringLiteral("Erstellt"), created});
        columns.prepend({QStringLiteral("Autor"), record.Autor.isEmpty() ? state.UserName : record.Autor});
        const ReservedName reserved = ReserveName(
            state.DbConnection, {write.table, record.DokuBez, record.RevBez, record.Dateiname, write.newName, QString()},
            columns);
        // The reservation returns its failures as values; throwing them here sends them through
        // the same warning as every other error of this step.
        if (reserved.check.answer == NameAnswer::Failed)
            throw *reserved.check.failure;
        if (reserved.addFailure)
            throw *reserved.addFailure;
        // A file entering under its own name cannot switch to another one, so a taken name is a
        // failure here. For GivenKey the answer, for example FileNameTaken, goes back to the
        // caller.
        if (!reserved.check.free() && write.newName == NameProposal::ExistingFile)
            throw changedSinceCheck();
        check = reserved.check;
        // The record gets exactly the value put into the row, and only when the row was added.
        if (check.free())
            record.Erstellt = created;
    });
    return check;
}

}  // namespace records
