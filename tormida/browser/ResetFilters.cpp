// Lifting every filter of the eight tables at once: the status boxes, the quick filters,
// each filtered table's Filter, and the tables a newer write is known for opened again;
// each table stays on the document it showed.

#include "tormida/browser/FormDAZada.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"
#include "tormida/browser/CurrentDocument.h"
#include "tormida/browser/TableDesigns.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/filterengine/ModuleErrorBox.h"
#include "tormida/filterengine/StatusClause.h"
#include "tormida/mainwindow/OpenTypeRecordset.h"
#include "tormida/startup/TormidaState.h"

#include <QLabel>
#include <QScopeGuard>

#include <exception>
#include <optional>

namespace browser {

// Works in one pass under one try block: an exception from a table ends the run, so the tables
// after it keep their filter and a single failure report is shown. The access header is set last,
// after every table has been lifted.
void FormDAZada::ResetFilters()
{
    filterengine::FilterModel& filter = state_.Filter;
    try {
        if (filter.windows.FormSEFilternLoaded && filter.windows.setStatusBox) {
            // Unticking a box can run its click code, which would build a new status clause while
            // the old one is being removed. The scope guard lowers the flag on an exception too.
            filter.FilterEventsSuppressed = true;
            const auto lower = qScopeGuard([&filter] { filter.FilterEventsSuppressed = false; });
            // The box number is ten times the tab plus the status, so status 3 of tab 2 is box 23.
            for (int status = 0; status < filterengine::kStatusBoxes; ++status)
                for (int tab = 0; tab < 8; ++tab)
                    filter.windows.setStatusBox(10 * tab + status, false);
        }
        filter.QuickFilterArray = {};
        ToolbarSEDok2->setButtonIcon(8, images.ImgListDoku.icon(15));
        ToolbarSEDok2->setButtonToolTip(8, QStringLiteral("Zum Anfang der Tabelle"));
        for (int tableIndex = 1; tableIndex <= 5; ++tableIndex)
            liftTableFilter(tableIndex);
        filter.StatusFilterClause.clear();
        filter.StatusFilterAndClause.clear();
        if (filter.windows.FormSEFilternLoaded && filter.windows.showStatusGrid)
            filter.windows.showStatusGrid(nullptr);
        for (int tableIndex = 6; tableIndex <= 8; ++tableIndex)
            liftTableFilter(tableIndex);
        setAccessHeader(state_.AccessCaption);
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(*state_.ui, state_.MainWindow, QStringLiteral("Zurücksetzen der Filter"),
                                          QStringLiteral("Fehler beim Zurücksetzen der Filter!"), caught);
    }
}

// Expects a table number from 1 to 8 and uses it less one as array index.
void FormDAZada::liftTableFilter(int tableIndex)
{
    const size_t entry = size_t(tableIndex - 1);
    const TableDesign& design = tableDesigns()[entry];
    // A negative check slot marks a special table; such a table is lifted when filtered but never
    // read again.
    const bool specialTable = design.nextCheckSlot < 0;
    int16_t& mode = state_.TypeMode[entry];
    // A table in plain rows mode is left untouched, and so is a special table in changed mode.
    if (mode != kModeFiltered && (specialTable || mode != kModeChanged))
        return;
    filterengine::FilterModel& filter = state_.Filter;
    // This is a reference to the shared pointer in the state, so after reopenTableRows has
    // replaced the recordset, rows already means the new one.
    std::shared_ptr<db::Recordset>& rows = state_.TypeRecordset[entry];
    if (!rows)
        throw db::Error(db::Error::Kind::Closed, QStringLiteral("Die Tabelle ist nicht geöffnet."));
    // The document must be noted before the filter goes and before a reopening discards the old
    // recordset with its position.
    const std::optional<DocumentKey> row = currentDocumentOf(*rows);
    clearTableRowsFilter(*rows);
    if (mode == kModeChanged)
        reopenTableRows(entry);
    // Binding comes after a possible reopening, because the grid has to show the recordset that is
    // now in the state.
    bindGrid(tableIndex);
    returnToDocument(*rows, row);
    mode = kModeRows;
    LabelDAZada->setText(countCaptionOf(tableIndex, state_.SpecialTableNames) + QString::number(rows->recordCount()));
    filter.TypeFilterCriterion[entry].clear();
    filterengine::CreateFilterInfoRecordsets(filter, filter.TypeFilterInfoRecordset[entry]);
}

// FilterChanging is up just while the filter is cleared, and comes down even if clearFilter
// throws.
void FormDAZada::clearTableRowsFilter(db::Recordset& rows)
{
    filterengine::FilterModel& filter = state_.Filter;
    filter.FilterChanging = true;
    const auto lower = qScopeGuard([&filter] { filter.FilterChanging = false; });
    rows.clearFilter();
}

// Must be called for ordinary tables only: the check slot of a special table is negative and would
// become a huge index below. The recordset object is replaced, so the caller has to bind the grid
// again.
void FormDAZada::reopenTableRows(size_t entry)
{
    const TableDesign& design = tableDesigns()[entry];
    int16_t& mode = state_.TypeMode[entry];
    std::shared_ptr<db::Recordset>& rows = state_.TypeRecordset[entry];
    // Not loaded serves as the marker for failure: if the mode still has this value after the
    // opening call, no table was opened and the exception follows.
    mode = kModeNotLoaded;
    rows = std::make_shared<db::Recordset>();
    mainwindow::OpenTypeRecordset(state_.DbConnection, *state_.ui, state_.MainWindow, mode, design.table, *rows,
                                  state_.TypeRecordCount[entry], state_.RightsClause);
    if (mode == kModeNotLoaded)
        throw db::Error(db::Error::Kind::Closed, QStringLiteral("Die Tabelle ist nicht geöffnet."));
    state_.NextCheckTimes[size_t(design.nextCheckSlot)] = runtime::Clock::now().addSecs(60);
    // ResetTypeFilters takes a text in this panel as the sign of a newer write, so emptying it
    // keeps the next reset from reading the table again.
    hooks.SetUpdatePanelText(design.updatePanel, QString());
}

}  // namespace browser
