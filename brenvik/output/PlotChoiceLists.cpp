/*
 * Fills the choice lists of the plot, PDF and TIFF pages, presets them from the stored defaults
 * and reacts when a printer is chosen. FillPlotChoiceLists has to run before ReadPrinterData,
 * because a preset fails on a text that is no entry; the printer and file resolution lists are
 * filled by ReadPrinterData itself. Defaults that do not fit are replaced in the state too, so
 * page and state agree. The helpers throw, and the three functions that work on the controls
 * catch, report the failure and leave the remaining steps undone.
 */
#include "brenvik/output/PlotChoiceLists.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/output/DriverNames.h"
#include "common/records/SortStrings.h"
#include "common/startup/Failure.h"
#include "platform/print/DefaultPrinter.h"
#include "platform/print/SuiteWriters.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/Ui.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QWidget>

#include <exception>
#include <stdexcept>
#include <utility>

namespace output {
namespace plotchoicelists {

const QString kFindTitle = QStringLiteral("Plotter/Drucker ermitteln");

// Built on the first call rather than at program start, so kAsInSolidEdge, a constant of another
// unit, is initialised by then.
const QStringList& paperNames()
{
    static const QStringList names = {settings::kAsInSolidEdge,          QStringLiteral("DIN A0, 841 x 1189 mm"),
                                      QStringLiteral("DIN A1, 594 x 841 mm"), QStringLiteral("DIN A2, 420 x 594 mm"),
                                      QStringLiteral("DIN A3, 297 x 420 mm"), QStringLiteral("DIN A4, 210 x 297 mm")};
    return names;
}

// Replaces the entries of the list; none is chosen afterwards, and the list's change
// does not run meanwhile.
void fill(ui::ChoiceList& list, const QStringList& entries)
{
    // Lives to the end of the function, so clearing, adding and the reset to -1 all pass without a
    // change signal.
    const QSignalBlocker quiet(list);
    list.clear();
    list.addItems(entries);
    list.setCurrentIndex(-1);
}

// The default paper comes first and is not repeated, whatever its letter case. With "DIN A3, 297 x
// 420 mm" the list has six entries, A3 on top; a paper outside the fixed names makes it seven.
void fillPaper(ui::ChoiceList& list, const QString& standard)
{
    QStringList entries{standard};
    for (const QString& paper : paperNames())
        if (paper.toUpper() != standard.toUpper())
            entries.append(paper);
    fill(list, entries);
}

void fillNumbers(ui::ChoiceList& list, int last)
{
    QStringList entries;
    for (int number = 1; number <= last; ++number)
        entries.append(QString::number(number));
    fill(list, entries);
}

// Sets a list's text; a text that is no entry fails.
void preset(ui::ChoiceList& list, const QString& text)
{
    // The exception ends the whole presetting run, so controls that come later keep their former
    // state.
    if (!list.setText(text))
        throw std::runtime_error("'" + text.toStdString() + "' is no entry of the list");
}

// Ignores letter case, as the search for the standard printer does.
bool isFindPrinter(const QString& text)
{
    return text.toUpper() == kFindPrinter.toUpper();
}

void fillPrinters(ui::ChoiceList& list, const QStringList& printers, const QString& standard)
{
    // The entry for finding a printer goes behind the sorted names, so the list has an entry even
    // with no printer installed.
    fill(list, printers + QStringList{kFindPrinter});
    // An installed printer counts whatever the letter case of the standard's name.
    const int index = list.findText(standard, Qt::MatchFixedString);
    // ReadPrinterData has already replaced a default that is not on offer by kFindPrinter, which
    // is in the list.
    if (index < 0)
        throw std::runtime_error("standard printer is no entry of the list");
    // The blocker in fill is gone by now, so this choice can run the list's change.
    list.setCurrentIndex(index);
}

// A scale of 0 or above 4 becomes 1 in the caller's defaults as well, hence the reference.
void presetScale(ui::ChoiceList& list, double& scale)
{
    if (scale > 4 || scale == 0) {
        preset(list, QStringLiteral("1,000"));
        scale = 1.0;
        return;
    }
    // The entries have three decimals and a comma: 0.5 turns into "0,500". A value between the
    // entries, such as 0.3, gives "0,300" and fails.
    preset(list, QString::number(scale, 'f', 3).replace(QLatin1Char('.'), QLatin1Char(',')));
}

// An empty or unknown word falls to the button for determining the format.
void presetOrientation(const QString& orientation, QRadioButton* determine, QRadioButton* portrait,
                       QRadioButton* landscape)
{
    if (orientation == settings::kLandscapeWord)
        landscape->setChecked(true);
    else if (orientation == settings::kPortraitWord)
        portrait->setChecked(true);
    else
        determine->setChecked(true);
}

// The PDF or TIFF page: printer, paper, rank, resolution, orientation and scale.
struct FilePage {
    // Positions in the control arrays. The first four point into CbPlotDaten and resolution into
    // cbImageRes, while orientation is the first of three neighbouring buttons in
    // OpPDF_TIFFOrient. ReadPrinterData fills them by position, so their order here matters.
    int printer, paper, rank, scale, resolution, orientation;
};

// For the file pages NumCopies carries the resolution, not a number of copies.
void presetFilePage(const PlotChoiceControls& c, const FilePage& page, const QStringList& printers,
                    settings::OutputDefaults& defaults)
{
    fillPrinters(*c.CbPlotDaten[page.printer], printers, defaults.Printer);
    // An empty default paper is shown as kAsInSolidEdge, while the default itself stays empty.
    preset(*c.CbPlotDaten[page.paper], defaults.PaperSize.isEmpty() ? settings::kAsInSolidEdge : defaults.PaperSize);
    preset(*c.CbPlotDaten[page.rank], QStringLiteral("9"));
    ui::ChoiceList& resolution = *c.cbImageRes[page.resolution];
    fill(resolution, {QStringLiteral("150"), QStringLiteral("300"), QStringLiteral("600")});
    // 600 chooses "600"; 0 means not set and becomes 300 in the defaults too. A value other than
    // 150, 300 or 600 fails.
    if (defaults.NumCopies != 0) {
        preset(resolution, QString::number(defaults.NumCopies));
    } else {
        preset(resolution, QStringLiteral("300"));
        defaults.NumCopies = 300;
    }
    presetOrientation(defaults.Orientation, c.OpPDF_TIFFOrient[page.orientation],
                      c.OpPDF_TIFFOrient[page.orientation + 1], c.OpPDF_TIFFOrient[page.orientation + 2]);
    presetScale(*c.CbPlotDaten[page.scale], defaults.PlotScale);
}

void presetPlotPage(const PlotChoiceControls& c, const QStringList& printers, settings::OutputDefaults& plot)
{
    fillPrinters(*c.CbPlotDaten[0], printers, plot.Printer);
    c.StandardPrinter->setText(plot.Printer);
    preset(*c.CbPlotDaten[2], plot.PaperSize);
    preset(*c.CbPlotDaten[5], QStringLiteral("9"));
    c.ChPlotSendTo0->setChecked(plot.ColorMode == settings::kBlack);
    // The copies list ends at 10: 10 is kept, 11 becomes 1 on the page and in the defaults.
    if (plot.NumCopies >= 11) {
        preset(*c.CbPlotDaten[3], QStringLiteral("1"));
        plot.NumCopies = 1;
    } else {
        preset(*c.CbPlotDaten[3], QString::number(plot.NumCopies));
    }
    presetOrientation(plot.Orientation, c.OpPlotSendTo[0], c.OpPlotSendTo[1], c.OpPlotSendTo[2]);
    presetScale(*c.CbPlotDaten[4], plot.PlotScale);
}

// A missing page counts as hidden. CbPlotDatenChange thereby ignores printer changes on a page
// that is not on screen.
bool shown(const QWidget* page)
{
    return page && page->isVisible();
}

}  // namespace plotchoicelists

QStringList InstalledPrinterNames(const BrenvikState& state)
{
    // A function set in the state takes the place of the system's printer list.
    return state.printerNames ? state.printerNames() : print::installedPrinterNames();
}

void FillPlotChoiceLists(BrenvikState& state, const PlotChoiceControls& controls)
{
    using namespace plotchoicelists;
    try {
        // Paper lists 2, 6 and 11 belong to the plot, PDF and TIFF pages, each led by that page's
        // own default.
        fillPaper(*controls.CbPlotDaten[2], state.PlotDefaults.PaperSize);
        fillPaper(*controls.CbPlotDaten[6], state.PdfDefaults.PaperSize);
        fillPaper(*controls.CbPlotDaten[11], state.TiffDefaults.PaperSize);
        fillNumbers(*controls.CbPlotDaten[3], 10);
        // The scale lists of the plot, TIFF and PDF pages. presetScale writes its text in this
        // same form, so a changed entry must still match it.
        for (int scale : {4, 12, 8}) {
            fill(*controls.CbPlotDaten[static_cast<size_t>(scale)],
                 {QStringLiteral("4,000"), QStringLiteral("2,000"), QStringLiteral("1,000"), QStringLiteral("0,500"),
                  QStringLiteral("0,250"), QStringLiteral("0,125")});
        }
        // Ranks 1 to 9 for the three pages; the presets choose "9".
        for (int rank : {5, 7, 9})
            fillNumbers(*controls.CbPlotDaten[static_cast<size_t>(rank)], 9);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Auswahlfelder für das Plotten"),
                               QStringLiteral("Fehler beim Füllen der Auswahlfelder für das Plotten!"), caught);
    }
}

