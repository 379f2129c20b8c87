/*
 * Prints the active drawing to a PDF or TIFF file through a driver that takes its settings from
 * the user's registry store. PrintToDriver builds one DriverPrint; its run() calls steps(), which
 * settles printer, sheet and page, writes the driver's values, prints into a private file and puts
 * that file at the target. A refusal shows its box and throws Refused, which run() swallows, so
 * the user sees one message. JobPrinter, SheetOrientation and SheetCode in BrenvikState are shared
 * with the rest of the program; run() puts back the printer but not the two sheet values.
 */
#include "brenvik/output/DriverOutput.h"

#include "brenvik/output/DirectPlot.h"
#include "brenvik/output/PlotChoiceLists.h"
#include "brenvik/output/PrinterSwitch.h"
#include "brenvik/output/TiffDriverRegistry.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/output/DriverNames.h"
#include "common/output/RegistryWriters.h"
#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/os/PrivateOutput.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/os/Registry.h"
#include "platform/print/SuiteWriters.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QFileInfo>


namespace output {

namespace driver_output {

// A DIN page of the PDF writer in points: long and short side, whole and thousandths.
struct PdfPage {
    // The text pairs go into the PDF writer's registry values, the doubles into the print job.
    // Both describe the same lengths, so a change to one needs the same change in the other: "841"
    // and "889" stand beside 841.889.
    const char* din;
    // The landscape code of the same sheet is this value plus 1, so portrait codes must stay even;
    // steps() reads the orientation off the parity.
    int portraitCode;
    const char* longWhole;
    const char* longPart;
    const char* shortWhole;
    const char* shortPart;
    double longPoints, shortPoints;
};

// Neighbouring sizes share a side: the short side of one sheet is the long side of the next
// smaller one, as 1190.551 in DIN A2 and DIN A3.
constexpr PdfPage kPdfPages[] = {{"DIN A0", 36, "3240", "0", "2383", "937", 3240.0, 2383.937},
                                 {"DIN A1", 34, "2383", "937", "1683", "779", 2383.937, 1683.779},
                                 {"DIN A2", 32, "1683", "779", "1190", "551", 1683.779, 1190.551},
                                 {"DIN A3", 30, "1190", "551", "841", "889", 1190.551, 841.889},
                                 {"DIN A4", 28, "841", "889", "595", "275", 841.889, 595.275}};

// Thrown after a refusal the user was told of.
struct Refused {};

// Shows the box first and then throws, so nothing after a call runs and the checks in steps() need
// no else branch. Callers that have set the busy display must clear it before they come here.
[[noreturn]] void refuse(BrenvikState& state, const QString& title, const QString& text)
{
    state.ui->inform(title, text, ui::Icon::Warning);
    throw Refused{};
}

const PdfPage* pageOfPaper(const QString& paper)
{
    // Compares just the first six characters, in upper case, so text after the size does not
    // matter: "din a3 quer" finds DIN A3.
    for (const PdfPage& page : kPdfPages)
        if (paper.left(6).toUpper() == QLatin1String(page.din))
            return &page;
    return nullptr;
}

const PdfPage* pageOfCode(int code)
{
    // Takes codes 28 to 37. Code 31 finds DIN A3 as 30 + 1; a code outside the range gives
    // nullptr, which steps() turns into a refusal.
    for (const PdfPage& page : kPdfPages)
        if (code == page.portraitCode || code == page.portraitCode + 1)
            return &page;
    return nullptr;
}

// Does not return, because refuse() throws. The callers rely on this: they use page right
// afterwards without a second null check.
void notDin(BrenvikState& state, const QString& what)
{
    refuse(state, QStringLiteral("Papiergröße DIN A0 bis DIN A4"),
           QStringLiteral("Die Papiergrösse ") + what
               + QStringLiteral(" ist kein DIN-Format!\r\n\r\nEs wird nur die Papiergröße A0 bis A4 unterstützt."));
}

// The print texts serve a print call that threw, the noFile texts a print that went through but
// left no file at the target. word fills the %1 of messages shared by both formats.
struct Texts {
    QString word, creating, printTitle, printText, noFileTitle, noFileText, registryText;
};

Texts textsOf(bool tiff)
{
    if (tiff)
        return {QStringLiteral("TIFF"), QStringLiteral("Erstellen einer TIFF-Datei"),
                QStringLiteral("Fehler bei Ausgabe mit TIFF-Druckertreiber"),
                QStringLiteral("Der Printout mit dem TIFF-Druckertreiber ergab einen Fehler!"),
                QStringLiteral("Fehler bei Ausgabe mit dem TIFF-Druckertreiber"),
                QStringLiteral("Die Ausgabe mit dem TIFF-Druckertreiber ergab einen Fehler!"),
                QStringLiteral("Fehler bei der Änderung der Registry des TIFF-Druckertreibers!")};
    return {QStringLiteral("PDF"), QStringLiteral("Erstellen einer PDF-Datei"),
            QStringLiteral("Fehler bei Ausgabe auf PDFWriter"),
            QStringLiteral("Der Printout mit dem PDFWriter ergab einen Fehler!"),
            QStringLiteral("Fehler bei Ausgabe auf PDFWriter"),
            QStringLiteral("Die Ausgabe auf den PDFWriter ergab einen Fehler!"),
            QStringLiteral("Fehler bei der Änderung der Registry des PDFWriters!")};
}

// Carries one output from request to finished file. It is built for a single run(), and its
// members spare the steps from passing state, window and texts along.
class DriverPrint {
public:
    DriverPrint(BrenvikState& state, QWidget* window, const DriverOutputRequest& request)
        : state_(state), window_(window), request_(request), texts_(textsOf(request.tiff))
    {
    }

