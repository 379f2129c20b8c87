#pragma once
// Tormida's document browser: the eight document tables as lists, one tab each, with the
// chosen document's structure and pages beside them, the toolbars of its panels, and the
// per-user settings it stores when it closes.

#include "common/startup/ForwardUserList.h"
#include "platform/ui/ImageList.h"
#include "tormida/browser/BrowserDocument.h"
#include "tormida/browser/BrowserHooks.h"
#include "tormida/filterengine/FilterModel.h"
#include "tormida/startup/TypeTables.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class QCheckBox;
class QComboBox;
class QDate;
class QEvent;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTableView;
class QTimer;
class QToolButton;
class QTreeWidget;
struct TormidaState;
namespace cad {
class DocumentViewer;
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
class PanelStatusBar;
class ToolBar;
}  // namespace ui

namespace browser {

// The browser's nine image lists.
struct BrowserImageLists {
    ui::ImageList ImageListCm;
    ui::ImageList ImgListDoku;
    ui::ImageList ImgFavoriten;
    ui::ImageList ImgNutzer;
    ui::ImageList ImgLstExtract;
    ui::ImageList ImgForward;
    ui::ImageList ImageListStatus;
    std::array<ui::ImageList, 2> ImgLstPlot;  // (0) 32 x 32 pictures, (1) 16 x 16
};

class FormDAZada : public QWidget {
    Q_OBJECT

public:
    explicit FormDAZada(TormidaState& state, QWidget* parent = nullptr);
    ~FormDAZada() override;

    // The window's load: set-up of toolbars, status bar, layout and tabs, the initial state
    // when a database is open, the main window's caption, the plot lists, the workflow
    // timer and the search list. A failure shows its box and the error box.
    void load();
    // The initial state after a database was opened; does nothing for the database of the
    // last initial state. A failure shows its box and the error box.
    void ResetBrowserToStart();
    // The hidden button "Unsicht2" that the database form presses after opening a database.
    void CmStartPartVonDBClick();
    // The browser's share of a database switch, after the new settings were loaded.
    // New empty filter-information and main-value recordsets for the eight tables and the
    // filter dialog; DGFilternWerte shows table 1's.
    void CreateFilterRecordsets();
    // The special tables' tab captions and pictures and the property labels' captions from
    // the settings.
    void SetupBrowserTabs();
    // The document view in place of the viewer view: the viewer button unchecked, the
    // chosen document in the status bar and header, every top toolbar button shown (the
    // users' buttons 14 and 15 only with CheckInOutOn).
    void showDocumentView();
    // page (an info page, the dispatch page or a small viewer) in front where these pages
    // share their place; every other of them hidden, so none shows through or takes Tab.
    void showInfoPage(QWidget* page);
    // The access header in its neutral colour with caption.
    void setAccessHeader(const QString& caption);
    // Tab 0 shown, and the filter dialog's first page when it has been loaded.
    void SelectFirstTabs();
    // The workflow watch's caption, and its timer started, by WriteDbInterval and ForwardOn.
    void startWorkflowTimer();
    // With ForwardOn 1 the notification toggles (without running their switch) and lamps by
    // NotifyImmediately; the top toolbar's users' buttons by CheckInOutOn.
    void ShowForwardingToggles();
    // The window's unload: detaches the viewers, releases the table recordsets and, with a
    // database open, stores the search words, the start table and the order choices.
    void unload();

    // The eight table loaders: each opens its table afresh into its grid; the outcome is
    // the table's TypeMode (0 could not be opened, 1 empty, 2 rows).
    void LoadPartTable();
    void LoadSheetMTable();
    void LoadAssembTable();
    void LoadDraftTable();
    void LoadWeldTable();
    void LoadSTbl1Table();
    void LoadSTbl2Table();
    void LoadSTbl3Table();
    // The loader of a table by DocTableIndex (1 to 8).
    void loadTable(int tableIndex);

