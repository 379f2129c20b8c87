// The rows' plot data on the order panel: the choice lists, the installed printers, the
// plot or PDF defaults shown, and the write-through of every box into the current row.

#include "tormida/plotlist/OrderPanel.h"

#include "common/output/DriverNames.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/print/SuiteWriters.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/plotlist/PlotChoices.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableView>

#include <algorithm>
#include <optional>

namespace plotlist {

namespace plotdata {

const QString kChoiceTitle = QStringLiteral("Auswahl der Druckerdaten");

// The box holds entries and shows no text; its handler does not run.
void fillBox(QComboBox* box, const QStringList& entries)
{
    // Clearing and refilling changes the current text; unblocked, the change handler could write
    // such passing values into the current list row.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItems(entries);
    // Adding items to an empty combo box selects the first one, so the selection is taken back
    // after the filling, not before it.
    box->setCurrentIndex(-1);
    box->setEditText(QString());
}

// Both ends are included: numbers(1, 9) gives "1" to "9". A first above last gives an empty list.
QStringList numbers(int first, int last)
{
    QStringList entries;
    for (int n = first; n <= last; ++n)
        entries.append(QString::number(n));
    return entries;
}

}  // namespace plotdata

// Shows a text in a box and makes sure its handler runs exactly for that text. A combo box signals
// only a change, so when the box already shows the text the handler is called by hand; otherwise a
// newly chosen row or changed order kind would not receive a value that happens to be on display
// already.
void OrderPanel::setBoxText(size_t index, const QString& text)
{
    QComboBox* box = CbPlotDaten[index];
    if (box->currentText() == text)
        CbPlotDatenChange(int(index));
    else
        box->setCurrentText(text);
}

// Box 3 serves two purposes: numbers of copies for a plot, the resolutions 150, 300 and 600
// otherwise. The refilled box shows no text, so a caller sets the text after this call, not
// before.
void OrderPanel::setCopiesList(bool plotKind)
{
    plotdata::fillBox(CbPlotDaten[3], copiesEntries(plotKind));
}

void OrderPanel::showOrientation(const QString& orientation)
{
    // A word other than the landscape and portrait ones, an empty text included, picks button 0,
    // which OpPlotSendToClick turns into the determining word. A row holding "Seitlich" therefore
    // ends up with "Ermitteln".
    QRadioButton* option = OpPlotSendTo[orientation == settings::kLandscapeWord  ? 2
                                        : orientation == settings::kPortraitWord ? 1
                                                                                  : 0];
    // Checking a button that is already checked raises no signal, so the handler is called
    // directly to get the orientation into the current row.
    if (option->isChecked())
        OpPlotSendToClick();
    else
        option->setChecked(true);
}

// Any mode but the in-colour word, also an empty one, ticks the box. The handler is called by hand
// so that it runs even when the tick does not change.
void OrderPanel::showColour(const QString& colourMode)
{
    ChPlotSendTo[4]->setChecked(colourMode != settings::kInColor);
    ChPlotSendToClick(4);
}

// The scale comes by reference because a value that cannot be used is corrected at its source: 0
// or 5 becomes 1 in the caller's defaults and the box shows "1,0". A scale of 0.5 is kept and
// shown as "0,500".
void OrderPanel::showScale(double& scale)
{
    if (scale > 4 || scale == 0) {
        scale = 1;
        setBoxText(4, QStringLiteral("1,0"));
    } else {
        setBoxText(4, scaleText(scale));
    }
}

// Fills the boxes from the session state in one go. Only fillBox is silent; the texts set after it
// are ordinary changes. An exception ends the filling at that point, is reported here and does not
// reach the caller, so boxes further down keep what they had.
void OrderPanel::FillPlotChoiceLists()
{
    using namespace plotdata;
    try {
        fillBox(CbPlotDaten[1], paperEntries(state_.PlotDefaults.PaperSize, state_.PaperNameTable));
        const bool plot = state_.CurrentOrderKind == QStringLiteral("Plot");
        setCopiesList(plot);
        // Has to follow setCopiesList, which leaves the box without a text. The text is an entry
        // of the list just filled in: "1" for a plot, "300" for the resolutions.
        CbPlotDaten[3]->setCurrentText(plot ? QStringLiteral("1") : QStringLiteral("300"));
        fillBox(CbPlotDaten[4], {QStringLiteral("4,000"), QStringLiteral("2,000"), QStringLiteral("1,000"),
                                 QStringLiteral("0,500"), QStringLiteral("0,250"), QStringLiteral("0,125")});
        fillBox(CbPlotDaten[5], {QStringLiteral("150"), QStringLiteral("300"), QStringLiteral("600")});
        CbPlotDaten[5]->setVisible(true);
        for (const size_t rank : {6, 7, 8})
            fillBox(CbPlotDaten[rank], numbers(1, 9));
        fillBox(CbPlotDaten[9], {QStringLiteral("Stückliste01"), QStringLiteral("Stückliste02"),
                                 QStringLiteral("Stückliste03"), QStringLiteral("Stückliste04")});
        CbPlotDaten[9]->setCurrentText(QStringLiteral("Stückliste01"));
        CbPlotDaten[9]->setVisible(true);
        fillBox(CbPlotDaten[10], {QStringLiteral("Stückliste"), QStringLiteral("Struktur-Stckl."),
                                  QStringLiteral("Mengenübersicht"), QStringLiteral("Stckl.(erste Ebene)")});
        CbPlotDaten[10]->setCurrentText(QStringLiteral("Stückliste"));
        CbPlotDaten[10]->setVisible(true);
        SwitchListOrderKind(state_.CurrentOrderKind);
        // Only the exact text "(2)" chooses the second option; anything else, also an empty
        // setting, falls back to the first.
        OpFormatName[state_.OutputNameOption == QStringLiteral("(2)") ? 1 : 0]->setChecked(true);
        // The level is used as an index into the four buttons, so it is clamped first: 7 checks
        // button 3 and -1 checks button 0. The stored level itself is not changed.
        OpCprLevel[size_t(std::clamp<int>(state_.ZipLevel, 0, 3))]->setChecked(true);
        TxtPassword[0]->setText(state_.ZipPassword);
        // The second box holds a length, not a password: "geheim" gives 6. generatePassword later
        // reads this box as the length wanted.
        TxtPassword[1]->setText(QString::number(state_.ZipPassword.size()));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Auswahlfelder für das Plotten"),
                               QStringLiteral("Fehler beim Füllen der Auswahlfelder für das Plotten!"), caught);
    }
}

