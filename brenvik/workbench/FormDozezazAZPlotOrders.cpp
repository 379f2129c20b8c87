// The plot page's commands: direct plot or offline plot order, the plot-dispatch order,
// and the dispatch page's order of the shown document.

#include "brenvik/workbench/FormDozezazAZ.h"

#include "brenvik/orderfiles/BrenvikOrderContext.h"
#include "brenvik/orderfiles/DispatchOrder.h"
#include "brenvik/output/DirectPlot.h"
#include "brenvik/output/OfflineOutputOrders.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/ActiveDocumentGuard.h"
#include "common/orders/OrderCheck.h"
#include "common/orders/OrderFiles.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/os/FilePresence.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>

namespace formdozezazazplotorders {

// The orientation text of three options "Format ermitteln", "Hochformat", "Querformat".
QString orientationOf(QRadioButton* portrait, QRadioButton* landscape)
{
    if (portrait->isChecked())
        return QStringLiteral("Hochformat");
    if (landscape->isChecked())
        return QStringLiteral("Querformat");
    // Neither fixed orientation is checked. This also covers the case that no option at all is
    // set, so the text is never empty.
    return QStringLiteral("Ermitteln");
}

}  // namespace formdozezazazplotorders

// Runs after the controls exist, because connect makes no connection for a null pointer. The PDF
// and the TIFF button share one handler and differ by its flag, which is true for TIFF.
void FormDozezazAZ::connectOutputCommands()
{
    connect(CmCreatePDF, &QPushButton::clicked, this, [this] { CmCreatePDF_TIFF_Click(false); });
    connect(CmCreateTIFF, &QPushButton::clicked, this, [this] { CmCreatePDF_TIFF_Click(true); });
    // toggled also fires when code changes the box, not just on a click. ChPlotDirect_Click relies
    // on this when it takes the check mark back itself.
    connect(ChPlotDirect, &QCheckBox::toggled, this, [this] { ChPlotDirect_Click(); });
    connect(CmPlotAuftrag, &QPushButton::clicked, this, [this] { CmPlotauftrag_Click(); });
    connect(CmPlotSendTo, &QPushButton::clicked, this, [this] { CmPlotSendTo_Click(); });
    connect(CmSendOrder, &QPushButton::clicked, this, [this] { CmSendOrder_Click(); });
    // Puts the focus on the command that fits the first tab. The index is -1 for a click beside
    // the tabs, and the test for 0 drops that as well.
    connect(SSTabPlotSendTo, &QTabWidget::tabBarClicked, this, [this](int tab) {
        if (tab != 0)
            return;
        if (CmPlotAuftrag->isVisible())
            CmPlotAuftrag->setFocus();
        else if (CmPlotSendTo->isEnabled() && CmPlotSendTo->isVisible())
            CmPlotSendTo->setFocus();
    });
}

