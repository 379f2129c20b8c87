// The toolbar of the order manager: rebuild, delete and archive (all listed orders or the
// chosen one) and leave. Every file step checks its own result and answers a failure as
// the program's plan says.

#include "common/ordermanager/OrderManager.h"

#include "common/orders/OrderClaims.h"
#include "common/orders/OrderFiles.h"
#include "common/orders/OrderPaths.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace ordermanager {

// The files of one listed order.
struct OrderManager::Row {
    QString name;        // OrderName
    QString protocol;    // Orderfilename
    QString recipient;   // OrderPlotSendTo
    QString sendTypeOn;  // OrderSendTypeOn
    QString folderName;  // the order number
    QString offline;     // the offline copy of the kinds SEP, KVP, KVT; empty for others
    QString zip;         // the zip beside the protocol
    QString folder;      // the order folder beside the protocol
    QString monthFolder, recipientFolder, target;  // the archive; target empty when refused
};

namespace order_actions {

    bool isOfflineKind(const QString& sendTypeOn)
    {
        return sendTypeOn == u"SEP" || sendTypeOn == u"KVP" || sendTypeOn == u"KVT";
    }

    bool appliesTo(StepKinds kinds, const QString& name, const QString& sendTypeOn)
    {
        switch (kinds) {
        case StepKinds::All:
            return true;
        case StepKinds::Offline:
            return isOfflineKind(sendTypeOn);
        case StepKinds::NotOffline:
            return !isOfflineKind(sendTypeOn);
        case StepKinds::NotMail:
            return !name.startsWith(QStringLiteral("E-MailE"));
        }
        return true;
    }

    // The order folder beside the protocol: the folder of that name, or the one whose name
    // differs from it only in case (the folder count ignores case, so the deletion does too).
    QString orderFolderOf(const QString& protocol, const QString& folderName)
    {
        const QFileInfo info(protocol);
        const QDir dir = info.dir();
        if (QFileInfo(dir.filePath(folderName)).isDir())
            return dir.filePath(folderName);
        for (const QString& entry : os::listFolder(dir.path()).folders) {
            if (entry.compare(folderName, Qt::CaseInsensitive) == 0)
                return dir.filePath(entry);
        }
        return dir.filePath(folderName);
    }

    // Deletes the file at path (a link as a link), reached from the order directory without
    // a link; true when nothing stands there afterwards. A folder under that name stays.
    bool removeFileUnder(const QString& orderDirectory, const QString& path)
    {
        const os::PathParts parts = os::splitPath(path);
        return os::openFolderFrom(orderDirectory, parts.folder).removeFile(parts.name);
    }

    // The order directory to make the archive's folders in, judged now; not open, so that
    // nothing is made, where it is missing or lacks its mark (a share that is away).
    os::OpenFolder writableOrderDirectory(const orders::OrderContext& context)
    {
        try {
            return orders::OpenOrderDirectoryToWrite(context);
        } catch (const runtime::Error&) {
            return {};
        }
    }

    // Moves the protocol into the archive's month and recipient folders, made before and
    // reached from the order directory without a link, never replacing an entry there.
    bool moveIntoArchive(const QString& orderDirectory, const QString& protocol, const QString& recipientFolder)
    {
        if (!os::isPathUnder(orderDirectory, recipientFolder))
            return false;
        const os::PathParts parts = os::splitPath(protocol);
        const os::OpenFolder from = os::openFolderFrom(orderDirectory, parts.folder);
        const os::OpenFolder target = os::OpenFolder::openRoot(orderDirectory)
                                          .openFolder(QDir(orderDirectory).relativeFilePath(recipientFolder));
        return target.isOpen() && from.rename(parts.name, target, parts.name) == os::WriteOutcome::Done;
    }

    // Whether anything stands at path, a link included, looked at from the order directory.
    bool existsOnDisk(const QString& orderDirectory, const QString& path)
    {
        const os::PathParts parts = os::splitPath(path);
        return os::openFolderFrom(orderDirectory, parts.folder).kind(parts.name) != os::EntryKind::Missing;
    }

    // A folder or a link in its place: both go with the order (the link as a link).
    bool folderOnDisk(const QString& path)
    {
        const QFileInfo info(path);
        return info.isDir() || info.isSymLink();
    }

}  // namespace order_actions