    // The status condition of the filter dialog's six boxes of tab (0 to 7): the boxes
    // inside the ticked range ticked, StatusFilterClause, the status header and the
    // dialog's status grid. Does nothing while the dialog's events are suppressed.
    void BuildStatusClause(int tab);
    // Lifts every filter of the eight tables: the status boxes unticked, the quick
    // filters and status condition emptied, each table in state 3 or 4 unfiltered (4
    // opened again) in state 2 on the document it showed, the status header neutral.
    void ResetFilters();
    // Lifts every filter of one table (DocTableIndex): its recordset unfiltered (read
    // again when the main window shows a newer write for it) in state 2, on the document it
    // showed when it was filtered, else on its first row; its slots, ranges, criterion and
    // filter lists emptied; the quick filters, status condition and dialog locks reset.
    void ResetTypeFilters(int tableIndex);

    // The click on a tab of SSTabDGDoku: the document's status bar panels and header
    // emptied, then RegisterSwitch.
    void SSTabDGDokuClick();
    // Makes the browser follow the table of the shown tab: loads it when not loaded (or
    // reloads it free of filters when a reload is due), shows its document, count caption,
    // "Zurück" button, task toolbar and filter information, and closes the side panels.
    void RegisterSwitch();
    // The status header of the shown document: who holds it "In Arbeit", or its status,
    // in the colour of the status.
    void SetStatusColour(int16_t status, const QString& holder);

    // The find methods of FindRowByText.
    static constexpr int kSearchAtStart = 0;  // the field starts with the text
    static constexpr int kSearchInside = 1;  // the field contains the text
    // Makes the next row of table whose field matches text current, from the first row
    // when SearchFromStart, else from the row after the current one; true when found. No
    // match: SearchReachedEnd, the first row current, false. An empty text finds nothing.
    bool FindRowByText(db::Recordset& table, const QString& text, const QString& field, int method);
    // Adds a search word to SearchTermHistory and CombSuchStr, which keep the last eight
    // distinct words, oldest first; an empty or known word (case counts) changes nothing.
    void RememberSearchWord(const QString& text);

    // The filter toolbar ToolbarSEDok2, told apart by caption: "Suche/Filtern" and "Filtern
    // Datum" open or close their panel, lifting every filter; "Filtern Favo." toggles the
    // saved-filter list; "Zurück" lifts the shown table's filters.
    void ToolbarSEDok2ButtonClick(int index);
    // The arrow of a drop-down button of ToolbarSEDok2: "Filtern Favo." toggles the list.
    void ToolbarSEDok2ButtonDropDown(int index);
    // Shows the shown table's saved filters after lifting its filters, or hides the shown
    // list; a table without saved filters gets a message naming it.
    void ToggleFavouriteList();
    // Shows or hides the filter-values panel, keeping the search or date panel.
    void CmShowFilterwerteClick();
    // Applies the saved filter of LblFilter(index) to the shown table through the filter
    // dialog (loaded hidden when needed); an empty label gets a message.
    void LblFilterClick(int index);

    // The search panel's events; each ends with the panel's focus rule.
    void CmBeginnSuchenClick();  // from the first row, remembered, one filter-information row
    void CmWeiterSuchenClick();  // from the row after the current one, remembered
    void CombSuchStrChange();  // searches while "Während der Texteingabe suchen." is ticked
    void CombSuchStrChoose();  // a remembered word chosen
    void CombSuchStrEnter();  // Enter in the combo
    void TextDocuBezChange();  // searches on every change of the typing box
    void OptSuchPosClick();
    // Switches between the combo and the typing box, handing the text over.
    void ChDynSuchenClick();
    // Searches the shown tab's table with the column and position the panel selects.
    void SearchInShownTable(const QString& text);

    // The date filter: the shown table's documents created, or changed, from date on,
    // only the user's with "Meine Dokumente"; described in the filter information.
    void ApplyDateFilter(const QDate& date);
    void CmHeuteClick();  // from today
    void CmNeuClick();  // from the slider's number of days back
    // The first count (1 or 2) quick-filter entries as the filter of tab (0 to 7): the
    // filter caption with the count, TypeMode 3; a date on the drawing table also into
    // DraftDateClause. Any other tab does nothing.
    void ApplyQuickFilter(int count, const filterengine::QuickFilters& filters, int tab);
    // The text filter: the combo's text narrows the shown table once, then a second time;
    // a third text or a text after a date filter is refused with a message.
    void CmDokuDateiFilternClick();

    // Button 8 of ToolbarSEDok2 offers lifting the filter.
    void offerLiftingFilter();

