/*
 * Looks for what stands against writing a record's row and tells the user about it.
 * findRecordConflict opens the row of the key and compares its file name and path with the record;
 * when the key has no row, it searches the table for the path instead. The conflict it returns
 * carries the stored values, from which showRecordConflict builds its message without reading the
 * database again. Without a conflict the caller goes on with the opened row.
 */
#include "brenvik/records/RecordConflicts.h"

#include "brenvik/records/ConflictLines.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentRecord.h"
#include "common/startup/WarningTitles.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <QStringList>

namespace records {

namespace {

const QString kEntryTitle = QStringLiteral("Modul: Eintrag Datenbank");
const QString kNotEntered = QStringLiteral("Das Dokument kann nicht in die Datenbank eingetragen werden!");

// Used for both the stored and the new side, so that the two blocks line up in the box; the spaces
// after the labels are part of that layout.
QStringList keyLines(const QString& heading, const QString& dokuBez, const QString& revBez, const QString& dateiname)
{
    return {heading, QStringLiteral("Doku-Bez:     ") + dokuBez, QStringLiteral("Revision:      ") + revBez,
            QStringLiteral("Dateiname:   ") + dateiname};
}

}  // namespace

std::optional<RecordConflict> findRecordConflict(db::Recordset& row, const db::Connection& connection,
                                                 const QString& table, const DocumentRecord& record,
                                                 const QString& localPath)
{
    // Opened for updating and left open for the caller: after a result without conflict, row
    // stands on the stored row of the key, or at its end when the key is new.
    selectRows(row, connection, QStringLiteral("*"), table, kKeyCondition, {record.DokuBez, record.RevBez},
               db::LockType::Optimistic);
    if (!row.eof()) {
        // A Null column reads as an empty text, so it conflicts with a record that has a file name
        // or path.
        const QString storedDateiname = row["Dateiname"].textOrEmpty();
        const QString storedPath = row["filename"].textOrEmpty();
        // Case is ignored for the file name: "WELLE-A.PAR" and "Welle-A.par" agree. The path below
        // must match exactly, so a difference in case there is still a conflict.
        if (runtime::upper(storedDateiname) != runtime::upper(record.Dateiname))
            return RecordConflict{RecordConflict::Kind::FileName, storedDateiname, storedPath, {}};
        if (storedPath != localPath)
            return RecordConflict{RecordConflict::Kind::Path, storedDateiname, storedPath, {}};
        // With a matching row of the key, the path is not searched under other keys.
        return std::nullopt;
    }
    // The key has no row at this point, so a row found under the path belongs to another key. The
    // search uses its own recordset and leaves row as it is.
    if (std::optional<StoredDocument> other = documentAtPath(connection, table, localPath))
        return RecordConflict{RecordConflict::Kind::PathTaken, {}, {}, *other};
    return std::nullopt;
}

void showRecordConflict(BrenvikState& state, const RecordConflict& conflict, const DocumentRecord& record,
                        bool focusMainWindow)
{
    QStringList lines;
    QString title = kEntryTitle;
    switch (conflict.kind) {
    case RecordConflict::Kind::FileName:
        lines << QStringLiteral("Es gibt einen Konflikt zwischen Dateiname")
              << QStringLiteral("und Dokumentname / Revision!") << QString()
              << keyLines(QStringLiteral("Vorhanden in Datenbank:"), record.DokuBez, record.RevBez,
                          conflict.storedDateiname)
              << QString()
              << keyLines(QStringLiteral("Vorhanden in Dokument:"), record.DokuBez, record.RevBez, record.Dateiname)
              << QString() << kNotEntered;
        break;
    case RecordConflict::Kind::Path:
        lines << QStringLiteral("Es gibt einen Konflikt zwischen den Eigenschaften des Solid Edge-Dokuments")
              << QStringLiteral("und dem Eintrag in der Datenbank!") << QString()
              << documentAndEntryLines(record.DokuBez, record.RevBez, record.Dateiname, record.filename,
                                       conflict.storedPath)
              << QString() << kNotEntered;
        break;
    case RecordConflict::Kind::PathTaken:
        // The one kind with another title. It takes its stored side from conflict.other, which the
        // other two kinds leave empty.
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
    // The focus has to move before the box opens.
    if (focusMainWindow && conflict.kind != RecordConflict::Kind::PathTaken)
        state.ui->focus(state.MainWindow);
    state.ui->inform(title, lines.join(kLineBreak), ui::Icon::Warning);
}

}  // namespace records
