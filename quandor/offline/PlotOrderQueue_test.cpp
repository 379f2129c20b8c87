/*
 * Runs the order reading against real files in a test folder: each test writes order files of
 * Windows-1252 lines, scans the folder into a queue and compares the queue's columns, the reports
 * or the files left behind. The fixture holds the queue, the Escape poll and the mail flag, and
 * its scan() hands them to ReadOfflineOrders through a fresh QueueReading. Tests that need a
 * report, an executor or leases fill a QueueReading themselves. Several tests scan more than once
 * into the same queue, since what an earlier scan queued or renamed decides what a later one
 * reads.
 */
#include "quandor/offline/OrderClaim.h"
#include "quandor/offline/PlotOrderQueue.h"

#include "common/orders/OrderClaims.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/os/FileLease.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/SharedFolders.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>

namespace {

// GoogleTest builds a new fixture for each test, so the queue, the poll and the flag start afresh
// there; within one test they carry over from scan to scan.
class PlotOrderQueueTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        folder = rootPath(QStringLiteral("O"));
        parts = rootPath(QStringLiteral("Teile"));
        QDir().mkpath(folder);
        QDir().mkpath(parts);
        // Both documents are empty files: the tests need them to exist beside the outputs whose
        // names are derived, not to hold anything.
        touch(parts + QStringLiteral("/Welle.dft"));
        touch(parts + QStringLiteral("/Welle.asm"));
    }
    // WriteOnly truncates, so a file already there is emptied; the temporary QFile closes it at
    // the end of the statement.
    static void touch(const QString& path) { QFile(path).open(QIODevice::WriteOnly); }
    // A file that can't be opened reads as empty, so a comparison with content read earlier also
    // notices that the file has gone.
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // An ASSERT may only stand in a function returning void and leaves just this helper: a test
    // goes on after a failed write and then fails on its own expectations.
    void write(const QString& name, const QStringList& lines)
    {
        QFile file(folder + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Order files are Windows-1252 with CRLF line ends; value() relies on each character of
        // the line having a code there, as the umlaut of "Stückliste" has.
        for (const QString& line : lines)
            file.write(os::toWindows1252(line).value() + "\r\n");
    }
    // A data line of a plot-type file (eight fields and the storage place).
    static QString plotLine(const QString& option, const QString& colour, const QString& resolution,
                            const QString& rank = QStringLiteral("2"))
    {
        // The four texts are put in by one arg() call, so a percent sign inside one of them is not
        // taken for a placeholder. The blanks before the bars and the decimal comma of "0,5"
        // belong to the input: the reader has to trim the first and read the second as 0.5.
        return QStringLiteral("||%1|Acrobat PDFWriter |DIN A4 |%2|%3 |Hochformat|0,5 |%4 |1 |")
            .arg(option, colour, resolution, rank);
    }
    QString welle() const { return QStringLiteral("||") + parts + QStringLiteral("/Welle.dft"); }
    QStringList column(const QString& field)
    {
        QStringList values;
        for (int i = 0; i < queue->recordCount(); ++i)
            values << queue->textAt(i, queue->fieldIndex(field));
        return values;
    }
    bool scan()
    {
        // The reading refers to the fixture's queue and doesn't copy it, so rows of earlier scans
        // are still there and their orders count as queued.
        offline::QueueReading reading{*queue};
        reading.escapePressed = escape;
        const bool added = offline::ReadOfflineOrders(reading, folder);
        // The reading ends with this call, so its mail flag is copied out; a scan without a mail
        // order sets the fixture's flag back to false.
        mailRead = reading.mailOrderRead;
        return added;
    }

    std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
    std::function<bool()> escape = [] { return false; };
    bool mailRead = false;
    QString folder, parts;
};

TEST_F(PlotOrderQueueTest, AnEmptyFolderAddsNothing)
{
    EXPECT_FALSE(scan());
    EXPECT_EQ(queue->recordCount(), 0);
}