    // Shows the document of a full path in its table's tab (a special table when
    // LinkedDocSpecialTable names one, which then becomes 0): the table loaded when needed,
    // a filter that may hide the row liftable, the row found by its path in any letter
    // case, else a rebuild offered. False for a drawing, an unknown type or no row.
    bool GoToDocument(const QString& fileName);
    // Asks whether the filter of the table of tab shall be lifted, and lifts it.
    void GoToDocumentLiftingFilter(const QString& tableCaption, int tabIndex);
    // Asks whether the table (DocTableIndex) shall be rebuilt; on Yes reads it afresh and
    // looks for the path once more. No, or no row: its change panel emptied and false.
    bool GoToDocumentWithRebuild(int tableIndex, const QString& fileName, int tabIndex);
    // The current row of a table (DocTableIndex) into its BrowserDocumentRecord and
    // SelectedDocument, with the file status bar and the status header.
    void readCurrentDocument(int tableIndex);
    // The row change of a table's grid: the current row shown through ShowTypeRow (from the
    // first row when the recordset stands behind its last); ignored while a Filter changes
    // or a take-over runs.
    void GridRowChange(int tableIndex);
    // Leaves no document of the table shown: its tree, record and chosen document are
    // emptied, the general page is cleared and in front, the status panels are blank.
    void clearShownDocument(int tableIndex);
    // The top toolbar ToolbarSEDokTop, told apart by caption: "Neuaufbau" reads the shown
    // table afresh on the document it showed, "Pfad in ZwSp" puts the chosen document's
    // path on the clipboard, "Pfad aus ZwSp" goes to the document of the clipboard's path,
    // "Anschauen" switches the viewer mode.
    void ToolbarSEDokTopButtonClick(int index);
    // A filter run's rows (the table's recordset or its filter result) in the grid of the
    // table (DocTableIndex) on their first row, under the count caption with "; Filteranzahl: ".
    void ShowFilterResult(int tableIndex, db::Recordset* rows);

    // The click rule of the PDF storage-place boxes ChSavePDF(0) and (1).
    void ChSavePDFClick();

    // The forwarding panel's user labels for FillForwardUserList, with the main window's
    // user symbol.
    startup::ForwardUserControls forwardUserControls(const QPixmap& userSymbol) const;

    // The grid model of a table by DocTableIndex.
    db::RecordsetTableModel* gridModel(int tableIndex) const { return gridModels_.at(size_t(tableIndex - 1)); }

    BrowserHooks hooks;
    BrowserImageLists images;

    bool Loading = false;
    bool SearchFromStart = false;  // the next find starts at the first row
    bool SearchReachedEnd = false;  // the last find ran past the last row
    bool TakeOverRunning = false;  // a take-over walks a filter result: the grids' row changes wait
    bool PlotNoticeShown = false;
    int16_t LinkedDocSpecialTable = 0;  // 1 to 3: the next document to go to lies in that special table
    QString DraftDateClause;  // the date criterion last applied to the drawing table, month first
    std::array<int16_t, 8> InfoPageMode{};  // by DocTableIndex − 1: 1 the general page, 2 the viewer
    std::array<int16_t, 6> InfoPageMarks{};  // the information pages' remembered marks
    // By DocTableIndex − 1: the document each table shows, read by its row display.
    std::array<BrowserDocument, 8> BrowserDocumentRecord;
    QString StartStateDbPath;  // DbPath of the last initial state

    // The frame of the whole window and what it holds directly.
    QFrame* FrmGesamtDoku = nullptr;
    ui::ToolBar* ToolbarSEDokTop = nullptr;
    ui::PanelStatusBar* StatusBarDatei = nullptr;
    QLabel* LblKopfStatus = nullptr;
    QPushButton* CmStartPartVonDB = nullptr;  // hidden, "Unsicht2"

    // The viewer page.
    QFrame* FrmDokuSmartView_SmartView = nullptr;
    cad::DocumentViewer* SEpartXSmartView = nullptr;
    cad::DocumentViewer* SEDraftXSmartView = nullptr;

