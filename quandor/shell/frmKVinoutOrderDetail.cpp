// The chosen order on frmKVinout's orders tab: showing the overview's current row with
// its sender, address, send type and documents, preparing the copy page for its order
// folder, and choosing an order through the main file list.

#include "quandor/shell/frmKVinout.h"

#include "common/orders/AddressTable.h"
#include "common/orders/OrderContext.h"
#include "common/records/PathParts.h"
#include "platform/db/Recordset.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Error.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"
#include "quandor/orderoverview/OrderProtocol.h"
#include "quandor/orderoverview/OrderStatusChange.h"
#include "quandor/send/OrderFolderWalkers.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace kvinout_order_detail {

// Line break used in the message boxes of this page. A pair of them gives an empty line between
// two paragraphs.
const QString kCrLf = QStringLiteral("\r\n");
// Resting text of Label[95]. resetOrderPanels puts it there, and ShowOrderDetail replaces it only
// when there is something to copy.
const QString kNoDocumentsText = QStringLiteral("Es gibt keine Dokumente zum Kopieren.");

QString fieldText(db::Recordset& rs, const QString& field)
{
    return rs[field].textOrEmpty();
}

}  // namespace kvinout_order_detail

void frmKVinout::clearAddressLines()
{
    for (size_t i = 0; i <= 8; ++i)
        LblAdress[i]->clear();
    LblAdress[5]->setText(QStringLiteral("Tel.   "));
    LblAdress[6]->setText(QStringLiteral("D. "));
    LblAdress[7]->setText(QStringLiteral("Fax    "));
}

// Touches widgets only and leaves the fields of order alone. ShowOrderDetail runs it before
// filling anything, so an early return there shows empty panels rather than the previous order's
// values. clearOrderSelection and applyStatusChange use it as well.
void frmKVinout::resetOrderPanels()
{
    // Off until examineOrderFolder finds no order folder. An order that is not open skips that
    // check and so keeps the button disabled.
    CmCreateSendTo->setEnabled(false);
    FrmNameCopy->setTitle(QStringLiteral("Verzeichnis"));
    Label[99]->clear();
    Label[94]->clear();
    Label[99]->setStyleSheet(QStringLiteral("color: #000000"));
    Label[89]->setText(QStringLiteral("0"));
    PrgBarCopy->setMinimum(0);
    PrgBarCopy->setValue(0);
    Label[91]->setText(QStringLiteral("0"));
    for (size_t i : {0, 1, 2, 5})
        LblCountFolder[i]->setText(QStringLiteral("0"));
    Label[95]->setText(kvinout_order_detail::kNoDocumentsText);
    clearAddressLines();
    LblKopfOrders[1]->clear();
    LblAdress[10]->setText(QStringLiteral(" "));
    LblOrderFrom[1]->clear();
    LblOrderFrom[3]->clear();
}

void frmKVinout::showAddress()
{
    const orders::Address& a = order.CurrentAddress;
    LblAdress[0]->setText(a.Firma);
    LblAdress[1]->setText(a.Firma2);
    QString name = a.AnredeAdresse + QLatin1Char(' ') + a.Vorname + QLatin1Char(' ') + a.Nachname;
    if (!a.Abteilung.isEmpty())
        name += QStringLiteral(" Abt. ") + a.Abteilung;
    LblAdress[2]->setText(name);
    LblAdress[3]->setText(a.Strasse);
    LblAdress[4]->setText(a.StrPlz + QLatin1Char(' ') + a.Ort);
    LblAdress[5]->setText(QStringLiteral("Tel.") + a.Telefon);
    LblAdress[6]->setText(QStringLiteral("D.") + a.Direkt);
    LblAdress[7]->setText(QStringLiteral("Fax ") + a.Fax);
    LblAdress[8]->setText(a.EMail);
}

