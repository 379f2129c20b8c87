/*
 * Runs offline::PlotDocument on a sample drawing with a test database, a registry store and a fake
 * printer list, then checks its result, failure text, print jobs, files and additional-document
 * entries. A test puts a sheet code into the saved drawing, opens it as the fixture's draft and
 * hands over a row built by plotRow or pdfRow. The context is built once over that draft and
 * session, so a run that closes the drawing is seen in the fixture, and the next row needs the
 * drawing opened again. A PDF row also needs the PDF writer's registry key, which SetUp creates.
 * Two further checks go past PlotDocument, to PdfPageOf and SaveTiff.
 */
#include "quandor/offline/PlotDocument.h"
#include "quandor/offline/PlotPaper.h"
#include "quandor/offline/SaveTiff.h"

#include "common/output/RegistryWriters.h"
#include "common/workflow/RenamingSessionTest.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/CadError.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/os/Registry.h"
#include "platform/print/FakePrinterDriver.h"
#include "platform/runtime/SystemErrorText.h"
#include "testing/core/OutsideFolder.h"
#include "common/orders/OrderDocumentFixture.h"
#include "common/output/SuitePdfWriter.h"
#include "testing/database/DatabaseTest.h"
#include "testing/database/RegisteredFile.h"
#include "testing/pdf/PdfPages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <optional>
#include <utility>

namespace {

// The drawing as the plot sees it: plots are recorded (no printer is at hand), PDF prints
// go through the stand-in into their file; failPrints makes every print report an error.
class RecordingDrawing : public workflow_test::RenamedDocument {
public:
    // The base is initialised before inner_, so it takes its copy and the full name while inner
    // still holds the document. The move comes last for that reason.
    explicit RecordingDrawing(std::shared_ptr<cad::Document> inner)
        : RenamedDocument(inner, inner->fullName()), inner_(std::move(inner))
    {
    }
    // A job without an output file ends once it is recorded, which is how a plot to a printer
    // passes without one. A job with an output file is carried out by the wrapped document, so the
    // test can read a real file afterwards.
    void print(const cad::PrintJob& job) override
    {
        // Recorded ahead of the throw, so a refused print still shows in jobs. An empty list
        // therefore means that print was not reached at all.
        jobs.push_back(job);
        if (failPrints)
            throw runtime::Error(cad::errors::PrinterError, QStringLiteral("Drucker"), QStringLiteral("abgelehnt"));
        if (!job.outputFile.isEmpty()) {
            whileWriting();
            inner_->print(job);
        }
    }
    // Passes the image on without recording it, and failPrints has no effect here. The hook still
    // runs first, so a TIFF row can be disturbed in the same way as a PDF row.
    void saveAsImage(const cad::ImageRequest& request) override
    {
        whileWriting();
        inner_->saveAsImage(request);
    }

    std::vector<cad::PrintJob> jobs;
    bool failPrints = false;
    std::function<void()> duringWrite;  // what happens while the drawing writes a file, once

private:
    void whileWriting()
    {
        // The member is emptied before the function runs, so a second write does not run it again.
        // A test can compare duringWrite with nullptr afterwards to prove that the write was
        // reached.
        if (duringWrite)
            std::exchange(duringWrite, nullptr)();
    }

