// The order overview of frmKVinout's orders tab: collecting the protocols, building
// rsOrders for the state chosen, its grid and toolbar.

#include "quandor/shell/frmKVinout.h"

#include "common/orders/OrderFileLists.h"
#include "common/orders/OrderFolderFailure.h"
#include "common/orders/OrderPaths.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "quandor/import/RunReports.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"

#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace kvinout_orders {

// Toolbar buttons count from 1, entries from 0: button 2 of tbrOrder looks up entry 1,
// "ViewOrder". The order of the keys must follow the order of the buttons, and at() throws for a
// button without a key.
const std::array<QString, 2> kOrderKeys{QStringLiteral("Refresh"), QStringLiteral("ViewOrder")};
const std::array<QString, 2> kStatusKeys{QStringLiteral("PutOrderZw"), QStringLiteral("ChangeStatus")};

}  // namespace kvinout_orders

// The lambdas capture this, so the hooks may be called only while the window lives.
// OfflineOrderCount answers 0 as long as rsPlotAuftrag is null, and BuildOrderOverview leaves
// firstRowChosen to its declared default.
void frmKVinout::useOrderProcedures()
{
    hooks.CreatePlotOrderRecordset = [this] { CreatePlotOrderRecordset(); };
    hooks.ReadOfflineOrders = [this](const QString& folder) { ReadOfflineOrders(folder); };
    hooks.ChOrderArchiveClick = [this] { ChOrderArchive_Click(); };
    hooks.OfflineOrderCount = [this] { return rsPlotAuftrag ? rsPlotAuftrag->recordCount() : 0; };
    hooks.CollectOrderFiles = [this](const QString& folder, int& count) { CollectOrderFiles(folder, count); };
    hooks.BuildOrderOverview = [this](int count) { BuildOrderOverview(count); };
    hooks.OptOrderStatusClick = [this](int option) { OptOrderStatus_Click(option); };
    hooks.SelectOrderFromFileList = [this] { SelectOrderFromFileList(); };
}

void frmKVinout::connectOrderHandlers()
{
    ordersModel_ = new db::RecordsetTableModel(this);
    ordersModel_->setColumns({{orderoverview::kSendToDatum, QStringLiteral("Datum/Uhrzeit")},
                              {orderoverview::kOrderName, QStringLiteral("Kopier-/Versandauftrag")},
                              {orderoverview::kOrderStatus, QStringLiteral("Status")},
                              {orderoverview::kOrderfilename, QStringLiteral("Pfad- u. Dateiname")}});
    DGOrders->setModel(ordersModel_);
    // The dates, names and states take the width they need; the paths take the rest.
    ui::fitColumnsToValues(*DGOrders, ui::ColumnWidths::Fit, ui::columnsButLast());
    for (size_t i = 0; i < OptOrderStatus.size(); ++i)
        connect(OptOrderStatus[i], &QRadioButton::toggled, this, [this, i](bool on) {
            // A change of option toggles two buttons, one off and one on. Taking just the one
            // switched on runs the handler once: going from the first to the second button gives
            // one call, with option 1.
            if (on && !state_.SuppressOrderStatusClick)
                hooks.OptOrderStatusClick(int(i));
        });
    connect(ChStatusReset, &QCheckBox::toggled, this, &frmKVinout::ChStatusReset_Click);
    connect(tbrOrder, &ui::ToolBar::buttonClicked, this,
            [this](int index) { tbrOrder_ButtonClick(kvinout_orders::kOrderKeys.at(size_t(index - 1))); });
    connect(tbrStatusOrder, &ui::ToolBar::buttonClicked, this, [this](int index) {
        StatusCommand.run([this, index] { tbrStatusOrder_ButtonClick(kvinout_orders::kStatusKeys.at(size_t(index - 1))); });
    });
    connect(DGOrders, &QTableView::clicked, this, [this] { ShowOrderDetail(); });
    connect(DGOrders, &QTableView::doubleClicked, this, &frmKVinout::DGOrders_DblClick);
}

// The archive button is asked first, then the done button. Open is the answer for whatever is
// left, so also when no button is checked.
orderoverview::OrderState frmKVinout::chosenOrderState() const
{
    if (OptOrderStatus[2]->isChecked())
        return orderoverview::OrderState::Archive;
    return OptOrderStatus[1]->isChecked() ? orderoverview::OrderState::Done : orderoverview::OrderState::Open;
}

// count is carried through a qsizetype because the collecting routine takes that type. The file
// pattern is read from FileOrders, so a caller sets it beforehand. Unreadable folders are gathered
// during the walk and told after it, which makes one box of them instead of one per folder.
void frmKVinout::CollectOrderFiles(const QString& folder, int& count)
{
    qsizetype collected = count;
    const bool enterArchive = OptOrderStatus[2]->isChecked() || ChOrderArchive->isChecked();
    orders::UnreadFolders unread;
    orders::CollectOrderFiles(folder, OrderFileList, collected, unread.noter(), enterArchive, FileOrders->pattern());
    count = int(collected);
    reportUnreadFolders(unread);
}

// The warning names the order directory itself, also when the walk began in its archive folder.
void frmKVinout::reportUnreadFolders(const orders::UnreadFolders& unread)
{
    tellFolderWarning(orders::unreadFoldersWarning(state_.ui->programName(), orders::Program::Quandor,
                                                   orders::OrderFileRoutine::Collect,
                                                   QDir::toNativeSeparators(state_.OrderDirectory), unread));
}

