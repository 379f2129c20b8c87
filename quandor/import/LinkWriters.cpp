/*
 * Writes the links gathered by the collectors into the link tables, replacing the rows stored for
 * the file. Each writer first empties paths that are too long, then rewrites its tables in one
 * transaction; drawings and weldments have one table each, assemblies one for parts and one for
 * subassemblies. A failed write is reported here and returned as false, which the caller has to
 * act on. The collector must have run before, since both the list and the counts it leaves are
 * used.
 */
#include "quandor/import/LinkWriters.h"

#include "common/fileprops/LinkRows.h"
#include "common/records/DocumentRecord.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/RunReports.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/LinkCollectors.h"
#include "quandor/import/ImportEvents.h"
#include "quandor/import/ReportEvent.h"

#include <QStringList>

namespace dbimport {

namespace link_writers {

// Measured with QString::size(), that is in UTF-16 units: a path of 255 still fits, one of 256 is
// dropped.
constexpr qsizetype kMaxLinkPath = 255;

// Reports event 18 for every entry too long for its column and empties it.
void dropTooLongEntries(EventLog& log, fileprops::LinkList& entries)
{
    for (fileprops::LinkEntry& entry : entries) {
        if (entry.path.size() > kMaxLinkPath) {
            ReportEvent(log, pathTooLongEvent(), QStringLiteral("18"));
            // The entry is emptied and not erased, so the others keep their positions and the loop
            // stays valid. This changes the list in the caller's FileLinks too.
            entry.path.clear();
        }
    }
}

fileprops::LinkOwner ownerOf(const EventLog& log, const records::DocumentRecord& record)
{
    // The document and revision come from the record, the file name and path from the log, so both
    // must describe the same file when a writer is called.
    return {record.DokuBez, record.RevBez, records::FileNameOfPath(log.CurrentFullName), log.CurrentFullName};
}

// Replaces the stored rows of each table by the entries of its kind, all or nothing.
void replaceRows(const db::Connection& connection, const fileprops::LinkOwner& owner, fileprops::LinkList entries,
                 std::initializer_list<std::pair<const fileprops::LinkTable*, const QString*>> tables)
{
    db::Transaction replacing(connection);
    for (const auto& [table, kind] : tables) {
        // A fresh copy for each table, so nothing done to the list for one table carries over to
        // the next.
        fileprops::LinkList forTable = entries;
        fileprops::rewriteLinkRows(connection, *table, owner, forTable, *kind);
    }
    // Reached only when every table has been rewritten. An exception from any of them skips it, so
    // an assembly does not end up with new part rows beside old subassembly rows.
    replacing.commit();
}

// Reports a failed write; the file is refused then, so its rows roll back together.
void reportWriterFailure(EventLog& log, const QString& title, const QString& text, bool errorBox,
                         const std::exception& caught)
{
    log.EventLoggedForFile = true;
    // Without errorBox no error object is passed on, only the title and the text.
    ReportStepFailure(log, title, text, errorBox ? std::optional(errorOfStep(log, caught)) : std::nullopt);
}

// Does not look at the pending flags. The caller has to test the one for this kind first,
// otherwise the empty list of a file that could not be read would replace the stored rows.
bool addModelLinkRows(EventLog& log, const db::Connection& connection, const records::DocumentRecord& record,
                      FileLinks& links, LinkOwnerKind kind)
{
    const bool drawing = kind == LinkOwnerKind::Drawing;
    // The file has links but none of them is a model, for example LinkCount 2 with an empty list.
    // That is reported, yet the write goes on and the empty list replaces the old rows. A file
    // with no links at all is not reported here, as its collector has dealt with that case.
    if (links.LinkList.empty() && links.LinkCount > 0)
        ReportEvent(log, modelLinksEvent(kind), QStringLiteral("70"));
    // Has to come before the write, which would otherwise pass on paths longer than the column
    // takes.
    dropTooLongEntries(log, links.LinkList);
    try {
        replaceRows(connection, ownerOf(log, record), links.LinkList,
                    {{drawing ? &fileprops::kVerbindungDraftPart : &fileprops::kVerbindungWeldAssemb,
                      &fileprops::kKindModel}});
    } catch (const std::exception& caught) {
        reportWriterFailure(
            log, drawing ? QStringLiteral("Links zur Zeichnung") : QStringLiteral("Links zur Baugruppe"),
            QStringList{drawing ? QStringLiteral("Fehler beim Schreiben der Links in der Zeichnung!")
                                : QStringLiteral("Fehler beim Schreiben der Links im Schweißteil!"),
                        QStringLiteral("Pfad- u. Dateiname:"), QString()}
                .join(QStringLiteral("\r\n")),
            true, caught);
        return false;
    }
    return true;
}

}  // namespace link_writers

using namespace link_writers;

bool AddDraftLinkRows(EventLog& log, const db::Connection& connection, const records::DocumentRecord& record,
                      FileLinks& links)
{
    return addModelLinkRows(log, connection, record, links, LinkOwnerKind::Drawing);
}

bool AddWeldLinkRows(EventLog& log, const db::Connection& connection, const records::DocumentRecord& record,
                     FileLinks& links)
{
    return addModelLinkRows(log, connection, record, links, LinkOwnerKind::Weldment);
}

bool AddAssemblyLinkRows(EventLog& log, const db::Connection& connection, const records::DocumentRecord& record,
                         FileLinks& links)
{
    // An assembly without links is refused before any table is touched, unlike a drawing or
    // weldment, whose empty list is written.
    if (links.AssemblyLinkCount < 1) {
        ReportEvent(log, assemblyLinksEvent(), QStringLiteral("81"));
        log.FileEntryOk = false;
        return false;
    }
    dropTooLongEntries(log, links.LinkList);
    try {
        // Both tables are given the same full list, and the kind beside each table tells which
        // entries belong in it.
        replaceRows(connection, ownerOf(log, record), links.LinkList,
                    {{&fileprops::kZusBauPart, &fileprops::kKindPart},
                     {&fileprops::kZusBauSubAss, &fileprops::kKindAssembly}});
    } catch (const std::exception& caught) {
        reportWriterFailure(
            log, QStringLiteral("Links für Zusammenbau"),
            QStringList{QStringLiteral("Pfad- und Dateiname:"), log.CurrentFullName, QString(),
                        QStringLiteral("Fehler beim Schreiben der Daten für Zusammenbau!"),
                        QStringLiteral("Pfad- u. Dateiname:"), QString(), QString(),
                        QStringLiteral("Mögliche Ursache:"),
                        QStringLiteral("In der Baugruppe sind mehrfache 'LinkedDocuments' zum"),
                        QStringLiteral("gleichen Teil eingetragen."), QString(),
                        QStringLiteral("Der Zusammenbau kann nicht vollständig erfaßt werden!"), QString(),
                        QStringLiteral("Fehlerbehebung:"),
                        QStringLiteral("1. Nach Beendigung des Programms im Register 'Optionen' das Kontrollkästchen:"),
                        QStringLiteral("    'Baugruppe auf mehrfachen Eintrag von 'LinkedDocuments' überprüfen."),
                        QStringLiteral("    Doppelte Einträge nicht bearbeiten.' markieren."),
                        QStringLiteral("2. Die Baugruppe erneut erfassen")}
                .join(QStringLiteral("\r\n")),
            false, caught);
        return false;
    }
    return true;
}

}  // namespace dbimport