    std::shared_ptr<cad::Document> inner_;
};

// Builds a printer from a map of paper code to width and height in millimetres, stored in twips
// (1/1440 inch): 210 mm is about 11906 twips. In the fixture 8 stands for 297 x 420 and 9 for 210
// x 297. An empty map gives a printer that fits no paper.
print::FakePrinter printerWith(const QString& name, std::map<int, std::pair<double, double>> papers)
{
    print::FakePrinter printer{name, {}, false};
    for (const auto& [code, edges] : papers)
        printer.papers[code] = QSize(print::twipsOfMillimetres(edges.first), print::twipsOfMillimetres(edges.second));
    return printer;
}

// Holds the state shared by the tests: one drawing on disk, one session, one registered order
// document and one set of settings. Tests change settings and the registry directly, so the order
// of steps inside a test matters.
class PlotDocumentTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        drawingPath = cad::writeSampleDocuments(rootPath(QStringLiteral("cad")), 0).partDrawing;
        session = std::make_shared<cad::Session>();
        // The context is bound to the member draft, still null here, and not to a particular
        // drawing. What openDrawing assigns later is what PlotDocument works on, and a null draft
        // after the run shows that it let go of the drawing.
        context = std::make_unique<offline::OutputRowContext>(
            offline::OutputRowContext{*session, draft, automation, connection, false});
        // Each place gets the text for no assignment, so a row that asks for the printer to be
        // determined finds one just where a test names it.
        settings.PrinterAssignment.fill(QStringLiteral("Keine Angabe"));
        // The first five places are A0 to A4 in colour, the next five the same in black: black A3
        // is 5 + 3 = 8.
        settings.PrinterAssignment[8] = QStringLiteral("A3Mono");
        // The writer's values go under this key. Without it a PDF row fails with the registry
        // text, as the test of the refusals shows by deleting it.
        output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey);
        ASSERT_TRUE(QDir().mkpath(rootPath(QStringLiteral("pdf"))));
        registerFile(connection, drawingPath);
        judge();
    }
    // The drawing as an order of this account's names it, the row's document.
    void judge()
    {
        // emplace replaces the earlier judgement inside the optional, and the context points into
        // that optional. The pointer is therefore valid as long as the fixture's document holds a
        // value.
        document.emplace(orders_test::judgedForThisAccount(connection, drawingPath));
        context->document = &*document;
    }
    // Rewrites the first sheet's size code in the file itself, so it has to run before openDrawing
    // for the opened drawing to carry it. As the cases show, 28 is an upright A4 sheet, 29 a lying
    // A4, 30 an upright A3 and 31 a lying A3. 27 is refused as A5, and 40 is no DIN size.
    void setSheetCode(int code)
    {
        cad::DocumentFile file = cad::DocumentFile::load(drawingPath);
        file.sheets().sheets.front().setup.sizeCode = code;
        file.save(drawingPath);
        // The file has changed on disk, so the document judged before no longer stands for it.
        judge();
    }
    // Opens the drawing for the row; the test keeps it to read its print jobs.
    std::shared_ptr<RecordingDrawing> openDrawing()
    {
        judge();  // each row's document judged as it stands
        auto drawing = std::make_shared<RecordingDrawing>(session->open(drawingPath));
        // Draft and the returned pointer share the drawing. PlotDocument may drop draft when it
        // closes the document, while the caller can still read jobs from its own pointer.
        draft = drawing;
        return drawing;
    }
    // Leaves FormatName empty, which keeps the row a plot and not a PDF. The order number's prefix
    // is neither that of a PDF nor that of a dispatch, and copies stay text, as in the row's
    // field.
    offline::PlotRowFields plotRow(const QString& printer, const QString& paper, const QString& colour = QString(),
                                   const QString& orientation = QString(), const QString& copies = QStringLiteral("1"))
    {
        offline::PlotRowFields row;
        row.Printer = printer;
        row.PlotFilename = drawingPath;
        row.PaperSize = paper;
        row.ColorMode = colour;
        row.Orientation = orientation;
        row.NumCopies = copies;
        row.PlotOrderNo = QStringLiteral("Plot1KVP2612171200");
        return row;
    }
    // Starts from a plot row and makes it a PDF row by giving it a FormatName. The resolution
    // travels in the copies argument, because a PDF row reads NumCopies as dots per inch. The
    // digit after "PDF" in orderNo picks the storage place, so the default 1 writes beside the
    // drawing.
    offline::PlotRowFields pdfRow(const QString& paper, const QString& orientation,
                                  const QString& resolution = QStringLiteral("300"),
                                  const QString& orderNo = QStringLiteral("PDF1KVP2612171200"))
    {
        offline::PlotRowFields row = plotRow(QStringLiteral("PLOTTER/DRUCKER ERMITTELN"), paper, QString(), orientation,
                                             resolution);
        row.FormatName = QStringLiteral("Welle.pdf");
        row.PlotOrderNo = orderNo;
        row.PdfFolder = rootPath(QStringLiteral("pdf"));
        row.PDFfilename = rootPath(QStringLiteral("pdf/Welle.pdf"));
        return row;
    }
    // Runs the row as an ordinary order row: translation starts false and its result is dropped.
    // Tests of a translation or of the made file's name call PlotDocument themselves.
    bool plot(const offline::PlotRowFields& row, QString& failure)
    {
        bool translation = false;
        return offline::PlotDocument(*context, settings, row, drawingPath, failure, translation);
    }
    // A value that does not exist reads as "-", which keeps it apart from one that was written
    // empty.
    QString writerValue(const QString& name) const
    {
        return os::Registry(os::Hive::CurrentUser).stringValue(output::kPdfWriterKey, name).value_or(QStringLiteral("-"));
    }
    // Counts the whole table without a filter, so the number adds up over all rows a test has run.
    // Loops have to compare it with a running total.
    int entryRows()
    {
        return connection.allRows(QStringLiteral("SELECT ZusDokufilename FROM VerbindungPartZusDoku")).size();
    }
    QString beside() const { return rootPath(QStringLiteral("cad/Welle.pdf")); }

    // Each printer stands for one outcome of the paper search: both sizes, A4 alone, A3 alone, or
    // none. No PDF writer is in the list, so the PDF rows that succeed do so without being found
    // here.
    print::FakePrinterDriver printers{{printerWith(QStringLiteral("A3Mono"), {{8, {297, 420}}, {9, {210, 297}}}),
                                       printerWith(QStringLiteral("A4Only"), {{9, {210, 297}}}),
                                       printerWith(QStringLiteral("Plotter1"), {{8, {297, 420}}}),
                                       printerWith(QStringLiteral("Leer"), {})}};
    // PlotSettings holds a reference to the printer list, so printers is declared first and
    // outlives it. Version 15 is one that PlotDocument accepts; a test sets 0 to see the refusal.
    offline::PlotSettings settings{printers, QStringLiteral("RECHNER1"), QStringLiteral("PDF-Writer"), {}, 15, {}};
    cad::AutomationFactory automation;
    QString drawingPath;
    std::shared_ptr<cad::Session> session;
    std::shared_ptr<cad::Document> draft;
    std::unique_ptr<offline::OutputRowContext> context;
    std::optional<orders::OrderDocument> document;
};

