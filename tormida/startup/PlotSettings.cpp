#include "tormida/startup/PlotSettings.h"

#include "common/settings/PlotRows.h"
#include "tormida/startup/TormidaState.h"

namespace startup {

void ReadOrderDirectory(const TormidaState& state, FinderSettings& fresh)
{
    settings::readOrderDirectory(fresh.DbConnection, *state.ui, fresh.OrderDirectory, fresh.ConfiguredOrderDirectory);
}

void ReadOfflinePlotProgram(const TormidaState&, FinderSettings& fresh)
{
    settings::readOfflinePlotProgram(fresh.DbConnection, fresh.OfflinePlotProgram);
}

void ReadPrinterAssignment(const TormidaState& state, FinderSettings& fresh)
{
    settings::readAssignedPrinters(fresh.DbConnection, *state.ui, fresh.PrinterAssignment,
                                   fresh.PrinterAssignmentComplete);
}

void ReadPdfWriterName(const TormidaState&, FinderSettings& fresh)
{
    fresh.PdfWriterName = settings::readPdfWriterName(fresh.DbConnection);
}

}  // namespace startup
