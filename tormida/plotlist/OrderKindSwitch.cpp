/*
 * Rewrites the plot data of every list row for a new order kind and tells the caller what the
 * copies box should offer. The list must hold the plot fields; its current row moves during the
 * walk, so a caller that reacts to row changes has to mute itself.
 */
#include "tormida/plotlist/OrderKindSwitch.h"

#include "platform/db/Recordset.h"
#include "tormida/plotlist/PlotChoices.h"

namespace plotlist {

std::optional<CopiesChoice> SwitchListOrderKind(db::Recordset& list, const QString& kind,
                                                const settings::OutputDefaults& plotDefaults,
                                                const settings::OutputDefaults& pdfDefaults)
{
    if (list.recordCount() == 0)
        return std::nullopt;
    const bool plot = isPlotKind(kind);
    const bool pdf = kind == QStringLiteral("PDF");
    const bool none = kind == QStringLiteral("TIFF") || kind == QStringLiteral("Export")
                      || kind == QStringLiteral("DirectMail") || kind == QStringLiteral("SendTo");
    // Leaves before a row is touched, so a kind such as "BOM" keeps the data of the kind before
    // it.
    if (!plot && !pdf && !none)
        return std::nullopt;
    const settings::OutputDefaults data = plot ? plotDefaults : pdf ? pdfDefaults : settings::OutputDefaults{};
    for (list.moveFirst(); !list.eof(); list.moveNext()) {
        list[QStringLiteral("Printer")].setValue(data.Printer);
        list[QStringLiteral("PaperSize")].setValue(data.PaperSize);
        list[QStringLiteral("ColorMode")].setValue(data.ColorMode);
        list[QStringLiteral("NumCopies")].setValue(int(data.NumCopies));
        list[QStringLiteral("Orientation")].setValue(data.Orientation);
        list[QStringLiteral("Plotscale")].setValue(data.PlotScale);
        // Each row's edit is finished before the step to the next one.
        list.update();
    }
    // The walk ended behind the last row; the list is handed back with a current row.
    list.moveFirst();
    if (plot || pdf)
        return CopiesChoice{copiesEntries(plot), plot ? QStringLiteral("1") : QStringLiteral("300")};
    return std::nullopt;
}

}  // namespace plotlist
