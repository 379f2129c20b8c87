#pragma once
// The plot and dispatch list on the browser's order panel: the drawing or the model list
// loaded from its work file when its toolbar opens the panel and written back when it
// closes, documents added from the toolbars, and the list options that clean it.

#include "common/mainwindow/FolderLists.h"
#include "common/orders/OrderFileLists.h"
#include "common/settings/OutputDefaults.h"
#include "tormida/plotlist/PlotListFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;
class QVariant;
class QWidget;
struct TormidaState;
namespace os {
class OpenFolder;
}
namespace db {
class Recordset;
class RecordsetBinder;
class RecordsetTableModel;
}  // namespace db
namespace ui {
class DirListBox;
class DriveListBox;
class FileListBox;
class ImageList;
class ToolBar;
}  // namespace ui

namespace orders {
struct OfflineOrderRequest;
struct OrderContext;
}  // namespace orders

namespace plotlist {

// What the panel calls outside itself; the finder's window set-up wires every hook.
struct OrderPanelHooks {
    // Refills the dispatch page's recipient lists; called whenever a list's pages open.
    std::function<void()> FillSendToNames;
};

// The browser's controls the order panel works with.
struct OrderPanelControls {
    ui::ToolBar* ToolbarSEDok3 = nullptr;  // drawings: "Zu Auftragslst" 2, "Auftragsliste" 4
    ui::ToolBar* ToolbarSEDok4 = nullptr;  // models, the same buttons
    std::array<QTableView*, 2> DataGridPlot{};  // (0) model list, (1) drawing list
    QWidget* FrmEinzelDoku = nullptr;
    QWidget* FrmPlotauftrag = nullptr;
    QWidget* FrmOrders = nullptr;
    // The panel's frames by number: 0 the list options, 1 offline order, 2 plot dispatch,
    // 3 plot data, 4 zip, 5 mail and dispatch, 9 and 18 the task menus, 10 TIFF resolution
    // or export format, 13 and 21 file names, 15 printer, 16 compression, 17 password
    // generator, 19 extracts, 22 PDF storage.
    std::array<QWidget*, 24> FrmPlotversand{};
    QLabel* LblKopfListPlot = nullptr;
    QLabel* LblInfo108 = nullptr;           // the offline page's default printer
    QToolButton* LblPlotTask7 = nullptr;    // the drawing list's current-order entry
    QToolButton* LblModellTask3 = nullptr;  // the model list's
    const ui::ImageList* ImgLstPlot1 = nullptr;
    std::array<ui::ToolBar*, 4> tlbPlotOrder{};  // each order page's "Verlassen"
    std::array<QRadioButton*, 2> OpTabellenBOM{};  // extracts as Excel or text table
    QPushButton* CmPlotAuftrag2 = nullptr;         // the extracts' order button
    QPushButton* CmSendOrder = nullptr;            // dispatch order or direct mail
    const ui::ImageList* ImgLstPlot0 = nullptr;
    ui::ToolBar* TlbPlotauftrag = nullptr;  // the list toolbar
    QTabWidget* SSTabDGDoku = nullptr;      // the browser's table tabs, tab = DocTableIndex − 1
    ui::ToolBar* ToolbarSEDok2 = nullptr;   // its button 4 checked: the date filter is the mode
    const QString* DraftDateClause = nullptr;  // the date filter's criterion
    bool* TakeOverRunning = nullptr;        // the browser grids' row changes wait while set
    std::array<QCheckBox*, 3> ChPlotVersand{};  // the order overview's kind boxes
    QLabel* LblKopfOrders0 = nullptr;       // the order overview's header
    ui::ToolBar* TlbOrders = nullptr;       // the order overview's toolbar
    QTabWidget* SSTabPlotSendTo = nullptr;  // the order pages
    std::array<QToolButton*, 9> LblPlotTask{};  // the drawing tasks
    QLabel* LblInfo107 = nullptr;           // "Name des Standarddruckers:" of the offline page
    QPushButton* CmPlotAuftrag0 = nullptr;  // the offline order button
    std::array<QToolButton*, 6> LblModellTask{};  // the model tasks
    QLineEdit* TxtFolderPDF = nullptr;      // the PDF folder of the PDF storage page
    QPushButton* CmPlotAuftrag1 = nullptr;  // the plot-dispatch page's order button
    // Printer set-up 0, plot or PDF defaults 1, zip settings 2, password 3, PDF storage 4.
    std::array<QPushButton*, 5> CmPlotEigen{};
    std::array<QCheckBox*, 2> ChSavePDF{};  // PDF storage: beside the drawing, in the PDF folder
    ui::DriveListBox* DrvPDF = nullptr;     // the PDF storage page's drive, folder and file lists
    ui::DirListBox* DirPDF = nullptr;
    ui::FileListBox* FilePDF = nullptr;
    ui::ToolBar* TbUpSpeichernInPDF = nullptr;  // one folder up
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
    // The order check's "Löschen" in "Ausgangsdaten": a new empty list, and the work file of
    // the list shown (the model list's when its grid shows) deleted, unless others added
    // lines since this opening read it, which stay; throws when it cannot be written.
    void DeletePlotListFiles();
    // The list of the kind loaded from its work file (created empty when missing); bad lines
    // are skipped and named; the ticked list options clean it.
    void LoadPlotListFromWorkFiles(bool drawings);
    // The list written to its work file, keeping the lines others added to the file since
    // this opening read it (lines this list dropped stay dropped); an empty list writes
    // only when this opening read the file. Rows the format cannot carry are left out and named.
    void WritePlotListFile(bool drawings);
    // Closes an open list panel, writing its list, and shows the document's pages.
    void ClosePlotList();
    // "Zu Auftragslst" with the panel closed: one line for the chosen document appended
    // to the work file of the shown toolbar's kind, with the plot or PDF defaults; a file the
    // work file holds already is told and not appended again.
    void AppendToPlotListFile();
    // "Zu Auftragslst" with the panel open: the chosen document added to the list, then
    // cleaned; a file the list holds already is told and not added again.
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
    // The arrow of "Auftragsliste" of the drawing (or the model) toolbar shows the list's
    // order kinds: a closed panel opens, an open one keeps its list and shows the kinds in
    // front of it.
    void ListArrowClick(bool drawings, int index);
    void SwitchOrderPanel(bool drawings);
    // Every row takes the plot data of the order kind; the copies box CbPlotDaten3 offers
    // copies or resolutions to match. A failure is reported.
    void SwitchListOrderKind(const QString& kind);
    // The extracts' table kind: the order button's caption and picture follow it.
    void OpTabellenBOMClick(int index);
    // The file-name option of TIFF and export output: (0) "(1)", warning of overwritten
    // TIFF files while the TIFF hint shows; (1) "(2)".
    void OpFormatNameClick(int index);
    // The extracts' file-name option: (0) warns that a same-named extract is overwritten.
    void OpBOMNameClick(int index);
    // True while the list panel of the kind is open.
    bool orderPanelOpen(bool drawings) const;

