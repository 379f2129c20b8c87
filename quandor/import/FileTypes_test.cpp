/*
 * Checks the classification with a table of paths and targets, and the change-time stamp against
 * rows in a test database. The first part starts from wrong flags and marker values, so that
 * anything not reset or wrongly overwritten shows up. The second part uses a fixed clock, an
 * EventLog and a count of module error boxes.
 */
#include "quandor/import/FileTypes.h"

#include "platform/runtime/Clock.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "testing/database/IniTest.h"

#include <QFile>

namespace {

using dbimport::SaveTable;

TEST(FileTypes, TableAndFlagsByExtensionAndTarget)
{
    // The counter index is not the type code less one: a weldment has code 6 but counts at index
    // 4. A refused drawing keeps code 2 and index 1, because only the table is refused. "/a/bpar"
    // passes as a part since the last three characters decide, with or without a dot.
    struct Case {
        const char* path;
        SaveTable target;
        bool allowed;
        const char* table;  // "-": left as the caller set it
        int docType;        // 99: left unchanged
        int counterIndex;   // -1: no flag
    };
    const Case cases[] = {
        {"/a/WELLE.PAR", SaveTable::Standard, true, "PartTabelle", 1, 0},
        {"/a/b.dft", SaveTable::Standard, true, "DraftTabelle", 2, 1},
        {"/a/b.asm", SaveTable::Standard, true, "AssembTabelle", 3, 2},
        {"/a/b.psm", SaveTable::Standard, true, "SheetMTabelle", 4, 3},
        {"/a/b.pwd", SaveTable::Standard, true, "WeldTabelle", 6, 4},
        {"/a/b.dft", SaveTable::Special1, false, "-", 2, 1},
        {"/a/b.dft", SaveTable::Special2, false, "-", 2, 1},
        {"/a/b.dft", SaveTable::Special3, true, "STbl3Tabelle", 2, 1},
        {"/a/b.asm", SaveTable::Special2, true, "STbl2Tabelle", 3, 2},
        {"/a/b.pwd", SaveTable::Special1, true, "STbl1Tabelle", 6, 4},
        {"/a/b.txt", SaveTable::Standard, false, "-", 99, -1},
        {"/a/bpar", SaveTable::Standard, true, "PartTabelle", 1, 0},
    };
    for (const Case& c : cases) {
        const QString path = QString::fromLatin1(c.path);
        QString table = QStringLiteral("-");
        // The stale weldment flag has to disappear. For "/a/b.txt" the counters stay at zero only
        // if it was cleared.
        dbimport::TypeFlags flags{.IsWeldment = true};
        int docType = 99;
        EXPECT_EQ(dbimport::TableOfExtension(path, c.target, table, flags, docType), c.allowed) << c.path;
        EXPECT_EQ(table, QString::fromLatin1(c.table)) << c.path;
        EXPECT_EQ(docType, c.docType) << c.path;
        worklist::TypeCounts counts{};
        dbimport::countFileType(flags, counts);
        worklist::TypeCounts expected{};
        if (c.counterIndex >= 0)
            expected[size_t(c.counterIndex)] = 1;
        EXPECT_EQ(counts, expected) << c.path;

        // Starts with another stale flag, so that SetFileTypeFlags is shown to clear it by itself
        // and to agree with TableOfExtension.
        dbimport::TypeFlags alone{.IsPart = true};
        int aloneType = 99;
        dbimport::SetFileTypeFlags(path, alone, aloneType);
        EXPECT_EQ(aloneType, c.docType) << c.path;
        EXPECT_EQ(alone.any(), c.counterIndex >= 0) << c.path;
    }
}

// Provides the log that a failed stamp reports into, and counts calls of the module error box
// instead of showing one.
class WriteChangeTimeTest : public IniTest {
protected:
    void SetUp() override
    {
        IniTest::SetUp();
        runtime::Clock::set(QDateTime(QDate(2026, 3, 2), QTime(10, 0, 0)));
        log.ui = &ui;
        log.PrioDocumentsFolder = root();
        log.ShowModuleErrorBox = [this](const runtime::Error&) { ++errorBoxes; };
    }
    void TearDown() override
    {
        runtime::Clock::reset();
        IniTest::TearDown();
    }
    void addWriteDbRows()
    {
        // The first row is spelled "Part" on purpose: the test stamps it with the word "PART", so
        // the row must be found whatever its letter case.
        for (const char* word : {"Part", "DRAFT", "ASSEMB", "SHEETM", "WELD"})
            addRow("!KV_Ini", "WriteDB", word, "01.01.26 08:00:00");
    }

    EventLog log;
    int errorBoxes = 0;
};

TEST_F(WriteChangeTimeTest, EachTypeWordStampsItsRowOneMinuteAhead)
{
    addWriteDbRows();
    dbimport::WriteChangeTime(connection, QStringLiteral("PART"), log);
    dbimport::WriteChangeTime(connection, QStringLiteral("WELD"), log);
    // With the clock at 10:00:00 the stamped rows read 10:01:00 and have a four-digit year. The
    // other rows keep the seeded two-digit form, which shows that they were not touched.
    EXPECT_EQ(groupRows("WriteDB").join(u'\n').toStdString(),
              "!KV_Ini|Part|02.03.2026 10:01:00|-\n!KV_Ini|DRAFT|01.01.26 08:00:00|-\n"
              "!KV_Ini|ASSEMB|01.01.26 08:00:00|-\n!KV_Ini|SHEETM|01.01.26 08:00:00|-\n"
              "!KV_Ini|WELD|02.03.2026 10:01:00|-");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(WriteChangeTimeTest, AFailureShowsItsBoxAlsoInLogOnlyMode)
{
    addWriteDbRows();
    log.EventMode = 2;
    ASSERT_TRUE(dbimport::OpenEventProtocol(log, dbimport::ProtocolHead::Short));
    // The closed connection makes the stamp fail. Mode 2 otherwise logs without a box, so the one
    // queued answer is for the box this failure shows regardless.
    connection.close();
    ui.queueAnswer(ui::Answer::Ok);
    dbimport::WriteChangeTime(connection, QStringLiteral("PART"), log);
    EXPECT_TRUE(boxShown("Eintrag Änderungszeit in 'Ini' der DB", "Fehler beim Eintrag Änderungszeit in 'Ini' der DB!"));
    EXPECT_EQ(errorBoxes, 1);
    // The protocol is closed before it is read back; its path stays in the log after closing.
    dbimport::CloseEventProtocol(log);
    QFile protocol(log.EventProtocolPath);
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    // The protocol is Windows-1252, so Ä is the single byte C4, and an empty line ends the entry.
    EXPECT_TRUE(protocol.readAll().endsWith("Fehler beim Eintrag \xC4nderungszeit in 'Ini' der DB!\r\n\r\n"));
}

}  // namespace
