/*
 * Runs the shared paper search and turns its outcome into what the user sees: a box for a printer
 * that is not listed or paper that cannot be set, or the name of the DIN format found. The name is
 * worked out from the edges and orientation that the search ends with, not from the ones first
 * asked for.
 */
#include "brenvik/orderfiles/PrinterPaperSize.h"

#include "common/output/FitPrinterPaper.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <QStringList>

namespace orderfiles {

// Picks the edge that lies across the page, looks it up in the table and uses the other edge to
// choose between two neighbouring formats. For 594 x 420 in portrait the looked-up edge is 420;
// its partner is 594 and not 297, so the result is "DIN A2".
QString PaperNameOfRequest(int requiredHeight, int requiredWidth, int orientation, bool rotated)
{
    int height = requiredHeight;
    int width = requiredWidth;
    if (rotated) {
        // A reference, so the halving changes height or width itself; equal edges halve the
        // height.
        int& larger = height >= width ? height : width;
        // Half-even rounding keeps to the DIN lengths: 1189 / 2 = 594.5 becomes 594 and 841 / 2 =
        // 420.5 becomes 420. Rounding up would give 595 and 421, which no row holds.
        larger = int(runtime::roundHalfEven(larger / 2.0));
    }
    // Any orientation other than 1 counts as landscape.
    const int looked = orientation == 1 ? width : height;
    const int other = orientation == 1 ? height : width;
    struct Row {
        int edge, pair;
        const char *paired, *otherwise;
    };
    // Each edge is the long side of one format and the short side of the next larger one: 594 with
    // 420 is A2, otherwise A1.
    static constexpr Row rows[] = {{841, 594, "DIN A1", "DIN A0"},
                                   {594, 420, "DIN A2", "DIN A1"},
                                   {420, 297, "DIN A3", "DIN A2"},
                                   {297, 210, "DIN A4", "DIN A3"}};
    for (const Row& row : rows)
        if (looked == row.edge)
            return QString::fromLatin1(other == row.pair ? row.paired : row.otherwise);
    // 210 needs no partner, as it is only the short side of A4 here.
    return looked == 210 ? QStringLiteral("DIN A4") : QStringLiteral("Unbekannt");
}

int ResolvePrinterPaperSize(ui::Ui& ui, QWidget* mainWindow, print::PrinterDriver& printer, const QString& computerName,
                            const QString& printerName, int shortEdge, int longEdge, int& orientation,
                            bool freeOrientation, bool rotated, bool noSmallerPaper, QString& paperName)
{
    const output::PaperFit fit = output::FitPaper(printer, computerName, printerName, shortEdge, longEdge, orientation,
                                                  freeOrientation, rotated, noSmallerPaper);
    if (fit.code == output::kNoSuchPrinter) {
        ui.focus(mainWindow);
        ui.inform(QStringLiteral("Druckerauflistung"),
                  QStringList{QStringLiteral("Der Drucker '") + printerName
                                  + QStringLiteral("' konnte in der Druckerauflistung nicht gefunden werden!"),
                              QString(), QStringLiteral("Mögliche Ursache:"), QStringLiteral("Bei 'Plotter/Drucker ermitteln"),
                              QStringLiteral(" - Der Netzwerkdrucker ist nicht installiert."),
                              QStringLiteral(" - Falscher Eintrag des Druckernamens in der Ini-Tabelle."),
                              QStringLiteral("   (Der Drucker muss mit seinem Netzwerknamen angegeben werden.)")}
                      .join(QStringLiteral("\r\n")),
                  ui::Icon::Warning);
        return kPrinterNotListed;
    }
    if (fit.code == output::kPaperReadOnly) {
        ui.focus(mainWindow);
        ui.inform(QStringLiteral("Druckerauflistung"),
                  QStringLiteral("Die Papersize-Eigenschaft von '") + printerName + QStringLiteral("' ist schreibgeschützt!"),
                  ui::Icon::Warning);
        return kPaperSizeReadOnly;
    }
    // Zero and the remaining negative codes go back unchanged and without a box, and paperName
    // keeps the caller's text.
    if (fit.code > 0)
        paperName = PaperNameOfRequest(fit.requiredHeight, fit.requiredWidth, orientation, rotated);
    return fit.code;
}

}  // namespace orderfiles
