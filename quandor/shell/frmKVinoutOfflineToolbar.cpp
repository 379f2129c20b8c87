// The order toolbar TlbOrders of frmKVinout's offline page: re-reading the queue or the
// archive list, locking and unlocking rows and orders, viewing an order's protocol, and
// taking an order out of the queue or an archived protocol off the disk.

#include "quandor/shell/frmKVinout.h"

#include "common/orders/OrderCheck.h"
#include "common/orders/OrderPaths.h"
#include "platform/db/Recordset.h"
#include "platform/os/FilePresence.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/offline/OfflineRunValues.h"
#include "quandor/offline/OrderArchiveList.h"
#include "quandor/offline/OrderClaim.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"

#include <QLabel>
#include <QTableView>

namespace kvinout_offline_toolbar {

// kNoOrderRow goes with the commands on an order, kNoRow with the two that change a single row.
const QString kNoOrderRow = QStringLiteral("Es ist keine Zeile eines Auftrags ausgewählt!");
const QString kNoRow = QStringLiteral("Es ist keine Zeile ausgewählt!");

// The error of a step the toolbar could not complete, for its error box.
runtime::Error notDone(const QString& path)
{
    return runtime::Error(75, QStringLiteral("Quandor"), path);
}

}  // namespace kvinout_offline_toolbar

// Runs one command of the toolbar, chosen by its key; an unknown key does nothing. The lock and
// unlock keys pass archive as false, so they test and change the queue even while the archive list
// is up. Whatever the helpers throw as a std::exception, the errors of removeChosenOrder included,
// ends in the one error box below.
void frmKVinout::OfflineOrderToolbar(const QString& key)
{
    using namespace kvinout_offline_toolbar;
    // isHidden reports only an explicit hide of the grid itself, so the choice of list holds even
    // when the window is not on the screen.
    const bool archive = !DGOfflineArchive->isHidden();
    try {
        if (key == QLatin1String("RefreshOrders")) {
            refreshOrders(archive);
        } else if (key == QLatin1String("LockOrder")) {
            if (orderToolbarRowChosen(QStringLiteral("Auftrag sperren"), kNoOrderRow, false))
                setOrderRowsState(offline::kStateLocked, true);
        } else if (key == QLatin1String("LockRow")) {
            if (orderToolbarRowChosen(QStringLiteral("Zeile sperren"), kNoRow, false))
                setOrderRowsState(offline::kStateLocked, false);
        } else if (key == QLatin1String("UnlockOrder")) {
            if (orderToolbarRowChosen(QStringLiteral("Auftrag entsperren"), kNoOrderRow, false))
                setOrderRowsState(offline::kStateOpen, true);
        } else if (key == QLatin1String("UnlockRow")) {
            if (orderToolbarRowChosen(QStringLiteral("Zeile entsperren"), kNoRow, false))
                setOrderRowsState(offline::kStateOpen, false);
        } else if (key == QLatin1String("ViewOrder")) {
            if (!orderToolbarRowChosen(QStringLiteral("Auftrag anschauen"), kNoOrderRow, archive))
                return;
            const QString path =
                archive ? (*rsOfflineArchive)[offline::kFilenameArchive].textOrEmpty()
                        : offline::orderProtocolPath(state_.OrderDirectory, offline::currentOrderOfRow(*rsPlotAuftrag));
            // A path that does not lie below the order folder is not opened, and no box appears.
            if (orders::liesBelow(path, state_.OrderDirectory))
                orders::StartAssociatedApplication(*state_.ui, this, path);
        } else if (key == QLatin1String("CheckOkOrder")) {
            const QString title = archive ? QStringLiteral("Auftrag im Archiv löschen")
                                          : QStringLiteral("Auftrag auf 'Erledigt' setzen");
            if (orderToolbarRowChosen(title, kNoOrderRow, archive))
                removeChosenOrder(archive);
        }
    } catch (const std::exception& caught) {
        state_.ui->focus(this);
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("DA-Zada: Neuaufbau/Ändern Auftragsstatus"),
                             QStringLiteral("Fehler beim Neuaufbau/Ändern Auftragsstatus!"), caught);
    }
}

