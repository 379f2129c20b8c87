#pragma once
// Tormida's filter window: a borderless page of the main window on which the user puts
// together the filter of the table the browser shows. Three tabs (properties with dates
// and states, the structure characteristics C to G with main values, material and
// company, the user-defined properties), the filter information of the choices, the
// access line, and the saved filters.

#include "platform/ui/ImageList.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QCalendarWidget;
class QIcon;
class QDate;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;
struct TormidaState;
namespace cad {
class DocumentViewer;
}
namespace db {
class Recordset;
class RecordsetListModel;
class RecordsetTableModel;
}  // namespace db
namespace ui {
class DataCombo;
class PanelStatusBar;
class ToolBar;
}  // namespace ui

namespace filterdialog {

class ListQuery;

// What the window calls outside itself. The finder's window set-up wires every hook; a
// test's recorders note their calls in calls.
struct FilterDialogHooks {
    std::function<int()> BrowserTab;                     // the browser's current tab, 0 to 7
    std::function<void(int tab)> BuildStatusClause;      // the browser's status condition of a tab
    std::function<void(int twips)> SetBrowserInfoHeight;  // the browser's DataGridFilterEigenMerk
    std::function<void()> UnloadBrowser;                 // a failed load: the browser unloaded
    std::function<void()> UnloadFormDB;                  // a failed load: the start page unloaded
    std::function<bool(const QString& name)> KennungExists;  // a recipient of dispatch orders
    // The browser's share of opening and of the toolbar.
    std::function<void()> CloseSavedFilterList;  // its saved-filter list closed, button 6 released
    std::function<bool()> SearchPanelOpen;       // its search or date panel is open
    std::function<void()> CloseSearchPanels;     // every filter lifted, the panels closed, start layout
    std::function<QIcon(int picture)> TabPicture;  // the main window's type picture 1 to 6
    std::function<void()> PressFilterButton;     // the main window's hidden button "Filtern"
    std::function<void()> ShowBrowser;           // the start page hidden when loaded, this window hidden, the browser shown
    std::function<void(const QString& caption)> ShowBrowserAccess;  // its access line in its normal colour
    std::function<void(int tableIndex)> ShowTableRows;  // the table's grid shows its recordset again
    std::function<void()> ShowLiftButtonPlain;   // its button "Zurück" back to "Zum Anfang der Tabelle"

    QStringList calls;  // the calls a test's recording hooks note, in order
};

// Which error box a list fill reports through: the window's own or the filter module's.
enum class FillOwner { Window, Module };

class FormSEFiltern : public QWidget {
    Q_OBJECT

public:
    explicit FormSEFiltern(TormidaState& state, QWidget* parent = nullptr);
    ~FormSEFiltern() override;

    // The window's load: places, pictures, status bar, access line, captions and the
    // dialog's main-value list. A failure hides the window, unloads the browser and the
    // start page, shows its box and the error box, unloads this window and ends the program.
    void load();
    // The unload: while a database is open the eight tables' saved filters are stored;
    // the lists are released in every case.
    void unload();

    // Property lists of a table (browser tab 0 to 7) without restriction but the rights
    // clause; status boxes disabled but for the states present, unticked without a status
    // choice. Window: the rights clause alone; module: with the status choice.
    void FilterEigenNeu(int tab, const QString& table, const QString& rightsAnd);
    void FillPropertyCombosAll(int tab, const QString& table, const QString& rightsAnd);
    // Property lists restricted by the criterion in force (or the status choice); no
    // change while both are empty. Only enables status boxes.
    void FillPropertyCombosFiltered(int tab, const QString& table, const QString& criterion, const QString& rightsAnd);
    // Material and company lists under the rights clause.
    void FillMaterialFirmCombos(const QString& table, const QString& rightsAnd);
    // Material and company lists of the documents meeting a list condition.
    void FilterEigenMWMitFi(const QString& table, const QString& condition);
    // The dialog's filter information as a copy of source's rows.
    void BuildFilterInfoForDialog(db::Recordset* source);

