#include "brenvik/bomoutput/BomDispatchOrders.h"

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/orderfiles/BomDispatchOrder.h"
#include "brenvik/orderfiles/BrenvikOrderContext.h"
#include "common/orders/SendLists.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/orders/Address.h"
#include "common/orders/AddressTable.h"
#include "common/orders/OrderCheck.h"
#include "common/orders/OrderFiles.h"
#include "common/startup/Failure.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace bomoutput {

namespace bomdispatchorders {

// The format word of a send type: the text before its first "/".
QString formatWord(const QString& sendType)
{
    return sendType.section(QLatin1Char('/'), 0, 0);
}

bool supportedFormat(const QString& word, bool drawings)
{
    static const QStringList drawingFormats{QStringLiteral("IGES"), QStringLiteral("Microstation"),
                                            QStringLiteral("DWG"),  QStringLiteral("DXF"),
                                            QStringLiteral("PDF"),  QStringLiteral("TIFF"),
                                            QStringLiteral("Solid Edge"), QStringLiteral("Solid Edge mit Modell")};
    static const QStringList modelFormats{QStringLiteral("Parasolid"), QStringLiteral("STEP"),
                                          QStringLiteral("IGES"),      QStringLiteral("ACIS"),
                                          QStringLiteral("XGL"),       QStringLiteral("ProductVision"),
                                          QStringLiteral("STL-Dateien"), QStringLiteral("Solid Edge")};
    return (drawings ? drawingFormats : modelFormats).contains(word);
}

// Checks the send type's format word; an unsupported one is told and disables the dispatch order.
bool acceptSendType(BrenvikState& state, frmReportBOM& window, const QString& sendType)
{
    const QString word = formatWord(sendType);
    const bool supported = supportedFormat(word, window.drawingMode());
    if (!supported)
        state.ui->inform(QStringLiteral("Versandart"),
                         QStringLiteral("Die Versandart '") + word + QStringLiteral("' wird nicht unterstützt!"),
                         ui::Icon::Warning);
    window.CmSendOrder[0]->setEnabled(supported);
    return supported;
}

void showAddress(orders::OrderContext& context, frmReportBOM& window, size_t first, const QString& kennung)
{
    orders::Address a;
    QStringList lines;
    if (orders::GetAdressdaten(context, kennung, a)) {
        QString name = a.AnredeAdresse + u' ' + a.Vorname + u' ' + a.Nachname;
        if (!a.Abteilung.isEmpty())
            name += QStringLiteral(" Abt. ") + a.Abteilung;
        lines = {a.Firma, name, a.Strasse, a.StrPlz + u' ' + a.Ort, a.EMail};
    } else {
        lines = {QStringLiteral("Keine Adressangabe"), kennung, QString(), QString(), QString()};
    }
    for (size_t line = 0; line < 5; ++line)
        window.LblAdress[first + line]->setText(lines[qsizetype(line)]);
}

QString checkMessage(const orderfiles::BomDispatchResult& result)
{
    QString message = QStringLiteral(
        "Mit der Taste <OK> wird der Kopier- oder Versandauftrag zur Bearbeitung in 'Quandor' bereitgestellt. ");
    if (result.filesMissing)
        message += QStringLiteral("\r\nACHTUNG: \r\nÜberprüfen Sie die Liste des Versandauftrages!\r\n"
                                  "Ein oder mehrere Dokumente sind im Verzeichnis nicht vorhanden.");
    else if (result.linesFailed)
        message += QStringLiteral("\r\nAchtung:\r\nÜberprüfen Sie die Liste des Versandauftrages!\r\n"
                                  "Fehler bei Ausgabe einer oder mehrere Versandzeilen!");
    return message;
}

void warnSendOrder(BrenvikState& state, const QString& text)
{
    state.ui->inform(QStringLiteral("Versandauftrag"), text, ui::Icon::Warning);
}

}  // namespace bomdispatchorders

