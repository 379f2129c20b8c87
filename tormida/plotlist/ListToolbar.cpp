// The list toolbar over the plot list: taking over the documents of the shown table as
// far as its filter lets them through, deleting a row or the whole list, and opening
// the order overview.

#include "tormida/plotlist/OrderPanel.h"

#include "common/records/DocumentTables.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/plotlist/PlotChoices.h"
#include "tormida/plotlist/PlotListFile.h"
#include "tormida/plotlist/TakeOver.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTableView>

namespace plotlist {

namespace listtoolbar {

// Title and text are shared by the two places that refuse a take-over: a tab without a table of
// its own, and a query that gives no rows.
const QString kTakeOverTitle = QStringLiteral("Versand-/Plot-/TIFF-Auftrag");
const QString kNoTakeOver = QStringLiteral("Keine Übernahme möglich!");
// Index of the button in ToolbarSEDok2 whose Check style means that the date criterion takes part
// in the filter.
constexpr int kDateFilterButton = 4;

}  // namespace listtoolbar

// Picks the action by the button's caption, not its index, so a renamed button needs the same
// change here. A caption that is not listed does nothing.
void OrderPanel::PlotListToolbar(int index)
{
    try {
        const QString caption = controls_.TlbPlotauftrag->caption(index);
        if (caption == QStringLiteral("Übernehmen"))
            takeOverShownTable();
        else if (caption == QStringLiteral("Zeile löschen"))
            deleteRows(false);
        else if (caption == QStringLiteral("Liste löschen"))
            deleteRows(true);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Zusammenstellung des Plotauftrags"),
                               QStringLiteral("Fehler bei der Zusammenstellung des Plotauftrags!"), caught);
    }
}

void OrderPanel::takeOverShownTable()
{
    // The tab index picks the table name, the type mode and the filter result alike, so the five
    // names must stay in the order of the tabs. Tab 3, for example, takes the draft table together
    // with TypeMode[3].
    const int tab = controls_.SSTabDGDoku->currentIndex();
    const std::array<QString, 5> tables{records::kPartTabelle, records::kSheetMTabelle, records::kAssembTabelle,
                                        records::kDraftTabelle, records::kWeldTabelle};
    // QTabWidget gives -1 when it has no current page, and tabs from 5 on have no entry here. Both
    // must stop before the arrays are indexed.
    if (tab < 0 || tab >= int(tables.size())) {
        state_.ui->inform(listtoolbar::kTakeOverTitle, listtoolbar::kNoTakeOver, ui::Icon::Warning);
        return;
    }
    TakeOverFilteredTable(state_.TypeMode[size_t(tab)], tables[size_t(tab)],
                          state_.Filter.FilterResultRecordset[size_t(tab)]);
}

