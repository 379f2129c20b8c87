// The drawing task menu: each task turns the drawing list into its order kind, asking
// first where the rows' plot data would be replaced or lost, arranges the order pages
// for the kind and shows the list; the last task opens the order overview.

#include "tormida/plotlist/OrderPanel.h"

#include "common/mainwindow/FolderLists.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/plotlist/PlotChoices.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace plotlist {

namespace drawingtasks {

// The position is the number of the task label, which LblPlotTaskClick uses as an index.
// Reordering the entries would start the wrong task.
const std::array<QString, 7> kKinds{QStringLiteral("Plot"),       QStringLiteral("PDF"),
                                    QStringLiteral("TIFF"),       QStringLiteral("Export"),
                                    QStringLiteral("PlotSendTo"), QStringLiteral("DirectMail"),
                                    QStringLiteral("SendTo")};

// Kinds whose rows hold values in the plot columns. Leaving them for another kind clears those
// values, so convertList asks first.
bool carriesPlotData(const QString& kind)
{
    return isPlotKind(kind) || kind == QStringLiteral("PDF");
}

// The question before turning a list of kind current into kind: title and lines.
std::pair<QString, QString> conversionQuestion(const QString& kind, const QString& current)
{
    // The column range is shared by the texts that speak of extending or deleting. The PDF and
    // plot pairs replace data and do not name it.
    const QString range = QStringLiteral("in den Spalten 'Plotter/Drucker' bis 'Skalierung'");
    const QString end = QStringLiteral("\r\n\r\nMöchten Sie fortfahren?");
    // Builds the body from a heading, a blank line, two lines of explanation and the closing
    // question.
    const auto lines = [&](const QString& first, const QString& second, const QString& third) -> QString {
        return first + QStringLiteral("\r\n\r\n") + second + QStringLiteral("\r\n") + third + end;
    };
    // A change from PDF replaces existing data, while other kinds have their rows extended by plot
    // data. From "Export" the text therefore names "Export-Daten" and the columns.
    if (kind == QStringLiteral("Plot") || kind == QStringLiteral("PlotSendTo")) {
        const bool plot = kind == QStringLiteral("Plot");
        const QString order = plot ? QStringLiteral("'Offline-Plotauftrag'") : QStringLiteral("'Offline - Plot-Versandauftrag'");
        const QString title = plot ? (current == QStringLiteral("PDF") ? QStringLiteral("Wechsel zu Plotauftrag")
                                                                       : QStringLiteral("Wechsel zu Offline-Plotauftrag"))
                                   : QStringLiteral("Wechsel zu Offline - Plot-Versandauftrag");
        const QString head = plot && current == QStringLiteral("PDF")
                                 ? QStringLiteral("Der Auftrag besteht NICHT aus 'Plotdaten'!")
                                 : QStringLiteral("Der Auftrag besteht NICHT aus 'Plot-Daten'!");
        if (current == QStringLiteral("PDF"))
            return {title, lines(head, QStringLiteral("Beim Wechsel zum ") + order
                                           + QStringLiteral(" werden die PDF-Daten durch die als"),
                                 QStringLiteral("Standard eingetragenen Plotdaten ersetzt."))};
        return {title, lines(head, QStringLiteral("Beim Wechsel zum ") + order + QStringLiteral(" werden die ") + current
                                       + QStringLiteral("-Daten durch die als"),
                             QStringLiteral("Standard eingetragenen Plotdaten ") + range + QStringLiteral(" erweitert."))};
    }
    if (kind == QStringLiteral("PDF")) {
        const QString head = QStringLiteral("Der Auftrag besteht NICHT aus 'PDF-Daten'!");
        const QString title = QStringLiteral("Wechsel zu Offline - PDF-Auftrag");
        if (isPlotKind(current))
            return {title, lines(head,
                                 QStringLiteral("Beim Wechsel zum 'Offline - PDF-Auftrag' werden die Plotdaten durch die als"),
                                 QStringLiteral("Standard eingetragenen PDF-Daten ersetzt."))};
        return {title, lines(head, QStringLiteral("Beim Wechsel zum 'Offline - PDF-Auftrag' werden die ") + current
                                       + QStringLiteral("-Daten durch die als"),
                             QStringLiteral("Standard eingetragenen PDF-Daten ") + range + QStringLiteral("erweitert."))};
    }
    // Wording for the kinds without plot data. The texts hold umlauts and are therefore read with
    // fromUtf8. The current kind is inserted before "-Daten", so PDF to SendTo reads "werden die
    // PDF-Daten" and then names the columns.
    struct Loss {
        const char* kind;
        const char* title;
        const char* head;
        const char* change;
    };
    static const std::array<Loss, 4> losses{{
        {"TIFF", "Wechsel zu Offline - TIFF-Auftrag", "Der Auftrag besteht NICHT aus 'Offline - TIFF-Daten'!",
         "Beim Wechsel zum 'Offline - TIFF-Auftrag' werden die "},
        {"Export", "Wechsel zu Offline - Übersetzung", "Der Auftrag besteht NICHT aus 'Offline - Übersetzungsdaten'!",
         "Beim Wechsel zu 'Offline - Übersetzung' werden die "},
        {"DirectMail", "Wechsel zu E-Mail direkt versenden",
         "Der Auftrag besteht nicht aus Daten für 'E-Mail direkt versenden'!",
         "Beim Wechsel zu 'E-Mail direkt versenden' werden die "},
        {"SendTo", "Wechsel zu Versandauftrag", "Der Auftrag besteht nicht aus Daten für den Versand!",
         "Beim Wechsel zum 'Versandauftrag' werden die "},
    }};
    for (const Loss& loss : losses)
        if (kind == QString::fromUtf8(loss.kind))
            return {QString::fromUtf8(loss.title),
                    lines(QString::fromUtf8(loss.head), QString::fromUtf8(loss.change) + current + QStringLiteral("-Daten"),
                          range + QStringLiteral(" gelöscht."))};
    // Not reached for an entry of kKinds, since each has its text above. A new kind needs one too,
    // or convertList would show an empty question if it asks.
    return {};
}

// Which tabs of the order pages a kind shows, and the one it selects.
struct KindTabs {
    std::array<bool, 4> shown;
    int selected;
};

// Tab 3, the data page, goes with the kinds that have settings there: plot, PDF and dispatch data
// or the ZIP data of a direct mail. A kind not named here gets the first tab alone.
KindTabs tabsOf(const QString& kind)
{
    if (kind == QStringLiteral("Plot"))
        return {{true, false, false, true}, 0};
    if (kind == QStringLiteral("PDF"))
        return {{true, true, false, true}, 0};
    if (kind == QStringLiteral("PlotSendTo"))
        return {{false, true, false, true}, 1};
    if (kind == QStringLiteral("DirectMail"))
        return {{false, false, true, true}, 2};
    if (kind == QStringLiteral("SendTo"))
        return {{false, false, true, false}, 2};
    return {{true, false, false, false}, 0};  // TIFF, Export
}

}  // namespace drawingtasks