TEST_F(PlotOrderQueueTest, EachKindOfFileGivesItsRows)
{
    struct Case {
        QString name;
        QStringList lines;
        // An empty list means that the file must add no row and the scan must return false.
        QStringList expected;  // "PlotDateiname|FormatName|Printer|PDFfilename|PlotStatus|Rank"
    };
    // The last part of the header is the status. "0" lets a file be read, while the first two
    // cases, with "1" and "9", add nothing although their rows are well formed. The mail order is
    // read with status "1".
    const QString header0 = QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0");
    // A folder line ends up in PDFfilename for PDF2 and PDF3 but not for PDF1 and TIFF2. In the
    // PDF2 file only the second row has one, so the first row's PDFfilename stays empty. Both rows
    // get "#01", because "Color" and "Mono" already make their names differ. The CATIA row shows
    // that a row without a derivable name is still queued open. Of the mail files, the missing
    // fehlt.par gives a failed row and Welle.cfg gives none. The last case has ".." as its
    // computer, which is no single path component.
    const QList<Case> cases{
        {QStringLiteral("PlotKVP060315143022.kvp"), {QStringLiteral("PC12/anna/x/KVP/Inhaus/1"), plotLine("(2)", "In Farbe", "300"), welle()}, {}},
        {QStringLiteral("PlotKVP060315143023.kvp"), {QStringLiteral("PC12/anna/x/KVP/Inhaus/9"), plotLine("(2)", "In Farbe", "300"), welle()}, {}},
        {QStringLiteral("PDF2KVP060315143022.kvp"),
         {header0, plotLine("(2)", "In Farbe", "300"), welle(), QStringLiteral("|     |     |"),
          plotLine("(2)", "Schwarz", "300"), welle(), QStringLiteral("||") + parts},
         {QStringLiteral("Welle.dft|Welle@300DPI_Color#01.pdf|Acrobat PDFWriter||Offen|2"),
          QStringLiteral("Welle.dft|Welle@300DPI_Mono#01.pdf|Acrobat PDFWriter|") + parts
              + QStringLiteral("/Welle@300DPI_Mono#01.pdf|Offen|2")}},
        {QStringLiteral("PDF3KVP060315143022.kvp"),
         {header0, plotLine("(2)", "In Farbe", "300"), welle(), QStringLiteral("||") + parts},
         {QStringLiteral("Welle.dft|Welle@300DPI_Color#01.pdf|Acrobat PDFWriter|") + parts
          + QStringLiteral("/Welle@300DPI_Color#01.pdf|Offen|2")}},
        {QStringLiteral("PDF1KVP060315143022.kvp"),
         {header0, plotLine("(2)", "Schwarz", "150"), welle(), QStringLiteral("||") + parts},
         {QStringLiteral("Welle.dft|Welle@150DPI_Mono#01.pdf|Acrobat PDFWriter||Offen|2")}},
        {QStringLiteral("TIFF2KVP060315143022.kvp"),
         {header0, plotLine("(2)", "Schwarz", "300", "3"), welle(), QStringLiteral("||") + parts},
         {QStringLiteral("Welle.dft||Acrobat PDFWriter||Offen|3")}},
        {QStringLiteral("TIF_KVT060315143022.kvt"),
         {header0, QStringLiteral("||(2) |Punkte pro Zoll = 200 |4 |"), welle()},
         {QStringLiteral("Welle.dft|Welle@200DPI_1-Bit#01.tif|Punkte pro Zoll = 200||Offen|4")}},
        {QStringLiteral("ExpoKVT060315143022.kvt"),
         {header0, QStringLiteral("||(2) |Export-Format = STEP |5 |"), QStringLiteral("||") + parts + QStringLiteral("/Welle.asm"),
          QStringLiteral("||(2) |Export-Format = CATIA |5 |"), QStringLiteral("||") + parts + QStringLiteral("/Welle.asm")},
         {QStringLiteral("Welle.asm|Welle.stp|Export-Format = STEP||Offen|5"),
          QStringLiteral("Welle.asm||Export-Format = CATIA||Offen|5")}},
        {QStringLiteral("StckLstKVT060315143022.kvt"),
         {header0, QStringLiteral("||(1) |Stückliste TEXT/Fertigung |1 |"), QStringLiteral("||") + parts + QStringLiteral("/Welle.asm"),
          QStringLiteral("||(2) |Stückliste Excel/Einkauf |1 |"), QStringLiteral("||") + parts + QStringLiteral("/Welle.asm")},
         {QStringLiteral("Welle.asm|Welle@Fertigung.txt|Stückliste TEXT/Fertigung||Offen|1"),
          QStringLiteral("Welle.asm|Welle@Einkauf#01.xlsx|Stückliste Excel/Einkauf||Offen|1")}},
        {QStringLiteral("E-MailM060315143022.kvt"),
         {QStringLiteral("PC12/anna/Kunde A/STEP/E-Mail/1"), welle() + QStringLiteral("<stp>"),
          QStringLiteral("||") + parts + QStringLiteral("/Welle.cfg"), QStringLiteral("||") + parts + QStringLiteral("/fehlt.par")},
         {QStringLiteral("Kunde A|Welle.dft|Versendet als STEP||Offen|1"),
          QStringLiteral("Kunde A|fehlt.par|Versendet als STEP||Fehler|1")}},
        {QStringLiteral("PlotKVP060315143024.kvp"), {QStringLiteral("../anna/x/KVP/Inhaus/0"), plotLine("(2)", "In Farbe", "300"), welle()}, {}},
    };
    for (const Case& c : cases) {
        // Queue and folder are both renewed for each case, otherwise the file of the case before
        // would be scanned again and its rows counted here.
        queue = offline::CreatePlotOrderRecordset();
        os::removeUnder(folder, root());
        QDir().mkpath(folder);
        write(c.name, c.lines);
        // Taken before the scan and compared after it: reading an order into the queue must leave
        // its released file byte for byte as it was.
        const QByteArray before = read(folder + QLatin1Char('/') + c.name);
        EXPECT_EQ(scan(), !c.expected.isEmpty()) << c.name.toStdString();
        QStringList rows;
        for (int i = 0; i < queue->recordCount(); ++i)
            rows << QStringList{column(offline::kPlotDateiname)[i], column(offline::kFormatName)[i],
                                column(offline::kPrinter)[i], column(offline::kPDFfilename)[i],
                                column(offline::kPlotStatus)[i], column(offline::kRank)[i]}
                        .join(QLatin1Char('|'));
        EXPECT_EQ(rows, c.expected) << c.name.toStdString();
        EXPECT_EQ(read(folder + QLatin1Char('/') + c.name), before);
        EXPECT_EQ(mailRead, c.name.startsWith(QLatin1String("E-MailM")));
    }
}

