// End to end: on a demo database (made by kelvana-db from the sample documents), released
// offline orders of each output kind are read into the queue, and each queued row is
// handed to its output routine.

#include "quandor/offline/ExportDocument.h"
#include "quandor/offline/DemoOrdersFixture.h"
#include "quandor/offline/OfflineRoutinesFixture.h"
#include "quandor/offline/OrderRowStep.h"
#include "quandor/offline/PlotDocument.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "quandor/offline/SaveTiff.h"
#include "quandor/offline/StandardRowOutputs.h"
#include "quandor/offline/WriteBomForOrder.h"

#include "common/output/RegistryWriters.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/LockedFile.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/Identity.h"
#include "platform/os/Folders.h"
#include "platform/os/Registry.h"
#include "platform/print/FakePrinterDriver.h"
#include "platform/runtime/SystemErrorText.h"
#include "testing/cadfiles/BriefWriterHold.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/ScopedTemporaryFolder.h"
#include "testing/core/SmallFileSystem.h"
#include "testing/database/RegisteredFile.h"
#include "testing/pdf/PdfPages.h"

#include <QDir>
#include <algorithm>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>

#include <optional>

namespace {

using offline_test::RoutineSources;

using cadfiles::BriefWriterHold;

// Base of all tests here. Both helpers count matches instead of asking whether there is one, so an
// entry made twice shows as 2 and fails the comparison with 1. The file and the database are
// counted separately, because a row has to keep the two in agreement.
class OfflineOutputsTest : public offline_test::DemoOrdersTest {
protected:
    // The number of ZusDoku_ properties of document naming additional.
    static int fileEntries(const QString& document, const QString& additional)
    {
        // Loads the document from its path instead of asking the session, so the count covers what
        // was really saved.
        cad::DocumentFile file = cad::DocumentFile::load(document);
        cad::PropertySet& custom = file.properties().item(QStringLiteral("Custom"));
        int found = 0;
        // Name prefix and value both have to match. A property with the same value under another
        // name, such as the receiver name a mail row enters, is not counted.
        for (int i = 0; i < custom.count(); ++i)
            if (custom.item(i).name().startsWith(QLatin1String("ZusDoku_")) &&
                custom.item(i).value().toString() == additional)
                ++found;
        return found;
    }
    // Both paths are compared as whole strings, so the caller has to build additional exactly as
    // the output routine does: absolute folder, forward slash, file name.
    int databaseEntries(const QString& document, const QString& additional)
    {
        return connection
            .allRows(QStringLiteral("SELECT ZusDokuDateiname FROM VerbindungPartZusDoku "
                                    "WHERE Dokufilename = ? AND ZusDokufilename = ?"),
                     {document, additional})
            .size();
    }

};

// Four order files give five queue rows, because the bill order holds two. The test picks each
// row's routine itself instead of going through ExecuteOrderRow, so a failure here points to a
// routine and not to the row step.
TEST_F(OfflineOutputsTest, OneRowOfEachKindLeavesItsFileBesideItsDocumentEnteredOnce)
{
    const QString header = QStringLiteral("PC12/anna/Werkstatt/KVP/Inhaus/0");
    const QString drawing = QStringLiteral("||") + samples.partDrawing;
    const QString assembly = QStringLiteral("||") + samples.topAssembly;
    release(QStringLiteral("PDF1KVP261217120000.kvp"),
            {header, QStringLiteral("||(2)|Acrobat PDFWriter |DIN A4 |In Farbe|300 |Hochformat|1 |2 |1 |"), drawing,
             QStringLiteral("||") + samples.folder});
    release(QStringLiteral("TIF_KVT261217120000.kvt"), {header, QStringLiteral("||(2) |Punkte pro Zoll = 100 |4 |"), drawing});
    release(QStringLiteral("ExpoKVT261217120000.kvt"), {header, QStringLiteral("||(2) |Export-Format = STEP |5 |"), drawing});
    // Each pair of a row line and a document line becomes one queue row. The same assembly is
    // listed twice, as Text and as Excel, and gives the txt and the xlsx file expected at the end.
    release(QStringLiteral("StckLstKVT261217120000.kvt"),
            {header, QStringLiteral("||(1) |Auszugsart = Text/Stückliste/01 |1 |"), assembly,
             QStringLiteral("||(1) |Auszugsart = Excel/Stückliste/01 |1 |"), assembly});
    std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
    offline::QueueReading reading{*queue};
    ASSERT_TRUE(offline::ReadOfflineOrders(reading, orders));
    ASSERT_EQ(queue->recordCount(), 5);

    RoutineSources routines(connection, ui, QStringLiteral("Acrobat PDFWriter"));

    QStringList made;
    // The rows are only walked, not taken, so all five stay in the queue and moveNext reaches each
    // of them.
    for (queue->moveFirst(); !queue->eof(); queue->moveNext()) {
        const offline::PlotRowFields row = offline::PlotRowFieldsOf(*queue, offline::kDefaultZusDokuSeparator);
        const QString orderNo = row.PlotOrderNo;
        QString failure;
        bool done = false;
        routines.judge(row.PlotFilename);
        // The order number is the order file's name without its extension, and its prefix picks
        // the routine: "StckLst" is a bill, "PDF" a PDF, "TIF_" a TIFF. Anything else, here
        // ExpoKVT261217120000, goes to the export, so an order of a new kind needs a branch of its
        // own before the last else.
        if (orderNo.startsWith(QLatin1String("StckLst"))) {
            done = offline::WriteBomForOrder(routines.sources, routines.bill, routines.kind, QStringLiteral("anna"), row, row.PlotFilename, failure);
        } else {
            // The drawing routines work on a document already open in the session, while the bill
            // routine gets only the path. The loop never closes what it opens; the count of 0 open
            // documents after it shows that the routines do.
            routines.draft = routines.session->open(row.PlotFilename);
            if (orderNo.startsWith(QLatin1String("PDF"))) {
                bool translation = false;
                done = offline::PlotDocument(routines.context, routines.settings, row, row.PlotFilename, failure, translation);
            } else if (orderNo.startsWith(QLatin1String("TIF_"))) {
                done = offline::SaveTiff(routines.context, row, row.PlotFilename, failure, false);
            } else {
                done = offline::ExportDocument(routines.context, row, failure);
            }
        }
        ASSERT_TRUE(done) << orderNo.toStdString() << failure.toStdString();
        // FormatName is a bare file name, so the document's folder goes in front. The same string
        // then serves as the path on disk and as the value looked up in the file and the database.
        const QString output = QFileInfo(row.PlotFilename).absolutePath() + QLatin1Char('/') + row.FormatName;
        made << QFileInfo(output).suffix();
        EXPECT_TRUE(QFileInfo(output).isFile()) << output.toStdString();
        EXPECT_EQ(fileEntries(row.PlotFilename, output), 1) << output.toStdString();
        EXPECT_EQ(databaseEntries(row.PlotFilename, output), 1) << output.toStdString();
    }
    // Sorted because the order of the rows in the queue is not part of the test. The exact list
    // also catches two rows that made the same kind of file.
    made.sort();
    EXPECT_EQ(made, (QStringList{"pdf", "stp", "tif", "txt", "xlsx"}));
    EXPECT_EQ(routines.session->documentCount(), 0);
}

// On a full disk (the user's registry store, the drawing with its outputs and the private
// folders the outputs and the document's private copy are made in, at 0 B, 4 KiB and 16 KiB
// free) a PDF, TIFF or export row makes its file whole, or fails with its text and the full
// disk named and places nothing;
// the store keeps what it held, and once there is room the order's rerun is done.
TEST_F(OfflineOutputsTest, OnAFullDiskARowIsDoneWholeOrFailsNamingTheFullDiskAndItsRerunIsDone)
{
    // Built from the system's own text for ENOSPC, so the expected ending of the message follows
    // the machine's wording.
    const QString noSpace = QStringLiteral(" (") + runtime::systemErrorText(ENOSPC) + u')';
    // Counts failed rows over all three sizes. Without the final check that it is above 0, the
    // test would also pass if the disk never ran full and every row was simply done.
    int failures = 0;
    for (const qint64 free : {qint64(0), qint64(4096), qint64(16384)}) {
        SCOPED_TRACE(free);
        // Small file systems of 1 MiB for the registry store and 8 MiB for the drawing and its
        // outputs. They are made anew for each size, so no round starts with what the previous one
        // left on them.
        SmallFileSystem store(os::userConfigFolder(), 1 << 20);
        SmallFileSystem disk(rootPath(QStringLiteral("Voll")), 8 << 20);
        if (!store.mounted() || !disk.mounted())
            GTEST_SKIP() << qPrintable(store.whyNot() + disk.whyNot());
        // Temporary files go to the small disk too, so private copies meet the same lack of space
        // as the outputs. Declared after disk and therefore destroyed before it, while the file
        // system it lies on still exists.
        const ScopedTemporaryFolder temporary(disk.path() + QStringLiteral("/tmp"));
        output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey);
        // A marker written while there is still room. Finding it again after the full run shows
        // that a failed write did not cost the store its earlier content.
        ASSERT_TRUE(output::SetPdfWriterValue(QStringLiteral("custom"), QStringLiteral("1")));
        const QString drawing = disk.path() + QStringLiteral("/Welle.dft");
        // The copy has to be made before the disk is filled. It has a path of its own, so it is
        // registered in the database separately from the sample it came from.
        ASSERT_TRUE(QFile::copy(samples.partDrawing, drawing));
        registerFile(connection, drawing);
        // The order directory lies outside the small disk, so releasing and reading orders does
        // not run out of space; only the rows' own work does. Each size gets its own, for example
        // Freigegeben4096.
        orders = rootPath(QStringLiteral("Freigegeben%1").arg(free));
        ASSERT_TRUE(QDir().mkpath(orders));
        const QString header = QStringLiteral("PC12/anna/Werkstatt/KVP/Inhaus/0");
        // Releases the same three orders under a given stamp, so the rerun differs from the first
        // run in its order numbers only.
        const auto releaseAll = [&](const QString& stamp) {
            release(QStringLiteral("PDF1KVP%1.kvp").arg(stamp),
                    {header, QStringLiteral("||(2)|Acrobat PDFWriter |DIN A4 |In Farbe|300 |Hochformat|1 |2 |1 |"),
                     QStringLiteral("||") + drawing, QStringLiteral("||") + disk.path()});
            release(QStringLiteral("TIF_KVT%1.kvt").arg(stamp),
                    {header, QStringLiteral("||(2) |Punkte pro Zoll = 100 |4 |"), QStringLiteral("||") + drawing});
            release(QStringLiteral("ExpoKVT%1.kvt").arg(stamp),
                    {header, QStringLiteral("||(2) |Export-Format = STEP |5 |"), QStringLiteral("||") + drawing});
        };
        // Runs every queued row; the outputs of the rows that failed, each with its text.
        const auto runRows = [&](bool full) {
            // Queue and routine sources are new in each run. The rerun therefore starts from the
            // released files, as a fresh start of the program would, and not from state the failed
            // run left in memory.
            std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
            offline::QueueReading reading{*queue};
            EXPECT_TRUE(offline::ReadOfflineOrders(reading, orders));
            EXPECT_EQ(queue->recordCount(), 3);
            RoutineSources routines(connection, ui, QStringLiteral("Acrobat PDFWriter"));
            offline::CurrentOrder order;
            offline::OrderRowRun run{*queue, order, routines.draft, orders, [] { return false; }, [](const QString&) {}, {}};
            run.documents = &connection;
            run.outputs = offline::StandardRowOutputs(routines.outputs, *queue);
            run.ending.report = [](const QString&) {};
            // Filled only now, after the orders are read and the sources are set up. Filled
            // earlier, the preparation could fail in place of the rows.
            if (full) {
                store.fill(free);
                disk.fill(free);
            }
            for (int n = 0; n < 3; ++n) {
                // The value is only a start: TakeNextOrderRow overwrites it with the kind of the
                // row it takes.
                offline::OrderRowKind kind = offline::OrderRowKind::PlotOrPdf;
                const QString path = offline::TakeNextOrderRow(*queue, order, kind);
                // An ASSERT inside this lambda leaves only runRows; the test itself carries on
                // after the call. The lambda must also keep returning nothing, since ASSERT
                // returns without a value.
                ASSERT_EQ(path, drawing);
                // Read before the row is executed, because a row that is done leaves the queue and
                // its fields with it.
                const offline::PlotRowFields row = offline::PlotRowFieldsOf(*queue, offline::kDefaultZusDokuSeparator);
                const QString output = disk.path() + u'/' + row.FormatName;
                // A failed row stays in the queue with its message, but ExecuteOrderRow may leave
                // the queue standing elsewhere. The bookmark leads back to this row.
                const int bookmark = queue->bookmark();
                const offline::RowOutcome outcome = offline::ExecuteOrderRow(run, path, kind);
                if (outcome == offline::RowOutcome::Done) {
                    // Whole means something different for each kind: the PDF must be readable with
                    // exactly one page, the TIFF must decode to an image, and the export must not
                    // be empty.
                    const bool whole = output.endsWith(QLatin1String(".pdf"))   ? readPdfPages(output).sizes.size() == 1
                                       : output.endsWith(QLatin1String(".tif")) ? !QImageReader(output).read().isNull()
                                                                                : QFileInfo(output).size() > 0;
                    EXPECT_TRUE(whole) << qPrintable(output);
                    continue;
                }
                // With room on the disk every row has to be done. On the full disk Failed is the
                // one other outcome accepted.
                ASSERT_TRUE(full) << qPrintable(output);
                ASSERT_EQ(outcome, offline::RowOutcome::Failed) << qPrintable(output);
                queue->setBookmark(bookmark);
                const QString text = (*queue)[offline::kPlotMessageError].textOrEmpty();
                // The private copy the CAD application opens is made first, and may meet the full disk.
                EXPECT_TRUE(text.startsWith(QLatin1String("Fehler beim Erstellen der "))
                            || text.startsWith(QStringLiteral("Auftragsdatei konnte zur Bearbeitung nicht geöffnet werden!")))
                    << qPrintable(text);
                EXPECT_TRUE(text.endsWith(noSpace)) << qPrintable(text);
                // Not even a partial file may stand under the output's name, where it could be
                // taken for a finished one.
                EXPECT_FALSE(QFileInfo::exists(output)) << qPrintable(output);
                ++failures;
            }
        };
        // The last two digits come from the size, padded to two places: 0 gives 261217120000, 4096
        // gives 261217120096 and 16384 gives 261217120084. The rerun has 13 in place of the 12, so
        // its numbers differ from those of the first run.
        releaseAll(QStringLiteral("2612171200%1").arg(free % 100, 2, 10, QLatin1Char('0')));
        runRows(true);
        // Looks for files beginning with ".~" that a broken-off write left behind. Names with a
        // leading dot count as hidden, so without QDir::Hidden the list would be empty whatever
        // lay there.
        EXPECT_TRUE(QDir(disk.path()).entryList({QStringLiteral(".~*")}, QDir::Files | QDir::Hidden).isEmpty());
        store.makeRoom();
        disk.makeRoom();
        // The store loads with what it held and takes the next change.
        const os::Registry user(os::Hive::CurrentUser);
        EXPECT_TRUE(user.valueNames(output::kPdfWriterKey).contains(QStringLiteral("custom")));
        // Order files of failed rows may still be here. Left in place they would be read again
        // with the rerun's orders, and the queue would hold more than the 3 rows that runRows
        // expects.
        for (const QString& left : QDir(orders).entryList(QDir::Files))
            QFile::remove(orders + u'/' + left);
        releaseAll(QStringLiteral("2612171300%1").arg(free % 100, 2, 10, QLatin1Char('0')));
        runRows(false);
        // The rerun's PDF row has to have stored a file name that begins with this drawing's path,
        // which shows that the store accepts changes again. A missing value becomes an empty
        // string and fails the check.
        EXPECT_TRUE(user.stringValue(output::kPdfWriterKey, QStringLiteral("PDFFileName"))
                        .value_or(QString())
                        .startsWith(disk.path() + QStringLiteral("/Welle")));
    }
    EXPECT_GT(failures, 0);
}