    // The structure tree's top node and the C values of the table.
    void BuildCharacteristicTreeRoot(const QString& table, const QString& rightsAnd);
    // The chosen level's slot and, only when the slot was taken, its information row (path:
    // the values C down to the chosen one).
    void takeTreeChoice(const QStringList& path);
    // The tree's level below a chosen node (path: the values C down to it, 1 to 4 of
    // them); once that level is read, the choice taken; then the lists and the template
    // under the path.
    void BuildTreeLevel(const QStringList& path, QTreeWidgetItem* node, const QString& rightsAnd);
    // The path C to G is complete: the choice taken and the lists under the path.
    void WerteAliasStrukturMerkG(const QStringList& path);
    // The main-value combos and alias lists under a condition.
    void FillValuesAndAliases(const QString& condition);
    // A node chosen in the structure tree.
    void TreeViewStrukMerk_NodeClick(QTreeWidgetItem* node);

    // Material and company chosen (area 0 the button, 1 the text, 2 the list).
    void CbMaterialMW_Click(int area);
    void CbFirmaMW_Click(int area);
    // A main value chosen in its list confirms its range.
    void CbHW_Click(int index, int area);
    // Confirms the range of main value index from its value and band.
    void CmHwOK_Click(int index);

    // The names of user-defined properties (recipients only with ChReceiver); values emptied.
    void FillUserDefNames(const QString& table, bool fromReceiverBox);
    // The four additional combos Autor, Bearbeiter, Material, Projekt.
    void FillAdditionalUserDefCombos(const QString& table);
    // The values of one user-defined name ("*" and order file names for a recipient).
    void BenutzerDefWertTabelle(const QString& table, const QString& name);
    void DLstBenutzDefName_Click();
    void DLstBenutzDefWert_Click();
    void CbEigenBenutzDef_Click(int index, int area);
    void ChReceiver_Click();

    // A property value (combo 1 to 12) or a date becomes a slot and an information row.
    void CbEigen_Click(int n, int area);
    void MonthViewEigen_DateClick(const QDate& date);
    // Shows a drawing (".dft" in any case) in the template viewer; a box when it cannot.
    void ShowTemplateDrawing(const QString& fileName);

    // Prepares the window for the browser's current table and the tab shown; the
    // browser's saved-filter list and open panels closed first.
    void OpenFilterDialog();
    // The value column of DataGridFilterEigenMerk locked, under the header "      Filterwerte"
    // (after a database switch, and in the structure view).
    void lockFilterValues();
    // The main-value combos and alias lists emptied with their counts.
    void ClearValuesAndAliases();
    // The tab change: a new filter of the area for the browser's table.
    void SSTabDGFilter_Click();
    // The toolbar's commands by caption: "Filtern", "Zurück", "Verlassen", "Vorlage", "Werte".
    void ToolbarSEFilter_ButtonClick(int button);

    // The saved-filter commands "Speichern", "Verwenden", "Löschen".
    void CmFilterSave_Click();
    void CmFilterUse_Click();
    void CmFilterDelete_Click();
    // The filter of the current table, its rows, boxes and tab rebuilt from a saved filter.
    void RestoreFilterFromString(const QString& filterString);

    // Carries wildcard values of the filter information into the current table's slots.
    void CmChangeStar_Click();

    // The table the lists are read from.
    QString FilterTableName;
    // The structure tree's path: the deepest node accepted, each level's last click.
    QString ChosenTreePath;
    std::array<QString, 5> LastLevelChoice;
    QString TemplateDrawingPath;

    FilterDialogHooks hooks;

    ui::ImageList ImgListFilter;
    ui::ImageList ImageListCm;
    ui::ImageList ImageListStatus;