// An empty caption leaves the column heading and its label as they are, which suits a call that
// only hides the columns.
void OrderPanel::showPlotDataColumns(bool shown, const QString& copiesCaption)
{
    if (!copiesCaption.isEmpty()) {
        setCopiesColumnCaption(copiesCaption);
        LblPlotVersand3->setText(copiesCaption);
    }
    for (int column = 5; column <= 10; ++column)
        controls_.DataGridPlot[1]->setColumnHidden(column, !shown);
}

// Returns false only when the user declines, and then no row has been changed. It compares kind
// with CurrentOrderKind, so it has to run before step 1 of arrangeDrawingKind stores the new kind.
bool OrderPanel::convertList(const QString& kind)
{
    using namespace drawingtasks;
    db::Recordset& list = *state_.PlotList;
    // Without rows nothing can be lost, so there is neither question nor conversion. The caller
    // still goes on to set the kind.
    if (list.recordCount() == 0)
        return true;
    const QString& current = state_.CurrentOrderKind;
    bool ask = false;
    bool convert = false;
    // Whenever ask is set, convert is set too. From Plot to PlotSendTo both stay false and the
    // rows keep their data. From TIFF to Export the rows are converted without a question, as they
    // hold no plot data to lose.
    if (isPlotKind(kind)) {
        ask = convert = !isPlotKind(current);
    } else if (kind == QStringLiteral("PDF")) {
        ask = convert = current != QStringLiteral("PDF");
    } else {
        ask = carriesPlotData(current);
        convert = current != kind;
    }
    if (ask) {
        const auto [title, text] = conversionQuestion(kind, current);
        if (!state_.ui->askYesNo(title, text))
            return false;
    }
    if (convert)
        SwitchListOrderKind(kind);
    // Runs even when nothing was converted, so the list stands on its first row whenever a task
    // takes it up.
    if (list.recordCount() > 0)
        list.moveFirst();
    return true;
}