// Each row is run on a freshly opened drawing and is expected either to print one job or to record
// none and give its exact text. Both outcomes must leave the session without an open document.
TEST_F(PlotDocumentTest, PlotRowsChooseThePrinterAndPaperAndPrintOnceOrFailWithTheirText)
{
    const QString choose = QStringLiteral("PLOTTER/DRUCKER ERMITTELN");
    struct Case {
        const char* what;
        int sheetCode;
        offline::PlotRowFields row;
        QString failure;  // empty: printed
        QString printer;
        int paperCode;
        int copies;
    };
    // An upright A3 sheet (30) in black leads to place 5 + 3 = 8 and so to A3Mono with paper 8.
    // "Wie SE" may fall back to smaller paper, so A4Only takes paper 9, while a named DIN A3 on
    // the same printer is refused. Ten copies are kept, eleven become one. An unassigned place is
    // looked up like a printer's name, hence the failure text quoting 'Keine Angabe'.
    const Case cases[] = {
        {"A3/Mono by sheet", 30, plotRow(choose, QStringLiteral("Wie SE"), QStringLiteral("Schwarz")), {},
         QStringLiteral("A3Mono"), 8, 1},
        {"named DIN A3", 30, plotRow(QStringLiteral("A3Mono"), QStringLiteral("din a3")), {}, QStringLiteral("A3Mono"), 8, 1},
        {"smaller paper for the sheet", 30, plotRow(QStringLiteral("A4Only"), QStringLiteral("Wie SE")), {},
         QStringLiteral("A4Only"), 9, 1},
        {"no smaller paper when named", 30, plotRow(QStringLiteral("A4Only"), QStringLiteral("DIN A3")),
         QStringLiteral("/ Der Drucker 'A4Only' unterstützt nicht die erforderliche Papiergrösse!"), {}, 0, 0},
        {"network name of this computer", 30, plotRow(QStringLiteral("\\\\rechner1\\Plotter1"), QStringLiteral("Wie SE")),
         {}, QStringLiteral("Plotter1"), 8, 1},
        {"ten copies", 30, plotRow(QStringLiteral("A3Mono"), QStringLiteral("Wie SE"), {}, {}, QStringLiteral("10")), {},
         QStringLiteral("A3Mono"), 8, 10},
        {"eleven copies print one", 30, plotRow(QStringLiteral("A3Mono"), QStringLiteral("Wie SE"), {}, {}, QStringLiteral("11")),
         {}, QStringLiteral("A3Mono"), 8, 1},
        {"unassigned A4/Mono", 28, plotRow(choose, QStringLiteral("Wie SE"), QStringLiteral("SCHWARZ")),
         QStringLiteral("/ Der Drucker 'Keine Angabe' ist auf dem Server RECHNER1 nicht vorhanden!"), {}, 0, 0},
        {"no paper at all", 36, plotRow(QStringLiteral("Leer"), QStringLiteral("Wie SE")),
         QStringLiteral("/ Es konnte mit dem Drucker 'Leer' keine Lösung für die Druckaufgabe gefunden werden!"), {}, 0, 0},
        {"named A5", 30, plotRow(QStringLiteral("A3Mono"), QStringLiteral("DIN A5")),
         QStringLiteral("/ Die Papiergrösse DIN A5 wird nicht unterstützt!"), {}, 0, 0},
        {"A5 sheet", 27, plotRow(QStringLiteral("A3Mono"), QStringLiteral("Wie SE")),
         QStringLiteral("/ Die Papiergrösse DIN A5 wird nicht unterstützt!"), {}, 0, 0},
        {"B size", 30, plotRow(QStringLiteral("A3Mono"), QStringLiteral("DIN B4")),
         QStringLiteral("/ Die Papiergrösse 'DIN B4' ist kein gültiges DIN-Format"), {}, 0, 0},
        {"no DIN sheet", 40, plotRow(QStringLiteral("A3Mono"), QStringLiteral("Wie SE")),
         QStringLiteral("/ Das Papierformat konnte nicht ermittelt werden."), {}, 0, 0},
    };
    for (const Case& c : cases) {
        setSheetCode(c.sheetCode);
        const std::shared_ptr<RecordingDrawing> drawing = openDrawing();
        QString failure;
        EXPECT_EQ(plot(c.row, failure), c.failure.isEmpty()) << c.what;
        EXPECT_EQ(failure, c.failure) << c.what;
        if (c.failure.isEmpty()) {
            // ASSERT and not EXPECT, because front() on an empty list would be undefined
            // behaviour.
            ASSERT_EQ(drawing->jobs.size(), 1u) << c.what;
            const cad::PrintJob& job = drawing->jobs.front();
            EXPECT_EQ(job.printer, c.printer) << c.what;
            EXPECT_EQ(job.paperSize, c.paperCode) << c.what;
            EXPECT_EQ(job.copies, c.copies) << c.what;
            EXPECT_EQ(job.black, c.row.ColorMode.toUpper() == QLatin1String("SCHWARZ")) << c.what;
            // An empty output file marks a job for the printer itself, in contrast to a PDF.
            EXPECT_TRUE(job.outputFile.isEmpty()) << c.what;
        } else {
            EXPECT_TRUE(drawing->jobs.empty()) << c.what;
        }
        // Holds for refusals as well: the drawing is closed and the fixture's draft is reset even
        // when no print was tried.
        EXPECT_EQ(draft, nullptr) << c.what;
        EXPECT_EQ(session->documentCount(), 0) << c.what;
    }
}

TEST_F(PlotDocumentTest, AnOldCadVersionOrAFailedPrintFailsAfterThePaperWasFitted)
{
    setSheetCode(30);
    openDrawing();
    // Replaces the 15 of the fixture, so the row passes the printer and paper search and is
    // refused at the version.
    settings.SolidEdgeVersion = 0;
    QString failure;
    EXPECT_FALSE(plot(plotRow(QStringLiteral("A3Mono"), QStringLiteral("Wie SE")), failure));
    EXPECT_EQ(failure, QStringLiteral("/ Die Solid Edge Version 0 wird nicht unterstützt."));
    // The printer list keeps what the failed row chose. These two checks prove that the version is
    // looked at after the paper was fitted, since an earlier refusal would have left the list
    // untouched.
    EXPECT_EQ(printers.currentPrinter(), QStringLiteral("A3Mono"));
    EXPECT_EQ(printers.paperCode(), 8);

    settings.SolidEdgeVersion = 15;
    // The drawing throws a runtime::Error out of print. PlotDocument has to turn it into false and
    // a text naming the printer, and still close the document.
    openDrawing()->failPrints = true;
    EXPECT_FALSE(plot(plotRow(QStringLiteral("A3Mono"), QStringLiteral("Wie SE")), failure));
    EXPECT_EQ(failure, QStringLiteral("/ Die Ausgabe auf den Drucker 'A3Mono' ergab einen Fehler."));
    EXPECT_EQ(session->documentCount(), 0);
}

