/*
 * Carries a dispatch from the choice of a recipient to a written order or a prepared e-mail. A
 * recipient click fills the address labels and the send types, a send-type click sets the caption
 * of CmSendOrder and the flag MailAttachmentsChecked, and the button then reads the current mode,
 * that flag and its own caption to pick the next step. In SendTo mode the step writes an order
 * protocol and shows it for approval. In DirectMail mode the export files are first compared with
 * their sources, row by row in the shared plot list, and the mail follows once the flag is set.
 */
#include "tormida/orders/SendPage.h"

#include "common/orders/AddressTable.h"
#include "common/orders/OrderCheck.h"
#include "common/orders/OrderContext.h"
#include "common/orders/OrderFiles.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/CommandGuard.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/orders/MailDispatchOrder.h"
#include "tormida/plotlist/OrderPanel.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

namespace finderorders {

namespace send_page {

constexpr int kListButton = 4;  // "Auftragsliste" of both list toolbars
const QString kDispatchTitle = QStringLiteral("Versandauftrag");
const QString kWrongType = QStringLiteral("Falsche Versandart");

// The frame becomes the Qt parent and deletes the label, so the page keeps a plain pointer.
// Positions are twips, 1440 to the inch; the fixed height of 240 is a sixth of an inch.
QLabel* placedLabel(const QString& text, QWidget* frame, int left, int top, int width)
{
    auto* label = new QLabel(text, frame);
    label->setGeometry(ui::twipsRect(left, top, width, 240));
    return label;
}

// Owned by its frame like the labels, and 45 twips taller than they are.
QCheckBox* placedBox(const QString& text, QWidget* frame, int left, int top, int width)
{
    auto* box = new QCheckBox(text, frame);
    box->setGeometry(ui::twipsRect(left, top, width, 285));
    return box;
}

// The format words a dispatch order takes from each list.
bool dispatchTypeAccepted(const QString& word, bool drawings)
{
    // The match is exact and case-sensitive. IGES and Solid Edge stand in both lists, so they pass
    // for either; PDF passes for drawings only, and STEP for models only.
    static const QStringList drawingWords{
        QStringLiteral("PDF"), QStringLiteral("TIFF"),       QStringLiteral("IGES"),
        QStringLiteral("Microstation"), QStringLiteral("DWG"), QStringLiteral("DXF"),
        QStringLiteral("Solid Edge"),   QStringLiteral("Solid Edge mit Modell")};
    static const QStringList modelWords{QStringLiteral("Parasolid"),     QStringLiteral("STEP"),
                                        QStringLiteral("IGES"),          QStringLiteral("ACIS"),
                                        QStringLiteral("XGL"),           QStringLiteral("ProductVision"),
                                        QStringLiteral("STL-Dateien"),   QStringLiteral("Solid Edge")};
    return (drawings ? drawingWords : modelWords).contains(word);
}

// The MailFormat of a format word; empty for a word the direct e-mail does not know.
QString mailFormatOf(const QString& word)
{
    // For most words the result is the extension of the export file, which CheckExportDates
    // appends to the file name. The two Solid Edge words give markers instead, and
    // MapSendTypeToFormat compares against these exact spellings, so both places must change
    // together.
    static const QList<std::pair<QString, QString>> formats{
        {QStringLiteral("PDF"), QStringLiteral("pdf")},
        {QStringLiteral("TIFF"), QStringLiteral("tif")},
        {QStringLiteral("IGES"), QStringLiteral("igs")},
        {QStringLiteral("Microstation"), QStringLiteral("dgn")},
        {QStringLiteral("DWG"), QStringLiteral("dwg")},
        {QStringLiteral("DXF"), QStringLiteral("dxf")},
        {QStringLiteral("Parasolid"), QStringLiteral("x_t")},
        {QStringLiteral("STEP"), QStringLiteral("stp")},
        {QStringLiteral("ACIS"), QStringLiteral("sat")},
        {QStringLiteral("XGL"), QStringLiteral("xgl")},
        {QStringLiteral("ProductVision"), QStringLiteral("jt")},
        {QStringLiteral("STL-Dateien"), QStringLiteral("stl")},
        {QStringLiteral("Solid Edge"), QStringLiteral("SolidEdge")},
        {QStringLiteral("Solid Edge mit Modell"), QStringLiteral("SolidEdgeMitModell")},
    };
    for (const auto& [known, format] : formats)
        if (word == known)
            return format;
    // The callers pass only the part before the slash: "DXF/CD" arrives here as "DXF" and gives
    // "dxf", while the uncut text would end up here with no format.
    return {};
}

// Without an AM/PM mark in the pattern, Qt's hh counts 24 hours, so three in the afternoon reads
// 15:00. Seconds are dropped, which is why times are compared as QDateTime and not as this text.
QString dateText(const QDateTime& when)
{
    return when.toString(QStringLiteral("dd.MM.yy hh:mm"));
}

}  // namespace send_page

// The state, the panel and the mail client are held by reference and must outlive the page. The
// controls are copied as a set of pointers and stay owned by the browser.
SendPage::SendPage(TormidaState& state, plotlist::OrderPanel& panel, SendPageControls controls,
                   mail::MailClient& client)
    : state_(state), panel_(panel), controls_(controls), client_(client)
{
    createControls();
}

// Deletes none of the labels or the check box: they belong to the frames they were placed in.
SendPage::~SendPage() = default;

// Runs once, from the constructor. Both frames must be there already, because they become the
// parents of what is made here.
void SendPage::createControls()
{
    using namespace send_page;
    // The count labels stand beside their lists, inside the page.
    LblAnzSendTo[0] = placedLabel(QString(), controls_.dispatchFrame, 5400, 1830, 420);
    LblAnzSendTo[1] = placedLabel(QString(), controls_.plotDispatchFrame, 5400, 1830, 420);
    LblAnzSendType = placedLabel(QString(), controls_.dispatchFrame, 5400, 2430, 420);
    // Right-aligned, so that counts of one and two digits end at the same edge.
    for (QLabel* count : {LblAnzSendTo[0], LblAnzSendTo[1], LblAnzSendType})
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ChZusDoku = placedBox(QStringLiteral("Mit zusätzl. Dokumenten [Senden = Ja]"), controls_.dispatchFrame, 60, 1230,
                          5760);
    // The lists are opened by a press on them (their drop-down button), then chosen from.
    for (size_t i = 0; i < panel_.CBPlotSendTo.size(); ++i)
        ui::onComboClick(panel_.CBPlotSendTo[i], panel_.CBPlotSendTo[i],
                         [this, i](int area) { CBPlotSendToClick(int(i), area); });
    // The click handlers capture this, so the page has to live as long as the lists and the button
    // can still be clicked.
    ui::onComboClick(panel_.CBSendType, panel_.CBSendType, [this](int area) { CBSendTypeClick(area); });
    if (controls_.CmSendOrder)
        ui::connectCommand(*controls_.CmSendOrder, *controls_.CmSendOrder, [this] { SendOrderOrDirectMail(); });
}

// Put together anew for each use, so that user, folders and connection are read from the state at
// that moment and not from the time the page was made.
orders::OrderContext SendPage::orderContext()
{
    return orders::OrderContext{*state_.ui,          state_.MainWindow,     &state_.DbConnection,
                                orders::Program::Tormida, state_.ComputerName, state_.UserName,
                                state_.OrderDirectory, state_.OfflineDispatchFolder};
}

bool SendPage::modelListShown() const
{
    // A toolbar that is not hidden stands for its list. FillSendTypes takes every other case as
    // the drawing list.
    return !controls_.ToolbarSEDok4->isHidden();
}

bool SendPage::directMailMode() const
{
    // Each list has its own order kind, and a kind counts only while the toolbar of its list
    // shows. A model kind of DirectMail therefore has no effect while the drawing list alone is
    // open.
    return (state_.CurrentOrderKind == QStringLiteral("DirectMail") && !controls_.ToolbarSEDok3->isHidden())
           || (state_.CurrentModelOrderKind == QStringLiteral("DirectMail") && modelListShown());
}

bool SendPage::dispatchOrderMode() const
{
    // Same pairing as in directMailMode, for the other kind. Both methods return false when the
    // kind is neither of the two, and the button then takes the dispatch-order path.
    return (state_.CurrentOrderKind == QStringLiteral("SendTo") && !controls_.ToolbarSEDok3->isHidden())
           || (state_.CurrentModelOrderKind == QStringLiteral("SendTo") && modelListShown());
}

void SendPage::setButton(const QString& caption, int picture)
{
    // The caption is more than a label: SendOrderOrDirectMail compares it with "Zurücksetzen" to
    // tell a reset from a check. The icon is changed only if a picture list was given.
    controls_.CmSendOrder->setText(caption);
    if (controls_.ImgLstPlot0)
        controls_.CmSendOrder->setIcon(controls_.ImgLstPlot0->icon(picture));
}

void SendPage::hideDateColumns()
{
    // Columns 0 and 1 hold the two dates of an export check. Each new choice hides them in both
    // grids, since the values belong to the format checked before; MapSendTypeToFormat shows them
    // again.
    for (QTableView* grid : controls_.DataGridPlot)
        for (const int column : {0, 1})
            grid->setColumnHidden(column, true);
}

void SendPage::FillSendToNames()
{
    orders::OrderContext context = orderContext();
    orders::SendListControls lists{panel_.CBPlotSendTo, LblAnzSendTo, panel_.CBSendType, LblAnzSendType};
    // lists_ is a member because FillSendTypes is handed the same object later, when a recipient
    // has been chosen.
    orders::FillSendToNames(context, lists, lists_);
}

void SendPage::FillSendTypes(const QString& kennung)
{
    orders::OrderContext context = orderContext();
    orders::SendListControls lists{panel_.CBPlotSendTo, LblAnzSendTo, panel_.CBSendType, LblAnzSendType};
    // The third argument is true for the drawing list, so the same recipient can offer PDF for
    // drawings and STEP for models.
    orders::FillSendTypes(context, kennung, !modelListShown(), lists, lists_);
}

void SendPage::CBPlotSendToClick(int index, int area)
{
    try {
        // Disabled before anything else is looked at, so opening the list or clearing the name
        // leaves no order to send. In SendTo mode the button stays off until a send type is chosen
        // as well.
        controls_.CmSendOrder->setEnabled(false);
        if (area == 0)
            return;
        QComboBox* names = panel_.CBPlotSendTo[size_t(index)];
        const QString kennung = names->currentText();
        // With no name there is nothing to look up; the selection is dropped and the address
        // labels keep their text.
        if (kennung.isEmpty()) {
            names->setCurrentIndex(-1);
            return;
        }
        // In direct-mail mode the recipient alone enables the button, and a check made for the
        // recipient before no longer counts.
        if (directMailMode()) {
            setButton(QStringLiteral("Dateianlage prüfen"), 8);
            controls_.CmSendOrder->setEnabled(true);
            panel_.MailAttachmentsChecked = false;
        }
        hideDateColumns();
        // The label numbers run downwards on the plot-dispatch page and upwards on the dispatch
        // page. With index 1 the company goes to label 19 and the town to 16; with index 0 they go
        // to 11 and 14.
        const std::array<size_t, 4> lines = index == 1 ? std::array<size_t, 4>{19, 18, 17, 16}
                                                       : std::array<size_t, 4>{11, 12, 13, 14};
        panel_.LblKopfOrders[index == 1 ? 3 : 4]->setText(kennung);
        orders::OrderContext context = orderContext();
        orders::Address address;
        // These four lines stand when no address is found: the notice takes the second line and
        // the others are emptied, so no part of an earlier address remains.
        QStringList shown{QString(), QStringLiteral("Keine Adresstabelle"), QString(), QString()};
        if (orders::GetAdressdaten(context, kennung, address)) {
            const QStringList person{address.AnredeAdresse, address.Vorname, address.Nachname};
            shown = {address.Firma, person.join(u' '), address.Strasse, address.StrPlz + u' ' + address.Ort};
        }
        for (size_t line = 0; line < lines.size(); ++line)
            panel_.LblAdress[lines[line]]->setText(shown[qsizetype(line)]);
        // The plot-dispatch page has no send types. Returning here keeps the choice made on the
        // dispatch page untouched.
        if (index == 1) {
            if (controls_.CmPlotAuftrag1)
                controls_.CmPlotAuftrag1->setEnabled(true);
            return;
        }
        // The old type belonged to the recipient chosen before, so it is dropped before the list
        // is filled for the new one.
        panel_.CBSendType->setCurrentIndex(-1);
        FillSendTypes(kennung);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, send_page::kDispatchTitle,
                               QStringLiteral("Fehler beim Erstellen der Namen für 'Versandart'!"), caught);
    }
}

