// The workbench's output commands on the CAD stand-in: image, PDF and TIFF files.

#include "brenvik/workbench/WorkbenchCadTest.h"

#include "brenvik/records/ZusDokuList.h"
#include "brenvik/startup/AttachSolidEdge.h"
#include "common/output/RegistryWriters.h"
#include "platform/cad/DocumentFile.h"
#include "platform/db/Recordset.h"
#include "platform/os/Registry.h"
#include "platform/print/FakePrinterDriver.h"
#include "platform/ui/ChoiceList.h"
#include "platform/os/Folders.h"
#include "testing/core/OutsideFolder.h"
#include "testing/core/SmallFileSystem.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

// Drives the workbench form's image, PDF and TIFF commands by setting its controls and clicking,
// then checks what reached the disk, the document list, the link tables and the registry. A test
// shows a drawing, picks the output page, sets its choices and storage place, queues the message
// boxes it expects and only then clicks, since the boxes come up while the command runs. The form
// and the tests share state, so rows, the current printer and driver names carry over from one
// click to the next within a test. Refusals are checked by their box and by the absence of files
// and rows.
class OutputCommandsTest : public WorkbenchCadTest {
protected:
    // Each test gets a freshly opened list, which is why the refusal tests can expect a row count
    // of exactly 0.
    void SetUp() override
    {
        WorkbenchCadTest::SetUp();
        state.ZusDokuRecordset = std::make_shared<db::Recordset>();
        records::openZusDokuList(*state.ZusDokuRecordset);
        state.ComputerName = QStringLiteral("PC07");
    }

    // A copy of the sample drawing on a sheet of that size code, orientation and measures (m).
    QString drawingOnSheet(const QString& name, int code, int orientation, double width, double height)
    {
        // The sample is loaded, changed in memory and saved under a new path, so the sample file
        // itself keeps its sheet. Only the first sheet gets the new setup.
        cad::DocumentFile file = cad::DocumentFile::load(samples.partDrawing);
        file.sheets().sheets.front().setup = {code, orientation, width, height, QStringLiteral("Rahmen")};
        const QString path = rootPath(name);
        file.save(path);
        return path;
    }

    // Opens path in the CAD session, attaches to it and shows it on the workbench.
    void show(const QString& path, bool readOnly = false)
    {
        // The document has to be open in the session before attaching, because attaching is what
        // ties state to it. The two text boxes are then filled by hand, one with the whole path
        // and one with the bare file name.
        session().open(path, readOnly);
        startup::AttachSolidEdge(state);
        workbench->Txtfilename->setText(path);
        workbench->TxtDateiName->setText(QFileInfo(path).fileName());
    }

    int zusDokuRows() { return state.ZusDokuRecordset->recordCount(); }

    // Chooses text in list, adding it first when it is no entry.
    static void choose(ui::ChoiceList* list, const QString& text)
    {
        if (!list->entries().contains(text))
            list->addItem(text);
        list->setText(text);
    }

    // The PDF (page 0) or TIFF page of the shown drawing: A4 landscape, 300 dots per inch.
    void prepareFilePage(bool tiff)
    {
        FormDozezazAZ& w = *workbench;
        // The frame is switched first and the choices are made on the page it shows. PDF and TIFF
        // controls share the same arrays, so each index depends on tiff: the driver list is 1 or
        // 10, the paper list 6 or 11, the resolution list 1 or 2.
        w.ShowTaskFrame(tiff ? QStringLiteral("AlsTIFFSpeichern") : QStringLiteral("AlsPDFSpeichern"));
        choose(w.CbPlotDaten[tiff ? 10 : 1], tiff ? QStringLiteral("HSM TIFF") : QStringLiteral("Acrobat PDFWriter"));
        choose(w.CbPlotDaten[tiff ? 11 : 6], QStringLiteral("DIN A4, 210 x 297 mm"));
        choose(w.CbPlotDaten[tiff ? 12 : 8], QStringLiteral("1,000"));
        choose(w.cbImageRes[tiff ? 2 : 1], QStringLiteral("300"));
        w.OpPDF_TIFFOrient[tiff ? 5 : 2]->setChecked(true);
        w.ChSaveImg[tiff ? 3 : 2]->setChecked(true);
    }

