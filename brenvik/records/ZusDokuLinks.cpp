/*
 * Keeps the database rows that tie a document to its additional files, and the TIFF rows beside
 * them. A save first turns the record's entries into PreparedLink values, then in one transaction
 * removes stale links, registers matching TIFF files and enters the links. The functions ending in
 * Rows throw a WriteFailure and leave rollback and boxes to their caller. The functions for a
 * single link or TIFF row open no transaction of their own and report failures themselves.
 */
#include "brenvik/records/ZusDokuLinks.h"

#include "brenvik/records/ConflictLines.h"
#include "brenvik/records/WriteSteps.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/fileprops/PropertyNames.h"
#include "common/records/DocumentRecord.h"
#include "common/records/DocumentTables.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <algorithm>
#include <vector>

namespace records {

namespace {


// Covers the whole link write, the TIFF registration included, because its three steps run under
// one runOwnedStep.
const QString kLinksFailure = QStringLiteral("Bereich: zusätzliche Dokumente") + kLineBreak + kLineBreak
                              + QStringLiteral("Fehler beim Eintrag ZusDoku oder BenutzDef in DB!");
const QString kDeleteLinksTitle = QStringLiteral("Modul: Fehler Löschen der zusätzlichen Dokumente");
const QString kDeleteLinksFailure = QStringLiteral("Fehler beim Löschen der zusätzlichen Dokumente in DB!");

QString linksTable()
{
    return db::Connection::quoteIdentifier(kVerbindungPartZusDoku);
}

// The condition of a document's links: its path, bound first.
const QString kOfDocument = QStringLiteral(" WHERE ") + db::samePath(QStringLiteral("Dokufilename"));
// The condition of one additional document of it, in its plain form or its sent form,
// bound in this order after the document's path.
const QString kAndAdditional = QStringLiteral(" AND (") + db::samePath(QStringLiteral("ZusDokufilename"))
                               + QStringLiteral(" OR ")
                               + db::samePath(QStringLiteral("ZusDokufilename"), QStringLiteral("sentForm"))
                               + QStringLiteral(")");

// The quoted TIFF table when name is it; any other name fails as a missing table.
QString tiffTableSql(const QString& name)
{
    // The comparison ignores case, but the constant's spelling goes into the SQL, so the caller's
    // text never becomes part of a statement.
    if (name.compare(kTIFFTabelle, Qt::CaseInsensitive) != 0)
        throw db::Error(db::Error::Kind::NoSuchTable,
                        QStringLiteral("Die Tabelle '%1' ist keine TIFF-Tabelle.").arg(name));
    return db::Connection::quoteIdentifier(kTIFFTabelle);
}

// Runs an insert; a refusal for a duplicate key means the row is there already.
void insertUnlessThere(const db::Connection& connection, const QString& sql, const QVariantList& values)
{
    try {
        connection.execute(sql, values);
    } catch (const db::Error& error) {
        // Any other kind, such as a missing table, goes on to the caller, which must not take the
        // row for stored.
        if (error.kind() != db::Error::Kind::DuplicateKey)
            throw;
    }
}

QString withoutLastFour(const QString& text)
{
    // left() returns the whole text for a negative count, so a name like "abc" (3 - 4 = -1) would
    // come back uncut; the lower bound of 0 makes it empty. "A100.tif" gives "A100".
    return text.left(std::max<qsizetype>(text.size() - 4, 0));
}

// Compares stored and listed paths without their send flags, so a changed flag alone does not
// delete a row; enterLinks corrects it later. The comparison is exact and uses the list's own form
// of the path. A link listed as a network path but stored in local form therefore does not match:
// it is deleted here and entered anew by enterLinks.
void removeLinksNotListed(const db::Connection& connection, const DocumentRecord& record)
{
    db::Recordset rows(connection,
                       QStringLiteral("SELECT * FROM ") + linksTable() + kOfDocument,
                       {record.filename});
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const QString stored = fileprops::withoutSendFlag(rows["ZusDokufilename"].textOrEmpty());
        bool listed = false;
        for (const QString& entry : record.ZusDoku)
            listed = listed || fileprops::withoutSendFlag(entry) == stored;
        if (!listed)
            rows.deleteRow();
    }
}

// Picks the entries that are the document's own TIFF: the extension is ".tif" in any case, and the
// name before it equals the document's. For the document "A100.dft", "a100.TIF" is registered,
// while "A100_1.tif" is passed over. Testing the plain path keeps a trailing send flag from hiding
// the extension.
void registerTiffs(const db::Connection& connection, const DocumentRecord& record,
                   const std::vector<PreparedLink>& entries)
{
    for (const PreparedLink& link : entries) {
        const QString fileName = FileNameOfPath(link.plain);
        if (link.plain.right(4).toLower() != QStringLiteral(".tif")
            || !runtime::equalsNoCase(withoutLastFour(fileName), withoutLastFour(record.Dateiname)))
            continue;
        // The row gets the local path without the send flag. Saving the same list again meets the
        // duplicate key, which counts as registered.
        insertUnlessThere(connection,
                          QStringLiteral("INSERT INTO ") + tiffTableSql(kTIFFTabelle)
                              + QStringLiteral(" (Dateiname, filename) VALUES (?, ?)"),
                          {fileName, link.localPlain});
    }
}

// Leaves one row for each entry. The lookup takes the path as listed, with and without the flag;
// without a hit a new row is inserted in local form. Otherwise the first row found is kept and
// further ones are deleted.
void enterLinks(const db::Connection& connection, const DocumentRecord& record,
                const std::vector<PreparedLink>& entries)
{
    for (const PreparedLink& link : entries) {
        db::Recordset rows(
            connection,
            QStringLiteral("SELECT * FROM ") + linksTable() + kOfDocument + kAndAdditional,
            {record.filename, link.plain, QString(link.plain + fileprops::kSendFlag)});
        if (rows.eof()) {
            connection.execute(
                QStringLiteral("INSERT INTO ") + linksTable()
                    + QStringLiteral(" (Dokufilename, ZusDokufilename, ZusDokuDateiname) VALUES (?, ?, ?)"),
                {record.filename, link.localForm, FileNameOfPath(link.plain)});
            continue;
        }
        // Only a differing flag rewrites the row. With ".../A100.pdf" stored and ".../A100.pdf/J"
        // listed, the row is changed in place to the local form with "/J"; with equal flags the
        // stored text stays as it is.
        if (rows["ZusDokufilename"].textOrEmpty().endsWith(fileprops::kSendFlag) != link.entry.endsWith(fileprops::kSendFlag)) {
            rows["ZusDokuDateiname"].setValue(FileNameOfPath(link.plain));
            rows["ZusDokufilename"].setValue(link.localForm);
            rows.update();
        }
        for (rows.moveNext(); !rows.eof(); rows.moveNext())
            rows.deleteRow();
    }
}

}  // namespace

