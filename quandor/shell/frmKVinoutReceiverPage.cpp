// The receiver page "Erhalten" of frmKVinout's copy-and-send pages: the order's receiver
// written into the order's documents or the work list's, as a user-defined property.

#include "quandor/shell/frmKVinout.h"

#include "common/orders/DocumentLine.h"
#include "common/orders/OrderDocument.h"
#include "common/records/PathParts.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Error.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"
#include "quandor/orderoverview/OrderOverview.h"
#include "quandor/orderoverview/OrderProtocol.h"
#include "quandor/send/ReceiverProperty.h"
#include "quandor/send/SendFormats.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/worklist/WorkListTable.h"
#include "quandor/worklist/WorkListWalk.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>

#include <optional>

#include <unistd.h>

namespace kvinout_receiver_page {

const QString kTitle = QStringLiteral("Empfänger eintragen");

// A count of 0 leaves the maximum alone, because a QProgressBar whose range is 0 to 0 shows an
// endless busy animation. The maximum is set before the value, since Qt ignores a value outside
// the range: a bar made for 5 would not take 12.
void setBar(QProgressBar* bar, int count)
{
    bar->setMinimum(0);
    if (count > 0)
        bar->setMaximum(count);
    bar->setValue(count);
}

// The bars start full and lose one step per document. repaint() draws at once, as the calling loop
// does not return to the event loop between documents; at zero nothing happens.
void countDown(QProgressBar* bar)
{
    if (bar->value() >= 1) {
        bar->setValue(bar->value() - 1);
        bar->repaint();
    }
}

}  // namespace kvinout_receiver_page

// Takes heading, text and style over from FrmNameCopy and Label[99], so these must be filled
// before this runs. The message and the bar follow from the source chosen at this moment.
void frmKVinout::setUpReceiverPage()
{
    Label[97]->setText(QStringLiteral("Empfänger wird bei den Dokumenten eingetragen."));
    FrmReceiverSendTo->setTitle(FrmNameCopy->title());
    Label[102]->setText(Label[99]->text());
    Label[102]->setStyleSheet(Label[99]->styleSheet());
    LblCountFolder[5]->setText(QString::number(order.OrderFolderFileCount));
    showReceiverSource(OpDokuInReceiver[1]->isChecked());
}

// The message line and the bar for the documents of the chosen source.
void frmKVinout::showReceiverSource(bool fromWorkList)
{
    namespace krp = kvinout_receiver_page;
    if (!fromWorkList) {
        const bool any = order.OrderDocumentCount > 0;
        Label[97]->setText(any ? QStringLiteral("Es werden die im Versandauftrag aufgelisteten Dokumente verwendet.")
                               : QStringLiteral("Der Versandauftrag ist leer."));
        krp::setBar(PrgBarReceiver, any ? int(order.OrderDocumentCount) : 0);
        return;
    }
    const int rows = workListRows();
    Label[97]->setText(rows > 0 ? QStringLiteral("Es werden die in der Zwischentabelle eingetragenen Dokumente verwendet.")
                                : QStringLiteral("Die Zwischentabelle ist leer."));
    krp::setBar(PrgBarReceiver, rows);
}

void frmKVinout::OpDokuInReceiver_Click(int option)
{
    // Option 0 is the order's documents, 1 the work list. The choice between main assembly and all
    // documents applies to an order, so it is locked for the list, where CmReceiver_Click does not
    // look at it either.
    FrmReceiver[0]->setEnabled(option == 0);
    for (QRadioButton* scope : OpReceiverAll)
        scope->setEnabled(option == 0);
    showReceiverSource(option == 1);
}

void frmKVinout::OpReceiverAll_Click(int option)
{
    try {
        if (option == 0) {
            Label[97]->setText(QStringLiteral("Eintrag erfolgt nur bei der Hauptbaugruppe."));
            kvinout_receiver_page::setBar(PrgBarReceiver, 1);
        } else {
            showReceiverSource(OpDokuInReceiver[1]->isChecked());
        }
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, kvinout_receiver_page::kTitle,
                             QStringLiteral("Fehler beim Wechsel der Einstellungen Empfänger!"), caught);
    }
}

// Writes the receiver into one document, a CAD document only as the order's check admits it
// for author; false when it failed and the user stops.
bool frmKVinout::writeReceiverGoesOn(const QString& path, const QString& receiver, const QString& protocol,
                                     os::AccountWalk& author)
{
    StatusBarDatei->setPanelText(2, path);
    StatusBarDatei->repaint();
    send::ReceiverWriteContext context{state_.DbConnection, *state_.automation, state_.SEFileProperties,
                                       state_.events};
    // Declared outside the block below because context holds a pointer to it while
    // WriteReceiverProperty runs.
    std::optional<orders::OrderDocument> judged;
    QString refusal;
    if (send::isCadDocument(path)) {
        judged.emplace(orders::OrderDocument::judge(
            orders::RegisteredFiles(state_.DbConnection, orders::Registration::DocumentRow), path, author));
        context.judged = &*judged;
        if (!judged->admitted())
            refusal = QStringLiteral("\r\n\r\n") + judged->refusalText();
    }
    QString reason;
    // The order of the two conditions keeps a refused document from being written. A refusal and a
    // failed write both lead to the question; Yes returns true, and the caller goes on with the
    // next document.
    if (refusal.isEmpty() && send::WriteReceiverProperty(context, path, receiver, protocol, reason))
        return true;
    state_.ui->focus(this);
    return state_.ui->askYesNo(QStringLiteral("Empfänger bei den benutzerdef. Eigenschaften eintragen"),
                               path + refusal + QStringLiteral("\r\n\r\nDer Empfänger des Dokuments '") + receiver
                                   + QStringLiteral("'\r\n konnte nicht eingetragen werden!\r\n\r\nMöchten Sie fortfahren?"));
}

