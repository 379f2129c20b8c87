/*
 * Tests the change-time signal that is written into and read from the 'WriteDB' rows of the Ini
 * table. The fixture sets the program clock to a fixed time, so stored times can be foretold to
 * the second. Writing tests compare a snapshot of the whole table before and after, which also
 * shows that no other row has changed.
 */
#include "common/settings/ChangeTimeSignal.h"

#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "testing/database/DatabaseTest.h"

#include <QMap>

namespace {

const QString kOld = QStringLiteral("01.02.2004 10:00:00");

class ChangeTimeSignalTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A write at this time must store 14:35:12, one minute later.
        runtime::Clock::set(QDateTime(QDate(2004, 12, 16), QTime(14, 34, 12)));
    }

    void addRow(const QString& group, const QString& key, const QString& value, const QString& owner = "!KV_Ini")
    {
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES (?, ?, ?, ?)", {owner, group, key, value});
    }

    // Adds the interval row besides the keys, so five keys make a group of six rows and three keys
    // one of four.
    void addGroup(const QStringList& keys)
    {
        addRow("WriteDB", "Zeitinterval", "5000");
        for (const QString& key : keys)
            addRow("WriteDB", key, kOld);
    }

    // Feld4 of every row, by owner, group and key.
    QMap<QString, QString> values()
    {
        // Rows that agree in owner, group and key share one entry, and the row read last wins.
        QMap<QString, QString> result;
        db::Recordset rows(connection, "SELECT * FROM Ini", {}, db::LockType::ReadOnly);
        for (; !rows.eof(); rows.moveNext())
            result.insert(rows["Feld1"].textOrEmpty() + "/" + rows["Feld2"].textOrEmpty() + "/" +
                              rows["Feld3"].textOrEmpty(),
                          rows["Feld4"].textOrEmpty());
        return result;
    }

    QString nowPlusOneMinute() const { return runtime::generalDateText(runtime::Clock::now().addSecs(60)); }
};

TEST_F(ChangeTimeSignalTest, WriteTouchesOnlyTheKeysRow)
{
    // "Draft" is spelled in mixed case on purpose: the search compares in capitals, and the update
    // must still hit this row and keep its spelling.
    addGroup({"PART", "Draft", "ASSEMB", "SHEETM", "WELD"});
    addRow("WriteDB", "DRAFT", kOld, "mueller");
    auto expected = values();

    settings::writeChangeTime(connection, "DRAFT");

    expected["!KV_Ini/WriteDB/Draft"] = nowPlusOneMinute();
    EXPECT_EQ(values(), expected);
    EXPECT_EQ(expected["!KV_Ini/WriteDB/Draft"], "16.12.2004 14:35:12");
}

TEST_F(ChangeTimeSignalTest, AUsersRowOfTheSameKeyAndValueWrittenBeforeStaysUntouched)
{
    // Added before the group, so that an update choosing its row by key and value alone would meet
    // the user's row first.
    addRow("WriteDB", "PART", kOld, "mueller");
    addGroup({"PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"});
    auto expected = values();

    settings::writeChangeTime(connection, "PART");

    expected["!KV_Ini/WriteDB/PART"] = nowPlusOneMinute();
    EXPECT_EQ(values(), expected);
    EXPECT_EQ(expected["mueller/WriteDB/PART"], kOld);
}

TEST_F(ChangeTimeSignalTest, TooSmallGroupOrMissingKeyWritesNothingAndReadsFalse)
{
    struct Case {
        QStringList keys;
        QString key;
    };
    // The first group has the key but just four rows, below the limit of five; the second has six
    // rows but no 'WELD'.
    const Case cases[] = {
        {{"PART", "DRAFT", "ASSEMB"}, "PART"},
        {{"PART", "DRAFT", "ASSEMB", "SHEETM", "STBL1"}, "WELD"},
    };
    for (const Case& c : cases) {
        connection.execute("DELETE FROM Ini");
        addGroup(c.keys);
        const auto before = values();
        settings::writeChangeTime(connection, c.key);
        EXPECT_EQ(values(), before);
        // Starts with a real time, so the zero date below proves that the reader has reset it.
        QDateTime time = QDateTime::currentDateTime();
        EXPECT_FALSE(settings::ReadChangeTimes(connection, c.key, time));
        EXPECT_EQ(time, runtime::zeroDate());
    }
}

TEST_F(ChangeTimeSignalTest, DuplicatePairsCountOnce)
{
    addGroup({"PART", "DRAFT", "ASSEMB"});
    addRow("WriteDB", "ASSEMB", kOld);
    // The interval and three keys make four pairs. The result stays false only if this lower-case
    // spelling counts as the same pair too; as a fifth it would switch the signal on.
    addRow("WriteDB", "assemb", kOld);
    QDateTime time;
    EXPECT_FALSE(settings::ReadChangeTimes(connection, "ASSEMB", time));
}

TEST_F(ChangeTimeSignalTest, ReaderGivesTheStoredTimeOrTheZeroDate)
{
    addGroup({"PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"});
    // A date in another notation cannot be parsed. The key is still found, so the reader returns
    // true with the zero date.
    connection.execute("UPDATE Ini SET Feld4 = '12/16/2004 2:35:12 PM' WHERE Feld3 = 'WELD'");
    QDateTime time;
    EXPECT_TRUE(settings::ReadChangeTimes(connection, "PART", time));
    EXPECT_EQ(time, QDateTime(QDate(2004, 2, 1), QTime(10, 0)));
    EXPECT_TRUE(settings::ReadChangeTimes(connection, "WELD", time));
    EXPECT_EQ(time, runtime::zeroDate());
}

TEST_F(ChangeTimeSignalTest, AChangeIsSeenOnlyAfterTheReferenceSecond)
{
    addGroup({"PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"});
    // The reference keeps its milliseconds and becomes 14:35:12.700, while the stored text ends at
    // full seconds.
    runtime::Clock::set(QDateTime(QDate(2004, 12, 16), QTime(14, 34, 12, 700)));
    const QDateTime reference = runtime::Clock::now().addSecs(60);
    QDateTime stored;

    // Now 14:34:12.900, stored as 14:35:12, which is not later than the reference although the
    // write came after it.
    runtime::Clock::advance(200);
    settings::writeChangeTime(connection, "SHEETM");
    ASSERT_TRUE(settings::ReadChangeTimes(connection, "SHEETM", stored));
    EXPECT_FALSE(stored > reference);

    // Now 14:34:13.900, stored as 14:35:13 and thus later than the reference.
    runtime::Clock::advance(1000);
    settings::writeChangeTime(connection, "SHEETM");
    ASSERT_TRUE(settings::ReadChangeTimes(connection, "SHEETM", stored));
    EXPECT_TRUE(stored > reference);
}

}  // namespace
