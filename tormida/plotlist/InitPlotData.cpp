/*
 * Sets up the empty plot list and the table of paper names when the program starts. A failure ends
 * in a warning box, so the caller gets no exception.
 */
#include "tormida/plotlist/InitPlotData.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "tormida/plotlist/PlotListFile.h"

#include <exception>

namespace plotlist {

void InitPlotData(ui::Ui& ui, QWidget* mainWindow, std::shared_ptr<db::Recordset>& plotList, PaperNames& paperNames)
{
    try {
        plotList = newPlotList();
        // The fill writes each of the 42 entries, so it must come before the two named sizes or it
        // would wipe them.
        paperNames.fill(QStringLiteral("Keine Angabe"));
        paperNames[8] = QStringLiteral("DIN A3, 297 x 420 mm");
        paperNames[9] = QStringLiteral("DIN A4, 210 x 297 mm");
    } catch (const std::exception& caught) {
        startup::reportFailure(ui, mainWindow, QStringLiteral("Initialisieren der Plotdaten"),
                               QStringLiteral("Fehler beim Initialisieren der Plotdaten!"), caught);
    }
}

}  // namespace plotlist