void frmKVinout::CmReceiver_Click()
{
    namespace krp = kvinout_receiver_page;
    try {
        QString protocol;
        QString orderName;
        if (!selectedOrder(protocol, orderName))
            return;
        // Fills the folder only if none is known yet, from the protocol's path and the order's
        // name. It stays in order after this click.
        if (order.OrderFolder.isEmpty())
            order.OrderFolder = records::PathOfFile(protocol) + QLatin1Char('/') + orderName;
        if (!QFileInfo::exists(protocol)) {
            state_.ui->inform(krp::kTitle,
                              protocol + QStringLiteral("\r\n\r\nDer Auftrag ist im Verzeichnis nicht vorhanden!\r\n\r\n"
                                                        "Der Empfänger der Dokumente kann nicht bei den\r\n"
                                                        "benutzerdef. Eigenschaften eingetragen werden."),
                              ui::Icon::Warning);
            return;
        }
        StatusBarDatei->setPanelText(1, QStringLiteral("Pfad- und Dateiname"));
        const QString kind = orderName.toUpper();
        // Orders whose name starts with KOPIES, in upper or lower case, get no receiver; they go
        // straight to the reset of the bar.
        if (!kind.startsWith(QLatin1String("KOPIES"))) {
            const std::optional<orderoverview::ProtocolRead> read = orderoverview::readProtocolWithOwner(protocol);
            // The file can vanish between the check above and this read, so a missing result is
            // still raised as an error.
            if (!read)
                throw runtime::Error(53, state_.ui->programName(), QStringLiteral("Datei nicht gefunden: ") + protocol);
            const QStringList* lines = &read->lines;
            // The receiver goes into what the order's author (its protocol's owner) could
            // read, or for the work list the user at this window.
            os::AccountWalk author =
                orders::authorWalk(OpDokuInReceiver[0]->isChecked() ? read->owner : std::optional<quint32>(::geteuid()));
            const QStringList header = lines->isEmpty() ? QStringList() : lines->first().split(QLatin1Char('/'));
            // The receiver is the third field of the first line: a/b/c gives c, and a/b raises
            // error 9. As a lambda it is evaluated at the moment of writing, so a protocol with a
            // short first line but no document lines passes without an error.
            const auto receiver = [&] {
                if (header.size() < 3)
                    throw runtime::Error(9, state_.ui->programName(), QStringLiteral("Index außerhalb des gültigen Bereichs"));
                return header[2];
            };
            if (OpDokuInReceiver[0]->isChecked()) {
                // The restriction to the main assembly holds for VERSANDS orders alone and relies
                // on the order of the lines: the first document line is taken as the main
                // assembly.
                const bool firstOnly = kind.startsWith(QLatin1String("VERSANDS")) && OpReceiverAll[0]->isChecked();
                for (const QString& line : *lines) {
                    if (state_.ui->escapePressed())
                        break;
                    if (!orders::isDocumentLine(line))
                        continue;
                    if (!writeReceiverGoesOn(orders::readDocumentLine(line).path, receiver(), protocol, author))
                        break;
                    krp::countDown(PrgBarReceiver);
                    if (firstOnly)
                        break;
                }
            } else if (workListRows() > 0) {
                // list and walk share one recordset: walk.next() moves it, and list reads the row
                // it stands on.
                db::Recordset& list = *state_.IntermediateTable;
                krp::setBar(PrgBarReceiver, workListRows());
                worklist::WorkListWalk walk(state_.IntermediateTable);
                while (walk.next()) {
                    if (state_.ui->escapePressed())
                        break;
                    if (!writeReceiverGoesOn(list[worklist::kPathField].textOrEmpty(), receiver(), protocol, author))
                        break;
                    // Reached after a written row and after a failed one the user passed over. A
                    // break by Esc or No comes before it, so that row is not reported as done.
                    walk.done();
                    krp::countDown(PrgBarReceiver);
                }
            } else {
                return;
            }
        }
        // A run ended by Esc, No or the first-only rule comes through here too; after an exception
        // the bar stays where it stopped.
        PrgBarReceiver->setMinimum(0);
        PrgBarReceiver->setValue(0);
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, krp::kTitle,
                             QStringLiteral("Fehler beim Eintrag Empfänger!"), caught);
    }
}