// Works in two steps around the question in convertList. Step 0 sets up tabs, frames and output
// options. Step 1 sets captions, columns and defaults and makes kind the current one. A declined
// question therefore leaves the pages changed but CurrentOrderKind as it was.
void OrderPanel::arrangeDrawingKind(const QString& kind, int step)
{
    QWidget* const* frames = controls_.FrmPlotversand.data();
    QTabWidget* tabs = controls_.SSTabPlotSendTo;
    const bool plot = kind == QStringLiteral("Plot");
    const bool pdf = kind == QStringLiteral("PDF");
    const bool tiff = kind == QStringLiteral("TIFF");
    const bool exportKind = kind == QStringLiteral("Export");
    if (step == 0) {
        // Visibility is set for all four tabs, because the previous kind may have left others
        // shown.
        const drawingtasks::KindTabs shown = drawingtasks::tabsOf(kind);
        for (int tab = 0; tab < 4; ++tab)
            tabs->setTabVisible(tab, shown.shown[size_t(tab)]);
        tabs->setCurrentIndex(shown.selected);
        if (plot || pdf || tiff || exportKind) {
            frames[19]->hide();
            frames[1]->show();
            controls_.LblInfo107->setVisible(plot || pdf);
            controls_.LblInfo108->setVisible(plot || pdf);
            LblInfo104->setVisible(tiff);
            LblInfo154->setVisible(tiff);
            frames[10]->setVisible(tiff || exportKind);
            frames[13]->setVisible(!plot);
        }
        // PDF and plot dispatch share tab 1 with different frames. SSTabPlotSendToClick picks the
        // frame by the caption, so the text set here decides what a later click shows.
        if (pdf) {
            frames[2]->hide();
            frames[22]->show();
            tabs->setTabText(1, QStringLiteral("PDF-Speicher"));
        }
        if (tiff || exportKind) {
            // The title can only be set if the frame really is a group box. Otherwise the cast
            // gives null and the step is passed over.
            if (auto* resolution = qobject_cast<QGroupBox*>(frames[10]))
                resolution->setTitle(tiff ? QStringLiteral("TIFF-Auflösung") : QStringLiteral("Übersetzung"));
            LblInfo99->setText(tiff ? QStringLiteral("Punkte pro Zoll") : QStringLiteral("Exportformat"));
            CbPlotDaten[2]->setVisible(exportKind);
            CbPlotDaten[5]->setVisible(tiff);
        }
        // The stored option must match the checked button: "(2)" for TIFF, "(1)" for PDF and
        // export. These are the same texts OpFormatNameClick stores. Export also locks the second
        // button.
        if (pdf || tiff || exportKind) {
            OpFormatName[tiff ? 1 : 0]->setChecked(true);
            state_.OutputNameOption = tiff ? QStringLiteral("(2)") : QStringLiteral("(1)");
            OpFormatName[0]->setEnabled(true);
            OpFormatName[1]->setEnabled(!exportKind);
        }
        // The tab was selected above while it could still carry the PDF caption, so the frames are
        // switched here directly as well.
        if (kind == QStringLiteral("PlotSendTo")) {
            tabs->setTabText(1, QStringLiteral("Plotversand"));
            frames[22]->hide();
            frames[2]->show();
        }
        return;
    }
    const bool plotData = plot || pdf || kind == QStringLiteral("PlotSendTo");
    if (plotData) {
        // The same column serves as number of copies for plots and as resolution for PDF, hence
        // the change of caption.
        showPlotDataColumns(true, pdf ? QStringLiteral("Resolution") : QStringLiteral("Exemplare"));
        frames[4]->hide();
        frames[3]->show();
        ChPlotSendTo[4]->setVisible(!pdf);
        LblPlotVersand12->setVisible(!pdf);
        frames[14]->setVisible(!pdf);
        // Set each time a PDF task gets this far, also when the current PDF order is taken up
        // again, so a colour mode chosen before is replaced.
        if (pdf)
            state_.PdfDefaults.ColorMode = settings::kInColor;
        if (plot || pdf) {
            setCopiesList(plot);
            // The default fits the caption chosen above: one copy for a plot, a resolution of 300
            // for PDF.
            CbPlotDaten[3]->setCurrentText(plot ? QStringLiteral("1") : QStringLiteral("300"));
            LblInfo104->setVisible(false);
            LblInfo154->setVisible(false);
            tabs->setTabText(0, plot ? QStringLiteral("Plotauftrag") : QStringLiteral("PDF-Auftrag"));
            tabs->setTabText(3, plot ? QStringLiteral("Plotdaten") : QStringLiteral("PDF-Daten"));
            LblKopfOrders[6]->setText(plot ? QStringLiteral("Offline - Plotauftrag") : QStringLiteral("Offline - PDF-Auftrag"));
            QPushButton* create = controls_.CmPlotAuftrag0;
            create->setText(plot ? QStringLiteral("Plotauftrag erstellen") : QStringLiteral("   PDF-Auftrag erstellen"));
            // The button widens to its caption beside its picture, never below its design.
            create->resize(std::max(create->width(), create->sizeHint().width()), create->height());
        } else {
            tabs->setTabText(3, QStringLiteral("Plotdaten"));
            LblKopfOrders[7]->setText(QStringLiteral("Offline - Plot-Versandauftrag"));
            CbPlotDaten[6]->setCurrentText(QStringLiteral("9"));
        }
    } else {
        showPlotDataColumns(false);
    }
    if (tiff || exportKind) {
        tabs->setTabText(0, tiff ? QStringLiteral("TIFF-Auftrag") : QStringLiteral("Übersetzung"));
        LblKopfOrders[6]->setText(tiff ? QStringLiteral("Offline - TIFF-Auftrag") : QStringLiteral("Offline - Übersetzung"));
        controls_.CmPlotAuftrag0->setText(tiff ? QStringLiteral("TIFF-Auftrag erstellen")
                                               : QStringLiteral("Übersetzungsauftrag"));
        CbPlotDaten[6]->setCurrentText(QStringLiteral("9"));
    }
    // The caption "ZIP-Daten" makes SSTabPlotSendToClick show frame 4 on tab 3. With any other
    // caption it shows frame 3.
    if (kind == QStringLiteral("DirectMail")) {
        frames[3]->hide();
        tabs->setTabText(3, QStringLiteral("ZIP-Daten"));
        frames[4]->show();
        ChPassword->show();
        LblKopfOrders[8]->setText(QStringLiteral("E-Mail direkt versenden"));
        controls_.CmSendOrder->setText(QStringLiteral("Dateianlage prüfen"));
    } else if (kind == QStringLiteral("SendTo")) {
        ChPassword->hide();
        LblKopfOrders[8]->setText(QStringLiteral("Versandauftrag"));
        controls_.CmSendOrder->setText(QStringLiteral("Versandauftrag"));
    }
    // The only place in these steps where the kind is stored. SwitchPlotPdfData follows it, so it
    // runs with the new kind already current.
    state_.CurrentOrderKind = kind;
    if (plot || pdf)
        SwitchPlotPdfData();
}

