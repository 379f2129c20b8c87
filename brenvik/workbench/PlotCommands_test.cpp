// The plot page's commands and the dispatch order on the CAD stand-in.

#include "brenvik/workbench/WorkbenchCadTest.h"

#include "brenvik/output/DirectPlot.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "common/orders/FrmPlotorder.h"
#include "platform/cad/DocumentFile.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/print/FakePrinterDriver.h"
#include "platform/ui/ChoiceList.h"
#include "testing/pdf/PdfPages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <utility>

namespace {

using print::twipsOfMillimetres;

// Takes millimetres, width first, so 297, 420 is an upright A3 sheet; the result is in twips.
QSize paper(int width, int height)
{
    return {twipsOfMillimetres(width), twipsOfMillimetres(height)};
}

// Fixture for the plot page: it gives the workbench state a computer name, an order folder under
// the test's root, ten assigned printers and a fake driver, and has the session record what is
// printed. Nothing here reaches a real printer.
class PlotCommandsTest : public WorkbenchCadTest {
protected:
    // The base set-up runs first, so the values below are laid over whatever it puts into the
    // state.
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        state.ComputerName = QStringLiteral("PC07");
        state.OrderDirectory = rootPath(QStringLiteral("Auftraege"));
        QDir().mkpath(state.OrderDirectory);
        state.OfflinePlotProgram = QStringLiteral("Quandor");
        // The order matters: entries 0 to 4 are the colour printers for A0 to A4, entries 5 to 9
        // the black ones. An A3 plot thus belongs to entry 3 in colour and to entry 8 in black.
        state.AssignedPrinters = {QStringLiteral("Farbe A0"), QStringLiteral("Farbe A1"), QStringLiteral("Farbe A2"),
                                  QStringLiteral("Farbe A3"), QStringLiteral("Farbe A4"), QStringLiteral("SW A0"),
                                  QStringLiteral("SW A1"), QStringLiteral("SW A2"), QStringLiteral("SW A3"),
                                  QStringLiteral("SW A4")};
        // The state keeps a plain pointer to a member of this fixture; the fixture owns the
        // driver.
        state.printerDriver = &printers;
        session().recordPrints();
    }

    // A copy of the sample drawing on a sheet of that size code.
    QString drawingOnSheet(const QString& name, int code, int orientation, double width, double height)
    {
        // The sample is loaded, changed in memory and saved under another path, so the shared
        // sample file stays as it is. Just the first sheet gets the new setup; width and height
        // are in metres, so A3 is 0.297 by 0.420.
        cad::DocumentFile file = cad::DocumentFile::load(samples.partDrawing);
        file.sheets().sheets.front().setup = {code, orientation, width, height, QStringLiteral("Rahmen")};
        const QString path = rootPath(name);
        file.save(path);
        return path;
    }

    // Brings a document into the state the commands start from: open in the session, attached to
    // the workbench, and named in the two text fields by full path and by bare file name.
    void show(const QString& path)
    {
        session().open(path);
        startup::AttachSolidEdge(state);
        workbench->Txtfilename->setText(path);
        workbench->TxtDateiName->setText(QFileInfo(path).fileName());
    }

    // Each printer has a single paper here, as code and size. "Farbe A0" offers just code 100 with
    // 594 x 841 mm, smaller than an A0 sheet, which lets the tests tell an exact fit from a
    // fallback. "Laser" knows A4 alone, the other two A3.
    print::FakePrinterDriver printers{{{QStringLiteral("Laser"), {{9, paper(210, 297)}}, false},
                                       {QStringLiteral("SW A3"), {{8, paper(297, 420)}}, false},
                                       {QStringLiteral("Farbe A0"), {{100, paper(594, 841)}}, false},
                                       {QStringLiteral("Plotter1"), {{8, paper(297, 420)}}, false}}};
};

