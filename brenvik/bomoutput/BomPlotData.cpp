/*
 * Fills the plot controls of the bill of materials window and writes what the user picks there
 * into the current row of BomReportRows. connectPlotData ties the controls to their handlers: the
 * choice boxes go through CbPlotDatenChange, which reports failures in a box, while colour and
 * orientation go through rowForOption, which quietly gives up when there is no row. Both ways
 * refuse a row whose drawing is empty. FillingControls is the shared switch that keeps the
 * handlers from writing into the row while FillPlotChoiceLists changes the controls.
 */
#include "brenvik/bomoutput/BomPlotData.h"

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/output/PlotChoiceLists.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/SettingsRows.h"
#include "common/output/DriverNames.h"
#include "common/records/SortStrings.h"
#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "platform/print/SuiteWriters.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace bomoutput {

namespace bomplotdata {

// The position in this table is the index of the box in CbPlotDaten, so the two orders have to
// stay the same. Boxes above index 3 have no field here, and CbPlotDatenChange returns before it
// would look one up.
const char* const kPlotFields[] = {"Printer", "NumCopies", "PaperSize", "PlotScale"};

// The current report row with its drawing field; throws when the report stands on no row.
db::Recordset& currentRow(const frmReportBOM& window)
{
    db::Recordset* rows = window.BomReportRows.get();
    // The caller gets the window's own recordset, not a copy, and writes through it at the
    // position where it stands.
    if (rows == nullptr || !rows->isOpen() || rows->bof() || rows->eof())
        throw db::Error(db::Error::Kind::NoCurrentRow, QStringLiteral("BomReportRows"));
    return *rows;
}

// Only the empty text counts as a missing drawing; an unset value does not.
bool rowLacksDrawing(db::Recordset& rows)
{
    const int drawing = rows.fieldIndex(QStringLiteral("filenameDraft"));
    // A missing column is an error and not a missing drawing. rowForOption checks for the column
    // first, so this throw concerns CbPlotDatenChange alone.
    if (drawing < 0)
        throw db::Error(db::Error::Kind::NoSuchField, QStringLiteral("filenameDraft"));
    const QVariant value = rows.value(drawing);
    return !value.isNull() && value.toString().isEmpty();
}

void refuseRowWithoutDrawing(BrenvikState& state)
{
    state.ui->inform(QStringLiteral("Keine Zeichnung"),
                     QStringLiteral("Die ausgewählte Zeile enthält keine Zeichnung!\r\n\r\n"
                                    "Die Plotdaten für diese Zeile können nicht geändert werden."),
                     ui::Icon::Warning);
}

void warnFindPrinter(BrenvikState& state, const QString& text)
{
    state.ui->inform(output::kFindPrinter, text, ui::Icon::Warning);
}

// The special printer entry: the default printer of the order kind follows it.
void findPrinterChosen(BrenvikState& state, frmReportBOM& window, const QString& chosen)
{
    // The task word decides which defaults change: PDF and TIFF have their own, anything else
    // changes those of the plot.
    const QString& task = state.BomDrawingTask;
    if (task == QStringLiteral("PDF") || task == QStringLiteral("TIFF")) {
        const bool pdf = task == QStringLiteral("PDF");
        const output::Driver driver = pdf ? output::Driver::PdfWriter : output::Driver::TiffDriver;
        // The warning does not stop the choice; the default and the label are set afterwards all
        // the same.
        if (output::driverNotNamed(pdf ? state.PdfOfflineWriterName : state.TiffOfflineDriverName))
            warnFindPrinter(state, output::missingDriverText(driver, orders::Program::Brenvik));
        (pdf ? state.PdfDefaults : state.TiffDefaults).Printer = chosen;
        window.LblPrinter[0]->setText(chosen);
    } else {
        if (!state.PrinterAssignmentComplete)
            warnFindPrinter(state, QStringLiteral("Die Angaben zur Ermittlung eines passenden Plotters oder\r\n"
                                                  "Druckers sind unvollständig!\r\n\r\nÜberprüfen Sie die Angaben in "
                                                  "der Ini-Tabelle.\r\n'Keine Angabe' muss durch einen entsprechenden "
                                                  "Printernamen ersetzt werden."));
        state.PlotDefaults.Printer = chosen;
        window.LblPrinter[0]->setText(chosen);
        window.LblPrinter[1]->setText(chosen);
        // FillingControls is off here, so a change of this box or of the option below runs its own
        // handler at once. These write "Wie in Solid Edge" to PaperSize and "Ermitteln" to
        // Orientation of the same row before CbPlotDatenChange goes on to store the printer.
        window.CbPlotDaten[2]->setCurrentText(QStringLiteral("Wie in Solid Edge"));
        window.OpPlotSendTo[0]->setChecked(true);
    }
}

// The value a plot choice stores: copies as a 16-bit number, the scale by its value.
QVariant storedValue(const BrenvikState& state, int index, const QString& text)
{
    // Printer and paper size, index 0 and 2, are stored as the text shown.
    if (index != 1 && index != 3)
        return text;
    const std::optional<double> number = runtime::parseNumber(text);
    // Text that is no number is a type mismatch, which CbPlotDatenChange reports before anything
    // is written.
    if (!number)
        throw startup::typeMismatchError(state);
    // The scale is written with three decimals, so 0.5 becomes "0,500", the same form as the
    // entries of its box.
    if (index == 3)
        return runtime::formatNumber(*number, 3);
    const std::optional<int16_t> copies = runtime::toInt16(*number);
    // A 16-bit number ends at 32767, so 40000 copies give an overflow error instead of a wrong
    // count.
    if (!copies)
        throw startup::overflowError(state);
    return QString::number(*copies);
}

// The colour and orientation handlers' common start: the row to write, or none when the
// controls are being filled, the report has no current row or drawing column, or the row
// has no drawing (refused).
db::Recordset* rowForOption(BrenvikState& state, frmReportBOM& window)
{
    db::Recordset* rows = window.BomReportRows.get();
    // The order of the tests matters: the recordset has to exist and be open before its position
    // and columns are asked for, and the column has to exist before rowLacksDrawing, which would
    // throw without it.
    if (window.FillingControls || rows == nullptr || !rows->isOpen() || rows->bof() || rows->eof()
        || rows->fieldIndex(QStringLiteral("filenameDraft")) < 0)
        return nullptr;
    if (rowLacksDrawing(*rows)) {
        refuseRowWithoutDrawing(state);
        return nullptr;
    }
    return rows;
}

}  // namespace bomplotdata