// Switches the page between its two ways of plotting. Checked means that an order file is written,
// unchecked means that Solid Edge plots directly. The caption of the button and the rank controls
// follow the box, and CmPlotauftrag_Click reads the same box again when the command runs.
void FormDozezazAZ::ChPlotDirect_Click()
{
    const std::array<QWidget*, 5> rankControls{FrmPlotversand[11], LblRang[0], LblRang[1], CbPlotDaten[5],
                                               ChQuerformat[1]};
    if (ChPlotDirect->isChecked()) {
        // The question comes up only while the local order folder is set, and it shows that folder
        // so the user can see where the order would go.
        if (state_.LocalOrdersOn
            && !state_.ui->askYesNo(QStringLiteral("Mit lokalem Auftragsverzeichnis fortfahren?"),
                                    QDir::toNativeSeparators(state_.OfflineDispatchFolder)
                                        + QStringLiteral("\r\n\r\nEs ist das 'Lokale Auftragsverzeichnis' "
                                                         "eingestellt!\r\n\r\nMöchten Sie fortfahren?"))) {
            // This fires toggled and so runs this method a second time, nested, through the
            // unchecked branch. That inner call sets the caption to "Plotten" and disables the
            // rank controls, so nothing is left to do here but return.
            ChPlotDirect->setChecked(false);
            return;
        }
        CmPlotAuftrag->setText(QStringLiteral("Plotauftrag erstellen"));
        for (QWidget* control : rankControls)
            control->setEnabled(true);
        return;
    }
    CmPlotAuftrag->setText(QStringLiteral("Plotten"));
    // With SilentPlotModeReset set, the box can be cleared without attaching to Solid Edge and
    // without the notice. The caption and the rank controls are still brought in line. The notice
    // does not undo the choice: plotDirect tests for an active document again.
    if (!state_.SilentPlotModeReset) {
        startup::AttachSolidEdge(state_);
        if (!state_.SEHasActiveDocument)
            state_.ui->inform(QStringLiteral("Plotten oder Offline-Plotauftrag"),
                              QStringLiteral("Es ist keine Zeichnung in Solid Edge geöffnet!\r\n\r\n"
                                             "'Plotten' setzt voraus, dass ein Zeichnung in Solid Edge geöffnet ist."),
                              ui::Icon::Warning);
    }
    // A direct plot has no use for these values: plotDirect passes neither CbPlotDaten[5] nor
    // ChQuerformat[1] to its page.
    for (QWidget* control : rankControls)
        control->setEnabled(false);
}

void FormDozezazAZ::CmPlotSendTo_Click()
{
    // The flag in state_ is what tells the shared handler to take its dispatch branch. It has to
    // be set before the call, since nothing is passed as an argument.
    state_.PlotWithDispatch = true;
    CmPlotauftrag_Click();
}

// Serves both the plot button and the plot-dispatch button. With PlotWithDispatch set, a recipient
// and a suitable offline program are required, and the active document is neither compared nor
// saved. Without it, the shown document must be the active one and is saved first. The method then
// either plots directly or goes on to write the order.
void FormDozezazAZ::CmPlotauftrag_Click()
{
    using namespace formdozezazazplotorders;
    if (Txtfilename->text().isEmpty())
        return;
    ui::Ui& ui = *state_.ui;
    if (state_.PlotWithDispatch) {
        if (CBPlotSendTo[1]->currentText().isEmpty()) {
            ui.focus(this);
            ui.inform(QStringLiteral("Plot-/Versandauftrag"), QStringLiteral("'Versenden an' ist nicht ausgewählt!"),
                      ui::Icon::Warning);
            return;
        }
        // Upper case on both sides makes the comparison independent of how the program name was
        // entered.
        if (state_.OfflinePlotProgram.toUpper() == u"DRUCKLAN") {
            ui.focus(this);
            ui.inform(QStringLiteral("Offline Plot-Versandauftrag"),
                      QStringLiteral("Es muss bei 'Offline Plot-Versandauftrag' die Option 'Quandor' eingestellt sein!"
                                     "\r\n(Einstellung wird in der 'Startseite' vorgenommen)"),
                      ui::Icon::Warning);
            return;
        }
    } else {
        // The plot saves and prints the active document: it must be the shown one.
        if (!hooks.CheckActiveDocumentMatches())
            return;
        // A true result does not prove that the document was saved. It also comes back when there
        // is nothing to save, or when the user chose to go on after a failed save.
        if (!saveActiveDocumentFirst(QStringLiteral("Plot-/Versandauftrag fortsetzen?"),
                                     QStringLiteral("Der derzeitige Stand des Dokuments konnte vor dem Plotten\r\n"
                                                    "durch die Anwendung 'Plotauftrag' nicht gespeichert werden!"),
                                     QStringLiteral("Empfehlung:\r\nSpeichern Sie das Dokument vor dem Plotten mit Solid Edge."),
                                     QStringLiteral("Plot-/Versandauftrag")))
            return;
        // The box counts on the path without dispatch only. A plot with dispatch is written as an
        // order whatever the box says.
        if (!ChPlotDirect->isChecked()) {
            plotDirect();
            return;
        }
    }
    // The values are matched to the fields by position, so their order here must follow the
    // declaration of PlotOrderPage. Several neighbours are plain texts, and swapping two of them
    // would still compile.
    output::PlotOrderPage page{CbPlotDaten[0]->currentText(), CbPlotDaten[2]->currentText(),
                               CbPlotDaten[3]->currentText(), CbPlotDaten[4]->currentText(),
                               CbPlotDaten[5]->currentText(), ChPlotSendTo[0]->isChecked(),
                               orientationOf(OpPlotSendTo[1], OpPlotSendTo[2]), CBPlotSendTo[1]->currentText(),
                               Txtfilename->text(), ChQuerformat[1]->isChecked()};
    output::WritePlotOrder(state_, this, page);
}