// Takes one of three ways by typeMode: 11 copies a ready filter result, 3 and 4 query with the
// tab's criterion, and other values offer the whole table after a question. The rows are added to
// the list that is there, then the checked cleaning rules run over old and new rows together.
// table must belong to the shown tab, because the criterion is looked up by that tab.
void OrderPanel::TakeOverFilteredTable(int16_t typeMode, const QString& table,
                                       const std::shared_ptr<db::Recordset>& filterResult)
{
    using namespace listtoolbar;
    PlotListBusy = true;
    const auto idle = qScopeGuard([this] { PlotListBusy = false; });
    // A plot kind gives the new rows the plot defaults and "PDF" the PDF defaults. Other kinds,
    // such as "TIFF", pass no defaults, and the rows then have an empty printer.
    const settings::OutputDefaults* plotData = isPlotKind(state_.CurrentOrderKind) ? &state_.PlotDefaults
                                               : state_.CurrentOrderKind == QStringLiteral("PDF") ? &state_.PdfDefaults
                                                                                                 : nullptr;
    try {
        if (typeMode == 11) {
            if (filterResult) {
                *controls_.TakeOverRunning = true;
                // This guard ends with the inner block, so the flag is down again before the
                // cleaning rules run, and also when the copying throws.
                const auto done = qScopeGuard([this] { *controls_.TakeOverRunning = false; });
                unbindGrids();
                appendDocuments(*state_.PlotList, *filterResult, plotData);
            }
        } else {
            std::optional<TakeOverQuery> query;
            if (typeMode == 3 || typeMode == 4) {
                const size_t tab = size_t(controls_.SSTabDGDoku->currentIndex());
                TakeOverFilter filter{table, state_.Filter.TypeFilterCriterion.at(tab), state_.Filter.StatusFilterClause,
                                      std::nullopt, state_.RightsAndClause};
                // Without the Check style dateCriterion stays nullopt, and a date clause left over
                // from earlier does not filter.
                if (controls_.ToolbarSEDok2->style(kDateFilterButton) == ui::ButtonStyle::Check)
                    filter.dateCriterion = *controls_.DraftDateClause;
                query = filteredTableQuery(state_.DbConnection, filter);
            } else {
                if (state_.ui->message(ui::Box{QStringLiteral("Versandauftrag"),
                                               QStringLiteral("Die Tabelle ist nicht gefiltert!\r\n\r\n"
                                                              "Möchten Sie ALLE Daten übernehmen?"),
                                               ui::Icon::Question, ui::Buttons::YesNo, 0})
                    != ui::Answer::Yes)
                    return;
                query = wholeTableQuery(state_.DbConnection, table, state_.RightsClause);
            }
            // No query and an empty result are treated alike. Leaving here happens before the
            // grids are unbound and before a rule runs, so the list stays as it was.
            const std::shared_ptr<db::Recordset> rows = query ? openTakeOver(state_.DbConnection, *query) : nullptr;
            if (!rows || rows->recordCount() == 0) {
                state_.ui->inform(kTakeOverTitle, kNoTakeOver, ui::Icon::Warning);
                return;
            }
            // The grids follow the whole list once, after the rules.
            unbindGrids();
            appendDocuments(*state_.PlotList, *rows, plotData);
        }
        applyCleaningRules();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Übernahme der Filterung"),
                               QStringLiteral("Fehler bei der Übernahme der Filterung in den Plot-/Versandauftrag!"),
                               caught);
    }
    // Reached after a failure too: the grids may be unbound by then and must get their list back.
    // An empty list has no first row to go to.
    if (state_.PlotList->recordCount() > 0)
        state_.PlotList->moveFirst();
    bindGrids();
    showCount();
}

// Deletes the current row, or the whole list when wholeList is set. The date columns and the mail
// button are reset first, even if the list turns out to be empty.
void OrderPanel::deleteRows(bool wholeList)
{
    for (QTableView* grid : controls_.DataGridPlot)
        for (const int column : {0, 1})
            grid->setColumnHidden(column, true);
    if (controls_.CmSendOrder && controls_.CmSendOrder->text() == QStringLiteral("Zurücksetzen"))
        resetSendOrderButton(false);
    db::Recordset& list = *state_.PlotList;
    if (list.recordCount() == 0)
        return;
    if (!wholeList) {
        // Before the first or behind the last row there is no current row to delete.
        if (list.bof() || list.eof()) {
            state_.ui->inform(QStringLiteral("Zeile löschen"), kNoRowChosen, ui::Icon::Warning);
            return;
        }
        // While other rows remain, only the list in memory changes. With three rows, two deletions
        // pass through here; the third finds a count of 1 and goes on to DeletePlotData and the
        // work file, as deleting the whole list does.
        if (list.recordCount() > 1) {
            PlotListBusy = true;
            list.deleteRow();
            list.moveFirst();
            PlotListBusy = false;
            showCount();
            return;
        }
    }
    DeletePlotData();
    // The open list's work file keeps only what others added since this opening read it;
    // replaced as a whole: a link under its name goes, its target stays.
    writeWorkFile(controls_.DataGridPlot[0]->isHidden(), WhenEmpty::KeepFile);
}

}  // namespace plotlist
