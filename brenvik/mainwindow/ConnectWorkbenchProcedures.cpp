#include "brenvik/mainwindow/ConnectWorkbenchProcedures.h"

#include "brenvik/fileprops/CollectFormProperties.h"
#include "brenvik/fileprops/CustomRewrite.h"
#include "brenvik/loadsave/AddLastUsedDocument.h"
#include "brenvik/loadsave/NameAreaHandlers.h"
#include "brenvik/loadsave/ReadActiveDocument.h"
#include "brenvik/loadsave/WriteProtection.h"
#include "brenvik/revisions/DocumentDeletion.h"
#include "brenvik/revisions/PartReplacement.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "brenvik/workflow/Favourites.h"
#include "brenvik/workflow/Messages.h"

namespace mainwindow {

void connectWorkbenchProcedures(BrenvikState& state, FormDozezazAZ& workbench)
{
    BrenvikState* s = &state;
    FormDozezazAZ* w = &workbench;
    workbench.hooks.ReadActiveDocument = [s, w] { loadsave::ReadActiveDocument(*s, *w); };
    workbench.hooks.ReadDocumentFile = [s, w] { loadsave::ReadDocumentFile(*s, *w); };
    workbench.hooks.AddLastUsedDocument = [s, w](const QString& path) { loadsave::AddLastUsedDocument(*s, *w, path); };
    workbench.hooks.CheckActiveDocumentMatches = [s, w] { return loadsave::CheckActiveDocumentMatches(*s, *w); };
    workbench.hooks.CollectEditedDocument = [s] {
        fileprops::CollectFormProperties(*s);
        fileprops::ReadCustomRecordset(*s, s->EditedDocument);
    };
    loadsave::connectNameArea(state, workbench);
    workflow::connectFavourites(state, workbench);
    workflow::connectMessages(state, workbench);
    revisions::connectPartReplacement(state, workbench);
    revisions::connectDocumentDeletion(state, workbench);
}

}  // namespace mainwindow