// The folder check of an open order (false when the detail ends there).
bool frmKVinout::examineOrderFolder(const QString& orderName)
{
    // Counterpart of clearOrderSelection and ChangeOrderStatus, which both disable these pages.
    // Only an open order gets this far and enables them again.
    SSTabCopySend->setEnabled(true);
    // The order folder sits next to the protocol file and is named after the order.
    // ChangeOrderStatus builds the same path when none is set, so both places must keep the same
    // rule.
    order.OrderFolder = records::PathOfFile(order.SelectedOrderFile) + QLatin1Char('/') + orderName;
    const os::OpenFolder folder = send::OpenOrderFolder(state_.OrderDirectory, order.OrderFolder);
    // There are three outcomes: opened, absent, or present but not openable. Only confirmed
    // absence counts as missing. Any other error goes through the branch below, where the count
    // reports what could not be read.
    bool missing = !folder.isOpen() && os::folderIsAbsent(folder.error());
    if (!missing) {
        FrmNameCopy->setTitle(QStringLiteral("Verzeichnis ist vorhanden"));
        Label[99]->setStyleSheet(QStringLiteral("color: #000000"));
        bool unread = false;
        order.OrderFolderFileCount = countOrderFolderFiles(folder, unread);
        for (size_t i : {0, 1, 5})
            LblCountFolder[i]->setText(QString::number(order.OrderFolderFileCount));
        // A folder with a part that could not be read is not taken for empty and deleted.
        if (order.OrderFolderFileCount > 0 || unread) {
            // A folder with content must be deleted before copying can be offered again, so
            // exactly one of the two buttons is enabled.
            CmCreateSendTo->setEnabled(false);
            CmDeleteFolder->setEnabled(true);
        } else if (os::removeUnder(order.OrderFolder, state_.OrderDirectory)) {
            // The empty folder has just been removed, so the order continues as one without a
            // folder and falls into the block below.
            missing = true;
        } else {
            state_.ui->focus(this);
            state_.ui->inform(QStringLiteral("Löschen Auftragsverzeichnis"),
                              QStringList{QStringLiteral("Das Verzeichnis konnte nicht gelöscht werden!"), QString(),
                                          QStringLiteral("Mögliche Ursache:"),
                                          QStringLiteral(" - Eine Dateianlage aus diesem Verzeichnis wurde beim E-Mail referenziert."),
                                          QString(), QStringLiteral("Empfehlung:"),
                                          QStringLiteral("- Beenden Sie die Anwendung"),
                                          QStringLiteral("- Starten Sie <Quandor> erneut."),
                                          QStringLiteral("- Starten Sie diesen Vorgang erneut.")}
                                  .join(kvinout_order_detail::kCrLf),
                              ui::Icon::Warning);
            // Ends ShowOrderDetail as well: the address, the signature and the document list of
            // this order are not read.
            return false;
        }
    }
    // Reached both for a folder that was absent from the start and for an empty one deleted above.
    if (missing) {
        FrmNameCopy->setTitle(QStringLiteral("Verzeichnis wird erstellt"));
        Label[99]->setStyleSheet(QStringLiteral("color: #800000"));
        for (size_t i : {0, 1, 2, 5})
            LblCountFolder[i]->setText(QStringLiteral("0"));
        // More than a display matter: ShowOrderDetail reads this button's enabled state right
        // after the call to learn that the folder is missing.
        CmCreateSendTo->setEnabled(true);
        CmDeleteFolder->setEnabled(false);
    }
    Label[99]->setText(orderName);
    Label[94]->setText(orderName);
    StatusBarDatei->setPanelText(1, QStringLiteral("Auswahl Versandauftrag"));
    StatusBarDatei->setPanelText(2, QString());
    return true;
}

// Returns the file count and sets unread when some part of the folder could not be read. A result
// of 0 means an empty folder only if unread is false, and the caller must check both before
// deleting.
qint64 frmKVinout::countOrderFolderFiles(const os::OpenFolder& folder, bool& unread)
{
    unread = false;
    // No order folder named (a done or archived order has none) or none there: nothing to count.
    if (!folder.isOpen() && (folder.path().isEmpty() || os::folderIsAbsent(folder.error())))
        return 0;
    // Collects the folders the walker fails on. The count goes on without them, and the user is
    // told afterwards in one warning.
    orders::UnreadFolders unreadFolders;
    const qint64 count = send::CountFilesInFolder(folder, unreadFolders.noter());
    unread = !unreadFolders.empty();
    tellFolderWarning(send::unreadFoldersWarning(send::FolderWalker::Counting, state_.ui->programName(), unreadFolders));
    return count;
}

