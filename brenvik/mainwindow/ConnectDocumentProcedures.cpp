/*
 * Fills the main window's document hooks with lambdas that forward to the loadsave procedures.
 * State and page are fetched from the window when a hook runs, not when it is connected, so
 * connecting by itself asks for no page.
 */
#include "brenvik/mainwindow/ConnectDocumentProcedures.h"

#include "brenvik/loadsave/ClearNewDocumentEntries.h"
#include "brenvik/loadsave/ClearTextEntries.h"
#include "brenvik/loadsave/LeaveExistingDocument.h"
#include "brenvik/loadsave/LoadExistingDocument.h"
#include "brenvik/loadsave/OpenInSolidEdge.h"
#include "brenvik/loadsave/ResetDocumentState.h"
#include "brenvik/mainwindow/MDIBrenvik.h"

namespace mainwindow {

void connectDocumentProcedures(MDIBrenvik& window)
{
    // Each lambda keeps its own copy of this pointer, which therefore stays usable after the
    // function returns.
    MDIBrenvik* w = &window;
    window.hooks.LoadExistingDocument = [w] { return loadsave::LoadExistingDocument(w->state(), w->formDozezazAZ()); };
    window.hooks.ResetDocumentState = [w] { loadsave::ResetDocumentState(w->state(), w->formDozezazAZ()); };
    window.hooks.LeaveExistingDocument = [w] { loadsave::LeaveExistingDocument(w->state(), w->formDozezazAZ()); };
    window.hooks.ClearTextEntries = [w] { loadsave::ClearTextEntries(w->state(), w->formDozezazAZ()); };
    // The only hook here that works on the new-document page; the others take the workbench page.
    window.hooks.ClearNewDocumentEntries = [w] { loadsave::ClearNewDocumentEntries(w->state(), w->formNeuSE()); };
    window.hooks.OpenInSolidEdge = [w](const QString& path) {
        loadsave::OpenInSolidEdge(w->state(), w->formDozezazAZ(), path);
    };
}

}  // namespace mainwindow