// Rebuilds the printer box and repairs the plot default on the way. The box is left without a
// text, so the caller shows a printer afterwards, as SwitchPlotPdfData does through showDefaults.
void OrderPanel::ReadPrinterData()
{
    try {
        // Every order may name the suite's PDF writer, also where no printer is installed.
        const QStringList printers = print::withWriter(state_.installedPrinterNames(), print::pdfWriterName());
        // The check runs against the list that already includes the PDF writer, so a plot default
        // naming the writer survives with no printer installed. A default naming a printer that is
        // gone is replaced for the session. The PDF default is not checked.
        if (!printerInstalled(printers, state_.PlotDefaults.Printer))
            state_.PlotDefaults.Printer = kDeterminePrinter;
        plotdata::fillBox(CbPlotDaten[0], printerEntries(printers));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Lesen der Druckerdaten"),
                               QStringLiteral("Fehler beim Lesen der Druckerdaten!"), caught);
    }
}

// Puts one set of defaults into the boxes. Since every setBoxText also runs the box's handler, the
// values land in the current list row as well. The set is passed by reference because missing
// values are filled in for good: 0 copies becomes 1 for a plot and 300 for a PDF.
void OrderPanel::showDefaults(settings::OutputDefaults& defaults, bool plotSet)
{
    // The printer goes first. When it is the determining word of a plot order, the handler also
    // resets paper and orientation, and the set's own paper and orientation must come later to win
    // over that reset.
    setBoxText(0, defaults.Printer);
    controls_.LblInfo108->setText(defaults.Printer);
    if (plotSet)
        LblInfo110->setText(defaults.Printer);
    setBoxText(1, defaults.PaperSize);
    if (plotSet) {
        showColour(defaults.ColorMode);
        // The list is changed before the number is shown, because refilling the box empties it.
        setCopiesList(true);
        if (defaults.NumCopies == 0)
            defaults.NumCopies = 1;
        setBoxText(3, QString::number(defaults.NumCopies));
    } else {
        // This set is kept in colour whatever it held before; the colour tick on the panel is left
        // as it is.
        defaults.ColorMode = settings::kInColor;
        setCopiesList(false);
        // Shows 300 first and replaces it only when the set has a number of its own. With 600 the
        // box goes to 300 and then to 600; with 0 it stays at 300 and the set takes that value
        // over.
        setBoxText(3, QStringLiteral("300"));
        if (defaults.NumCopies == 0)
            defaults.NumCopies = 300;
        else
            setBoxText(3, QString::number(defaults.NumCopies));
    }
    showOrientation(defaults.Orientation);
    showScale(defaults.PlotScale);
}

