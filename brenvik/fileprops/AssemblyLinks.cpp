/*
 * Turns the components of an assembly into link entries and stores them as the assembly's rows in
 * two database tables. WriteAssemblyLinks picks the reader: occurrences from the CAD application
 * when the active document is the recorded file, otherwise the links of the file itself. Both
 * readers pass names through componentEntry, tell the user why they return false, and end by
 * emptying duplicates. The filled list is then written twice, once per component kind, before a
 * single commit. Database work starts only after a reader has returned true.
 */
#include "brenvik/fileprops/AssemblyLinks.h"

#include "brenvik/fileprops/LinkMessages.h"
#include "brenvik/records/ConflictLines.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "common/startup/WarningTitles.h"
#include "platform/cad/Application.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <exception>

namespace fileprops {

namespace {

using records::kLineBreak;

// An assembly without components is no failure (a new one has none yet): the box says that
// no structure is recorded and how it will be.
void tellEmptyAssembly(BrenvikState& state)
{
    state.ui->focus(state.MainWindow);
    state.ui->inform(QStringLiteral("Zusammenbau"),
                     QStringList{QStringLiteral("Der Zusammenbau ist leer!"), QString(),
                                 QStringLiteral("Die Baugruppe enthält keine Teile: in der Datenbank wird kein "
                                                "Zusammenbau eingetragen."),
                                 QStringLiteral("Fügen Sie in Solid Edge Teile in die Baugruppe ein und speichern Sie "
                                                "sie: dann wird ihr Zusammenbau eingetragen.")}
                         .join(kLineBreak),
                     ui::Icon::Information);
}

// The entry of a linked file: its component kind, or left out.
LinkEntry componentEntry(BrenvikState& state, const QString& name)
{
    // The kind is judged on the name CutMasterSuffix returns, but storedLinkPath gets the name as
    // it came. A file of no known kind gives an entry with empty path and kind, so it still counts
    // as a component in the list.
    const QString kind = componentKind(records::CutMasterSuffix(name));
    if (kind.isEmpty())
        return {};
    return {storedLinkPath(state, name), kind};
}

// The file name of the subassembly's link that names the assembly (upper-case file name
// ownName), or empty when it links no such file.
QString linkBack(const cad::RevisionManager& manager, const QString& subassembly, const QString& ownName)
{
    // The document is owned here and released on return; linked refers into it and must not
    // outlive it.
    std::unique_ptr<cad::RevisionDocument> document = manager.open(subassembly);
    cad::LinkedDocuments& linked = document->linkedDocuments();
    for (int i = 1; i <= linked.count(); ++i) {
        const QString name = records::FileNameOfPath(linked.item(i).fullName());
        // Only file names are compared, so the folder plays no part, and ownName must arrive in
        // upper case. The name is returned as the link spells it, because the question shows it to
        // the user.
        if (runtime::upper(name) == ownName)
            return name;
    }
    return QString();
}

// Shows the loop in both directions and returns true for Ja. Both arguments are bare file names.
bool askRecursion(BrenvikState& state, const QString& assemblyName, const QString& subassemblyName)
{
    const QStringList lines = {
        QStringLiteral("Es wurde ein rekursiver Zusammenbau festgestellt!"),
        QString(),
        assemblyName + QStringLiteral(" -> enthält -> ") + subassemblyName,
        subassemblyName + QStringLiteral(" -> enthält -> ") + assemblyName,
        QString(),
        QStringLiteral("Der Zusammenbau kann nur korrekt ermittelt werden, wenn die Baugruppe in Solid Edge geöffnet ist."),
        QStringLiteral("(Hinweis: Ist die Baugruppe nicht geöffnet, wird der Zusammenbau mit dem Revisionmanager ermittelt.)"),
        QString(),
        QStringLiteral("Soll der rekursive Zusammenbau erfaßt werden?"),
    };
    state.ui->focus(state.MainWindow);
    return state.ui->askYesNo(QStringLiteral("Rekursiven Zusammenbau erfassen?"), lines.join(kLineBreak));
}

}  // namespace

bool ReadAssemblyOccurrences(BrenvikState& state, LinkList& links)
{
    links.clear();
    std::vector<cad::Occurrence> occurrences;
    // A failure here leaves the list of occurrences empty, so an unreadable document ends in the
    // same box as an empty assembly.
    try {
        occurrences = state.SEApplication->activeDocument()->occurrences();
    } catch (const std::exception&) {
    }
    for (const cad::Occurrence& occurrence : occurrences) {
        try {
            links.push_back(componentEntry(state, occurrence.fileName));
        } catch (const std::exception&) {
            // One unreadable occurrence must not end the reading. With three occurrences of which
            // the second throws, links holds three entries, the second blank, and the test for an
            // empty assembly below does not apply.
            links.push_back({});
        }
    }
    if (links.empty()) {
        tellEmptyAssembly(state);
        return false;
    }
    removeDuplicateLinks(links);
    return true;
}

bool ReadAssemblyLinks(BrenvikState& state, const QString& path, LinkList& links)
{
    links.clear();
    const QString ownName = runtime::upper(records::FileNameOfPath(path));
    // Declared before the document so that it is destroyed after it: locals go in reverse order.
    std::unique_ptr<cad::RevisionManager> manager;
    std::unique_ptr<cad::RevisionDocument> document;
    try {
        manager = state.automation->createRevisionManager();
        document = manager->open(path);
    } catch (const std::exception&) {
        warnLinks(state, startup::kModuleErrorTitle, QStringLiteral("Der Zusammenbau kann nicht gelesen werden!"));
        return false;
    }
    cad::LinkedDocuments& linked = document->linkedDocuments();
    if (linked.count() == 0) {
        tellEmptyAssembly(state);
        return false;
    }
    try {
        // Limits the recursion question to one per reading, however many subassemblies link back.
        bool asked = false;
        for (int i = 1; i <= linked.count(); ++i) {
            const QString name = linked.item(i).fullName();
            LinkEntry entry = componentEntry(state, name);
            if (entry.kind == kKindAssembly) {
                const QString back = linkBack(*manager, name, ownName);
                if (!back.isEmpty()) {
                    const bool record = !asked && askRecursion(state, back, records::FileNameOfPath(name));
                    asked = true;
                    // Only the path is emptied; the entry keeps its kind and its place in the
                    // list.
                    if (!record)
                        entry.path.clear();
                }
            }
            links.push_back(entry);
        }
    } catch (const std::exception& caught) {
        // Entries gathered before the failure are dropped, so a partial component list never
        // reaches the caller.
        links.clear();
        reportLinkFailure(state, startup::kModuleErrorTitle,
                          QStringLiteral("Fehler beim Lesen Zusammenbau für Eintrag in DB!"), caught);
        return false;
    }
    removeDuplicateLinks(links);
    return true;
}

void WriteAssemblyLinks(BrenvikState& state, const records::DocumentRecord& record)
{
    // Comes before SEHasActiveDocument and SEApplication are read below.
    startup::AttachSolidEdge(state);
    LinkList links;
    bool active = false;
    if (state.SEHasActiveDocument) {
        try {
            // The comparison is exact, so record.filename must already have the form
            // storedLinkPath gives. If it differs, or the call throws, active stays false and the
            // file is read through the revision manager.
            active = storedLinkPath(state, state.SEApplication->activeDocument()->fullName()) == record.filename;
        } catch (const std::exception&) {
        }
    }
    if (!(active ? ReadAssemblyOccurrences(state, links) : ReadAssemblyLinks(state, record.filename, links)))
        return;
    try {
        const LinkOwner owner{record.DokuBez, record.RevBez, record.Dateiname, storedLinkPath(state, record.filename)};
        // Both tables get the same list and the kind argument selects the entries for each. The
        // commit follows the second rewrite, so parts and subassemblies change together or not at
        // all.
        db::Transaction transaction(state.DbConnection);
        rewriteLinkRows(state.DbConnection, kZusBauPart, owner, links, kKindPart);
        rewriteLinkRows(state.DbConnection, kZusBauSubAss, owner, links, kKindAssembly);
        transaction.commit();
    } catch (const std::exception& caught) {
        reportLinkFailure(state, startup::kModuleErrorTitle, QStringLiteral("Fehler beim Eintrag Zusammenbau in DB!"),
                          caught);
    }
}

}  // namespace fileprops
