/*
 * Finds documents whose file is gone and links whose target is gone. Both checks read distinct
 * paths from the database, ask isGone about each, add a row to the caller's work list and report
 * progress through the callbacks in MissingCheck, which also gathers the folders that could not be
 * judged. The link check can look up a replacement by file name for each missing target.
 * Exceptions are caught inside each check and told in boxes, and rows added before a failure stay
 * in the list. The list must have the layout that belongs to the check.
 */
#include "quandor/maintenance/MissingLinks.h"

#include "common/records/DocumentTables.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "platform/os/FilePresence.h"
#include "platform/os/OpenFolder.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/worklist/WorkListTable.h"


namespace maintenance {

namespace missing_links {

// Shows the plain warning first and then the details. ShowModuleErrorBox may be unset, and calling
// an empty std::function would throw out of the catch block this runs in; log.ui has to be set.
void reportCheckFailure(EventLog& log, const QString& title, const QString& text, const std::exception& caught)
{
    log.ui->inform(title, text, ui::Icon::Warning);
    if (log.ShowModuleErrorBox)
        log.ShowModuleErrorBox(startup::errorOf(caught, log.ui->programName()));
}

// Shared by the file check and the link check, so a failure of either carries this title.
void reportMissingFilesFailure(EventLog& log, const std::exception& caught)
{
    reportCheckFailure(log, QStringLiteral("Datei im Verzeichnis vorhanden?"),
                       QStringLiteral("Fehler bei 'Datei im Verzeichnis vorhanden?'!"), caught);
}

// The name and path of each document file of table; two paths are two files unless
// their bytes are the same.
QList<QVariantList> distinctDocuments(const db::Connection& connection, const QString& table)
{
    // A table name cannot be bound as a parameter, so it passes through knownDocumentTable and is
    // quoted. Column 0 is the name and column 1 the path; several revisions with the same name and
    // path give one row.
    return connection.allRows(QStringLiteral("SELECT DISTINCT Dateiname, %1 FROM %2")
                                  .arg(db::pathBytes(QStringLiteral("filename")),
                                       db::Connection::quoteIdentifier(records::knownDocumentTable(table))));
}

// The statement of the distinct targets in column of the links that table holds for one
// linking file in byColumn.
QString linkTargets(const QString& table, const QString& column, const QString& byColumn)
{
    // The names go into the text as they are, so pass fixed names, as the callers here do. The
    // linking file's path is bound when the statement is run.
    return QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %3")
        .arg(db::pathBytes(column), table, db::samePath(byColumn));
}

// Whether the file at path is gone (an empty path names none). A file that cannot be judged
// is not missing: its folder is noted for the check's report.
bool isGone(MissingCheck& check, const QString& path)
{
    // A document or link without a path is therefore listed as missing.
    if (path.isEmpty())
        return true;
    switch (os::presenceAt(path)) {
    case os::Presence::Gone:
        return true;
    case os::Presence::Unknown:
        // Noted once, however many files lie in it: a.par and b.par in one unreadable folder give
        // one entry.
        if (const QString folder = os::splitPath(path).folder; !check.unjudgedFolders.contains(folder))
            check.unjudgedFolders.append(folder);
        return false;
    case os::Presence::Present:
        break;
    }
    return false;
}

}  // namespace missing_links

using namespace missing_links;

QString namedLines(const QStringList& lines)
{
    // With 21 lines the first 20 are shown and "…" follows; with exactly 20 nothing is added, and
    // an empty list gives an empty text.
    constexpr qsizetype kNamed = 20;
    return lines.mid(0, kNamed).join(QStringLiteral("\r\n")) + (lines.size() > kNamed ? QStringLiteral("\r\n…") : QString());
}

std::shared_ptr<db::Recordset> newLinkCheckList()
{
    auto table = std::make_shared<db::Recordset>();
    // These are the six fields CheckMissingLinks fills by name; a list lacking one of them does
    // not fit that check.
    for (const QString& field : {kStatusField, worklist::kFileNameField, worklist::kPathField, kPartNameField,
                                 kPartPathField, kReplacementField})
        table->appendField(field, db::FieldType::Text);
    table->open();
    return table;
}

// A number outside 0 to 7, negative ones included, selects all eight tables.
FileCheckChoice fileCheckChoice(int option)
{
    const QString part = QStringLiteral("fehlendes Teil");
    const auto choice = [](const QStringList& tables, const QString& what) {
        return FileCheckChoice{tables, QStringLiteral("Dateiname ") + what,
                               QStringLiteral("Pfad- u. Dateiname ") + what};
    };
    switch (option) {
    case 0:
        return choice({records::kPartTabelle}, part);
    case 1:
        return choice({records::kSheetMTabelle}, part);
    case 2:
        return choice({records::kAssembTabelle}, QStringLiteral("fehlende Baugruppe"));
    case 3:
        return choice({records::kDraftTabelle}, QStringLiteral("fehlende Zeichnung"));
    case 4:
        return choice({records::kWeldTabelle}, part);
    case 5:
    case 6:
    case 7:
        // Options 5, 6 and 7 become the indexes 0, 1 and 2 of the special tables.
        return choice({records::specialTables().at(option - 5)}, part);
    default:
        // A caller that goes through the tables in this order gets its rows in this order.
        return choice({records::kPartTabelle, records::kSheetMTabelle, records::kAssembTabelle,
                       records::kDraftTabelle, records::kWeldTabelle, records::kSTbl1Tabelle,
                       records::kSTbl2Tabelle, records::kSTbl3Tabelle},
                      QStringLiteral("fehlende Datei"));
    }
}

void CollectMissingFilesOfTable(MissingCheck& check, const QString& table)
{
    try {
        const QList<QVariantList> documents = distinctDocuments(check.connection, table);
        // An empty table returns before tableStarted, so the display hears nothing of it.
        if (documents.isEmpty())
            return;
        check.tableStarted(int(documents.size()));
        for (const QVariantList& document : documents) {
            // Ends this table alone: a caller looping over several tables goes on with the next
            // one, and the rows found so far stay.
            if (check.escapePressed())
                return;
            const QString path = document.at(1).toString();
            if (isGone(check, path)) {
                worklist::appendWorkListRow(check.workList, document.at(0).toString(), path);
                check.ZtHoldsMissingEntries = true;
                // The size of the whole list, so the number runs on over several tables: one
                // missing file in each of three tables reports 1, 2, 3.
                check.missingCounted(check.workList.recordCount());
            }
            check.documentDone();
        }
    } catch (const std::exception& caught) {
        reportMissingFilesFailure(check.log, caught);
    }
}

// Asks the link tables once per document and statement. A target missing from two assemblies gives
// two rows and is searched twice; a target held twice by the same assembly gives one.
void CheckMissingLinks(MissingCheck& check, bool assemblies, bool searchFile)
{
    try {
        const QList<QVariantList> documents =
            distinctDocuments(check.connection, assemblies ? records::kAssembTabelle : records::kDraftTabelle);
        if (documents.isEmpty())
            return;
        check.tableStarted(int(documents.size()));
        const QString byAssembly = QStringLiteral("Assembfilename");
        // Subassemblies are asked before parts, which fixes their order in the list. Drawings have
        // a single link table.
        const QStringList statements =
            assemblies ? QStringList{linkTargets(QStringLiteral("ZusBauSubAss"), QStringLiteral("Subassembly"),
                                                 byAssembly),
                                     linkTargets(QStringLiteral("ZusBauPart"), QStringLiteral("Part"), byAssembly)}
                       : QStringList{linkTargets(QStringLiteral("VerbindungDraftPart"),
                                                 QStringLiteral("PfadAssembPart"), QStringLiteral("filenameDraft"))};
        // Both counts start at 0 on each call, unlike the file check, which reports the size of
        // the list.
        int found = 0;
        int missing = 0;
        for (const QVariantList& document : documents) {
            if (check.escapePressed())
                break;
            for (const QString& statement : statements) {
                for (const QVariantList& link : check.connection.allRows(statement, {document.at(1)})) {
                    const QString target = link.at(0).toString();
                    // Also skips a target that cannot be judged; isGone has then noted its folder.
                    if (!isGone(check, target))
                        continue;
                    db::Recordset& list = check.workList;
                    list.addNew();
                    list[worklist::kFileNameField].setValue(document.at(0));
                    list[worklist::kPathField].setValue(document.at(1));
                    list[kPartNameField].setValue(records::FileNameOfPath(target));
                    list[kPartPathField].setValue(target);
                    // Runs while the new row is still open. That works because the search reads
                    // the database and does not touch the work list.
                    const QString replacement = searchFile ? FindReplacementByFileName(check, target) : QString();
                    list[kReplacementField].setValue(replacement);
                    if (searchFile && !replacement.isEmpty())
                        check.replacementCounted(++found);
                    // "Kein Ersatz" needs a search that found nothing. Without a search the row is
                    // "Offen" although its replacement is empty.
                    list[kStatusField].setValue(!searchFile || !replacement.isEmpty() ? kStatusOpen
                                                                                       : kStatusNoReplacement);
                    list.update();
                    check.ZtHoldsMissingEntries = true;
                    check.missingCounted(++missing);
                }
            }
            check.documentDone();
        }
    } catch (const std::exception& caught) {
        reportMissingFilesFailure(check.log, caught);
    }
}

// Asks the table of the file's type first and then the three special tables, carrying one
// candidate along. A second table with the same name makes the choice ambiguous and drops the
// candidate.
QString FindReplacementByFileName(MissingCheck& check, const QString& missingPath)
{
    const QString name = records::FileNameOfPath(missingPath);
    // Lowered so that T.PAR finds the part table as well.
    const QString extension = missingPath.right(4).toLower();
    const std::pair<const char*, const QString*> typeTables[] = {
        {".par", &records::kPartTabelle},
        {".psm", &records::kSheetMTabelle},
        {".asm", &records::kAssembTabelle},
        {".pwd", &records::kWeldTabelle},
    };
    // Runs parallel to typeTables: the same index picks the table and its name in the message, so
    // change both together.
    const char* const typeNames[] = {"Bauteiltabelle", "Blechteiltabelle", "Baugruppentabelle", "Schweißteiltabelle"};
    int type = -1;
    for (int i = 0; i < 4; ++i)
        if (extension == QLatin1String(typeTables[i].first))
            type = i;
    // Drawings and unknown endings leave here, before any query.
    if (type < 0)
        return QString();
    // Declared outside the try so that the handler can return what was found before the failure.
    QString candidate;
    QString firstTable;
    try {
        // DISTINCT makes several revisions of one path a single row, so more than one row means
        // several different files.
        const auto rowsOf = [&](const QString& table) {
            return check.connection.allRows(QStringLiteral("SELECT DISTINCT Dateiname, ") +
                                                db::pathBytes(QStringLiteral("filename")) + QStringLiteral(" FROM ") +
                                                db::Connection::quoteIdentifier(table) +
                                                QStringLiteral(" WHERE Dateiname = ?"),
                                            {name});
        };
        // An exact comparison: /WEG/t.par is another file than /weg/T.par and may replace it.
        const auto other = [&](const QVariantList& row) {
            return row.at(1).toString() != missingPath;
        };
        const QList<QVariantList> typeRows = rowsOf(*typeTables[type].second);
        // Two paths in the type table leave no clear choice; the search ends without a box and
        // without asking the special tables.
        if (typeRows.size() > 1)
            return QString();
        // If the one row is the missing path itself there is no candidate yet, and the special
        // tables may still supply one.
        if (typeRows.size() == 1 && other(typeRows.first())) {
            candidate = typeRows.first().at(1).toString();
            firstTable = QString::fromUtf8(typeNames[type]);
        }
        for (int special = 0; special < 3; ++special) {
            const QList<QVariantList> rows = rowsOf(records::specialTables().at(special));
            if (rows.isEmpty())
                continue;
            // Several paths in a special table end the search but keep the earlier candidate:
            // /neu/T.par from the part table stays the answer when the second special table holds
            // /s2/T.par and /s3/T.par.
            if (rows.size() > 1)
                return candidate;
            // Tested before other(), so even a special table row with the missing path itself
            // counts as a second holder of the name.
            if (!candidate.isEmpty()) {
                check.log.ui->inform(QStringLiteral("Ersetzen Teil/Modell"),
                                     QStringLiteral("In der ") + firstTable + QStringLiteral(" und in der ") +
                                         check.SpecialTableNames[size_t(special)] +
                                         QStringLiteral("\r\nwurde der gleiche Dateiname ") + name +
                                         QStringLiteral(" gefunden!\r\n\r\nEs kann nicht ersetzt werde."),
                                     ui::Icon::Warning);
                return QString();
            }
            if (other(rows.first())) {
                candidate = rows.first().at(1).toString();
                // Remembered for the message, in case a later special table holds the name too.
                firstTable = check.SpecialTableNames[size_t(special)];
            }
        }
        return candidate;
    } catch (const std::exception& caught) {
        reportCheckFailure(check.log, QStringLiteral("Teil ersetzen"),
                           QStringLiteral("Fehler beim Suchen nach Teil mit gleichem Dateinamen!"), caught);
        return candidate;
    }
}

}  // namespace maintenance
