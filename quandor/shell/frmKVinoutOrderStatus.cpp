// The status toolbar of frmKVinout's orders tab: reading the current order's documents
// into the work list, and setting the order done (its order folder deleted) or open again.

#include "quandor/shell/frmKVinout.h"

#include "common/records/PathParts.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"
#include "quandor/orderoverview/OrderProtocol.h"
#include "quandor/orderoverview/OrderStatusChange.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/worklist/WorkListTable.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <cerrno>

namespace kvinout_order_status {

const QString kCrLf = QStringLiteral("\r\n");
// Used both for a protocol that cannot be read and for a status change that fails.
constexpr int kPathFileAccessError = 75;

QString notInFolderText(const QString& path)
{
    return path + kCrLf + kCrLf + QStringLiteral("Der Auftrag ist im Verzeichnis nicht vorhanden!");
}

}  // namespace kvinout_order_status

// Returns true when the archive list is chosen, after telling the user. The caller must then stop,
// because archived orders are not edited.
bool frmKVinout::archiveChosenWarned()
{
    if (!OptOrderStatus[2]->isChecked())
        return false;
    state_.ui->inform(QStringLiteral("Dokumente im Archiv"),
                      QStringLiteral("Dokumente im Archiv können nicht mehr bearbeitet werden!"), ui::Icon::Warning);
    return true;
}

void frmKVinout::tbrStatusOrder_ButtonClick(const QString& key)
{
    // Other keys are dropped before the archive check, so a button that is not handled here does
    // not bring up the archive warning.
    if (key != QLatin1String("PutOrderZw") && key != QLatin1String("ChangeStatus"))
        return;
    if (archiveChosenWarned())
        return;
    if (key == QLatin1String("PutOrderZw"))
        ReadOrderIntoWorkList();
    else
        ChangeOrderStatus();
}

// Reads the current row of rsOrders. It returns false without a current row and also when the row
// names no protocol file. In the latter case orderName has already been written, so the two
// outputs count only after true.
bool frmKVinout::selectedOrder(QString& protocol, QString& orderName) const
{
    if (!rsOrders || rsOrders->recordCount() == 0 || rsOrders->bof() || rsOrders->eof())
        return false;
    protocol = (*rsOrders)[orderoverview::kOrderfilename].textOrEmpty();
    orderName = (*rsOrders)[orderoverview::kOrderName].textOrEmpty();
    return !protocol.isEmpty();
}