bool WriteZusDokuLinks(BrenvikState& state, const DocumentRecord& record)
{
    // An empty list counts as success and leaves the stored links alone, so emptying the list is
    // no way to delete them; DeleteZusDokuLinks does that.
    if (!ZusDokuLinkExists(record))
        return true;
    const std::vector<PreparedLink> links = PrepareZusDokuLinks(state, record);
    return writeInOneTransaction(state, startup::kModuleErrorTitle, kLinksFailure,
                                 [&] { WriteZusDokuLinkRows(state, record, links); });
}

std::vector<PreparedLink> PrepareZusDokuLinks(BrenvikState& state, const DocumentRecord& record)
{
    std::vector<PreparedLink> links;
    for (const QString& entry : record.ZusDoku) {
        // Unused places in the list are dropped, so the result can be shorter than the list and
        // later steps need no check for empty paths.
        if (entry.isEmpty())
            continue;
        // The flag comes off before the conversion, so UncToDrive gets a bare path, and is put
        // back on localForm only. "//srv/cad/A100.pdf/J" gives the plain "//srv/cad/A100.pdf", a
        // localPlain without "/J" and a localForm with it.
        const QString plain = fileprops::withoutSendFlag(entry);
        const QString local = UncToDrive(plain, *state.ui, state.MainWindow, state.mounts());
        links.push_back({entry, plain, entry.endsWith(fileprops::kSendFlag) ? local + fileprops::kSendFlag : local, local});
    }
    return links;
}

void WriteZusDokuLinkRows(BrenvikState& state, const DocumentRecord& record, const std::vector<PreparedLink>& links)
{
    if (links.empty())
        return;
    runOwnedStep(state, startup::kModuleErrorTitle, kLinksFailure, [&] {
        // The removal must come before enterLinks. It compares with the paths as listed, so run
        // afterwards it would delete a row just entered under the local form of a network path.
        removeLinksNotListed(state.DbConnection, record);
        registerTiffs(state.DbConnection, record, links);
        enterLinks(state.DbConnection, record, links);
    });
}

bool ZusDokuLinkExists(const DocumentRecord& record)
{
    for (const QString& entry : record.ZusDoku)
        if (!entry.isEmpty())
            return true;
    return false;
}

void DeleteZusDokuLinks(BrenvikState& state, const QString& workbenchPath)
{
    if (workbenchPath.isEmpty())
        return;
    // The result can be dropped, since a failure has been shown by the time the call returns.
    writeInOneTransaction(state, kDeleteLinksTitle, kDeleteLinksFailure,
                          [&] { DeleteZusDokuLinkRows(state, workbenchPath); });
}

