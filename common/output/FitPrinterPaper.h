#pragma once
// Choosing the printer named by an order and, among its papers, the paper a DIN sheet goes
// on: the paper of the sheet's own format, turned by 90 degrees when only that fits, or a
// smaller format as fallback. Orientation 1 is portrait, 2 landscape; lengths in millimetres.

#include <QString>

namespace print { class PrinterDriver; }

namespace output {

// The paper whose width is the request's longer edge and whose height takes the shorter
// passes; the orientation then flips (1 <-> 2).
bool OptimalPaperSize(int& orientation, bool freeOrientation, int paperWidth, int paperHeight, int requiredHeight,
                      int requiredWidth);
// The paper that takes the request in its orientation (width exact, height at least); with
// free orientation either way round, flipping the orientation when turned.
bool MatchingPaperSize(int& orientation, bool freeOrientation, int paperWidth, int paperHeight, int requiredHeight,
                       int requiredWidth);

// What a paper search found: the paper code (or one of the results below) and the request
// it was found for, after any fallback (height and width in the orientation printed).
struct PaperFit {
    int code = 0;
    int requiredHeight = 0;
    int requiredWidth = 0;
};

// FitPrinterPaper's results besides a paper code 1..256.
inline constexpr int kNoPaper = 0;
inline constexpr int kNoSuchPrinter = -1;
inline constexpr int kPaperReadOnly = -2;

// Makes printerName current (a network name on this computer counts as local) and finds
// the lowest paper code that takes the sheet (shortEdge x longEdge), turned when free, in
// the next larger format when rotated, else in smaller formats unless noSmallerPaper. The
// code found stays selected; orientation gives the orientation to print in.
int FitPrinterPaper(print::PrinterDriver& printer, const QString& computerName, const QString& printerName,
                    int shortEdge, int longEdge, int& orientation, bool freeOrientation, bool rotated,
                    bool noSmallerPaper);
// The same search, telling also the request the paper was found for.
PaperFit FitPaper(print::PrinterDriver& printer, const QString& computerName, const QString& printerName, int shortEdge,
                  int longEdge, int& orientation, bool freeOrientation, bool rotated, bool noSmallerPaper);

}  // namespace output
