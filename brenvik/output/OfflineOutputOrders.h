#pragma once
// The workbench's offline orders of the shown drawing: the PDF or TIFF order of its file
// pages and the plot or plot-dispatch order of its plot page. Each is written, checked in
// the order dialog and released or deleted by the shared order writer.

#include "common/orders/OfflineOrder.h"

#include <QString>

#include <cstdint>

class QWidget;
struct BrenvikState;

namespace output {

// The order settings of the state: offline program, printer assignment and drivers.
orders::OfflineSettings OfflineSettingsOf(const BrenvikState& state);

// What the PDF or TIFF page holds for its offline order.
struct FileOrderPage {
    bool tiff = false;
    int16_t storagePlace = 1;   // the page's stored place: 1, 2 or 3
    QString nameOption;         // "(1)" or "(2)"
    QString printer, paper, resolution, orientation, scale, rank;
    QString drawing;            // full path of the shown file
    QString folder;             // the page's PDF or TIFF folder
    bool landscape = false;     // "Protokoll im Querformat"
};

// Writes the offline PDF or TIFF order; asks first while local orders are on. A text
// that is no number, or any other failure, is told as "Es kann keine PDF-Datei/PDF-Auftrag
// erstellt werden!" (TIFF likewise) and nothing is released.
orders::OfflineOrderResult WriteOfflinePdfTiffOrder(BrenvikState& state, QWidget* window, const FileOrderPage& page);

// What the plot page holds for an offline plot or plot-dispatch order.
struct PlotOrderPage {
    QString printer, paper, copies, scale, rank;
    bool allBlack = false;      // "Alle Farben schwarz drucken"
    QString orientation;        // "Hochformat", "Querformat" or "Ermitteln"
    QString recipient;          // the Kennung of a plot-dispatch order
    QString drawing;            // full path of the shown file
    bool landscape = false;     // "Protokoll im Querformat"
};

// Writes the plot order (state.PlotWithDispatch: the plot-dispatch order; a Drucklan plot
// order when it executes offline plots). A failure is told in the box "Eintragen in
// 'KVplotDraft'Datum'Uhrzeit'.sep'" and nothing is released.
orders::OfflineOrderResult WritePlotOrder(BrenvikState& state, QWidget* window, const PlotOrderPage& page);

}  // namespace output
