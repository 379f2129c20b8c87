/*
 * Locates the model behind the current document and opens its property sets for the take-overs.
 * FindLinkedModel reads the document's links through the revision manager, or from the open CAD
 * document when access is denied, and picks one path. OpenModelSource then turns that path into a
 * ModelSource, which owns either an open document or a file object. standardValue reads single
 * items from the sets in the same way for both.
 */
#include "brenvik/titleblock/ModelSource.h"

#include "brenvik/fileprops/LinkMessages.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/fileprops/PropertyNames.h"
#include "common/records/PathParts.h"
#include "platform/cad/Application.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/CadError.h"
#include "platform/cad/Document.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySets.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <exception>

namespace titleblock {

namespace modelsource {

bool isModelEnding(const QString& path)
{
    // Lower-casing first lets "Welle.PAR" count as a model too; a drawing ending in ".dft" does
    // not.
    const QString ending = path.right(4).toLower();
    return ending == u".par" || ending == u".asm" || ending == u".pwd" || ending == u".psm";
}

// The links of the document at path while the CAD application holds it open (and so its
// file under its write lock): an assembly's components, then a drawing's models; nullopt
// when it is not open.
std::optional<QStringList> linksOfOpenDocument(BrenvikState& state, const QString& path)
{
    if (!state.SEApplication)
        return std::nullopt;
    cad::Application& application = *state.SEApplication;
    for (int i = 1; i <= application.documentCount(); ++i) {
        std::shared_ptr<cad::Document> document = application.document(i);
        // Both sides must be in the form storedLinkPath gives, so path has to be passed in that
        // form already.
        if (fileprops::storedLinkPath(state, document->fullName()) != path)
            continue;
        QStringList links;
        for (const cad::Occurrence& occurrence : document->occurrences())
            links << occurrence.fileName;
        return links + document->modelLinks();
    }
    return std::nullopt;
}

void warn(BrenvikState& state, QWidget* focusWindow, const QString& title, const QString& text)
{
    state.ui->focus(focusWindow);
    state.ui->inform(title, text, ui::Icon::Warning);
}

}  // namespace modelsource

// These are defined here because the header only forward-declares the cad classes, and destroying
// the unique_ptr needs the complete type.
ModelSource::ModelSource() = default;
ModelSource::ModelSource(ModelSource&&) noexcept = default;
ModelSource& ModelSource::operator=(ModelSource&&) noexcept = default;
ModelSource::~ModelSource() = default;

std::optional<QString> FindLinkedModel(BrenvikState& state, QWidget* focusWindow, const LinkSearchTexts& texts,
                                       bool lastWhenNone)
{
    using namespace modelsource;
    QStringList links;
    try {
        // Thrown inside the try so that a missing automation object reaches the same handler as a
        // failed open.
        if (!state.automation)
            throw runtime::Error(429, QStringLiteral("Brenvik"),
                                 QStringLiteral("Objekterstellung durch ActiveX-Komponente nicht möglich"));
        std::unique_ptr<cad::RevisionManager> manager = state.automation->createRevisionManager();
        // Manager and document live only within this block, so both are released before the
        // handler runs or the links are examined.
        std::unique_ptr<cad::RevisionDocument> document = manager->open(state.CurrentDocument.filename);
        cad::LinkedDocuments& linked = document->linkedDocuments();
        for (int i = 1; i <= linked.count(); ++i)
            links << linked.item(i).fullName();
    } catch (const std::exception& caught) {
        const auto* error = dynamic_cast<const runtime::Error*>(&caught);
        std::optional<QStringList> open;
        // Only a denied access leads to the open document; other errors go straight to the failure
        // warning.
        if (error && error->number() == cad::errors::AccessDenied)
            open = linksOfOpenDocument(state, state.CurrentDocument.filename);
        if (!open) {
            warn(state, focusWindow, texts.failureTitle, texts.failureText);
            return std::nullopt;
        }
        // An open document without links gives an empty list, not nullopt, and so gets the "empty"
        // warning below. The assignment also drops links collected before the error.
        links = *open;
    }
    if (links.isEmpty()) {
        warn(state, focusWindow, texts.emptyTitle, texts.emptyText);
        return std::nullopt;
    }
    // Declared outside the loop so that it still holds the last link afterwards; links is not
    // empty here. From a.dft, b.par, c.asm the result is b.par; from a.dft and b.dft it is b.dft
    // with lastWhenNone, otherwise nullopt.
    QString path;
    for (const QString& link : links) {
        path = fileprops::storedLinkPath(state, link);
        if (isModelEnding(path))
            return path;
    }
    return lastWhenNone ? std::optional<QString>(path) : std::nullopt;
}

ModelSource OpenModelSource(BrenvikState& state, QWidget* focusWindow, const QString& model)
{
    using namespace modelsource;
    ModelSource source;
    if (state.SEActiveDocHasPath && state.SEApplication) {
        cad::Application& application = *state.SEApplication;
        // The open document is the model's file by the path's bytes: one whose name differs
        // only in letter case is another file, and its values are not the model's.
        const QString active = records::CutMasterSuffix(application.activeDocument()->fullName());
        // Documents count from 1, and with a single open document there is none beside the active
        // one, so the loop does not start.
        for (int i = 1; application.documentCount() > 1 && i <= application.documentCount(); ++i) {
            std::shared_ptr<cad::Document> document = application.document(i);
            const QString name = records::CutMasterSuffix(document->fullName());
            // The master suffix is cut from both names, as it is from model, so that the plain
            // paths compare equal. The active document itself is never chosen.
            if (name != active && name == model) {
                warn(state, focusWindow, QStringLiteral("Geöffnetes Dokument"),
                     QStringLiteral("Die Solid Edge-Datei\r\n") + model
                         + QStringLiteral("\r\nist eines der geöffneten Dokumente!"));
                // sets is a plain pointer into the document, so the shared pointer stored beside
                // it must keep the document alive.
                source.openDocument = document;
                source.sets = &document->properties();
                return source;
            }
        }
    }
    source.file = state.automation->createFileProperties();
    source.file->open(model, true);
    // The sets belong to the file object on the heap, so this pointer stays valid when the
    // ModelSource is moved to the caller.
    source.sets = &source.file->propertySets();
    return source;
}

QString standardValue(cad::PropertySets& sets, const QString& setName, int position)
{
    // Adding firstIndex() lets one position serve both kinds of source: position 2 reads item 2
    // when the sets count from 0, and item 3 when they count from 1.
    return fileprops::trimBlanks(
        fileprops::valueText(sets.item(setName).item(sets.firstIndex() + position).value()));
}

}  // namespace titleblock