void SendPage::CBSendTypeClick(int area)
{
    const QString sendType = panel_.CBSendType->currentText();
    // Opening the list, or a click with no type chosen, changes nothing.
    if (area == 0 || sendType.isEmpty())
        return;
    // An order needs no export check, so the button can be pressed at once.
    if (dispatchOrderMode()) {
        controls_.CmSendOrder->setEnabled(true);
        setButton(QStringLiteral("Versandauftrag"), 3);
    } else {
        // The part behind the slash plays no role here: "Solid Edge/CD" is judged as "Solid Edge".
        const QString word = sendType.section(u'/', 0, 0);
        if (word == QStringLiteral("Solid Edge") || word == QStringLiteral("Solid Edge mit Modell")) {
            // These two types need no export file. With the flag set, the next press goes straight
            // to createDirectMail and skips MapSendTypeToFormat, so MailFormat has to be set here.
            panel_.MailAttachmentsChecked = true;
            setButton(QStringLiteral("E-Mail erstellen"), 7);
            MailFormat = send_page::mailFormatOf(word);
        } else {
            setButton(QStringLiteral("Dateianlage prüfen"), 8);
            controls_.CmSendOrder->setEnabled(true);
            // With the flag cleared, the next press runs the export check for the new type.
            // MailFormat follows only then.
            panel_.MailAttachmentsChecked = false;
        }
    }
    hideDateColumns();
}