// Each numbered row takes the first number free where it writes: beside the drawing, in
// the PDF folder only, or in both.
TEST_F(OfflineOutputsTest, TwoNumberedRowsOfOneDrawingMakeTwoFilesWhereverTheyAreWritten)
{
    // The digit in the order number decides where the PDF goes: 1 beside the drawing, 2 to the PDF
    // folder, 3 to both. The two flags say where the files must be and, when false, where none may
    // be.
    struct Case {
        const char* orderNo;
        bool beside;
        bool inPdfFolder;
    };
    const Case cases[] = {{"PDF1KVP", true, false}, {"PDF2KVP", false, true}, {"PDF3KVP", true, true}};
    const QString row = QStringLiteral("||(2)|Acrobat PDFWriter |DIN A4 |In Farbe|300 |Hochformat|1 |2 |");
    const QString drawing = QStringLiteral("||") + samples.partDrawing;
    const QFileInfo source(samples.partDrawing);
    // The part of the name that both rows share; only the number and the extension follow. For a
    // drawing X the two files are X@300DPI_Color#01.pdf and X@300DPI_Color#02.pdf.
    const QString name = source.completeBaseName() + QStringLiteral("@300DPI_Color#0");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orderNo);
        const QString pdfFolder = rootPath(QStringLiteral("PDF-Ordner/") + QString::fromLatin1(c.orderNo));
        ASSERT_TRUE(QDir().mkpath(pdfFolder));
        const QString folderLine = QStringLiteral("||") + pdfFolder;
        const QString file = QString::fromLatin1(c.orderNo) + QStringLiteral("261217120000.kvp");
        // The same row, drawing and folder twice in one order. With nothing to tell the rows
        // apart, only the number can keep the second from writing over the first.
        release(file, {QStringLiteral("PC12/anna/Werkstatt/KVP/Inhaus/0"), row, drawing, folderLine, row, drawing,
                       folderLine});
        std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
        offline::QueueReading reading{*queue};
        ASSERT_TRUE(offline::ReadOfflineOrders(reading, orders));
        ASSERT_EQ(queue->recordCount(), 2);

        RoutineSources routines(connection, ui, QStringLiteral("Acrobat PDFWriter"));
        offline::CurrentOrder order;
        offline::OrderRowRun run{*queue, order, routines.draft, orders, [] { return false; }, [](const QString&) {}, {}};
        run.documents = &connection;
        run.outputs = offline::StandardRowOutputs(routines.outputs, *queue);
        // The rows have to run one after the other: the second finds number 1 taken only because
        // the first has already placed its file.
        for (int n = 0; n < 2; ++n) {
            offline::OrderRowKind rowKind = offline::OrderRowKind::PlotOrPdf;
            const QString path = offline::TakeNextOrderRow(*queue, order, rowKind);
            ASSERT_EQ(offline::ExecuteOrderRow(run, path, rowKind), offline::RowOutcome::Done);
        }
        // Checks both folders for both numbers, absence included. For PDF2KVP, files 1 and 2 must
        // be in the PDF folder and neither may be beside the drawing.
        for (const QString& folder : {source.absolutePath(), pdfFolder}) {
            const bool expected = folder == pdfFolder ? c.inPdfFolder : c.beside;
            for (const char* number : {"1", "2"}) {
                const QString made = folder + QLatin1Char('/') + name + QLatin1String(number) + QStringLiteral(".pdf");
                EXPECT_EQ(QFileInfo(made).isFile(), expected) << made.toStdString();
                // The drawing's folder is shared by all cases. If PDF1KVP's files stayed, PDF2KVP
                // would find files where it expects none, and PDF3KVP's rows would find numbers 1
                // and 2 taken.
                QFile::remove(made);
            }
        }
        QFile::remove(orders + QLatin1Char('/') + file);
    }
}