TEST_F(PlotDocumentTest, PdfPagesAreCutToThousandthsAndA0IsLimitedTo45Inches)
{
    // A0 is 841 x 1189 mm. The width is 841 / 25.4 * 72 = 2383.937 points, split into "2383" and
    // "937". The height would be 3370.39 points and is held at 45 * 72 = 3240, with "0" as its
    // part.
    const offline::PdfPageSizeValues a0 = offline::PdfPageOf(0, false);
    EXPECT_EQ((QStringList{a0.widthWhole, a0.widthPart, a0.heightWhole, a0.heightPart}),
              (QStringList{"2383", "937", "3240", "0"}));
    // With true the page lies on its side, so 297 mm is the width. 297 / 25.4 * 72 = 841.8898
    // gives "889" and 210 mm = 595.2756 gives "275": the digits are cut, where rounding would give
    // 890 and 276.
    const offline::PdfPageSizeValues a4 = offline::PdfPageOf(4, true);
    EXPECT_EQ((QStringList{a4.widthWhole, a4.widthPart, a4.heightWhole, a4.heightPart}),
              (QStringList{"841", "889", "595", "275"}));
    EXPECT_EQ(a4.points, QSizeF(841.889, 595.275));
}

// Runs four PDF rows over the same file and checks the writer's values, their order and the page
// that results.
TEST_F(PlotDocumentTest, APdfRowWritesTheWriterValuesInOrderAndAPageOfTheirSizeEnteredOnce)
{
    struct Case {
        const char* what;
        int sheetCode;
        QString paper;
        QString orientation;
        QString resolution;
        QStringList values;  // orient, res, cpwidewhole, cpwidepart, cpheightwhole, cpheightpart
        QSizeF page;
    };
    // Resolutions 150, 300 and 600 become res 1, 2 and 3, and another one such as 200 becomes 2.
    // "Querformat" gives orient 2, other orientations 1. For the A0 rows the edges follow the
    // orientation, but a lying A4 sheet taken "Wie SE" keeps its 841.889 points of width although
    // the row asks for "Hochformat" and orient is 1.
    const Case cases[] = {
        {"A0 portrait", 30, "DIN A0", "Hochformat", "300", {"1", "2", "2383", "937", "3240", "0"}, {2383.937, 3240}},
        {"A0 landscape", 30, "DIN A0", "Querformat", "150", {"2", "1", "3240", "0", "2383", "937"}, {3240, 2383.937}},
        {"landscape sheet asked portrait", 29, "Wie SE", "Hochformat", "600", {"1", "3", "841", "889", "595", "275"},
         {841.889, 595.275}},
        {"any other resolution", 28, "Wie SE", "", "200", {"1", "2", "595", "275", "841", "889"}, {595.275, 841.889}},
    };
    for (const Case& c : cases) {
        // Deleting the key drops the values of the round before, so the list of names below holds
        // what this row wrote, in the order it was written. The key is created again at once
        // because a PDF row fails without it.
        os::Registry(os::Hive::CurrentUser).deleteKey(output::kPdfWriterKey);
        output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey);
        setSheetCode(c.sheetCode);
        const std::shared_ptr<RecordingDrawing> drawing = openDrawing();
        QString failure;
        ASSERT_TRUE(plot(pdfRow(c.paper, c.orientation, c.resolution), failure)) << c.what << failure.toStdString();
        // The comparison is by order as well as by name: "custom" comes first and the file name
        // last.
        EXPECT_EQ(os::Registry(os::Hive::CurrentUser).valueNames(output::kPdfWriterKey),
                  (QStringList{"custom", "orient", "res", "cpmarginpart", "cpmarginwhole", "cpheightpart",
                               "cpheightwhole", "cpwidepart", "cpwidewhole", "PDFFileName"}));
        EXPECT_EQ((QStringList{writerValue("orient"), writerValue("res"), writerValue("cpwidewhole"),
                               writerValue("cpwidepart"), writerValue("cpheightwhole"), writerValue("cpheightpart")}),
                  c.values)
            << c.what;
        EXPECT_EQ(writerValue("PDFFileName"), beside());
        ASSERT_EQ(drawing->jobs.size(), 1u);
        EXPECT_EQ(drawing->jobs.front().printer, QStringLiteral("PDF-Writer"));
        const PdfPages pages = readPdfPages(beside());
        EXPECT_TRUE(pages.isPdf) << c.what;
        ASSERT_EQ(pages.sizes.size(), 1) << c.what;
        // Half a point of play, since the page size read back from the file need not match the
        // written thousandths exactly.
        EXPECT_NEAR(pages.sizes.front().width(), c.page.width(), 0.5) << c.what;
        EXPECT_NEAR(pages.sizes.front().height(), c.page.height(), 0.5) << c.what;
        EXPECT_FALSE(QFile::exists(rootPath(QStringLiteral("cad/~tmp_Welle.pdf"))));
        EXPECT_EQ(session->documentCount(), 0);
    }
    // All four rows wrote the same PDF beside the same drawing. One entry shows that a repeated
    // output replaces the file without being entered a second time.
    EXPECT_EQ(entryRows(), 1);
}

