#pragma once
// The browser's eight document tables by DocTableIndex − 1 (the tab index): table name,
// tab caption, change-watch slot and status-bar panel.

#include <QString>

#include <array>

namespace browser {

struct TableDesign {
    QString table;
    QString caption;  // the tab's design caption
    int nextCheckSlot;  // -1: a special table, which the change watch does not follow
    int updatePanel;  // its panel of the main window's StatusBarUpdate
    bool focusBeforeFailure;  // the browser takes the focus before the loader's failure box
};

// The eight tables in tab order.
const std::array<TableDesign, 8>& tableDesigns();

// The count caption of a table without its number: "  Solid Edge - Dokumente, Bauteile,
// Anzahl: "; the special tables take their names from specialTableNames.
QString countCaptionOf(int tableIndex, const std::array<QString, 3>& specialTableNames);

}  // namespace browser
