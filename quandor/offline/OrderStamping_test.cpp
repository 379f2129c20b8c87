/*
 * Runs the order endings against real files in a temporary-style order folder and an in-memory
 * queue built row by row. Each test sets up rows and files, calls one ending, then checks three
 * traces: the protocol's bytes, whether the released file stands, was deleted or was set aside,
 * and which rows remain. Failures are provoked through a file size limit, a protocol without a
 * status digit, an oversized protocol and occupied set-aside names.
 */
#include "quandor/offline/OrderStamping.h"

#include "common/orders/FirstLine.h"
#include "platform/db/Recordset.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/ScopedFileSizeLimit.h"

#include <QDir>
#include <QFile>


namespace {

// Gives each test one released order with its protocol on disk and a queue without rows. The order
// from order(), the rows from addRow and the paths set in SetUp agree on computer, user and order
// number, so a test that changes one has to change the others.
class OrderStampingTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        directory = rootPath(QStringLiteral("O"));
        protocol = directory + QStringLiteral("/PC12/anna/PDF1KVP060315143022.txt");
        released = directory + QStringLiteral("/PDF1KVP060315143022.kvp");
        // The computer and user folders must exist before write, which creates a file but no
        // folders.
        QDir().mkpath(directory + QStringLiteral("/PC12/anna"));
        write(protocol, protocolText);
        write(released, "PC12/anna/x/KVP/Inhaus/0\r\n");
    }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        // A fatal assertion leaves only this helper, not the calling test. The file is closed, and
        // its bytes written out, when the helper returns.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray read(const QString& path)
    {
        QFile file(path);
        // A file that cannot be opened reads as empty, so tests check existence separately where
        // that matters.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void addRow(const QString& orderNo, const QString& state, const QString& message, const QString& path)
    {
        // The file name is built from the order number, so rows with the fixture's number point to
        // released, while other numbers name files that do not exist.
        queue->addNew();
        (*queue)[offline::kPlotRechner].setValue(QStringLiteral("PC12"));
        (*queue)[offline::kPlotAnwender].setValue(QStringLiteral("anna"));
        (*queue)[offline::kPlotOrderNo].setValue(orderNo);
        (*queue)[offline::kPlotOrderFilename].setValue(QString(directory + QLatin1Char('/') + orderNo + QStringLiteral(".kvp")));
        (*queue)[offline::kPlotStatus].setValue(state);
        (*queue)[offline::kPlotMessageError].setValue(message);
        (*queue)[offline::kPlotFilename].setValue(path);
        queue->update();
    }
    offline::CurrentOrder order() const
    {
        return {QStringLiteral("PC12"), QStringLiteral("anna"), QStringLiteral("PDF1KVP060315143022"), released};
    }
    QStringList orderNumbers()
    {
        QStringList numbers;
        for (int i = 0; i < queue->recordCount(); ++i)
            numbers << queue->textAt(i, queue->fieldIndex(offline::kPlotOrderNo));
        return numbers;
    }

    // The 0 ending the first line is the digit a stamp replaces, with 1 for done and 9 for faulty.
    const QByteArray protocolText = "PC12/anna/x/KVP/Inhaus/0\r\nP D F - A U F T R A G\r\n";
    const QDateTime now{QDate(2006, 3, 15), QTime(16, 0, 1)};
    std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
    QString directory, protocol, released;
    QStringList reports;
    // Sets only the executor and the report; heldBack, leases and stamped keep their defaults, so
    // nothing is held back unless a test sets it.
    offline::OrderEnding report{QStringLiteral("PC7"), [this](const QString& text) { reports << text; }};
};