TEST_F(PlotDocumentTest, StoragePlacesTwoAndThreeUseThePdfFolderAndOnlyThreeIsEntered)
{
    setSheetCode(28);
    openDrawing();
    QString failure;
    // Storage place 2 writes into the PDF folder alone. The file it leaves there is what the third
    // place runs into next.
    ASSERT_TRUE(plot(pdfRow("Wie SE", "", "300", "PDF2KVP2612171200"), failure)) << failure.toStdString();
    EXPECT_TRUE(QFile::exists(rootPath(QStringLiteral("pdf/Welle.pdf"))));
    EXPECT_FALSE(QFile::exists(beside()));
    EXPECT_EQ(entryRows(), 0);

    // The PDF folder's file is no additional document of the drawing: a fixed name never
    // replaces it, the copy of a third place fails while the PDF beside the drawing is made
    // and entered.
    openDrawing();
    EXPECT_FALSE(plot(pdfRow("Wie SE", "", "300", "PDF3KVP2612171200"), failure));
    EXPECT_EQ(failure, QStringLiteral("/ Die Datei 'Welle.pdf' wurde nicht erstellt. (") + runtime::systemErrorText(EEXIST)
                           + u')');
    EXPECT_TRUE(QFile::exists(beside()));
    EXPECT_EQ(entryRows(), 1);
    // Clears the name in the PDF folder, after which the same row succeeds. The entry count stays
    // at one, because the PDF beside the drawing was already entered by the failed row.
    ASSERT_TRUE(QFile::remove(rootPath(QStringLiteral("pdf/Welle.pdf"))));
    openDrawing();
    ASSERT_TRUE(plot(pdfRow("Wie SE", "", "300", "PDF3KVP2612171200"), failure)) << failure.toStdString();
    EXPECT_TRUE(QFile::exists(beside()));
    EXPECT_TRUE(QFile::exists(rootPath(QStringLiteral("pdf/Welle.pdf"))));
    const QList<QVariantList> entries = connection.allRows(QStringLiteral("SELECT ZusDokufilename FROM VerbindungPartZusDoku"));
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries.front().front().toString(), beside());

    // A missing PDF folder is noticed before anything is printed, also for place 3, whose PDF
    // beside the drawing would not need that folder. The empty job list proves it.
    for (const QString& orderNo : {QStringLiteral("PDF2KVP1"), QStringLiteral("PDF3KVP1")}) {
        offline::PlotRowFields row = pdfRow("Wie SE", "", "300", orderNo);
        row.PdfFolder = rootPath(QStringLiteral("fehlt"));
        row.PDFfilename = rootPath(QStringLiteral("fehlt/Welle.pdf"));
        const std::shared_ptr<RecordingDrawing> drawing = openDrawing();
        EXPECT_FALSE(plot(row, failure));
        EXPECT_EQ(failure, QStringLiteral("/ Das Verzeichnis ") + row.PdfFolder + QStringLiteral(" ist nicht vorhanden!"))
            << orderNo.toStdString();
        EXPECT_TRUE(drawing->jobs.empty());
        EXPECT_EQ(session->documentCount(), 0);
    }
}

TEST_F(PlotDocumentTest, PdfRefusalsComeInTheirOrderAndCloseTheDrawing)
{
    setSheetCode(28);
    struct Case {
        const char* what;
        QString printer;
        QString writer;
        bool withDraft;
        QString failure;
    };
    // The second and third cases run without a drawing. The writer of another computer is still
    // named in the second, so the writer is checked before the sheet; with a usable writer the
    // third reaches the sheet and fails there.
    const Case cases[] = {
        {"no writer", "PLOTTER/DRUCKER ERMITTELN", "Keine Angabe", true,
         "/ Für 'Plotter/Drucker ermitteln' ist keine Angabe vorhanden (siehe Ini-Tabelle)."},
        {"writer of another computer, before the sheet", "\\\\RECHNER2\\PDF", "PDF-Writer", false,
         "/'\\\\RECHNER2\\PDF' ist kein lokaler PDF-Writer"},
        {"no drawing for the row", "PLOTTER/DRUCKER ERMITTELN", "PDF-Writer", false,
         "/ Das Papierformat konnte nicht ermittelt werden."},
    };
    for (const Case& c : cases) {
        settings.PdfWriterName = c.writer;
        if (c.withDraft)
            openDrawing();
        offline::PlotRowFields row = pdfRow("Wie SE", "");
        row.Printer = c.printer;
        QString failure;
        EXPECT_FALSE(plot(row, failure)) << c.what;
        EXPECT_EQ(failure, c.failure) << c.what;
        EXPECT_EQ(session->documentCount(), 0) << c.what;
    }

    settings.PdfWriterName = QStringLiteral("PDF-Writer");
    // With the key gone the values cannot be written, and the row stops with the registry text.
    os::Registry(os::Hive::CurrentUser).deleteKey(output::kPdfWriterKey);
    openDrawing();
    QString failure;
    EXPECT_FALSE(plot(pdfRow("Wie SE", ""), failure));
    EXPECT_EQ(failure, QStringLiteral("/ Der Eintrag in der Registry ergab einen Fehler."));

    // The key is needed again so that the next row gets past the registry and fails in the print
    // itself, leaving neither a file nor an entry.
    output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey);
    openDrawing()->failPrints = true;
    EXPECT_FALSE(plot(pdfRow("Wie SE", ""), failure));
    EXPECT_EQ(failure, QStringLiteral("/ Die Ausgabe auf den PDFWriter ergab einen Fehler."));
    EXPECT_FALSE(QFile::exists(beside()));
    EXPECT_EQ(session->documentCount(), 0);
    EXPECT_EQ(entryRows(), 0);
}

// The store the earlier version left empty on a full disk, or one damaged otherwise, no
// longer fails every PDF row: the row's change sets it aside and writes the values into a
// new one. A store that cannot be read fails the row with the cause.
TEST_F(PlotDocumentTest, APdfRowWorksOnAStoreThatCannotBeLoadedAndNamesWhyOneCannotBeRead)
{
    setSheetCode(28);
    const QString store = os::Registry(os::Hive::CurrentUser).filePath();
    // Two stores that cannot be loaded: an empty file, and JSON that breaks off inside a string.
    for (const QByteArray& bytes : {QByteArray(), QByteArray("{\"name\":\"HKEY_CURRENT_US")}) {
        SCOPED_TRACE(bytes.constData());
        // Removes what the round before set aside, so the count of one below belongs to this
        // round.
        for (const QString& aside : QDir(QFileInfo(store).path()).entryList({QStringLiteral("*.beschaedigt-*")}))
            QFile::remove(QFileInfo(store).path() + u'/' + aside);
        writeRootFile(QDir(root()).relativeFilePath(store), bytes);
        openDrawing();
        QString failure;
        EXPECT_TRUE(plot(pdfRow("Wie SE", ""), failure)) << qPrintable(failure);
        EXPECT_EQ(writerValue(QStringLiteral("custom")), QStringLiteral("1"));
        EXPECT_EQ(QDir(QFileInfo(store).path()).entryList({QStringLiteral("*.beschaedigt-*")}, QDir::Files).size(), 1);
        // Reached with an open drawing if the row did not close it. Since EXPECT lets the loop go
        // on, the drawing is closed here before the next round opens it again.
        if (draft)
            draft->close(false);
        QFile::remove(beside());
    }

    ASSERT_TRUE(QFile::remove(store));
    // A link that points to itself cannot be resolved, so reading the store ends in ELOOP. The
    // file had to be removed first, because a link cannot be made under a name that exists. Unlike
    // damaged content, this is not set aside but fails the row with the system's reason in
    // brackets.
    ASSERT_TRUE(QFile::link(store, store));
    openDrawing();
    QString failure;
    EXPECT_FALSE(plot(pdfRow("Wie SE", ""), failure));
    EXPECT_EQ(failure, QStringLiteral("/ Der Eintrag in der Registry ergab einen Fehler. (")
                           + runtime::systemErrorText(ELOOP) + u')');
}