OrderManager::Row OrderManager::rowOf(db::Recordset& rs) const
{
    Row row;
    row.name = rs.field(QString::fromLatin1(kOrderName)).textOrEmpty();
    row.protocol = rs.field(QString::fromLatin1(kOrderfilename)).textOrEmpty();
    row.recipient = rs.field(QString::fromLatin1(kOrderPlotSendTo)).textOrEmpty();
    row.sendTypeOn = rs.field(QString::fromLatin1(kOrderSendTypeOn)).textOrEmpty();
    row.folderName = row.name.chopped(std::min<qsizetype>(4, row.name.size()));
    if (order_actions::isOfflineKind(row.sendTypeOn))
        row.offline = QDir(context_.OrderDirectory)
                          .filePath(row.name.chopped(std::min<qsizetype>(3, row.name.size())) + row.sendTypeOn.toLower());
    row.zip = row.protocol.chopped(std::min<qsizetype>(3, row.protocol.size())) + QStringLiteral("zip");
    row.folder = order_actions::orderFolderOf(row.protocol, QFileInfo(row.protocol).fileName().chopped(
                                                                  std::min<qsizetype>(4, QFileInfo(row.protocol).fileName().size())));
    const QString archive = QDir(context_.OrderDirectory).filePath(QStringLiteral("Auftragsarchiv"));
    const QString month = row.name.right(16).left(4);
    row.monthFolder = QDir(archive).filePath(month);
    row.recipientFolder = QDir(row.monthFolder).filePath(row.recipient);
    const QString target = QDir(row.recipientFolder).filePath(row.name);
    // The recipient and the month come from the protocol: each must be one folder name,
    // and the protocol must land inside the archive, which must lie in the order directory.
    if (orders::isSinglePathComponent(month) && orders::isSinglePathComponent(row.recipient)
        && orders::isSinglePathComponent(row.name) && orders::liesBelow(target, archive)
        && orders::liesBelow(target, context_.OrderDirectory))
        row.target = target;
    return row;
}

void OrderManager::TlbOrders_ButtonClick(const QString& caption)
{
    try {
        if (caption == u"     Neuaufbau")
            RebuildOrderList();
        else if (caption == u"Alle löschen")
            runBulk(profile_.deleteAll, Form::Deletion);
        else if (caption == u"Zeile löschen")
            runRow(profile_.deleteRow, Form::Deletion);
        else if (caption == u"Alle archiv.")
            runBulk(profile_.archiveAll, Form::Archive);
        else if (caption == u"Zeile archiv.")
            runRow(profile_.archiveRow, Form::Archive);
        else if (caption == u"Verlassen")
            view_.leave();
    } catch (const std::exception& caught) {
        OrderListBusy = false;
        OrderRowRemoving = false;
        startup::reportFailure(context_.ui, context_.focusWindow, QStringLiteral("Zusammenstellung der Plot- u. Versandaufträge"),
                               QStringLiteral("Fehler bei der Bearbeitung der Plot- und Versandaufträge!"), caught);
    }
}

void OrderManager::RebuildOrderList()
{
    if (view_.kindTicked(2)) {
        collectAllOrders();
        BuildOrderOverview(lists_.AllOrderFileList, lists_.AllOrderFileCount);
    } else if (listUserFolder()) {
        BuildOrderOverview(lists_.UserOrderFileList, lists_.UserOrderFileList.size());
    }
}

bool OrderManager::ask(const ActionBox& box, const BoxInput& input, QString& lastTitle)
{
    lastTitle = box.title(input);
    context_.ui.focus(context_.focusWindow);
    return context_.ui.message(ui::Box{lastTitle, box.text(input), profile_.confirmIcon, ui::Buttons::OkCancel, 0})
           == ui::Answer::Ok;
}

int OrderManager::CountOrderFolders()
{
    const QStringList folders = os::listFolder(userFolder()).folders;
    int count = 0;
    OrderListBusy = true;
    for (rsOrders_->moveFirst(); !rsOrders_->eof(); rsOrders_->moveNext()) {
        const QString name = rsOrders_->field(QString::fromLatin1(kOrderName)).textOrEmpty();
        const QString folderName = name.chopped(std::min<qsizetype>(4, name.size()));
        for (const QString& folder : folders) {
            if (folder.compare(folderName, Qt::CaseInsensitive) == 0)
                ++count;
        }
    }
    OrderListBusy = false;
    return count;
}