    QFrame* FrmGesamtFilter = nullptr;
    ui::ToolBar* ToolbarSEFilter = nullptr;
    QLineEdit* TxtPfadDateiVorlage = nullptr;
    QFrame* FrmVorlageSmartViewDraft = nullptr;
    cad::DocumentViewer* SEDraftVorlage = nullptr;
    ui::PanelStatusBar* StatusBarDatei = nullptr;
    QProgressBar* PrgBarBenutzDef = nullptr;
    QLabel* LblProgBar = nullptr;
    QPushButton* CmChangeStar = nullptr;

    QFrame* FrmFilterSmart = nullptr;
    std::array<QLabel*, 2> LabelSEFilter{};
    QTabWidget* SSTabDGFilter = nullptr;

    // Tab 0: properties, dates, states. Index 1 to 12 (0 unused).
    QFrame* FrmTabEigen = nullptr;
    std::array<ui::DataCombo*, 13> CbEigen{};
    std::array<QLabel*, 13> LblAnzEigen{};
    std::array<QLabel*, 13> LblEigen{};  // LblProjektCb … LblKeywordCb
    QCalendarWidget* MonthViewEigen = nullptr;
    std::array<QRadioButton*, 2> OpDat{};
    std::array<QRadioButton*, 3> OpDatBegr{};
    std::array<QGroupBox*, 8> FrmStatLeg{};
    std::array<QCheckBox*, 80> ChFilterStat{};  // 10 × tab + status; 6 to 9 of each ten unused

    // Tab 1: structure characteristics, main values, aliases, material and company.
    QTreeWidget* TreeViewStrukMerk = nullptr;
    std::array<ui::DataCombo*, 7> CbHW{};
    std::array<QLineEdit*, 7> TextBB{};
    std::array<QPushButton*, 7> CmHwOK{};
    std::array<QLabel*, 7> LblAnzWert{};
    std::array<QListView*, 7> LstHW{};
    std::array<QLabel*, 7> LblAnzAlias{};
    QCheckBox* ChShowAnzWerte = nullptr;
    QCheckBox* ChShowAnzAlias = nullptr;
    ui::DataCombo* CbMaterialMW = nullptr;
    ui::DataCombo* CbFirmaMW = nullptr;
    QLabel* LblAnzMaterialMW = nullptr;
    QLabel* LblAnzFirmaMW = nullptr;
    QLabel* LblMaterialMW = nullptr;
    QLabel* LblFirmaMW = nullptr;

    // Tab 2: user-defined properties.
    QListView* DLstBenutzDefName = nullptr;
    QListView* DLstBenutzDefWert = nullptr;
    QCheckBox* ChReceiver = nullptr;
    std::array<ui::DataCombo*, 4> CbEigenBenutzDef{};
    std::array<QLabel*, 4> LblAnzEigenBenutzDef{};
    std::array<QLabel*, 4> LblEigenBenutzDef{};

    // Filter information.
    QFrame* FrmFilterInfoFilter = nullptr;
    QLabel* LblKopfFilterWerte = nullptr;
    QTableView* DataGridFilterEigenMerk = nullptr;
    QTableView* DGFilternWerte = nullptr;
    QTableView* DataGridStatus = nullptr;
    QFrame* FrmChStatus = nullptr;
    QLabel* LblZugriffSEFiltern = nullptr;

    // Saved filters.
    QGroupBox* Frame4 = nullptr;
    ui::DataCombo* CbFilterSave = nullptr;
    QPushButton* CmFilterUse = nullptr;
    QPushButton* CmFilterDelete = nullptr;
    QLabel* LblAnzFilterwerte = nullptr;
    QGroupBox* FrmFilterSave = nullptr;
    QLineEdit* TxtFilterSave = nullptr;
    QPushButton* CmFilterSave = nullptr;

