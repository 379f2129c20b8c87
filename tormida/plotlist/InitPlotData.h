#pragma once
// The finder's plot list as the start prepares it: the empty in-memory list of documents
// to plot and the paper names by the printers' paper-size codes.

#include <QString>

#include <array>
#include <memory>

class QWidget;
namespace db {
class Recordset;
}
namespace ui {
class Ui;
}

namespace plotlist {

// Paper names by paper-size code 0 to 41.
using PaperNames = std::array<QString, 42>;

// Puts a new, empty plot list (the thirteen fields of newPlotList) into plotList and fills paperNames ("Keine Angabe", DIN A3 at 8, DIN A4 at 9). When
// the list cannot be created: its warning, the error box, and the names stay as they were.
void InitPlotData(ui::Ui& ui, QWidget* mainWindow, std::shared_ptr<db::Recordset>& plotList, PaperNames& paperNames);

}  // namespace plotlist