void OrderManager::ShowEmptyOrderList()
{
    bind(newOrderOverview());
    view_.setCount(QStringLiteral("0"));
}

void OrderManager::leaveNoRowChosen()
{
    if (rsOrders_ && rsOrders_->recordCount() > 0) {
        OrderListBusy = true;
        rsOrders_->moveFirst();
        rsOrders_->movePrevious();
        OrderListBusy = false;
    }
    clearDetail();
}

void OrderManager::RefreshOrderHeader(Form form)
{
    leaveNoRowChosen();
    OrderRowRemoving = false;
    view_.setCount(QString::number(rsOrders_->recordCount()));
    view_.setHeading(headingByView(form));
}

void OrderManager::runBulk(const ActionPlan& plan, Form form)
{
    if (!rsOrders_ || rsOrders_->recordCount() < 1 || (rsOrders_->bof() && rsOrders_->eof()))
        return;
    BoxInput input;
    input.who = who();
    input.statusWord = view_.openViewSelected() ? QStringLiteral("offenen") : QStringLiteral("erledigten");
    QString lastTitle;
    if (!ask(plan.confirm, input, lastTitle))
        return;
    const int folders = CountOrderFolders();
    if (folders > 0) {
        input.count = QString::number(folders);
        if (!ask(plan.confirmFolders, input, lastTitle))
            return;
    }
    if (form == Form::Archive)
        order_actions::writableOrderDirectory(context_).makeFolder(QStringLiteral("Auftragsarchiv"));
    QList<Row> rows;
    OrderListBusy = true;
    for (rsOrders_->moveFirst(); !rsOrders_->eof(); rsOrders_->moveNext())
        rows.append(rowOf(*rsOrders_));
    for (const Row& row : rows) {
        const ActionPlan& steps = form == Form::Deletion ? planByStatusNow(plan, profile_.archiveAll, row) : plan;
        if (!runSteps(steps, row, false, lastTitle)) {
            OrderListBusy = false;
            return;
        }
    }
    OrderListBusy = false;
    ShowEmptyOrderList();
    buildFromLastList();
    view_.setHeading(headingByView(form));
    leaveNoRowChosen();
}

void OrderManager::runRow(const ActionPlan& plan, Form form)
{
    if (!rsOrders_ || rsOrders_->recordCount() < 1 || rsOrders_->bof() || rsOrders_->eof())
        return;
    const Row row = rowOf(*rsOrders_);
    BoxInput input;
    input.who = who();
    input.name = row.name;
    input.protocol = row.protocol;
    input.sendTypeOn = row.sendTypeOn;
    input.folderName = row.folderName;
    QString lastTitle;
    if (!ask(plan.confirm, input, lastTitle)) {
        RefreshOrderHeader(form);
        return;
    }
    if (QFileInfo(row.folder).isDir() && !ask(plan.confirmFolders, input, lastTitle))
        return;
    const ActionPlan& steps = form == Form::Deletion ? planByStatusNow(plan, profile_.archiveRow, row) : plan;
    if (runSteps(steps, row, true, lastTitle))
        RefreshOrderHeader(form);
    OrderRowRemoving = false;
}

const ActionPlan& OrderManager::planByStatusNow(const ActionPlan& deletion, const ActionPlan& archive,
                                                const Row& row) const
{
    const std::optional<OrderHeader> header = readOrderHeader(row.protocol);
    return header && header->closed() ? archive : deletion;
}