    bool run()
    {
        // Copied before steps() can switch the printer, since this is the name to go back to
        // afterwards.
        const QString remembered = state_.JobPrinter;
        // Passed to steps() by reference rather than returned, so the switch is known here even
        // when steps() ends by an exception.
        bool switched = false;
        bool result = false;
        try {
            result = steps(remembered, switched);
        } catch (const Refused&) {
        } catch (const std::exception& caught) {
            // An exception can arrive while the busy display is still on, so it is cleared before
            // the error box opens.
            state_.ui->setBusy(false);
            startup::reportFailure(*state_.ui, window_, texts_.creating,
                                   runtime::withCause(QStringLiteral("Fehler beim Erstellen einer %1-Datei!").arg(texts_.word),
                                                      runtime::causeOf(caught)),
                                   caught);
        }
        // Stands after the try block so that success, refusal and failure all pass through it.
        if (switched)
            WriteDefaultPrinter(state_, remembered);
        return result;
    }

private:
    bool steps(const QString& remembered, bool& switched)
    {
        const bool tiff = request_.tiff;
        QString printer = request_.printer;
        // The "find printer" entry stands for no real printer. It is replaced by the driver named
        // in the settings for this format, and refused if none is named there.
        if (printer.toUpper() == kFindPrinter.toUpper()) {
            printer = tiff ? state_.TiffOfflineDriverName : state_.PdfOfflineWriterName;
            if (driverNotNamed(printer))
                refuse(state_, QStringLiteral("Plotter/Drucker ermitteln"),
                       QStringLiteral("Für 'Plotter/Drucker ermitteln' ist keine Angabe vorhanden!"));
        }
        // A network name carries its computer first: "\\PC1\Druck" gives "PC1". It passes if that
        // is this computer, in any case of letters, because the driver's values are written into
        // the local registry. A name without the two backslashes counts as local.
        if (printer.startsWith(QStringLiteral("\\\\"))) {
            const QString computer = printer.mid(2).section(QLatin1Char('\\'), 0, 0);
            if (computer.compare(state_.ComputerName, Qt::CaseInsensitive) != 0)
                refuse(state_, tiff ? QStringLiteral("Kein lokaler TIFF-Druckertreiber") : QStringLiteral("Kein lokaler PDFWriter"),
                       printer + (tiff ? QStringLiteral(" ist kein lokaler TIFF-Druckertreiber!")
                                       : QStringLiteral(" ist kein lokaler PDF-Writer!"))
                           + QStringLiteral("\r\n\r\nDie Werte in der Registry können nicht angepasst werden."));
        }
        // The suite's TIFF writer is named in the print job itself and writes every DIN
        // page: no printer is switched for it and no paper of a printer looked up.
        const bool ownWriter = tiff && print::isTiffWriter(printer);
        // PDF output never switches the printer, and a TIFF driver that already is the job printer
        // needs no switch. switched turns true after MakeDefaultPrinter has reported success, so
        // run() restores nothing after a refused switch.
        if (tiff && !ownWriter && remembered.compare(printer, Qt::CaseInsensitive) != 0) {
            if (!MakeDefaultPrinter(state_, printer))
                refuse(state_, QStringLiteral("TIFF-datei erstellen"),
                       QStringLiteral("Der TIFF-Druckertreiber ") + printer
                           + QStringLiteral(" konnte nicht als Standarddrucker eingerichtet werden!"));
            switched = true;
        }
        // Must come before the paper is settled: the sheet code and the paper lookup below both
        // read SheetOrientation. Choice 0 leaves the caller's value.
        if (tiff && request_.tiffOrientationChoice != 0)
            state_.SheetOrientation = static_cast<int16_t>(request_.tiffOrientationChoice);

        const bool asSheet = request_.paper == u"Wie in Solid Edge";
        const PdfPage* page = nullptr;
        int paperNumber = 0;
        if (tiff) {
            if (!asSheet) {
                page = pageOfPaper(request_.paper);
                if (page == nullptr)
                    notDin(state_, request_.paper);
                // Stored in the shared state because printerPaper() reads the code from there. DIN
                // A3 becomes 30 with orientation 1, otherwise 31.
                state_.SheetCode = static_cast<int16_t>(page->portraitCode + (state_.SheetOrientation == 1 ? 0 : 1));
            } else {
                // The sheet keeps its code here; page is looked up for its measures and to refuse
                // sheets outside the table.
                page = pageOfCode(state_.SheetCode);
                if (page == nullptr)
                    notDin(state_, QString::number(state_.SheetCode));
            }
            // For the suite's own writer, as for PDF, paperNumber stays 0 and the page size
            // travels in pagePoints alone.
            if (!ownWriter)
                paperNumber = printerPaper(printer);
        } else {
            // Unlike the TIFF branch, this one leaves SheetCode as it was, even when a paper was
            // chosen on the page.
            page = asSheet ? pageOfCode(state_.SheetCode) : pageOfPaper(request_.paper);
            if (page == nullptr)
                notDin(state_, asSheet ? QString::number(state_.SheetCode) : request_.paper);
        }
        // "orient" is the caller's orientation; the page's measures follow the sheet for
        // "Wie in Solid Edge" (even code portrait).
        const int orientation = state_.SheetOrientation;
        // Example: a PDF "Wie in Solid Edge" with SheetCode 31 gets page orientation 2 and so
        // landscape measures, while "orient" still takes SheetOrientation, whatever that holds.
        const int pageOrientation = tiff || !asSheet ? orientation : (state_.SheetCode % 2 == 0 ? 1 : 2);
        // A scale of zero or below prints at 1.0.
        const double scale = request_.scale > 0 ? request_.scale : 1.0;
        if (state_.SolidEdgeVersion < 12)
            refuse(state_, QStringLiteral("Ab Solid Edge, Version 12"),
                   QStringLiteral("Die Ausgabe im %1-Format wird erst ab Solid Edge, Version 12 unterstützt!")
                       .arg(texts_.word));
        // Checked before the driver's values are written, so a read-only target stops the output
        // early. It is thrown as error 75 and not through refuse(), so no box opens at this point.
        if (QFileInfo::exists(request_.output) && os::isReadOnly(request_.output))
            throw runtime::Error(75, QStringLiteral("Brenvik"),
                                 QStringLiteral("Pfad-/Dateizugriffsfehler: ") + request_.output);

        os::Registry store(os::Hive::CurrentUser);
        // The driver's values have to be in the store before print() is called below. If the
        // change fails, the store's own error is added to the text and nothing is printed.
        if (!(tiff ? writeTiffValues(store) : writePdfValues(store, *page, pageOrientation, orientation))) {
            state_.ui->setBusy(false);
            refuse(state_, texts_.creating, runtime::withCause(texts_.registryText, store.error()));
        }

        // The driver prints into a private folder; the file then goes beside the document
        // through the door, never through a link planted there.
        const os::PrivateOutput made(request_.output);
        // made has to live until placeAt() below, since the print, the search for the file and the
        // placing all go through it.
        const QString temporary = made.path();
        state_.ui->setBusy(true);
        try {
            cad::PrintJob job;
            job.printer = printer;
            job.orientation = pageOrientation;
            job.paperSize = paperNumber;
            job.scale = scale;
            job.outputFile = temporary;
            job.dotsPerInch = request_.resolution;
            // Width first, then height: DIN A4 gives 595.275 by 841.889 in portrait and the
            // reverse in landscape.
            job.pagePoints = pageOrientation == 1 ? QSizeF(page->shortPoints, page->longPoints)
                                                  : QSizeF(page->longPoints, page->shortPoints);
            state_.SEApplication->activeDocument()->print(job);
        } catch (const std::exception& caught) {
            // Turns the failed print into a refusal with its own title and text, so run() does not
            // report it a second time.
            state_.ui->setBusy(false);
            refuse(state_, texts_.printTitle,
                   QDir::toNativeSeparators(request_.output) + QStringLiteral("\r\n\r\n")
                       + runtime::withCause(texts_.printText, runtime::causeOf(caught))
                       + QStringLiteral("\r\n\r\nEs wurde keine Datei erstellt."));
        }
        // Waits for the file to appear, since the print call may return before the driver has
        // written it. Up to 30 looks are made. TIFF waits before each look, so at least once; PDF
        // looks first and waits after a miss, so a file already there costs no delay.
        bool found = false;
        for (int look = 0; look < 30 && !found; ++look) {
            if (tiff)
                state_.ui->wait(500);
            found = QFileInfo::exists(temporary);
            if (!tiff && !found)
                state_.ui->wait(500);
        }
        state_.ui->setBusy(false);
        // A file that never appeared is treated as the outcome NotWritten, so it shares the
        // refusal below with a failed placement.
        const os::PlaceOutcome placed = found ? made.placeAt(request_.output, os::Placement::Replace)
                                              : os::PlaceOutcome::NotWritten;
        if (placed != os::PlaceOutcome::Done)
            refuse(state_, texts_.noFileTitle,
                   QDir::toNativeSeparators(request_.output) + QStringLiteral("\r\n\r\n")
                       + runtime::withCause(texts_.noFileText, os::placeError(placed))
                       + QStringLiteral("\r\n\r\nEs wurde keine Datei erstellt."));
        return true;
    }