// A PDF row of a drawing that another program holds: a reader for the whole row (the CAD
// system showing it read-only elsewhere), or a writer for a moment (another Quandor's
// property batch, which keeps a file up to a quarter of a second). The row is done and its
// PDF stays; the additional document is entered in the file and the database, or, where
// the file stays held, in neither, and reported.
TEST_F(OfflineOutputsTest, APdfRowOfADrawingHeldElsewhereIsDoneAndFileAndDatabaseAgreeOnItsEntry)
{
    struct Case {
        const char* what;
        bool brief;
        int entries;
    };
    // Both cases print the same drawing, so their order matters. The reader case leaves no entry
    // behind; run after the brief writer, it could count the entry made there and miss its
    // expected 0.
    const Case cases[] = {{"reader", false, 0}, {"brief writer", true, 1}};
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case's order in an order directory of its own.
        orders = rootPath(QStringLiteral("Freigegeben%1").arg(++number));
        ASSERT_TRUE(QDir().mkpath(orders));
        release(QStringLiteral("PDF1KVP261217120000.kvp"),
                {QStringLiteral("PC12/anna/Werkstatt/KVP/Inhaus/0"),
                 QStringLiteral("||(2)|Acrobat PDFWriter |DIN A4 |In Farbe|300 |Hochformat|1 |2 |1 |"),
                 QStringLiteral("||") + samples.partDrawing, QStringLiteral("||") + samples.folder});
        std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
        offline::QueueReading reading{*queue};
        ASSERT_TRUE(offline::ReadOfflineOrders(reading, orders));
        ASSERT_EQ(queue->recordCount(), 1);

        RoutineSources routines(connection, ui, QStringLiteral("Acrobat PDFWriter"));
        offline::CurrentOrder order;
        offline::OrderRowRun run{*queue, order, routines.draft, orders, [] { return false; }, [](const QString&) {}, {}};
        run.documents = &connection;
        run.outputs = offline::StandardRowOutputs(routines.outputs, *queue);
        QStringList reports;
        run.ending.report = [&reports](const QString& text) { reports << text; };

        offline::OrderRowKind rowKind = offline::OrderRowKind::PlotOrPdf;
        const QString path = offline::TakeNextOrderRow(*queue, order, rowKind);
        const offline::PlotRowFields row = offline::PlotRowFieldsOf(*queue, offline::kDefaultZusDokuSeparator);
        const QString pdf = QFileInfo(path).absolutePath() + QLatin1Char('/') + row.FormatName;
        // Removes any earlier PDF of this name, so the file found after the run can only come from
        // this row.
        QFile::remove(pdf);
        // Just one of the two is filled per case. The hold starts after the order is read and the
        // row taken, so only the execution of the row meets it.
        std::optional<cad::LockedFile> reader;
        std::optional<BriefWriterHold> writer;
        if (c.brief)
            writer.emplace(samples.partDrawing);
        else
            reader.emplace(cad::LockedFile::open(samples.partDrawing, cad::LockedFile::Access::Read, QString()));
        const offline::RowOutcome outcome = offline::ExecuteOrderRow(run, path, rowKind);
        // A done row is gone from the queue, so the message is read only if a row is left. It
        // serves to explain a failed check.
        const QString left = queue->recordCount() > 0 ? queue->textAt(0, queue->fieldIndex(offline::kPlotMessageError)) : QString();
        if (writer) {
            EXPECT_TRUE(writer->finish());
        }
        // The reader has to let go before fileEntries loads the drawing and before the next case
        // lets a writer hold it.
        reader.reset();
        EXPECT_EQ(outcome, offline::RowOutcome::Done) << left.toStdString();
        if (outcome != offline::RowOutcome::Done)
            continue;
        EXPECT_EQ(queue->recordCount(), 0);
        EXPECT_TRUE(QFileInfo(pdf).isFile());
        EXPECT_EQ(fileEntries(path, pdf), c.entries);
        EXPECT_EQ(databaseEntries(path, pdf), c.entries);
        // Either the entry is made or its absence is reported, never both: 0 entries require 1
        // report, and 1 entry requires none.
        EXPECT_EQ(reports.size(), 1 - c.entries) << reports.join(u'|').toStdString();
        if (!reports.isEmpty()) {
            EXPECT_TRUE(reports.front().endsWith(
                QStringLiteral("/ Das Zusatzdokument konnte nicht in die Datei eingetragen werden.")))
                << reports.front().toStdString();
        }
    }
}

