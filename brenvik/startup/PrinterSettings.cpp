#include "brenvik/startup/PrinterSettings.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/settings/PlotRows.h"

namespace startup {

void ReadAssignedPrinters(BrenvikState& state)
{
    settings::readAssignedPrinters(state.DbConnection, *state.ui, state.AssignedPrinters,
                                   state.PrinterAssignmentComplete);
}

void ReadPdfWriterName(BrenvikState& state)
{
    state.PdfOfflineWriterName = settings::readPdfWriterName(state.DbConnection);
    state.DocumentUsersText.clear();
}

}  // namespace startup