// Each press takes one step. In direct-mail mode "Dateianlage prüfen" runs the check and leads to
// "E-Mail erstellen" if it succeeds or to "Zurücksetzen" if it does not; a press on "Zurücksetzen"
// leads back to the start.
void SendPage::SendOrderOrDirectMail()
{
    try {
        if (!directMailMode()) {
            writeDispatchOrder();
            return;
        }
        // Must be asked before the caption, because "E-Mail erstellen" also differs from
        // "Zurücksetzen" and would otherwise start the check again.
        if (panel_.MailAttachmentsChecked) {
            createDirectMail();
            return;
        }
        if (controls_.CmSendOrder->text() != QStringLiteral("Zurücksetzen")) {
            MapSendTypeToFormat();
            return;
        }
        hideDateColumns();
        setButton(QStringLiteral("Dateianlage prüfen"), 8);
    } catch (const std::exception& caught) {
        reportSendFailure(caught);
    }
}

void SendPage::reportSendFailure(const std::exception& caught)
{
    // An exception skips whatever reset would have followed in the interrupted step, so both flags
    // are cleared here, before the message is shown.
    panel_.PlotListBusy = false;
    state_.ui->setBusy(false);
    startup::reportFailure(*state_.ui, state_.MainWindow,
                           QStringLiteral("Versandauftrag oder E-Mail direkt erstellen"),
                           QStringLiteral("Fehler beim Erstellen Versandauftrag oder E-Mail direkt erstellen!"), caught);
}