    // A drawing task chosen: labels 0 to 6 turn the list into their kind (asking first where
    // plot data would be replaced or lost; No closes the panel), 7 takes up the current
    // kind, 8 opens the order overview. A failure is reported.
    void LblPlotTaskClick(int label);
    // A model task chosen: 0 translation, 1 direct mail, 2 dispatch, 5 extracts arrange the
    // order pages for the model list; 3 takes up the current kind; 4 opens the overview.
    // A failure is reported.
    void LblModellTaskClick(int index);
    // A tab of the order pages shows the frame its caption names; the PDF storage page first
    // moves its lists to the PDF folder, a list that cannot follow staying where it is.
    void SSTabPlotSendToClick();
    // The PDF storage page's drive list changed: ignored while PdfDriveSyncOff; else the
    // drive becomes the PDF folder and the folder and file lists follow.
    void DrvPDFChange();
    // The PDF storage page's folder list changed: after a click into it (or the up button) it
    // becomes the PDF folder; the folder box shows the PDF folder, the file list follows.
    void DirPDFChange();
    // The up button of the PDF storage page: the folder list one folder up.
    void TbUpSpeichernInPDFClick();

    // The order buttons: the shown list becomes an offline order of its kind after the
    // checks of list, panel and settings; released only on the check dialog's OK.
    void WritePlotListOrder();
    // True when every row's file name ends in "asm" in any case; the list is left on its
    // first row.
    bool ListHasOnlyAssemblies();
    // The defaults buttons: 0 printer set-up, 1 the shown plot or PDF data as the user's
    // defaults, 2 the zip settings, 3 a generated password, 4 the PDF storage place and
    // folder. Other indexes do nothing; a failure is reported.
    void CmPlotEigenClick(int index);
    // A compression option chosen: ZipLevel follows; nothing is stored.
    void OpCprLevelClick(int index);