    // Sets the storage boxes of the page.
    void storeAt(bool beside, bool inFolder, const QString& folder, bool tiff = false)
    {
        FormDozezazAZ& w = *workbench;
        // Going from beside to folder, the folder box is switched on before the other goes off, so
        // the two are not both off in between. Going the other way, the order of the next two
        // lines does the same. Both off is a state the form answers with a box, which would upset
        // tests that do not expect one.
        if (inFolder)
            w.ChSavePDF_TIFF[tiff ? 5 : 1]->setChecked(true);
        w.ChSavePDF_TIFF[tiff ? 4 : 0]->setChecked(beside);
        w.ChSavePDF_TIFF[tiff ? 5 : 1]->setChecked(inFolder);
        w.TxtFolderPDF_TIFF[tiff ? 1 : 0]->setText(folder);
    }

    int linkRows(const QString& table)
    {
        // A new recordset is opened for each count, so it shows what the commands have written to
        // the database by then. The table name is joined into the SQL text as it is.
        db::Recordset rows;
        rows.open(connection, QStringLiteral("SELECT * FROM ") + table);
        return rows.recordCount();
    }
};

TEST_F(OutputCommandsTest, WholeSheetOfAnA4DrawingAt300IsAOneBitTiff)
{
    const QString drawing = drawingOnSheet(QStringLiteral("Blatt.dft"), 28, 1, 0.21, 0.297);
    show(drawing);
    FormDozezazAZ& w = *workbench;
    w.ShowTaskFrame(QStringLiteral("AlsBildSpeichern"));
    // At 300 dots per inch 0.297 m is 3507.9 points and 0.21 m is 2480.3. The form's figures, 3507
    // and 2481, are not the nearest whole numbers, so do not replace them with rounded ones.
    EXPECT_EQ(state.ImagePointsHeight, 3507);
    EXPECT_EQ(state.ImagePointsWidth, 2481);
    // The proposed name is made of the drawing's base name, the resolution, the colour depth and a
    // number: Blatt.dft at 300 gives Blatt@300DPI_1-Bit#01.tif. The image is later looked for
    // under this name beside the drawing.
    EXPECT_EQ(w.TxtSaveImg[0]->text(), "Blatt@300DPI_1-Bit#01.tif");
    ui.expectBoxContaining(QStringLiteral("tif-Dokument erstellen?"), QStringLiteral("wird erstellt"));
    w.CmSaveImage_Click();
    const QString image = rootPath(QStringLiteral("Blatt@300DPI_1-Bit#01.tif"));
    QImageReader reader(image);
    const QImage read = reader.read();
    EXPECT_EQ(read.size(), QSize(2481, 3507));
    EXPECT_EQ(read.depth(), 1);
    // QImage keeps the resolution as whole dots per metre. 300 per inch is stored as 11811, and
    // 11811 * 0.0254 is 299.9994, so the value must be rounded before it is compared.
    EXPECT_EQ(qRound(read.dotsPerMeterX() * 0.0254), 300);
    EXPECT_EQ(zusDokuRows(), 1);
    // For a writable drawing the new entry stays in the list and is marked as a pending change;
    // the link table has no row yet. The read-only case in the next test is the opposite.
    EXPECT_TRUE(state.EntriesChanged);
    EXPECT_EQ(linkRows(QStringLiteral("TIFFTabelle")), 1);
    EXPECT_EQ(linkRows(QStringLiteral("VerbindungPartZusDoku")), 0);

    // Saving resets the points: a second save asks for them first.
    ui.expectBox(QStringLiteral("Anzahl Bildpunkte"),
                 QStringLiteral("Anzahl Bildpunkte fehlt!\r\n\r\nDie Auflösung muss neu bestimmt werden."));
    w.CmSaveImage_Click();
}

