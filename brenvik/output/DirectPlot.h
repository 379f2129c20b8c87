#pragma once
// The direct plot of the drawing active in the CAD system: its DIN sheet, the printer (the
// one chosen, or the one the settings assign to paper and colour), the printer's paper
// that fits, then the print. Only DIN A0 to A4 are plotted.

#include <QString>

#include <cstdint>

class QWidget;
struct BrenvikState;

namespace output {

// What the plot page holds for a direct plot.
struct DirectPlotPage {
    QString printer, paper, copies, scale;
    int orientationChoice = 0;  // 0 "Format ermitteln", 1 "Hochformat", 2 "Querformat"
    bool allBlack = false;      // "Alle Farben schwarz drucken"
};

// Plots the active drawing; true when the CAD system accepted the print (then the
// confirmation "Plotausgabe" was shown). Refusals are told in their boxes; any other
// failure as "Fehler bei der Plotter/Drucker-Ausgabe!" with the error box.
bool PlotDrawingDirect(BrenvikState& state, QWidget* window, const DirectPlotPage& page);

// The printer's paper code for the DIN sheet of sheetCode (26 to 37) in orientation
// (free to turn, smaller papers allowed): 0 for no DIN A0 to A4 sheet (told) or no paper,
// a negative result after the resolver told its problem.
int16_t CheckDinSheetSize(BrenvikState& state, QWidget* window, int sheetCode, const QString& printer,
                          int orientation, QString& paperText);

}  // namespace output
