/*
 * Swaps the link row of a replaced file in two phases. The Prepare functions choose the table and
 * convert the paths to drive form, which may show boxes; WriteReplacementLinks then deletes and
 * inserts from the prepared ReplacementLinks without asking anything. The split keeps boxes out of
 * an open transaction. A caller with its own transaction uses the two phases directly, while the
 * WriteReplace functions run both and report a failure. The driveForms map carries the converted
 * paths from the first phase to the second.
 */
#include "brenvik/fileprops/ReplaceLinks.h"

#include "brenvik/fileprops/LinkMessages.h"
#include "brenvik/records/ConflictLines.h"
#include "brenvik/records/WriteSteps.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/fileprops/LinkRows.h"
#include "common/records/DocumentTypes.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/WarningTitles.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <QHash>

#include <exception>
#include <functional>

namespace fileprops {

namespace {

// May show boxes, so it is called while links are prepared and not from the delete and insert
// steps.
QString drivePath(BrenvikState& state, const QString& path)
{
    return records::UncToDrive(path, *state.ui, state.MainWindow, state.mounts());
}

// The shared tail of the queries on an owner's rows. Table and column names are joined into the
// text, while the values are bound, so callers must pass DokuBez first and RevBez second.
QString ownerCondition(const LinkTable& table)
{
    return QStringLiteral(" FROM ") + table.table + QStringLiteral(" WHERE ") + table.dokuBez + QStringLiteral(" = ? AND ")
           + table.revBez + QStringLiteral(" = ?");
}

// The drive form of each linked path the owner's rows hold, taken before the write begins,
// since a share that is not mounted shows its boxes on the way.
QHash<QString, QString> storedPathsInDriveForm(BrenvikState& state, const LinkTable& table, const QString& dokuBez,
                                               const QString& revBez)
{
    db::Recordset rows(state.DbConnection, QStringLiteral("SELECT ") + table.linkedPath + ownerCondition(table),
                       {dokuBez, revBez}, db::LockType::ReadOnly);
    QHash<QString, QString> converted;
    for (; !rows.eof(); rows.moveNext()) {
        const QString stored = rows[table.linkedPath].textOrEmpty();
        // Each distinct path is converted once, so several rows with the same path on an unmounted
        // share do not bring up the same boxes again.
        if (!converted.contains(stored))
            converted.insert(stored, drivePath(state, stored));
    }
    return converted;
}

// Deletes the owner's rows whose linked path (in drive form) names oldPath (all of them, or
// only the first); a row written since the paths were converted is compared as stored.
void deleteOldRows(BrenvikState& state, const LinkTable& table, const QString& dokuBez, const QString& revBez,
                   const QString& oldPath, bool firstOnly, const QHash<QString, QString>& driveForms)
{
    // Opened without the read-only lock the other queries here ask for, since rows are deleted
    // through this recordset.
    db::Recordset rows(state.DbConnection, QStringLiteral("SELECT *") + ownerCondition(table), {dokuBez, revBez});
    for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
        const QString stored = rows[table.linkedPath].textOrEmpty();
        if (driveForms.value(stored, stored) == oldPath) {
            rows.deleteRow();
            // Further rows of the same old path stay: with three such rows, two are left.
            if (firstOnly)
                return;
        }
    }
}

// Adds the new row unless the owner holds one of newPath already (in drive form, letter case
// ignored; a row written since the paths were converted is compared as stored).
void addNewRow(BrenvikState& state, const LinkTable& table, const LinkOwner& owner, const QString& newPath,
               const QHash<QString, QString>& driveForms)
{
    // Runs after the deletion, so the rows seen here are those the owner keeps.
    db::Recordset rows(state.DbConnection, QStringLiteral("SELECT ") + table.linkedPath + ownerCondition(table),
                       {owner.DokuBez, owner.RevBez}, db::LockType::ReadOnly);
    for (; !rows.eof(); rows.moveNext()) {
        const QString stored = rows[table.linkedPath].textOrEmpty();
        if (driveForms.value(stored, stored) == newPath)
            return;
    }
    QString sql = QStringLiteral("INSERT INTO ") + table.table + QStringLiteral(" (") + table.dokuBez
                  + QStringLiteral(", ") + table.revBez + QStringLiteral(", ") + table.dateiname + QStringLiteral(", ")
                  + table.filename + QStringLiteral(", ") + table.linkedPath;
    QVariantList values{owner.DokuBez, owner.RevBez, owner.Dateiname, owner.filename, newPath};
    // Only some link tables have a column for the linked file's name; column and value must be
    // added together to keep the two lists equally long.
    if (!table.linkedName.isEmpty()) {
        sql += QStringLiteral(", ") + table.linkedName;
        values << records::FileNameOfPath(newPath);
    }
    // One placeholder for each value: five values give "?" and four times ", ?", and with the
    // linked name six values give five repeats.
    sql += QStringLiteral(") VALUES (?") + QStringLiteral(", ?").repeated(values.size() - 1) + QStringLiteral(")");
    state.DbConnection.execute(sql, values);
}

// Prepares the links, then writes them in a transaction of their own; a failure is reported
// with failureText, after the transaction rolled back.
bool writeInOwnTransaction(BrenvikState& state, const QString& failureText,
                           const std::function<ReplacementLinks()>& prepare)
{
    ReplacementLinks links;
    // Preparation has a try block of its own because it runs before the transaction starts; a
    // failure here has written nothing, so there is nothing to roll back.
    try {
        links = prepare();
    } catch (const std::exception& caught) {
        reportLinkFailure(state, startup::kModuleErrorTitle, failureText, caught);
        return false;
    }
    // Also runs when the prepared links name no table; WriteReplacementLinks then returns at once
    // and no row changes.
    return records::writeInOneTransaction(state, startup::kModuleErrorTitle, failureText,
                                          [&] { WriteReplacementLinks(state, links); });
}

}  // namespace

