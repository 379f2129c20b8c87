#pragma once
// The plot-data vocabulary of the list rows and the entries of the choice boxes that
// edit it: installed printers with the "determine" word, papers, copies or resolutions.

#include "tormida/plotlist/InitPlotData.h"

#include <QString>
#include <QStringList>

namespace plotlist {

inline const QString kDeterminePrinter = QStringLiteral("Plotter/Drucker ermitteln");
inline const QString kNoRowChosen = QStringLiteral("Es ist keine Zeile ausgewählt!");
inline const QString kPlotDataTitle = QStringLiteral("Plot-/PDF-Daten");

// The printer box's entries: the installed names sorted ignoring case, then
// "Plotter/Drucker ermitteln" last.
QStringList printerEntries(QStringList installed);

// Whether name is among the installed printers, ignoring case.
bool printerInstalled(const QStringList& installed, const QString& name);

// The paper box's entries: the default paper first, then "Wie in Solid Edge", DIN A0 to
// A2 and the papers 8 and 9 of paperNames, each left out when it equals the default
// ignoring case.
QStringList paperEntries(const QString& defaultPaper, const PaperNames& paperNames);

// The copies box's entries: "1" to "10" for plot kinds, else "150", "300", "600".
QStringList copiesEntries(bool plotKind);

// True for the kinds that take the plot defaults: "Plot" and "PlotSendTo".
bool isPlotKind(const QString& kind);

// The scale as the scale box shows it: three decimals with a decimal comma ("0,500").
QString scaleText(double scale);

}  // namespace plotlist