    // The document page, left column.
    QFrame* FrmDokuSmartView_Doku = nullptr;
    ui::ToolBar* ToolbarSEDok2 = nullptr;
    ui::ToolBar* ToolbarSEDok3 = nullptr;
    ui::ToolBar* ToolbarSEDok4 = nullptr;
    QLabel* LabelDAZada = nullptr;
    QFrame* FrmChStatus = nullptr;
    QLabel* LblZugriffDAZada = nullptr;
    QTabWidget* SSTabDGDoku = nullptr;
    std::array<QTableView*, 8> DataGrid{};  // PartDataGrid … STbl3DataGrid by DocTableIndex − 1
    QPushButton* CmShowFilterwerte = nullptr;
    // The search panel, which also carries the text filter.
    QFrame* FrmSuchenFiltern = nullptr;
    QFrame* FrmKopfSuchenFiltern = nullptr;
    QLabel* LblSuchenFiltern = nullptr;
    std::array<QRadioButton*, 2> OptSuchPos{};  // (0) at the start of the field, (1) anywhere in it
    QCheckBox* ChDynSuchen = nullptr;
    QGroupBox* FrmDokuDatei = nullptr;
    QRadioButton* OpDokuBez = nullptr;
    QRadioButton* OpDatei = nullptr;
    QRadioButton* OpPfadDatei = nullptr;
    QComboBox* CombSuchStr = nullptr;
    QLineEdit* TextDocuBez = nullptr;  // takes the combo's place while searching during typing
    QLabel* LblFilterStep1 = nullptr;
    QPushButton* CmBeginnSuchen = nullptr;
    QPushButton* CmWeiterSuchen = nullptr;
    QPushButton* CmDokuDateiFiltern = nullptr;
    QLineEdit* TextFocus = nullptr;  // only takes the focus
    // The date filter panel.
    QFrame* FrmFilternDatum = nullptr;
    QFrame* FrmKopfFilternDatum = nullptr;
    QLabel* LblFilternDatum = nullptr;
    QGroupBox* FrmErstAend = nullptr;
    std::array<QRadioButton*, 2> OpErstAend{};  // (0) "Erstellt.", (1) "Geändert."
    QCheckBox* ChAnwender = nullptr;
    QSlider* SliderTage = nullptr;
    QLabel* LblZeitRaum = nullptr;
    QPushButton* CmHeute = nullptr;
    QPushButton* CmNeu = nullptr;
    // The list of saved filters.
    QFrame* FrmInfoFilter = nullptr;
    std::array<QToolButton*, 25> LblFilter{};
    // The filter-values panel.
    QGroupBox* FrmFilterInfoDoku = nullptr;
    QLabel* LblFilterwerte = nullptr;
    QTableView* DataGridFilterEigenMerk = nullptr;
    QTableView* DGFilternWerte = nullptr;

    // The document page, right column: the single document.
    QFrame* FrmEinzelDoku = nullptr;
    std::array<QTreeWidget*, 8> TreeView{};  // PartTreeView … STbl3TreeView by DocTableIndex − 1
    std::array<QGroupBox*, 13> FrmInfoDoku{};
    QGroupBox* FrmSendTo0 = nullptr;  // FrmSendTo(0)
    std::array<QLabel*, 41> LblInfo{};  // the general page's labels (its caption labels among them)
    QLabel* LblInfo92 = nullptr;  // "Auftrag bearbeiten:", a heading of the drawing task menu
    QLabel* LblInfo93 = nullptr;  // "Auftrag anlegen/umwandeln:", the other heading
    QLabel* LblInfo107 = nullptr;  // "Name des Standarddruckers:"
    QLabel* LblInfo108 = nullptr;  // "Name des Druckers"
    std::array<QLabel*, 2> LblNichtVorhanden{};
    QLabel* LblAchtungRev = nullptr;
    QLabel* LblControlInfo = nullptr;
    cad::DocumentViewer* SEDraftX1 = nullptr;
    cad::DocumentViewer* SEPartX1 = nullptr;
    QPushButton* CmViewVorlage = nullptr;
    QPushButton* CmStartZusDoku = nullptr;
    QPushButton* CmSendTo = nullptr;
    QCheckBox* ChDatReadOnly = nullptr;
    QCheckBox* ChDatArchiv = nullptr;
    ui::ToolBar* TlbAssembMadeOf = nullptr;
    ui::ToolBar* TlbDrawingMadeOf = nullptr;
    ui::ToolBar* TlbWeldMadeOf = nullptr;
    ui::ToolBar* TlbModellInDraft = nullptr;
    ui::ToolBar* TlbPartInAssemb = nullptr;
    ui::ToolBar* TlbAssembInWeld = nullptr;
    QTableView* DGAssembBestehtAus = nullptr;
    QTableView* DGDraftEnthaelt = nullptr;
    QTableView* InfoAssembDG = nullptr;
    QTableView* InfoDraftDG = nullptr;

