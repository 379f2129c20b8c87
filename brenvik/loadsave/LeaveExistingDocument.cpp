/*
 * Takes the workbench out of its current document without storing anything. It lowers the change
 * flag, closes the companion windows and locks the detail tabs, then releases the reservation and
 * reconciles the check-outs. Only after that does EmptyWorkbench clear the records, and the
 * toolbars and task frame return to their starting view.
 */
#include "brenvik/loadsave/LeaveExistingDocument.h"

#include "brenvik/loadsave/EmptyWorkbench.h"
#include "brenvik/loadsave/ReleaseReservation.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace loadsave {

void LeaveExistingDocument(BrenvikState& state, FormDozezazAZ& workbench)
{
    // A standard exception from any step ends in one message box and is not passed on. The steps
    // after the failing one are then left undone.
    try {
        state.EntriesChanged = false;
        workbench.hooks.CloseCompanionWindows();
        workbench.SSTabDataGrid->setCurrentIndex(0);
        for (int tab = 1; tab <= 6; ++tab)
            workbench.SSTabDataGrid->setTabEnabled(tab, false);
        workbench.hooks.ShowToolbarBestandB(QStringLiteral("YES"));
        ReleaseReservation(state);
        workbench.LabelDoku[51]->hide();
        state.ContainingAssemblies.reset();
        state.ContainingDrawings.reset();
        // Runs while both document records are still filled; EmptyWorkbench clears them further
        // down.
        workbench.hooks.ReconcileCheckOuts(QStringLiteral("Out"));
        for (QWidget* control : {static_cast<QWidget*>(workbench.LabelDoku[65]),
                                 static_cast<QWidget*>(workbench.LabelDoku[52]),
                                 static_cast<QWidget*>(workbench.CmRevisionenVomTeil),
                                 static_cast<QWidget*>(workbench.ChAlleDaten)})
            control->hide();
        state.TaskRunning = false;
        workbench.LblDAZadaBestand[0]->setText(QStringLiteral(" Bestehendes Solid Edge-Dokument "));
        EmptyWorkbench(state, &workbench);
        workbench.hooks.ShowStatusLabel(0, 0, QString());
        workbench.hooks.ShowToolbarBestandTop(QStringLiteral("NO"));
        workbench.hooks.ResetTopToolbarButtons();
        workbench.ToolbarBestandA->move(0, ui::twipsToPixels(360));
        // Raised so that it lies above other widgets at the place it has just been moved to.
        workbench.ToolbarBestandA->raise();
        workbench.ToolbarBestandB->hide();
        workbench.ToolbarBestandA->show();
        // The last step, so the information view appears only once the old document's data has
        // been cleared.
        workbench.hooks.SwitchTaskFrame(QStringLiteral("InfoBestand"));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("DA-Zada: Fehler"),
                               QStringLiteral("Fehler beim <Verlassen> in 'DozezazAZ'!"), caught);
    }
}

}  // namespace loadsave