void DeleteZusDokuLinkRows(BrenvikState& state, const QString& workbenchPath)
{
    if (workbenchPath.isEmpty())
        return;
    runOwnedStep(state, kDeleteLinksTitle, kDeleteLinksFailure, [&] {
        state.DbConnection.execute(
            QStringLiteral("DELETE FROM ") + linksTable() + kOfDocument, {workbenchPath});
    });
}

// The lookup takes the one text passed, not both forms as DeleteZusDokuLink does, so a stored
// ".../A100.pdf/J" does not keep ".../A100.pdf" from being added.
void AddZusDokuToDb(BrenvikState& state, const QString& documentPath, const QString& additionalPath)
{
    try {
        const db::Recordset rows(state.DbConnection,
                                 QStringLiteral("SELECT Dokufilename FROM ") + linksTable() + kOfDocument
                                     + QStringLiteral(" AND ") + db::samePath(QStringLiteral("ZusDokufilename")),
                                 {documentPath, additionalPath}, db::LockType::ReadOnly);
        if (!rows.eof())
            return;
        // Should the key be taken in spite of the lookup, the refusal still counts as the link
        // being there.
        insertUnlessThere(state.DbConnection,
                          QStringLiteral("INSERT INTO ") + linksTable()
                              + QStringLiteral(" (Dokufilename, ZusDokufilename, ZusDokuDateiname) VALUES (?, ?, ?)"),
                          {documentPath, additionalPath, FileNameOfPath(additionalPath)});
    } catch (const std::exception& caught) {
        startup::reportFailure(
            *state.ui, state.MainWindow, QStringLiteral("Speichern des zusätzlichen Dokuments in der Datenbank"),
            QStringLiteral("Fehler beim Speichern des zusätzlichen Dokuments in der Datenbank!"), caught);
    }
}

void DeleteZusDokuLink(BrenvikState& state, const QString& documentPath, const QString& additionalPath)
{
    try {
        QString sql = QStringLiteral("DELETE FROM ") + linksTable() + kOfDocument;
        QVariantList values{documentPath};
        // The extra condition brings two more placeholders, so both values must be appended in
        // this order. additionalPath has to come without the mark: with "/J" already on it, the
        // search would be for "/J" and "/J/J" and miss the bare row. Finding no row is not
        // reported.
        if (!additionalPath.isEmpty()) {
            sql += kAndAdditional;
            values << additionalPath << QString(additionalPath + QStringLiteral("/J"));
        }
        state.DbConnection.execute(sql, values);
    } catch (const std::exception& caught) {
        startup::reportFailure(
            *state.ui, state.MainWindow, startup::kModuleErrorTitle,
            QStringLiteral("Fehler beim Löschen der Verweise von ZusDoku oder TIFF aus der Datenbank!"), caught);
    }
}

bool WriteTiffDocument(BrenvikState& state, const QString& rowSource, const QString& fileName, const QString& fullPath)
{
    try {
        // The table name is checked inside the try, so a wrong rowSource ends in the warning and
        // false instead of an exception for the caller.
        insertUnlessThere(state.DbConnection,
                          QStringLiteral("INSERT INTO ") + tiffTableSql(rowSource)
                              + QStringLiteral(" (Dateiname, filename) VALUES (?, ?)"),
                          {fileName, fullPath});
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Eintragen des TIFF-Dokuments in die Datenbank!"), caught);
        return false;
    }
}

// Has three ways out: deleted rows give true, an exception is reported and gives false, and a
// count of zero falls through to the box below. Rows are matched by file name alone, so files of
// that name in different folders all lose their row.
bool DeleteTiffDocument(BrenvikState& state, const QString& table, const QString& fileName)
{
    try {
        if (state.DbConnection.execute(
                QStringLiteral("DELETE FROM ") + tiffTableSql(table) + QStringLiteral(" WHERE Dateiname = ?"),
                {fileName})
            > 0)
            return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Löschen TIFF-Dokument aus der Datenbank!"), caught);
        return false;
    }
    state.ui->focus(state.MainWindow);
    state.ui->inform(QStringLiteral("Modul: Kein Eintrag"),
                     QStringLiteral("Dokument wurde in der Tabelle:") + kLineBreak + kLineBreak + table + kLineBreak + kLineBreak
                         + QStringLiteral("nicht gefunden!") + kLineBreak + kLineBreak + QStringLiteral("Mögliche Ursache:")
                         + kLineBreak + QStringLiteral("Datei wurde nicht vollständig in die Datenbank eingelesen."),
                     ui::Icon::Warning);
    return false;
}

}  // namespace records