// The checks run from the list to the recipient, the send type and the open list. Each one that
// fails returns before anything is written.
void SendPage::writeDispatchOrder()
{
    using namespace send_page;
    ui::Ui& ui = *state_.ui;
    // Reset on each call, so that a "yes" to an empty order holds for this one press only.
    EmptyDispatchOrder = false;
    db::Recordset& list = *state_.PlotList;
    if (list.recordCount() == 0) {
        ui.focus(state_.MainWindow);
        const ui::Answer answer = ui.message(
            {kDispatchTitle,
             QStringLiteral("Der Versandauftrag enthält keine Dokumente!\r\n\r\n"
                            "Möchten Sie einen leeren Versandauftrag erstellen?\r\n\r\nHinweis:\r\n"
                            "Es können in 'Quandor' Dokumente auch über die Zwischentabelle\r\n"
                            "zu einem Versandauftrag zusammengestellt werden. Voraussetzung\r\n"
                            "hierfür ist ein bestehender (auch leerer) Versandauftrag."),
             ui::Icon::Question, ui::Buttons::YesNo});
        if (answer != ui::Answer::Yes)
            return;
        // Passed to the writer below, together with the list that has no rows.
        EmptyDispatchOrder = true;
    }
    if (panel_.CBPlotSendTo[0]->currentText().isEmpty()) {
        ui.inform(kDispatchTitle, QStringLiteral("'Versenden an' ist nicht ausgewählt!"), ui::Icon::Warning);
        return;
    }
    const QString sendType = panel_.CBSendType->currentText();
    if (sendType.isEmpty()) {
        ui.inform(kDispatchTitle, QStringLiteral("'Versandart' ist nicht ausgewählt!"), ui::Icon::Warning);
        return;
    }
    // The pressed list button tells which list the order is for; the drawing list is asked first.
    // With neither pressed the method ends without a message.
    bool drawings = true;
    if (controls_.ToolbarSEDok3->value(kListButton))
        drawings = true;
    else if (controls_.ToolbarSEDok4->value(kListButton))
        drawings = false;
    else
        return;
    // Only the word before the slash is tested, but the writer gets the full text: for "DXF/CD"
    // the test sees "DXF" and the input carries "DXF/CD".
    const QString word = sendType.section(u'/', 0, 0);
    if (!dispatchTypeAccepted(word, drawings)) {
        ui.inform(kWrongType, QStringLiteral("Die Versandart '") + word + QStringLiteral("' wird nicht unterstützt!"),
                  ui::Icon::Warning);
        return;
    }
    orders::OrderContext context = orderContext();
    MailDispatchInput input{drawings,
                            panel_.CBPlotSendTo[0]->currentText(),
                            sendType,
                            panel_.ChQuerformat[1]->isChecked(),
                            ChZusDoku->isChecked(),
                            EmptyDispatchOrder};
    bool missing = false;
    const QString written = WriteMailDispatchOrder(context, list, input, missing, panel_.PlotListBusy);
    // An empty path means that no protocol was written; OrderProtocolPath then keeps its earlier
    // value.
    if (written.isEmpty())
        return;
    OrderProtocolPath = written;
    orders::OrderCheck check;
    check.OrderProtocolPath = OrderProtocolPath;
    check.OrderCheckMessage = QStringLiteral("Mit der Taste <OK> wird der Versandauftrag zur seriellen Bearbeitung in "
                                             "'Quandor', Register 'Versenden der Daten' bereitgestellt. ");
    // Missing documents do not stop the order. They add a warning to the text, and the user
    // decides in the check window.
    if (missing)
        check.OrderCheckMessage += QStringLiteral("\r\nACHTUNG: Überprüfen Sie die Liste des Versandauftrages!\r\n"
                                                  "Ein oder mehrere Dokumente sind im Verzeichnis nicht vorhanden.");
    const orders::OrderCheckLabels labels{{}, QStringLiteral("Auftrag wird seriell in 'Quandor' bearbeitet.")};
    // The protocol is already on disk while the user looks at it, so declining has to delete it
    // again.
    if (!orders::ShowOrderCheck(context, check, labels))
        orders::DeleteOrderProtocol(context, OrderProtocolPath);
}

