#include "quandor/import/DocNameLookups.h"

#include "common/records/DocumentRecord.h"
#include "common/records/DocumentTables.h"
#include "common/records/DocumentTypes.h"
#include "common/records/NameIsFree.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/SamePath.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/RunReports.h"

#include <QStringList>

#include <optional>

namespace dbimport {

namespace doc_name_lookups {

const QString kLookupCrLf = QStringLiteral("\r\n");
constexpr int kRunningNames = 99;

// A look-up that cannot run: the path's extension has no table. No run-time error is
// pending then, so the error box shows number 0 without a description.
struct NoTable : std::exception {};

// The target table of path as a quoted identifier; throws NoTable for an extension
// without one.
QString targetTable(const QString& path, SaveTable saveTable)
{
    const QString table = docNameTableOf(path, saveTable);
    if (table.isEmpty())
        throw NoTable();
    return db::Connection::quoteIdentifier(table);
}

// A look-up's failure: the box (unless log-only), the protocol text and an empty line,
// then the error box.
void reportLookupFailure(EventLog& log, const QString& title, const QString& boxText, const QString& protocolText,
                         const std::exception& caught)
{
    log.EventLoggedForFile = true;
    if (ShowsBoxes(log))
        ShowRunBox(log, ui::Box{title, boxText, ui::Icon::Warning, ui::Buttons::Ok, 0});
    ReportStepFailure(log, title, protocolText,
                      dynamic_cast<const NoTable*>(&caught) ? runtime::Error(0, log.ui->programName(), QString())
                                                            : errorOfStep(log, caught),
                      WarningBox::None);
}

// Whether the pair is taken in the target table of path, by the one name check; throws
// the look-up's failure.
bool pairIsTaken(const DocNaming& naming, const QString& path, const QString& name, const QString& revision)
{
    const QString table = docNameTableOf(path, naming.settings.saveTable);
    if (table.isEmpty())
        throw NoTable();
    const records::NameCheck check = records::NameIsFree(
        naming.connection, {table, name, revision, QString(), records::NameProposal::GivenKey, QString()});
    if (check.answer == records::NameAnswer::Failed)
        throw *check.failure;
    return !check.free();
}

// The path of the first row that holds the pair.
QString holderOfPair(const DocNaming& naming, const QString& path, const QString& name, const QString& revision)
{
    const auto row = naming.connection.firstRow(
        QStringLiteral("SELECT filename FROM %1 WHERE DokuBez = ? AND RevBez = ? LIMIT 1")
            .arg(targetTable(path, naming.settings.saveTable)),
        {name, revision});
    return row ? row->at(0).toString() : QString();
}

}  // namespace doc_name_lookups

using namespace doc_name_lookups;

QString docNameTableOf(const QString& path, SaveTable saveTable)
{
    switch (saveTable) {
    case SaveTable::Special1:
        return records::kSTbl1Tabelle;
    case SaveTable::Special2:
        return records::kSTbl2Tabelle;
    case SaveTable::Special3:
        return records::kSTbl3Tabelle;
    case SaveTable::Standard:
        break;
    }
    return records::documentTableOfFile(path);
}

bool GetDocNameRevByPath(DocNaming& naming, const QString& path, QString& dokuBez, QString& revBez)
{
    try {
        const QString table = targetTable(path, naming.settings.saveTable);
        const auto row = naming.connection.firstRow(
            QStringLiteral("SELECT DokuBez, RevBez FROM %1 WHERE %2 LIMIT 1").arg(table, db::samePath(QStringLiteral("filename"))),
            {path});
        if (path == naming.log.CurrentFullName)
            naming.pathLookup = PathLookup{table, row.has_value()};
        if (!row)
            return false;
        dokuBez = row->at(0).toString();
        revBez = row->at(1).toString();
        return true;
    } catch (const std::exception& caught) {
        const QString text = QStringLiteral("Fehler beim Prüfen des filenamens auf Eintrag in Datenbank!");
        reportLookupFailure(naming.log, QStringLiteral("Eintrag in Datenbank"), text, kLookupCrLf + text, caught);
        return false;
    }
}

bool DocNameRevExists(DocNaming& naming, const QString& path, const QString& name, const QString& revision)
{
    try {
        return pairIsTaken(naming, path, name, revision);
    } catch (const std::exception& caught) {
        const QString sentence = QStringLiteral("Fehler beim Prüfen, ob Dokumentname und Revision vorhanden!");
        reportLookupFailure(naming.log, QStringLiteral("Dokumentname und Revision vorhanden"),
                            QStringList{QStringLiteral("Pfad- und Dateiname:"), path, sentence}.join(kLookupCrLf),
                            sentence, caught);
        return false;
    }
}

bool ClaimDocNameRev(DocNaming& naming, const QString& name, const QString& revision, const QString& path,
                     QString& holder)
{
    try {
        if (pairIsTaken(naming, path, name, revision)) {
            holder = holderOfPair(naming, path, name, revision);
            return false;
        }
        naming.record.DokuBez = name;
        naming.record.RevBez = revision;
        if (path == naming.log.CurrentFullName)
            naming.claimed = ClaimedPair{targetTable(path, naming.settings.saveTable), name, revision};
        return true;
    } catch (const std::exception& caught) {
        const QString text = QStringLiteral("Fehler beim Prüfen Dokumentname und Revision!");
        reportLookupFailure(naming.log, QStringLiteral("Modul: Fehler"), text, text, caught);
        return false;
    }
}

QString NextFreeDocName(DocNaming& naming, const QString& path, const QString& base, const QString& revision)
{
    try {
        QString suffix;
        if (naming.settings.saveTable == SaveTable::Special3) {
            suffix = QStringLiteral("_") + path.right(3);
            if (!pairIsTaken(naming, path, base + suffix, revision))
                return base + suffix;
        }
        for (int n = 1; n <= kRunningNames; ++n) {
            const QString candidate =
                base + suffix + naming.settings.TxtDoppelt + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
            if (!pairIsTaken(naming, path, candidate, revision))
                return candidate;
        }
    } catch (const std::exception& caught) {
        reportLookupFailure(naming.log, QStringLiteral("Fehler bei Erstellung Dokumentname!"),
                            QStringLiteral("Fehler bei der Erstellung eines eindeutigen Dokumentnamens!"),
                            QStringLiteral("Fehler bei der Erstellung einer eindeutigen Dokumentnamens!"), caught);
        return QString();
    }
    const QString text = QStringList{path, QString(),
                                     QStringLiteral("Fehler bei der Ermittlung eines eindeutigen Dokumentnamens!"),
                                     QString(), QStringLiteral("Vorgang wurde nach 99 Versuchen abgebrochen")}
                             .join(kLookupCrLf);
    reportLookupFailure(naming.log, QStringLiteral("Ermittlung Dokumentname"), text, text,
                        runtime::Error(0, naming.log.ui->programName(), QString()));
    return QString();
}

bool ExtendDocNumber(DocNaming& naming, const QString& number, const QString& revision, const QString& path,
                     QString& name)
{
    name = NextFreeDocName(naming, path, number, revision);
    return !name.isEmpty();
}

}  // namespace dbimport
