/*
 * Drives the protocol and the event boxes through dbimport's functions and compares the bytes
 * written, the boxes shown and the flags left in the shared EventLog. The fixture fixes the clock
 * and describes one file in the log, so that an event's entry comes out the same in every run. The
 * expected heads come from one test data file, whose leading part is the short head. Answers are
 * queued before the call that shows the box.
 */
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/import/ReportEvent.h"

#include "platform/runtime/Clock.h"
#include "platform/runtime/Error.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>

#include <optional>

namespace {

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened yields a marker instead of an empty array, so that a missing
    // protocol cannot pass for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class EventProtocolTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        // This time ends up in the "Datum:" line of kEventBlock; both have to be changed together.
        runtime::Clock::set(QDateTime(QDate(2004, 12, 16), QTime(14, 35, 12)));
        log.ui = &ui;
        log.PrioDocumentsFolder = root();
        log.CurrentFullName = QStringLiteral("/cad/Welle.par");
        log.DokuBez = QStringLiteral("Welle");
        log.RevBez = QStringLiteral("A");
        log.FileEntryOk = true;
    }
    void TearDown() override
    {
        // The clock is set globally, so it is reset here or the fixed time would carry over into
        // later tests.
        runtime::Clock::reset();
        KelvanaTest::TearDown();
    }

    QByteArray protocol() const { return contentOf(rootPath(QStringLiteral("Quandor_Protokoll.txt"))); }
    // The protocol after its head (the test opens it with the short head).
    QByteArray afterShortHead() const { return protocol().mid(shortHeadSize()); }
    static qsizetype shortHeadSize()
    {
        // Three line ends stand before "EREIGNIS" in the full head. The short head includes the
        // first two, which are the 4 bytes added to the position found; the third already belongs
        // to the legend.
        return contentOf(QStringLiteral(QUANDOR_IMPORT_TESTDATA "/ProtocolHead.txt")).indexOf("\r\n\r\n\r\nEREIGNIS") + 4;
    }

    EventLog log;
};

// The entry as Windows-1252 bytes, with ö as the single byte F6. The literal is split after that
// escape because a hex escape takes in every hex digit that follows, and the two letters f would
// become part of it.
const QByteArray kEventBlock = "Ereignis: 60\r\nDie Datei konnte nicht ge\xf6" "ffnet werden.\r\n\r\nWelle\r\nA\r\n"
                               "Pfad- und Dateiname\r\n/cad/Welle.par\r\nDatum: 16.12.2004 14:35:12\r\n\r\n";
const QString kMessage = QStringLiteral("Die Datei konnte nicht geöffnet werden.");

TEST_F(EventProtocolTest, FullHeadMatchesTheLayoutByteForByte)
{
    ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Full));
    EXPECT_EQ(log.EventProtocolPath, rootPath(QStringLiteral("Quandor_Protokoll.txt")));
    EXPECT_EQ(protocol(), contentOf(QStringLiteral(QUANDOR_IMPORT_TESTDATA "/ProtocolHead.txt")));
}

TEST_F(EventProtocolTest, OneHeadPerProgramRunAndAFreshFileAfterClosing)
{
    {
        // The inner block destroys the QFile, which closes it and writes out its buffer before the
        // protocol is opened on the same path.
        QFile old(rootPath(QStringLiteral("Quandor_Protokoll.txt")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the previous run's protocol\r\n");
    }
    ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short));
    const QByteArray shortHead = protocol();
    EXPECT_EQ(shortHead, contentOf(QStringLiteral(QUANDOR_IMPORT_TESTDATA "/ProtocolHead.txt")).left(shortHeadSize()));

    // The protocol is already open, so this call succeeds without writing: the Full head asked for
    // does not appear, and the entry follows directly after the short head.
    ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Full));
    dbimport::writeFailureEntry(log, QStringLiteral("Zweiter Lauf"));
    EXPECT_EQ(protocol(), shortHead + "Zweiter Lauf\r\n\r\n");

    dbimport::CloseEventProtocol(log);
    // Written between closing and opening, this text must not turn up in the new file, which holds
    // the head alone.
    dbimport::writeFailureEntry(log, QStringLiteral("lost while closed"));
    ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short));
    EXPECT_EQ(protocol(), shortHead);
}

