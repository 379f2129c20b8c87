// The main window's side of a database switch: the pages, the check-outs, the watch
// timers and the lists follow the database and settings the state has just taken.

#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/DirectoryAssistantLists.h"
#include "brenvik/workbench/FormDozezazAZ.h"

#include <QFileInfo>
#include <QRadioButton>

namespace mdibrenvikswitch {

// Pictures of the new-document page's type options when their template exists.
void showTemplates(FormNeuSE& page, const BrenvikState& state)
{
    struct TypeOption {
        QRadioButton* option;
        size_t templateIndex;  // Part, Draft, Assemb, SheetM, Weld
        int picture;
    };
    const TypeOption options[] = {{page.OptSEPart, 0, 2},
                                  {page.OptSESheetM, 3, 5},
                                  {page.OptSEAssemb, 2, 4},
                                  {page.OptSEDraft, 1, 3},
                                  {page.OptSEWeld, 4, 6}};
    for (const TypeOption& type : options) {
        const QString templatePath = state.TemplatePaths[type.templateIndex][1];
        const bool exists = !templatePath.isEmpty() && QFileInfo(templatePath).isFile();
        type.option->setIcon(page.ImageListCm.icon(exists ? type.picture : 7));
    }
}

}  // namespace mdibrenvikswitch

void MDIBrenvik::takeSwitchedDatabase()
{
    using namespace mdibrenvikswitch;
    hooks.ResetDocumentState();
    state_.NoDocumentBound = false;
    formDozezazAZ().takeSettings();
    showTemplates(formNeuSE(), state_);
    formDozezazAZ().showForwarding();
    if (state_.CheckInOutOn == 1 || state_.ForwardOn == 1)
        hooks.ReconcileCheckOuts(QStringLiteral("IN"));
    rearmWatchTimers();
    if (state_.AssistantPageLoaded) {
        FormAssistentSE& assistant = formAssistentSE();
        startup::FillDirectoryAssistantLists(state_, {assistant.CbHauptVerz, assistant.LblAnzHauptVerz,
                                                      assistant.CbUnterVerz, assistant.LblAnzUnterVerz});
    }
    state_.ExistingDocPageLoaded = false;
    state_.NewDocPageLoaded = false;
}
