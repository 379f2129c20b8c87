// Lifting every filter of one table: its recordset unfiltered (read again when the main
// window knows a newer write), its share of the filter model emptied, and the quick
// filters, status condition and dialog locks that hold for the shown table reset.

#include "tormida/browser/FormDAZada.h"

#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "tormida/startup/AccessCaption.h"
#include "tormida/browser/CurrentDocument.h"
#include "tormida/browser/TableDesigns.h"
#include "tormida/filterengine/FilterRecordsets.h"
#include "tormida/filterengine/FilterSlots.h"
#include "tormida/filterengine/StatusClause.h"
#include "tormida/startup/TormidaState.h"

#include <QFrame>
#include <QLabel>
#include <QScopeGuard>
#include <QTableView>

#include <exception>

namespace browser {

// Resets what belongs to the shown table first, then the table itself. A number outside 1 to 8
// skips the table step and still resets the rest. If the table step throws, the hint, the status
// clauses and the header below it stay as they were.
void FormDAZada::ResetTypeFilters(int tableIndex)
{
    filterengine::FilterModel& filter = state_.Filter;
    filterengine::FilterWindows& dialog = filter.windows;
    try {
        filter.QuickFilterArray = {};
        ToolbarSEDok2->setButtonIcon(8, images.ImgListDoku.icon(15));
        ToolbarSEDok2->setButtonToolTip(8, QStringLiteral("Zum Anfang der Tabelle"));
        dialog.MainValueListClause.clear();
        if (dialog.FormSEFilternLoaded && dialog.showStatusGrid)
            dialog.showStatusGrid(nullptr);
        ToolbarSEDok2->setStyle(6, ui::ButtonStyle::DropDown);
        ToolbarSEDok2->setValue(6, false);
        FrmInfoFilter->hide();
        dialog.StructureTabPrepared = false;
        dialog.StructureTreeUnlocked = true;
        dialog.UserDefNamesUnlocked = true;
        dialog.UserDefValuesUnlocked = true;
        dialog.MaterialFirmUnlocked = true;
        DataGridFilterEigenMerk->setFixedHeight(ui::twipsToPixels(1440));
        if (tableIndex >= 1 && tableIndex <= 8)
            resetTableOfFilter(tableIndex);
        showFilterStepHint();
        filter.StatusFilterClause.clear();
        filter.StatusFilterAndClause.clear();
        if (dialog.FormSEFilternLoaded && dialog.showStatusGrid)
            dialog.showStatusGrid(nullptr);
        // The label is read back on purpose: resetTableOfFilter has just written either the
        // caption for all states or the general access caption into it, so this line has to come
        // after that call.
        setAccessHeader(LblZugriffDAZada->text());
        if (dialog.FormSEFilternLoaded)
            filterengine::CreateMainValueRecordsets(filter, filter.MainValueRecordset);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Zurücksetzen der Filter für Dateityp"),
                               QStringLiteral("Fehler beim Zurücksetzen der Filter für Dateityp!"), caught);
    }
}

// Expects a number from 1 to 8. Unlike liftTableFilter it works in every mode, and it rereads an
// ordinary table by the text in its update panel, not by its mode.
void FormDAZada::resetTableOfFilter(int tableIndex)
{
    const size_t entry = size_t(tableIndex - 1);
    const TableDesign& design = tableDesigns()[entry];
    const bool specialTable = design.nextCheckSlot < 0;
    filterengine::FilterModel& filter = state_.Filter;
    int16_t& mode = state_.TypeMode[entry];
    std::shared_ptr<db::Recordset>& rows = state_.TypeRecordset[entry];
    InfoPageMode[entry] = 1;
    filter.CurrentTableIndex = int16_t(tableIndex);
    // This check comes before either guard flag is raised, so a table that was never opened leaves
    // both of them down.
    if (!rows)
        throw db::Error(db::Error::Kind::Closed, QStringLiteral("Die Tabelle ist nicht geöffnet."));
    // Taken before the filter is cleared, while the recordset still stands on the document shown.
    const std::optional<DocumentKey> row = currentDocumentOf(*rows);
    clearTableRowsFilter(*rows);
    bool reopened = false;
    if (!specialTable && !hooks.UpdatePanelText(design.updatePanel).isEmpty()) {
        reopenTableRows(entry);
        reopened = true;
    }
    bindGrid(tableIndex);
    // The old document is kept only if the table was filtered, or is an ordinary one in changed
    // mode, and was not read again. A special table showing a user-defined result goes to its
    // first row instead. The mode must be tested here, before it is set to plain rows below.
    const bool restoresRow = !reopened && (mode == kModeFiltered || (!specialTable && mode == kModeChanged));
    if (restoresRow && row) {
        returnToDocument(*rows, row);
    } else {
        // Without a document to return to, the table starts at its first row, and the hook is
        // called to show that row.
        returnToDocument(*rows, std::nullopt);
        hooks.ShowTypeRow(tableIndex);
    }
    mode = kModeRows;
    filter.TypeFilterCriterion[entry].clear();
    filter.FilterCount[entry] = 0;
    filter.UserDefExtraCount[entry] = 0;
    // These two calls take the table number counted from 1, whereas the arrays around them are
    // indexed by entry.
    filterengine::ClearFilterArray(filter, tableIndex);
    filterengine::ClearFilterArrayValues(filter, tableIndex);
    filterengine::CreateFilterInfoRecordsets(filter, filter.TypeFilterInfoRecordset[entry]);
    filterengine::CreateMainValueRecordsets(filter, filter.TypeMainValueRecordset[entry]);
    if (filter.windows.FormSEFilternLoaded && filter.windows.setStatusBox) {
        // The flag keeps the unticked boxes from building a status clause again. Only this table's
        // boxes are touched: for table 2, entry is 1 and status 3 is box 13.
        filter.FilterEventsSuppressed = true;
        const auto lower = qScopeGuard([&filter] { filter.FilterEventsSuppressed = false; });
        for (int status = 0; status < filterengine::kStatusBoxes; ++status)
            filter.windows.setStatusBox(10 * int(entry) + status, false);
    }
    // Counted after the filter is gone, so the label gives the full number of rows.
    LabelDAZada->setText(countCaptionOf(tableIndex, state_.SpecialTableNames) + QString::number(rows->recordCount()));
    LblZugriffDAZada->setText(specialTable ? startup::kAllStatesCaption : state_.AccessCaption);
}

void FormDAZada::showFilterStepHint()
{
    LblFilterStep1->setText(QStringLiteral("Beim Filtern kann in max. 2 Schritten eine Zeichenfolge angegeben werden."));
    // A copy of the label's own font is changed, so that only the bold weight goes and family and
    // size stay.
    QFont plain = LblFilterStep1->font();
    plain.setBold(false);
    LblFilterStep1->setFont(plain);
    LblFilterStep1->setStyleSheet(QStringLiteral("color: black"));
}

}  // namespace browser