TEST_F(EventProtocolTest, ReportsInBothModesWithTheirAnswerLines)
{
    // One report and what it must leave behind: the bytes after the event block, and whether the
    // run is asked to pause. No answer means that no box may appear.
    struct Case {
        int16_t mode;
        std::optional<ui::Answer> answer;
        QByteArray after;
        bool pauses;
    };
    const Case cases[] = {
        {1, ui::Answer::Ok, "\r\n", false},
        {1, ui::Answer::Cancel, "Antwort war 'Abbrechen'\r\n\r\n\r\n\r\n", true},
        {2, std::nullopt, "\r\n\r\n", false},
    };
    for (const Case& c : cases) {
        // Closing first makes the next opening empty the file, so that each case compares only its
        // own entry.
        dbimport::CloseEventProtocol(log);
        ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short));
        log.EventMode = c.mode;
        // The previous case left both flags changed, for example FileEntryOk false after Cancel,
        // so they are set back before each report.
        log.EventLoggedForFile = false;
        log.FileEntryOk = true;
        if (c.answer)
            ui.queueAnswer(*c.answer);
        dbimport::ReportEvent(log, kMessage, QStringLiteral("60"));
        if (c.answer) {
            EXPECT_TRUE(boxShown(QStringLiteral("Ereignis60"),
                                 QStringLiteral("/cad/Welle.par\r\nDokumentname: Welle\r\nRevision:            A\r\n\r\n") +
                                     kMessage +
                                     QStringLiteral("\r\n\r\nSiehe Ereignisprotokoll !\r\n\r\nVorgang fortsetzen  = OK\r\n"
                                                    "Vorgang beenden   = Abbrechen")));
        }
        EXPECT_EQ(afterShortHead(), kEventBlock + c.after) << c.mode;
        EXPECT_TRUE(log.EventLoggedForFile);
        // Cancel both refuses the file and asks for the pause, while Ok and the mode without a box
        // leave FileEntryOk true.
        EXPECT_EQ(log.FileEntryOk, !c.pauses);
        EXPECT_EQ(dbimport::takeRunAbortRequest(log), c.pauses);
        // Taking the request also clears it, so the flag is false here even after the Cancel case.
        EXPECT_FALSE(log.RunAbortRequested);
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(EventProtocolTest, CancelThenOkWithinOneFileStillPauses)
{
    ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short));
    ui.queueAnswer(ui::Answer::Cancel);
    ui.queueAnswer(ui::Answer::Ok);
    dbimport::ReportEvent(log, kMessage, QStringLiteral("60"));
    // The fourth argument appears in the box as a block of its own under "Bereits eingetragen:",
    // between the message and the reference to the protocol.
    dbimport::ReportEvent(log, QStringLiteral("Zweites Ereignis"), QStringLiteral("21"), QStringLiteral("Welle A"));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Ereignis60"), kMessage));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Ereignis21"),
                                   QStringLiteral("Zweites Ereignis\r\n\r\nBereits eingetragen:\r\nWelle A\r\n\r\nSiehe")));
    // The later Ok does not withdraw the pause that the earlier Cancel asked for. The first call
    // hands the request over, so the second finds none.
    EXPECT_TRUE(dbimport::takeRunAbortRequest(log));
    EXPECT_FALSE(dbimport::takeRunAbortRequest(log));
}

TEST_F(EventProtocolTest, AFailedWriteIsReportedAndEndsInTheModuleErrorBox)
{
    QList<int> errorBoxes;
    log.ShowModuleErrorBox = [&](const runtime::Error& error) { errorBoxes.append(error.number()); };
    // The protocol was not opened in this test, so the write fails. Two answers are needed: one
    // for the box about the failed write and one for the event's own box.
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    dbimport::ReportEvent(log, kMessage, QStringLiteral("60"));
    EXPECT_TRUE(boxShown(QStringLiteral("Ereignisprotokoll"), QStringLiteral("Fehler beim Schreiben des Ereignisprotokolls.")));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Ereignis60"), kMessage));
    EXPECT_EQ(errorBoxes, QList<int>{57});

    log.EventMode = 2;
    // In mode 2 the same failure shows neither of the two boxes and no answer is queued, yet the
    // module error box is still called with error 57.
    dbimport::ReportEvent(log, kMessage, QStringLiteral("60"));
    EXPECT_EQ(errorBoxes, (QList<int>{57, 57}));
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
