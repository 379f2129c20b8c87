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

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;
struct BrenvikState;
namespace cad { class DocumentViewer; }
namespace db { class Recordset; class RecordsetTableModel; }
namespace ui { class DirListBox; class DriveListBox; class FileListBox; class PanelStatusBar; class ToolBar; }
namespace orders { struct SendLists; }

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
    // Shortens the grid to end above the mode line, so that the mode line, the row-editing
    // frame and the task pane below it show.
    void showTaskPane();
    // Gives the grid its full height over the lower panels, which are hidden under it.
    void showListOverPanels();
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
    // The grid's row change and click: the row display, unless a writer walks the rows or
    // the report stands before its first or after its last row.
    void rowSelectionChanged();
    // Shows what the current row is: the model label, its file name and folder, the toggles
    // and, for a plot, PDF or plot-dispatch task, its plot data in the offline pane.
    void ShowBomRowSelection();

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
    std::array<QGroupBox*, 31> FrmBOM{};  // 0 editing panel, 1 row, 2 drawing, 16 quantity, 3 to 30 the task panes
    QPushButton* TggBtRow = nullptr;
    QPushButton* TggBtDraw = nullptr;
    QLabel* LblMsgTggBtRow = nullptr;
    QLabel* LblMsgTggBtDraw = nullptr;
    QComboBox* CbStck = nullptr;
    QPushButton* CmOKStck = nullptr;
    QGroupBox* FrmTaskOffline = nullptr;
    QGroupBox* FrmTaskSendTo = nullptr;
    QTabWidget* SSTabSendTo = nullptr;
    QTabWidget* SSTabOffline = nullptr;
    bool FillingControls = false;  // the window's own code sets the plot controls; their handlers stay out

    // The offline pane: plot data of the current row (CbPlotDaten 0 printer, 1 copies or
    // resolution, 2 paper, 3 scale; 4 export format, 5 TIFF resolution), ranks, options and buttons.
    std::array<QComboBox*, 6> CbPlotDaten{};
    std::array<QComboBox*, 3> CbPlotRang{};
    QCheckBox* ChPlotColor = nullptr;               // "Alle Farben schwarz drucken"
    std::array<QRadioButton*, 3> OpPlotSendTo{};    // "Format ermitteln", "Hochformat", "Querformat"
    std::array<QRadioButton*, 2> OpFormatName{};    // output naming "(1)" and "(2)"
    std::array<QLabel*, 13> LblBOM{};               // captions of the panes (0 unused)
    std::array<QLabel*, 2> LblPrinter{};            // the printer of the plot (0) and plot-dispatch (1) tabs
    std::array<QLabel*, 5> LblKopfBOM{};            // the sender or recipient headers
    std::array<QLabel*, 10> LblAdress{};            // address lines: 0 to 4 dispatch, 5 to 9 plot dispatch
    std::array<QCheckBox*, 5> ChQuerformat{};       // "Protokoll im Querformat" of the five order buttons
    std::array<QPushButton*, 3> CmPlotauftrag{};    // plot, PDF/TIFF/translation, plot-dispatch order
    std::array<QPushButton*, 2> CmSendOrder{};      // dispatch and copy order
    std::array<QPushButton*, 4> CmPlotEigen{};      // 0 printer set-up, 1 plot standard, 3 PDF storage standard
    std::array<QCheckBox*, 2> ChSavePDF{};          // "Wie Solid Edge-Datei", "In PDF-Verzeichnis"
    QLineEdit* TxtFolderPDF = nullptr;
    // The PDF folder browser; PdfFolderClicked: the user moved the folder list, so its
    // folder becomes PdfFolder; PdfDriveBeingSet: the tab change positions the lists.
    ui::DriveListBox* DrvPDF = nullptr;
    ui::DirListBox* DirPDF = nullptr;
    ui::FileListBox* FilePDF = nullptr;
    ui::ToolBar* TbUpSpeichernInPDF = nullptr;
    bool PdfFolderClicked = false;
    bool PdfDriveBeingSet = false;
    // The send-to pane's recipient and send-type lists with their counters.
    std::array<QComboBox*, 2> CBPlotSendTo{};
    QComboBox* CBSendType = nullptr;
    std::array<QLabel*, 6> LblAnzSendTo{};
    QLabel* LblAnzSendType = nullptr;
    QLabel* LblBOMSendIn = nullptr;                 // the chosen send type, whole
    QCheckBox* OpZusDokuVersand = nullptr;          // "Mit zusätzl. Dokumenten [Senden=Ja]"
    std::unique_ptr<orders::SendLists> sendLists;
    // The zip settings of the send-to pane: compression level "Normal", "Maximum", "Minimum",
    // "Schnell"; the password masked unless ChShowPassword is ticked, and its length.
    std::array<QRadioButton*, 4> OpCprLevel{};
    std::array<QLineEdit*, 2> TxtPassword{};
    QCheckBox* ChShowPassword = nullptr;  // the lists behind CBPlotSendTo and CBSendType
    cad::DocumentViewer* PartBOMSmartView = nullptr;
    cad::DocumentViewer* DraftBOMSmartView = nullptr;
    ui::PanelStatusBar* StatusBarViewer = nullptr;
    ui::PanelStatusBar* StatusBarBOMStck = nullptr;
    std::array<ui::ToolBar*, 5> TlbarEndBOM{};

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createTaskPanes();
    void createOfflinePane();
    void createSendToPane();
    void createToolbars();
    void createTaskMenus();
    void fitTaskMenus();
    void ShowBomStatusBar();
    void SetUpBomViewers();
    void SetUpBomIcons();
    // A load step's own failure: its warning, then the error box.
    void reportStepFailure(const QString& title, const QString& text, const std::exception& caught);
    // The steps of a main toolbar click; may throw.
    void toolbarSteps(int index);
    void closeTaskMenu();
    // LblModell for a model kind (0 part, 1 sheet metal, 2 assembly, 3 weldment; -1 none).
    void showModelKind(int kind);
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