// Shows one of the two grids and works on the tool bar and menu frame that belong to it: grid 1,
// ToolbarSEDok3 and frame 9 for drawings, otherwise grid 0, ToolbarSEDok4 and frame 18.
void OrderPanel::openListPanel(bool drawings)
{
    controls_.DataGridPlot[0]->setVisible(!drawings);
    controls_.DataGridPlot[1]->setVisible(drawings);
    ui::ToolBar* bar = drawings ? controls_.ToolbarSEDok3 : controls_.ToolbarSEDok4;
    bar->setStyle(4, ui::ButtonStyle::DropDown);
    bar->setValue(4, true);
    controls_.FrmPlotversand[drawings ? 9 : 18]->hide();
    controls_.FrmEinzelDoku->hide();
    controls_.FrmPlotauftrag->show();
    controls_.FrmPlotauftrag->raise();
}

// Runs a task in a fixed order: choose the kind, arrange the pages, ask and convert, finish the
// arrangement, then open the list. Labels 0 to 6 name a kind, 8 only closes the menu, and the
// remaining one takes up the current order.
void OrderPanel::LblPlotTaskClick(int label)
{
    using namespace drawingtasks;
    try {
        controls_.FrmPlotversand[9]->hide();
        controls_.SSTabPlotSendTo->setTabVisible(3, false);
        if (label == 8)
            return;  // "Verwalten..." is the order manager's (OrderManagerPanel)
        QString kind;
        if (label >= 0 && label <= 6) {
            kind = kKinds[size_t(label)];
            // These are the tasks for Plot, PDF and PlotSendTo. Starting one allows the printer
            // warning again.
            if (label == 0 || label == 1 || label == 4)
                PrinterWarningGiven = false;
        } else {
            const QString& current = state_.CurrentOrderKind;
            // A current kind without a task of its own falls back to Plot. With "BOM" the rows are
            // then not plot rows, so convertList asks before it turns them into some.
            kind = std::find(kKinds.begin(), kKinds.end(), current) != kKinds.end() ? current : QStringLiteral("Plot");
            // Taking up an order that already has plot data counts the printer warning as given.
            if (carriesPlotData(current))
                PrinterWarningGiven = true;
        }
        arrangeDrawingKind(kind, 0);
        if (!convertList(kind)) {
            // Declined: the panel closes like any closing, and the list is written back.
            controls_.ToolbarSEDok3->setValue(4, true);
            SwitchOrderPanel(true);
            return;
        }
        arrangeDrawingKind(kind, 1);
        openListPanel(true);
        controls_.DataGridPlot[1]->setCurrentIndex(controls_.DataGridPlot[1]->model()->index(0, 2));
    } catch (const std::exception& caught) {
        // The error is reported and goes no further. What the steps had changed by then stays.
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Aufruf der Aufträge"),
                               QStringLiteral("Fehler bei Aufruf der Aufträge!"), caught);
    }
}

