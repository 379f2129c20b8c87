#pragma once
// The plot and dispatch list on the browser's order panel: the drawing or the model list
// loaded from its work file when its toolbar opens the panel and written back when it
// closes, documents added from the toolbars, and the list options that clean it.

#include <QString>

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTableView;
class QToolButton;
class QWidget;
struct TormidaState;
namespace db {
class RecordsetBinder;
class RecordsetTableModel;
}  // namespace db
namespace ui {
class ImageList;
class ToolBar;
}  // namespace ui

namespace plotlist {

// The browser's controls the order panel works with.
struct OrderPanelControls {
    ui::ToolBar* ToolbarSEDok3 = nullptr;  // drawings: "Zu Auftragslst" 2, "Auftragsliste" 4
    ui::ToolBar* ToolbarSEDok4 = nullptr;  // models, the same buttons
    std::array<QTableView*, 2> DataGridPlot{};  // (0) model list, (1) drawing list
    QWidget* FrmEinzelDoku = nullptr;
    QWidget* FrmPlotauftrag = nullptr;
    QWidget* FrmPlotversand0 = nullptr;   // the list options
    QWidget* FrmPlotversand9 = nullptr;   // drawing tasks
    QWidget* FrmPlotversand18 = nullptr;  // model tasks
    QWidget* FrmOrders = nullptr;
    QLabel* LblKopfListPlot = nullptr;
    QToolButton* LblPlotTask7 = nullptr;    // the drawing list's current-order entry
    QToolButton* LblModellTask3 = nullptr;  // the model list's
    const ui::ImageList* ImgLstPlot1 = nullptr;
    std::array<ui::ToolBar*, 4> tlbPlotOrder{};  // each order page's "Verlassen"
    std::array<QRadioButton*, 2> OpTabellenBOM{};  // extracts as Excel or text table
    QPushButton* CmPlotAuftrag2 = nullptr;         // the extracts' order button
    const ui::ImageList* ImgLstPlot0 = nullptr;
};

class OrderPanel {
public:
    // Adds the list options and the count to the panel, binds both grids to the plot list
    // and connects the two toolbars.
    OrderPanel(TormidaState& state, OrderPanelControls controls);
    ~OrderPanel();
    OrderPanel(const OrderPanel&) = delete;
    OrderPanel& operator=(const OrderPanel&) = delete;

    // A new empty plot list bound to both grids, the count "0".
    void DeletePlotData();
    // The list of the kind loaded from its work file (created empty when missing); bad lines
    // are skipped and named; the ticked list options clean it.
    void LoadPlotListFromWorkFiles(bool drawings);
    // The list written to its work file; an empty list empties the file only when this
    // opening loaded it. Rows the format cannot carry are left out and named.
    void WritePlotListFile(bool drawings);
    // Closes an open list panel, writing its list, and shows the document's pages.
    void ClosePlotList();
    // "Zu Auftragslst" with the panel closed: one line for the chosen document appended
    // to the work file of the shown toolbar's kind, with the plot or PDF defaults.
    void AppendToPlotListFile();
    // "Zu Auftragslst" with the panel open: the chosen document added to the list, then cleaned.
    void AddDocumentToPlotList();
    // The ticked list options applied in their order: status 2, status 3 and 4, highest
    // revision, no double file name.
    void applyCleaningRules();
    // One list option's rule over the whole list (0 status 2, 1 status 3 and 4, 2 highest
    // revision, 3 no double file name); a failure is reported.
    void runCleaningRule(int box);
    // A list option clicked: 0 to 3 run their rule when ticked; 4 colours the current row;
    // 5 is refused.
    void ChPlotSendToClick(int index);
    // The toolbars' buttons by caption; "Auftragsliste" opens or closes the list's panel.
    void ToolbarSEDok3ButtonClick(int index);
    void ToolbarSEDok4ButtonClick(int index);
    void SwitchOrderPanel(bool drawings);
    // Every row takes the plot data of the order kind; the copies box CbPlotDaten3 offers
    // copies or resolutions to match. A failure is reported.
    void SwitchListOrderKind(const QString& kind);
    // The extracts' table kind: the order button's caption and picture follow it.
    void OpTabellenBOMClick(int index);
    // True while the list panel of the kind is open.
    bool orderPanelOpen(bool drawings) const;

    std::array<QCheckBox*, 6> ChPlotSendTo{};
    QLabel* LblCount = nullptr;
    QComboBox* CbPlotDaten2 = nullptr;  // the export format
    QComboBox* CbPlotDaten3 = nullptr;  // "Exemplare:"
    QComboBox* CbPlotDaten5 = nullptr;  // the TIFF resolution
    bool PlotListBusy = false;

private:
    void bindGrids();
    void showCount();
    void showCurrentOrderEntry(bool drawings);
    void addClicked(bool drawings);
    QString workFilePath(bool drawings, bool askForFolder);

    TormidaState& state_;
    OrderPanelControls controls_;
    std::array<db::RecordsetTableModel*, 2> models_{};
    std::array<std::unique_ptr<db::RecordsetBinder>, 2> binders_;
    std::array<bool, 2> workFileLoaded_{};  // by drawings: this opening read the file
};

}  // namespace plotlist
