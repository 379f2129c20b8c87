// The start page's "Öffnen": the switch to the chosen database. The new database is
// opened and its settings loaded into a fresh state; only when that succeeded does the
// program take it, write the database path file and bring pages, check-outs, timers and
// lists into line. A failed switch leaves the previous database, settings and path file.

#include "brenvik/mainwindow/FormStart.h"

#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/DirectoryAssistantLists.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/records/PathParts.h"
#include "common/startup/DatabasePathFile.h"
#include "common/startup/InstanceDetection.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

namespace {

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

// The workbench's workflow buttons follow the forwarding setting.
void showWorkflowButtons(FormDozezazAZ& workbench, bool forwarding)
{
    for (int button : {15, 16})
        workbench.ToolbarBestandTop->setButtonVisible(button, forwarding);
    for (int button : {12, 13})
        workbench.ToolbarBestandA->setButtonVisible(button, forwarding);
}

}  // namespace

void FormStart::openChosenDatabase()
{
    if (ChosenDbPath.isEmpty()) {
        state_.ui->inform(QStringLiteral("Start: Name der Datenbank"), QStringLiteral("Es wurde keine Datenbank ausgewählt"),
                          ui::Icon::Warning);
        return;
    }
    if (startup::CheckOthersBeforeDbSwitch(*state_.ui, &main_, QStringLiteral("Tormida"), QStringLiteral("Quandor")))
        return;

    BrenvikState fresh = state_;
    fresh.DbPath = ChosenDbPath;
    fresh.DbConnection = db::Connection();
    if (!main_.loadSettings(fresh)) {
        main_.updateCaption();
        setDatabaseBand(records::FileNameOfPath(state_.DbPath));
        return;
    }
    state_ = fresh;
    main_.hooks.ResetDocumentState();
    state_.DatabaseOpen = true;
    startup::WriteIniDatabasePath(*state_.ui, state_.DatabasePathFolder, state_.DbPath);
    main_.updateCaption();
    setDatabaseBand(records::FileNameOfPath(state_.DbPath));
    ShowStartPageSettings();
    state_.NoDocumentBound = false;

    if (state_.Workbench) {
        state_.Workbench->Txtfilename->setText(state_.CurrentDocument.filename);
        showWorkflowButtons(*state_.Workbench, state_.ForwardOn == 1);
    }
    if (state_.NewDocPageLoaded || main_.newDocPageCreated())
        showTemplates(main_.formNeuSE(), state_);
    if (state_.CheckInOutOn == 1 || state_.ForwardOn == 1)
        main_.hooks.ReconcileCheckOuts(QStringLiteral("IN"));
    main_.rearmWatchTimers();
    if (state_.AssistantPageLoaded) {
        FormAssistentSE& assistant = main_.formAssistentSE();
        startup::FillDirectoryAssistantLists(state_, {assistant.CbHauptVerz, assistant.LblAnzHauptVerz,
                                                      assistant.CbUnterVerz, assistant.LblAnzUnterVerz});
    }
    state_.ExistingDocPageLoaded = false;
    state_.NewDocPageLoaded = false;
    hide();
    main_.showReturnPage();
}