    // The paper number of the TIFF driver printer for the sheet; refused when it has none.
    int printerPaper(const QString& printer)
    {
        // CheckDinSheetSize takes the text by non-const reference, while the request is const, so
        // it gets a copy. The message below still shows the paper as requested.
        QString paperText = request_.paper;
        const int number = CheckDinSheetSize(state_, window_, state_.SheetCode, printer, state_.SheetOrientation, paperText);
        if (number == 0)
            refuse(state_, QStringLiteral("Papiergröße DIN A0 bis DIN A4"),
                   QStringLiteral("Die Papiergrösse ") + request_.paper
                       + QStringLiteral(" konnte nicht gefunden werden!\r\n\r\n"
                                        "Es wird nur die Papiergröße A0 bis A4 unterstützt."));
        // The user has already been told the reason, so this throws without opening another box.
        if (number < 0)
            throw Refused{};
        return number;
    }

    // The ten values of the PDF writer, in their order, in one change of the user's store.
    bool writePdfValues(os::Registry& store, const PdfPage& page, int pageOrientation, int orientation)
    {
        // The measures follow pageOrientation and "orient" follows orientation; the two can
        // differ, so they must not be merged. DIN A4 portrait writes height 841 and 889, width 595
        // and 275; landscape swaps the pairs.
        const bool portrait = pageOrientation == 1;
        const auto text = [](const char* value) { return os::RegistryValue(QString::fromLatin1(value)); };
        return store.setValues(kPdfWriterKey,
                               {{QStringLiteral("custom"), QStringLiteral("1")},
                                {QStringLiteral("orient"), QString::number(orientation)},
                                {QStringLiteral("res"), PdfResolutionCode(request_.resolution)},
                                {QStringLiteral("cpmarginpart"), QStringLiteral("0")},
                                {QStringLiteral("cpmarginwhole"), QStringLiteral("0")},
                                {QStringLiteral("cpheightpart"), text(portrait ? page.longPart : page.shortPart)},
                                {QStringLiteral("cpheightwhole"), text(portrait ? page.longWhole : page.shortWhole)},
                                {QStringLiteral("cpwidepart"), text(portrait ? page.shortPart : page.longPart)},
                                {QStringLiteral("cpwidewhole"), text(portrait ? page.shortWhole : page.longWhole)},
                                {QStringLiteral("PDFFileName"), QDir::toNativeSeparators(request_.output)}});
    }