void SendPage::MapSendTypeToFormat()
{
    using namespace send_page;
    ui::Ui& ui = *state_.ui;
    try {
        // Cleared first, so that an early return below leaves neither the format nor the approval
        // of an earlier send type behind.
        MailFormat.clear();
        panel_.MailAttachmentsChecked = false;
        const QString sendType = panel_.CBSendType->currentText();
        if (sendType.isEmpty()) {
            ui.inform(QStringLiteral("Versandart"), QStringLiteral("Es ist keine Versandart ausgewählt!"),
                      ui::Icon::Warning);
            return;
        }
        const QString word = sendType.section(u'/', 0, 0);
        const QString format = mailFormatOf(word);
        if (format.isEmpty()) {
            ui.inform(kWrongType, QStringLiteral("Die Versandart '") + word + QStringLiteral("' wird nicht unterstützt!"),
                      ui::Icon::Warning);
            return;
        }
        // Has to be set before CheckExportDates, which builds the export file names from it and
        // returns false while it is empty.
        MailFormat = format;
        if (format == QStringLiteral("SolidEdge") || format == QStringLiteral("SolidEdgeMitModell")) {
            panel_.MailAttachmentsChecked = true;
            setButton(QStringLiteral("E-Mail erstellen"), 7);
        } else {
            // With the format pdf and one row without its PDF the result is false: the button
            // turns to "Zurücksetzen", and the date columns show which file is absent.
            panel_.MailAttachmentsChecked = CheckExportDates();
            if (panel_.MailAttachmentsChecked)
                setButton(QStringLiteral("E-Mail erstellen"), 7);
            else
                setButton(QStringLiteral("Zurücksetzen"), 9);
        }
        QTableView* grid = controls_.DataGridPlot[modelListShown() ? 0 : 1];
        for (const int column : {0, 1})
            grid->setColumnHidden(column, false);
        // Without a current row, row() is -1 and qMax makes it 0, so the first row is chosen;
        // otherwise the row stays. An empty grid is left alone.
        if (grid->model() && grid->model()->rowCount() > 0)
            grid->setCurrentIndex(grid->model()->index(qMax(0, grid->currentIndex().row()), 0));
        grid->viewport()->update();
    } catch (const std::exception& caught) {
        startup::reportFailure(ui, state_.MainWindow, QStringLiteral("E-Mail direkt versenden"),
                               QStringLiteral("Fehler beim E-Mail direkt versenden!"), caught);
    }
}