void frmKVinout::tellFolderWarning(const std::optional<orders::OrderFolderWarning>& warning)
{
    if (!warning)
        return;
    // One box, and the same words in the event protocol.
    state_.ui->focus(this);
    dbimport::ReportStepFailure(state_.events, warning->title, warning->text, std::nullopt,
                                dbimport::WarningBox::Always);
}

// The new recordset is filled completely before the shown one is touched. If filling throws, the
// grid, its binder and rsOrders still belong together, though the panels are already reset.
void frmKVinout::BuildOrderOverview(int count, bool firstRowChosen)
{
    try {
        resetOrderPanels();
        std::unique_ptr<db::Recordset> built = orderoverview::newOrderOverview();
        const orderoverview::LoginFilter login{ChRechnerAnwender->isChecked(), state_.ComputerName, state_.UserName};
        // While this is set, currentChanged does not fill the detail, so the cursor moves below
        // pass unnoticed and ShowOrderDetail runs once at the end. Both ways out of the function
        // have to clear it.
        OrderListBusy = true;
        orderoverview::fillOrderOverview(*built, OrderFileList, count, chosenOrderState(), login);
        // Binder and model refer to the old recordset, which the assignment to rsOrders destroys,
        // so both let go of it first. The pointer is nulled because a throw before the new binder
        // exists would otherwise make the next rebuild delete it twice.
        delete ordersBinder_;
        ordersBinder_ = nullptr;
        ordersModel_->setRecordset(nullptr);
        rsOrders = std::move(built);
        connect(rsOrders.get(), &db::Recordset::currentChanged, this, [this] {
            if (!OrderListBusy)
                ShowOrderDetail();
        });
        ordersModel_->setRecordset(rsOrders.get());
        // The binder has to exist before the cursor is moved, so that the grid's highlight can
        // follow the moves.
        ordersBinder_ = new db::RecordsetBinder(DGOrders->selectionModel(), rsOrders.get(), this);
        const int rows = rsOrders->recordCount();
        if (rows > 0) {
            rsOrders->moveFirst();
            // One step back from the first record leaves the cursor before the list: bof() is true
            // and no row is current, while recordCount() stays, say, 3.
            if (!firstRowChosen)
                rsOrders->movePrevious();
        }
        OrderListBusy = false;
        Label[90]->setText(QString::number(rows));
        if (rows > 0 && firstRowChosen) {
            ShowOrderDetail();
        } else {
            // Nothing chosen: no order is what the copy, zip, mail and receiver pages act on.
            order = {};
            Label[83]->clear();
        }
    } catch (const std::exception& caught) {
        OrderListBusy = false;
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Auftragsübersicht"),
                             QStringLiteral("Fehler beim Zusammenstellen der Auftragsübersicht!"), caught);
    }
}

// Pattern, count and list are reset before collecting: the collecting reads the pattern and starts
// from the count, and files left from the last run would be listed again.
void frmKVinout::collectAndBuild()
{
    FileOrders->setPattern(QStringLiteral("*.txt"));
    OrderFileCount = 0;
    OrderFileList.clear();
    const QString start = OptOrderStatus[2]->isChecked()
                              ? QDir(state_.OrderDirectory).filePath(QStringLiteral("Auftragsarchiv"))
                              : state_.OrderDirectory;
    CollectOrderFiles(start, OrderFileCount);
    BuildOrderOverview(OrderFileCount);
}

// Options 0, 1 and 2 are open, done and archive. The copy and send pages are closed first and
// reopened just for open orders with at least one row, so an exception leaves them closed. The
// list itself follows the checked button, not option, so the two must agree.
void frmKVinout::OptOrderStatus_Click(int option)
{
    if (state_.SuppressOrderStatusClick)
        return;
    try {
        SSTabCopySend->setEnabled(false);
        ChStatusReset->setEnabled(option == 1);
        // Unticking also runs ChStatusReset_Click, which puts caption and picture of the status
        // button back to 'Erledigt'.
        if (option != 1)
            ChStatusReset->setChecked(false);
        collectAndBuild();
        if (option == 0 && rsOrders && rsOrders->recordCount() > 0)
            SSTabCopySend->setEnabled(true);
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Wechsel des Auftragsfilters"),
                             QStringLiteral("Fehler beim Wechseln des Filters, welche Aufträge angezeigt werden!"),
                             caught);
    }
}

void frmKVinout::tbrOrder_ButtonClick(const QString& key)
{
    if (key == QLatin1String("Refresh"))
        collectAndBuild();
    else if (key == QLatin1String("ViewOrder"))
        DGOrders_DblClick();
}

// Button 2 shows the status that pressing it will set, not the one the listed orders have.
void frmKVinout::ChStatusReset_Click()
{
    const bool reopen = ChStatusReset->isChecked();
    tbrStatusOrder->setCaption(2, reopen ? QStringLiteral("Status auf 'Offen'") : QStringLiteral("Status auf 'Erledigt'"));
    tbrStatusOrder->setButtonIcon(2, commandPictures().icon(reopen ? 22 : 12));
}

void frmKVinout::DGOrders_DblClick()
{
    // Having rows is not enough: after a rebuild without a chosen row the cursor stands at bof(),
    // and there is no record whose file name could be read. The toolbar's "ViewOrder" comes here
    // too, without any row having been clicked.
    if (!rsOrders || rsOrders->recordCount() == 0 || rsOrders->bof() || rsOrders->eof())
        return;
    const QString path = (*rsOrders)[orderoverview::kOrderfilename].textOrEmpty();
    // Only protocols of the order directory are opened.
    if (orders::liesBelow(path, state_.OrderDirectory) || !QFileInfo::exists(path))
        StartAssociatedApplication(path);
}