// Runs one direct plot per table row and checks both the box shown and the recorded job, then two
// failures that need no table row.
TEST_F(PlotCommandsTest, DirectPlotCases)
{
    // An A0 sheet lying on its side: 1.189 m wide and 0.841 m high.
    const QString a0 = drawingOnSheet(QStringLiteral("Gross.dft"), 37, 2, 1.189, 0.841);
    struct Case {
        const char* name;
        QString drawing;
        const char* printer;
        const char* paper;
        bool allBlack;
        int version;
        const char* boxTitle;     // the first box expected; "" none before the confirmation
        const char* printedOn;    // "" when nothing is printed
        int paperCode;
    };
    // In the first row A3 with the black flag leads to "SW A3" and paper code 8. The A0 sheet is
    // printed on code 100 when the paper is left as in the drawing, but the same printer is
    // refused when A0 is chosen by name. The name with \\PC07 matches the fixture's computer and
    // is reduced to "Plotter1"; \\PC99 is not.
    const Case cases[] = {
        {"A3/Mono with the black flag", samples.partDrawing, "Plotter/Drucker ermitteln", "DIN A3, 297 x 420 mm", true, 14,
         "Plotausgabe", "SW A3", 8},
        {"code 37 on A0's printer, not exact", a0, "Plotter/Drucker ermitteln", "Wie in Solid Edge", false, 14,
         "Plotausgabe", "Farbe A0", 100},
        {"chosen A0 paper must fit exactly", a0, "Farbe A0", "DIN A0, 841 x 1189 mm", false, 14,
         "Drucker für Papiergrösse  DIN A0, 841 x 1189 mm", "", 0},
        {"DIN A5 before any printer", samples.partDrawing, "Laser", "DIN A5, 148 x 210 mm", false, 14,
         "Blattformat DIN A0 bis DIN A4", "", 0},
        {"this computer's network printer", samples.partDrawing, "\\\\PC07\\Plotter1", "DIN A3, 297 x 420 mm", false, 14,
         "Plotausgabe", "Plotter1", 8},
        {"another computer's printer is not listed", samples.partDrawing, "\\\\PC99\\Plotter1", "DIN A3, 297 x 420 mm",
         false, 14, "Druckerauflistung", "", 0},
        {"version 0", samples.partDrawing, "Plotter1", "DIN A3, 297 x 420 mm", false, 0, "Solid Edge Version 0", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(c.drawing);
        // Set after show(), so the row's version is in force whatever the attach left in the
        // state.
        state.SolidEdgeVersion = static_cast<int16_t>(c.version);
        // The session keeps its jobs across the rows, so a row is judged by the growth of the list
        // and not by its length.
        const size_t printed = session().printedJobs().size();
        ui.expectBoxContaining(QString::fromUtf8(c.boxTitle), QString());
        // Copies and scale go in as text with a decimal comma: "2" and "0,5" must arrive in the
        // job as 2 and 0.5.
        const bool done = output::PlotDrawingDirect(state, workbench.get(),
                                                    {QString::fromUtf8(c.printer), QString::fromUtf8(c.paper),
                                                     QStringLiteral("2"), QStringLiteral("0,5"), 0, c.allBlack});
        // An empty printedOn means a refused plot, for which the command must return false.
        EXPECT_EQ(done, *c.printedOn != 0);
        if (!done) {
            EXPECT_EQ(session().printedJobs().size(), printed);
            continue;
        }
        // Stops the test if no job was added; otherwise back() would be the job of an earlier row,
        // or invalid on an empty list.
        ASSERT_EQ(session().printedJobs().size(), printed + 1);
        const cad::PrintJob& job = session().printedJobs().back();
        EXPECT_EQ(job.printer, QString::fromUtf8(c.printedOn));
        EXPECT_EQ(job.paperSize, c.paperCode);
        EXPECT_EQ(job.black, c.allBlack);
        EXPECT_EQ(job.copies, 2);
        EXPECT_DOUBLE_EQ(job.scale, 0.5);
        // A job for a paper printer carries no output file, unlike the PDF plots of the next test.
        EXPECT_TRUE(job.outputFile.isEmpty());
    }
    EXPECT_TRUE(printers.codesSet().contains(8));

    // A model is no drawing: the failure and the error box.
    show(samples.partWithPreview);
    ui.expectBox(QStringLiteral("Plot direkt erstellen"), QStringLiteral("Fehler bei der Plotter/Drucker-Ausgabe!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), QStringLiteral("Typen unverträglich"));
    EXPECT_FALSE(output::PlotDrawingDirect(state, workbench.get(),
                                           {QStringLiteral("Laser"), QStringLiteral("DIN A4, 210 x 297 mm"),
                                            QStringLiteral("1"), QStringLiteral("1,000"), 0, false}));

    // Calls the size check directly with code 40: it must show the box with that number and return
    // 0.
    QString paperText;
    ui.expectBox(QStringLiteral("Blattformat DIN A0 bis DIN A4"), QStringLiteral("Die Papiergrösse 40 ist kein DIN-Format"));
    EXPECT_EQ(output::CheckDinSheetSize(state, workbench.get(), 40, QStringLiteral("Laser"), 1, paperText), 0);
}

// A direct plot on the suite's PDF writer, named or assigned to the sheet, is a PDF file of
// its DIN page beside the drawing under a name of its own, told with its path; a second plot
// takes the next free name and replaces nothing.
TEST_F(PlotCommandsTest, ADirectPlotOnTheSuitesPdfWriterIsAPdfFileBesideTheDrawing)
{
    // An upright A3 sheet, so the first case can keep its orientation and the second must turn it.
    const QString drawing = drawingOnSheet(QStringLiteral("Blatt.dft"), 30, 1, 0.297, 0.420);
    // Entry 3 is the colour printer for A3. The first case asks for the assigned printer without
    // the black flag and so ends up here.
    state.AssignedPrinters[3] = QStringLiteral("Kelvana PDF");
    state.SolidEdgeVersion = 14;
    struct Case {
        const char* printer;
        const char* paper;
        int orientationChoice;
        const char* made;
        // In points of 1/72 inch: 297 mm / 25.4 x 72 is 841.89 and 420 mm gives 1190.55. The
        // second case is A4 on its side, 841.89 by 595.28.
        QSizeF page;
    };
    const Case cases[] = {
        {"Plotter/Drucker ermitteln", "DIN A3, 297 x 420 mm", 0, "Blatt@Plot#01.pdf", QSizeF(841.889, 1190.551)},
        {"kelvana pdf", "DIN A4, 210 x 297 mm", 2, "Blatt@Plot#02.pdf", QSizeF(841.889, 595.275)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printer);
        show(drawing);
        const QString made = rootPath(QString::fromLatin1(c.made));
        ui.expectBoxContaining(QStringLiteral("Plotausgabe"), QStringLiteral("ausgegeben!\r\n\r\n") + made);
        EXPECT_TRUE(output::PlotDrawingDirect(state, workbench.get(),
                                              {QString::fromUtf8(c.printer), QString::fromUtf8(c.paper), QStringLiteral("2"),
                                               QStringLiteral("1,000"), c.orientationChoice, false}));
        ASSERT_FALSE(session().printedJobs().empty());
        // The second case names the printer in small letters, yet the job must carry the name as
        // it is assigned above.
        EXPECT_EQ(session().printedJobs().back().printer, QStringLiteral("Kelvana PDF"));
        EXPECT_FALSE(session().printedJobs().back().outputFile.isEmpty());
        const PdfPages pages = readPdfPages(made);
        // One page is expected although two copies are asked for: the copies do not multiply the
        // pages of the file.
        ASSERT_EQ(pages.sizes.size(), 1);
        EXPECT_NEAR(pages.sizes.front().width(), c.page.width(), 1);
        EXPECT_NEAR(pages.sizes.front().height(), c.page.height(), 1);
    }
    const PdfPages first = readPdfPages(rootPath(QStringLiteral("Blatt@Plot#01.pdf")));
    ASSERT_EQ(first.sizes.size(), 1);
    EXPECT_NEAR(first.sizes.front().width(), cases[0].page.width(), 1) << "the first file is not replaced";
}

// Follows the check box through both modes, through the refusal with local orders, and into a plot
// started from the page.
TEST_F(PlotCommandsTest, ThePlotTabSwitchesBetweenDirectPlotAndOrders)
{
    show(samples.partDrawing);
    FormDozezazAZ& w = *workbench;
    w.ShowTaskFrame(QStringLiteral("Plotauftrag"));
    // Checked means that an order is created, unchecked that the plot goes straight to the
    // printer, as the button text shows. List 5 can be used for orders but not for a direct plot.
    w.ChPlotDirect->setChecked(true);
    EXPECT_EQ(w.CmPlotAuftrag->text(), "Plotauftrag erstellen");
    EXPECT_TRUE(w.CbPlotDaten[5]->isEnabled());
    w.ChPlotDirect->setChecked(false);
    EXPECT_EQ(w.CmPlotAuftrag->text(), "Plotten");
    EXPECT_FALSE(w.CbPlotDaten[5]->isEnabled());

    // With the local order folder the user is asked; No leaves the box unchecked.
    state.LocalOrdersOn = true;
    ui.expectBoxContaining(QStringLiteral("Mit lokalem Auftragsverzeichnis fortfahren?"),
                           QStringLiteral("Es ist das 'Lokale Auftragsverzeichnis' eingestellt!"), ui::Answer::No);
    w.ChPlotDirect->setChecked(true);
    EXPECT_FALSE(w.ChPlotDirect->isChecked());
    EXPECT_EQ(w.CmPlotAuftrag->text(), "Plotten");

    // A direct plot goes back to the information page and minimises the main window.
    for (ui::ChoiceList* list : {w.CbPlotDaten[0], w.CbPlotDaten[2], w.CbPlotDaten[3], w.CbPlotDaten[4]})
        list->clear();
    // The lists by index: 0 is the printer, 2 the paper, 3 the copies and 4 the scale. They were
    // emptied first, so each holds just the value given here.
    w.CbPlotDaten[0]->addItem(QStringLiteral("Plotter1"));
    w.CbPlotDaten[2]->addItem(QStringLiteral("Wie in Solid Edge"));
    w.CbPlotDaten[3]->addItem(QStringLiteral("1"));
    w.CbPlotDaten[4]->addItem(QStringLiteral("1,000"));
    ui.expectBoxContaining(QStringLiteral("Plotausgabe"), QStringLiteral("Plotter1"));
    w.CmPlotauftrag_Click();
    // isHidden() reads the widget's own hidden flag, so the check also holds if the main window
    // was never shown.
    EXPECT_FALSE(w.FrmTask[0]->isHidden());
    EXPECT_TRUE(w.FrmTask[10]->isHidden());
    EXPECT_EQ(ui.windowStates().last(), "minimized");
}

// Two refusals of the combined plot and dispatch order: first without a recipient, then with one
// but with another offline plot program than the fixture sets.
TEST_F(PlotCommandsTest, PlotDispatchRefusals)
{
    show(samples.partDrawing);
    FormDozezazAZ& w = *workbench;
    w.ShowTaskFrame(QStringLiteral("PlotVersandAuftrag"));
    ui.expectBox(QStringLiteral("Plot-/Versandauftrag"), QStringLiteral("'Versenden an' ist nicht ausgewählt!"));
    w.CmPlotSendTo_Click();
    // The flag is set even though the order was refused.
    EXPECT_TRUE(state.PlotWithDispatch);

    w.CBPlotSendTo[1]->addItem(QStringLiteral("MUSTER"));
    w.CBPlotSendTo[1]->setCurrentText(QStringLiteral("MUSTER"));
    state.OfflinePlotProgram = QStringLiteral("Drucklan");
    ui.expectBoxContaining(QStringLiteral("Offline Plot-Versandauftrag"), QStringLiteral("die Option 'Quandor'"));
    w.CmPlotSendTo_Click();
    // Neither refusal may leave a file or a folder behind.
    EXPECT_TRUE(QDir(state.OrderDirectory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

// The recipient is checked before the kind of dispatch, so each missing entry gets its own box.
// After that one order is confirmed and a second one is closed without OK.
TEST_F(PlotCommandsTest, DispatchOrderIsKeptOnOkAndDeletedOtherwise)
{
    show(samples.partDrawing);
    FormDozezazAZ& w = *workbench;
    ui.expectBox(QStringLiteral("Plot-/Versandauftrag"), QStringLiteral("'Versenden an' ist nicht ausgewählt!"));
    w.CmSendOrder_Click();
    w.CBPlotSendTo[0]->addItem(QStringLiteral("MUSTER"));
    w.CBPlotSendTo[0]->setCurrentText(QStringLiteral("MUSTER"));
    ui.expectBox(QStringLiteral("Plot-/Versandauftrag"), QStringLiteral("'Versandart' ist nicht ausgewählt!"));
    w.CmSendOrder_Click();

    w.CBSendType->addItem(QStringLiteral("PDF/E-Mail"));
    w.CBSendType->setCurrentText(QStringLiteral("PDF/E-Mail"));
    w.ChQuerformat[0]->setChecked(true);
    QString caption;
    // Queued before the click, because the dialog runs inside it. The cast to a reference throws
    // if another dialog appears. The caption is captured by reference and read after the click has
    // returned.
    ui.queueModal([&caption](QDialog& dialog) {
        caption = dialog.windowTitle();
        dynamic_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK->click();
        return dialog.result();
    });
    w.CmSendOrder_Click();
    EXPECT_EQ(caption, "OFFline-Auftrag prüfen");
    // Orders are filed below the order folder by computer and then by user.
    const QDir folder(state.OrderDirectory + QStringLiteral("/PC07/maier"));
    const QStringList kept = folder.entryList({QStringLiteral("VersandE*.txt")});
    ASSERT_EQ(kept.size(), 1);
    QFile protocol(folder.filePath(kept.first()));
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    // The protocol is in Windows-1252 with CR LF line ends, so it is decoded before it is split.
    const QStringList lines = os::fromWindows1252(protocol.readAll()).split(QStringLiteral("\r\n"));
    // The parts are joined by slashes and not escaped: "PDF/E-Mail" has a slash of its own, so
    // splitting this line gives six parts, not five.
    EXPECT_EQ(lines.first(), "PC07/maier/MUSTER/PDF/E-Mail/0");
    // The landscape choice shows in the width of the ruler: a line that starts with " _" must be
    // longer than 76 characters.
    bool landscapeRuler = false;
    for (const QString& line : lines)
        landscapeRuler = landscapeRuler || (line.startsWith(QStringLiteral(" _")) && line.size() > 1 + 74 + 1);
    EXPECT_TRUE(landscapeRuler);

    ui.expectBox(QStringLiteral("Überprüfen Auftrag"), QStringLiteral("Der Auftrag wird gelöscht!"));
    ui.queueModal([](QDialog& dialog) {
        dialog.close();
        return dialog.result();
    });
    w.CmSendOrder_Click();
    // Still one file: the order closed without OK is gone and the confirmed one is untouched.
    EXPECT_EQ(folder.entryList({QStringLiteral("VersandE*.txt")}).size(), 1);
}

// A drawing in a folder whose name the order files' code page cannot hold: each order of
// the workbench is refused with a box that names it, before anything is written (no "?"
// in its place, which would name another file).
TEST_F(PlotCommandsTest, AnOrderOfADrawingTheOrderFileCannotNameIsRefusedBeforeAnythingIsWritten)
{
    // Recipient, kind of dispatch and plot values are all filled in, so the drawing's name is what
    // is left to refuse.
    FormDozezazAZ& w = *workbench;
    w.CBPlotSendTo[0]->addItem(QStringLiteral("MUSTER"));
    w.CBPlotSendTo[0]->setCurrentText(QStringLiteral("MUSTER"));
    w.CBSendType->addItem(QStringLiteral("Solid Edge/CD"));
    w.CBSendType->setCurrentText(QStringLiteral("Solid Edge/CD"));
    // Switches the page to orders; unchecked, the button would start a direct plot instead.
    w.ChPlotDirect->setChecked(true);
    const std::array<std::pair<int, const char*>, 5> plotData{
        {{0, "Plotter1"}, {2, "Wie in Solid Edge"}, {3, "1"}, {4, "1,000"}, {5, "5"}}};
    for (const auto& [list, value] : plotData) {
        w.CbPlotDaten[size_t(list)]->clear();
        w.CbPlotDaten[size_t(list)]->addItem(QString::fromUtf8(value));
    }
    // Windows-1252 has the "ý" but neither "č" nor "ł", so one such letter in the folder name is
    // enough.
    for (const QString& folder : {QStringLiteral("Výkresy č 1"), QStringLiteral("Rysunki ł")}) {
        SCOPED_TRACE(folder.toStdString());
        ASSERT_TRUE(QDir().mkpath(rootPath(folder)));
        const QString drawing = rootPath(folder + QStringLiteral("/Welle.dft"));
        ASSERT_TRUE(QFile::copy(samples.partDrawing, drawing));
        show(drawing);
        // The plot order is tried first, then the dispatch order; both boxes must give the full
        // path of the drawing.
        ui.expectBoxContaining(QStringLiteral("Auftrag nicht erstellt"), drawing + QStringLiteral("\r\n\r\nDieser Name"));
        w.CmPlotauftrag_Click();
        ui.expectBoxContaining(QStringLiteral("Auftrag nicht erstellt"), drawing);
        w.CmSendOrder_Click();
        // AllEntries also lists folders, so not even the subfolder for computer and user may have
        // been created.
        EXPECT_TRUE(QDir(state.OrderDirectory).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }
}

}  // namespace