bool OrderManager::runSteps(const ActionPlan& plan, const Row& row, bool singleRow, QString& lastTitle)
{
    BoxInput input;
    input.who = who();
    input.name = row.name;
    input.protocol = row.protocol;
    input.sendTypeOn = row.sendTypeOn;
    input.folderName = row.folderName;
    input.target = row.target;
    const bool archiving = std::any_of(plan.steps.begin(), plan.steps.end(),
                                       [](const ActionStep& step) { return step.item == StepItem::Move; });
    // An archive target that is refused or cannot be made fails the move before anything is deleted.
    const bool targetReady =
        !archiving
        || (!row.target.isEmpty() && os::isPathUnder(context_.OrderDirectory, row.recipientFolder)
            && order_actions::writableOrderDirectory(context_)
                   .makeFolder(QDir(context_.OrderDirectory).relativeFilePath(row.recipientFolder))
                   .isOpen());
    for (const ActionStep& step : plan.steps) {
        if (!order_actions::appliesTo(step.kinds, row.name, row.sendTypeOn))
            continue;
        if (archiving && !targetReady && step.item != StepItem::Move)
            continue;
        bool failed = false;
        input.path.clear();
        switch (step.item) {
        case StepItem::OfflineCopy: {
            input.path = row.offline;
            if (row.offline.isEmpty())
                break;
            // The claims an executor made of the released file go with it; a held one
            // keeps the order, whose executor is named.
            const orders::ClaimRemoval claims =
                orders::RemoveFreeClaims(context_.OrderDirectory, QFileInfo(row.offline).fileName());
            if (!claims.heldBy.isEmpty()) {
                input.path = claims.heldPath;
                input.computer = claims.heldBy;
                context_.ui.inform(profile_.claimHeld.title(input), profile_.claimHeld.text(input), ui::Icon::Warning);
                return step.onFailure != OnFailure::End;
            }
            failed = !claims.done || !order_actions::removeFileUnder(context_.OrderDirectory, row.offline);
            break;
        }
        case StepItem::Protocol:
            input.path = row.protocol;
            failed = !order_actions::existsOnDisk(context_.OrderDirectory, row.protocol)
                     || !order_actions::removeFileUnder(context_.OrderDirectory, row.protocol);
            break;
        case StepItem::Zip:
            input.path = row.zip;
            failed = !order_actions::removeFileUnder(context_.OrderDirectory, row.zip);
            break;
        case StepItem::ArchiveZip: {
            input.path = row.zip;
            if (row.name.startsWith(QStringLiteral("E-MailE"))) {
                const QString named = orders::ZipFileNameOfOrder(context_, row.protocol);
                const QString zipName = named.chopped(std::min<qsizetype>(3, named.size())) + QStringLiteral("zip");
                input.path = QDir(userFolder()).filePath(zipName);
                // Only a ".zip" directly in the user's order folder is the mail's zip.
                if (named.isEmpty() || !orders::isSinglePathComponent(zipName) || !zipName.endsWith(QStringLiteral(".zip"))
                    || !orders::liesBelow(input.path, userFolder()))
                    break;
            }
            failed = !order_actions::removeFileUnder(context_.OrderDirectory, input.path);
            break;
        }
        case StepItem::Folder:
            input.path = row.folder;
            failed = order_actions::folderOnDisk(row.folder) && !os::removeUnder(row.folder, context_.OrderDirectory);
            break;
        case StepItem::Move:
            input.path = row.protocol;
            input.target = row.target.isEmpty()
                               ? QDir(row.recipientFolder).filePath(row.name)
                               : row.target;
            failed = !targetReady
                     || !order_actions::moveIntoArchive(context_.OrderDirectory, row.protocol, row.recipientFolder);
            break;
        }
        if (!failed) {
            if (singleRow && (step.item == StepItem::Protocol || step.item == StepItem::Move)) {
                OrderRowRemoving = true;
                rsOrders_->deleteRow();
            }
            continue;
        }
        const QString title = step.report.title ? step.report.title(input) : lastTitle;
        const QString text = step.report.text(input);
        switch (step.onFailure) {
        case OnFailure::End:
            context_.ui.inform(title, text, ui::Icon::Warning);
            return false;
        case OnFailure::GoOn:
            context_.ui.inform(title, text, ui::Icon::Warning);
            break;
        case OnFailure::AskNextStep:
        case OnFailure::AskNextOrder:
            if (context_.ui.message(ui::Box{title, text, profile_.continueIcon, ui::Buttons::YesNo, 0}) != ui::Answer::Yes)
                return false;
            if (step.onFailure == OnFailure::AskNextOrder)
                return true;
            break;
        }
    }
    return true;
}

}  // namespace ordermanager