void CBPlotSendToClick(BrenvikState& state, frmReportBOM& window, int index, int area)
{
    using namespace bomdispatchorders;
    if (area == 0)
        return;
    try {
        QComboBox& box = *window.CBPlotSendTo[size_t(index)];
        const QString kennung = box.currentText();
        if (kennung.isEmpty()) {
            box.setEditText(QString());
            return;
        }
        const bool drawings = window.drawingMode();
        window.LblHeadListenBOM->setText(
            (drawings ? QStringLiteral("Es werden Zeichnungen (und die Modelle der Solid Edge-Zeichungen) versendet an: ")
                      : QStringLiteral("Es werden Solid Edge-Modelle (keine Zeichnungen) versendet an: "))
            + kennung);
        orders::OrderContext context = orderfiles::orderContext(state);
        showAddress(context, window, index == 0 ? 0 : 5, kennung);
        if (index == 1) {
            window.CmPlotauftrag[2]->setEnabled(true);
            return;
        }
        window.CBSendType->setEditText(QString());
        orders::SendListControls controls{window.CBPlotSendTo, {window.LblAnzSendTo[0], window.LblAnzSendTo[1]},
                                              window.CBSendType, window.LblAnzSendType};
        orders::FillSendTypes(context, kennung, drawings, controls, *window.sendLists);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Versandauftrag"),
                               QStringLiteral("Fehler beim Erstellen der Namen für 'Versandart'!"), caught);
    }
}

void CBSendTypeClick(BrenvikState& state, frmReportBOM& window, int area)
{
    const QString sendType = window.CBSendType->currentText();
    if (area == 0 || sendType.isEmpty())
        return;
    try {
        window.LblBOMSendIn->setText(sendType);
        bomdispatchorders::acceptSendType(state, window, sendType);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Versandauftrag"),
                               QStringLiteral("Fehler bei Auswahl der 'Versandart'!"), caught);
    }
}

void CmSendOrderClick(BrenvikState& state, frmReportBOM& window, int index)
{
    using namespace bomdispatchorders;
    try {
        const bool drawings = window.drawingMode();
        const bool dispatch = index == 0;
        QString sendType;
        if (!dispatch) {
            sendType = drawings ? QStringLiteral("Solid Edge mit Modell/Kopie") : QStringLiteral("Solid Edge/Kopie");
        } else if (window.CBPlotSendTo[0]->currentText().isEmpty()) {
            return warnSendOrder(state, QStringLiteral("'Versenden an' ist nicht ausgewählt!"));
        } else if (window.CBSendType->currentText().isEmpty()) {
            return warnSendOrder(state, QStringLiteral("'Versandart' ist nicht ausgewählt!"));
        } else {
            sendType = window.CBSendType->currentText();
            if (!acceptSendType(state, window, sendType))
                return;
        }
        orderfiles::BomDispatchSource source;
        source.rows = window.BomReportRows.get();
        source.rowEventsSuppressed = &state.BomRowEventsSuppressed;
        source.drawings = drawings;
        source.bomKind = state.BomKind;
        source.assembly = state.CurrentDocument;
        source.landscape = window.ChQuerformat[dispatch ? 0 : 4]->isChecked();
        source.withZusDoku = window.OpZusDokuVersand->isChecked();
        source.ZusDokuRecordset = state.ZusDokuRecordset.get();
        source.ZusDokuListBusy = &state.ZusDokuListBusy;
        source.window = &window;
        orders::OrderContext context = orderfiles::orderContext(state);
        const orderfiles::BomDispatchResult result = orderfiles::WriteDispatchOrderFromBom(
            context, source, dispatch, window.CBPlotSendTo[0]->currentText(), sendType);
        if (result.orderPath.isEmpty())
            return;
        orders::OrderCheck check;
        check.OrderProtocolPath = result.orderPath;
        check.OrderCheckMessage = checkMessage(result);
        const orders::OrderCheckLabels labels{
            QStringLiteral("Vesand- oder Kopierauftrag prüfen"),
            QStringLiteral("Auftrag wird in 'Quandor', Register 'Kopieren/Versenden' bearbeitet.")};
        if (!orders::ShowOrderCheck(context, check, labels))
            orders::DeleteOrderProtocol(context, result.orderPath);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Versand- oder Kopierauftrag"),
                               QStringLiteral("Fehler bei Erstellen Versand- oder Kopierauftrag!"), caught);
    }
}

void connectDispatchOrders(BrenvikState& state, frmReportBOM& window)
{
    BrenvikState* s = &state;
    frmReportBOM* w = &window;
    for (size_t index = 0; index < window.CBPlotSendTo.size(); ++index)
        ui::onComboClick(window.CBPlotSendTo[index], w,
                         [s, w, index](int area) { CBPlotSendToClick(*s, *w, int(index), area); });
    ui::onComboClick(window.CBSendType, w, [s, w](int area) { CBSendTypeClick(*s, *w, area); });
    for (size_t index = 0; index < window.CmSendOrder.size(); ++index)
        QObject::connect(window.CmSendOrder[index], &QPushButton::clicked, w,
                         [s, w, index] { CmSendOrderClick(*s, *w, int(index)); });
}

}  // namespace bomoutput
