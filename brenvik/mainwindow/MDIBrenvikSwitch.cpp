// The main window's side of a database switch: the pages, the check-outs, the watch
// timers and the lists follow the database and settings the state has just taken.

#include "brenvik/mainwindow/MDIBrenvik.h"

#include "brenvik/naming/FormAssistentSE.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/DirectoryAssistantLists.h"
#include "brenvik/workbench/FormDozezazAZ.h"

void MDIBrenvik::takeSwitchedDatabase()
{
    hooks.ResetDocumentState();
    state_.NoDocumentBound = false;
    formDozezazAZ().takeSettings();
    formNeuSE().showTemplates();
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