// Replaces the content of the work list with the documents of the current order and prepares the
// copy page for them. It takes protocol and name from the row, but the send format from order,
// where ShowOrderDetail put it.
void frmKVinout::ReadOrderIntoWorkList()
{
    order.OrderMainAssembly.clear();
    try {
        QString protocol;
        QString orderName;
        if (!selectedOrder(protocol, orderName))
            return;
        if (!QFileInfo::exists(protocol)) {
            state_.ui->inform(QStringLiteral("Einlesen Versandauftrag"), kvinout_order_status::notInFolderText(protocol),
                              ui::Icon::Warning);
            return;
        }
        const int listed = workListRows();
        // The question appears only if rows would be lost, and the answer No leaves the work list
        // as it is. An empty list is filled without asking.
        if (listed > 0
            && state_.ui->message(ui::Box{
                   QStringLiteral("Eintrag Zwischentabelle"),
                   QStringLiteral("In der Zwischentabelle sind ") + QString::number(listed)
                       + QStringLiteral(" Dokumente eingtragen!") + kvinout_order_status::kCrLf + kvinout_order_status::kCrLf
                       + QStringLiteral("Vor Eintrag der Dokumente aus Auftrag ") + orderName
                       + QStringLiteral(" wird die Zwischentabelle gelöscht.") + kvinout_order_status::kCrLf + kvinout_order_status::kCrLf
                       + QStringLiteral("Möchten Sie fortfahren?"),
                   ui::Icon::Question, ui::Buttons::YesNo, 0})
                   == ui::Answer::No)
            return;
        // Has to come after the user's consent and before the first append, so that documents of
        // two orders do not mix.
        newWorkListInGrid();
        const std::optional<QStringList> lines = orderoverview::readProtocolLines(protocol);
        // Only an unreadable protocol is an error here. One that reads as empty goes on and ends
        // in the message about missing documents below, which names an empty order as a possible
        // cause.
        if (!lines)
            throw runtime::Error(kvinout_order_status::kPathFileAccessError, state_.ui->programName(),
                                 QStringLiteral("Fehler beim Zugriff auf Pfad/Datei"));
        const orderoverview::OrderDocuments documents = orderoverview::orderDocuments(
            *lines, orderoverview::isSolidEdgeKind(orderName, order.OrderSendFormat, Qt::CaseSensitive));
        order.OrderMainAssembly = documents.mainAssembly;
        // Each row gets the bare file name and the full path: "D:/teile/a.dft" is entered as
        // "a.dft" together with that path.
        for (const QString& path : documents.paths())
            worklist::appendWorkListRow(*state_.IntermediateTable, records::FileNameOfPath(path), path);
        ZwSpeicherInfoFinal();
        // Counts the rows of the work list itself rather than the protocol's documents, so the
        // message, the bar and Label[91] agree with what the list holds.
        const int rows = workListRows();
        if (rows == 0) {
            state_.ui->inform(QStringLiteral("Überprüfen Aufrag"),
                              QStringList{QStringLiteral("Es wurden keine Dokumente in die Zwischentabelle eingelesen!"),
                                          QString(), QStringLiteral("Überprüfen Sie den Auftrag."), QString(),
                                          QStringLiteral("Mögliche Ursache:"), QStringLiteral("- Auftrag ist leer."),
                                          QStringLiteral("- Auftrag wurde falsch editiert.")}
                                  .join(kvinout_order_status::kCrLf),
                              ui::Icon::Warning);
            return;
        }
        // The copy page now takes its documents from the work list, no longer from the order's own
        // list that ShowOrderDetail announces in the same label.
        Label[95]->setText(QStringLiteral("Es werden die in der Zwischentabelle eingetragenen Dokumente kopiert."));
        StatusBarDatei->setPanelText(1, QStringLiteral("Beginn 'Kopieren in Verzeichnis'"));
        StatusBarDatei->setPanelText(2, QString());
        // Enabled regardless of what examineOrderFolder decided. ShowOrderDetail is not misled by
        // this, since it reads the button only directly after that check has set it again.
        CmCreateSendTo->setEnabled(true);
        PrgBarCopy->setMinimum(0);
        // With 12 rows the bar runs from 0 to 12 and stands at 12.
        PrgBarCopy->setMaximum(rows);
        PrgBarCopy->setValue(rows);
        Label[91]->setText(QString::number(rows));
        ZwSpeicherInfoFinal();
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Einlesen Aufrag in Zwischentabelle"),
                             QStringLiteral("Fehler beim Einlesen des Auftrags in Zwischentabelle ") + kvinout_order_status::kCrLf
                                 + QStringLiteral("oder beim Ändern Status auf 'Erledigt'!"),
                             caught);
    }
}

