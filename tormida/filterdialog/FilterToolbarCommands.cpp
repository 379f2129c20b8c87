// The filter window's toolbar: "Filtern" applies the filter, "Zurück" starts the table's
// filter afresh, "Verlassen" leaves without applying, "Werte" empties the main-value
// ranges, "Vorlage" switches between the filter and the template drawing.

#include "tormida/filterdialog/FormSEFiltern.h"

#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/filterengine/FilterSlots.h"
#include "tormida/filterengine/UserDefFilter.h"
#include "tormida/startup/TormidaState.h"

#include <QLineEdit>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>

namespace filterdialog {

namespace filtertoolbarcommands {

constexpr int kTemplateButton = 10;

}  // namespace filtertoolbarcommands

void FormSEFiltern::ToolbarSEFilter_ButtonClick(int button)
{
    const QString caption = ToolbarSEFilter->caption(button);
    state_.ui->setBusy(true);
    const auto normal = qScopeGuard([this] { state_.ui->setBusy(false); });
    const TableChoice table = browserTable();
    // Each step of a command reports its own failures; the command goes on.
    if (caption == QStringLiteral("Filtern"))
        filterCommand(table);
    else if (caption == QStringLiteral("Zurück"))
        resetCommand(table);
    else if (caption == QStringLiteral("Verlassen"))
        leaveCommand(table);
    else if (caption == QStringLiteral("Vorlage"))
        templateCommand();
    else if (caption == QStringLiteral("Werte"))
        valuesCommand(table);
}

void FormSEFiltern::filterCommand(const TableChoice& table)
{
    filterengine::FilterModel& filter = state_.Filter;
    hooks.PressFilterButton();
    if (SSTabDGFilter->currentIndex() == 0) {
        filter.FilterEventsSuppressed = true;
        FillPropertyCombosFiltered(table.tab, FilterTableName, filter.TypeFilterCriterion[size_t(table.tab)],
                                   state_.RightsAndClause);
        filter.FilterEventsSuppressed = false;
    } else {
        hooks.ShowBrowser();
    }
}

void FormSEFiltern::resetCommand(const TableChoice& table)
{
    filterengine::FilterModel& filter = state_.Filter;
    const size_t entry = size_t(table.tab);
    newFilterInfo();
    filter.StatusFilterClause.clear();
    filter.StatusFilterAndClause.clear();
    showStatusGrid(nullptr);
    TemplateDrawingPath.clear();
    TxtPfadDateiVorlage->clear();
    hooks.ShowBrowserAccess(state_.AccessCaption);
    filter.windows.MainValueListClause.clear();
    filterengine::ResetUserDefFilter(filter.UserDefFilter);
    filter.windows.StructureTreeUnlocked = true;
    filter.windows.UserDefNamesUnlocked = true;
    filter.windows.UserDefValuesUnlocked = true;
    filter.windows.MaterialFirmUnlocked = true;
    DataGridFilterEigenMerk->setFixedHeight(ui::twipsToPixels(1440));
    hooks.SetBrowserInfoHeight(1440);
    filterengine::CreateMainValueRecordsets(filter, filter.MainValueRecordset);
    mainValueModel_->setRecordset(filter.MainValueRecordset.get());
    filter.CurrentTableIndex = int16_t(table.index);
    const int shown = SSTabDGFilter->currentIndex();
    if (shown == 1)
        ClearValuesAndAliases();
    if (shown == 0) {
        if (db::Recordset* rows = state_.TypeRecordset[entry].get(); rows && rows->isOpen())
            rows->clearFilter();
        hooks.ShowTableRows(table.index);
        state_.TypeMode[entry] = table.index == 8 ? kModeFiltered : kModeRows;
    }
    if (shown >= 0 && shown <= 2) {
        clearTableFilter(table.index, true);
        filterengine::CreateFilterInfoRecordsets(filter, filter.TypeFilterInfoRecordset[entry]);
        filterengine::CreateMainValueRecordsets(filter, filter.TypeMainValueRecordset[entry]);
    }
    if (shown == 0) {
        FilterTableName = table.table;
        uncheckStatusBoxes(table.tab, true);
        if (table.index >= 6)
            hooks.ShowBrowserAccess(table.access);
        FilterEigenNeu(table.tab, FilterTableName, table.rights);
        filterengine::CreateMainValueRecordsets(filter, filter.TypeMainValueRecordset[entry]);
        filter.FilterEventsSuppressed = false;
        LblZugriffSEFiltern->setText(table.access);
    } else if (shown == 1) {
        FilterTableName = table.table;
        BuildCharacteristicTreeRoot(FilterTableName, table.rights);
        FillMaterialFirmCombos(FilterTableName, table.rights);
        LblZugriffSEFiltern->setText(table.access);
    }
}

void FormSEFiltern::leaveCommand(const TableChoice& table)
{
    filterengine::FilterModel& filter = state_.Filter;
    filter.CurrentTableIndex = int16_t(table.index);
    const int shown = SSTabDGFilter->currentIndex();
    if (shown == 0) {
        filterengine::RestoreFilterArray(filter, table.index);
    } else if (shown == 1 || shown == 2) {
        clearTableFilter(table.index, true);
    }
    if (shown == 1) {
        hooks.ShowLiftButtonPlain();
        filter.windows.MainValueListClause.clear();
        filter.windows.StructureTabPrepared = false;
        filter.windows.StructureTreeUnlocked = true;
        filterengine::ResetUserDefFilter(filter.UserDefFilter);
        filter.windows.UserDefNamesUnlocked = true;
        filter.windows.UserDefValuesUnlocked = true;
        filter.windows.MaterialFirmUnlocked = true;
    }
    hooks.ShowBrowser();
}

void FormSEFiltern::valuesCommand(const TableChoice& table)
{
    filterengine::FilterModel& filter = state_.Filter;
    filter.CurrentTableIndex = int16_t(table.index);
    filterengine::ClearFilterArrayValues(filter, table.index);
    filter.MainValueRangeSet[size_t(table.tab)] = false;
    filterengine::CreateMainValueRecordsets(filter, filter.MainValueRecordset);
    mainValueModel_->setRecordset(filter.MainValueRecordset.get());
}

void FormSEFiltern::templateCommand()
{
    using namespace filtertoolbarcommands;
    if (ToolbarSEFilter->style(kTemplateButton) == ui::ButtonStyle::Check) {
        FrmFilterSmart->show();
        FrmVorlageSmartViewDraft->hide();
        SEDraftVorlage->setFileName(QString());
        ToolbarSEFilter->setStyle(kTemplateButton, ui::ButtonStyle::Default);
        ToolbarSEFilter->setValue(kTemplateButton, false);
        StatusBarDatei->setPanelText(2, state_.SelectedDocument.Dateiname);
        StatusBarDatei->setPanelText(4, state_.SelectedDocument.filename);
        return;
    }
    ToolbarSEFilter->setStyle(kTemplateButton, ui::ButtonStyle::Check);
    ToolbarSEFilter->setValue(kTemplateButton, true);
    FrmFilterSmart->hide();
    FrmVorlageSmartViewDraft->show();
    ShowTemplateDrawing(TemplateDrawingPath);
}

}  // namespace filterdialog
