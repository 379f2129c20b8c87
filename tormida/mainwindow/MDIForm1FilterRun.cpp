// The filter run behind the main window's hidden button "Filtern": the filter dialog's
// shown page decides what narrows the browser's shown table, and the outcome is shown in
// that table's grid with its count caption and filter information.

#include "tormida/mainwindow/MDIForm1.h"

#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "tormida/filterengine/CriterionBuilders.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/filterengine/FilterStages.h"
#include "tormida/filterengine/UserDefFilter.h"
#include "tormida/startup/TormidaState.h"

#include <exception>

namespace {

// Narrows the table on the browser's current tab by the filter page that is showing and puts the
// outcome into that table's grid. The page number picks one of three paths: two narrow the
// browser's own recordset, the third collects documents into a separate result. Each path goes
// through the same display step before it records the table's mode, so a run that stops early
// leaves the previous mode standing. Criteria and results are kept per table in the filter model.
enum FilterPage { kPropertyPage = 0, kCharacteristicPage = 1, kUserDefPage = 2 };

}  // namespace

void MDIForm1::CmFilterEigenMerkBenutzDef_Click()
{
    hooks.OfferLiftingFilter();
    hooks.CmChangeStar();
    FilterEigenMerkBenutzDef();
}

void MDIForm1::FilterEigenMerkBenutzDef()
{
    filterengine::FilterModel& filter = state_.Filter;
    try {
        const int page = filter.windows.SSTabDGFilterTab;
        const int tab = hooks.BrowserShownTab();
        // Without a table tab in front there is nothing to filter, and the run ends silently
        // before the model is touched.
        if (tab < 0 || tab >= filterengine::kDocTables)
            return;
        // Tabs and array entries count from 0, table numbers from 1: tab 2 is table 3 and uses
        // entry 2.
        const int tableIndex = tab + 1;
        const size_t entry = size_t(tab);
        filter.CurrentTableIndex = int16_t(tableIndex);
        db::Recordset* rows = state_.TypeRecordset[entry].get();
        if (!rows || !rows->isOpen())
            throw db::Error(db::Error::Kind::Closed, QStringLiteral("Die Tabelle ist nicht geöffnet."));
        if (page == kPropertyPage) {
            // A false result ends the run with grid and mode as they were.
            if (!filterengine::ApplyFilterStages(filter, *rows, filter.TypeFilterCriterion[entry]))
                return;
            showFilterRunResult(tableIndex, *rows);
            state_.TypeMode[entry] = kModeFiltered;
        } else if (page == kCharacteristicPage) {
            // The stages start from an empty criterion. The old text is kept aside so that a run
            // ending in false can put it back and the criterion still matches the table's last
            // filter.
            const QString before = filter.TypeFilterCriterion[entry];
            filter.TypeFilterCriterion[entry].clear();
            if (!filterengine::ApplyCharacteristicFilterStages(filter, *rows)) {
                filter.TypeFilterCriterion[entry] = before;
                return;
            }
            // The value range is added only after the other stages have succeeded, and it extends
            // the same criterion text.
            if (filter.MainValueRangeSet[entry])
                filterengine::MainValueRangeFilter({*state_.ui, this}, tableIndex, *rows, filter.FilterValueArray,
                                                   filter.TypeFilterCriterion[entry]);
            showFilterRunResult(tableIndex, *rows);
            state_.TypeMode[entry] = kModeFiltered;
        } else if (page == kUserDefPage) {
            filter.CurrentFilterTable = filterengine::userDefTableOf(tableIndex);
            // Each run collects into a new result, so that a repeated run lists no document twice.
            std::shared_ptr<db::Recordset>& result = filter.FilterResultRecordset[entry];
            // The result is held by the model's entry, not by this method, so it outlives the run
            // while the grid shows it.
            filterengine::CreateUserDefRecordset(filter, result);
            if (!result)
                return;
            filterengine::FilterByUserDefProperties(filter, state_.DbConnection, state_.RightsAndClause,
                                                    filter.CurrentFilterTable, *result, filter.UserDefFilter);
            showFilterRunResult(tableIndex, *result);
            state_.TypeMode[entry] = kModeUserDefResult;
            hooks.CmFilternMDIGridClick();
            // The conditions are reset only once the result is shown; the early return above
            // leaves them in place.
            filterengine::ResetUserDefFilter(filter.UserDefFilter);
            filter.windows.UserDefNamesUnlocked = true;
            filter.windows.UserDefValuesUnlocked = true;
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("DA-Zada: Filtern der Strukturmerkmal"),
                               QStringLiteral("Fehler beim Filtern der Strukturmerkmal!"), caught);
    }
}

// Expects a table number from 1 upwards, as the array position is that number less 1. The grid
// gets its rows first, then the information text is built and handed to its own grid if a binding
// has been set.
void MDIForm1::showFilterRunResult(int tableIndex, db::Recordset& rows)
{
    filterengine::FilterModel& filter = state_.Filter;
    std::shared_ptr<db::Recordset>& info = filter.TypeFilterInfoRecordset[size_t(tableIndex - 1)];
    hooks.ShowFilterResult(tableIndex, &rows);
    filterengine::BuildFilterInfoText(filter, info);
    if (filter.windows.bindFilterInfoGrid)
        filter.windows.bindFilterInfoGrid(info.get());
}