TEST_F(OutputCommandsTest, ModelAtFactorFourTakesTheWindowAndAReadOnlyFileGetsItsEntryAtOnce)
{
    // Factor four turns 1000 into 4000 and 800 into 3200. The 4000 ends up as the image's height
    // and the 3200 as its width, as the size check further down shows.
    session().setGeometry({0, 0, 1000, 800});
    show(samples.partWithPreview, true);
    FormDozezazAZ& w = *workbench;
    w.ShowTaskFrame(QStringLiteral("AlsBildSpeichern"));
    w.cbImageRes[0]->setText(QStringLiteral("4xBS-Auflösung"));
    EXPECT_EQ(w.LabelDoku[22]->text(), "4000");
    EXPECT_EQ(w.LabelDoku[29]->text(), "3200");
    // A typed name that names a folder is refused; a bare name gets the type.
    w.TxtSaveImg[0]->setText(QStringLiteral("a/b"));
    ui.expectBoxContaining(QStringLiteral("Als Bild speichern"), QStringLiteral("keinen Pfad"));
    w.CmSaveImage_Click();
    w.TxtSaveImg[0]->setText(QStringLiteral("bild"));
    ui.expectBoxContaining(QStringLiteral("bmp-Dokument erstellen?"), QStringLiteral("bild.bmp"));
    w.CmSaveImage_Click();
    // The bare name "bild" gets its type from the chosen output and its folder from the shown
    // file.
    const QString image = QFileInfo(samples.partWithPreview).dir().filePath(QStringLiteral("bild.bmp"));
    QImageReader reader(image);
    EXPECT_EQ(reader.size(), QSize(3200, 4000));
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A bitmap begins with a 14-byte file header, and the bit count lies 14 bytes into the info
    // header that follows, hence offset 28. The field is two bytes long, low byte first, so this
    // one byte holds the whole value 24.
    EXPECT_EQ(file.read(30).at(28), 24);  // bits per pixel in the bitmap header
    // A read-only file cannot take the entry with a later save, so it is written to the link table
    // at once and no change is left pending. The bitmap also gets no row in the TIFF table, unlike
    // the image in the test before.
    EXPECT_FALSE(state.EntriesChanged);
    EXPECT_EQ(linkRows(QStringLiteral("VerbindungPartZusDoku")), 1);
    EXPECT_EQ(linkRows(QStringLiteral("TIFFTabelle")), 0);
    EXPECT_TRUE(w.hooks.calls.contains(QStringLiteral("AddZusDokuToFile(%1,%2)").arg(samples.partWithPreview, image)));
}

TEST_F(OutputCommandsTest, PdfCommandRefusesInOrderBeforeAnythingIsMade)
{
    show(samples.partDrawing);
    prepareFilePage(false);
    FormDozezazAZ& w = *workbench;
    // This box is on for the refusals about the storage place and goes off again before the steps
    // that depend on saving and on the open CAD document.
    w.ChSavePDF_TIFF[2]->setChecked(true);
    storeAt(true, false, QString());
    // One box is queued before both places are switched off and a second before the click, so the
    // missing place is reported at each of the two steps.
    ui.expectBoxContaining(QStringLiteral("Speicherort der PDF-Datei"), QStringLiteral("Es muss ein Speicherort"));
    storeAt(false, false, QString());
    ui.expectBoxContaining(QStringLiteral("Speicherort der PDF-Datei"), QStringLiteral("Es muss ein Speicherort"));
    w.CmCreatePDF_TIFF_Click(false);
    // Neither place chosen counts as number 0, shown in the frame's title and kept in state alike.
    EXPECT_EQ(w.FrmSaveImg[9]->title(), "Speicherort-Nr. = 0");
    EXPECT_EQ(state.PdfStorageLocation, 0);

    // A place is chosen now, so the command gets past the first check and stops at the empty
    // folder name.
    storeAt(false, true, QString());
    ui.expectBox(QStringLiteral("PDF-Datei erstellen"), QStringLiteral("Pfadname zum PDF-Verzeichnis fehlt!"));
    w.CmCreatePDF_TIFF_Click(false);
    w.ChSavePDF_TIFF[2]->setChecked(false);

    // A save that fails asks; No makes nothing.
    storeAt(true, false, QString());
    session().failCall(QStringLiteral("Save"), 75);
    // No ends the command at this question. The full-disk test answers Yes to the same question,
    // and there the output goes on to the print.
    ui.expectBoxContaining(QStringLiteral("PDF-Datei erstellen?"), QStringLiteral("nicht gespeichert werden!"),
                           ui::Answer::No);
    w.CmCreatePDF_TIFF_Click(false);
    // The injected failure has to go before the next step; otherwise the save question could come
    // up in place of the refusal that is tested there.
    session().clearFailures();
    EXPECT_FALSE(QFile::exists(QDir(samples.folder).filePath(w.TxtSaveImg[1]->text())));

    // Without a document in the CAD system the direct output is refused.
    session().activeDocument()->close();
    ui.expectBoxContaining(QStringLiteral("'Als PDF speichern' oder Offline PDF-Auftrag"),
                           QStringLiteral("Es ist keine Zeichnung zum 'Als PDF speichern' in Solid Edge geöffnet!"));
    w.CmCreatePDF_TIFF_Click(false);
    // One count at the end covers every refusal above, because a row entered by any of them would
    // still be in the list.
    EXPECT_EQ(zusDokuRows(), 0);
}

