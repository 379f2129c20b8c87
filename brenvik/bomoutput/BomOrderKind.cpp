/*
 * Fills the report's plot fields from the user's defaults and shows or hides the matching grid
 * columns. SwitchBomOrderKind walks the rows with row events suppressed and then shows the
 * columns; HidePlotColumns works on the same caption list and leaves the rows alone.
 */
#include "brenvik/bomoutput/BomOrderKind.h"

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

namespace bomoutput {

namespace bomorderkind {

// Both functions use this list, so a column added here is shown and hidden together.
const char* const kPlotCaptions[] = {"Plotter/Drucker", "Papierformat", "Farbe", "Expl./Res.", "Orientierung",
                                     "Skalierung"};

}  // namespace bomorderkind

void SwitchBomOrderKind(BrenvikState& state, frmReportBOM& window)
{
    db::Recordset& rows = *window.BomReportRows;
    try {
        state.BomRowEventsSuppressed = true;
        const int drawing = rows.fieldIndex(QStringLiteral("filenameDraft"));
        // Thrown before a row is touched; the catch below turns it into the failure box.
        if (drawing < 0)
            throw db::Error(db::Error::Kind::NoSuchField, QStringLiteral("filenameDraft"));
        const settings::OutputDefaults& group =
            state.BomDrawingTask == QStringLiteral("PDF") ? state.PdfDefaults : state.PlotDefaults;
        // Paired by position with fields below; keep both in the same order and the loop bound at
        // their length.
        const QVariantList values{group.Printer,     group.PaperSize,  group.ColorMode, QString::number(group.NumCopies),
                                  group.Orientation, runtime::formatNumber(group.PlotScale, 3)};
        const char* const fields[] = {"Printer", "PaperSize", "ColorMode", "NumCopies", "Orientation", "PlotScale"};
        for (rows.moveFirst(); !rows.eof(); rows.moveNext()) {
            // Rows without a drawing keep their old plot values.
            if (rows.value(drawing).toString().isEmpty())
                continue;
            for (int i = 0; i < 6; ++i)
                rows.setValue(rows.fieldIndex(QLatin1String(fields[i])), values[i]);
            rows.update();
        }
        rows.moveFirst();
        state.BomRowEventsSuppressed = false;
        for (const char* caption : bomorderkind::kPlotCaptions)
            window.showGridColumn(QString::fromUtf8(caption));
    } catch (const std::exception& caught) {
        // The flag must be cleared here as well, since an exception skips the line above that does
        // it.
        state.BomRowEventsSuppressed = false;
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Wechsel zwischen den Auftragsarten"),
                               QStringLiteral("Fehler beim Wechsel zwischen den Auftragsarten!"), caught);
    }
}

void HidePlotColumns(frmReportBOM& window)
{
    for (const char* caption : bomorderkind::kPlotCaptions)
        window.hideGridColumn(QString::fromUtf8(caption));
}

}  // namespace bomoutput