TEST_F(OrderStampingTest, TheLastExecutedRowStampsTheOrderDoneAndDeletesTheReleasedFile)
{
    addRow(QStringLiteral("PDF1KVP060315143022"), offline::kStateOpen, offline::kNotExecutedText, QStringLiteral("/a.dft"));
    addRow(QStringLiteral("PDF1KVP060315143022"), offline::kStateOpen, offline::kNotExecutedText, QStringLiteral("/b.dft"));
    queue->moveFirst();
    ASSERT_TRUE(offline::RemoveCurrentRow(*queue));
    // One row of the order is still queued, so the call returns true without stamping, and the
    // released file must still be there.
    EXPECT_TRUE(offline::CompleteOrderIfLastRow(*queue, order(), directory, now, report));
    EXPECT_TRUE(QFileInfo::exists(released));
    queue->moveFirst();
    ASSERT_TRUE(offline::RemoveCurrentRow(*queue));
    EXPECT_TRUE(offline::CompleteOrderIfLastRow(*queue, order(), directory, now, report));
    EXPECT_FALSE(QFileInfo::exists(released));
    // The digit turns from 0 to 1 and the stamp is appended after an empty line. The text is
    // compared as Latin-1, where the umlaut takes one byte.
    EXPECT_EQ(read(protocol), QByteArray("PC12/anna/x/KVP/Inhaus/1\r\nP D F - A U F T R A G\r\n\r\n")
                                  + QStringLiteral("Statusänderung auf 'Erledigt' am: 15.03.06 16:00:01\r\n").toLatin1());
}

TEST_F(OrderStampingTest, TheOrderRemovedByTheUserListsItsRowsInTheGoldenProtocol)
{
    // The failed and the open row both belong in the faulty stamp, whereas the third row belongs
    // to another order and must survive.
    addRow(QStringLiteral("PDF1KVP060315143022"), offline::kStateFailed,
           QStringLiteral("/ Die Ausgabe auf den PDFWriter ergab einen Fehler."), QStringLiteral("/Teile/Welle.dft"));
    addRow(QStringLiteral("PDF1KVP060315143022"), offline::kStateOpen, offline::kNotExecutedText,
           QStringLiteral("/Teile/Flansch.dft"));
    addRow(QStringLiteral("PlotKVP060315143022"), offline::kStateOpen, offline::kNotExecutedText, QStringLiteral("/x.dft"));
    EXPECT_TRUE(offline::FinishOfflineOrder(*queue, order(), directory, now, report));
    EXPECT_FALSE(QFileInfo::exists(released));
    EXPECT_EQ(orderNumbers(), QStringList{QStringLiteral("PlotKVP060315143022")});
    // The whole protocol is compared byte for byte, so line ends, encoding and the sequence of the
    // rows count too.
    EXPECT_EQ(read(protocol), read(QStringLiteral(QUANDOR_OFFLINE_TESTDATA "/faulty_removed.txt")));
}

TEST_F(OrderStampingTest, FailedOrdersWithoutAnOpenRowAreFinishedAsFaulty)
{
    // Three orders, one for each outcome: failed plus locked is finished, failed plus open goes on
    // because of its open row, and locked alone has no failed row to finish it for.
    addRow(QStringLiteral("PDF1KVP060315143022"), offline::kStateFailed, QStringLiteral("kaputt"), QStringLiteral("/a.dft"));
    addRow(QStringLiteral("PDF1KVP060315143022"), offline::kStateLocked, offline::kNotExecutedText, QStringLiteral("/b.dft"));
    addRow(QStringLiteral("PlotKVP1"), offline::kStateFailed, QStringLiteral("kaputt"), QStringLiteral("/c.dft"));
    addRow(QStringLiteral("PlotKVP1"), offline::kStateOpen, offline::kNotExecutedText, QStringLiteral("/d.dft"));
    addRow(QStringLiteral("PlotKVP2"), offline::kStateLocked, offline::kNotExecutedText, QStringLiteral("/e.dft"));
    offline::RemoveFailedOrders(*queue, directory, now, report);
    EXPECT_EQ(orderNumbers(), (QStringList{QStringLiteral("PlotKVP1"), QStringLiteral("PlotKVP1"), QStringLiteral("PlotKVP2")}));
    // The queue is not empty, so it has to stand on its first row, counted from 1.
    EXPECT_EQ(queue->absolutePosition(), 1);
    EXPECT_FALSE(QFileInfo::exists(released));
    const QString text = QString::fromLatin1(read(protocol));
    EXPECT_TRUE(text.startsWith(QLatin1String("PC12/anna/x/KVP/Inhaus/9\r\n")));
    // Rows are listed in queue order as message, path and empty line; the locked row appears as
    // well, though only the other one failed.
    EXPECT_TRUE(text.endsWith(QLatin1String("Fehlerhafte Auftragszeilen:\r\nkaputt\r\n/a.dft\r\n\r\n")
                              + offline::kNotExecutedText + QLatin1String("\r\n/b.dft\r\n\r\n")));
}