// Reads the printers first, because that empties the printer box and may replace the plot default
// which showDefaults then displays. Order kinds that are not plots, so not only PDF, show the PDF
// set.
void OrderPanel::SwitchPlotPdfData()
{
    try {
        ReadPrinterData();
        if (isPlotKind(state_.CurrentOrderKind))
            showDefaults(state_.PlotDefaults, true);
        else
            showDefaults(state_.PdfDefaults, false);
        // Setting box 6 is enough for both ranks: its handler copies the text into box 7.
        setBoxText(6, QStringLiteral("9"));
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow,
                               QStringLiteral("Wechsel der Einstellungen für Plotdaten oder PDF-Daten"),
                               QStringLiteral("Fehler beim Wechsel der Einstellungen für Plotdaten oder PDF-Daten!"),
                               caught);
    }
}

// Shows the current row in the boxes and, as the boxes write back, brings the row into the range
// they can show. A plot row with 25 copies, orientation "Seitlich" and scale 0 is stored as 1
// copy, "Ermitteln" and scale 1 merely by being shown.
void OrderPanel::ShowPlotRowData()
{
    db::Recordset& list = *state_.PlotList;
    const QString& kind = state_.CurrentOrderKind;
    // A row without a printer counts as one without plot data. Leaving here keeps it empty; going
    // on would write paper, copies and scale into it. The same way out is taken while the list is
    // busy, without a current row, and while the toolbar is not hidden.
    if (PlotListBusy || list.recordCount() == 0 || list.bof() || list.eof() || !controls_.ToolbarSEDok4->isHidden()
        || !(isPlotKind(kind) || kind == QStringLiteral("PDF")) || list[QStringLiteral("Printer")].text().isEmpty())
        return;
    try {
        // Each box writes through, so every field is read after the boxes before it.
        setBoxText(0, list[QStringLiteral("Printer")].text());
        // When the printer just shown is the determining word of a plot order, its handler has
        // already put "Wie in Solid Edge" into this field. Reading the paper earlier would bring
        // the old size back.
        const QString paper = list[QStringLiteral("PaperSize")].text();
        setBoxText(1, paper.isEmpty() ? settings::kAsInSolidEdge : paper);
        showOrientation(list[QStringLiteral("Orientation")].text());
        showColour(list[QStringLiteral("ColorMode")].text());
        const bool plot = isPlotKind(kind);
        const int copies = list[QStringLiteral("NumCopies")].value().toInt();
        // A plot takes at most 10 copies, so 25 becomes 1. Otherwise the number is a resolution of
        // at least 150, so 1 becomes 300 while 600 stays.
        const QString shown = plot ? QString::number(copies <= 10 ? copies : 1)
                                   : QString::number(copies >= 150 ? copies : 300);
        // "1" occurs only in the copies list and "300" only among the resolutions, so one lookup
        // tells which list the box holds. It is refilled only when the order kind has changed.
        if (CbPlotDaten[3]->findText(plot ? QStringLiteral("1") : QStringLiteral("300")) < 0)
            setCopiesList(plot);
        setBoxText(3, shown);
        double scale = list[QStringLiteral("Plotscale")].value().toDouble();
        if (scale == 0)
            scale = 1;
        setBoxText(4, scaleText(scale));
        // Each write above scrolled the grid to the column it wrote; this brings the view back
        // towards the front of the row.
        if (!controls_.DataGridPlot[1]->isColumnHidden(1))
            scrollToColumn(2);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Zurückschreiben der Plotdaten"),
                               QStringLiteral("Fehler beim Zurückschreiben der Plotdaten!"), caught);
    }
}

// Stores one value in the current row at once and tells whether it did. An empty list is passed
// over silently, while a list standing before its first or after its last row brings a warning.
// The field name decides where the value goes; the column only says where the grid scrolls.
bool OrderPanel::writeRowField(const QString& field, const QVariant& value, int column)
{
    db::Recordset& list = *state_.PlotList;
    if (list.recordCount() == 0)
        return false;
    if (list.bof() || list.eof()) {
        state_.ui->inform(kPlotDataTitle, kNoRowChosen, ui::Icon::Warning);
        return false;
    }
    list.setValueAndUpdate(list.fieldIndex(field), value);
    scrollToColumn(column);
    return true;
}