ReplacementLinks PrepareReplaceAssemblyLinks(BrenvikState& state, const QString& assembDokuBez,
                                             const QString& assembRevBez, const QString& assembDateiname,
                                             const QString& assembfilename, const QString& oldPath,
                                             const QString& newPath)
{
    ReplacementLinks links;
    const int type = records::DocTypeOfFile(oldPath, *state.ui, state.MainWindow);
    // Returning here leaves the table null, which the write phase takes as nothing to do, not as a
    // failure.
    if (type != 1 && type != 3 && type != 4 && type != 6)
        return links;
    // Type 3 goes to the subassembly table, where firstOnly stays false and each matching row is
    // removed. For types 1, 4 and 6 the part table is used and the deletion stops after one row.
    links.table = type == 3 ? &kZusBauSubAss : &kZusBauPart;
    links.firstOnly = type != 3;
    // Needs the table chosen above, because the query takes its table and column names from it.
    links.driveForms = storedPathsInDriveForm(state, *links.table, assembDokuBez, assembRevBez);
    links.owner = {assembDokuBez, assembRevBez, assembDateiname, drivePath(state, assembfilename)};
    links.oldPath = oldPath;
    // Converted because this text is both inserted as the linked path and compared with the drive
    // forms of the existing rows.
    links.newDrivePath = drivePath(state, newPath);
    return links;
}

ReplacementLinks PrepareReplaceDraftLinks(BrenvikState& state, const QString& dokuBezDraft, const QString& revBezDraft,
                                          const QString& dateinameDraft, const QString& filenameDraft,
                                          const QString& oldPath, const QString& newPath)
{
    ReplacementLinks links;
    // No type check as for assemblies: a drawing's links share one table, so it is set in every
    // case. firstOnly keeps its default false.
    links.table = &kVerbindungDraftPart;
    links.driveForms = storedPathsInDriveForm(state, kVerbindungDraftPart, dokuBezDraft, revBezDraft);
    links.owner = {dokuBezDraft, revBezDraft, dateinameDraft, drivePath(state, filenameDraft)};
    links.oldPath = oldPath;
    links.newDrivePath = drivePath(state, newPath);
    return links;
}

void WriteReplacementLinks(BrenvikState& state, const ReplacementLinks& links)
{
    if (links.table == nullptr)
        return;
    // The deletion must come first. If old and new path are the same, adding first would find the
    // existing row and insert nothing, and the deletion would then remove that row and leave the
    // owner without a link.
    deleteOldRows(state, *links.table, links.owner.DokuBez, links.owner.RevBez, links.oldPath, links.firstOnly,
                  links.driveForms);
    addNewRow(state, *links.table, links.owner, links.newDrivePath, links.driveForms);
}

bool WriteReplaceAssemblyLinks(BrenvikState& state, const QString& assembDokuBez, const QString& assembRevBez,
                               const QString& assembDateiname, const QString& assembfilename, const QString& oldPath,
                               const QString& newPath)
{
    return writeInOwnTransaction(state, kAssemblyLinksFailure, [&] {
        // The lambda holds its arguments by reference, which is enough because it is called before
        // writeInOwnTransaction returns.
        return PrepareReplaceAssemblyLinks(state, assembDokuBez, assembRevBez, assembDateiname, assembfilename, oldPath,
                                           newPath);
    });
}

bool WriteReplaceDraftLinks(BrenvikState& state, const QString& dokuBezDraft, const QString& revBezDraft,
                            const QString& dateinameDraft, const QString& filenameDraft, const QString& oldPath,
                            const QString& newPath)
{
    return writeInOwnTransaction(state, kDraftLinksFailure, [&] {
        return PrepareReplaceDraftLinks(state, dokuBezDraft, revBezDraft, dateinameDraft, filenameDraft, oldPath, newPath);
    });
}

}  // namespace fileprops
