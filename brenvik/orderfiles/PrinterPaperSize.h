#pragma once
// The creator's choice of printer and paper for a direct print: the shared paper search,
// with its problems told in boxes and the name of the DIN format printed.

#include <QString>

class QWidget;
namespace print { class PrinterDriver; }
namespace ui { class Ui; }

namespace orderfiles {

// ResolvePrinterPaperSize's results for problems it has told the user about.
inline constexpr int kPrinterNotListed = -8;
inline constexpr int kPaperSizeReadOnly = -9;

// "DIN A0".."DIN A4" or "Unbekannt" for a request of height x width in orientation (1
// portrait), halving its longer edge first when it was rotated.
QString PaperNameOfRequest(int requiredHeight, int requiredWidth, int orientation, bool rotated);

// As FitPrinterPaper; a printer not listed (-8) or read-only paper (-9) is told in a box
// "Druckerauflistung" after mainWindow is activated. paperName is set only for a paper found.
int ResolvePrinterPaperSize(ui::Ui& ui, QWidget* mainWindow, print::PrinterDriver& printer, const QString& computerName,
                            const QString& printerName, int shortEdge, int longEdge, int& orientation,
                            bool freeOrientation, bool rotated, bool noSmallerPaper, QString& paperName);

}  // namespace orderfiles