// Works from the current row of rsOrders, so the caller positions the cursor first. The row's
// values go into order, then the protocol file, the order folder, the address and the documents
// are examined in turn. Each early return leaves the later parts as resetOrderPanels set them.
void frmKVinout::ShowOrderDetail()
{
    using kvinout_order_detail::fieldText;
    try {
        Label[88]->clear();
        resetOrderPanels();
        OpDokuIn[0]->setChecked(true);
        // No order chosen: none is what the copy, zip, mail and receiver pages act on.
        if (!rsOrders || rsOrders->recordCount() == 0 || rsOrders->bof() || rsOrders->eof()) {
            clearOrderSelection();
            return;
        }
        SSTabCopySend->setCurrentIndex(0);
        order.OrderFolderFileCount = 0;
        order.OrderMainAssembly.clear();
        const QString orderName = fieldText(*rsOrders, orderoverview::kOrderName);
        const QString computer = fieldText(*rsOrders, orderoverview::kRechner);
        LblOrderFrom[1]->setText(computer);
        LblOrderFrom[3]->setText(fieldText(*rsOrders, orderoverview::kAnwender));
        order.SelectedOrderFile = fieldText(*rsOrders, orderoverview::kOrderfilename);
        Label[83]->setText(order.SelectedOrderFile);
        order.OrderRecipient = fieldText(*rsOrders, orderoverview::kOrderPlotSendTo);
        order.OrderSendFormat = fieldText(*rsOrders, orderoverview::kOrderSendTypeIN);
        order.OrderSendMedium = fieldText(*rsOrders, orderoverview::kOrderSendTypeOn);
        // A row without a computer name gets no date, and the heading then shows the recipient
        // with nothing after the comma.
        const QString dateText = computer.isEmpty() ? QString() : orderoverview::orderDateText(orderName);
        // The overview row can outlive its protocol file. Folder, address and documents all depend
        // on that file's order, so nothing further is examined.
        if (!QFileInfo::exists(order.SelectedOrderFile)) {
            state_.ui->inform(QStringLiteral("Einlesen Versandauftrag"),
                              order.SelectedOrderFile + kvinout_order_detail::kCrLf + kvinout_order_detail::kCrLf
                                  + QStringLiteral("Der Auftrag ist im Verzeichnis nicht vorhanden!"),
                              ui::Icon::Warning);
            return;
        }
        const bool open = OptOrderStatus[0]->isChecked();
        // Stays false for done and archived orders, whose folder is not examined.
        bool folderMissing = false;
        if (open) {
            if (!examineOrderFolder(orderName))
                return;
            // examineOrderFolder has set this button either way whenever it returns true, so its
            // state is the answer for this order and not a leftover.
            folderMissing = CmCreateSendTo->isEnabled();
        }
        // The two frames exclude each other: this kind of order shows the common folder choice
        // with saving ticked, the others show the overwrite question. Letter case is ignored here.
        const bool solidEdge = orderoverview::isSolidEdgeKind(orderName, order.OrderSendFormat, Qt::CaseInsensitive);
        FrmAskToOverWrite->setVisible(!solidEdge);
        FrmCommonFolder->setVisible(solidEdge);
        ChSaveFolder->setChecked(solidEdge);
        // The name is upper-cased first, so "versandS12" passes the test just like "VERSANDS12".
        FrmReceiver[0]->setVisible(orderName.toUpper().startsWith(QLatin1String("VERSANDS")));
        // Keeps characters 0 to 7 and 10 to 14. A text such as "12.03.24, 14:05:33" becomes
        // "12.03.24 14:05", dropping the separator and the seconds.
        const QString shortDate = dateText.isEmpty() ? QString() : dateText.left(8) + QLatin1Char(' ') + dateText.mid(10, 5);
        LblKopfOrders[1]->setText(order.OrderRecipient + QStringLiteral(", ") + shortDate);
        if (order.OrderRecipient.isEmpty())
            return;
        orders::OrderContext context{*state_.ui,           this, &state_.DbConnection, orders::Program::Quandor,
                                     state_.ComputerName, state_.UserName, state_.OrderDirectory,
                                     state_.OfflineDispatchFolder};
        // For "Inhaus" and "Kopie" the recipient is shown by name without an address lookup. For
        // other media a failed lookup leaves the address lines with their bare captions.
        if (order.OrderSendMedium != QLatin1String("Inhaus") && order.OrderSendMedium != QLatin1String("Kopie")) {
            if (orders::GetAdressdaten(context, order.OrderRecipient, order.CurrentAddress))
                showAddress();
        } else {
            LblAdress[0]->setText(QStringLiteral("Inhaus"));
            LblAdress[2]->setText(order.OrderRecipient);
        }
        order.SignatureFound = orders::GetSignatur(context, order.SenderSignature);
        LblAdress[10]->setText(QLatin1Char(' ') + order.OrderSendFormat + QLatin1Char('/') + order.OrderSendMedium);
        const std::optional<QStringList> lines = orderoverview::readProtocolLines(order.SelectedOrderFile);
        // An unreadable protocol and an empty one are treated alike here. The error goes to the
        // handler below and ends in a message box.
        if (!lines || lines->isEmpty())
            throw runtime::Error(62, state_.ui->programName(), QStringLiteral("Einlesen über Dateiende hinaus"));
        // Compares the kind case-sensitively, as ReadOrderIntoWorkList does. Both must parse a
        // protocol the same way, or the number shown here would differ from the documents taken
        // into the work list.
        const orderoverview::OrderDocuments documents = orderoverview::orderDocuments(
            *lines, orderoverview::isSolidEdgeKind(orderName, order.OrderSendFormat, Qt::CaseSensitive));
        order.OrderDocumentCount = documents.lines.size();
        order.OrderMainAssembly = documents.mainAssembly;
        Label[89]->setText(QString::number(order.OrderDocumentCount));
        // Draws the new number at once instead of waiting for the event loop.
        Label[89]->repaint();
        // Copying is announced only if the order is open, has no folder yet and lists documents.
        // With 7 documents the bar runs from 0 to 7 and stands at 7.
        if (open && folderMissing && order.OrderDocumentCount > 0) {
            Label[95]->setText(QStringLiteral("Es werden die im Versandauftrag aufgelisteten Dokumente kopiert."));
            PrgBarCopy->setMinimum(0);
            PrgBarCopy->setMaximum(int(order.OrderDocumentCount));
            PrgBarCopy->setValue(int(order.OrderDocumentCount));
        }
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Verwalten der Plot- und Versandaufträge"),
                             QStringLiteral("Fehler bei Auswahl eines Plot- oder Versandauftrages!"), caught);
    }
}

