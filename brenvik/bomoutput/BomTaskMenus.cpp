/*
 * Turns a click in the report window's task menus into a prepared task pane. connectBomOutputs()
 * sets the hooks and button connections; a menu click then reaches one of the two Select
 * functions, which choose the entry's steps and run them inside runEntry(). The steps relabel and
 * show or hide controls that several entries share, and leave a task word in the state. Because
 * the controls are shared, an entry has to set whatever another one may have left changed. An
 * answer of "Nein" is thrown as EntryRefused and ends in runEntry(), which closes the menus.
 */
#include "brenvik/bomoutput/BomTaskMenus.h"

#include "brenvik/bom/BuildBomRecordset.h"
#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/bomoutput/BomDispatchOrders.h"
#include "brenvik/bomoutput/BomOfflineOrder.h"
#include "brenvik/bomoutput/BomOrderKind.h"
#include "brenvik/bomoutput/BomPlotData.h"
#include "brenvik/bomoutput/BomPlotStandards.h"
#include "brenvik/bomoutput/BomSpreadsheet.h"
#include "brenvik/bomoutput/BomTextTable.h"
#include "brenvik/orderfiles/BrenvikOrderContext.h"
#include "common/orders/SendLists.h"
#include "common/output/DriverNames.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/SettingsRows.h"
#include "common/startup/Failure.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <array>

