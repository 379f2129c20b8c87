/*
 * Drives the order overview: it lists protocol files, filters them into a recordset by the view's
 * ticks, and shows the detail of the current row. Handlers end in BuildOrderOverview, which fills
 * a new recordset, hands it to bind and then refreshes heading, detail and count. Changing the
 * kind filter reads the folders again, while changing the status view reuses the lists kept in
 * lists_. MuteOrderFilters and OrderListBusy hold back handlers while the code itself changes the
 * filters or the recordset. Marking an order done rewrites its protocol and rebuilds the overview.
 */
#include "common/ordermanager/OrderManager.h"

#include "common/orders/Address.h"
#include "common/orders/AddressTable.h"
#include "common/orders/OrderClaims.h"
#include "common/orders/OrderFiles.h"
#include "common/orders/OrderFolderFailure.h"
#include "common/orders/OrderPaths.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/os/FilePresence.h"
#include "platform/os/OpenFolder.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>

namespace ordermanager {

namespace order_manager {

    QString fieldText(db::Recordset& rs, const char* name)
    {
        return rs.field(QString::fromLatin1(name)).textOrEmpty();
    }

}  // namespace order_manager

OrderManager::OrderManager(orders::OrderContext context, OrderLists& lists, OrderManagerView& view, QObject* parent)
    : QObject(parent), context_(context), profile_(profileFor(context.program)), lists_(lists), view_(view)
{
}

OrderManager::~OrderManager() = default;

QString OrderManager::who() const
{
    return context_.ComputerName + QLatin1Char('/') + context_.UserName;
}

// The slash makes two folder levels: computer "R1" and user "anna" give "R1/anna" below the order
// directory.
QString OrderManager::userFolder() const
{
    return QDir(context_.OrderDirectory).filePath(context_.ComputerName + QLatin1Char('/') + context_.UserName);
}

// Takes the filters as they stand at the call: ticks 0 and 1 choose the groups, tick 2 all users.
// The claimed names are read from the order directory anew each time, so a rebuild from an old
// list still sees current claims.
OverviewView OrderManager::overviewView() const
{
    OverviewView view;
    view.groups = {view_.kindTicked(0), view_.kindTicked(1)};
    view.allUsers = view_.kindTicked(2);
    view.openView = view_.openViewSelected();
    view.ComputerName = context_.ComputerName;
    view.UserName = context_.UserName;
    view.claimed = orders::runningReleasedNames(context_.OrderDirectory);
    return view;
}

// With tick 2 set the form has no influence, since the all-orders heading is the same for open and
// done orders.
QString OrderManager::headingByView(Form form) const
{
    if (view_.kindTicked(2))
        return QStringLiteral("    Alle Aufträge (es kann nicht gelöscht/archiviert werden).");
    return (form == Form::Deletion ? QStringLiteral("    Offene Aufträge ") : QStringLiteral("    Erledigte Aufträge "))
           + who();
}

QString OrderManager::headingByView() const
{
    return headingByView(view_.openViewSelected() ? Form::Deletion : Form::Archive);
}

void OrderManager::clearDetail()
{
    view_.setDetailHeading(QString());
    for (int i = 0; i <= 10; ++i)
        view_.setAddress(i, QString());
}

// Buttons 4 and 6 change their meaning with the status view: they offer deletion for open orders
// and archiving for done ones. Call this after each change of that view, or the captions no longer
// match the rows.
void OrderManager::showListButtons()
{
    if (view_.openViewSelected()) {
        view_.setListButton(4, QStringLiteral("Alle löschen"), profile_.openAllImage);
        view_.setListButton(6, QStringLiteral("Zeile löschen"), profile_.openRowImage);
    } else {
        view_.setListButton(4, QStringLiteral("Alle archiv."), profile_.doneAllImage);
        view_.setListButton(6, QStringLiteral("Zeile archiv."), profile_.doneRowImage);
    }
}

// List and count are separate values and are reset together. Folders that could not be read are
// gathered during the search and reported once at the end, so the readable ones still get listed.
void OrderManager::collectAllOrders()
{
    lists_.AllOrderFileList.clear();
    lists_.AllOrderFileCount = 0;
    orders::UnreadFolders unread;
    orders::CollectOrderFiles(context_.OrderDirectory, lists_.AllOrderFileList, lists_.AllOrderFileCount, unread.noter());
    orders::ReportUnreadFolders(context_.ui, context_.focusWindow, context_.program, orders::OrderFileRoutine::Collect,
                                QDir::toNativeSeparators(context_.OrderDirectory), unread);
}

// The listing runs in either case; buildsWithoutList only turns its failure into success, and the
// caller then builds from whatever the list holds.
bool OrderManager::listUserFolder()
{
    lists_.UserOrderFileList.clear();
    return orders::ListOrderFiles(context_, lists_.UserOrderFileList) || profile_.buildsWithoutList;
}

bool OrderManager::OpenOrders()
{
    // Such a profile goes on after a failed listing, so entries of an earlier call are removed
    // first.
    if (profile_.buildsWithoutList)
        lists_.UserOrderFileList.clear();
    if (!orders::ListOrderFiles(context_, lists_.UserOrderFileList) && !profile_.buildsWithoutList)
        return false;
    // Setting the ticks from code can trigger the click handlers. Muted, they return at once;
    // otherwise they could rebuild the overview from half-set filters.
    MuteOrderFilters = true;
    view_.setKindTicked(0, true);
    view_.setKindTicked(1, true);
    view_.setKindTicked(2, false);
    view_.selectOpenView(true);
    MuteOrderFilters = false;
    view_.setHeading(headingByView(Form::Deletion));
    showListButtons();
    view_.setListButtonsEnabled(true);
    BuildOrderOverview(lists_.UserOrderFileList, lists_.UserOrderFileList.size());
    return true;
}

// Takes ownership of orders, which must not be null. The view lets go of the old recordset first,
// because the move assignment destroys it.
void OrderManager::bind(std::unique_ptr<db::Recordset> orders)
{
    view_.bindOrders(nullptr);
    rsOrders_ = std::move(orders);
    // The connection ends with the recordset, so nothing has to be disconnected at the next bind.
    // Row changes are ignored while either flag is set.
    connect(rsOrders_.get(), &db::Recordset::currentChanged, this, [this] {
        if (!OrderListBusy && !OrderRowRemoving)
            ShowOrderDetail(false);
    });
    view_.bindOrders(rsOrders_.get());
}

void OrderManager::BuildOrderOverview(const orders::OrderFileList& list, qsizetype count)
{
    try {
        // Filling happens on a separate recordset, so an exception there leaves the one on display
        // in place.
        std::unique_ptr<db::Recordset> built = newOrderOverview();
        OrderListBusy = true;
        fillOrderOverview(*built, list, count, profile_, overviewView());
        bind(std::move(built));
        OrderListBusy = false;
        const int rows = rsOrders_->recordCount();
        if (rows > 0) {
            rsOrders_->moveFirst();
            // Called directly because row changes during bind were ignored, and the detail must
            // not depend on moveFirst reporting a change.
            ShowOrderDetail(false);
        } else {
            view_.setHeading(headingByView());
            clearDetail();
        }
        view_.setCount(QString::number(rows));
    } catch (const std::exception& caught) {
        // If the flag stayed set after an exception, the detail would no longer follow the chosen
        // row.
        OrderListBusy = false;
        startup::reportFailure(context_.ui, context_.focusWindow, QStringLiteral("Auftragsübersicht"),
                               QStringLiteral("Fehler beim Zusammenstellen der Auftragsübersicht!"), caught);
    }
}

// Rebuilds without listing the folders again, so files added since the last listing do not appear.
void OrderManager::buildFromLastList()
{
    if (view_.kindTicked(2))
        BuildOrderOverview(lists_.AllOrderFileList, lists_.AllOrderFileCount);
    else
        BuildOrderOverview(lists_.UserOrderFileList, lists_.UserOrderFileList.size());
}

// Lists the chosen scope from disk again before building. When the user's folder cannot be listed
// and the profile insists on a list, it stops before the build. Bulk and row buttons are enabled
// only outside the all-orders scope, as the heading tells the user.
void OrderManager::ChPlotVersand_Click()
{
    if (MuteOrderFilters)
        return;
    try {
        view_.setHeading(headingByView());
        clearDetail();
        if (view_.kindTicked(2)) {
            collectAllOrders();
            BuildOrderOverview(lists_.AllOrderFileList, lists_.AllOrderFileCount);
        } else {
            if (!listUserFolder())
                return;
            BuildOrderOverview(lists_.UserOrderFileList, lists_.UserOrderFileList.size());
        }
        view_.setHeading(headingByView());
        view_.setListButtonsEnabled(!view_.kindTicked(2));
    } catch (const std::exception& caught) {
        startup::reportFailure(context_.ui, context_.focusWindow, QStringLiteral("Auswahl Auftragstatus"),
                               QStringLiteral("Fehler bei der Auswahl des Auftragsstatus!"), caught);
    }
}

// Only the status filter changed, so the lists already gathered are filtered again.
void OrderManager::OptOrderStatus_Click()
{
    if (MuteOrderFilters)
        return;
    try {
        clearDetail();
        view_.setHeading(headingByView());
        showListButtons();
        buildFromLastList();
    } catch (const std::exception& caught) {
        startup::reportFailure(context_.ui, context_.focusWindow, QStringLiteral("Auftragstabelle nach Status"),
                               QStringLiteral("Fehler beim Filtern der Auftragstabelle nach Status!"), caught);
    }
}

// Fills the detail from the current row; offerDone additionally asks whether an open order is to
// be marked done. The currentChanged handler passes false, so moving through the rows never asks.
void OrderManager::ShowOrderDetail(bool offerDone)
{
    try {
        db::Recordset* rs = rsOrders_.get();
        // No order chosen: the detail shows none.
        if (!rs || rs->recordCount() < 1 || rs->bof() || rs->eof()) {
            clearDetail();
            return;
        }
        using order_manager::fieldText;
        const QString name = fieldText(*rs, kOrderName);
        const QString path = fieldText(*rs, kOrderfilename);
        const QString recipient = fieldText(*rs, kOrderPlotSendTo);
        const QString typeOn = fieldText(*rs, kOrderSendTypeOn);
        const QString typeIn = fieldText(*rs, kOrderSendTypeIN);
        view_.setHeading(headingByView());
        view_.setDetailHeading(recipient);
        for (int i = 0; i <= 10; ++i) {
            // Slot 9 is touched only for profiles that write the e-mail caption below.
            if (i != 9 || profile_.writesEMailCaption)
                view_.setAddress(i, QString());
        }
        // Without a recipient the heading and address stay empty, and the order is not offered as
        // done either.
        if (recipient.isEmpty())
            return;
        view_.setDetailHeading(recipient + QStringLiteral(" vom ") + stampTextOfName(name));
        orders::Address address;
        // In-house orders need no address lookup; the recipient goes to slot 2, where the person
        // stands for other orders.
        if (typeIn == u"Inhaus") {
            view_.setAddress(0, QStringLiteral("Inhaus"));
            view_.setAddress(2, recipient);
        } else if (orders::GetAdressdaten(context_, recipient, address)) {
            view_.setAddress(0, address.Firma);
            view_.setAddress(1, address.Firma2);
            // The spaces are added even around empty parts, so a missing first name leaves two
            // spaces in a row.
            QString person = address.AnredeAdresse + QLatin1Char(' ') + address.Vorname + QLatin1Char(' ') + address.Nachname;
            if (!address.Abteilung.isEmpty())
                person += QStringLiteral(" Abt. ") + address.Abteilung;
            view_.setAddress(2, person);
            view_.setAddress(3, address.Strasse);
            view_.setAddress(4, address.StrPlz + QLatin1Char(' ') + address.Ort);
            view_.setAddress(5, QStringLiteral("Tel.   ") + address.Telefon);
            view_.setAddress(6, QStringLiteral("Direkt ") + address.Direkt);
            view_.setAddress(7, QStringLiteral("Fax    ") + address.Fax);
            view_.setAddress(8, address.EMail);
            if (profile_.writesEMailCaption)
                view_.setAddress(9, QStringLiteral("E-Mail"));
        } else {
            view_.setAddress(0, profile_.unknownRecipient);
            view_.setAddress(2, recipient);
        }
        // For example, "KVP" and "Inhaus" give " KVP/Inhaus".
        view_.setAddress(10, QLatin1Char(' ') + typeOn + QLatin1Char('/') + typeIn);
        // This must stay the last step: SetOrderDone can rebuild the overview, which destroys the
        // recordset rs points to. Name and path are local copies and outlive it.
        if (offerDone && view_.openViewSelected())
            SetOrderDone(name, path);
    } catch (const std::exception& caught) {
        startup::reportFailure(context_.ui, context_.focusWindow, QStringLiteral("Verwalten der Plot- und Versandaufträge"),
                               QStringLiteral("Fehler bei Auswahl eines Plot- oder Versandauftrages!"), caught);
    }
}

// Asks whether an open order is to be marked done and, on Yes, rewrites its protocol. The checks
// before the question return silently. The time is taken on entry, so the protocol records when
// the question came up, not when it was answered.
void OrderManager::SetOrderDone(const QString& orderName, const QString& orderFileName)
{
    const QDateTime when = runtime::Clock::now();
    const QString extension = profile_.doneExtension(orderName);
    if (extension.isEmpty())
        return;
    // Only protocols in the order directory are rewritten, whatever a list holds.
    if (!orders::liesBelow(orderFileName, context_.OrderDirectory))
        return;
    const std::optional<OrderHeader> header = readOrderHeader(orderFileName);
    // Only this computer's and user's own orders are offered, in either scope.
    if (!header || header->line.isEmpty() || !runtime::equalsNoCase(header->field(1), context_.ComputerName)
        || !runtime::equalsNoCase(header->field(2), context_.UserName))
        return;
    // Replaces the last three characters and keeps the dot: "PlotKVP071203154512.txt" with the
    // extension "abc" becomes "PlotKVP071203154512.abc". The name needs at least three characters.
    const QString offlineName = orderName.chopped(3) + extension;
    const QString offlinePath = QDir(context_.OrderDirectory).filePath(offlineName);
    // A claimed order is being executed; one whose folder cannot be read may be.
    if (os::presenceAt(offlinePath) != os::Presence::Gone
        || orders::claimedReleasedNames(context_.OrderDirectory).contains(runtime::upper(offlineName)))
        return;
    BoxInput input;
    input.name = offlineName;
    input.path = offlinePath;
    context_.ui.focus(context_.focusWindow);
    if (context_.ui.message(ui::Box{profile_.doneQuestion.title(input), profile_.doneQuestion.text(input),
                                    ui::Icon::Question, ui::Buttons::YesNo, 0})
        != ui::Answer::Yes)
        return;
    // The file can change while the question is open, so the header is read again. The last
    // character of its line is the status; if that differs now, nothing is written and only the
    // overview is rebuilt. Both lines are known to be non-empty before back() is called.
    const std::optional<OrderHeader> again = readOrderHeader(orderFileName);
    if (again && !again->line.isEmpty() && again->line.back() == header->line.back()) {
        // The protocol's folder is reached from the order directory without a link.
        const os::PathParts parts = os::splitPath(orderFileName);
        if (!orders::RewriteOrderStatus(os::openFolderFrom(context_.OrderDirectory, parts.folder), parts.name,
                                        orders::kStatusDone, orders::DoneStatusLines(when))) {
            // errno is saved at once, since later calls may overwrite it before the message is put
            // together.
            const int cause = errno;
            startup::reportFailure(context_.ui, context_.focusWindow, profile_.doneFailure.title(input),
                                   runtime::withCause(profile_.doneFailure.text(input), cause),
                                   runtime::systemError(75, context_.ui.programName(),
                                                        QStringLiteral("Pfad-/Dateizugriffsfehler: ") + orderFileName,
                                                        cause));
            return;
        }
    }
    buildFromLastList();
}

// Opens the protocol of the current row as a document. A missing file, or a path that is a folder,
// gets its own message before the attempt, so the second message is left for files that exist but
// could not be opened.
void OrderManager::CmBearbeitenOrder_Click()
{
    db::Recordset* rs = rsOrders_.get();
    if (!rs || rs->recordCount() < 1 || rs->bof() || rs->eof())
        return;
    BoxInput input;
    input.path = order_manager::fieldText(*rs, kOrderfilename);
    if (!QFileInfo(input.path).isFile()) {
        context_.ui.focus(context_.focusWindow);
        context_.ui.inform(profile_.openMissing.title(input), profile_.openMissing.text(input), ui::Icon::Warning);
        return;
    }
    context_.ui.setBusy(true);
    const bool opened = context_.ui.openDocument(input.path);
    context_.ui.setBusy(false);
    if (!opened) {
        context_.ui.focus(context_.focusWindow);
        context_.ui.inform(profile_.openFailure.title(input), profile_.openFailure.text(input), ui::Icon::Warning);
    }
}

}  // namespace ordermanager
