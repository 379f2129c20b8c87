#include "quandor/import/CheckFileBeforeEntry.h"

#include "platform/db/Recordset.h"
#include "quandor/import/RowEntryFixture.h"

namespace {

class CheckFileBeforeEntryTest : public RowEntryTest {
protected:
    void SetUp() override
    {
        RowEntryTest::SetUp();
        record.DokuBez = "X";
        record.Titel = "neu";
        record.LastSaveDate = QDateTime(QDate(2026, 1, 1), QTime(12, 0, 0));
    }
    void row(const QString& table, const QString& name, const QString& revision, const QString& path,
             const QString& saved = "2025-01-01 00:00:00")
    {
        connection.execute(QStringLiteral("INSERT INTO %1 (DokuBez, RevBez, filename, Titel, InfoIntern, Gespeichert) "
                                          "VALUES (?, ?, ?, 'alt', 'intern', ?)")
                               .arg(table),
                           {name, revision, path, saved});
    }
    // Runs the check, answering the event boxes with OK; gives their titles.
    QStringList check(int boxes, bool refusedExpected)
    {
        return events([&] { EXPECT_EQ(dbimport::CheckFileBeforeEntry(log, record, target, settings), refusedExpected); },
                      boxes);
    }
    QString titleAt(const QString& table, const QString& path)
    {
        const auto found =
            connection.firstRow(QStringLiteral("SELECT Titel FROM %1 WHERE filename = ?").arg(table), {path});
        return found ? found->at(0).toString() : QString();
    }

    dbimport::EntryCheckSettings settings;
};

TEST_F(CheckFileBeforeEntryTest, NewDocumentsAndConflicts)
{
    EXPECT_TRUE(check(0, false).isEmpty());
    EXPECT_TRUE(log.FileEntryOk);

    row("PartTabelle", "X", "A", "/cad/Anders.par");
    EXPECT_EQ(check(1, true), QStringList({"Ereignis43"}));
    EXPECT_TRUE(ui.boxes().last().text.contains("Vorhanden:\r\n/cad/Anders.par\r\n"));
    EXPECT_FALSE(log.FileEntryOk);

    log.CurrentFullName = "/cad/Nabe.par";
    row("PartTabelle", "Y", "A", "/cad/Nabe.par");
    EXPECT_EQ(check(1, true), QStringList({"Ereignis40"}));

    log.CurrentFullName = "/cad/Bolzen.par";
    row("PartTabelle", "X", "B", "/cad/Bolzen.par");
    record.RevBez = "C";
    EXPECT_EQ(check(1, true), QStringList({"Ereignis42"}));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(CheckFileBeforeEntryTest, DisagreeingLookUpsTouchNoOtherRow)
{
    // X/A at P, X/B at Q; the file at P carries X and B.
    row("PartTabelle", "X", "A", "/cad/Welle.par");
    row("PartTabelle", "X", "B", "/cad/Q.par");
    record.RevBez = "B";
    EXPECT_EQ(check(1, true), QStringList({"Ereignis43"}));
    EXPECT_TRUE(ui.boxes().last().text.contains("Vorhanden:\r\n/cad/Q.par\r\n"));
    EXPECT_EQ(titleAt("PartTabelle", "/cad/Welle.par"), "alt");
    EXPECT_EQ(titleAt("PartTabelle", "/cad/Q.par"), "alt");
}

TEST_F(CheckFileBeforeEntryTest, SaveDateTestSkipsARowNotOlderThanTheFile)
{
    settings.DateCheckOff = false;
    const struct {
        const char* saved;
        int diffUhr;
        bool rewritten;
    } cases[] = {
        {"2026-01-01 12:00:00", 0, false},
        {"2026-01-01 11:59:59", 0, true},
        {"2026-01-01 13:00:00", 2, true},
        {"2026-01-01 14:00:00", 2, false},
    };
    for (const auto& c : cases) {
        connection.execute("DELETE FROM PartTabelle");
        row("PartTabelle", "X", "A", "/cad/Welle.par", c.saved);
        settings.DiffUhr = c.diffUhr;
        log.FileEntryOk = true;
        record.Titel = "neu";
        EXPECT_TRUE(check(0, false).isEmpty()) << c.saved;
        EXPECT_EQ(titleAt("PartTabelle", "/cad/Welle.par"), c.rewritten ? "neu" : "alt") << c.saved;
        EXPECT_FALSE(log.FileEntryOk);
    }
}

TEST_F(CheckFileBeforeEntryTest, AnExistingDrawingIsUpdatedInPlace)
{
    log.CurrentFullName = "/cad/Blatt.dft";
    target.table = "DraftTabelle";
    row("DraftTabelle", "x", "a", "/cad/Blatt.dft");
    EXPECT_TRUE(check(0, false).isEmpty());
    EXPECT_FALSE(log.FileEntryOk);
    EXPECT_TRUE(target.flags.IsDraft);
    EXPECT_EQ(titleAt("DraftTabelle", "/cad/Blatt.dft"), "neu");
    EXPECT_EQ(connection.firstRow("SELECT COUNT(*), InfoIntern FROM DraftTabelle")->at(1).toString(), "intern");
    EXPECT_EQ(connection.firstRow("SELECT COUNT(*) FROM DraftTabelle")->at(0).toInt(), 1);
    EXPECT_EQ(entered[1], 1);
}

TEST_F(CheckFileBeforeEntryTest, AnEmptyRevisionIsNotedAsABoxOrAProtocolLine)
{
    record.RevBez.clear();
    ui.queueAnswer(ui::Answer::Ok);
    EXPECT_EQ(check(0, false), QStringList({""}));
    EXPECT_EQ(ui.boxes().last().text, "Halt Revbez leer");

    log.EventMode = 2;
    EXPECT_TRUE(check(0, false).isEmpty());
}

}  // namespace
