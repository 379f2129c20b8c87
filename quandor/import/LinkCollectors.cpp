/*
 * Reads the links of the file in work into a FileLinks, which the link writers later turn into
 * table rows. Drawings and weldments share one routine that keeps only model files, while
 * assemblies keep one entry per link in link order. Documents are opened through one helper that
 * prefers the bytes the run already holds. Problems are reported here and not thrown to the
 * caller; the outcome is carried by the counts, the pending flags and FileEntryOk.
 */
#include "quandor/import/LinkCollectors.h"

#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/cad/LockedFile.h"
#include "platform/cad/RevisionManager.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/ImportEvents.h"
#include "quandor/import/ReportEvent.h"
#include "quandor/import/RunReports.h"

#include <QStringList>

namespace dbimport {

namespace link_collectors {

// A collector's failure after the file was opened: its box (unless log-only), the
// protocol entry, the error box.
void reportCollectorFailure(EventLog& log, const QString& title, const QString& text, const std::exception& caught)
{
    log.EventLoggedForFile = true;
    ReportStepFailure(log, title, text, errorOfStep(log, caught));
}

// The document at path in the revision manager: from the bytes the run holds when it is the
// file of the run, however the path names it.
std::unique_ptr<cad::RevisionDocument> openDocument(const EventLog& log, const LinkSources& sources,
                                                    const QString& path)
{
    // The plain comparison of paths comes first because it needs no access to the file. Only a
    // differing path has the identities compared, which catches the same file reached by another
    // spelling, such as a network path and a drive letter.
    if (sources.heldBytes) {
        if (path == log.CurrentFullName)
            return sources.revisions.openHeld(path, *sources.heldBytes);
        const cad::LockedFile::Identity held = cad::LockedFile::identityOf(log.CurrentFullName);
        // A default identity is ruled out, since two files that both yield it would compare equal
        // and the held bytes would be taken for the wrong document.
        if (held != cad::LockedFile::Identity{} && cad::LockedFile::identityOf(path) == held)
            return sources.revisions.openHeld(path, *sources.heldBytes);
    }
    return sources.revisions.open(path);
}

void collectModelLinks(EventLog& log, const LinkSources& sources, FileLinks& links, LinkOwnerKind kind)
{
    const bool drawing = kind == LinkOwnerKind::Drawing;
    // A reference to the flag of this kind, so the failure paths below clear the right one. It is
    // never set to true here; the caller does that beforehand.
    bool& pending = drawing ? links.DraftLinksPending : links.WeldLinksPending;
    links.LinkCount = 0;
    std::unique_ptr<cad::RevisionDocument> document;
    try {
        document = openDocument(log, sources, log.CurrentFullName);
    } catch (const std::exception&) {
        // A file that does not open counts as unread: with the flag cleared the empty list is not
        // taken for a drawing or weldment without links.
        ReportEvent(log, modelLinksEvent(kind), QStringLiteral("70"));
        pending = false;
        links.LinkList.clear();
        return;
    }
    try {
        cad::LinkedDocuments& linked = document->linkedDocuments();
        // Counts all links, not just models. With three links of which two are models, LinkCount
        // is 3 and LinkList has 2 entries; the writer uses the difference to notice a file whose
        // links include no model.
        links.LinkCount = linked.count();
        links.LinkList.clear();
        if (links.LinkCount < 1) {
            // Read and empty: the stored rows give way to the empty set.
            if (drawing && sources.ChSolidEdgeDraft)
                ReportEvent(log, modelLinksEvent(kind), QStringLiteral("70"));
            // The pending flag stays as it was, which is what lets the empty list reach the
            // tables.
            return;
        }
        // Linked documents are numbered from 1 to count().
        for (int k = 1; k <= links.LinkCount; ++k) {
            const QString fullName = linked.item(k).fullName();
            if (fileprops::isModelFile(fullName))
                links.LinkList.push_back({sources.UncToDrive(fullName), fileprops::kKindModel});
        }
    } catch (const std::exception& caught) {
        // Links that could not be read leave the stored rows as they are.
        pending = false;
        // Entries collected before the failure are thrown away, so no partial list is left behind.
        links.LinkList.clear();
        reportCollectorFailure(
            log, drawing ? QStringLiteral("Links zur Zeichnung") : QStringLiteral("Links zur Baugruppe"),
            QStringList{log.CurrentFullName, QString(),
                        drawing ? QStringLiteral("Fehler beim lesen der Links zur Zeichnung!")
                                : QStringLiteral("Fehler beim lesen der Links zur Baugruppe!")}
                .join(QStringLiteral("\r\n")),
            caught);
    }
}

// True when the subassembly at path links to a file named ownName (upper case).
bool linksBack(const EventLog& log, const LinkSources& sources, const QString& path, const QString& ownName)
{
    const std::unique_ptr<cad::RevisionDocument> subassembly = openDocument(log, sources, path);
    cad::LinkedDocuments& linked = subassembly->linkedDocuments();
    for (int k = 1; k <= linked.count(); ++k) {
        // Only file names are compared, without folders, so a file of the same name elsewhere also
        // counts as a link back. Just the direct links of the subassembly are looked at; a loop
        // over a further level is not found.
        if (records::FileNameOfPath(linked.item(k).fullName()).toUpper() == ownName)
            return true;
    }
    return false;
}

}  // namespace link_collectors

using namespace link_collectors;

void CollectDraftLinks(EventLog& log, const LinkSources& sources, FileLinks& links)
{
    collectModelLinks(log, sources, links, LinkOwnerKind::Drawing);
}

void CollectWeldLinks(EventLog& log, const LinkSources& sources, FileLinks& links)
{
    collectModelLinks(log, sources, links, LinkOwnerKind::Weldment);
}

void CollectAssemblyLinks(EventLog& log, const LinkSources& sources, FileLinks& links)
{
    // Set to 0 before anything can fail: if the document does not open, the writer sees a count
    // below 1 and leaves the stored rows alone.
    links.AssemblyLinkCount = 0;
    links.LinkList.clear();
    const QString ownName = records::FileNameOfPath(log.CurrentFullName).toUpper();
    // Shared by the two cases that refuse the file, one that cannot be opened and one without
    // links.
    const auto notReadable = [&log] {
        ReportEvent(log, assemblyLinksEvent(), QStringLiteral("81"));
        log.FileEntryOk = false;
    };
    std::unique_ptr<cad::RevisionDocument> document;
    try {
        document = openDocument(log, sources, log.CurrentFullName);
    } catch (const std::exception&) {
        notReadable();
        return;
    }
    // Declared outside the try block so that the failure text can name the link being worked on;
    // it is empty if the failure came before the first link.
    QString lastLink;
    try {
        cad::LinkedDocuments& linked = document->linkedDocuments();
        links.AssemblyLinkCount = linked.count();
        if (links.AssemblyLinkCount < 1) {
            notReadable();
            return;
        }
        // One entry per link from the start, so link k always belongs to index k - 1. For a part,
        // a text file and a subassembly, index 1 simply keeps its empty entry.
        links.LinkList.assign(size_t(links.AssemblyLinkCount), fileprops::LinkEntry{});
        for (int k = 1; k <= links.AssemblyLinkCount; ++k) {
            lastLink = linked.item(k).fullName();
            const QString kind = fileprops::componentKind(lastLink);
            if (kind.isEmpty())
                continue;
            // The kind is tested first, so that only subassemblies are opened; this costs one more
            // document per subassembly. An exception while opening one ends the loop and goes to
            // the handler below.
            if (kind == fileprops::kKindAssembly && linksBack(log, sources, lastLink, ownName))
                ReportEvent(log,
                            QStringList{QStringLiteral("Es wurde eine rekursive Baugruppenbeziehung festgestellt!"),
                                        QStringLiteral("Unterbaugruppe verweist auf Hauptbaugruppe"),
                                        QStringLiteral("Hauptbaugruppe verweist auf Unterbaugruppe")}
                                .join(QStringLiteral("\r\n")),
                            QStringLiteral("71"));
            links.LinkList[size_t(k - 1)] = {sources.UncToDrive(lastLink), kind};
        }
        // Runs after the loop because it needs the complete list, and on the converted paths, so
        // the local forms are what is compared.
        if (sources.CheckDuplicateLinks)
            fileprops::removeDuplicateLinks(links.LinkList);
    } catch (const std::exception& caught) {
        reportCollectorFailure(log, QStringLiteral("Links für Zusammenbau"),
                               QStringList{QStringLiteral("Zusammenbau:"), log.CurrentFullName,
                                           QStringLiteral("Link:"), lastLink, QString(),
                                           QStringLiteral("Fehler beim Schreiben der Links für Zusammenbau!")}
                                   .join(QStringLiteral("\r\n")),
                               caught);
    }
}

}  // namespace dbimport