// "Plotter/Drucker ermitteln" makes no file while no setting names the writer or driver:
// an empty name and "Keine Angabe" are refused alike, before anything is printed.
TEST_F(OutputCommandsTest, TheSpecialEntryWithoutANamedDriverIsRefused)
{
    show(samples.partDrawing);
    FormDozezazAZ& w = *workbench;
    for (const bool tiff : {false, true})
        for (const char* name : {"", "Keine Angabe"}) {
            SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(tiff ? "TIFF" : "PDF", QString::fromUtf8(name)).toStdString());
            // A reference is needed here: the two assignments to driver must change the name held
            // in state, not a copy of it.
            QString& driver = tiff ? state.TiffOfflineDriverName : state.PdfOfflineWriterName;
            driver = QStringLiteral("Benannt");  // named while chosen: the pick itself stays silent
            prepareFilePage(tiff);
            choose(w.CbPlotDaten[tiff ? 10 : 1], QStringLiteral("Plotter/Drucker ermitteln"));
            // With a storage place set, the missing driver name is the only reason left for a
            // refusal.
            storeAt(true, false, QString(), tiff);
            driver = QString::fromUtf8(name);
            ui.expectBox(QStringLiteral("Plotter/Drucker ermitteln"),
                         QStringLiteral("Für 'Plotter/Drucker ermitteln' ist keine Angabe vorhanden!"));
            w.CmCreatePDF_TIFF_Click(tiff);
            // An expected box that never came up would still be queued here, so this shows that
            // the refusal was reported and that the command did not just do nothing.
            EXPECT_TRUE(ui.unusedAnswers().isEmpty());
            EXPECT_FALSE(QFile::exists(QDir(samples.folder).filePath(w.TxtSaveImg[tiff ? 2 : 1]->text())));
            EXPECT_EQ(zusDokuRows(), 0);
        }
}

TEST_F(OutputCommandsTest, PdfOfA4LandscapeAtEachPlace)
{
    show(samples.partDrawing);
    prepareFilePage(false);
    FormDozezazAZ& w = *workbench;
    const QString name = w.TxtSaveImg[1]->text();
    ASSERT_EQ(name, "Welle.pdf");
    const QString folder = rootPath(QStringLiteral("PDF"));
    QDir().mkpath(folder);

    // Place 1: beside the drawing, entered by the output itself.
    storeAt(true, false, folder);
    w.CmCreatePDF_TIFF_Click(false);
    const QString beside = QDir(samples.folder).filePath(name);
    ASSERT_TRUE(QFile::exists(beside));
    EXPECT_EQ(zusDokuRows(), 1);
    EXPECT_EQ(ui.openedDocuments().last(), beside);
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {beside});
    // This gives pdfinfo up to two minutes and also fails if the program cannot be started, so the
    // test needs it to be installed.
    ASSERT_TRUE(info.waitForFinished(120000));
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("Pages:           1"))) << text.toStdString();
    // Qt's PDF writer states the page in whole points: 841.89 x 595.28 becomes 842 x 595.
    EXPECT_TRUE(text.contains(QStringLiteral("842 x 595 pts (A4)"))) << text.toStdString();
    os::Registry registry(os::Hive::CurrentUser);
    // The lists are compared in order, so a value that is added, missing or listed in another
    // place fails the test.
    EXPECT_EQ(registry.valueNames(output::kPdfWriterKey),
              QStringList({"custom", "orient", "res", "cpmarginpart", "cpmarginwhole", "cpheightpart", "cpheightwhole",
                           "cpwidepart", "cpwidewhole", "PDFFileName"}));
    EXPECT_EQ(registry.stringValue(output::kPdfWriterKey, QStringLiteral("orient")), "2");
    EXPECT_EQ(registry.stringValue(output::kPdfWriterKey, QStringLiteral("res")), "2");
    // These sizes are whole points cut off, not rounded: 297 mm is 841.89 points and is stored as
    // 841, while the PDF page above reads 842. 210 mm is 595.28 points and gives 595 either way.
    EXPECT_EQ(registry.stringValue(output::kPdfWriterKey, QStringLiteral("cpheightwhole")), "595");
    EXPECT_EQ(registry.stringValue(output::kPdfWriterKey, QStringLiteral("cpwidewhole")), "841");

    // Place 2: made in the folder and entered there.
    storeAt(false, true, folder);
    w.CmCreatePDF_TIFF_Click(false);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(name)));
    // The file in the folder has another path than the one beside the drawing, so it counts as a
    // second entry.
    EXPECT_EQ(zusDokuRows(), 2);

    // Place 3: beside the drawing and copied into the folder; the same folder makes no copy.
    QFile::remove(QDir(folder).filePath(name));
    storeAt(true, true, folder);
    w.CmCreatePDF_TIFF_Click(false);
    // The file from place 2 was deleted just before, so what is found here can only be the new
    // copy.
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(name)));
    // Making files again under paths that places 1 and 2 have already entered adds no further row.
    EXPECT_EQ(zusDokuRows(), 2);
    storeAt(true, true, samples.folder);
    w.CmCreatePDF_TIFF_Click(false);
    // Here the source and the target of the copy are the same path, and the finished PDF must
    // survive that.
    EXPECT_TRUE(QFile::exists(beside));
    EXPECT_TRUE(state.EntriesChanged);
}