    // The list toolbar's buttons by caption: "Übernehmen" takes over the shown table,
    // "Zeile löschen" and "Liste löschen" delete, "Verwalten....." opens the overview.
    void PlotListToolbar(int index);
    // Appends the documents of the table that its filter state lets through (typeMode 11:
    // the filter result; 3 or 4: the filtered table; else, when the user agrees, the whole
    // table), with the plot data of the order kind; then the list options clean the list.
    void TakeOverFilteredTable(int16_t typeMode, const QString& table,
                               const std::shared_ptr<db::Recordset>& filterResult);

    // The fixed choice lists filled, the order kind's data switched, the file-name,
    // compression and password boxes preset; a failure is reported.
    void FillPlotChoiceLists();
    // The printer box refilled from the installed printers and the suite's PDF writer; a plot
    // default printer that is neither becomes "Plotter/Drucker ermitteln". A failure is reported.
    void ReadPrinterData();
    // The plot-data boxes show the plot defaults ("Plot", "PlotSendTo") or the PDF
    // defaults (other kinds), writing through into the current row. A failure is reported.
    void SwitchPlotPdfData();
    // The plot-data boxes show the current drawing row's plot data, writing back the
    // replacements they make. A failure is reported.
    void ShowPlotRowData();
    // A choice box's text changed: the printer, paper, copies and scale boxes write into
    // the current row; the two rank boxes mirror each other. A failure is reported.
    void CbPlotDatenChange(int index);
    // An orientation option chosen: the current row's Orientation follows.
    void OpPlotSendToClick();

