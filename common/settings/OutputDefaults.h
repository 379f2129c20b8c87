#pragma once
// The user's defaults of one kind of output (plot, PDF, TIFF) as the output panels
// preset them.

#include <QString>

#include <cstdint>

namespace settings {

// The option words of the output defaults.
inline const QString kAsInSolidEdge = QStringLiteral("Wie in Solid Edge");
inline const QString kBlack = QStringLiteral("Schwarz");
inline const QString kInColor = QStringLiteral("In Farbe");
inline const QString kPortraitWord = QStringLiteral("Hochformat");
inline const QString kLandscapeWord = QStringLiteral("Querformat");
inline const QString kDetermine = QStringLiteral("Ermitteln");

struct OutputDefaults {
    QString Printer;       // device name of the printer
    QString PaperSize;     // "Wie in Solid Edge", a paper name, "Keine Angabe" or the stored word
    QString ColorMode;     // "Schwarz" or "In Farbe"
    int16_t NumCopies = 0; // copies; for PDF and TIFF the resolution in dots per inch
    QString Orientation;   // "Hochformat", "Querformat" or "Ermitteln"
    double PlotScale = 0;  // scale factor
};

}  // namespace settings