bool SendPage::CheckExportDates()
{
    db::Recordset& list = *state_.PlotList;
    // With no rows or no format there is nothing to approve, so the answer is false and no row is
    // touched.
    if (list.recordCount() == 0 || MailFormat.isEmpty())
        return false;
    ui::Ui& ui = *state_.ui;
    bool complete = true;
    try {
        ui.setBusy(true);
        // Keeps the panel from treating each step of the loop as a row picked by the user; it must
        // be cleared on both ways out.
        panel_.PlotListBusy = true;
        const int basisField = list.fieldIndex(QStringLiteral("BasisDate"));
        const int exportField = list.fieldIndex(QStringLiteral("ExportDate"));
        for (list.moveFirst(); !list.eof(); list.moveNext()) {
            const QString path = list[QStringLiteral("filename")].textOrEmpty();
            const QFileInfo source(path);
            // A source that does not exist leaves an invalid time, which is tested below, and an
            // empty BasisDate.
            const QDateTime sourceTime = source.exists() ? source.lastModified() : QDateTime();
            list.setValue(basisField, source.exists() ? send_page::dateText(sourceTime) : QString());
            // The last three characters of the path give way to the format: "W1.dft" becomes
            // "W1.pdf" for pdf and "W1.x_t" for x_t.
            const QFileInfo exported(path.left(path.size() - 3) + MailFormat);
            QString exportText;
            // Three outcomes: no export file gives "Nein"; an export newer than its source, or one
            // without a source, gives "OK"; any other shows its own time. For a source of 10:00,
            // an export of 11:00 reads "OK" and one of 09:00 shows its date. Only "Nein" makes the
            // result false.
            if (!exported.exists()) {
                exportText = QStringLiteral("Nein");
                complete = false;
            } else if (!sourceTime.isValid() || sourceTime < exported.lastModified()) {
                exportText = QStringLiteral("OK");
            } else {
                exportText = send_page::dateText(exported.lastModified());
            }
            list.setValue(exportField, exportText);
            // Stores both values in the row before moveNext leaves it.
            list.update();
        }
        ui.setBusy(false);
        panel_.PlotListBusy = false;
        // The loop ended behind the last row; this puts the list back on a valid one.
        list.moveFirst();
        return complete;
    } catch (const std::exception& caught) {
        ui.setBusy(false);
        panel_.PlotListBusy = false;
        startup::reportFailure(ui, state_.MainWindow, QStringLiteral("E-Mail direkt versenden"),
                               QStringLiteral("Fehler beim Überprüfen der Exportdaten!"), caught);
        return false;
    }
}

}  // namespace finderorders