    // The document page, right column: the plot and dispatch list.
    QFrame* FrmPlotauftrag = nullptr;
    QLabel* LblKopfListPlot = nullptr;
    ui::ToolBar* TlbPlotauftrag = nullptr;
    std::array<QTableView*, 2> DataGridPlot{};
    std::array<QGroupBox*, 24> FrmPlotversand{};
    QTabWidget* SSTabPlotSendTo = nullptr;
    std::array<ui::ToolBar*, 4> tlbPlotOrder{};
    ui::ToolBar* TbUpSpeichernInPDF = nullptr;
    std::array<QToolButton*, 9> LblPlotTask{};  // labels with a picture
    std::array<QToolButton*, 6> LblModellTask{};
    std::array<QLabel*, 3> ImPlotStatus{};
    std::array<QPushButton*, 5> CmPlotEigen{};
    std::array<QPushButton*, 3> CmPlotAuftrag{};
    QPushButton* CmSendOrder = nullptr;
    std::array<QRadioButton*, 2> OpTabellenBOM{};
    std::array<QCheckBox*, 2> ChSavePDF{};
    QLineEdit* TxtFolderPDF = nullptr;
    ui::DriveListBox* DrvPDF = nullptr;  // the PDF storage page's drive, folder and file lists
    ui::DirListBox* DirPDF = nullptr;
    ui::FileListBox* FilePDF = nullptr;

    // The document page, right column: the order overview.
    QFrame* FrmOrders = nullptr;
    QLabel* LblKopfOrders0 = nullptr;
    ui::ToolBar* TlbOrders = nullptr;
    QTableView* DGOrders = nullptr;
    QFrame* PicSendTo0 = nullptr;
    QFrame* PicSendType = nullptr;
    QGroupBox* FrmOrderStatus = nullptr;
    QLabel* LblAnzOrders = nullptr;
    QLabel* LblCountOrders = nullptr;
    std::array<QCheckBox*, 3> ChPlotVersand{};
    QPushButton* CmBearbeitenOrder = nullptr;

    // The overlay panels: favourites, users, messages, forwarding and deletion.
    QGroupBox* FrmFavoriten = nullptr;
    ui::ToolBar* TBarFavVerlassen = nullptr;
    ui::ToolBar* TBarFavVerwalten = nullptr;
    QGroupBox* FrmNutzer = nullptr;
    ui::ToolBar* TbarNutzVerwalten = nullptr;
    ui::ToolBar* TbarNutzVerlassen = nullptr;
    QPushButton* CmListBenutzer = nullptr;
    QGroupBox* FrmForward = nullptr;
    ui::ToolBar* TbarForwardVerl = nullptr;
    ui::ToolBar* TbarForwardVerw = nullptr;
    QLabel* LblHeadForward = nullptr;
    std::array<QToolButton*, 2> TggBtForward{};
    std::array<QToolButton*, 2> LblMsgForward{};
    QGroupBox* FrmForwardMessage = nullptr;
    QGroupBox* FrmInfoToUser = nullptr;
    std::array<QToolButton*, 25> LblUser{};
    QGroupBox* FrmDelete = nullptr;
    QToolButton* LblDeleteRecordDB = nullptr;
    QToolButton* LblDeleteDateiAndDB = nullptr;

    QTimer* TimerWorkflow = nullptr;

protected:
    // Enter in the search combo's text runs CombSuchStrEnter and goes no further.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls();
    void createDocumentColumn();
    void createSingleDocumentPanel();
    void createGeneralPage();  // the general page's captions, value labels and warnings
    void createPlotPanel();
    void createOrderPanel();
    void createOverlayPanels();
    void createToolbars();
    void createTableGrids();