TEST_F(OutputCommandsTest, AFailedPrintKeepsTheOldFileAndAFullListRefusesTheEntry)
{
    show(samples.partDrawing);
    prepareFilePage(false);
    FormDozezazAZ& w = *workbench;
    storeAt(true, false, QString());
    const QString beside = QDir(samples.folder).filePath(w.TxtSaveImg[1]->text());
    QFile old(beside);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The short text marks the old file. Finding it unchanged after the failed print shows that
    // the output did not touch the file under its final name.
    old.write("alt");
    old.close();
    // The print breaks off after it began its file: the refusal removes the hidden temporary file.
    session().breakPrints(75);
    ui.expectBoxContaining(QStringLiteral("Fehler bei Ausgabe auf PDFWriter"),
                           QStringLiteral("Der Printout mit dem PDFWriter ergab einen Fehler!"));
    w.CmCreatePDF_TIFF_Click(false);
    session().clearFailures();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "alt");
    old.close();
    // The temporary file lies in the drawing's folder under the final name with ".~" in front,
    // here .~Welle.pdf.
    EXPECT_FALSE(QFile::exists(QDir(samples.folder).filePath(QStringLiteral(".~") + w.TxtSaveImg[1]->text())));
    EXPECT_EQ(zusDokuRows(), 0);

    // The list is empty at this point, as just checked, and each name is different, so this many
    // rows fill it exactly to its limit.
    for (int n = 0; n < records::kZusDokuListLimit; ++n)
        records::AddZusDokuRow(state, rootPath(QStringLiteral("z%1.txt").arg(n)), true, false);
    const QString folder = rootPath(QStringLiteral("PDF"));
    QDir().mkpath(folder);
    storeAt(false, true, folder);
    // The list reports the refusal first and the command then adds its own box. The text names
    // 100, so it has to change together with kZusDokuListLimit.
    ui.expectBox(QStringLiteral("Modul: Fehler"), QStringLiteral("Es sind Maximal 100 Einträge zulässig!"));
    ui.expectBox(QStringLiteral("Eintrag zusätzliches Dokument"), QStringLiteral("Fehler beim Eintrag zusätzliches Dokuments!"));
    w.CmCreatePDF_TIFF_Click(false);
    // The entry comes after the file is made, so a full list costs only the entry and the PDF
    // stays in the folder.
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(w.TxtSaveImg[1]->text())));
}