TEST_F(OrderStampingTest, AMissingProtocolIsNoFailure)
{
    QFile::remove(protocol);
    addRow(QStringLiteral("PDF1KVP060315143022"), offline::kStateFailed, QStringLiteral("kaputt"), QStringLiteral("/a.dft"));
    // Without a protocol the stamp counts as made, so the file is deleted and the row removed as
    // usual.
    EXPECT_TRUE(offline::FinishOfflineOrder(*queue, order(), directory, now, report));
    EXPECT_FALSE(QFileInfo::exists(released));
    EXPECT_EQ(queue->recordCount(), 0);
}

TEST_F(OrderStampingTest, AProtocolThatCannotBeStampedTakesItsOrderOutOfTheQueueForGood)
{
    struct Case {
        const char* cause;
        QByteArray protocol;
        rlim_t fileLimit;
        bool finish;  // the faulty end instead of the last row's
        QString told;  // how the report ends its first line: the system's word for the failure
    };
    const QString aside = released + offline::kSetAsideSuffix;
    const QString tooBig = QStringLiteral(" konnte nicht gestempelt werden. (Die Datei ist zu groß)\r\n");
    // With 8 bytes allowed, the 26 bytes of the first line alone do not fit, so the system refuses
    // the write and its words appear in brackets. An empty first line has no digit to rewrite;
    // that is no system refusal, so the report's first line ends without a cause.
    for (const Case& c : {Case{"full disk", protocolText, 8, false, tooBig},
                          Case{"empty first line", "\r\nP D F\r\n", RLIM_INFINITY, false,
                               QStringLiteral(" konnte nicht gestempelt werden.\r\n")},
                          Case{"full disk, faulty end", protocolText, 8, true, tooBig}}) {
        SCOPED_TRACE(c.cause);
        write(protocol, c.protocol);
        write(released, "PC12/anna/x/KVP/Inhaus/0\r\n");
        // Frees the plain set-aside name for the next round; if it were still taken, the file
        // would get another name than the one checked below.
        QFile::remove(aside);
        reports.clear();
        // Only the faulty ending gets a row. Before CompleteOrderIfLastRow a queued row would mean
        // that the order goes on, and no stamp would be tried.
        if (c.finish)
            addRow(QStringLiteral("PDF1KVP060315143022"), offline::kStateFailed, QStringLiteral("kaputt"), QStringLiteral("/a.dft"));
        {
            // Confined to this block, because the files written for the next round are longer than
            // 8 bytes.
            const ScopedFileSizeLimit limit(c.fileLimit);
            EXPECT_TRUE(c.finish ? offline::FinishOfflineOrder(*queue, order(), directory, now, report)
                                 : offline::CompleteOrderIfLastRow(*queue, order(), directory, now, report));
        }
        // A failed stamp must leave the old protocol whole, not shortened or half written.
        EXPECT_EQ(read(protocol), c.protocol);
        EXPECT_FALSE(QFileInfo::exists(released));
        EXPECT_EQ(read(aside), "PC12/anna/x/KVP/Inhaus/0\r\n");
        EXPECT_EQ(queue->recordCount(), 0);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains(QStringLiteral("PDF1KVP060315143022")) && reports[0].contains(aside));
        EXPECT_TRUE(reports[0].contains(c.told)) << qPrintable(reports[0]);
        // The next scan of the order directory does not take it again.
        offline::QueueReading reading{*queue};
        EXPECT_FALSE(offline::ReadOfflineOrders(reading, directory));
    }
}

