/*
 * Finds the model behind a drawing and reads single properties from it. For the material, the
 * links come from the drawing's file through the revision manager, and the value comes from the
 * open model or its file. For the title block, the links come from the open drawing itself and the
 * values from the model's file. Trouble with the links is shown in a box and gives an empty text.
 */
#include "brenvik/fileprops/ModelData.h"

#include "brenvik/fileprops/LinkMessages.h"
#include "brenvik/fileprops/WarningTitles.h"
#include "brenvik/records/ConflictLines.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/fileprops/LinkRows.h"
#include "common/fileprops/PropertyNames.h"
#include "common/records/PathParts.h"
#include "common/records/UncToDrive.h"
#include "common/startup/WarningTitles.h"
#include "platform/cad/Application.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Document.h"
#include "platform/cad/PropertySchema.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <exception>

namespace fileprops {

namespace {

using records::kLineBreak;

// Assemblies are left out: with links to Getriebe.asm and then Gehaeuse.par, the part is chosen.
bool isMaterialModel(const QString& name)
{
    const QString extension = extensionOf(name);
    return extension == QLatin1String(".pwd") || extension == QLatin1String(".par") || extension == QLatin1String(".psm");
}

// The property sets of the document open beside the active one whose file is model, or null.
cad::PropertySets* openModelSets(BrenvikState& state, const QString& model, std::shared_ptr<cad::Document>& holder)
{
    // SEApplication must not be null here; ReadModelMaterial checks it before the call.
    cad::Application& application = *state.SEApplication;
    const QString active = records::CutMasterSuffix(application.activeDocument()->fullName());
    // A single open document is the active one, which the search leaves out anyway.
    if (application.documentCount() < 2)
        return nullptr;
    // The application counts its documents from 1, so the upper bound is included.
    for (int i = 1; i <= application.documentCount(); ++i) {
        std::shared_ptr<cad::Document> document = application.document(i);
        const QString name = records::CutMasterSuffix(document->fullName());
        if (name != active && name == model) {
            warnLinks(state, QStringLiteral("Geöffnetes Dokument"),
                      QStringLiteral("Die Solid Edge-Datei") + kLineBreak + model + kLineBreak
                          + QStringLiteral("ist eines der geöffneten Dokumente!"));
            // The returned pointer leads into this document, so the caller's holder has to keep it
            // alive.
            holder = document;
            return &document->properties();
        }
    }
    return nullptr;
}

// The offset is added to the collection's own first index, so 0 means the first item whatever
// number counting starts at.
QString firstValue(cad::PropertySets& sets, const char16_t* setName, int offset)
{
    return valueText(sets.item(QString::fromUtf16(setName)).item(sets.firstIndex() + offset).value());
}

}  // namespace

QString ReadModelMaterial(BrenvikState& state)
{
    try {
        QString model;
        {
            // The inner block releases the drawing and then the revision manager before the model
            // is opened below.
            std::unique_ptr<cad::RevisionManager> manager = state.automation->createRevisionManager();
            std::unique_ptr<cad::RevisionDocument> drawing = manager->open(state.CurrentDocument.filename);
            cad::LinkedDocuments& linked = drawing->linkedDocuments();
            if (linked.count() == 0) {
                const QStringList lines = {QStringLiteral("Die Zeichnung ist leer!"),
                                           QString(),
                                           QStringLiteral("Mögliche Ursache:"),
                                           QStringLiteral("- Es wurde kein Modell platziert."),
                                           QStringLiteral("-Zum Lesen der Verbindung ist nach dem Eintrag eines"),
                                           QStringLiteral("  Modells eine Zwischenspeicherung erfoderlich."),
                                           QStringLiteral("  Die Speicherung wurde noch nicht durchgeführt.")};
                warnLinks(state, kDaZadaErrorTitle, lines.join(kLineBreak));
                return QString();
            }
            for (int i = 1; i <= linked.count() && model.isEmpty(); ++i) {
                // The suffix has to go before the ending is tested: Welle.par!Master does not end
                // in ".par", while Welle.par does. The loop stops at the first link that passes.
                const QString name = storedLinkPath(state, linked.item(i).fullName());
                if (isMaterialModel(name))
                    model = name;
            }
        }
        if (model.isEmpty())
            return QString();
        // This holder and the file below are declared outside the branches because sets points
        // into one of them until the material has been read.
        std::shared_ptr<cad::Document> openModel;
        cad::PropertySets* sets = state.SEActiveDocHasPath && state.SEApplication
                                      ? openModelSets(state, model, openModel)
                                      : nullptr;
        std::unique_ptr<cad::FileProperties> file;
        // Reached with null when no usable application is attached or the model is not among its
        // other open documents; the file is then opened read-only.
        if (!sets) {
            file = state.automation->createFileProperties();
            file->open(model, true);
            sets = &file->propertySets();
        }
        const QString material = firstValue(*sets, cad::sets::MechanicalModeling, 0);
        // Set after the read has succeeded, so an exception leaves the flag as it was.
        state.EntriesChanged = true;
        return material;
    } catch (const std::exception& caught) {
        state.ui->setBusy(false);
        reportLinkFailure(state, QStringLiteral("DozezazAZ: Fehler"),
                          QStringLiteral("Fehler beim Lesen der Material-Eigenschaften vom zugehörigen Modell!"), caught);
        return QString();
    }
}

QString ReadDrawingModels(BrenvikState& state, cad::Document& drawing)
{
    QStringList links;
    try {
        // Taken from the open document, not from the file on disk as in ReadModelMaterial.
        links = drawing.modelLinks();
    } catch (const std::exception&) {
        warnLinks(state, startup::kModuleErrorTitle, QStringLiteral("Das Modelle der Zeichnung konnte nicht gelesen werden!"));
        return QString();
    }
    if (links.isEmpty()) {
        const QStringList lines = {QStringLiteral("Die Zeichnung ist leer!"),
                                   QString(),
                                   QStringLiteral("Mögliche Ursache:"),
                                   QStringLiteral("- Es wurde kein Modell platziert."),
                                   QStringLiteral("- Zum Lesen der Verbindung ist nach dem Eintrag eines"),
                                   QStringLiteral("   Modells eine Zwischenspeicherung erfoderlich."),
                                   QStringLiteral("   Die Speicherung wurde noch nicht durchgeführt.")};
        warnLinks(state, startup::kModuleErrorTitle, lines.join(kLineBreak));
        return QString();
    }
    QString model;
    for (const QString& link : links) {
        try {
            model = records::UncToDrive(link, *state.ui, state.MainWindow, state.mounts());
        } catch (const std::exception&) {
            // A link that cannot be converted is tried in its raw form, so one bad path does not
            // end the search.
            model = link;
        }
        if (isModelFile(model))
            break;
    }
    QString number;
    QString revision;
    try {
        std::unique_ptr<cad::FileProperties> file = state.automation->createFileProperties();
        file->open(model, true);
        // The number has its own handler so that its failure does not cost the revision: the
        // result is then "/A" rather than "/".
        try {
            number = firstValue(file->propertySets(), cad::sets::Project, 0);
        } catch (const std::exception&) {
        }
        revision = firstValue(file->propertySets(), cad::sets::Project, 1);
    } catch (const std::exception&) {
        // What could not be read stays empty.
    }
    // The slash is added in any case, so a model that cannot be opened gives "/" and not an empty
    // text.
    return number + QLatin1Char('/') + revision;
}

}  // namespace fileprops
