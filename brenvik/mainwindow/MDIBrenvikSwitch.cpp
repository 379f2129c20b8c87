// The main window's side of a database switch: the pages, the check-outs, the watch
// timers and the lists follow the database and settings the state has just taken.

#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/DirectoryAssistantLists.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/ui/ToolBar.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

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

// The workbench takes over the loaded names, separators, marks and the current file.
void takeSettingsIntoWorkbench(FormDozezazAZ& workbench, const BrenvikState& state)
{
    using namespace startup;
    const auto name = [&state](PropertyName property) { return state.PropertyDisplayNames[property]; };
    const PropertyName properties[] = {NameProjekt, NameMaterial, NameTitel, NameThema,
                                       NameManager, NameFirma,    NameKategorie};
    for (size_t i = 0; i < workbench.LblEigenMitte.size(); ++i)
        workbench.LblEigenMitte[i]->setText(name(properties[i]));
    workbench.ChOnlyMaterial->setText(QStringLiteral("Nur ") + name(NameMaterial) + QStringLiteral(" übernehmen"));
    workbench.LabelDoku[49]->setText(QString::number(state.AbStatus));
    workbench.TxtRevTrenn[1]->setText(state.RevSeparator);
    workbench.TxtDocTrenn->setText(state.ZusDokuSeparator);
    workbench.TxtStichTrennInfo->setText(state.KeywordSeparator);
    workbench.Txtfilename->setText(state.CurrentDocument.filename);
    const QString categories = name(NameHauptmerkmalA) + QStringLiteral(" / ") + name(NameHauptmerkmalB);
    workbench.FrmHauptMerk[0]->setTitle(categories);
    workbench.FrmHauptMerk[1]->setTitle(categories);
    for (size_t i = 0; i < workbench.ChEigen.size(); ++i)
        workbench.ChEigen[i]->setChecked(state.PropertyMarks[i] == 1);
}

// The workbench's workflow controls follow the forwarding setting.
void showWorkflowControls(FormDozezazAZ& workbench, const BrenvikState& state)
{
    const bool forwarding = state.ForwardOn == 1;
    for (int button : {15, 16})
        workbench.ToolbarBestandTop->setButtonVisible(button, forwarding);
    for (int button : {12, 13})
        workbench.ToolbarBestandA->setButtonVisible(button, forwarding);
    workbench.FrmArray[20]->setEnabled(forwarding);
    workbench.CheckWorkflow->setEnabled(forwarding);
    if (!forwarding)
        return;
    for (size_t i = 0; i < workbench.TggBtForward.size(); ++i) {
        workbench.TggBtForward[i]->setChecked(state.NotifyImmediately[i]);
        workbench.LblMsgForward[i]->setPixmap(workbench.ImageList[7].value(workbench.TggBtForward[i]->isChecked() ? 2 : 3));
    }
}

}  // namespace mdibrenvikswitch

void MDIBrenvik::takeSwitchedDatabase()
{
    using namespace mdibrenvikswitch;
    hooks.ResetDocumentState();
    state_.NoDocumentBound = false;
    takeSettingsIntoWorkbench(formDozezazAZ(), state_);
    showTemplates(formNeuSE(), state_);
    showWorkflowControls(formDozezazAZ(), state_);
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