    void SetUpToolbarsAndImages();
    void setUpMessagePanel();
    void showForwardingLamps();  // LblMsgForward's pictures by their toggles
    void setUpOrderKindPanels();
    void setUpPdfStoragePlace();
    void SetupFileStatusBar();
    void LayoutBrowser();

    void fillSearchList();
    void showStartTable();
    void showAccessCaption();
    void writeUnloadRows();

    // The steps every loader shares, for the table of DocTableIndex tableIndex.
    void loadTypeTable(int tableIndex);
    // The status header in its restricted colour with caption.
    void setRestrictedHeader(const QString& caption);
    // ResetFilters' work on one table (DocTableIndex).
    void liftTableFilter(int tableIndex);
    // ResetTypeFilters' work on its table.
    void resetTableOfFilter(int tableIndex);
    // Lifts the filter of a table's rows, with FilterChanging raised meanwhile.
    void clearTableRowsFilter(db::Recordset& rows);
    // Opens the rows of table entry afresh, the next change check a minute on and its
    // update panel cleared; throws when the table cannot be opened.
    void reopenTableRows(size_t entry);
    // LblFilterStep1 with its design text, plain and black.
    void showFilterStepHint();
    // The controls of the search panel, the date panel and the saved-filter list.
    void createSearchPanel();
    void createDatePanel();
    void createSavedFilterList();
    // The tab control's top and height and every grid's height, in twips.
    void placeResultTabs(int top, int height, int gridHeight);
    // CmShowFilterwerte at the place and caption of hidden filter values, the panel hidden.
    void markFilterValuesHidden();
    // Opens the search (button 2) or date (button 4) panel, or closes the open one.
    void switchFilterPanel(int button);
    // No panel, no list: buttons 2, 4 and 6 up in their resting styles, the tabs in front.
    void closeFilterPanels();
    // The focus after a search-panel event.
    void applySearchFocusRule();
    // The word the search buttons look for: the dynamic field's text, or the search box's
    // word, which is remembered in its list.
    QString takeSearchWord();
    // The column the search panel selects ("DokuBez", "Dateiname", "filename") and its caption.
    QString searchField() const;
    QString searchFieldCaption() const;
    // The recordset a table's grid shows (its filter result in TypeMode 11).
    db::Recordset* shownRecordsetOf(int tab) const;
    // The tab of a DocType's file table (drawings included); -1 for any other type.
    static int tabOfDocType(int docType);
    // The caption of a tab's table in messages: the tab's word or the special table's name.
    QString tableCaptionOfTab(int tab) const;
    // The open recordset of a tab's table; an error when it is not open.
    db::Recordset& openTableOfTab(int tab);
    // Selects tab, or, when it is shown already, shows its current row again.
    void showTabOnCurrentRow(int tab);
    // The top toolbar's commands.
    void rebuildShownTable();
    void goToPathOnClipboard();
    void switchViewerMode();
    // "Favoriten...." and "In Benutzung..": open their panel, closing every other, or close it.
    void toggleFavouritesPanel();
    void toggleUsersPanel();
    // Closes the other overlay panels before the panel of the top toolbar's button opens.
    void closePanelsBesides(int button);
    // Appends a row to the filter-information list FilterInfoRecordset.
    void appendFilterInfo(const QString& field, const QString& caption, const QString& value);
    // RegisterSwitch's steps for a table (DocTableIndex) by its TypeMode.
    void switchToTable(int tableIndex);
    // Shows the drawing toolbar on the drawings' tab and the model toolbar on every other.
    void showTabToolbar();
    void showDocumentOfTable(int tableIndex);
    void showCountCaption(int tableIndex);
    void bindGrid(int tableIndex);
    void bindGridTo(int tableIndex, db::Recordset* recordset);
    // Shows a filter's outcome recordset in the table's grid; without rows on the shown tab,
    // no document stays shown.
    void showFilteredRows(int tableIndex, db::Recordset* recordset);

    TormidaState& state_;
    std::array<db::RecordsetTableModel*, 8> gridModels_{};
    std::array<std::unique_ptr<db::RecordsetBinder>, 8> gridBinders_;
};

}  // namespace browser