namespace bomoutput {

namespace bomtaskmenus {

// A question of the entry was answered "Nein": the menu closes, nothing further changes.
struct EntryRefused {};

// presetPlotData() distinguishes just Pdf from the rest; Plot and PlotDispatch get the same
// presets.
enum class PlotKind { Plot, Pdf, PlotDispatch };

// Stands in the printer box in place of a device name when the settings are complete enough for
// the printer to be found later.
const QString kFindPrinter = QStringLiteral("Plotter/Drucker ermitteln");

// The picture of an entry of the drawing menu, looked up once; its tab and its button show the same.
QIcon entryIcon(const QWidget& window, int drawingEntry)
{
    // Indexed by the drawing menu's entry number, 0 to 8. The table and the icon array below must
    // keep the same length, as neither access is checked.
    static const QStyle::StandardPixmap pictures[] = {
        QStyle::SP_FileDialogDetailedView, QStyle::SP_FileDialogListView, QStyle::SP_ComputerIcon,
        QStyle::SP_FileIcon,               QStyle::SP_DesktopIcon,        QStyle::SP_BrowserReload,
        QStyle::SP_DriveNetIcon,           QStyle::SP_ArrowForward,       QStyle::SP_DialogSaveButton};
    // Shared by all report windows for the life of the program, so the pictures come from the
    // style of the window that asked first.
    static std::array<QIcon, 9> icons;
    QIcon& icon = icons[size_t(drawingEntry)];
    // A null icon means not looked up yet.
    if (icon.isNull())
        icon = window.style()->standardIcon(pictures[drawingEntry]);
    return icon;
}

// Computer PC7 and user mia give "  PC7 / mia".
QString senderText(const BrenvikState& state)
{
    return QStringLiteral("  ") + state.ComputerName + QStringLiteral(" / ") + state.UserName;
}

// Asks just when the local order folder is switched on; otherwise the entry goes on at once.
// Except in tableOrCopyEntry() this is an entry's first step, so "Nein" leaves its controls and
// the task word untouched.
void askLocalOrderDirectory(BrenvikState& state)
{
    if (state.LocalOrdersOn
        && !state.ui->askYesNo(QStringLiteral("Lokales Auftragsverzeichnis?"),
                               state.OfflineDispatchFolder
                                   + QStringLiteral("\r\n\r\nEs ist das 'Lokale Auftragsverzeichnis' eingestellt!"
                                                    "\r\n\r\nMöchten Sie fortfahren?")))
        throw EntryRefused{};
}

// Asks whether the default printer shall stand in; "Ja" puts its device name into the printer box.
void useDefaultPrinterOrRefuse(BrenvikState& state, frmReportBOM& window, const QString& title, const QString& text)
{
    state.ui->focus(&window);
    if (!state.ui->askYesNo(title, text))
        throw EntryRefused{};
    const std::optional<print::PrinterSettings> printer = startup::defaultPrinterOf(state);
    // If there is no default printer, the box is given an empty text.
    window.CbPlotDaten[0]->setCurrentText(printer ? printer->deviceName : QString());
}

// With a complete assignment the printer is left to be found per order; otherwise the user must
// accept the default printer or the entry ends.
void checkPrinterAssignment(BrenvikState& state, frmReportBOM& window, const QString& title, QLabel& printerLabel)
{
    if (state.PrinterAssignmentComplete)
        window.CbPlotDaten[0]->setCurrentText(kFindPrinter);
    else
        useDefaultPrinterOrRefuse(
            state, window, title,
            QStringLiteral("Die Zuordnung der Plotter/Drucker zu Papierformat und Farbe in der Ini-Tabelle\r\n"
                           "fehlt oder ist unvollständig!\r\n\r\nÜberprüfen Sie die Angaben in der Ini-Tabelle.\r\n"
                           "'Keine Angabe' muss durch einen entsprechenden Printernamen ersetzt werden.\r\n"
                           "Es wird empfohlen den Vorgang abzubrechen.\r\n"
                           "Als 'Plotter/Drucker' wird der Standarddrucker eingetragen.\r\n\r\nMöchten Sie fortfahren?"));
    // Read back from the box, so the label agrees with what the box holds. It has to follow both
    // branches above.
    printerLabel.setText(window.CbPlotDaten[0]->currentText());
}

// The PDF counterpart of checkPrinterAssignment(): it depends on a named PDF writer instead of the
// assignment table, and sets no label.
void checkPdfWriter(BrenvikState& state, frmReportBOM& window)
{
    if (!output::driverNotNamed(state.PdfOfflineWriterName))
        window.CbPlotDaten[0]->setCurrentText(kFindPrinter);
    else
        useDefaultPrinterOrRefuse(
            state, window, QStringLiteral("Standarddrucker eingetragen?"),
            QStringLiteral("In der Ini-Tabelle gibt es keine Angabe zum PDF-Writer!\r\n\r\nAchtung:\r\n"
                           "Der PDFWriter muss auf dem gleichen System wie 'Quandor' installiert sein.\r\n"
                           "Es wird empfohlen den Vorgang abzubrechen.\r\n"
                           "Als 'Plotter/Drucker' wird der Standarddrucker eingetragen.\r\n\r\nMöchten Sie fortfahren?"));
}

// What the plot-data tab shows until a row is selected.
void presetPlotData(frmReportBOM& window, PlotKind kind)
{
    const bool pdf = kind == PlotKind::Pdf;
    // Box 1 serves two purposes, so its label changes with its contents.
    window.LblBOM[8]->setText(pdf ? QStringLiteral("Resolution") : QStringLiteral("Exemplare"));
    QComboBox& copies = *window.CbPlotDaten[1];
    // Emptied first, because the box may still hold the list of the entry chosen before.
    copies.clear();
    if (pdf) {
        copies.addItems({QStringLiteral("150"), QStringLiteral("300"), QStringLiteral("600")});
    } else {
        for (int number = 1; number <= 10; ++number)
            copies.addItem(QString::number(number));
    }
    // PDF offers 150, 300 and 600 and starts at 300; the plot kinds offer 1 to 10 copies and start
    // at 1.
    copies.setCurrentText(pdf ? QStringLiteral("300") : QStringLiteral("1"));
    window.CbPlotDaten[2]->setCurrentText(QStringLiteral("Wie in Solid Edge"));
    window.CbPlotDaten[3]->setCurrentText(QStringLiteral("1,000"));
    window.OpPlotSendTo[0]->setChecked(true);
    // For PDF the colour option is unticked as well as hidden, so a tick from an earlier plot
    // entry does not linger unseen.
    window.ChPlotColor->setChecked(!pdf);
    window.ChPlotColor->setVisible(!pdf);
}

// Sets all four tabs, so nothing remains from the previous entry: {0, 3} shows tabs 0 and 3 and
// hides 1 and 2. Hiding the current tab makes Qt choose another, so showOfflinePane() must come
// afterwards to select the right one.
void showOnlyOfflineTabs(frmReportBOM& window, std::initializer_list<int> shown)
{
    for (int tab = 0; tab < 4; ++tab)
        window.SSTabOffline->setTabVisible(tab, std::find(shown.begin(), shown.end(), tab) != shown.end());
}

// The tab passed in must be one of those showOnlyOfflineTabs() left visible.
void showOfflinePane(frmReportBOM& window, int tab)
{
    window.FrmTaskSendTo->hide();
    window.FrmTaskOffline->show();
    window.FrmTaskOffline->raise();
    window.SSTabOffline->setCurrentIndex(tab);
}

// Prepares a plot order on tabs 0 and 3. A refusal at the printer check comes before the tabs and
// the task word are changed, so the previous task word stays in force.
void plotEntry(BrenvikState& state, frmReportBOM& window)
{
    askLocalOrderDirectory(state);
    window.FrmBOM[16]->hide();
    window.FrmBOM[22]->hide();
    window.LblKopfBOM[0]->setText(senderText(state));
    OfferSuiteWriter(window, true);
    checkPrinterAssignment(state, window, QStringLiteral("Standarddrucker verwenden?"), *window.LblPrinter[0]);
    presetPlotData(window, PlotKind::Plot);
    window.SSTabOffline->setTabText(3, QStringLiteral("Plotdaten"));
    showOnlyOfflineTabs(window, {0, 3});
    window.LblBOM[12]->hide();
    showOfflinePane(window, 0);
    // SwitchBomOrderKind() receives just the state and the window, so the new task word has to be
    // in the state before the call. The PDF and plot-dispatch entries keep the same order.
    state.BomDrawingTask = QStringLiteral("Plot");
    SwitchBomOrderKind(state, window);
}

void showPdfStoragePlace(BrenvikState& state, frmReportBOM& window)
{
    // Any value other than 1 or 2 becomes 3 and is stored back into the state, so a stored 0 is
    // treated as both places.
    if (state.PdfStorageLocation != 1 && state.PdfStorageLocation != 2)
        state.PdfStorageLocation = 3;
    // 1 ticks the first box alone, 2 the second alone, and 3 both, since each box is cleared just
    // by the other one's number.
    window.ChSavePDF[0]->setChecked(state.PdfStorageLocation != 2);
    window.ChSavePDF[1]->setChecked(state.PdfStorageLocation != 1);
    window.FrmBOM[30]->setTitle(QStringLiteral("Speicherort-Nr. = ") + QString::number(state.PdfStorageLocation));
    window.TxtFolderPDF->setText(state.PdfFolder);
}

// Prepares a PDF order on tabs 1, 2 and 3. The PDF writer is checked before the plot-data presets
// and the tabs are set, so "Nein" leaves those as they were.
void pdfEntry(BrenvikState& state, frmReportBOM& window)
{
    askLocalOrderDirectory(state);
    window.FrmBOM[16]->hide();
    OfferSuiteWriter(window, true);
    checkPdfWriter(state, window);
    presetPlotData(window, PlotKind::Pdf);
    // Enabled again because the drawing translation disables this choice. The option and
    // OutputNameOption are set together and must agree: button 0 goes with "(1)", button 1 with
    // "(2)".
    window.OpFormatName[1]->setEnabled(true);
    window.OpFormatName[0]->setChecked(true);
    state.OutputNameOption = QStringLiteral("(1)");
    window.LblKopfBOM[1]->setText(senderText(state));
    // The casts give the list one element type, as the controls are of different widget classes.
    for (QWidget* control : {static_cast<QWidget*>(window.FrmBOM[8]), static_cast<QWidget*>(window.LblBOM[12]),
                             static_cast<QWidget*>(window.FrmBOM[11]), static_cast<QWidget*>(window.TlbarEndBOM[2]),
                             static_cast<QWidget*>(window.FrmBOM[13])})
        control->hide();
    // Needed because the plot and plot-dispatch entries hide this frame.
    window.FrmBOM[22]->show();
    // Tabs 1 to 3 are shared with other entries, so their captions are written anew each time.
    window.SSTabOffline->setTabText(1, QStringLiteral("PDF-Auftrag"));
    window.SSTabOffline->setTabText(2, QStringLiteral("PDF-Verzeichnis"));
    window.SSTabOffline->setTabText(3, QStringLiteral("PDF-Daten"));
    const QIcon pdf = entryIcon(window, 3);
    window.SSTabOffline->setTabIcon(1, pdf);
    window.SSTabOffline->setTabIcon(2, pdf);
    showOnlyOfflineTabs(window, {1, 2, 3});
    showPdfStoragePlace(state, window);
    window.CmPlotauftrag[1]->setText(QStringLiteral("    PDF-Auftrag erstellen"));
    window.CmPlotauftrag[1]->setIcon(pdf);
    showOfflinePane(window, 1);
    state.BomDrawingTask = QStringLiteral("PDF");
    SwitchBomOrderKind(state, window);
}

// Prepares a TIFF order on tab 1 alone. Unlike the plot and PDF entries it checks no printer,
// presets no plot data and does not call SwitchBomOrderKind().
void tiffEntry(BrenvikState& state, frmReportBOM& window)
{
    askLocalOrderDirectory(state);
    window.FrmBOM[16]->hide();
    OfferSuiteWriter(window, false);
    // This frame and its label also serve the translations, which put their own title and text
    // there; the PDF entry hides the frame, hence the show() below.
    window.FrmBOM[8]->setTitle(QStringLiteral("TIFF-Auflösung"));
    window.LblBOM[4]->setText(QStringLiteral("Punkte pro Zoll"));
    window.LblBOM[12]->show();
    window.FrmBOM[8]->show();
    window.LblKopfBOM[1]->setText(senderText(state));
    window.OpFormatName[1]->setEnabled(true);
    window.OpFormatName[1]->setChecked(true);
    state.OutputNameOption = QStringLiteral("(2)");
    const QIcon tiff = entryIcon(window, 4);
    window.SSTabOffline->setTabText(1, QStringLiteral("TIFF-Auftrag"));
    window.SSTabOffline->setTabIcon(1, tiff);
    showOnlyOfflineTabs(window, {1});
    // Boxes 4 and 5 take turns in this frame: 4 lists the export formats, 5 belongs to TIFF.
    // prepareTranslation() swaps them back.
    window.CbPlotDaten[4]->hide();
    window.CbPlotDaten[5]->show();
    window.CmPlotauftrag[1]->setText(QStringLiteral("TIFF-Auftrag erstellen"));
    window.CmPlotauftrag[1]->setIcon(tiff);
    showOfflinePane(window, 1);
    state.BomDrawingTask = QStringLiteral("TIFF");
}

// The translation entries' common part: the export formats, the button and the tab.
void prepareTranslation(BrenvikState& state, frmReportBOM& window, const QStringList& formats)
{
    // The first format becomes the preset, so the list passed in must not be empty.
    window.FrmBOM[16]->hide();
    window.LblKopfBOM[1]->setText(senderText(state));
    window.FrmBOM[8]->setTitle(QStringLiteral("Übersetzung"));
    window.LblBOM[4]->setText(QStringLiteral("Exportformat"));
    QComboBox& format = *window.CbPlotDaten[4];
    // Cleared because the drawing and the model translation offer different formats in the same
    // box.
    format.clear();
    format.addItems(formats);
    format.setCurrentText(formats.first());
    window.CbPlotDaten[5]->hide();
    // Position in twips, 1440 to the inch: at 96 dpi, 120 and 510 correspond to 8 and 34 pixels.
    format.move(ui::twipsToPixels(120), ui::twipsToPixels(510));
    format.show();
    const QIcon translation = entryIcon(window, 5);
    window.CmPlotauftrag[1]->setText(QStringLiteral("Ubersetzungsauftrag"));
    window.CmPlotauftrag[1]->setIcon(translation);
    window.SSTabOffline->setTabText(1, QStringLiteral("Offline Übersetzung"));
    window.SSTabOffline->setTabIcon(1, translation);
}

void drawingTranslationEntry(BrenvikState& state, frmReportBOM& window)
{
    askLocalOrderDirectory(state);
    prepareTranslation(state, window,
                       {QStringLiteral("IGES"), QStringLiteral("Microstation"), QStringLiteral("DWG"), QStringLiteral("DXF")});
    window.FrmBOM[8]->show();
    window.LblBOM[12]->hide();
    // A translation leaves no choice of the file name here, so button 1 is disabled and button 0
    // chosen; the PDF and TIFF entries enable it again.
    window.OpFormatName[1]->setEnabled(false);
    window.OpFormatName[0]->setChecked(true);
    state.OutputNameOption = QStringLiteral("(1)");
    showOnlyOfflineTabs(window, {1});
    showOfflinePane(window, 1);
    // Both translation entries use the word "Export", so the other menu's word is cleared to leave
    // it on one side.
    state.BomAssemblyTask.clear();
    state.BomDrawingTask = QStringLiteral("Export");
}

void modelTranslationEntry(BrenvikState& state, frmReportBOM& window)
{
    askLocalOrderDirectory(state);
    // Set here because the assembly menu runs its entries without the guard. If something throws
    // in between, runEntry() resets the flag.
    window.FillingControls = true;
    prepareTranslation(state, window,
                       {QStringLiteral("Parasolid"), QStringLiteral("STEP"), QStringLiteral("IGES"), QStringLiteral("ACIS"),
                        QStringLiteral("XGL"), QStringLiteral("ProductVision"), QStringLiteral("STL-Dateien")});
    window.FillingControls = false;
    showOnlyOfflineTabs(window, {1});
    showOfflinePane(window, 1);
    state.BomDrawingTask.clear();
    state.BomAssemblyTask = QStringLiteral("Export");
}

// Fills the recipient and send-type lists for both dispatch entries. They call it before emptying
// the edit fields, so that the pane opens with no recipient entered.
void fillRecipients(BrenvikState& state, frmReportBOM& window)
{
    orders::OrderContext context = orderfiles::orderContext(state);
    orders::SendListControls controls{window.CBPlotSendTo, {window.LblAnzSendTo[0], window.LblAnzSendTo[1]},
                                          window.CBSendType, window.LblAnzSendType};
    orders::FillSendToNames(context, controls, *window.sendLists);
}

// Prepares a plot order with dispatch on tabs 2 and 3. The recipients are filled before the
// printer check, so they are loaded even if that question is then refused.
void plotDispatchEntry(BrenvikState& state, frmReportBOM& window)
{
    askLocalOrderDirectory(state);
    fillRecipients(state, window);
    window.FrmBOM[16]->hide();
    OfferSuiteWriter(window, true);
    checkPrinterAssignment(state, window, QStringLiteral("Standarddrucker eingetragen?"), *window.LblPrinter[1]);
    presetPlotData(window, PlotKind::PlotDispatch);
    window.FrmBOM[22]->hide();
    // Shows again the three controls that the PDF entry hides on the same tab.
    for (QWidget* control : {static_cast<QWidget*>(window.FrmBOM[11]), static_cast<QWidget*>(window.TlbarEndBOM[2]),
                             static_cast<QWidget*>(window.FrmBOM[13])})
        control->show();
    window.SSTabOffline->setTabText(2, QStringLiteral("Offline Plotversand"));
    window.SSTabOffline->setTabIcon(2, entryIcon(window, 6));
    window.LblBOM[12]->hide();
    window.SSTabOffline->setTabText(3, QStringLiteral("Plotdaten"));
    showOnlyOfflineTabs(window, {2, 3});
    window.FrmTaskSendTo->hide();
    window.CBPlotSendTo[1]->setEditText(QString());
    for (size_t line = 5; line <= 9; ++line)
        window.LblAdress[line]->clear();
    showOfflinePane(window, 2);
    state.BomDrawingTask = QStringLiteral("PlotSendTo");
    // The copy order from the drawing menu unticks this option, so it is ticked again here.
    window.OpZusDokuVersand->setChecked(true);
    SwitchBomOrderKind(state, window);
}

// The opposite of showOfflinePane(): one of the two panes is hidden whenever the other is shown.
void showSendToPane(frmReportBOM& window)
{
    window.FrmTaskOffline->hide();
    window.FrmTaskSendTo->show();
    window.FrmTaskSendTo->raise();
}

void dispatchEntry(BrenvikState& state, frmReportBOM& window, bool drawingMenu)
{
    askLocalOrderDirectory(state);
    fillRecipients(state, window);
    window.FrmBOM[16]->hide();
    showSendToPane(window);
    // Tab 0 holds the dispatch and tab 1 the tables and copy order; each entry hides the other's
    // tab.
    window.SSTabSendTo->setTabVisible(1, false);
    window.SSTabSendTo->setTabVisible(0, true);
    window.FrmBOM[28]->hide();
    window.FrmBOM[29]->hide();
    window.FrmBOM[21]->show();
    window.SSTabSendTo->setCurrentIndex(0);
    window.CBPlotSendTo[0]->setEditText(QString());
    window.CBSendType->setEditText(QString());
    for (size_t line = 0; line <= 4; ++line)
        window.LblAdress[line]->clear();
    // From the drawing menu the assembly's word is left as it is; from the assembly menu the
    // drawing word is cleared, so "Versand" stands on the assembly side alone.
    if (drawingMenu) {
        state.BomDrawingTask = QStringLiteral("Versand");
    } else {
        state.BomDrawingTask.clear();
        state.BomAssemblyTask = QStringLiteral("Versand");
    }
}

// The text-table (0), spreadsheet (1) and copy-order (2) entries on tab 1 of the send-to pane.
void tableOrCopyEntry(BrenvikState& state, frmReportBOM& window, int kind, bool drawingMenu)
{
    window.LblKopfBOM[4]->setText(senderText(state));
    showSendToPane(window);
    window.SSTabSendTo->setTabVisible(0, false);
    window.SSTabSendTo->setTabVisible(1, true);
    // Hidden before the question below, so the copy-order frame is not on view while the user
    // decides.
    window.FrmBOM[27]->hide();
    // The text table and the workbook are written directly, so just the copy order asks about the
    // order folder.
    if (kind == 2)
        askLocalOrderDirectory(state);
    window.FrmBOM[27]->setVisible(kind == 2);
    window.FrmBOM[28]->setVisible(kind == 0);
    window.FrmBOM[29]->setVisible(kind == 1);
    // Belongs to the two tables; the entries for plots, PDF, TIFF, translation and dispatch hide
    // it.
    window.FrmBOM[16]->setVisible(kind != 2);
    static const char* const captions[] = {"Texttabelle", "Excel-Tabelle", "Kopierauftrag"};
    window.SSTabSendTo->setTabText(1, QString::fromUtf8(captions[kind]));
    // Kinds 0 and 1 equal their picture numbers; the copy order takes picture 8, that of its entry
    // in the drawing menu.
    window.SSTabSendTo->setTabIcon(1, entryIcon(window, kind == 2 ? 8 : kind));
    static const char* const words[] = {"Text", "Excel"};
    // Kind 1 gives "Excel" from either menu. Kind 2 gives "CopyModel" from the drawing menu and
    // "CopyDraw" from the assembly menu; the table has two words, so it must not be read for kind
    // 2.
    const QString word = kind < 2 ? QString::fromUtf8(words[kind])
                                  : drawingMenu ? QStringLiteral("CopyModel") : QStringLiteral("CopyDraw");
    (drawingMenu ? state.BomDrawingTask : state.BomAssemblyTask) = word;
    if (kind == 2 && drawingMenu)
        window.OpZusDokuVersand->setChecked(false);
    window.SSTabSendTo->setCurrentIndex(1);
}

void closeMenus(frmReportBOM& window)
{
    window.FrmSelectAssemb->hide();
    window.FrmSelectDrawing->hide();
    // Besides hiding the menus, the toolbar button has to be released, or it would still look
    // pressed.
    window.ToolbarReportBOM->setStyle(frmReportBOM::SelectTask, ui::ButtonStyle::DropDown);
    window.ToolbarReportBOM->setValue(frmReportBOM::SelectTask, false);
}

// The frame of every entry: the entry's steps, the grid shortened over the pane, the menus
// closed (also after "Nein"); a failure leaves the menu shown.
template <typename Steps>
void runEntry(BrenvikState& state, frmReportBOM& window, bool guardControls, Steps steps)
{
    // Marks the changes to the controls as made by the program. The drawing menu asks for this for
    // all its entries, the assembly menu for none.
    if (guardControls)
        window.FillingControls = true;
    try {
        steps();
        // Reached when the steps ran to their end; a refusal skips it, so the task pane is not
        // brought up.
        window.showTaskPane();
    } catch (const EntryRefused&) {
    } catch (const std::exception& caught) {
        // Reset on this path too, since the early return skips the common reset below.
        window.FillingControls = false;
        state.ui->message(ui::Box{QString(), QStringLiteral("Fehler bei Auswahl eines Auftrags!")});
        startup::ShowErrorBox(*state.ui, startup::errorOf(caught, state.ui->programName()));
        return;
    }
    // Reached after success and after "Nein".
    window.FillingControls = false;
    closeMenus(window);
}

}  // namespace bomtaskmenus

// To be called once per window, since a second call would connect the buttons twice and run each
// click twice. The hooks and connections keep plain pointers, so the state must outlive the
// window.
void connectBomOutputs(BrenvikState& state, frmReportBOM& window)
{
    BrenvikState* s = &state;
    frmReportBOM* w = &window;
    bom::connectReportRows(state, window);
    connectPlotData(state, window);
    connectPlotStandards(state, window);
    connectDispatchOrders(state, window);
    window.hooks.SelectBomTaskForDrawings = [s, w](int index) { SelectBomTaskForDrawings(*s, *w, index); };
    window.hooks.SelectBomTaskForAssembly = [s, w](int index) { SelectBomTaskForAssembly(*s, *w, index); };
    window.hooks.HidePlotColumns = [w] { HidePlotColumns(*w); };
    for (size_t entry = 0; entry < window.LblSelectDraw.size(); ++entry)
        window.LblSelectDraw[entry]->setIcon(bomtaskmenus::entryIcon(window, int(entry)));
    // Maps the five assembly entries to drawing-menu pictures: entry 2, the translation, takes
    // picture 5, entry 3 takes 7 and entry 4 takes 8. The menu must not grow without a number
    // being added here.
    static const int assemblyPictures[] = {0, 1, 5, 7, 8};
    for (size_t entry = 0; entry < window.LblSelectAssemb.size(); ++entry)
        window.LblSelectAssemb[entry]->setIcon(bomtaskmenus::entryIcon(window, assemblyPictures[entry]));
    // The button's index is copied into each connection, so one handler can tell the order buttons
    // apart.
    for (size_t index = 0; index < window.CmPlotauftrag.size(); ++index)
        QObject::connect(window.CmPlotauftrag[index], &QPushButton::clicked, w,
                         [s, w, index] { CmPlotauftragClick(*s, *w, int(index)); });
    QObject::connect(window.CmCopyText, &QPushButton::clicked, w, [s, w] { WriteBomTextTable(*s, *w); });
    QObject::connect(window.CmCopyExcel, &QPushButton::clicked, w, [s, w] { WriteBomExcelTable(*s, *w); });
}

void SelectBomTaskForDrawings(BrenvikState& state, frmReportBOM& window, int index)
{
    using namespace bomtaskmenus;
    // An index without a case runs no steps, but runEntry() still shows the task pane and closes
    // the menus.
    runEntry(state, window, true, [&] {
        switch (index) {
        case 0:
        case 1:
            // Entries 0 and 1 are passed on as the table kind, text and spreadsheet; the copy
            // order at 8 passes kind 2.
            return tableOrCopyEntry(state, window, index, true);
        case 2:
            return plotEntry(state, window);
        case 3:
            return pdfEntry(state, window);
        case 4:
            return tiffEntry(state, window);
        case 5:
            return drawingTranslationEntry(state, window);
        case 6:
            return plotDispatchEntry(state, window);
        case 7:
            return dispatchEntry(state, window, true);
        case 8:
            return tableOrCopyEntry(state, window, 2, true);
        default:
            return;
        }
    });
}

void SelectBomTaskForAssembly(BrenvikState& state, frmReportBOM& window, int index)
{
    using namespace bomtaskmenus;
    // The numbering differs from the drawing menu: 2 is the translation, 3 the dispatch and 4 the
    // copy order. No guard is asked for, and modelTranslationEntry() sets the filling flag itself.
    runEntry(state, window, false, [&] {
        switch (index) {
        case 0:
        case 1:
            return tableOrCopyEntry(state, window, index, false);
        case 2:
            return modelTranslationEntry(state, window);
        case 3:
            return dispatchEntry(state, window, false);
        case 4:
            return tableOrCopyEntry(state, window, 2, false);
        default:
            return;
        }
    });
}

}  // namespace bomoutput