    // The twelve values of the TIFF driver, in their order, in one change of the user's store.
    bool writeTiffValues(os::Registry& store)
    {
        // Folder and file name go in as separate values. Numbers are stored as quint32 here,
        // whereas the PDF writer gets its numbers as text, so the two lists cannot share one form.
        return store.setValues(kTiffDriverKey,
                               {{QStringLiteral("Output Directory"), QDir::toNativeSeparators(records::PathOfFile(request_.output))},
                                {QStringLiteral("Output File"), QFileInfo(request_.output).fileName()},
                                {QStringLiteral("Output Application"), QString()},
                                {QStringLiteral("Prefix String"), QString()},
                                {QStringLiteral("Auto Number Value"), quint32(1)},
                                {QStringLiteral("Output Mode"), quint32(1)},
                                {QStringLiteral("Last Serial Number"), quint32(1)},
                                {QStringLiteral("Serial Num Digits"), quint32(4)},
                                {QStringLiteral("Use Source Name"), quint32(0)},
                                {QStringLiteral("Always Overwrite"), quint32(1)},
                                {QStringLiteral("AutoGenerate"), quint32(0)},
                                {QStringLiteral("Disable Dialog"), quint32(1)}});
    }

    BrenvikState& state_;
    QWidget* window_;
    // Held by reference: the request must outlive this object. PrintToDriver ensures it by running
    // a temporary within one expression.
    const DriverOutputRequest& request_;
    Texts texts_;
};

}  // namespace driver_output

// Resolutions without a code of their own, such as 1200, also give "2"; the print job still
// receives the number unchanged.
QString PdfResolutionCode(int dotsPerInch)
{
    return dotsPerInch == 150 ? QStringLiteral("1") : dotsPerInch == 600 ? QStringLiteral("3") : QStringLiteral("2");
}

bool PrintToDriver(BrenvikState& state, QWidget* window, const DriverOutputRequest& request)
{
    return driver_output::DriverPrint(state, window, request).run();
}

}  // namespace output
