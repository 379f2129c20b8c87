#pragma once
// The bill-of-materials report window: the report grid over the report rows, the row and
// drawing toggles, the quantity change with the total, the two viewers, the main toolbar
// with its task menus and the order panes' end toolbars. The workbench's check box
// "Zeichnungen" decides the mode whenever a handler runs.

#include "brenvik/bom/BuildBomColumns.h"
#include "brenvik/bom/ReportBOMHooks.h"

#include <QWidget>

#include <array>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
struct BrenvikState;
namespace cad { class DocumentViewer; }
namespace db { class Recordset; class RecordsetTableModel; }
namespace ui { class PanelStatusBar; class ToolBar; }

// One column of the report grid: its field, caption, width in twips and whether it is hidden
// (numbers and dates align right by their field's type).
struct BomGridColumn {
    QString field;
    QString caption;
    double widthTwips = 0;
    bool hidden = false;
};

class frmReportBOM : public QWidget {
    Q_OBJECT

public:
    // Shows the grid 6015 twips high, so that the task pane below it shows.
    void showTaskPane();
    // The positions of the main toolbar's buttons (odd positions are spacers).
    enum ToolbarPosition { SelectTask = 2, ModelToClipBoard = 4, ModelView = 6, DrawToClipBoard = 8, DrawingView = 10,
                           EscapeBOM = 12 };

    // Creates the window's controls; nothing is loaded. Hooks record their calls.
    explicit frmReportBOM(BrenvikState& state, QWidget* parent = nullptr);
    ~frmReportBOM() override;

    // The load: layout, mode, status bars, viewers, pictures, the order panes' lists and
    // the report rows; a failing row build ends it (the drawing toggle stays disabled).
    void Form_Load();
    // Unloads the window: the workbench's bill-of-materials status bar is reset, the window goes.
    void Unload();

    // The handlers of the toggles, the quantity, the main toolbar (by position), its
    // drop-down arrow, the task menu switch and the end toolbars of the order panes.
    void TggBtRow_Change();
    void TggBtDraw_Change();
    void CmOKStck_Click();
    void ToolbarReportBOM_ButtonClick(int index);
    void ToolbarReportBOM_ButtonDropDown(int index);
    void SwitchBomToolbar();
    void TlbarEndBOM_ButtonClick(int bar, int button);

    // The grid's columns: appends one at the end, hides or shows the one of a caption, removes one,
    // and binds the grid to BomReportRows with the columns as they stand.
    void appendGridColumn(const BomGridColumn& column);
    void hideGridColumn(const QString& caption);
    void showGridColumn(const QString& caption);
    void removeGridColumn(int index);
    void bindGrid();
    const QList<BomGridColumn>& gridColumns() const { return gridColumns_; }

    // True in drawing mode (the workbench's "Zeichnungen" ticked).
    bool drawingMode() const;
    // The total quantity in panel 2 of StatusBarBOMStck as a number (0 when empty).
    qint64 totalQuantity() const;

    ReportBOMHooks hooks;
    std::shared_ptr<db::Recordset> BomReportRows;  // the report rows behind the grid
    bom::BomColumnSets columnSets;                 // row sets of the column table, HasQuantityColumn
    bool SettingRowToggle = false;                 // the row display sets TggBtRow; its handler stays out

    QLabel* LblModell = nullptr;
    ui::ToolBar* ToolbarReportBOM = nullptr;
    QTableView* DataGridBOM = nullptr;
    QGroupBox* FrmSelectAssemb = nullptr;
    QGroupBox* FrmSelectDrawing = nullptr;
    std::array<QToolButton*, 5> LblSelectAssemb{};  // entries of the model task menu
    std::array<QToolButton*, 9> LblSelectDraw{};    // entries of the drawing task menu
    QPushButton* CmCopyText = nullptr;              // "Texttabelle erstellen" in FrmBOM(28)
    QPushButton* CmCopyExcel = nullptr;             // "Excel-Tabelle erstellen" in FrmBOM(29)
    QWidget* FrmHeadListenBOM = nullptr;
    QLabel* LblHeadListenBOM = nullptr;
    std::array<QGroupBox*, 30> FrmBOM{};  // 0 editing panel, 1 row, 2 drawing, 16 quantity, 22/28/29 order panes
    QPushButton* TggBtRow = nullptr;
    QPushButton* TggBtDraw = nullptr;
    QLabel* LblMsgTggBtRow = nullptr;
    QLabel* LblMsgTggBtDraw = nullptr;
    QComboBox* CbStck = nullptr;
    QPushButton* CmOKStck = nullptr;
    QGroupBox* FrmTaskOffline = nullptr;
    QGroupBox* FrmTaskSendTo = nullptr;
    QTabWidget* SSTabSendTo = nullptr;
    cad::DocumentViewer* PartBOMSmartView = nullptr;
    cad::DocumentViewer* DraftBOMSmartView = nullptr;
    ui::PanelStatusBar* StatusBarViewer = nullptr;
    ui::PanelStatusBar* StatusBarBOMStck = nullptr;
    std::array<ui::ToolBar*, 5> TlbarEndBOM{};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createToolbars();
    void createTaskMenus();
    void ShowBomStatusBar();
    void SetUpBomViewers();
    void SetUpBomIcons();
    // A load step's own failure: its warning, then the error box.
    void reportStepFailure(const QString& title, const QString& text, const std::exception& caught);
    // The steps of a main toolbar click; may throw.
    void toolbarSteps(int index);
    void closeTaskMenu();
    void openViewer(cad::DocumentViewer& viewer, int button, const QString& path, const QString& shownPath);
    void closeViewer(cad::DocumentViewer& viewer, int button, bool emptyDocument);
    void showGrid();
    void copyPathToClipboard(const QString& field);
    void modelView();
    void drawingView();
    // The text of a field of the current row; empty when it holds none or is missing.
    QString rowText(const QString& field) const;
    void setRowValue(const QString& field, const QVariant& value);
    void setToggle(QPushButton& toggle, bool pressed);
    void setTotal(qint64 total);
    void showPicture(QLabel& label, bool included);
    bool hasRows() const;

    BrenvikState& state_;
    QList<BomGridColumn> gridColumns_;
    db::RecordsetTableModel* gridModel_ = nullptr;
};

// The width in twips of an end toolbar whose buttons 1 to 5 are buttonsTwips wide: 30 more, at least 2580.
int bomEndToolbarWidth(int buttonsTwips);