// Modes 1 and 3 preset the plot page, 6 the PDF page and 7 the TIFF page. Another mode still
// corrects the default printers but sets no control.
void ReadPrinterData(BrenvikState& state, const PlotChoiceControls& controls, int mode)
{
    using namespace plotchoicelists;
    try {
        QStringList printers = InstalledPrinterNames(state);
        // The last index is inclusive; with no printers it is -1, an empty range.
        records::SortStrings(printers, 0, static_cast<int>(printers.size()) - 1);
        // The plot and PDF pages offer the suite's own PDF writer too, the TIFF page its
        // TIFF writer, also where no printer is installed.
        const QStringList pdfWriters = print::withWriter(printers, print::pdfWriterName());
        const QStringList tiffWriters = print::withWriter(printers, print::tiffWriterName());
        using Offer = std::pair<settings::OutputDefaults*, const QStringList*>;
        // The pairs hold pointers, so a replaced printer reaches the state. All three defaults are
        // corrected, whichever page the mode presets.
        for (const auto& [defaults, offered] : {Offer{&state.PlotDefaults, &pdfWriters}, Offer{&state.PdfDefaults, &pdfWriters},
                                                Offer{&state.TiffDefaults, &tiffWriters}})
            if (!offered->contains(defaults->Printer, Qt::CaseInsensitive))
                defaults->Printer = kFindPrinter;
        if (mode == 1 || mode == 3)
            presetPlotPage(controls, pdfWriters, state.PlotDefaults);
        else if (mode == 6)
            presetFilePage(controls, {1, 6, 7, 8, 1, 0}, pdfWriters, state.PdfDefaults);
        else if (mode == 7)
            presetFilePage(controls, {10, 11, 9, 12, 2, 3}, tiffWriters, state.TiffDefaults);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Lesen der Druckerdaten"),
                               QStringLiteral("Fehler beim Lesen der Druckerdaten!"), caught);
    }
}