TEST_F(PlotOrderQueueTest, PlotRowsKeepTheirFieldsAndHiddenNamingValues)
{
    write(QStringLiteral("PDF3KVP060315143022.kvp"),
          {QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0"), plotLine("(1)", "In Farbe", "300"), welle(),
           QStringLiteral("||") + parts});
    // The output's name is already in use when the order is read. Option "(1)" keeps "Welle.pdf"
    // all the same, without a number, and the existing file must survive the reading.
    touch(parts + QStringLiteral("/Welle.pdf"));
    ASSERT_TRUE(scan());
    queue->moveFirst();
    EXPECT_EQ((*queue)[offline::kFormatName].text(), QStringLiteral("Welle.pdf"));
    EXPECT_TRUE(QFileInfo::exists(parts + QStringLiteral("/Welle.pdf")));
    EXPECT_EQ((*queue)[offline::kPlotscale].number(), 0.5);
    EXPECT_EQ((*queue)[offline::kPaperSize].text(), QStringLiteral("DIN A4"));
    // The resolution of the plot line lands in NumCopies, so "300" here is the third argument of
    // plotLine and no count of copies.
    EXPECT_EQ((*queue)[offline::kNumCopies].text(), QStringLiteral("300"));
    EXPECT_EQ((*queue)[offline::kNamingOption].text(), QStringLiteral("(1)"));
    EXPECT_EQ((*queue)[offline::kPdfFolder].text(), parts);
    EXPECT_EQ((*queue)[offline::kPlotRechner].text(), QStringLiteral("PC12"));
    EXPECT_EQ((*queue)[offline::kPlotOrderNo].text(), QStringLiteral("PDF3KVP060315143022"));
    EXPECT_EQ((*queue)[offline::kPlotMessageError].text(), offline::kNotExecutedText);
}