// On a full disk each output of the workbench fails and its box names the full disk: the
// image and the PDF beside the drawing, the PDF's copy into its folder and the PDF writer's
// values in the user's registry store. Nothing is placed or entered.
TEST_F(OutputCommandsTest, OnAFullDiskEachOutputFailsNamingTheFullDisk)
{
    const QString noSpace = QStringLiteral(" (Kein Speicherplatz auf dem Gerät)");
    // Two small file systems are mounted, 8 MiB for documents and 1 MiB over the user's
    // configuration folder, where the registry store lies. Either can then be filled without
    // touching the other or the real disk.
    SmallFileSystem disk(rootPath(QStringLiteral("Voll")), 8 << 20);
    SmallFileSystem store(os::userConfigFolder(), 1 << 20);
    // Where such file systems cannot be mounted the test is skipped with the reason, and does not
    // fail.
    if (!disk.mounted() || !store.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot() + store.whyNot());
    // The key is created while there is still room, so the last case fails on writing the values
    // and not on a missing key.
    output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey);
    const QString onDisk = disk.path() + QStringLiteral("/Welle.dft");
    ASSERT_TRUE(QFile::copy(samples.partDrawing, onDisk));
    FormDozezazAZ& w = *workbench;
    struct Case {
        const char* output;
        std::function<void()> prepare;  // the page and its choices, the expected boxes queued
        std::function<void()> run;
        SmallFileSystem* full;
        int entered;  // the outputs entered: those made where there is room
    };
    const QString pdfFailure = QStringLiteral("Die Ausgabe auf den PDFWriter ergab einen Fehler!");
    // The steps are stored as functions and run later in the loop. They capture the test's locals
    // by reference, so they may only be called while this test body is running.
    const Case cases[] = {
        {"image",
         [&] {
             show(onDisk);
             w.ShowTaskFrame(QStringLiteral("AlsBildSpeichern"));
             ui.expectBoxContaining(QStringLiteral("tif-Dokument erstellen?"), QStringLiteral("wird erstellt"));
             ui.expectBox(QStringLiteral("Hauptform: Fehler"),
                          QStringLiteral("Fehler beim Erstellen eines tif-Dokuments!\r\n\r\nDas Dokument kann nicht "
                                         "gespeichert werden.")
                              + noSpace);
             ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), noSpace);
         },
         [&] { w.CmSaveImage_Click(); }, &disk, 0},
        {"PDF beside the drawing, the drawing's save before it too",
         [&] {
             // The drawing itself lies on the full disk, so its own save fails first. Answering
             // Yes carries on to the print, which then fails for the same reason with its own box.
             show(onDisk);
             prepareFilePage(false);
             storeAt(true, false, QString());
             ui.expectBoxContaining(QStringLiteral("PDF-Datei erstellen?"),
                                    QStringLiteral("nicht gespeichert werden!") + noSpace + QStringLiteral("\r\n\r\nEmpfehlung:"),
                                    ui::Answer::Yes);
             ui.expectBox(QStringLiteral("Fehler bei Ausgabe auf PDFWriter"),
                          QDir::toNativeSeparators(QDir(disk.path()).filePath(w.TxtSaveImg[1]->text()))
                              + QStringLiteral("\r\n\r\n")
                              + pdfFailure + noSpace + QStringLiteral("\r\n\r\nEs wurde keine Datei erstellt."));
         },
         [&] { w.CmCreatePDF_TIFF_Click(false); }, &disk, 0},
        {"PDF copied into its folder",
         [&] {
             // This drawing lies outside the small disk, so its save and the PDF beside it succeed
             // and only the copy into the folder fails. That is why this case still counts one
             // entry.
             show(samples.partDrawing);
             prepareFilePage(false);
             storeAt(true, true, disk.path());
             ui.expectBox(QStringLiteral("Als PDF speichern"),
                          QStringLiteral("Es kann keine PDF-Datei/PDF-Auftrag erstellt werden!") + noSpace);
         },
         [&] { w.CmCreatePDF_TIFF_Click(false); }, &disk, 1},
        {"PDF writer's values",
         [&] {
             show(samples.partDrawing);
             prepareFilePage(false);
             storeAt(true, false, QString());
             ui.expectBox(QStringLiteral("Erstellen einer PDF-Datei"),
                          QStringLiteral("Fehler bei der Änderung der Registry des PDFWriters!") + noSpace);
         },
         [&] { w.CmCreatePDF_TIFF_Click(false); }, &store, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        // The count is taken anew for each case because the list carries over: the row from the
        // copy case is still there when the last case runs.
        const int rows = zusDokuRows();
        c.prepare();
        // The disk is filled only after prepare, so that opening the drawing and setting up the
        // page still have room and the failure falls on the output itself. Room is made again
        // before the next case starts.
        c.full->fill(0);
        c.run();
        c.full->makeRoom();
        EXPECT_TRUE(ui.unusedAnswers().isEmpty());
        // Hidden files are listed too, so a leftover temporary file with its ".~" name would show
        // up beside the drawing.
        EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Welle.dft")});
        EXPECT_EQ(zusDokuRows(), rows + c.entered);
    }
}