// Handles the printer lists 0, 1 and 10; a change of another list has no effect here.
void CbPlotDatenChange(BrenvikState& state, const PlotChoiceControls& controls, int index)
{
    using namespace plotchoicelists;
    try {
        const QString text = controls.CbPlotDaten[static_cast<size_t>(index)]->text();
        // Empty when no entry is chosen.
        if (text.isEmpty())
            return;
        if (index == 0 && shown(controls.PlotPage)) {
            if (isFindPrinter(text)) {
                // The warning does not stop the choice: paper and orientation are still set back
                // to being determined, as the printer is not known yet.
                if (!state.PrinterAssignmentComplete)
                    state.ui->inform(kFindTitle,
                                     QStringLiteral("Die Angaben zur Ermittlung eines passenden Plotters oder Druckers "
                                                    "sind unvollständig!\r\n\r\nÜberprüfen Sie die Angaben in der "
                                                    "Ini-Tabelle.\r\n'Keine Angabe' muss durch einen entsprechenden "
                                                    "Printernamen ersetzt werden."),
                                     ui::Icon::Warning);
                preset(*controls.CbPlotDaten[2], settings::kAsInSolidEdge);
                controls.OpPlotSendTo[0]->setChecked(true);
            }
            // Runs for a named printer as well, so the label follows each choice on the shown plot
            // page.
            controls.CurrentPrinter->setText(text);
        } else if (index == 1 && shown(controls.PdfPage) && isFindPrinter(text)) {
            // Warns when the offline writer has no name; the page is reset either way.
            if (driverNotNamed(state.PdfOfflineWriterName))
                state.ui->inform(kFindTitle, missingDriverText(Driver::PdfWriter, orders::Program::Brenvik),
                                 ui::Icon::Warning);
            preset(*controls.CbPlotDaten[6], settings::kAsInSolidEdge);
            controls.OpPDF_TIFFOrient[0]->setChecked(true);
        } else if (index == 10 && shown(controls.TiffPage) && isFindPrinter(text)) {
            if (driverNotNamed(state.TiffOfflineDriverName))
                state.ui->inform(kFindTitle, missingDriverText(Driver::TiffDriver, orders::Program::Brenvik),
                                 ui::Icon::Warning);
            preset(*controls.CbPlotDaten[11], settings::kAsInSolidEdge);
            // Button 3 is the first of the TIFF page's three, its "Format ermitteln".
            controls.OpPDF_TIFFOrient[3]->setChecked(true);
        }
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, nullptr, QStringLiteral("Auswahl der Druckerdaten"),
                               QStringLiteral("Fehler bei Auswahl der Druckerdaten!"), caught);
    }
}

}  // namespace output