// Decides between done and open, asks before a folder is lost and leaves the change itself to
// applyStatusChange. An exception thrown there is reported here together with its cause.
void frmKVinout::ChangeOrderStatus()
{
    // Nothing in this method enables the pages again; examineOrderFolder does so the next time an
    // open order is shown.
    SSTabCopySend->setEnabled(false);
    try {
        QString protocol;
        QString orderName;
        if (!selectedOrder(protocol, orderName))
            return;
        // Same path rule as in examineOrderFolder: the protocol's directory followed by the order
        // name.
        if (order.OrderFolder.isEmpty())
            order.OrderFolder = records::PathOfFile(protocol) + QLatin1Char('/') + orderName;
        if (!QFileInfo::exists(protocol)) {
            state_.ui->inform(QStringLiteral("Ändern Auftragsstatus"),
                              kvinout_order_status::notInFolderText(protocol) + kvinout_order_status::kCrLf + kvinout_order_status::kCrLf + QStringLiteral("Achtung:")
                                  + kvinout_order_status::kCrLf + QStringLiteral("Bei einem Versandauftrag kann der Empfänger der Dokumente nicht bei")
                                  + kvinout_order_status::kCrLf + QStringLiteral("den benutzerdef. Eigenschaften eingetragen werden."),
                              ui::Icon::Warning);
            return;
        }
        // The tick box and the chosen list decide together. Unticked on the open list means done,
        // and ticked on the done list means open again. Unticked on the done list explains the
        // tick box, and ticked on any other list does nothing.
        const bool reopen = ChStatusReset->isChecked();
        if (!reopen && OptOrderStatus[1]->isChecked()) {
            state_.ui->inform(QStringLiteral("Statusänderung"),
                              QStringLiteral("Der Status ist auf erledigt!") + kvinout_order_status::kCrLf + kvinout_order_status::kCrLf
                                  + QStringLiteral("Um den Status auf 'Offen' zu ändern muss das Kontrollkästchen") + kvinout_order_status::kCrLf
                                  + QStringLiteral("<Status zurücksetzen> markiert sein."),
                              ui::Icon::Warning);
            return;
        }
        if (reopen && !OptOrderStatus[1]->isChecked())
            return;
        // A folder matters only when the order is set done. Reopening deletes nothing, so it
        // neither looks for a folder nor asks.
        const bool folderExists = !reopen && QFileInfo(order.OrderFolder).isDir();
        if (folderExists
            && !state_.ui->askYesNo(QStringLiteral("Ändern Auftragsstatus"),
                               orderName + kvinout_order_status::kCrLf + kvinout_order_status::kCrLf + QStringLiteral("Zu diesem Auftrag wurde ein Verzeichnis angelegt!")
                                   + kvinout_order_status::kCrLf + kvinout_order_status::kCrLf
                                   + QStringLiteral("Bei Änderung des Status auf 'Erledigt' wird das Verzeichnis gelöscht.")
                                   + kvinout_order_status::kCrLf + kvinout_order_status::kCrLf + QStringLiteral("Möchten Sie fortfahren?")))
            return;
        // The user has agreed to the deletion whenever folderExists is true at this point.
        // applyStatusChange relies on that and does not ask again.
        applyStatusChange(protocol, !reopen, folderExists);
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Wechsel Auftragsstatus"),
                             runtime::withCause(QStringLiteral("Fehler beim Wechsel Auftragsstatus!"), runtime::causeOf(caught)),
                             caught);
    }
}

// Carries out a change that ChangeOrderStatus has already checked and confirmed. It throws on
// failure, so it has to run inside the caller's try block.
void frmKVinout::applyStatusChange(const QString& protocol, bool done, bool folderExisted)
{
    // Setting an order done passes 0 and true, reopening passes 1 and false. The folder path is
    // filled only if a folder was found, and an empty path names none to delete.
    const orderoverview::StatusRequest request{protocol,
                                               done ? 0 : 1,
                                               done,
                                               folderExisted ? order.OrderFolder : QString(),
                                               state_.OrderDirectory,
                                               runtime::Clock::now()};
    const orderoverview::StatusChange change = orderoverview::ChangeProtocolStatus(request);
    // Taken directly after the call, because any later library call may overwrite errno before the
    // error text is built from it.
    const int cause = errno;
    switch (change) {
    case orderoverview::StatusChange::Failed:
        throw runtime::systemError(kvinout_order_status::kPathFileAccessError, state_.ui->programName(),
                                   QStringLiteral("Fehler beim Zugriff auf Pfad/Datei"), cause);
    // The folder could not be deleted. The user is told, and the method returns without rebuilding
    // the overview or resetting the panels.
    case orderoverview::StatusChange::FolderKept:
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("Löschen Auftragsverzeichnis"), orderoverview::FolderKeptText(),
                          ui::Icon::Warning);
        return;
    case orderoverview::StatusChange::Changed:
        // The folder is gone, so the remembered path, the file count and everything displayed
        // about it go too. Without a deleted folder the panels keep their content.
        if (folderExisted) {
            order.OrderFolderFileCount = 0;
            order.OrderFolder.clear();
            resetOrderPanels();
            // These buttons and the two bars below are not covered by resetOrderPanels and have to
            // be reset separately.
            for (QPushButton* button : {CmDeleteFolder, CmMakeZip, CmDeleteZip})
                button->setEnabled(false);
            for (QProgressBar* bar : {PrgBarZip, PrgBarReceiver}) {
                bar->setMinimum(0);
                bar->setValue(0);
            }
        }
        break;
    // The panels are left alone, but the overview is still rebuilt so that the list shows the
    // present state of the orders.
    case orderoverview::StatusChange::ChangedMeanwhile:
        break;
    }
    // The rows left are nobody's choice: a further click waits for the user to choose one.
    BuildOrderOverview(OrderFileCount, false);
}