void FillPlotChoiceLists(BrenvikState& state, frmReportBOM& window)
{
    // Clearing and filling the boxes sends the same signals as a choice by the user. With this
    // flag set the handlers ignore them; without it the lists would write into the current row.
    window.FillingControls = true;
    try {
        QStringList printers = output::InstalledPrinterNames(state);
        // A default printer that is no longer installed is replaced in the state itself, so later
        // readers of PlotDefaults see kFindPrinter as well. Upper and lower case do not matter.
        if (!printers.contains(state.PlotDefaults.Printer, Qt::CaseInsensitive))
            state.PlotDefaults.Printer = output::kFindPrinter;
        // The last argument is the last index, not the count, which makes it -1 for an empty list.
        // kFindPrinter is added after sorting and so stays at the end, where OfferSuiteWriter
        // expects it.
        records::SortStrings(printers, 0, int(printers.size()) - 1);
        window.CbPlotDaten[0]->clear();
        window.CbPlotDaten[0]->addItems(printers);
        window.CbPlotDaten[0]->addItem(output::kFindPrinter);
        window.CbPlotDaten[1]->clear();
        for (int copies = 1; copies <= 10; ++copies)
            window.CbPlotDaten[1]->addItem(QString::number(copies));
        const QString paper = state.PlotDefaults.PaperSize;
        window.CbPlotDaten[2]->clear();
        // The default paper goes in first, and Qt makes the first entry of an empty box the
        // current one. The loop then skips the same size, so a default of "Wie in Solid Edge" is
        // not listed twice.
        window.CbPlotDaten[2]->addItem(paper);
        for (const QString& size : {QStringLiteral("Wie in Solid Edge"), QStringLiteral("DIN A0, 841 x 1189 mm"),
                                    QStringLiteral("DIN A1, 594 x 841 mm"), QStringLiteral("DIN A2, 420 x 594 mm"),
                                    state.PaperSizeNames[8], state.PaperSizeNames[9]})
            if (size.compare(paper, Qt::CaseInsensitive) != 0)
                window.CbPlotDaten[2]->addItem(size);
        window.CbPlotDaten[3]->clear();
        window.CbPlotDaten[3]->addItems({QStringLiteral("4,000"), QStringLiteral("2,000"), QStringLiteral("1,000"),
                                         QStringLiteral("0,500"), QStringLiteral("0,250"), QStringLiteral("0,125")});
        window.CbPlotDaten[5]->clear();
        window.CbPlotDaten[5]->addItems({QStringLiteral("150"), QStringLiteral("300"), QStringLiteral("600")});
        window.CbPlotDaten[5]->setCurrentText(QStringLiteral("300"));
        for (QComboBox* rank : window.CbPlotRang) {
            rank->clear();
            for (int number = 1; number <= 9; ++number)
                rank->addItem(QString::number(number));
            rank->setCurrentText(QStringLiteral("9"));
        }
        // A level outside the options leaves them as they are. The test for a negative value has
        // to come before the cast, which would turn it into a huge index.
        if (state.ZipLevel >= 0 && size_t(state.ZipLevel) < window.OpCprLevel.size())
            window.OpCprLevel[size_t(state.ZipLevel)]->setChecked(true);
        window.TxtPassword[0]->setText(state.ZipPassword);
        window.TxtPassword[1]->setText(QString::number(state.ZipPassword.size()));
    } catch (const std::exception& caught) {
        // The flag is cleared on the failing way too, otherwise the handlers would ignore the user
        // from then on.
        window.FillingControls = false;
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Auswahlfelder für das Plotten"),
                               QStringLiteral("Fehler beim Füllen der Auswahlfelder für das Plotten!"), caught);
        return;
    }
    window.FillingControls = false;
}