// Runs for each change of a plot box, by the user or by code. The determining word in box 0 first
// changes the defaults of the current order kind; after that the text goes into the matching row
// field. Boxes without a case of their own, such as 5 and 9, write nothing to the row.
void OrderPanel::CbPlotDatenChange(int index)
{
    const QString text = CbPlotDaten[size_t(index)]->currentText();
    // An emptied box must not wipe the value stored in the row.
    if (text.isEmpty())
        return;
    const QString& kind = state_.CurrentOrderKind;
    try {
        if (index == 0 && text.compare(kDeterminePrinter, Qt::CaseInsensitive) == 0) {
            const QString title = QStringLiteral("Plotter/Drucker ermitteln");
            if (kind == QStringLiteral("PDF")) {
                // The flag is shared with the plot branch below, so one warning silences both
                // until the flag is reset elsewhere.
                if (output::driverNotNamed(state_.PdfWriterName) && !PrinterWarningGiven) {
                    state_.ui->inform(title, output::missingDriverText(output::Driver::PdfWriter, orders::Program::Tormida),
                                      ui::Icon::Warning);
                    PrinterWarningGiven = true;
                }
                state_.PdfDefaults.Printer = text;
                controls_.LblInfo108->setText(text);
            } else if (isPlotKind(kind)) {
                if (!state_.PrinterAssignmentComplete && !PrinterWarningGiven) {
                    state_.ui->inform(title,
                                      QStringLiteral("Die Angaben zur Ermittlung eines passenden Plotters oder\r\n"
                                                     "Druckers sind unvollständig!\r\n\r\n"
                                                     "Überprüfen Sie die Angaben in der Ini-Tabelle.\r\n"
                                                     "'Keine Angabe' muss durch einen entsprechenden Printernamen "
                                                     "ersetzt werden."),
                                      ui::Icon::Warning);
                    PrinterWarningGiven = true;
                }
                state_.PlotDefaults.Printer = text;
                controls_.LblInfo108->setText(text);
                LblInfo110->setText(text);
                // A printer still to be determined cannot have a fixed paper or orientation, so
                // both are reset. These calls run their own handlers and have written their fields
                // before the Printer field is written further down. A PDF row keeps its paper.
                setBoxText(1, settings::kAsInSolidEdge);
                showOrientation(settings::kDetermine);
            }
        }
        switch (index) {
        case 0:
            writeRowField(QStringLiteral("Printer"), text, 5);
            break;
        case 1:
            writeRowField(QStringLiteral("PaperSize"), text, 6);
            break;
        case 3: {
            // The number has to fit 16 bits. Text such as "x" throws before the write, so the row
            // keeps its old number while the box goes on showing the text.
            const std::optional<int16_t> copies = runtime::textToInt16(text);
            if (!copies)
                throw runtime::Error(13, state_.ui->programName(), QStringLiteral("Typen unverträglich"));
            writeRowField(QStringLiteral("NumCopies"), int(*copies), 8);
            break;
        }
        case 4: {
            // Takes the decimal comma used in the box's list, so "0,500" is stored as the number
            // 0.5.
            const std::optional<double> scale = runtime::parseNumber(text);
            if (!scale)
                throw runtime::Error(13, state_.ui->programName(), QStringLiteral("Typen unverträglich"));
            writeRowField(QStringLiteral("Plotscale"), *scale, 10);
            break;
        }
        // Boxes 6 and 7 mirror each other. This does not run on endlessly: box 6 sets "9" in box
        // 7, whose handler sets "9" in box 6 again, and an unchanged text raises no further
        // signal.
        case 6:
            CbPlotDaten[7]->setCurrentText(text);
            break;
        case 7:
            CbPlotDaten[6]->setCurrentText(text);
            break;
        default:
            break;
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, plotdata::kChoiceTitle,
                               QStringLiteral("Fehler bei Auswahl der Druckerdaten!"), caught);
    }
}

void OrderPanel::OpPlotSendToClick()
{
    try {
        // The state is read from the buttons, so showOrientation can call this handler directly.
        // With neither button 1 nor 2 checked the determining word is stored.
        const QString orientation = OpPlotSendTo[2]->isChecked()   ? settings::kLandscapeWord
                                    : OpPlotSendTo[1]->isChecked() ? settings::kPortraitWord
                                                                   : settings::kDetermine;
        writeRowField(QStringLiteral("Orientation"), orientation, 9);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, plotdata::kChoiceTitle,
                               QStringLiteral("Fehler beim Ändern der Orientierung!"), caught);
    }
}

}  // namespace plotlist
