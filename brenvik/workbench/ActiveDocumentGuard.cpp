/*
 * Decides whether a command may act on the document the workbench shows. JudgeActiveDocument
 * attaches to Solid Edge and classifies the situation without telling the user anything,
 * CheckActiveDocumentMatches turns the result into yes or a warning and no, and
 * ShownActiveDocument hands out the document itself. The judgement rests on flags in the shared
 * state, so attaching has to come before they are read.
 */
#include "brenvik/workbench/ActiveDocumentGuard.h"

#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentPath.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workbench/WorkbenchTexts.h"
#include "common/startup/Failure.h"
#include "platform/ui/Ui.h"

#include <QLineEdit>

#include <exception>

namespace workbench {

namespace activedocumentguard {

void warn(BrenvikState& state, const QString& title, const QString& text)
{
    state.ui->focus(state.MainWindow);
    state.ui->message({title, text, ui::Icon::Warning, ui::Buttons::Ok, 0});
}

}  // namespace activedocumentguard

// Exceptions pass through to the caller; CheckActiveDocumentMatches is the one that catches and
// reports them.
ActiveDocumentJudgement JudgeActiveDocument(BrenvikState& state, const FormDozezazAZ& workbench)
{
    startup::AttachSolidEdge(state);
    const QString shown = workbench.Txtfilename->text();
    if (state.SEHasActiveDocument) {
        const QString active = activeDocumentPath(state);
        if (active == shown)
            return {ShownDocument::Active, active, state.ActiveSEDocument};
        // The document is left null so that a caller cannot act on the wrong one; the path is
        // still returned for the warning text.
        return {ShownDocument::Other, active, nullptr};
    }
    // Source 2 marks data taken from an active document. It is tested before the shown path, so
    // such data counts as gone even if the path box is empty.
    if (state.EditedDocument.DocumentSource == 2)
        return {ShownDocument::Gone, QString(), nullptr};
    return {shown.isEmpty() ? ShownDocument::NothingShown : ShownDocument::NoneActive, QString(), nullptr};
}

// True does not promise an active document: data that came from a file passes as well. A command
// that needs the document itself goes through ShownActiveDocument.
bool CheckActiveDocumentMatches(BrenvikState& state, FormDozezazAZ& workbench)
{
    using namespace activedocumentguard;
    try {
        const ActiveDocumentJudgement judgement = JudgeActiveDocument(state, workbench);
        switch (judgement.shown) {
        case ShownDocument::Active:
        case ShownDocument::NoneActive:
            return true;
        case ShownDocument::Other:
            warn(state, QStringLiteral("Keine Übereinstimmung der Dokumente"),
                 documentMismatchText(state, judgement.activePath, workbench.TxtDateiName->text(),
                                      workbench.Txtfilename->text()));
            return false;
        case ShownDocument::Gone:
            warn(state, QStringLiteral("Keine Übereinstimmung der vorhandenen Daten"), activeDocumentGoneText());
            return false;
        case ShownDocument::NothingShown:
            // The document a frame was opened for is gone with the workbench's data.
            warn(state, kNoFileTitle, kNoFileText);
            return false;
        }
        return false;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, kErrorTitle,
                               QStringLiteral("Fehler bei Prüfen auf Übereinstimmung der Dokumente"), caught);
        return false;
    }
}

std::shared_ptr<cad::Document> ShownActiveDocument(BrenvikState& state, FormDozezazAZ& workbench)
{
    // Asks through the form's hook, so whatever is installed there decides, and a refusal is not
    // followed by a second message here.
    if (!workbench.hooks.CheckActiveDocumentMatches())
        return nullptr;
    // The guard also agrees when no document is active, so the document has to be tested
    // separately before it is returned.
    if (state.SEHasActiveDocument && state.ActiveSEDocument)
        return state.ActiveSEDocument;
    activedocumentguard::warn(state, kNoActiveDocumentTitle, kNoActiveDocumentText);
    return nullptr;
}

}  // namespace workbench
