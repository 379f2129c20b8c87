/*
 * Records which models a drawing shows and which assembly a weld part belongs to. Both readers
 * prefer the links of a document open in the CAD application and fall back on the revision
 * manager, then keep the names with a fitting extension and leave blank entries for the others.
 * The two write functions run their reader and pass the list to writeDraftRows, which differs
 * between them only in table and failure text. When a reader returns false, the database is not
 * touched. keepFocus is handed through to every message.
 */
#include "brenvik/fileprops/DraftLinks.h"

#include "brenvik/fileprops/LinkMessages.h"
#include "brenvik/records/ConflictLines.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/WarningTitles.h"
#include "platform/cad/Application.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/db/Transaction.h"

#include <exception>
#include <optional>
#include <vector>

namespace fileprops {

namespace {

using records::kLineBreak;

// Closing sentence of both warnings about links that could not be read.
const QString kNoContains = QStringLiteral("In der Datenbank wird kein 'Enthält' eingetragen.");

// The linked files of path through the revision manager; nullopt when it cannot be read.
std::optional<QStringList> linkedThroughRevisionManager(BrenvikState& state, const QString& path)
{
    // Nullopt means not readable; an empty list means read, but without links. The callers treat
    // the two differently.
    try {
        std::unique_ptr<cad::RevisionManager> manager = state.automation->createRevisionManager();
        std::unique_ptr<cad::RevisionDocument> document = manager->open(path);
        QStringList names;
        cad::LinkedDocuments& linked = document->linkedDocuments();
        for (int i = 1; i <= linked.count(); ++i)
            names << linked.item(i).fullName();
        return names;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The model links of the document at path when it is open in the CAD application: the
// active document or another open one, never a document of another path.
std::optional<QStringList> modelLinksOfOpen(BrenvikState& state, const QString& path)
{
    try {
        if (!state.SEApplication)
            return std::nullopt;
        cad::Application& application = *state.SEApplication;
        // The active document is tried first, then the open ones by number. It may be in the list
        // twice, which does not matter as the first match ends the search.
        std::vector<std::shared_ptr<cad::Document>> candidates;
        // The type is asked first, so activeDocument is not called when no document is active.
        if (application.activeDocumentType() != cad::DocumentType::None)
            candidates.push_back(application.activeDocument());
        for (int i = 1; i <= application.documentCount(); ++i)
            candidates.push_back(application.document(i));
        for (const std::shared_ptr<cad::Document>& document : candidates) {
            // An exact comparison: path must have the form storedLinkPath gives, or an open
            // document is not recognised.
            if (storedLinkPath(state, document->fullName()) == path)
                return document->modelLinks();
        }
        return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Serves drawings and weld parts alike, since both readers mark their entries as kKindModel. The
// owner's path is converted inside the try, so a failure there is reported like one of the
// database.
void writeDraftRows(BrenvikState& state, const LinkTable& table, const records::DocumentRecord& record, LinkList& links,
               const QString& failureText, bool keepFocus)
{
    try {
        const LinkOwner owner{record.DokuBez, record.RevBez, record.Dateiname,
                              records::UncToDrive(record.filename, *state.ui, state.MainWindow, state.mounts())};
        db::Transaction transaction(state.DbConnection);
        rewriteLinkRows(state.DbConnection, table, owner, links, kKindModel);
        transaction.commit();
    } catch (const std::exception& caught) {
        reportLinkFailure(state, startup::kModuleErrorTitle, failureText, caught, keepFocus);
    }
}

}  // namespace

bool ReadDraftLinks(BrenvikState& state, const QString& path, bool keepFocus, LinkList& links)
{
    links.clear();
    // A drawing open in the CAD application holds its file locked: the application tells its links.
    std::optional<QStringList> names = modelLinksOfOpen(state, path);
    // Covers both a document that is not open and an application that failed to answer.
    if (!names)
        names = linkedThroughRevisionManager(state, path);
    if (!names) {
        warnLinks(state, QStringLiteral("Modell zur Zeichnung"),
                  QStringLiteral("Das Modell der Zeichnung konnte nicht gelesen werden!") + kLineBreak + kLineBreak
                      + kNoContains,
                  keepFocus);
        return false;
    }
    // A drawing without links gives false with no box, so WriteDraftLinks leaves its rows as they
    // are.
    if (names->isEmpty())
        return false;
    try {
        for (const QString& name : *names) {
            const QString cut = records::CutMasterSuffix(name);
            // The extension is tested on the cut name, and that name is also what is stored. Links
            // to other files become blank entries, so the result is true even if no model is among
            // them.
            links.push_back(isModelFile(cut) ? LinkEntry{records::UncToDrive(cut, *state.ui, state.MainWindow,
                                                                             state.mounts()),
                                                         kKindModel}
                                             : LinkEntry{});
        }
        return true;
    } catch (const std::exception& caught) {
        links.clear();
        reportLinkFailure(state, startup::kModuleErrorTitle, QStringLiteral("Fehler beim Lesen der Links zur Zeichnung!"),
                          caught, keepFocus);
        return false;
    }
}

void WriteDraftLinks(BrenvikState& state, const records::DocumentRecord& record, bool keepFocus)
{
    LinkList links;
    if (!ReadDraftLinks(state, record.filename, keepFocus, links))
        return;
    writeDraftRows(state, kVerbindungDraftPart, record, links,
              QStringLiteral("Fehler beim Eintrag Modell-Links einer Zeichnung in DB!"), keepFocus);
}

bool ReadWeldLink(BrenvikState& state, int propertySource, const QString& path, bool keepFocus, LinkList& links)
{
    links.clear();
    std::optional<QStringList> names;
    // For source 1 the && stops before the application is asked, and names stays empty until the
    // revision manager fills it. For other sources the assignment keeps the open document's links,
    // and the flag remembers where they came from.
    const bool fromModelLinks = propertySource != 1 && (names = modelLinksOfOpen(state, path)).has_value();
    if (!fromModelLinks)
        names = linkedThroughRevisionManager(state, path);
    if (!names) {
        warnLinks(state, QStringLiteral("Baugruppe zum Schweißteil"),
                  QStringLiteral("Die Baugruppe vom Schweißteil konnte nicht gelesen werden!") + kLineBreak + kLineBreak
                      + kNoContains,
                  keepFocus);
        return false;
    }
    // An open document without links is a valid answer: true with an empty list, so the caller
    // goes on to rewrite the rows. The same finding through the revision manager gives false and
    // leaves them alone.
    if (names->isEmpty())
        return fromModelLinks;
    try {
        for (const QString& link : *names) {
            // Model links are used as the application gives them; only names from the revision
            // manager go through CutMasterSuffix.
            const QString name = fromModelLinks ? link : records::CutMasterSuffix(link);
            links.push_back(extensionOf(name) == QLatin1String(".asm")
                                ? LinkEntry{records::UncToDrive(name, *state.ui, state.MainWindow, state.mounts()),
                                            kKindModel}
                                : LinkEntry{});
        }
        return true;
    } catch (const std::exception& caught) {
        links.clear();
        reportLinkFailure(state, startup::kModuleErrorTitle,
                          QStringLiteral("Fehler beim Lesen der Links vom Schweißteil zur Baugruppe!"), caught, keepFocus);
        return false;
    }
}

void WriteWeldLinks(BrenvikState& state, const records::DocumentRecord& record, bool keepFocus)
{
    LinkList links;
    // The record's DocumentSource decides whether the CAD application is asked at all.
    if (!ReadWeldLink(state, record.DocumentSource, record.filename, keepFocus, links))
        return;
    writeDraftRows(state, kVerbindungWeldAssemb, record, links,
              QStringLiteral("Fehler beim Eintrag Verweis Baugruppe zum Schweißteil in DB!"), keepFocus);
}

}  // namespace fileprops
