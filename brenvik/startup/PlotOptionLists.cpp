#include "brenvik/startup/PlotOptionLists.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"

#include <exception>

namespace startup {

void InitPlotOptionLists(BrenvikState& state)
{
    try {
        state.PaperSizeNames.fill(kKeineAngabe);
        state.PaperSizeNames[8] = QStringLiteral("DIN A3, 297 x 420 mm");
        state.PaperSizeNames[9] = QStringLiteral("DIN A4, 210 x 297 mm");
        state.PaperSizeNames[10] = QStringLiteral("DIN A4 Small, 210 x 297 mm");
        state.PaperSizeNames[11] = QStringLiteral("DIN A5, 148 x 210 mm");
    } catch (const std::exception& caught) {
        reportFailure(*state.ui, nullptr, QStringLiteral("Initialisieren der Plotdaten"),
                      QStringLiteral("Fehler beim Initialisieren der Plotdaten!"), caught);
    }
}

}  // namespace startup
