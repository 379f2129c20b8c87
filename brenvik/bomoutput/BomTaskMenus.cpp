#include "brenvik/bomoutput/BomTaskMenus.h"

#include "brenvik/bom/BuildBomRecordset.h"
#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/bomoutput/BomOrderKind.h"
#include "brenvik/bomoutput/BomSpreadsheet.h"
#include "brenvik/bomoutput/BomTextTable.h"
#include "brenvik/startup/BrenvikState.h"
#include "platform/ui/ToolBar.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

namespace bomoutput {

namespace bomtaskmenus {

// The text-table (0) or spreadsheet (1) entry: the send-to pane with the entry's button.
void prepareTableTask(frmReportBOM& window, int index, QString& taskWord)
{
    window.FrmTaskOffline->hide();
    window.FrmTaskSendTo->show();
    window.FrmTaskSendTo->raise();
    window.SSTabSendTo->setTabVisible(0, false);
    window.SSTabSendTo->setTabVisible(1, true);
    window.FrmBOM[28]->setVisible(index == 0);
    window.FrmBOM[29]->setVisible(index == 1);
    window.FrmBOM[16]->show();
    window.SSTabSendTo->setTabText(1, index == 0 ? QStringLiteral("Texttabelle") : QStringLiteral("Excel-Tabelle"));
    taskWord = index == 0 ? QStringLiteral("Text") : QStringLiteral("Excel");
    window.SSTabSendTo->setCurrentIndex(1);
    window.showTaskPane();
}

// The plot (2), PDF (3) and plot-dispatch (6) entries: the offline pane and the rows'
// plot data from the defaults of the order kind.
void prepareOrderTask(BrenvikState& state, frmReportBOM& window, int index)
{
    window.FrmBOM[16]->hide();
    window.FrmTaskSendTo->hide();
    window.FrmTaskOffline->show();
    window.FrmTaskOffline->raise();
    state.BomDrawingTask = index == 2 ? QStringLiteral("Plot") : index == 3 ? QStringLiteral("PDF") : QStringLiteral("PlotSendTo");
    SwitchBomOrderKind(state, window);
    window.showTaskPane();
}

void closeMenus(frmReportBOM& window)
{
    window.FrmSelectAssemb->hide();
    window.FrmSelectDrawing->hide();
    window.ToolbarReportBOM->setStyle(frmReportBOM::SelectTask, ui::ButtonStyle::DropDown);
    window.ToolbarReportBOM->setValue(frmReportBOM::SelectTask, false);
}

}  // namespace bomtaskmenus

void connectBomOutputs(BrenvikState& state, frmReportBOM& window)
{
    BrenvikState* s = &state;
    frmReportBOM* w = &window;
    bom::connectReportRows(state, window);
    window.hooks.SelectBomTaskForDrawings = [s, w](int index) { SelectBomTaskForDrawings(*s, *w, index); };
    window.hooks.SelectBomTaskForAssembly = [s, w](int index) { SelectBomTaskForAssembly(*s, *w, index); };
    window.hooks.HidePlotColumns = [w] { HidePlotColumns(*w); };
    QObject::connect(window.CmCopyText, &QPushButton::clicked, w, [s, w] { WriteBomTextTable(*s, *w); });
    QObject::connect(window.CmCopyExcel, &QPushButton::clicked, w, [s, w] { WriteBomExcelTable(*s, *w); });
}

void SelectBomTaskForDrawings(BrenvikState& state, frmReportBOM& window, int index)
{
    if (index == 0 || index == 1)
        bomtaskmenus::prepareTableTask(window, index, state.BomDrawingTask);
    else if (index == 2 || index == 3 || index == 6)
        bomtaskmenus::prepareOrderTask(state, window, index);
    bomtaskmenus::closeMenus(window);
}

void SelectBomTaskForAssembly(BrenvikState& state, frmReportBOM& window, int index)
{
    if (index == 0 || index == 1)
        bomtaskmenus::prepareTableTask(window, index, state.BomAssemblyTask);
    bomtaskmenus::closeMenus(window);
}

}  // namespace bomoutput