// Hides the frames of all pages and then shows the one for the selected tab. The tab captions act
// as state here: arrangeDrawingKind renames tabs 0, 1 and 3, and a caption changed there must be
// changed here as well.
void OrderPanel::SSTabPlotSendToClick()
{
    QTabWidget* tabs = controls_.SSTabPlotSendTo;
    QWidget* const* frames = controls_.FrmPlotversand.data();
    for (const size_t frame : {21, 19, 2, 22, 3, 4})
        frames[frame]->hide();
    switch (tabs->currentIndex()) {
    case 0:
        frames[tabs->tabText(0) == QStringLiteral("Auszüge") ? 19 : 1]->show();
        break;
    case 1:
        if (tabs->tabText(1) == QStringLiteral("Plotversand")) {
            frames[2]->show();
        } else {
            // The folder lists are positioned before their frame appears, and only if the drive
            // box exists.
            if (controls_.DrvPDF)
                mainwindow::PositionFolderLists(*state_.ui, pdfFolderLists(), state_.PdfDefaults.PdfFolder, PdfDriveSyncOff);
            frames[22]->show();
        }
        break;
    case 3:
        frames[tabs->tabText(3) == QStringLiteral("ZIP-Daten") ? 4 : 3]->show();
        break;
    // Tab 2 has no frame among those hidden above, so nothing needs to be shown for it.
    default:
        break;
    }
}

}  // namespace plotlist
