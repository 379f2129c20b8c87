/*
 * Works through the list one row at a time: a row is checked, the links in its file are exchanged,
 * its database rows are corrected, and only then is the change committed and the status written.
 * Each repaired row has a JournaledChange of its own, so a failure takes back that row and leaves
 * the earlier ones. Failures while a file is changed are mostly dealt with in ExchangeLinks, but a
 * journal that could not be written passes through it and ends the run. Links that could not be
 * judged gather in the LinkRepair over all rows and are shown once at the end.
 */
#include "quandor/maintenance/LinkRepair.h"

#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/SamePath.h"
#include "platform/db/Transaction.h"
#include "platform/os/FilePresence.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/journal/JournalNotWritten.h"
#include "quandor/maintenance/JournaledChange.h"
#include "quandor/maintenance/MissingLinks.h"
#include "quandor/worklist/WorkListTable.h"

#include <QFileInfo>
#include <QStringList>

#include <optional>
#include <utility>

namespace maintenance {

namespace link_repair {

void reportRepairFailure(EventLog& log, const QString& title, const QString& text, const std::exception& caught)
{
    // The plain warning comes first. The detailed error box follows only when log has one set.
    log.ui->inform(title, text, ui::Icon::Warning);
    if (log.ShowModuleErrorBox)
        log.ShowModuleErrorBox(startup::errorOf(caught, log.ui->programName()));
}

// A link's path as the repair compares it: its local form without a "!" suffix, whose
// bytes name the file.
QString comparable(const LinkRepair& repair, const QString& fullName)
{
    // Callers compare the result with ==, so upper and lower case count here, unlike in the name
    // check of refusalOf.
    return repair.UncToDrive(records::CutMasterSuffix(fullName));
}

// Corrects every link row of the changed file that holds oldPath; false when none did.
bool correctLinkRows(const db::Connection& connection, const QString& fileName, const QString& oldPath,
                     const QString& newPath)
{
    // When an update throws, the commit below is not reached and the failure goes to the caller.
    db::Transaction correcting(connection);
    qint64 changed = 0;
    // The table follows from the file endings, and the drawing is tested first because a drawing's
    // links to parts and to assemblies are corrected in the same table. For Bau.asm with the old
    // path Teil.par neither test holds, so ZusBauPart is updated; with Gruppe.asm as the old path
    // it is ZusBauSubAss. The values are bound in the order of the placeholders: the new ones,
    // then the changed file, then the old path.
    if (fileName.right(3).toLower() == QLatin1String("dft"))
        changed = connection.execute(QStringLiteral("UPDATE VerbindungDraftPart SET PfadAssembPart = ?, "
                                                    "DateinameAssembPart = ? WHERE ")
                                         + db::samePath(QStringLiteral("filenameDraft")) + QStringLiteral(" AND ")
                                         + db::samePath(QStringLiteral("PfadAssembPart")),
                                     {newPath, records::FileNameOfPath(newPath), fileName, oldPath});
    else if (oldPath.right(3).toLower() == QLatin1String("asm"))
        changed = connection.execute(QStringLiteral("UPDATE ZusBauSubAss SET Subassembly = ? WHERE ")
                                         + db::samePath(QStringLiteral("Assembfilename")) + QStringLiteral(" AND ")
                                         + db::samePath(QStringLiteral("Subassembly")),
                                     {newPath, fileName, oldPath});
    else
        changed = connection.execute(QStringLiteral("UPDATE ZusBauPart SET Part = ? WHERE ")
                                         + db::samePath(QStringLiteral("Assembfilename")) + QStringLiteral(" AND ")
                                         + db::samePath(QStringLiteral("Part")),
                                     {newPath, fileName, oldPath});
    correcting.commit();
    // No matching row is not an error: the file is already repaired, and the caller shows the
    // difference in the status.
    return changed > 0;
}

// The refusal of a row before its file is touched; empty when the row may be repaired.
std::optional<std::pair<QString, QString>> refusalOf(const QString& fileName, const QString& oldPath,
                                                     const QString& newPath)
{
    // The first check that fails decides, and the caller ends the run on it. For the names: with
    // D:/a/Teil.par still there, D:/b/TEIL.PAR is refused as its replacement; once the old file is
    // gone, the same name is allowed.
    if (!QFileInfo::exists(fileName))
        return std::make_pair(QStringLiteral("Baugruppe/Zeichnung: ") + records::FileNameOfPath(fileName) +
                                  QStringLiteral(" ist im Verzeichnis nicht vorhanden!"),
                              fileName + QStringLiteral("\r\n\r\nDie Datei, in der ersetzt werden soll, ist im "
                                                        "Verzeichnis nicht vorhanden!"));
    // An old file whose folder cannot be read may be there: the names are compared.
    if (os::presenceAt(oldPath) != os::Presence::Gone &&
        records::FileNameOfPath(oldPath).compare(records::FileNameOfPath(newPath), Qt::CaseInsensitive) == 0)
        return std::make_pair(QStringLiteral("Dateiname ist identisch: ") + records::FileNameOfPath(oldPath),
                              QStringLiteral("Der Name des neuen Vorkommens ist mit dem Namen des zu ersetzenden "
                                             "Vorkommens identisch. Ändern Sie den Dateinamen des neuen Vorkommens "
                                             "und wiederholen Sie den Ersetzungsvorgang!"));
    if (!QFileInfo::exists(newPath))
        return std::make_pair(QStringLiteral("Neue Datei: ") + records::FileNameOfPath(newPath) +
                                  QStringLiteral(" ist im Verzeichnis nicht vorhanden!"),
                              newPath + QStringLiteral("\r\n\r\nDie Datei, mit der ersetzt werden soll, ist im "
                                                       "Verzeichnis nicht vorhanden!"));
    return std::nullopt;
}

bool goOnAfterFailedFile(EventLog& log, const QString& fileName, const QString& oldPath, const QString& newPath)
{
    return log.ui->askYesNo(
        QStringLiteral("Teil ersetzen"),
        QStringList{QStringLiteral("Das Dokument konnte nicht ersetzt werden!"), QString(),
                    QStringLiteral("Mögliche Ursache:"), QStringLiteral("- Falscher Pfad-/Dateinamen."),
                    QStringLiteral("- Dokument ist bereits ersetzt. Update erfoderlich."),
                    QStringLiteral("- Dokument, in dem ersetzt werden soll, ist geöffnet."), QString(),
                    QStringLiteral("Ersetzen in Datei:"), fileName, QStringLiteral("Teil vorhanden:"), oldPath,
                    QStringLiteral("Teil ersetzen:"), newPath,
                    QStringLiteral("Möchten Sie mit dem Ersetzungsvorgang fortfahren?")}
            .join(QStringLiteral("\r\n")));
}

// The repair of the listed rows, in order, as ReplaceMissingLinks promises.
void repairListedLinks(LinkRepair& repair, db::Recordset& workList)
{
    if (workList.recordCount() == 0)
        return;
    int replaced = 0;
    // Declared outside the try so that the catch can name the files it was working on.
    QString fileName, oldPath, newPath;
    try {
        for (workList.moveFirst(); !workList.eof(); workList.moveNext()) {
            newPath = workList[kReplacementField].textOrEmpty();
            // A row without a replacement is passed over and keeps its status.
            if (newPath.isEmpty())
                continue;
            fileName = workList[worklist::kPathField].textOrEmpty();
            oldPath = workList[kPartPathField].textOrEmpty();
            if (const auto refusal = refusalOf(fileName, oldPath, newPath)) {
                repair.log.ui->inform(refusal->first, refusal->second, ui::Icon::Warning);
                // Rows repaired before this one stay committed.
                return;
            }
            // The file's save and the correction of its rows commit together.
            JournaledChange change(repair.log, repair.connection);
            // When this block is left before the commit, for instance because correcting the rows
            // throws, the destructor of change puts the file back.
            if (ExchangeLinks(repair, fileName, oldPath, newPath, change)) {
                // This also runs when the link already pointed at newPath and nothing was saved,
                // so that rows left behind by an earlier exchange are still brought into line.
                const bool rowsCorrected = correctLinkRows(repair.connection, fileName, oldPath, newPath);
                // Count and status come after the commit, so a row does not read "OK" for a change
                // that failed to commit.
                change.commit();
                repair.replacedCounted(++replaced);
                workList[kStatusField].setValue(rowsCorrected ? kStatusOk : kStatusOkFileOnly);
                workList.update();
                continue;
            }
            // No leaves the run before the status is set; Yes marks the row as failed and goes on
            // with the next.
            if (!goOnAfterFailedFile(repair.log, fileName, oldPath, newPath))
                return;
            workList[kStatusField].setValue(kStatusFailed);
            workList.update();
        }
    } catch (const std::exception& caught) {
        // Failures of the database and of the commit end here, as does a journal that could not be
        // written. The rows after this one are not tried.
        reportRepairFailure(repair.log, QStringLiteral("Ersetzen der Teile"),
                            QStringLiteral("Fehler beim Ersetzen der Teile!\r\n\r\nBaugruppe/Zeichn.:") + fileName +
                                QStringLiteral("\r\nTeil/Modell:              ") + oldPath +
                                QStringLiteral("\r\nErsetzen durch:       ") + newPath,
                            caught);
    }
}

}  // namespace link_repair

using namespace link_repair;

bool ExchangeLinks(LinkRepair& repair, const QString& fileName, const QString& oldPath, const QString& newPath,
                   JournaledChange& change)
{
    bool result = false;
    std::unique_ptr<cad::RevisionManager> manager;
    try {
        manager = repair.automation.createRevisionManager();
    } catch (const std::exception&) {
        repair.log.ui->inform(QStringLiteral("Teil ersetzen"),
                              QStringLiteral("Der Revisionmanager konnte nicht aufgerufen werden!"), ui::Icon::Warning);
        // No file has been opened yet, so there is nothing to undo; the caller asks whether to go
        // on.
        return false;
    }
    const QString oldKey = comparable(repair, oldPath);
    const QString oldName = records::FileNameOfPath(oldKey);
    // The first pass compares whole paths, the second only file names. Say the old path is
    // N:/alt/Teil.par and the file links to N:/weg/Teil.par, which is gone: the first pass finds
    // nothing, the second replaces the link.
    for (const bool byName : {false, true}) {
        // Any hit in the first pass, even a link already at newPath, keeps the looser pass from
        // running.
        if (byName && (result || !repair.byNameToo))
            break;
        std::unique_ptr<cad::RevisionDocument> document;
        try {
            document = manager->open(fileName);
        } catch (const std::exception&) {
            // A file that does not open is not reported here. When no pass succeeds the result
            // stays false, and the caller's question names an open document as a possible cause.
            continue;
        }
        try {
            cad::LinkedDocuments& linked = document->linkedDocuments();
            bool replaced = false;
            // The links are numbered from 1, so the count itself is the last valid index.
            for (int i = 1; i <= linked.count(); ++i) {
                cad::LinkedDocument& link = linked.item(i);
                const QString key = comparable(repair, link.fullName());
                // By name only a link whose file is gone is taken: a present link is no repair,
                // nor one that cannot be judged, which the user is told of.
                const os::Presence presence = byName && records::FileNameOfPath(key) == oldName
                                                  ? os::presenceAt(key)
                                                  : os::Presence::Present;
                // Only the pass by name can get here, since the pass by path sets Present without
                // looking at the disk. The same link can turn up again through another row for the
                // same file, hence the test for duplicates.
                if (presence == os::Presence::Unknown) {
                    if (const QString left = fileName + QStringLiteral(": ") + key;
                        !repair.unjudgedLinks.contains(left))
                        repair.unjudgedLinks.append(left);
                }
                if (byName ? presence == os::Presence::Gone : key == oldKey) {
                    link.replace(newPath);
                    replaced = true;
                    // Set before the save; should the save fail, the handler below returns false
                    // regardless.
                    result = true;
                } else if (!byName && key == newPath) {
                    // Already repaired in the file: this counts as success but causes no save.
                    result = true;
                }
            }
            // The document is saved after all its links are set, and not at all when none was
            // replaced. The callback has the journal record the former bytes before the file is
            // replaced.
            if (replaced)
                document->saveAllLinks(change.beforeWrite());
        } catch (const std::exception& caught) {
            // The file keeps, or gets back, the links it had.
            change.undo();
            // No file changes without its journal: the repair stops at it, told once below.
            if (dynamic_cast<const filejournal::JournalNotWritten*>(&caught))
                throw;
            // By now the file is back as it was, so the box can wait for the user without holding
            // a half-made change open.
            reportRepairFailure(repair.log, QStringLiteral("Teil ersetzen"), QStringLiteral("Fehler beim Teil ersetzen!"),
                                caught);
            return false;
        }
    }
    return result;
}

void ReplaceMissingLinks(LinkRepair& repair, db::Recordset& workList)
{
    repairListedLinks(repair, workList);
    // Reached however the run ended, since repairListedLinks returns on a refusal and catches
    // failures itself. Links left unjudged before an early end are therefore named too.
    if (repair.unjudgedLinks.isEmpty())
        return;
    repair.log.ui->inform(QStringLiteral("Teil ersetzen"),
                          QStringLiteral("Diese Verweise wurden nicht über den Dateinamen ersetzt: ob ihre Datei "
                                         "fehlt, kann nicht festgestellt werden (Verzeichnis fehlt, ist leer oder kann "
                                         "nicht gelesen werden).\r\n\r\n")
                              + namedLines(repair.unjudgedLinks)
                              + QStringLiteral("\r\n\r\nIst ein Netzlaufwerk nicht verbunden, verbinden Sie es "
                                               "und wiederholen Sie das Ersetzen."),
                          ui::Icon::Warning);
}

}  // namespace maintenance
