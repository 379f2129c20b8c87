/*
 * Answers questions about document rows: status and editor by key, path by key, and key or special
 * table by path. Every public function wraps its query in lookUp, which reports an exception and
 * returns nullopt, so an empty optional means failure while false or an empty text means not
 * found. The queries read without changing rows, and the by-key and by-path conditions are shared
 * through selectRows.
 */
#include "brenvik/records/DocumentLookups.h"

#include "brenvik/records/DocumentRows.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/DocumentTables.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"


namespace records {

namespace {

// Runs a look-up; a failure is reported with the warning text (and title) and answers nothing.
template <typename Query>
auto lookUp(BrenvikState& state, const QString& warningText, Query query,
            const QString& warningTitle = startup::kModuleErrorTitle) -> std::optional<decltype(query())>
{
    // The value type comes from the query itself, so all returns of one lambda must have the same
    // type. Exceptions end here and do not reach the caller.
    try {
        return query();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, warningTitle, warningText, caught);
        return std::nullopt;
    }
}

// Does not catch anything itself; an exception passes to the lookUp around the caller.
bool anyRowAtPath(BrenvikState& state, const QString& table, const QString& path)
{
    db::Recordset rows;
    selectRows(rows, state.DbConnection, QStringLiteral("filename"), table, kPathCondition, {path},
               db::LockType::ReadOnly);
    return !rows.eof();
}

// A missing row, reported as the error without number and description.
runtime::Error noRow()
{
    // Thrown inside a query so that a missing row takes the same way as a database failure:
    // reported with number 0, then nullopt.
    return runtime::Error(0, QString(), QString());
}

// The model tables by the last four characters of a path, lower-cased.
QString modelTableOf(const QString& path)
{
    // The dot is part of the comparison: "Welle.PAR" gives ".par" and PartTabelle, while a bare
    // "par" matches nothing.
    const QString ending = path.right(4).toLower();
    if (ending == u".par")
        return kPartTabelle;
    if (ending == u".psm")
        return kSheetMTabelle;
    if (ending == u".asm")
        return kAssembTabelle;
    if (ending == u".pwd")
        return kWeldTabelle;
    // Empty stands for "no model file"; drafts end here too, since .dft is not in the list.
    return QString();
}

}  // namespace

std::optional<int> ReadStatusAndEditor(BrenvikState& state, const QString& table, const QString& dokuBez,
                                       const QString& revBez, QString& editor)
{
    return lookUp(state, QStringLiteral("Fehler beim Lesen Status vom auszutauschenden Dokument!"), [&] {
        db::Recordset rows;
        selectRows(rows, state.DbConnection, QStringLiteral("Status, Bearbeiter"), table, kKeyCondition,
                   {dokuBez, revBez}, db::LockType::ReadOnly);
        if (rows.eof())
            throw noRow();
        // Read before editor is assigned, so a missing row or an unreadable status leaves the
        // caller's text as it was.
        const int status = int(rows["Status"].integer());
        // Reading a Null as text is an error, hence the check; a document without an editor is a
        // normal answer here.
        editor = rows["Bearbeiter"].isNull() ? QString() : rows["Bearbeiter"].text();
        return status;
    });
}

std::optional<QString> ReadEditor(BrenvikState& state, const QString& table, const QString& dokuBez,
                                  const QString& revBez)
{
    return lookUp(state, QStringLiteral("Fehler beim Lesen Bearbeiter vom auszutauschenden Dokument!"), [&] {
        db::Recordset rows;
        selectRows(rows, state.DbConnection, QStringLiteral("Bearbeiter"), table, kKeyCondition, {dokuBez, revBez},
                   db::LockType::ReadOnly);
        if (rows.eof())
            throw noRow();
        // Without a check for Null, unlike ReadStatusAndEditor: a Null editor throws and the
        // caller gets nullopt.
        return rows["Bearbeiter"].text();
    });
}

std::optional<bool> FindDokuBezByFileName(BrenvikState& state, const QString& path, QString& dokuBez,
                                          QString& revBez)
{
    return lookUp(state, QStringLiteral("Fehler beim suchen Doku.-Bez und Rev.-Bez zum filenamen!"), [&] {
        const QString table = modelTableOf(path);
        // Refused before any query, because there is no table to search. The result is false, the
        // same as for a path without a row; only the message tells them apart.
        if (table.isEmpty()) {
            state.ui->focus(state.MainWindow);
            state.ui->inform(QStringLiteral("Falsche Dateiendung"),
                             path + QStringLiteral("\r\n\r\nDateiendung ist keine Solid Edge-Datei!"),
                             ui::Icon::Warning);
            return false;
        }
        db::Recordset rows;
        selectRows(rows, state.DbConnection, QStringLiteral("DokuBez, RevBez"), table, kPathCondition, {path},
                   db::LockType::ReadOnly);
        if (rows.eof())
            return false;
        // Both values are read into locals first. If RevBez cannot be read, the exception leaves
        // before either output changes, so the caller never holds half a key.
        const QString foundDokuBez = rows["DokuBez"].text();
        const QString foundRevBez = rows["RevBez"].text();
        dokuBez = foundDokuBez;
        revBez = foundRevBez;
        return true;
    });
}

std::optional<QString> FileNameOfDocument(BrenvikState& state, const QString& table, const QString& dokuBez,
                                          const QString& revBez)
{
    return lookUp(state, QStringLiteral("Fehler beim Prüfen des filenamens auf Eintrag in Datenbank!"), [&] {
        db::Recordset rows;
        selectRows(rows, state.DbConnection, QStringLiteral("filename"), table, kKeyCondition, {dokuBez, revBez},
                   db::LockType::ReadOnly);
        // No row gives an empty text, but a row whose filename is Null throws and gives nullopt.
        return rows.eof() ? QString() : rows["filename"].text();
    });
}

std::optional<bool> FindDocumentByFileName(BrenvikState& state, const QString& table, const QString& path,
                                           QString& dokuBez, QString& revBez, QString& dateiname)
{
    return lookUp(state, QStringLiteral("Fehler beim Prüfen des filenamens auf Eintrag in Datenbank!"), [&] {
        // Takes the whole stored document in one go, so the outputs are set together or not at
        // all.
        const std::optional<StoredDocument> found = documentAtPath(state.DbConnection, table, path);
        if (!found)
            return false;
        dokuBez = found->DokuBez;
        revBez = found->RevBez;
        dateiname = found->Dateiname;
        return true;
    });
}

std::optional<bool> IsInSpecialTable(BrenvikState& state, const QString& path, QString& tableName)
{
    return lookUp(
        state, QStringLiteral("Fehler beim Prüfen auf Eintrag in Sondertabelle!"),
        [&] {
            // The index runs over two parallel lists: SpecialTableNames needs a display name at
            // the position of each special table. The first table holding the path wins, even if a
            // later one holds it too.
            for (qsizetype i = 0; i < specialTables().size(); ++i) {
                // Set before the search, so the name stays at the last table tried: the match, the
                // final table when none matches, or the table whose query failed.
                tableName = state.SpecialTableNames[size_t(i)];
                if (anyRowAtPath(state, specialTables().at(i), path))
                    return true;
            }
            return false;
        },
        QStringLiteral("Eintrag in Sondertabelle"));
}

}  // namespace records