// Unattended rows whose document another program holds for a moment: the bill-of-materials
// row with its assembly, a sub-assembly or a part of it held, and the mail receiver row with
// its drawing held. Each waits for the hold to end and is done, its bill whole.
TEST_F(OfflineOutputsTest, UnattendedRowsWaitOutABriefWriterHoldOfTheirDocuments)
{
    // Finds a sample by the end of its path. The slash in the name searched for makes the whole
    // file name match, so "/Welle.par" does not find "XWelle.par". A name not found gives an empty
    // string, which the check at the start of each case stops.
    const auto sample = [](const QStringList& files, const QString& name) {
        const auto found = std::find_if(files.begin(), files.end(), [&](const QString& f) { return f.endsWith(name); });
        return found == files.end() ? QString() : *found;
    };
    const QStringList bill{QStringLiteral("PC12/anna/Werkstatt/KVP/Inhaus/0"),
                           QStringLiteral("||(1) |Auszugsart = Text/Stückliste/01 |1 |"),
                           QStringLiteral("||") + samples.topAssembly};
    // A mail order names its receiver in the third field of the header and goes straight on to the
    // document, with no row line between them.
    const QStringList mail{QStringLiteral("PC12/anna/Lieferant Nord/STEP/E-Mail/1"),
                           QStringLiteral("||") + samples.partDrawing};
    struct Case {
        const char* what;
        QString orderFile;
        QStringList lines;
        QString held;
    };
    const Case cases[] = {
        {"bill, assembly held", QStringLiteral("StckLstKVT261217120001.kvt"), bill, samples.topAssembly},
        {"bill, sub-assembly held", QStringLiteral("StckLstKVT261217120002.kvt"), bill,
         sample(samples.assemblies, QStringLiteral("/Antrieb_BG.asm"))},
        {"bill, part held", QStringLiteral("StckLstKVT261217120003.kvt"), bill,
         sample(samples.parts, QStringLiteral("/Welle.par"))},
        {"mail receiver, drawing held", QStringLiteral("E-MailM261217120004.kvt"), mail, samples.partDrawing},
    };
    // All cases release into the same directory and nothing is cleared between them. That works
    // because the file of a done order leaves the directory; one left over would make the queue
    // hold 2 rows where 1 is required.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.held.isEmpty());
        release(c.orderFile, c.lines);
        std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
        offline::QueueReading reading{*queue};
        ASSERT_TRUE(offline::ReadOfflineOrders(reading, orders));
        ASSERT_EQ(queue->recordCount(), 1);

        RoutineSources routines(connection, ui, QString());
        offline::CurrentOrder order;
        offline::OrderRowRun run{*queue, order, routines.draft, orders, [] { return false; }, [](const QString&) {}, {}};
        run.documents = &connection;
        run.outputs = offline::StandardRowOutputs(routines.outputs, *queue);
        offline::OrderRowKind rowKind = offline::OrderRowKind::PlotOrPdf;
        const QString path = offline::TakeNextOrderRow(*queue, order, rowKind);
        ASSERT_FALSE(path.isEmpty());

        // The hold starts right before the row runs, after reading and taking are over, so it is
        // the routine itself that has to wait.
        BriefWriterHold hold(c.held);
        const offline::RowOutcome outcome = offline::ExecuteOrderRow(run, path, rowKind);
        const bool waited = hold.finish();
        const QString left =
            queue->recordCount() > 0 ? queue->textAt(0, queue->fieldIndex(offline::kPlotMessageError)) : QString();
        EXPECT_EQ(outcome, offline::RowOutcome::Done) << left.toStdString();
        EXPECT_EQ(queue->recordCount(), 0);
        EXPECT_TRUE(waited);
        // Done alone would not reveal a bill with gaps, so each item is checked for the "fehlt"
        // that would stand in its DokuBez.
        for (const records::BomItem& item : routines.bill.BomItems)
            EXPECT_NE(item.DokuBez.toStdString(), "fehlt") << item.Dateiname.toStdString();
    }
}