void frmKVinout::clearOrderSelection()
{
    // Replaces the whole selection, so no field of the previous order survives for the other pages
    // to act on.
    order = orderoverview::OrderSelection{};
    Label[88]->clear();
    resetOrderPanels();
    Label[83]->clear();
    SSTabCopySend->setEnabled(false);
}

// Turns a file name into a current row: the loop leaves the cursor of rsOrders on the match, and
// ShowOrderDetail reads that row.
void frmKVinout::SelectOrderFromFileList()
{
    try {
        if (TabMain->currentIndex() != 4) {
            state_.ui->inform(QStringLiteral("Auswahl Auftrag im Verzeichnis"),
                              QStringLiteral("Aufträge können bei dieser Einstellung des Registers nicht ausgewählt werden!"),
                              ui::Icon::Warning);
            return;
        }
        if (!rsOrders || rsOrders->recordCount() == 0)
            return;
        const QString name = FileCurrent->fileName();
        // Raised while the loop moves the cursor. Every way out has to lower it: a match, no match
        // and an exception.
        OrderListBusy = true;
        for (rsOrders->moveFirst(); !rsOrders->eof(); rsOrders->moveNext()) {
            // The list shows protocol files and the table holds order names, so order "A17"
            // matches "A17.txt". The comparison is case-sensitive, and the first match wins.
            if ((*rsOrders)[orderoverview::kOrderName].textOrEmpty() + QStringLiteral(".txt") == name) {
                // Lowered before the detail is shown, since the cursor rests on the chosen row
                // from here on.
                OrderListBusy = false;
                ShowOrderDetail();
                return;
            }
        }
        OrderListBusy = false;
        // No row is current any more: the shown order is no longer the chosen one.
        clearOrderSelection();
        state_.ui->inform(QStringLiteral("Auswahl Auftrag im Verzeichnis"),
                          QStringLiteral("Der gewählte Auftrag ist in der Tabelle nicht vorhanden!") + kvinout_order_detail::kCrLf + kvinout_order_detail::kCrLf
                              + QStringLiteral("Überprüfen Sie die Einstellung des 'Status'."),
                          ui::Icon::Warning);
    } catch (const std::exception& caught) {
        OrderListBusy = false;
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Auswahl eines Autrags im Verzeichnis"),
                             QStringLiteral("Fehler bei Auswahl eines Auftrags im Verzeichnis!"), caught);
    }
}