    // The grids' models.
    db::RecordsetTableModel* filterInfoModel() const { return filterInfoModel_; }
    // The dialog's filter information grid shows rows (null: nothing).
    void bindFilterInfo(db::Recordset* rows);
    // The status grid shows rows and is shown; null hides it.
    void showStatusGrid(db::Recordset* rows);
    // The height of both filter information grids for a number of filter rows (6: 1680, 7: 1920).
    void growInfoGrids(int rows);

private:
    void fillImageLists();
    void buildWindow();
    void buildPropertyTab();
    // Widens each property column's captions to their widest text, narrowing its boxes.
    void fitPropertyRows();
    void buildStructureTab();
    void buildUserDefTab();
    void buildInfoFrame();
    void buildSavedFilterFrames();
    void connectHandlers();
    // The filter module's hooks on the window's controls.
    void connectFilterWindows();
    void AssignFilterImages();
    void SetupFilterStatusBar();
    void PositionFilterForms();
    // The status frame of table tab shown, the others (in the same place) hidden.
    void ShowStatusFrame(size_t tab);
    void SetFilterPropertyCaptions();
    void failLoad(const std::exception& caught);

    // One list into a property combo and its count label.
    void showPropertyList(int n, std::shared_ptr<db::Recordset> rows, const QString& column, FillOwner owner);
    // The property fills' shared walk over the lists of query.
    void fillPropertyLists(int tab, const ListQuery& query, bool restricted, FillOwner owner);
    void fillStatusBoxes(int tab, const ListQuery& query, bool restricted, FillOwner owner);
    void fillMaterialFirm(const ListQuery& query);
    void addInfoRow(const QString& field, const QString& name, const QString& value);
    // Both fills open query on the condition at their first list and share it after.
    void fillMainValueCombo(int index, const QString& condition, std::optional<ListQuery>& query);
    void fillAliasList(int index, const QString& condition, std::optional<ListQuery>& query);
    // What the browser's current tab stands for.
    struct TableChoice {
        int tab = 0;         // 0 to 7
        int index = 1;       // DocTableIndex
        QString table;       // the document table
        QString userDefTable;
        QString rights;      // RightsAndClause, none for the special tables
        QString access;      // the access line
        QString title;       // the heading's table name
        int picture = 1;
    };
    TableChoice browserTable() const;
    // A new, empty filter information, shown.
    void newFilterInfo();
    // A new, empty filter information, not yet shown.
    void replaceFilterInfo();
    // The table's filter emptied: criterion, counts, slots and ranges.
    void clearTableFilter(int tableIndex, bool criterionToo);
    // The table's six status boxes unticked; quietly: without rebuilding the status condition.
    void uncheckStatusBoxes(int tab, bool quietly);
    void fillSavedFilterCombo(int tableIndex);
    void prepareTab(int dialogTab, const TableChoice& table);
    void filterCommand(const TableChoice& table);
    void resetCommand(const TableChoice& table);
    void leaveCommand(const TableChoice& table);
    void valuesCommand(const TableChoice& table);
    void templateCommand();
    // Stores the table's saved filters at once.
    void storeSavedFilters(int tableIndex);
    // The rights clause of the tree's lists: none for the special tables.
    QString treeRights() const;
    void showTemplateOf(int level, const QStringList& path, const QString& value);
    void chooseMaterialOrFirm(bool material, int area);
    // Assigns a slot of the current table; true when it was taken.
    bool takeSlot(const QVariant& value, const QString& field, int16_t op);
    void bindList(QListView* list, std::shared_ptr<db::Recordset> rows, const QString& field);
    QString listText(QListView* list) const;
    // The lock message of the user-defined names (values: with one more empty line).
    QString userDefLockText(bool values) const;
    int currentTable() const;
    QString displayName(int property) const;

    TormidaState& state_;
    db::RecordsetTableModel* filterInfoModel_ = nullptr;
    db::RecordsetTableModel* mainValueModel_ = nullptr;
    db::RecordsetTableModel* statusModel_ = nullptr;
    std::array<std::shared_ptr<db::Recordset>, 7> aliasLists_;
    std::array<std::shared_ptr<db::Recordset>, 2> userDefLists_;  // names, values
};

}  // namespace filterdialog
