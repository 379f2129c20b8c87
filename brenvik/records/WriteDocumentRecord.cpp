#include "brenvik/records/WriteDocumentRecord.h"

#include "brenvik/records/ConflictLines.h"
#include "brenvik/records/DocumentRows.h"
#include "brenvik/records/FieldLengths.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentRecord.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/db/Transaction.h"
#include "platform/os/FileTimes.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <optional>

namespace records {

namespace {

// The error number of a file that cannot be found.
constexpr int kFileNotFound = 53;

const QString kEntryTitle = QStringLiteral("Modul: Eintrag Datenbank");
const QString kNotEntered = QStringLiteral("Das Dokument kann nicht in die Datenbank eingetragen werden!");

// What stopped a write: the stored row or the other key that the record collides with.
struct Conflict {
    enum class Kind { FileName, Path, PathTaken } kind;
    QString storedDateiname;
    QString storedPath;
    StoredDocument other;
};

QStringList keyLines(const QString& heading, const QString& dokuBez, const QString& revBez, const QString& dateiname)
{
    return {heading, QStringLiteral("Doku-Bez:     ") + dokuBez, QStringLiteral("Revision:      ") + revBez,
            QStringLiteral("Dateiname:   ") + dateiname};
}

void showConflict(BrenvikState& state, const Conflict& conflict, const DocumentRecord& record, bool focusMainWindow)
{
    QStringList lines;
    QString title = kEntryTitle;
    switch (conflict.kind) {
    case Conflict::Kind::FileName:
        lines << QStringLiteral("Es gibt einen Konflikt zwischen Dateiname")
              << QStringLiteral("und Dokumentname / Revision!") << QString()
              << keyLines(QStringLiteral("Vorhanden in Datenbank:"), record.DokuBez, record.RevBez,
                          conflict.storedDateiname)
              << QString()
              << keyLines(QStringLiteral("Vorhanden in Dokument:"), record.DokuBez, record.RevBez, record.Dateiname)
              << QString() << kNotEntered;
        break;
    case Conflict::Kind::Path:
        lines << QStringLiteral("Es gibt einen Konflikt zwischen den Eigenschaften des Solid Edge-Dokuments")
              << QStringLiteral("und dem Eintrag in der Datenbank!") << QString()
              << documentAndEntryLines(record.DokuBez, record.RevBez, record.Dateiname, record.filename,
                                       conflict.storedPath)
              << QString() << kNotEntered;
        break;
    case Conflict::Kind::PathTaken:
        title = startup::kModuleErrorTitle;
        lines << keyLines(QStringLiteral("Vorhanden in Datenbank:"), conflict.other.DokuBez, conflict.other.RevBez,
                          conflict.other.Dateiname)
              << QString()
              << keyLines(QStringLiteral("Vorhanden in Dokument:"), record.DokuBez, record.RevBez, record.Dateiname)
              << QString() << QStringLiteral("Der Pfad-u. Dateiname:") << record.filename
              << QStringLiteral("ist bereits in der Datenbank eingetragen!") << QString()
              << QStringLiteral("Ein doppelter Eintrag ist nicht zulässig.");
        break;
    }
    if (focusMainWindow && conflict.kind != Conflict::Kind::PathTaken)
        state.ui->focus(state.MainWindow);
    state.ui->inform(title, lines.join(kLineBreak), ui::Icon::Warning);
}

QDateTime creationTimeOf(const QString& path, const QString& programName)
{
    const QDateTime created = os::creationTime(path);
    if (!created.isValid())
        throw runtime::Error(kFileNotFound, programName,
                             QStringLiteral("Datei nicht gefunden: %1").arg(path));
    return created.addMSecs(-created.time().msec());
}

// Sets every column the full write sets, after the key columns of a new row.
void setColumns(BrenvikState& state, db::Recordset& row, const DocumentRecord& record, const QString& localPath)
{
    const auto set = [&row](const QString& column, const QVariant& value) { row[column].setValue(value); };
    const QString empty = QStringLiteral("");
    set(QStringLiteral("filename"), localPath);
    set(QStringLiteral("F_01_leer"), empty);
    set(QStringLiteral("Status"), qint32(record.Status));
    set(QStringLiteral("InfoIntern"), 0);
    set(QStringLiteral("InfoExtern"), 0);
    set(QStringLiteral("InfoWeb"), 0);
    set(QStringLiteral("F_02_leer"), empty);
    set(QStringLiteral("Projekt"), record.Projekt);
    const QString ending = record.filename.right(4).toLower();
    set(QStringLiteral("Material"), ending == u".dft" || ending == u".asm" ? empty : record.Material);
    set(QStringLiteral("Gewicht"), 0);
    set(QStringLiteral("F_03_leer"), empty);
    const QDateTime now = runtime::Clock::now();
    if (state.AuthorStampPending) {
        set(QStringLiteral("Autor"), state.UserName);
        set(QStringLiteral("Erstellt"), now);
        state.AuthorStampPending = false;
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
    if (!state.SheetInfoText.isEmpty())
        set(QStringLiteral("F_05_leer"), state.SheetInfoText);
    for (int i = 0; i < kMainValues; ++i) {
        set(QStringLiteral("Hauptmerkmal_") + QChar(u'A' + i), record.Hauptmerkmal[size_t(i)]);
        set(QStringLiteral("Hauptwert_") + QChar(u'a' + i), record.Hauptwert[size_t(i)]);
        set(QStringLiteral("Alias_") + QChar(u'a' + i), record.Alias[size_t(i)]);
    }
}

// Checks the record against the rows and writes it, all in one transaction; the conflict
// found instead, if any.
std::optional<Conflict> writeRow(BrenvikState& state, const QString& table, DocumentRecord& record,
                                 const QString& localPath)
{
    db::Transaction transaction(state.DbConnection);
    db::Recordset row;
    selectRows(row, state.DbConnection, QStringLiteral("*"), table, kKeyCondition, {record.DokuBez, record.RevBez},
               db::LockType::Optimistic);
    if (!row.eof()) {
        const QString storedDateiname = row["Dateiname"].textOrEmpty();
        const QString storedPath = row["filename"].textOrEmpty();
        if (runtime::upper(storedDateiname) != runtime::upper(record.Dateiname))
            return Conflict{Conflict::Kind::FileName, storedDateiname, storedPath, {}};
        if (runtime::upper(storedPath) != runtime::upper(localPath))
            return Conflict{Conflict::Kind::Path, storedDateiname, storedPath, {}};
    } else {
        if (std::optional<StoredDocument> other = documentAtPath(state.DbConnection, table, localPath))
            return Conflict{Conflict::Kind::PathTaken, {}, {}, *other};
        const QDateTime created = creationTimeOf(localPath, state.ui->programName());
        row.addNew();
        row["DokuBez"].setValue(record.DokuBez);
        row["RevBez"].setValue(record.RevBez);
        row["Dateiname"].setValue(record.Dateiname);
        row["Autor"].setValue(record.Autor.isEmpty() ? state.UserName : record.Autor);
        record.Erstellt = created;
        row["Erstellt"].setValue(created);
    }
    setColumns(state, row, record, localPath);
    row.update();
    transaction.commit();
    return std::nullopt;
}

}  // namespace

bool WriteDocumentRecord(BrenvikState& state, const QString& table, DocumentRecord& record, bool focusMainWindow)
{
    if (!CheckFieldLengths(state, record))
        return false;
    try {
        const QString localPath = UncToDrive(record.filename, *state.ui, state.MainWindow, state.mounts());
        const std::optional<Conflict> conflict = writeRow(state, table, record, localPath);
        if (!conflict)
            return true;
        showConflict(state, *conflict, record, focusMainWindow);
        return false;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringList{QStringLiteral("Fehler beim Eintrag in Datenbank!"), QString(),
                                           QStringLiteral("Mögliche Ursache:"),
                                           QStringLiteral("- Datei ist mehrfach vorhanden."),
                                           QStringLiteral("- Brenvik ist mehrfach geöffnet.")}
                                   .join(kLineBreak),
                               caught);
        return false;
    }
}

}  // namespace records