void OfferSuiteWriter(frmReportBOM& window, bool offered)
{
    // The entry added here is marked, so that an installed printer of the same name stays.
    const QString mark = QStringLiteral("suite writer");
    QComboBox& box = *window.CbPlotDaten[0];
    const QString shown = box.currentText();
    // The entry is found by its mark, not its text, so a second call with offered set adds nothing
    // and a removal cannot hit an installed printer.
    const int added = box.findData(mark);
    // MatchFixedString compares without regard to case. The entry goes in before the last one:
    // with 4 entries it gets index 3 and kFindPrinter moves to 4. The max keeps the index at 0 for
    // an empty box.
    if (offered && added < 0 && box.findText(print::pdfWriterName(), Qt::MatchFixedString) < 0)
        box.insertItem(std::max(0, box.count() - 1), print::pdfWriterName(), mark);
    else if (!offered && added >= 0)
        box.removeItem(added);
    // Adding or removing an entry can move the selection, so the text shown before is chosen
    // again.
    box.setCurrentText(shown);
}

void CbPlotDatenChange(BrenvikState& state, frmReportBOM& window, int index)
{
    using namespace bomplotdata;
    const QString chosen = window.CbPlotDaten[size_t(index)]->currentText();
    const db::Recordset* report = window.BomReportRows.get();
    // Without a row chosen in the report there is none to give the value.
    if (chosen.isEmpty() || window.FillingControls || !window.drawingMode() || (report && report->bof()))
        return;
    try {
        // A missing or closed report, or one past its last row, throws here and ends in the
        // failure box, while one before its first row has already returned quietly above.
        db::Recordset& rows = currentRow(window);
        if (index <= 3 && rowLacksDrawing(rows)) {
            refuseRowWithoutDrawing(state);
            return;
        }
        if (index > 3)
            return;
        // This choice goes on to the lines below, so the row stores the text kFindPrinter as its
        // printer.
        if (index == 0 && chosen.compare(output::kFindPrinter, Qt::CaseInsensitive) == 0)
            findPrinterChosen(state, window, chosen);
        const QVariant value = storedValue(state, index, chosen);
        rows.setValueAndUpdate(rows.fieldIndex(QLatin1String(kPlotFields[index])), value);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Auswahl der Druckerdaten"),
                               QStringLiteral("Fehler bei Auswahl der Druckerdaten!"), caught);
    }
}

void ChPlotColorClick(BrenvikState& state, frmReportBOM& window)
{
    // Runs when the box is checked and when it is unchecked, so ColorMode follows it both ways.
    if (db::Recordset* rows = bomplotdata::rowForOption(state, window))
        rows->setValueAndUpdate(rows->fieldIndex(QStringLiteral("ColorMode")),
                                window.ChPlotColor->isChecked() ? QStringLiteral("Schwarz") : QStringLiteral("In Farbe"));
}

void OpPlotSendToClick(BrenvikState& state, frmReportBOM& window)
{
    // With neither option 1 nor option 2 checked the value is "Ermitteln", which is what option 0
    // stands for.
    if (db::Recordset* rows = bomplotdata::rowForOption(state, window))
        rows->setValueAndUpdate(rows->fieldIndex(QStringLiteral("Orientation")),
                                window.OpPlotSendTo[1]->isChecked()   ? QStringLiteral("Hochformat")
                                : window.OpPlotSendTo[2]->isChecked() ? QStringLiteral("Querformat")
                                                                      : QStringLiteral("Ermitteln"));
}

void connectPlotData(BrenvikState& state, frmReportBOM& window)
{
    // The handlers keep these pointers. The window is also the context of the connections, so they
    // end with it, but the state has to outlive the window.
    BrenvikState* s = &state;
    frmReportBOM* w = &window;
    window.hooks.FillPlotChoiceLists = [s, w] { FillPlotChoiceLists(*s, *w); };
    // The boxes above index 3 are connected as well; CbPlotDatenChange stores nothing for them.
    // The index is captured by value because the loop variable is gone when a signal arrives.
    for (size_t index = 0; index < window.CbPlotDaten.size(); ++index)
        QObject::connect(window.CbPlotDaten[index], &QComboBox::currentTextChanged, w,
                         [s, w, index] { CbPlotDatenChange(*s, *w, int(index)); });
    QObject::connect(window.ChPlotColor, &QCheckBox::toggled, w, [s, w] { ChPlotColorClick(*s, *w); });
    for (QRadioButton* option : window.OpPlotSendTo)
        QObject::connect(option, &QRadioButton::toggled, w, [s, w](bool selected) {
            // A change of option sends two signals, one from the option switched off and one from
            // the option switched on. Only the second is used, so the row is written once.
            if (selected)
                OpPlotSendToClick(*s, *w);
        });
}

}  // namespace bomoutput