TEST_F(PlotDocumentTest, AWriteProtectedPdfIsKeptAndTheDrawingStaysOpen)
{
    setSheetCode(28);
    QFile old(beside());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alt");
    old.close();
    // Set after the content was written, since the file could not be opened for writing
    // afterwards.
    ASSERT_TRUE(os::setReadOnly(beside(), true));
    openDrawing();
    QString failure;
    EXPECT_FALSE(plot(pdfRow("Wie SE", ""), failure));
    EXPECT_EQ(failure, QStringLiteral("/ Es ist ein Ausnahmefehler aufgetreten. Die Datei 'Welle.pdf' wurde nicht erstellt."));
    // Differs from the other refusals: here the drawing is neither closed nor released, so draft
    // is still set and the session counts one document.
    EXPECT_NE(draft, nullptr);
    EXPECT_EQ(session->documentCount(), 1);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "alt");
}

// A translation writes the drawing's PDF beside it, or where the copy run names it (its
// order folder), never entered as an additional document.
TEST_F(PlotDocumentTest, ATranslationWritesTheDrawingsPdfBesideItOrAtTheCopyRunsTargetWithoutAnEntry)
{
    setSheetCode(31);
    const QString orderFolder = rootPath(QStringLiteral("Auftraege/PC1/anna/VersandM261217120000"));
    ASSERT_TRUE(QDir().mkpath(orderFolder));
    // The first target is the drawing's own path, for which the PDF gets the same name with the
    // ending "pdf". The second already names a PDF in another folder and is written as it stands.
    for (const QString& target : QStringList{drawingPath, orderFolder + QStringLiteral("/Welle.pdf")}) {
        SCOPED_TRACE(target.toStdString());
        openDrawing();
        QString failure;
        bool translation = true;
        // The row is empty, so paper, orientation and resolution come from the defaults: the page
        // follows the sheet (31, 1190.551 points wide) and res is 2, as for 300 dots per inch.
        EXPECT_TRUE(offline::PlotDocument(*context, settings, offline::PlotRowFields(), target, failure, translation))
            << failure.toStdString();
        EXPECT_TRUE(translation);
        EXPECT_EQ(writerValue("res"), QStringLiteral("2"));
        const PdfPages pages = readPdfPages(target == drawingPath ? beside() : target);
        ASSERT_EQ(pages.sizes.size(), 1);
        EXPECT_NEAR(pages.sizes.front().width(), 1190.551, 0.5);
        EXPECT_EQ(session->documentCount(), 0);
        EXPECT_EQ(entryRows(), 0);
    }
    QString failure;
    bool translation = true;
    settings.PdfWriterName.clear();
    openDrawing();
    EXPECT_FALSE(offline::PlotDocument(*context, settings, offline::PlotRowFields(), drawingPath, failure, translation));
    // The flag went in as true and comes back false, so a caller can read the result of a
    // translation from it alone.
    EXPECT_FALSE(translation);
}

// A PDF beside the drawing or in the PDF folder never writes through a link planted there:
// one under the old temporary name is left alone, one under the output's name refuses the
// output, which is then neither written nor entered.
TEST_F(PlotDocumentTest, APdfNeverWritesThroughALinkBesideTheDrawingOrInThePdfFolder)
{
    setSheetCode(28);
    const OutsideFolder outside(rootPath(QStringLiteral("privat")));
    struct Case {
        const char* orderNo;
        const char* link;  // the planted link
        bool made;
    };
    const Case cases[] = {
        {"PDF1KVP2612171200", "cad/~tmp_Welle.pdf", true}, {"PDF1KVP2612171200", "cad/Welle.pdf", false},
        {"PDF2KVP2612171200", "pdf/Welle.pdf", false},     {"PDF3KVP2612171200", "pdf/Welle.pdf", false},
    };
    int entries = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.orderNo) + " " + c.link);
        // The names are cleared first because QFile::link fails on one that exists. Removing a
        // link takes away the link and leaves its target.
        QFile::remove(beside());
        QFile::remove(rootPath(QStringLiteral("pdf/Welle.pdf")));
        QFile::remove(rootPath(QStringLiteral("cad/~tmp_Welle.pdf")));
        const QString link = rootPath(QString::fromLatin1(c.link));
        ASSERT_TRUE(QFile::link(outside.profile(), link));
        openDrawing();
        QString failure;
        EXPECT_EQ(plot(pdfRow("Wie SE", "", "300", QString::fromLatin1(c.orderNo)), failure), c.made)
            << failure.toStdString();
        EXPECT_EQ(failure, c.made ? QString() : QStringLiteral("/ Die Datei 'Welle.pdf' wurde nicht erstellt."));
        // The link has to stand as it was planted: neither replaced by the PDF nor followed to its
        // target.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
        EXPECT_TRUE(outside.unchanged());
        // The total stays at 1 after the first case. The last case also makes the PDF beside the
        // drawing, but that name is already entered, so a failed copy into the PDF folder adds no
        // row.
        entries += c.made ? 1 : 0;
        EXPECT_EQ(entryRows(), entries);
        EXPECT_EQ(session->documentCount(), 0);
    }
}