    std::array<QCheckBox*, 6> ChPlotSendTo{};
    QLabel* LblCount = nullptr;
    // (0) printer, (1) paper, (2) export format, (3) copies or resolution, (4) scale,
    // (5) TIFF resolution, (6) and (7) the mirrored order ranks, (8) extract rank,
    // (9) contents, (10) extract kind.
    std::array<QComboBox*, 11> CbPlotDaten{};
    std::array<QRadioButton*, 3> OpPlotSendTo{};  // "Format ermitteln", "Hochformat", "Querformat"
    std::array<QRadioButton*, 2> OpFormatName{};
    std::array<QRadioButton*, 2> OpBOMName{};
    std::array<QRadioButton*, 4> OpCprLevel{};  // "Normal", "Maximum", "Minimum", "Schnell"
    std::array<QLineEdit*, 2> TxtPassword{};    // (0) the zip password, masked; (1) its length
    QCheckBox* ChShowPassword = nullptr;        // shows the password in clear while ticked
    QLabel* LblInfo104 = nullptr;               // the TIFF hints of the offline page
    QLabel* LblInfo154 = nullptr;
    QLabel* LblInfo110 = nullptr;               // the plot-dispatch page's default printer
    // Page headers and address boxes: (3) plot dispatch, (4) dispatch, (5) and (10) the
    // in-house lines, (6) to (8) the offline, plot-dispatch and mail page headers.
    std::array<QLabel*, 11> LblKopfOrders{};
    std::array<QLabel*, 20> LblAdress{};  // (11) to (14) dispatch, (16) to (19) plot dispatch
    QComboBox* CBSendType = nullptr;      // the send type of mail and dispatch
    QCheckBox* ChPassword = nullptr;      // "Schutz mit Passwort"
    QLabel* LblInfo99 = nullptr;          // the caption of the TIFF resolution or export format
    QLabel* LblPlotVersand3 = nullptr;    // "Exemplare" or "Resolution"
    QLabel* LblPlotVersand12 = nullptr;   // the paper source note of plot orders
    // "Protokoll im Querformat": (0) the e-mail protocol, (1) every offline and dispatch order.
    std::array<QCheckBox*, 2> ChQuerformat{};
    std::array<QComboBox*, 2> CBPlotSendTo{};  // "Versenden an": (0) dispatch, (1) plot dispatch
    bool PlotListBusy = false;
    bool PrinterWarningGiven = true;  // no printer warning until an order is begun
    bool MailAttachmentsChecked = false;
    bool PdfDriveSyncOff = false;   // the PDF drive list is moved by the program
    bool PdfFolderClicked = false;  // the user moves the PDF folder list
    OrderPanelHooks hooks;

private:
    void createPages();
    void createPlotDataControls();
    void createOrderPageLabels();
    void createZipControls();
    void connectOrderButtons();
    void connectPdfStoragePage();
    mainwindow::FolderLists pdfFolderLists() const;
    // The drawing list's checks of panel and settings; false (after its box) when one refuses.
    bool checkDrawingOrder(orders::OfflineOrderRequest& request, bool drucklan);
    // The rows of the order in list order; false (after its box, the grid on the field)
    // when a plot row lacks a value.
    bool collectOrderRows(orders::OfflineOrderRequest& request, bool models);
    void storePlotDefaults();
    void storeZipSettings();
    void generatePassword();
    void storePdfStoragePlace();
    // The current row takes value in field; false (nothing written) without rows, with a
    // box when no row is current. The grid shows column when it is visible.
    bool writeRowField(const QString& field, const QVariant& value, int column);
    // A box's text set from code; its change handler runs also when the text stays, so
    // that the shown value is written through.
    void setBoxText(size_t index, const QString& text);
    void setCopiesList(bool plotKind);
    void showOrientation(const QString& orientation);
    void showColour(const QString& colourMode);
    void showScale(double& scale);
    void showDefaults(settings::OutputDefaults& defaults, bool plotSet);
    void resetSendOrderButton(bool attachmentsReady);
    void scrollToColumn(int column);  // in the drawing grid, when the column is shown
    void takeOverShownTable();
    // Asks where changing the list from the current kind to kind replaces or loses plot
    // data and converts the rows; false when the user declines.
    bool convertList(const QString& kind);
    void arrangeDrawingKind(const QString& kind, int step);
    void showPlotDataColumns(bool shown, const QString& copiesCaption = {});
    void setCopiesColumnCaption(const QString& caption);  // the drawing grid's column 8
    void openListPanel(bool drawings);
    void deleteRows(bool wholeList);
    orders::OrderContext orderContext();
    void bindGrids();
    // The grids let go of the list, so that a long change of it updates no view; bindGrids
    // binds them again.
    void unbindGrids();
    void showCount();
    void showCurrentOrderEntry(bool drawings);
    // The order kinds of the list, its panel opened first when closed.
    void showOrderKinds(bool drawings);
    // Tells, under title, that the chosen document is in the list already.
    void tellAlreadyListed(const QString& title);
    void addClicked(bool drawings);
    // The user's work folder in the order directory, reached without a link; asking for
    // the order directory when none is set. Not open when it cannot be reached.
    os::OpenFolder workFolder(bool askForFolder);
    QString workFilePath(bool drawings, bool askForFolder);
    // The list written to the work file of the kind, merged with the lines others added
    // since this opening read it; a folder that cannot be reached writes nothing.
    WriteOutcome writeWorkFile(bool drawings, WhenEmpty whenEmpty);

    TormidaState& state_;
    OrderPanelControls controls_;
    std::array<db::RecordsetTableModel*, 2> models_{};
    std::array<std::unique_ptr<db::RecordsetBinder>, 2> binders_;
    // By drawings: the work file's lines (in written form) this opening read, then those
    // of the list last written; none while this opening read none.
    std::array<std::optional<QList<QByteArray>>, 2> workFileLines_;
};

}  // namespace plotlist