TEST_F(PlotOrderQueueTest, AQueuedNumberIsNotReadAgainAndEscapeStopsBeforeTheNextFile)
{
    const QStringList pdf{QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0"), plotLine("(2)", "In Farbe", "300"), welle()};
    write(QStringLiteral("PDF1KVP060315143022.kvp"), pdf);
    ASSERT_TRUE(scan());
    // This file differs in case and ending, but its name without the ending is the order number
    // already queued, so it adds no row.
    write(QStringLiteral("pdf1kvp060315143022.kvt"), {pdf[0], QStringLiteral("||(2) |x = 1 |4 |"), welle()});
    EXPECT_FALSE(scan());
    EXPECT_EQ(queue->recordCount(), 1);
    EXPECT_TRUE(offline::IsOrderQueued(*queue, QStringLiteral("pdf1kvp060315143022")));
    EXPECT_FALSE(offline::IsOrderQueued(*queue, QStringLiteral("PDF1KVP060315143023")));
    // A search without a match leaves the queue after its last row, so a caller can't go on using
    // the current row after a false result.
    EXPECT_TRUE(queue->eof());
    write(QStringLiteral("PDF1KVP060315143023.kvp"), pdf);
    write(QStringLiteral("PDF1KVP060315143024.kvp"), pdf);
    int polls = 0;
    // Four files are in the folder, and Escape is asked before each, the two of the queued order
    // included. Polls 1 and 2 fall on those, poll 3 lets 023 be read, and poll 4 stops the scan
    // before 024. The scan still returns true for the row it added.
    escape = [&polls] { return ++polls > 3; };
    EXPECT_TRUE(scan());
    EXPECT_EQ(column(offline::kPlotOrderNo),
              (QStringList{QStringLiteral("PDF1KVP060315143022"), QStringLiteral("PDF1KVP060315143023")}));
}

TEST_F(PlotOrderQueueTest, ReleasedFilesAreKnownByTheirEndingInAnyCase)
{
    const QStringList pdf{QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0"), plotLine("(2)", "In Farbe", "300"), welle()};
    // The first two names are released files. The others carry a further ending, a wrong one, or
    // "kvp" without its dot.
    for (const QString& name : {QStringLiteral("PDF1KVP060315143022.KVP"), QStringLiteral("PDF1kvp060315143021.kvp"),
                                QStringLiteral("PDF1KVP060315143023.kvp.alt"), QStringLiteral("PDF1KVP060315143024.txt"),
                                QStringLiteral("PDF1KVP060315143025kvp")})
        write(name, pdf);
    // A folder may bear a released file's name; it must be neither read nor polled for.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("PDF1KVP060315143026.kvp")));
    int polls = 0;
    escape = [&polls] { return ++polls > 2; };
    EXPECT_TRUE(scan());
    // Compared by character code, "PDF1KVP…022" would come before "PDF1kvp…021", as capitals
    // precede small letters; ignoring case, 021 comes first.
    EXPECT_EQ(column(offline::kPlotOrderNo),
              (QStringList{QStringLiteral("PDF1kvp060315143021"), QStringLiteral("PDF1KVP060315143022")}))
        << "name order ignoring case";
    EXPECT_EQ(polls, 2) << "Escape is asked before released files only";
}

TEST_F(PlotOrderQueueTest, AFileFailingHalfWayKeepsTheRowsBefore)
{
    write(QStringLiteral("PDF1KVP060315143022.kvp"),
          {QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0"), plotLine("(2)", "In Farbe", "300"), welle(),
           plotLine("(2)", "In Farbe", "300", QStringLiteral("zwei")), welle(), plotLine("(2)", "In Farbe", "300"), welle()});
    EXPECT_TRUE(scan());
    EXPECT_EQ(queue->recordCount(), 1);
}

TEST_F(PlotOrderQueueTest, NumberedNamesTakeTheFirstFreeNumber)
{
    const QString document = parts + QStringLiteral("/Welle.dft");
    touch(parts + QStringLiteral("/Welle@300DPI_Color#01.pdf"));
    // "#01" is taken by the file just made, so the first free number is 2.
    EXPECT_EQ(offline::DeriveOutputFileName(QStringLiteral("PDF1KVP1"), document, QStringLiteral("(2)"),
                                            QStringLiteral("300"), QStringLiteral("In Farbe"), QStringLiteral("@")),
              QStringLiteral("Welle@300DPI_Color#02.pdf"));
    // The number is padded to two digits, as in the derived names. With "#01" to "#99" all in use
    // no number is left, and the name comes back empty instead of one that would overwrite a file.
    for (int n = 1; n <= 99; ++n)
        touch(parts + QStringLiteral("/Welle@200DPI_1-Bit#%1.tif").arg(n, 2, 10, QLatin1Char('0')));
    EXPECT_EQ(offline::DeriveOutputFileName(QStringLiteral("TIF_KVT1"), document, QStringLiteral("(2)"),
                                            QStringLiteral("Punkte pro Zoll = 200"), QString(), QStringLiteral("@")),
              QString());
    // The resolution is taken from behind the equals sign; a detail without one gives no name.
    EXPECT_EQ(offline::DeriveOutputFileName(QStringLiteral("TIF_KVT1"), document, QStringLiteral("(2)"),
                                            QStringLiteral("ohne Gleich"), QString(), QStringLiteral("@")),
              QString());
    EXPECT_EQ(offline::DeriveOutputFileName(QStringLiteral("PDF2KVP1"), rootPath(QStringLiteral("fehlt/Welle.dft")),
                                            QStringLiteral("(2)"), QStringLiteral("300"), QString(), QStringLiteral("@")),
              QString());
}

TEST_F(PlotOrderQueueTest, AFileTooLongToReadIsSetAsideAndNamedOnce)
{
    struct Case {
        const char* name;
        QByteArray tail;  // what follows a valid first row
    };
    // Each tail breaks one limit. 70 KiB in a single line exceeds the 64 KiB for a line but not
    // the 8 MiB for a file; 9 MiB of bare line ends exceed the file limit with lines that are all
    // empty.
    for (const Case& c : {Case{"PDF1KVP060315143022.kvp", QByteArray(70 * 1024, 'x')},
                          Case{"PDF1KVP060315143023.kvp", QByteArray(9 * 1024 * 1024, '\n')}}) {
        SCOPED_TRACE(c.name);
        write(QString::fromLatin1(c.name), {QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0"), plotLine("(2)", "In Farbe", "300"), welle()});
        {
            QFile file(folder + QLatin1Char('/') + QString::fromLatin1(c.name));
            ASSERT_TRUE(file.open(QIODevice::Append));
            file.write(c.tail);
        }
        QStringList reports;
        offline::QueueReading reading{*queue};
        reading.report = [&reports](const QString& text) { reports << text; };
        EXPECT_FALSE(offline::ReadOfflineOrders(reading, folder));
        // The first scan has renamed the file, so the second finds nothing to read, and the single
        // report below proves that it isn't named again.
        EXPECT_FALSE(offline::ReadOfflineOrders(reading, folder));
        // Unlike a file failing at a bad row, one that is too long leaves none of its rows, not
        // even the valid first one.
        EXPECT_EQ(queue->recordCount(), 0);
        ASSERT_EQ(reports.size(), 1);
        const QString aside = folder + QLatin1Char('/') + QString::fromLatin1(c.name) + offline::kSetAsideSuffix;
        EXPECT_TRUE(reports[0].contains(QString::fromLatin1(c.name)) && reports[0].contains(aside));
        EXPECT_TRUE(QFileInfo::exists(aside));
    }
}

TEST_F(PlotOrderQueueTest, ASetAsideNeverWritesThroughALinkPlantedUnderItsName)
{
    const QString name = QStringLiteral("PDF1KVP060315143022.kvp");
    write(name, {QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0"), QString(70 * 1024, QLatin1Char('x'))});
    // A dangling link into the executing user's home under the first set-aside name.
    QDir().mkpath(rootPath(QStringLiteral("home")));
    // The folder "home" exists and the link's target does not, so a write that followed the link
    // would create the target; its absence after the scan shows that none did.
    const QString planted = rootPath(QStringLiteral("home/.bashrc"));
    ASSERT_TRUE(QFile::link(planted, folder + QLatin1Char('/') + name + offline::kSetAsideSuffix));
    QStringList reports;
    offline::QueueReading reading{*queue};
    reading.report = [&reports](const QString& text) { reports << text; };
    EXPECT_FALSE(offline::ReadOfflineOrders(reading, folder));
    EXPECT_FALSE(QFileInfo::exists(planted));
    // exists() follows links and reports a dangling one as missing, so the link itself is checked
    // with isSymLink. Its name counts as taken, and the file goes to the next one, with "2"
    // appended.
    EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + name + offline::kSetAsideSuffix).isSymLink());
    const QString aside = folder + QLatin1Char('/') + name + offline::kSetAsideSuffix + QStringLiteral("2");
    EXPECT_TRUE(QFileInfo(aside).isFile());
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(aside));
}

TEST_F(PlotOrderQueueTest, ReleasedFilesThatAreLinksAreNeverRead)
{
    const QString outside = rootPath(QStringLiteral("draussen.kvp"));
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(os::toWindows1252(QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0")).value() + "\r\n");
        file.write(os::toWindows1252(plotLine("(2)", "In Farbe", "300")).value() + "\r\n" + os::toWindows1252(welle()).value() + "\r\n");
    }
    ASSERT_TRUE(QFile::link(outside, folder + QStringLiteral("/PDF1KVP060315143022.kvp")));
    offline::QueueReading reading{*queue};
    EXPECT_FALSE(offline::ReadOfflineOrders(reading, folder));
    EXPECT_EQ(queue->recordCount(), 0);
}

TEST_F(PlotOrderQueueTest, AClaimIsReadAgainOnceItsHolderHasEndedButNotWhileItsLeaseIsHeld)
{
    const QStringList lines{QStringLiteral("PC12/anna/Kunde A/KVP/Inhaus/0"), plotLine("(2)", "In Farbe", "300"), welle()};
    // Two claims of different holders: that of PC7, which reads here, has no lease on it, while
    // that of PC8 gets one below.
    write(orders::ClaimedName(QStringLiteral("PDF1KVP060315143022.kvp"), QStringLiteral("PC7")), lines);
    write(orders::ClaimedName(QStringLiteral("PDF1KVP060315143023.kvp"), QStringLiteral("PC8")), lines);
    // A claim taken up is read with its protocol, which tells what is done.
    ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/PC12/anna")));
    write(QStringLiteral("PC12/anna/PDF1KVP060315143022.txt"), lines);
    // Kept in a local to the end of the test, so that the claim of PC8 stays leased during all
    // three scans and never adds a row.
    const os::FileLease running =
        os::FileLease::take(os::OpenFolder::openRoot(folder), orders::ClaimedName(QStringLiteral("PDF1KVP060315143023.kvp"), QStringLiteral("PC8")));
    ASSERT_TRUE(running.held());
    offline::QueueReading reading{*queue};
    reading.executor = QStringLiteral("PC7");
    EXPECT_TRUE(offline::ReadOfflineOrders(reading, folder));
    ASSERT_EQ(queue->recordCount(), 1);
    // The row names the released file; the claim stands for it.
    EXPECT_EQ(queue->textAt(0, queue->fieldIndex(offline::kPlotOrderFilename)),
              folder + QStringLiteral("/PDF1KVP060315143022.kvp"));
    EXPECT_EQ(queue->textAt(0, queue->fieldIndex(offline::kPlotOrderNo)), QStringLiteral("PDF1KVP060315143022"));

    // This executor's own claim is its own to read, though a new descriptor sees its lease.
    const QString own = orders::ClaimedName(QStringLiteral("PDF1KVP060315143024.kvp"), QStringLiteral("PC7"));
    write(own, lines);
    write(QStringLiteral("PC12/anna/PDF1KVP060315143024.txt"), lines);
    offline::ClaimLeases leases;
    // The lease is taken on the claimed name but filed under the path of the released file, the
    // same path a queued row carries in PlotOrderFilename.
    leases.hold(folder + QStringLiteral("/PDF1KVP060315143024.kvp"), os::FileLease::take(os::OpenFolder::openRoot(folder), own));
    // Being the named executor is not enough while a lease is seen on the claim: without the
    // leases handed over, the reader can't tell its own from another's and passes the claim by.
    EXPECT_FALSE(offline::ReadOfflineOrders(reading, folder));
    reading.leases = &leases;
    EXPECT_TRUE(offline::ReadOfflineOrders(reading, folder));
    // The order 022 is still queued and isn't read twice, so the executor's own claim becomes the
    // second row.
    ASSERT_EQ(queue->recordCount(), 2);
    EXPECT_EQ(queue->textAt(1, queue->fieldIndex(offline::kPlotOrderNo)), QStringLiteral("PDF1KVP060315143024"));
}

}  // namespace