// Returns whether the calling command may continue, not whether a save took place. The texts are
// passed in so that the question can name the operation it is about to interrupt.
bool FormDozezazAZ::saveActiveDocumentFirst(const QString& title, const QString& failure, const QString& advice,
                                            const QString& operation)
{
    // Without an application or an active document there is nothing to save, and that is no
    // obstacle: an order can still be written. A direct plot is stopped later, in plotDirect.
    if (!state_.SEHasActiveDocument || !state_.SEApplication)
        return true;
    try {
        // A null document means that the shown document is not available as the active one. The
        // command then ends here without the question below.
        const std::shared_ptr<cad::Document> document = workbench::ShownActiveDocument(state_, *this);
        if (!document)
            return false;
        // A read-only document is skipped and counts as success, since it cannot be saved under
        // its own name.
        if (!document->readOnly())
            document->save();
        return true;
    } catch (const std::exception& caught) {
        state_.ui->focus(this);
        // A failed save leaves the decision to the user, because the file may already hold the
        // current state. The answer becomes the result, so "no" ends the calling command.
        return state_.ui->askYesNo(
            title, Txtfilename->text() + QStringLiteral("\r\n\r\n") + runtime::withCause(failure, runtime::causeOf(caught))
                       + QStringLiteral("\r\n\r\n") + advice
                       + QStringLiteral("\r\n\r\nSofern sich das Dokument im aktuellen Zustand befindet\r\n"
                                        "können Sie das Programm fortsetzen.\r\n\r\nMöchten Sie den Vorgang '")
                       + operation + QStringLiteral("' fortsetzen?"));
    }
}

void FormDozezazAZ::plotDirect()
{
    // This test is needed although saveActiveDocumentFirst ran before, because that method returns
    // true when no document is active.
    if (!state_.SEHasActiveDocument) {
        state_.ui->inform(QStringLiteral("Plotten oder Offline-Plotauftrag"),
                          QStringLiteral("Es ist keine Zeichnung zum 'Plotten' in Solid Edge geöffnet!\r\n\r\n"
                                         "Öffnen Sie eine Zeichnung oder erstellen Sie einen Offline-Plotauftrag."),
                          ui::Icon::Warning);
        return;
    }
    // The same pair of options that orientationOf turns into text is a number here: 1 for
    // portrait, 2 for landscape, 0 when neither is checked.
    const int choice = OpPlotSendTo[1]->isChecked() ? 1 : OpPlotSendTo[2]->isChecked() ? 2 : 0;
    const output::DirectPlotPage page{CbPlotDaten[0]->currentText(), CbPlotDaten[2]->currentText(),
                                      CbPlotDaten[3]->currentText(), CbPlotDaten[4]->currentText(), choice,
                                      ChPlotSendTo[0]->isChecked()};
    // On false the method returns before the page is changed, so the user's choices stay in place
    // for another try.
    if (!output::PlotDrawingDirect(state_, this, page))
        return;
    // After the plot the page is closed: the toolbar button is released and gets its drop-down
    // style back, the information frame replaces the plot page, and last the main window is
    // minimised.
    releaseButton(*ToolbarBestandTop, 5);
    ToolbarBestandTop->setStyle(5, ui::ButtonStyle::DropDown);
    FrmArray[19]->hide();
    ShowTaskFrame(QStringLiteral("InfoBestand"));
    state_.ui->setMinimized(state_.MainWindow, true);
}