// A plot row on the suite's PDF writer, named by the row (any letter case, also as a network
// name of this computer) or by the assignment, is a PDF of its DIN page beside its drawing,
// whatever the writer's values name (the folder of another drawing's PDF, an order folder),
// a plot for a dispatch order in the order's folder. It takes a name of its own that no PDF
// output takes ("@Plot#nn"), replaces no file and writes through no link (the next free number
// is taken), enters no additional document, names the file it made and leaves the writer's
// values as they were. A printer no print system knows, the suite's TIFF writer among them, is
// refused as before.
TEST_F(PlotDocumentTest, APlotOnTheSuitesPdfWriterIsAPdfOfItsPageBesideItsDrawingUnderANameOfItsOwn)
{
    const OutsideFolder outside(rootPath(QStringLiteral("privat")));
    // Occupies number 01 with a link, so the first plot beside the drawing has to move on to 02.
    ASSERT_TRUE(QFile::link(outside.profile(), rootPath(QStringLiteral("cad/Welle@Plot#01.pdf"))));
    // An ordinary PDF of the drawing with known content. It must survive all plots, which take
    // names of another form.
    QFile own(beside());
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("eigen");
    own.close();
    // Place 3 is A3 in colour, the place the second case looks up with "DIN A3" and "In Farbe".
    settings.PrinterAssignment[3] = QStringLiteral("Kelvana PDF");
    const QString choose = QStringLiteral("PLOTTER/DRUCKER ERMITTELN");
    const QSizeF a3(841.889, 1190.551), a4(595.275, 841.889);
    // Takes the row by value and returns the changed copy. The prefix "PlSeKVP" makes it a
    // dispatch order, whose plot goes into OrderFolder.
    const auto dispatch = [&](offline::PlotRowFields row) {
        row.PlotOrderNo = QStringLiteral("PlSeKVP2612171200");
        row.OrderFolder = rootPath(QStringLiteral("Auftraege/PC1/anna"));
        return row;
    };
    struct Case {
        const char* what;
        int sheetCode;
        offline::PlotRowFields row;
        const char* lastOutput;  // the PDF writer's value "PDFFileName"; null: none
        const char* made;        // the file made; null: refused
        QSizeF page;
    };
    // The cases build on each other: each plot beside the drawing takes the next number, 02 to 05,
    // so their order is fixed. The order folder counts for itself and starts at 01. Changing or
    // moving a case shifts the names after it.
    const Case cases[] = {
        {"named, as the sheet", 30, plotRow(QStringLiteral("kelvana pdf"), QStringLiteral("Wie SE")), nullptr,
         "cad/Welle@Plot#02.pdf", a3},
        {"assigned A3 in colour, turned", 30,
         plotRow(choose, QStringLiteral("DIN A3"), QStringLiteral("In Farbe"), QStringLiteral("Querformat")), nullptr,
         "cad/Welle@Plot#03.pdf", a3.transposed()},
        {"network name of this computer, black, after another drawing's PDF", 28,
         plotRow(QStringLiteral("\\\\RECHNER1\\Kelvana PDF"), QStringLiteral("Wie SE"), QStringLiteral("Schwarz")),
         "pdf/Alt.pdf", "cad/Welle@Plot#04.pdf", a4},
        {"the last output in an order folder", 28, plotRow(QStringLiteral("Kelvana PDF"), QStringLiteral("Wie SE")),
         "Auftraege/PC1/anna/VersandS01/Welle.pdf", "cad/Welle@Plot#05.pdf", a4},
        {"a plot for a dispatch", 28, dispatch(plotRow(QStringLiteral("Kelvana PDF"), QStringLiteral("Wie SE"))),
         "pdf/Alt.pdf", "Auftraege/PC1/anna/Welle@Plot#01.pdf", a4},
        {"the TIFF writer", 28, plotRow(QStringLiteral("Kelvana TIFF"), QStringLiteral("Wie SE")), nullptr, nullptr, {}},
    };
    ASSERT_TRUE(QDir().mkpath(rootPath(QStringLiteral("Auftraege/PC1/anna/VersandS01"))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        os::Registry store(os::Hive::CurrentUser);
        // Drops the value of the round before, so a case without a last output starts with none
        // and has to end with none, read as "-".
        store.deleteValue(output::kPdfWriterKey, QStringLiteral("PDFFileName"));
        if (c.lastOutput) {
            ASSERT_TRUE(store.setString(output::kPdfWriterKey, QStringLiteral("PDFFileName"),
                                        rootPath(QString::fromLatin1(c.lastOutput))));
        }
        setSheetCode(c.sheetCode);
        const std::shared_ptr<RecordingDrawing> drawing = openDrawing();
        QString failure;
        QString made;
        bool translation = false;
        EXPECT_EQ(offline::PlotDocument(*context, settings, c.row, drawingPath, failure, translation, &made),
                  c.made != nullptr);
        if (!c.made) {
            EXPECT_EQ(failure, QStringLiteral("/ Der Drucker '%1' ist auf dem Server RECHNER1 nicht vorhanden!")
                                   .arg(c.row.Printer));
            EXPECT_TRUE(drawing->jobs.empty());
            EXPECT_EQ(made, QString());
            continue;
        }
        EXPECT_EQ(failure, QString());
        EXPECT_EQ(made, rootPath(QString::fromLatin1(c.made)));
        ASSERT_EQ(drawing->jobs.size(), 1u);
        EXPECT_EQ(drawing->jobs.front().black, c.row.ColorMode == u"Schwarz");
        const PdfPages pages = readPdfPages(rootPath(QString::fromLatin1(c.made)));
        ASSERT_EQ(pages.sizes.size(), 1) << c.made;
        EXPECT_NEAR(pages.sizes.front().width(), c.page.width(), 1);
        EXPECT_NEAR(pages.sizes.front().height(), c.page.height(), 1);
        // The value still names the earlier output, or is still absent. A plot on the suite's
        // writer passes its target on without storing it there.
        EXPECT_EQ(writerValue(QStringLiteral("PDFFileName")),
                  c.lastOutput ? rootPath(QString::fromLatin1(c.lastOutput)) : QStringLiteral("-"));
        EXPECT_EQ(session->documentCount(), 0);
    }
    EXPECT_EQ(QDir(rootPath(QStringLiteral("cad"))).entryList({QStringLiteral("Welle*.pdf")}, QDir::Files | QDir::System),
              QStringList({QStringLiteral("Welle.pdf"), QStringLiteral("Welle@Plot#01.pdf"), QStringLiteral("Welle@Plot#02.pdf"),
                           QStringLiteral("Welle@Plot#03.pdf"), QStringLiteral("Welle@Plot#04.pdf"),
                           QStringLiteral("Welle@Plot#05.pdf")}));
    // Two cases had the writer's value name a file in this folder and one a file in the dispatch
    // folder below. Both folders stay empty, so the value did not steer the plot.
    EXPECT_EQ(QDir(rootPath(QStringLiteral("pdf"))).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(rootPath(QStringLiteral("Auftraege/PC1/anna/VersandS01"))).entryList(QDir::Files), QStringList());
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), "eigen");
    EXPECT_TRUE(QFileInfo(rootPath(QStringLiteral("cad/Welle@Plot#01.pdf"))).isSymLink());
    EXPECT_TRUE(outside.unchanged());
    EXPECT_EQ(entryRows(), 0);
}