// Tells whether the list has a current row to act on. A missing or empty list gives false without
// a box; a list with rows whose cursor stands before the first or after the last one gives false
// with the warning.
bool frmKVinout::orderToolbarRowChosen(const QString& title, const QString& text, bool archive)
{
    db::Recordset* list = archive ? rsOfflineArchive.get() : rsPlotAuftrag.get();
    if (!list || list->recordCount() == 0)
        return false;
    if (list->bof() || list->eof()) {
        state_.ui->inform(title, text, ui::Icon::Warning);
        return false;
    }
    return true;
}

// Writes the state into the current row or, with wholeOrder, into each row with the same order
// number. The queue must exist and have a current row, which orderToolbarRowChosen settles
// beforehand.
void frmKVinout::setOrderRowsState(const QString& state, bool wholeOrder)
{
    db::Recordset& queue = *rsPlotAuftrag;
    if (!wholeOrder) {
        queue[offline::kPlotStatus].setValue(state);
        queue.update();
        return;
    }
    // The number is read before the walk, because moveFirst leaves the chosen row. The walk runs
    // to the end, so the rows of an order need not be adjacent, and the cursor finishes at eof.
    const QString orderNo = queue[offline::kPlotOrderNo].textOrEmpty();
    for (queue.moveFirst(); !queue.eof(); queue.moveNext()) {
        if (queue[offline::kPlotOrderNo].textOrEmpty() != orderNo)
            continue;
        queue[offline::kPlotStatus].setValue(state);
        queue.update();
    }
}

// Rebuilds the list on display. For the archive it is built anew; for the queue, rows whose order
// no longer stands go first, then the order folder is read again.
void frmKVinout::refreshOrders(bool archive)
{
    if (archive) {
        BuildOrderArchiveList();
        LabelAnz[4]->setText(QString::number(rsOfflineArchive ? rsOfflineArchive->recordCount() : 0));
        return;
    }
    if (rsPlotAuftrag) {
        db::Recordset& queue = *rsPlotAuftrag;
        const int orderFile = queue.fieldIndex(offline::kPlotOrderFilename);
        // The rows of an order this program holds stay: its claim took the released name.
        for (int i = queue.recordCount() - 1; i >= 0; --i) {
            if (offline::OrderStands(queue.textAt(i, orderFile), state_.ComputerName, OfflineRun->claims))
                continue;
            // Positions count from 1 and textAt from 0, so i = 0 is position 1. Going from the
            // last row down, a deletion shifts only rows already examined.
            queue.setAbsolutePosition(i + 1);
            queue.deleteRow();
        }
    }
    showQueueCount();
    ReadOfflineOrders(state_.OrderDirectory);
    // The cursor is set on the first row, so a toolbar command finds a current row after the
    // refresh.
    if (rsPlotAuftrag && rsPlotAuftrag->recordCount() > 0)
        rsPlotAuftrag->moveFirst();
    showQueueCount();
}

// Needs a current row in the list named by archive. Failure is told by throwing, which
// OfflineOrderToolbar turns into its error box.
void frmKVinout::removeChosenOrder(bool archive)
{
    if (!archive) {
        // This replaces the order held in the shared OfflineRun, and the error below takes its
        // file name from there.
        OfflineRun->order = offline::currentOrderOfRow(*rsPlotAuftrag);
        const bool finished =
            offline::FinishOfflineOrder(*rsPlotAuftrag, OfflineRun->order, state_.OrderDirectory, runtime::Clock::now(),
                                        offlineEnding());
        // The count is shown before the throw, so the label follows the queue even when the order
        // could not be finished.
        showQueueCount();
        if (!finished)
            throw kvinout_offline_toolbar::notDone(OfflineRun->order.CurrentOrderFile);
        return;
    }
    db::Recordset& list = *rsOfflineArchive;
    const QString path = list[offline::kFilenameArchive].textOrEmpty();
    // A protocol already gone from the disk skips the deletion and just loses its entry in the
    // list.
    if (os::presenceAt(path) != os::Presence::Gone) {
        // A protocol outside the order folder, a read-only one or one out of reach stays on
        // the disk, and so does its entry.
        const os::PathParts parts = os::splitPath(path);
        // The tests stop at the first one that holds, so removeFile, which changes the disk, runs
        // only after the two others let the path through.
        if (!orders::liesBelow(path, state_.OrderDirectory) || os::isReadOnly(path)
            || !os::openFolderFrom(state_.OrderDirectory, parts.folder).removeFile(parts.name))
            throw kvinout_offline_toolbar::notDone(path);
    }
    // The entry goes last: a throw above leaves it in the list, still pointing at its file.
    list.deleteRow();
}