void FormDozezazAZ::CmSendOrder_Click()
{
    if (Txtfilename->text().isEmpty())
        return;
    ui::Ui& ui = *state_.ui;
    const QString recipient = CBPlotSendTo[0]->currentText();
    const QString sendType = CBSendType->currentText();
    if (recipient.isEmpty() || sendType.isEmpty()) {
        // One message is shown at a time. If both choices are missing, the recipient is named
        // first and the send type on the next click.
        ui.inform(QStringLiteral("Plot-/Versandauftrag"),
                  recipient.isEmpty() ? QStringLiteral("'Versenden an' ist nicht ausgewählt!")
                                      : QStringLiteral("'Versandart' ist nicht ausgewählt!"),
                  ui::Icon::Warning);
        return;
    }
    try {
        // Takes back the flag that CmPlotSendTo_Click sets, before the context is built from
        // state_. This command writes a dispatch order without a plot.
        state_.PlotWithDispatch = false;
        orders::OrderContext context = orderfiles::orderContext(state_);
        context.focusWindow = this;
        // The last two values are borrowed from state_: a bare pointer to the recordset, which is
        // null if there is none, and the address of the busy flag. Both stay owned by state_.
        const orderfiles::DispatchDocument document{TxtDokuBezVorh->text(), TxtRevBezVorh->text(), TxtDateiName->text(),
                                                    Txtfilename->text(),    ChQuerformat[0]->isChecked(),
                                                    ChZusDoku[1]->isChecked(), state_.ZusDokuRecordset.get(),
                                                    &state_.ZusDokuListBusy};
        const orderfiles::DispatchOrder order =
            orderfiles::WriteDispatchOrderFromList(context, document, recipient, sendType);
        // Without a protocol there is nothing to check: "OK" would report an order that does not exist.
        if (order.orderPath.isEmpty())
            return;
        orders::OrderCheck check;
        check.OrderProtocolPath = order.orderPath;
        check.OrderCheckMessage = QStringLiteral("Mit der Taste <OK> wird der Versandauftrag zur seriellen Bearbeitung "
                                                 "in 'Quandor' bereitgestellt. ");
        // The order exists even when its document was not found. The warning is added to the check
        // text, so that the user can still reject the order.
        if (order.documentMissing)
            check.OrderCheckMessage += QStringLiteral("\r\nACHTUNG: Überprüfen Sie den Versandauftrage!\r\n"
                                                      "Das Dokument ist im Verzeichnis nicht vorhanden.");
        const orders::OrderCheckLabels labels{QStringLiteral("OFFline-Auftrag prüfen"),
                                              QStringLiteral("Auftrag wird in 'Quandor' seriell bearbeitet.")};
        // True keeps the order and ends the command. Otherwise the protocol just written is
        // removed again below, so that a rejected order does not stay behind.
        if (orders::ShowOrderCheck(context, check, labels))
            return;
        // A protocol whose folder cannot be read may be there: its deletion tells when it fails.
        if (os::presenceAt(order.orderPath) != os::Presence::Gone)
            orders::DeleteOrderProtocol(context, order.orderPath);
    } catch (const std::exception& caught) {
        // Catches failures from writing, checking and deleting alike, so the text speaks of the
        // dispatch order as a whole and the exception supplies the cause.
        startup::reportFailure(ui, this, QStringLiteral("Versandauftrag"),
                               QStringLiteral("Fehler bei Erstellen Versandauftrag!"), caught);
    }
}
