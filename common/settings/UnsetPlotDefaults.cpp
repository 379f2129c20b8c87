/*
 * Replaces each empty or zero plot setting with a default and passes its key and a text value to
 * the callback. The six checks are independent, so a plot with all settings filled triggers no
 * callback at all.
 */
#include "common/settings/UnsetPlotDefaults.h"

#include "common/settings/OutputDefaults.h"

namespace settings {

void fillUnsetPlotDefaults(OutputDefaults& plot, const std::function<QString()>& printerName,
                           const std::function<int()>& printerCopies,
                           const std::function<void(const QString& key, const QString& value)>& complete)
{
    // If printerName gives an empty name, the setting stays empty and a later call asks again.
    if (plot.Printer.isEmpty()) {
        plot.Printer = printerName();
        complete(QStringLiteral("Printer"), plot.Printer);
    }
    if (plot.PaperSize.isEmpty()) {
        plot.PaperSize = kAsInSolidEdge;
        complete(QStringLiteral("PaperSize"), kAsInSolidEdge);
    }
    if (plot.ColorMode.isEmpty()) {
        plot.ColorMode = kBlack;
        complete(QStringLiteral("ColorMode"), kBlack);
    }
    if (plot.NumCopies == 0) {
        plot.NumCopies = 1;
        complete(QStringLiteral("NumCopies"), QString::number(printerCopies()));
    }
    if (plot.Orientation.isEmpty()) {
        plot.Orientation = kDetermine;
        complete(QStringLiteral("Orientation"), kDetermine);
    }
    // Zero counts as unset; memory gets 1.0, the callback the text "1".
    if (plot.PlotScale == 0) {
        plot.PlotScale = 1.0;
        complete(QStringLiteral("PlotScale"), QStringLiteral("1"));
    }
}

}  // namespace settings