// A PDF or TIFF name that is no single file name (it climbs, names a folder or is a whole
// path, also when built from a document number) fails the command; nothing is written.
TEST_F(OutputCommandsTest, OutputNamesThatAreNoSingleFileNameAreRefused)
{
    show(samples.partDrawing);
    FormDozezazAZ& w = *workbench;
    // The folder is two levels deep so that "../Welle.pdf" would land in PDF, still inside the
    // test's own root, where the check at the end can see it.
    const QString folder = rootPath(QStringLiteral("PDF/Tief"));
    QDir().mkpath(folder);
    struct Case {
        bool tiff;
        QString name;
    };
    // Both kinds of slash are covered, since a backslash is an ordinary character in file names on
    // some platforms. The empty name is refused with the same box as the others.
    const Case cases[] = {{false, QStringLiteral("../Welle.pdf")},     {false, QStringLiteral("Unter/Welle.pdf")},
                          {false, QStringLiteral("Unter\\Welle.pdf")}, {false, rootPath(QStringLiteral("Welle.pdf"))},
                          {false, QString()},                          {true, QStringLiteral("../Welle.tif")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        prepareFilePage(c.tiff);
        storeAt(false, true, folder, c.tiff);
        // The name is set after the page is prepared, because showing the page proposes a name of
        // its own.
        w.TxtSaveImg[c.tiff ? 2 : 1]->setText(c.name);
        const QString word = c.tiff ? QStringLiteral("TIFF") : QStringLiteral("PDF");
        ui.expectBox(QStringLiteral("Als ") + word + QStringLiteral(" speichern"),
                     QStringLiteral("Es kann keine %1-Datei/%1-Auftrag erstellt werden!").arg(word));
        w.CmCreatePDF_TIFF_Click(c.tiff);
    }
    // Only files are listed, as the folder Tief itself lies in PDF and would otherwise spoil the
    // check.
    EXPECT_TRUE(QDir(rootPath(QStringLiteral("PDF"))).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_FALSE(QFile::exists(rootPath(QStringLiteral("Welle.pdf"))));
    EXPECT_EQ(zusDokuRows(), 0);
}

TEST_F(OutputCommandsTest, TiffThroughTheDriverAndThePrinterRestoredAfterARefusal)
{
    print::FakePrinterDriver printers({{QStringLiteral("Laser"), {{9, {11906, 16838}}}, false},
                                       {QStringLiteral("HSM TIFF"), {{9, {11906, 16838}}, {8, {16838, 23811}}}, false}});
    // state holds only the address of this local object, so every command that uses the printer
    // driver must run before this test body ends.
    state.printerDriver = &printers;
    state.printerNames = [] { return QStringList{QStringLiteral("Laser"), QStringLiteral("HSM TIFF")}; };
    // The TIFF goes through another printer than the current one, so finding Laser here afterwards
    // shows that the command put it back.
    state.JobPrinter = QStringLiteral("Laser");
    show(samples.partDrawing);
    prepareFilePage(true);
    FormDozezazAZ& w = *workbench;
    storeAt(true, false, QString(), true);
    w.CmCreatePDF_TIFF_Click(true);
    const QString tiff = QDir(samples.folder).filePath(w.TxtSaveImg[2]->text());
    const QImage read(tiff);
    // A4 landscape at 300 dots per inch is 3507.9 x 2480.3 points, here rounded to the nearest
    // whole number. This differs from the figures of the image command in the first test.
    EXPECT_EQ(read.size(), QSize(3508, 2480));
    EXPECT_EQ(read.depth(), 1);
    EXPECT_EQ(state.SheetCode, 29);
    EXPECT_EQ(state.JobPrinter, "Laser");
    // The driver's setting holds the bare file name as it stands on the page, without a folder.
    EXPECT_EQ(os::Registry(os::Hive::CurrentUser)
                  .stringValue(QStringLiteral("Software\\HSM\\Generic\\Settings"), QStringLiteral("Output File")),
              w.TxtSaveImg[2]->text());

    // Version 0 is below the 12 that the box names, so the command is refused. The current printer
    // must be Laser after this path too.
    state.SolidEdgeVersion = 0;
    ui.expectBox(QStringLiteral("Ab Solid Edge, Version 12"),
                 QStringLiteral("Die Ausgabe im TIFF-Format wird erst ab Solid Edge, Version 12 unterstützt!"));
    w.CmCreatePDF_TIFF_Click(true);
    EXPECT_EQ(state.JobPrinter, "Laser");
}

// An image or a PDF never writes through a link planted beside the drawing or in the PDF
// folder: the output is refused and reported, the link's target stays as it was, nothing
// is created outside and nothing is entered.
TEST_F(OutputCommandsTest, AnOutputNeverWritesThroughALinkBesideTheDrawingOrInTheFolder)
{
    const OutsideFolder outside(rootPath(QStringLiteral("privat")));
    FormDozezazAZ& w = *workbench;

    show(samples.partWithPreview);
    w.ShowTaskFrame(QStringLiteral("AlsBildSpeichern"));
    w.cbImageRes[0]->setText(QStringLiteral("4xBS-Auflösung"));
    w.TxtSaveImg[0]->setText(QStringLiteral("bild"));
    const QString image = QFileInfo(samples.partWithPreview).dir().filePath(QStringLiteral("bild.bmp"));
    // The link points to a file that does not exist. QFile::exists reports false for such a link,
    // so a plain check would take the name as free, and writing to it would create neu.bmp
    // outside.
    ASSERT_TRUE(QFile::link(outside.missing(QStringLiteral("neu.bmp")), image));
    ui.expectBoxContaining(QStringLiteral("bmp-Dokument erstellen?"), QStringLiteral("bild.bmp"));
    ui.expectBoxContaining(QStringLiteral("Hauptform: Fehler"), QStringLiteral("bmp-Dokuments!"));
    ui.expectBoxContaining(QStringLiteral("Fehlermeldung"), image);
    w.CmSaveImage_Click();
    // The path must still be a link: the output neither follows it nor replaces it with a file of
    // its own.
    EXPECT_TRUE(QFileInfo(image).isSymLink());
    EXPECT_TRUE(outside.unchanged());
    EXPECT_EQ(linkRows(QStringLiteral("VerbindungPartZusDoku")), 0);

    show(samples.partDrawing);
    prepareFilePage(false);
    const QString name = w.TxtSaveImg[1]->text();
    const QString beside = QDir(samples.folder).filePath(name);
    // This link has an existing target, so writing through it would overwrite the contents of a
    // file outside, where the image case would have created a new one.
    ASSERT_TRUE(QFile::link(outside.profile(), beside));
    storeAt(true, false, QString());
    ui.expectBox(QStringLiteral("Fehler bei Ausgabe auf PDFWriter"),
                 QDir::toNativeSeparators(beside)
                     + QStringLiteral("\r\n\r\nDie Ausgabe auf den PDFWriter ergab einen Fehler!\r\n\r\n"
                                      "Es wurde keine Datei erstellt."));
    w.CmCreatePDF_TIFF_Click(false);
    EXPECT_TRUE(QFileInfo(beside).isSymLink());
    EXPECT_TRUE(outside.unchanged());
    EXPECT_EQ(zusDokuRows(), 0);

    // Beside the drawing it is made; its copy into the folder meets a link there.
    QFile::remove(beside);
    const QString folder = rootPath(QStringLiteral("PDF"));
    QDir().mkpath(folder);
    const QString copy = QDir(folder).filePath(name);
    ASSERT_TRUE(QFile::link(outside.profile(), copy));
    storeAt(true, true, folder);
    ui.expectBox(QStringLiteral("Als PDF speichern"), QStringLiteral("Es kann keine PDF-Datei/PDF-Auftrag erstellt werden!"));
    w.CmCreatePDF_TIFF_Click(false);
    EXPECT_TRUE(QFileInfo(copy).isSymLink());
    // This also covers the removal of the link beside the drawing: QFile::remove deletes the link
    // and not the file it points to.
    EXPECT_TRUE(outside.unchanged());
}

}  // namespace
