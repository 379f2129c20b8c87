// The eight table loaders: each opens its document table afresh into its grid under the
// user's rights (the special tables with every status), records the load time for the
// change watch and puts the filter button and the status header back.

#include "tormida/browser/FormDAZada.h"

#include "tormida/startup/AccessCaption.h"
#include "tormida/browser/TableDesigns.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/Twips.h"
#include "platform/ui/WholeCaptionHeader.h"
#include "platform/ui/Ui.h"
#include "tormida/mainwindow/OpenTypeRecordset.h"
#include "tormida/startup/TormidaState.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace browser {

void FormDAZada::createTableGrids()
{
    for (size_t i = 0; i < DataGrid.size(); ++i) {
        auto* page = new QWidget(SSTabDGDoku);
        DataGrid[i] = new QTableView(page);
        DataGrid[i]->setEditTriggers(QAbstractItemView::NoEditTriggers);
        DataGrid[i]->verticalHeader()->setDefaultSectionSize(ui::twipsToPixels(255));
        // Captions show whole.
        ui::showColumnCaptionsWhole(*DataGrid[i]);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(DataGrid[i]);
        layout->addStretch();
        gridModels_[i] = new db::RecordsetTableModel(this);
        DataGrid[i]->setModel(gridModels_[i]);
        // Each column widens to the values of the rows shown at each fill, past the designed
        // width where they need it; a value its column still cuts is its cell's tooltip.
        ui::fitColumnsToValues(*DataGrid[i]);
        SSTabDGDoku->addTab(page, tableDesigns()[i].caption);
    }
    connect(SSTabDGDoku, &QTabWidget::currentChanged, this, [this] { SSTabDGDokuClick(); });
}

void FormDAZada::bindGrid(int tableIndex)
{
    bindGridTo(tableIndex, state_.TypeRecordset[size_t(tableIndex - 1)].get());
}

void FormDAZada::bindGridTo(int tableIndex, db::Recordset* recordset)
{
    const size_t entry = size_t(tableIndex - 1);
    gridBinders_[entry].reset();
    gridModels_[entry]->setRecordset(recordset);
    gridBinders_[entry] = std::make_unique<db::RecordsetBinder>(DataGrid[entry]->selectionModel(), recordset);
}

void FormDAZada::showFilteredRows(int tableIndex, db::Recordset* recordset)
{
    bindGridTo(tableIndex, recordset);
    // A shown list that a filter leaves without rows leaves no document behind in the
    // panes beside it; a list with rows shows its current row through the grid's row change.
    if (SSTabDGDoku->currentIndex() == tableIndex - 1 && (!recordset || (recordset->bof() && recordset->eof())))
        clearShownDocument(tableIndex);
}

void FormDAZada::setAccessHeader(const QString& caption)
{
    const QColor neutral = palette().color(QPalette::Disabled, QPalette::WindowText);
    for (QWidget* header : std::initializer_list<QWidget*>{FrmChStatus, LblZugriffDAZada}) {
        QPalette colours = header->palette();
        colours.setColor(QPalette::Window, neutral);
        header->setPalette(colours);
    }
    LblZugriffDAZada->setText(caption);
}

void FormDAZada::loadTypeTable(int tableIndex)
{
    const size_t entry = size_t(tableIndex - 1);
    const TableDesign& design = tableDesigns()[entry];
    const bool specialTable = design.nextCheckSlot < 0;
    ui::Ui& ui = *state_.ui;
    try {
        ui.setBusy(true);
        int16_t& mode = state_.TypeMode[entry];
        // The filters lifted are those of the table loaded (not of the tab shown).
        if (mode == kModeFiltered || (!specialTable && mode == kModeChanged))
            ResetTypeFilters(tableIndex);
        if (specialTable) {
            state_.Filter.StatusFilterClause.clear();
            state_.Filter.StatusFilterAndClause.clear();
        }
        mode = kModeNotLoaded;
        state_.TypeRecordset[entry] = std::make_shared<db::Recordset>();
        mainwindow::OpenTypeRecordset(state_.DbConnection, ui, state_.MainWindow, mode, design.table,
                                      *state_.TypeRecordset[entry], state_.TypeRecordCount[entry],
                                      specialTable ? QString() : state_.RightsClause);
        if (mode == kModeNotLoaded)
            throw db::Error(db::Error::Kind::Closed, QStringLiteral("Die Tabelle ist nicht geöffnet."));
        bindGrid(tableIndex);
        if (!specialTable) {
            state_.NextCheckTimes[size_t(design.nextCheckSlot)] = runtime::Clock::now().addSecs(60);
            hooks.SetUpdatePanelText(design.updatePanel, QString());
        }
        ToolbarSEDok2->setButtonIcon(8, images.ImgListDoku.icon(15));
        ToolbarSEDok2->setButtonToolTip(8, QStringLiteral("Zum Anfang der Tabelle"));
        if (specialTable) {
            setAccessHeader(startup::kAllStatesCaption);
        } else if (state_.Filter.windows.FormSEFilternLoaded) {
            BuildStatusClause(SSTabDGDoku->currentIndex());
        } else {
            state_.Filter.StatusFilterClause.clear();
            state_.Filter.StatusFilterAndClause.clear();
            setAccessHeader(state_.AccessCaption);
        }
        ui.setBusy(false);
    } catch (const std::exception&) {
        state_.SelectedDocument.FileType = 0;
        ui.setBusy(false);
        if (design.focusBeforeFailure)
            ui.focus(this);
        ui.inform(QStringLiteral("Erstellen der Tabelle"),
                  QStringLiteral("Tabelle ") + design.table + QStringLiteral(" kann nicht erzeugt werden!"),
                  ui::Icon::Warning);
        TreeView[entry]->clear();
        TreeView[entry]->raise();
        hooks.ClearGeneralPage();
        state_.SelectedDocument = SelectedDocumentRecord{};
    }
}

void FormDAZada::loadTable(int tableIndex)
{
    if (tableIndex < 1 || tableIndex > int(DataGrid.size()))
        return;
    loadTypeTable(tableIndex);
}

void FormDAZada::LoadPartTable()
{
    loadTypeTable(1);
}

void FormDAZada::LoadSheetMTable()
{
    loadTypeTable(2);
}

void FormDAZada::LoadAssembTable()
{
    loadTypeTable(3);
}

void FormDAZada::LoadDraftTable()
{
    loadTypeTable(4);
}

void FormDAZada::LoadWeldTable()
{
    loadTypeTable(5);
}

void FormDAZada::LoadSTbl1Table()
{
    loadTypeTable(6);
}

void FormDAZada::LoadSTbl2Table()
{
    loadTypeTable(7);
}

void FormDAZada::LoadSTbl3Table()
{
    loadTypeTable(8);
}

}  // namespace browser