TEST_F(OrderStampingTest, AProtocolBeyondTheBoundIsSetAsideUnstampedWithoutReadingIt)
{
    struct Case {
        const char* cause;
        qint64 size;
    };
    const QString aside = released + offline::kSetAsideSuffix;
    // The sizes are one byte past the bound and 64 * 2^30 = 68719476736 bytes. The cast comes
    // before the shift because the result does not fit into 32 bits.
    for (const Case& c : {Case{"one byte over", orders::kMaxProtocolSize + 1}, Case{"64 GiB sparse", qint64(64) << 30}}) {
        SCOPED_TRACE(c.cause);
        // Writing the text again cuts the file back to its short form before the next size is set.
        write(protocol, protocolText);
        {
            QFile file(protocol);
            // ReadWrite keeps the contents, so the protocol still begins with a valid first line
            // and its size is the one thing wrong with it.
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            if (!file.resize(c.size))
                GTEST_SKIP() << "this file system keeps no file of this size";
        }
        write(released, "PC12/anna/x/KVP/Inhaus/0\r\n");
        QFile::remove(aside);
        reports.clear();
        EXPECT_TRUE(offline::CompleteOrderIfLastRow(*queue, order(), directory, now, report));
        // The size is checked instead of the contents, which would mean reading 64 GiB.
        EXPECT_EQ(QFileInfo(protocol).size(), c.size);
        EXPECT_FALSE(QFileInfo::exists(released));
        EXPECT_TRUE(QFileInfo::exists(aside));
        ASSERT_EQ(reports.size(), 1);
        EXPECT_TRUE(reports[0].contains(aside));
    }
}

TEST_F(OrderStampingTest, WhenEverySetAsideNameIsTakenTheOrderIsReportedAndHeldBackForTheRun)
{
    write(protocol, "\r\nP D F\r\n");  // an empty first line: the protocol cannot be stamped
    write(released + offline::kSetAsideSuffix, "alt");
    // Together with the plain suffix, the numbers 2 to 99 occupy 99 names, which leaves none free.
    for (int n = 2; n <= 99; ++n)
        write(released + offline::kSetAsideSuffix + QString::number(n), "alt");
    QSet<QString> heldBack;
    // The set is local to the test, so the pointer is good only until the test ends; the calls
    // below all come before that.
    report.heldBack = &heldBack;
    EXPECT_TRUE(offline::CompleteOrderIfLastRow(*queue, order(), directory, now, report));
    // The file stays under its released name, so only the entry in heldBack keeps the order out of
    // this run.
    EXPECT_EQ(read(released), "PC12/anna/x/KVP/Inhaus/0\r\n");
    EXPECT_EQ(heldBack, QSet<QString>{QStringLiteral("PDF1KVP060315143022")});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("PDF1KVP060315143022")) && reports[0].contains(released));

    // The faulty end of the same order goes on too, its rows gone.
    addRow(QStringLiteral("PDF1KVP060315143022"), offline::kStateFailed, QStringLiteral("kaputt"), QStringLiteral("/a.dft"));
    // The stamp and the setting aside fail again, but no deletion was tried, so the result is true
    // and the row is removed all the same.
    EXPECT_TRUE(offline::FinishOfflineOrder(*queue, order(), directory, now, report));
    EXPECT_EQ(queue->recordCount(), 0);
}

TEST_F(OrderStampingTest, HeaderFieldsThatLeaveTheOrderFolderNameNoProtocol)
{
    // Shows first that valid fields do give the path, so that the empty results below come from
    // the changed fields.
    EXPECT_EQ(offline::orderProtocolPath(directory, order()), protocol);
    // A step to the parent folder, a separator inside the user and an empty computer: each fails
    // as a single path component.
    for (const auto& [computer, user] : {std::pair{"..", "anna"}, {"PC12", "a/b"}, {"", "anna"}})
        EXPECT_TRUE(offline::orderProtocolPath(directory, {QString::fromUtf8(computer), QString::fromUtf8(user),
                                                           QStringLiteral("X1"), released})
                        .isEmpty());
}

TEST_F(OrderStampingTest, AFailedRowTakesItsMessage)
{
    addRow(QStringLiteral("PDF1KVP060315143022"), offline::kStateOpen, offline::kNotExecutedText, QStringLiteral("/a.dft"));
    // Relies on the row just added being the current one, as MarkRowFailed takes no position.
    EXPECT_TRUE(offline::MarkRowFailed(*queue, QStringLiteral("/ Die Datei 'a.pdf' wurde nicht erstellt.")));
    EXPECT_EQ((*queue)[offline::kPlotStatus].text(), offline::kStateFailed);
    EXPECT_EQ((*queue)[offline::kPlotMessageError].text(), QStringLiteral("/ Die Datei 'a.pdf' wurde nicht erstellt."));
}

}  // namespace