// The row step with the real routines over the demo's released orders (a PDF order of a
// drawing, a bill-of-materials order of the assembly) and a mail order's receiver row.
TEST_F(OfflineOutputsTest, TheDemosReleasedOrdersAndAMailRowRunThroughTheRowStep)
{
    const QString demoOrders = rootPath(QStringLiteral("Demo/Auftraege"));
    const QString mailOrder = QStringLiteral("E-MailM261217120000");
    release(mailOrder + QStringLiteral(".kvt"),
            {QStringLiteral("PC12/anna/Lieferant Nord/STEP/E-Mail/1"), QStringLiteral("||") + samples.partDrawing});
    std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
    offline::QueueReading reading{*queue};
    // Both readings add to the same queue: two rows from the demo's orders and one from the mail
    // order make the 3.
    ASSERT_TRUE(offline::ReadOfflineOrders(reading, demoOrders));
    ASSERT_TRUE(offline::ReadOfflineOrders(reading, orders));
    ASSERT_EQ(queue->recordCount(), 3);

    RoutineSources routines(connection, ui, QString());
    offline::CurrentOrder order;
    offline::OrderRowRun run{*queue, order, routines.draft, QString(), [] { return false; }, [](const QString&) {}, {}};
    run.documents = &connection;
    run.outputs = offline::StandardRowOutputs(routines.outputs, *queue);

    QList<offline::OrderRowKind> kinds;
    for (int row = 0; row < 3; ++row) {
        offline::OrderRowKind rowKind = offline::OrderRowKind::PlotOrPdf;
        const QString path = offline::TakeNextOrderRow(*queue, order, rowKind);
        ASSERT_FALSE(path.isEmpty());
        // The rows come from two directories, so the run has to be pointed at the right one before
        // each execution. TakeNextOrderRow sets CurrentOrderNo, which is why this cannot move
        // ahead of it.
        run.orderDirectory = order.CurrentOrderNo == mailOrder ? orders : demoOrders;
        kinds << rowKind;
        // The streamed text is evaluated only if the check fails, when the row and its message are
        // still in the queue. That is why no check of the record count is needed here.
        EXPECT_EQ(offline::ExecuteOrderRow(run, path, rowKind), offline::RowOutcome::Done)
            << queue->textAt(0, queue->fieldIndex(offline::kPlotMessageError)).toStdString();
    }
    EXPECT_EQ(queue->recordCount(), 0);
    // The order in which the rows are taken is left open. Sorting goes by the values of the
    // enumeration, so the expected list has to follow their order and not the order of the runs.
    std::sort(kinds.begin(), kinds.end());
    EXPECT_EQ(kinds, (QList<offline::OrderRowKind>{offline::OrderRowKind::PlotOrPdf, offline::OrderRowKind::MailReceiver,
                                                   offline::OrderRowKind::Bom}));
    EXPECT_TRUE(QDir(demoOrders).entryList({QStringLiteral("*.kvp"), QStringLiteral("*.kvt")}, QDir::Files).isEmpty());
    // Done orders are kept under computer and login name. The demo's orders belong to the user
    // running the test, the mail order to PC12/anna as its header says.
    const QString demoUser = demoOrders + QLatin1Char('/') + os::computerName() + QLatin1Char('/') + os::loginName();
    for (const QString& name : QDir(demoUser).entryList({QStringLiteral("PDF1KVP*"), QStringLiteral("StckLstKVT*")})) {
        QFile protocol(demoUser + QLatin1Char('/') + name);
        ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
        // The last field of the header line has to read 1 once the order is done; the Inhaus
        // orders released in the other tests start with 0 there. trimmed takes off the line end,
        // which would otherwise hide the match.
        EXPECT_TRUE(protocol.readLine().trimmed().endsWith("/1")) << name.toStdString();
    }
    // fileEntries cannot be used here: a mail row's property is named after the receiver, without
    // the ZusDoku_ prefix. Its value is the path of the order's text file, which ends in
    // /PC12/anna/E-MailM261217120000.txt.
    cad::DocumentFile file = cad::DocumentFile::load(samples.partDrawing);
    cad::PropertySet& custom = file.properties().item(QStringLiteral("Custom"));
    bool entered = false;
    for (int i = 0; i < custom.count(); ++i)
        entered |= custom.item(i).name() == QLatin1String("Lieferant Nord") &&
                   custom.item(i).value().toString() == orders + QStringLiteral("/PC12/anna/") + mailOrder + ".txt";
    EXPECT_TRUE(entered);
}

}  // namespace