// The folder a PDF or TIFF goes into, swapped for a link to a folder of the run's account
// while the drawing writes the file: the file lands neither there (its files keep their
// bytes) nor in the folder moved away, the row fails naming why, and nothing is entered but
// the PDF a third place made beside the drawing before the swap.
TEST_F(PlotDocumentTest, AFolderSwappedForALinkWhileThePdfOrTiffIsWrittenTakesNothing)
{
    setSheetCode(28);
    const QString secret = rootPath(QStringLiteral("privat"));
    // The files carry the very names the outputs use, so a write that followed the link would
    // change their bytes.
    for (const char* name : {"Welle.pdf", "Welle.tif"}) {
        QFile file(secret + u'/' + QLatin1String(name));
        ASSERT_TRUE(QDir().mkpath(secret) && file.open(QIODevice::WriteOnly));
        file.write("eigen");
    }
    struct Case {
        const char* orderNo;  // "" for a TIFF row
        const char* swapped;
        const char* failure;
    };
    const Case cases[] = {
        {"PDF1KVP2612171200", "cad", "/ Die Datei 'Welle.pdf' wurde nicht erstellt."},
        {"PDF2KVP2612171200", "pdf", "/ Die Datei 'Welle.pdf' wurde nicht erstellt."},
        {"PDF3KVP2612171200", "pdf", "/ Die Datei 'Welle.pdf' wurde nicht erstellt."},
        {"", "cad", "/ Die TIFF-Datei konnte nicht gespeichert werden."},
    };
    bool besideEntered = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.orderNo) + " " + c.swapped);
        QFile::remove(beside());
        QFile::remove(rootPath(QStringLiteral("pdf/Welle.pdf")));
        const QString folder = rootPath(QString::fromLatin1(c.swapped));
        const std::shared_ptr<RecordingDrawing> drawing = openDrawing();
        // Runs from inside print or saveAsImage, when PlotDocument or SaveTiff has already begun
        // its output. An ASSERT that fails in here leaves just the lambda, so the checks after the
        // run have to show that the swap took place.
        drawing->duringWrite = [&] {
            ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".weg")));
            ASSERT_TRUE(QFile::link(secret, folder));
        };
        QString failure;
        // The first character is the terminating zero for the TIFF row, which sends it to SaveTiff
        // with a row of its own.
        if (*c.orderNo) {
            EXPECT_FALSE(plot(pdfRow("Wie SE", "", "300", QString::fromLatin1(c.orderNo)), failure));
        } else {
            offline::OutputRowFields row{QStringLiteral("Punkte pro Zoll = 100"), QStringLiteral("Welle.tif"), drawingPath};
            EXPECT_FALSE(offline::SaveTiff(*context, row, drawingPath, failure, false));
        }
        // An empty hook proves that the swap happened during this row. Without it a row refused
        // early would pass the other checks for the wrong reason.
        EXPECT_EQ(drawing->duringWrite, nullptr);
        // The folder no longer stands: a link is where the run walked to it.
        EXPECT_TRUE(failure.startsWith(QString::fromUtf8(c.failure) + QStringLiteral(" ("))) << failure.toStdString();
        // Takes away the link, not the folder it leads to. The moved folder is then listed and
        // given its name back, which the next case needs to find the drawing.
        ASSERT_TRUE(QFile::remove(folder));
        const QStringList left = QDir(folder + QStringLiteral(".weg")).entryList(QDir::Files | QDir::Hidden);
        ASSERT_TRUE(QDir().rename(folder + QStringLiteral(".weg"), folder));
        EXPECT_FALSE(left.contains(QStringLiteral("Welle.pdf")) || left.contains(QStringLiteral("Welle.tif")))
            << left.join(u' ').toStdString();
        // Only the PDF beside the drawing of a row that writes both places went in, before the swap.
        EXPECT_EQ(QFileInfo::exists(beside()), std::string(c.orderNo).starts_with("PDF3"));
        for (const char* name : {"Welle.pdf", "Welle.tif"}) {
            QFile file(secret + u'/' + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "eigen") << name;
        }
        // Hidden entries are listed too, so a temporary file left in the folder would also show.
        EXPECT_EQ(QDir(secret).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                  QStringList({"Welle.pdf", "Welle.tif"}));
        // The PDF beside the drawing that went in is entered, and only that one.
        besideEntered = besideEntered || std::string(c.orderNo).starts_with("PDF3");
        EXPECT_EQ(entryRows(), besideEntered ? 1 : 0);
        EXPECT_EQ(session->documentCount(), 0);
    }
}

}  // namespace
