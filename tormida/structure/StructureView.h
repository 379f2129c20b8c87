#pragma once
// The structure trees beside the browser's eight document grids: each table's tree
// builder, the row display that rebuilds it, and the node clicks that choose the page
// shown beside the tree.

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>

class QTreeWidget;
class QTreeWidgetItem;
struct TormidaState;
namespace browser {
class FormDAZada;
}
namespace db {
class Recordset;
}
namespace infopages {
class InfoPages;
}
namespace whereused {
class WhereUsedViews;
}

namespace structure {

// What the trees call outside the browser: closing the overlay panels before a build, the
// main window's "StartSE" for a grid's double click, and opening a file in the
// application registered for its type.
struct StructureHooks {
    std::function<void()> CloseOverlayPanels;
    std::function<void()> CmMDIStartSE;
    std::function<void(const QString& path)> StartAssociatedApplication;
};

class StructureView : public QObject {
    Q_OBJECT

public:
    // Connects the eight grids and trees of the browser to the builders and node clicks.
    StructureView(TormidaState& state, browser::FormDAZada& browser, infopages::InfoPages& pages,
                  whereused::WhereUsedViews& whereUsed);
    ~StructureView() override;

    // Builds the tree of a table (DocTableIndex) for the current row of rows: its record,
    // SelectedDocument, the status bar and header, and the page in front. An unloaded table
    // only loses its tree; a table without rows clears everything it shows.
    void BuildDocumentTree(int tableIndex, db::Recordset& rows);
    // The table's row shown anew: no current node, extended nodes due, additional-document
    // detail emptied, then the tree built for rows.
    void ShowTypeRow(int tableIndex, db::Recordset& rows);
    // ShowTypeRow on the table's shown recordset (its filter result in TypeMode 11).
    void ShowTypeRow(int tableIndex);
    // The hidden "Unsicht1": the shown tab's filter result on its current row.
    void CmFilternMDIGridClick();
    // A click on a tree node of a table: its text chooses the page in front and what fills it.
    void NodeClick(int tableIndex, QTreeWidgetItem* node);

    StructureHooks hooks;

private:
    void connectEvents();
    // Adds a top-level node with key and text and makes it current.
    QTreeWidgetItem* addTopNode(QTreeWidget* tree, const QString& key, const QString& text);
    // The build's steps after the tree is cleared.
    void clearShownDocument(int tableIndex);
    void addUsageNodes(int tableIndex, QTreeWidget* tree);
    void addDrawingNodes(QTreeWidget* tree);
    void showPages(int tableIndex);
    // The node clicks' page choices.
    void showProperties(int tableIndex);
    // Under Knoten the page of slot is kept for the next document: 1 chosen, 2 already filled.
    void keepPage(int slot, int16_t mark = 1);

    TormidaState& state_;
    browser::FormDAZada& browser_;
    infopages::InfoPages& pages_;
    whereused::WhereUsedViews& whereUsed_;
};

// The companion of a drawing's full path: its last three characters replaced by extension
// ("tif", "pdf"); an error for a path of fewer than three characters.
QString companionPath(const QString& drawingPath, const QString& extension);

}  // namespace structure
