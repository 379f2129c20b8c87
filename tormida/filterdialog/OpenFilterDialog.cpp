// Opening the filter window for the browser's current table, and the tab change: each
// prepares the shown tab's area for that table.

#include "tormida/filterdialog/FormSEFiltern.h"

#include "common/records/DocumentTypes.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/filterdialog/ListQueries.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/filterengine/FilterSlots.h"
#include "tormida/filterengine/ModuleErrorBox.h"
#include "tormida/filterengine/UserDefFilter.h"
#include "tormida/savedfilters/SavedFilterLists.h"
#include "tormida/startup/AccessCaption.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>

namespace filterdialog {

namespace openfilterdialog {

// Titles for browser tabs 0 to 4, in tab order; tabs 5 to 7 take theirs from the program state.
// The text is UTF-8 and has to be read as such because of the ß.
const std::array<const char*, 5> kFileTableTitles{"Bauteile", "Blechteile", "Baugruppe", "Zeichnung", "Schweißteile"};
const QString kEditableHeader = QStringLiteral("      Filterwerte ( * am Anfang u. Ende/oder nur am Ende)");
const QString kLockedHeader = QStringLiteral("      Filterwerte");

}  // namespace openfilterdialog

// Works out everything that depends on the browser's tab: table names, rights, caption, title and
// picture. The tab counts from 0 and the index from 1, and callers need both: arrays are addressed
// by tab, most filter functions take the index. Tab 2 gives index 3, the title Baugruppe and
// picture 3.
FormSEFiltern::TableChoice FormSEFiltern::browserTable() const
{
    using namespace openfilterdialog;
    TableChoice choice;
    choice.tab = hooks.BrowserTab();
    // A tab outside 0 to 7 falls back to the first table, which keeps the array accesses below in
    // range.
    if (choice.tab < 0 || choice.tab > 7)
        choice.tab = 0;
    choice.index = choice.tab + 1;
    const QString& word = records::finderTypeWords()[size_t(choice.tab)];
    choice.table = word + QStringLiteral("Tabelle");
    choice.userDefTable = choice.table + QStringLiteral("BenutzDef");
    // Tabs 5 to 7 are the special tables: they get no rights clause, show the caption for all
    // states and share picture 6. Tab 6 has index 7 and takes its title from SpecialTableNames[1].
    const bool special = choice.index >= 6;
    choice.rights = special ? QString() : state_.RightsAndClause;
    choice.access = special ? startup::kAllStatesCaption : state_.AccessCaption;
    choice.title = special ? state_.SpecialTableNames[size_t(choice.tab - 5)]
                           : QString::fromUtf8(kFileTableTitles[size_t(choice.tab)]);
    choice.picture = special ? 6 : choice.index;
    return choice;
}

// Passes no recordset, where the property tab in prepareTab hands over the table's kept info rows.
void FormSEFiltern::newFilterInfo()
{
    BuildFilterInfoForDialog(nullptr);
}

// Resets the filter of one table, given by its index from 1, so index 3 clears entry 2. With
// criterionToo false the criterion text survives; the user-defined tab relies on this, as it
// starts its own values without dropping that text.
void FormSEFiltern::clearTableFilter(int tableIndex, bool criterionToo)
{
    filterengine::FilterModel& filter = state_.Filter;
    const size_t entry = size_t(tableIndex - 1);
    if (criterionToo)
        filter.TypeFilterCriterion[entry].clear();
    filter.FilterCount[entry] = 0;
    filter.UserDefExtraCount[entry] = 0;
    filterengine::ClearFilterArray(filter, tableIndex);
    filterengine::ClearFilterArrayValues(filter, tableIndex);
}

// The boxes of all tables lie in one array, ten places to a table with six in use: tab 2 owns 20
// to 25. Unless quietly is set, handlers see each box change as if the user had cleared it. The
// suppression flag is false on return whatever it was before, so a caller that needs it on must
// set it again.
void FormSEFiltern::uncheckStatusBoxes(int tab, bool quietly)
{
    for (int status = 0; status < 6; ++status) {
        state_.Filter.FilterEventsSuppressed = quietly;
        ChFilterStat[size_t(10 * tab + status)]->setChecked(false);
        state_.Filter.FilterEventsSuppressed = false;
    }
}

void FormSEFiltern::fillSavedFilterCombo(int tableIndex)
{
    savedfilters::FillSavedFilterCombo({*CbFilterSave, *LblAnzFilterwerte, *state_.ui, state_.MainWindow},
                                       state_.SavedFilterRecordset[size_t(tableIndex - 1)]);
}

// Used for the structure tab, whose values come from choices and ranges; the header then drops its
// hint about the asterisk, which applies to typed values.
void FormSEFiltern::lockFilterValues()
{
    using namespace openfilterdialog;
    LblKopfFilterWerte->setText(kLockedHeader);
    DataGridFilterEigenMerk->setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// Brings the window in line with the browser's current table, then prepares the page that is
// showing. Title, pictures and status frame are renewed on each opening, the page's contents only
// where needed.
void FormSEFiltern::OpenFilterDialog()
{
    filterengine::FilterModel& filter = state_.Filter;
    state_.ui->setBusy(true);
    // Ends the busy state on every way out, including the early return below and a failure.
    const auto normal = qScopeGuard([this] { state_.ui->setBusy(false); });
    try {
        hooks.CloseSavedFilterList();
        if (hooks.SearchPanelOpen())
            hooks.CloseSearchPanels();
        const TableChoice table = browserTable();
        for (int tab = 0; tab < 3; ++tab)
            SSTabDGFilter->setTabIcon(tab, hooks.TabPicture(table.picture));
        LabelSEFilter[0]->setText(QStringLiteral("    Solid Edge - Filterwerte für ") + table.title);
        ShowStatusFrame(size_t(table.tab));
        const int shown = SSTabDGFilter->currentIndex();
        // Preparing the structure tab clears the filter and builds the tree anew, so a tab already
        // prepared is left alone and keeps the user's choices.
        if (shown == 1 && filter.windows.StructureTabPrepared)
            return;
        prepareTab(shown, table);
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(*state_.ui, state_.MainWindow, QStringLiteral("DA-Zada: Auswahl der SE-Filter"),
                                          QStringLiteral("Fehler bei Auswahl der SE-Filter!"), caught);
    }
}

// Fills one page for the given table. The property page keeps the table's filter and shows it
// again, while the structure and user-defined pages start from an empty one. FilterTableName is
// set before the fill calls in each branch and stays as the window's current table afterwards.
void FormSEFiltern::prepareTab(int dialogTab, const TableChoice& table)
{
    filterengine::FilterModel& filter = state_.Filter;
    const size_t entry = size_t(table.tab);
    filter.CurrentTableIndex = int16_t(table.index);
    if (dialogTab == 0) {
        filterengine::SaveFilterArray(filter, table.index);
        FilterTableName = table.table;
        // The twelve property combos, counted from 1, are hidden while they are filled, so the
        // user does not watch them change one by one.
        for (int n = 1; n <= 12; ++n)
            CbEigen[size_t(n)]->hide();
        // Filling changes the combos' texts; with the flag set, handlers that test it do not take
        // this for a choice by the user.
        filter.FilterEventsSuppressed = true;
        // A table with a criterion offers only the values left under it, one without offers all
        // that the rights allow.
        if (!filter.TypeFilterCriterion[entry].isEmpty())
            FillPropertyCombosFiltered(table.tab, FilterTableName, filter.TypeFilterCriterion[entry], table.rights);
        else
            FillPropertyCombosAll(table.tab, FilterTableName, table.rights);
        filter.FilterEventsSuppressed = false;
        for (int n = 1; n <= 12; ++n)
            CbEigen[size_t(n)]->show();
        BuildFilterInfoForDialog(filter.TypeFilterInfoRecordset[entry].get());
        LblZugriffSEFiltern->setText(table.access);
    } else if (dialogTab == 1) {
        filter.windows.StructureTabPrepared = true;
        newFilterInfo();
        ClearValuesAndAliases();
        FilterTableName = table.table;
        clearTableFilter(table.index, true);
        BuildCharacteristicTreeRoot(FilterTableName, table.rights);
        FillMaterialFirmCombos(FilterTableName, table.rights);
        LblZugriffSEFiltern->setText(table.access);
    } else if (dialogTab == 2) {
        // This page reads the separate user-defined table, whose name adds BenutzDef to the main
        // one. The fill calls are given no rights clause, and the access line is left as it was.
        newFilterInfo();
        FilterTableName = table.userDefTable;
        filterengine::CreateUserDefRecordset(filter, filter.FilterResultRecordset[entry]);
        clearTableFilter(table.index, false);
        FillUserDefNames(FilterTableName, false);
        FillAdditionalUserDefCombos(FilterTableName);
    } else {
        // Any other page, such as -1 when no tab is current, has nothing to prepare, and the saved
        // filter combo is left as it is.
        return;
    }
    fillSavedFilterCombo(table.index);
}

// Empties the count labels and lists of the seven main values. The column names are set again
// without a recordset, from Hauptwert_a and Alias_a at 0 to Hauptwert_g and Alias_g at 6. A
// failure is reported here and not passed on, so callers go on to build the tree.
void FormSEFiltern::ClearValuesAndAliases()
{
    try {
        for (int i = 0; i < 7; ++i) {
            LblAnzWert[size_t(i)]->clear();
            CbHW[size_t(i)]->bind(nullptr, QStringLiteral("Hauptwert_") + QChar(u'a' + i));
            LblAnzAlias[size_t(i)]->clear();
            bindList(LstHW[size_t(i)], nullptr, QStringLiteral("Alias_") + QChar(u'a' + i));
        }
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(*state_.ui, state_.MainWindow, QStringLiteral("MDI-Form: Löschen Werte und Alias"),
                                          QStringLiteral("Fehler beim Löschen Werte und Alias"), caught);
    }
}

// Runs on a change of page and starts that page afresh. Unlike prepareTab, it drops the table's
// criterion on the property page as well, so changing tabs gives up the filter that reopening the
// window would keep.
void FormSEFiltern::SSTabDGFilter_Click()
{
    using namespace openfilterdialog;
    filterengine::FilterModel& filter = state_.Filter;
    const int shown = SSTabDGFilter->currentIndex();
    filter.windows.SSTabDGFilterTab = shown;
    state_.ui->setBusy(true);
    const auto normal = qScopeGuard([this] { state_.ui->setBusy(false); });
    try {
        newFilterInfo();
        // The locks set by earlier choices are lifted together, because the choices they protected
        // are cleared with the page.
        filter.windows.StructureTreeUnlocked = true;
        filter.windows.MaterialFirmUnlocked = true;
        filter.windows.UserDefNamesUnlocked = true;
        filter.windows.UserDefValuesUnlocked = true;
        filterengine::CreateMainValueRecordsets(filter, filter.MainValueRecordset);
        // The rows were just created anew, so the grid's model has to be pointed at the new
        // recordset, or it would go on showing the former one.
        mainValueModel_->setRecordset(filter.MainValueRecordset.get());
        // Puts the status bar back in place first; only the user-defined page swaps it for the
        // progress bar further down.
        PrgBarBenutzDef->hide();
        LblProgBar->hide();
        StatusBarDatei->show();
        const TableChoice table = browserTable();
        const size_t entry = size_t(table.tab);
        filter.CurrentTableIndex = int16_t(table.index);
        const bool structure = shown == 1;
        // Buttons 8 to 11 and the path field belong to the structure page alone and are hidden on
        // the others.
        for (int button = 8; button <= 11; ++button)
            ToolbarSEFilter->setButtonVisible(button, structure);
        TxtPfadDateiVorlage->setVisible(structure);
        if (structure) {
            lockFilterValues();
        } else {
            LblKopfFilterWerte->setText(kEditableHeader);
            DataGridFilterEigenMerk->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
        }
        if (shown == 0) {
            FilterTableName = table.table;
            clearTableFilter(table.index, true);
            // Suppressed while the property lists are rebuilt, for the same reason as in
            // prepareTab.
            filter.FilterEventsSuppressed = true;
            FilterEigenNeu(table.tab, FilterTableName, table.rights);
            // Renews the table's own copy of the main values too; the rows created further up are
            // only those shown in the dialog.
            filterengine::CreateMainValueRecordsets(filter, filter.TypeMainValueRecordset[entry]);
            filter.FilterEventsSuppressed = false;
            LblZugriffSEFiltern->setText(table.access);
        } else if (shown == 1) {
            ClearValuesAndAliases();
            // Marks the page as ready, so that opening the window again does not rebuild it.
            filter.windows.StructureTabPrepared = true;
            FilterTableName = table.table;
            clearTableFilter(table.index, true);
            uncheckStatusBoxes(table.tab, false);
            BuildCharacteristicTreeRoot(FilterTableName, table.rights);
            FillMaterialFirmCombos(FilterTableName, table.rights);
            LblZugriffSEFiltern->setText(table.access);
        } else if (shown == 2) {
            // The progress bar and its label take the place of the status bar while the
            // user-defined lists are read, which is why they are also raised above their
            // neighbours.
            PrgBarBenutzDef->show();
            PrgBarBenutzDef->raise();
            LblProgBar->show();
            LblProgBar->raise();
            StatusBarDatei->hide();
            FilterTableName = table.userDefTable;
            filterengine::CreateUserDefRecordset(filter, filter.FilterResultRecordset[entry]);
            // The criterion text stays, while the slots, counts and values are cleared.
            clearTableFilter(table.index, false);
            uncheckStatusBoxes(table.tab, false);
            FillUserDefNames(FilterTableName, false);
            FillAdditionalUserDefCombos(FilterTableName);
            // Set to full once both fill calls have returned, whatever range or value they left
            // behind.
            PrgBarBenutzDef->setRange(0, 100);
            PrgBarBenutzDef->setValue(100);
        }
    } catch (const std::exception& caught) {
        // Called before the message because the guard acts only on leaving the function, after the
        // message has been shown.
        state_.ui->setBusy(false);
        startup::reportFailure(*state_.ui, this, QStringLiteral("Wechsel der Filterbereiche"),
                               QStringLiteral("Fehler beim Wechsel der Filterbereiche!"), caught);
    }
}

}  // namespace filterdialog
