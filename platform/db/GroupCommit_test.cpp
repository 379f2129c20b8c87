#include "platform/db/GroupCommit.h"

#include "platform/db/Error.h"
#include "testing/database/DatabaseTest.h"

#include <atomic>
#include <limits>
#include <thread>

using GroupCommitTest = DatabaseTest;
using namespace std::chrono_literals;

namespace {

// Writes one item as its own savepoint; kept unless rolledBack.
void writeItem(const db::Connection& connection, const char* value, bool rolledBack = false)
{
    db::Transaction item(connection);
    connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {value});
    connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {QString(QString::fromUtf8(value) + QStringLiteral("-2"))});
    if (!rolledBack)
        item.commit();
}

// The values stored as another user sees them.
QStringList seenByOthers(const QString& path)
{
    QStringList values;
    for (const QVariantList& row : db::Connection::open(path).allRows("SELECT Feld1 FROM Ini ORDER BY rowid"))
        values.append(row.at(0).toString());
    return values;
}

}  // namespace

TEST_F(GroupCommitTest, ARolledBackItemLeavesNoneOfItsRowsAndTheOthersOfItsBatchStay)
{
    db::GroupCommit batch(connection, 3, 1h);
    batch.beginItem();
    writeItem(connection, "a");
    EXPECT_FALSE(batch.itemDone());
    batch.beginItem();
    writeItem(connection, "b", true);
    EXPECT_FALSE(batch.itemDone());
    EXPECT_TRUE(seenByOthers(databasePath()).isEmpty());
    batch.beginItem();
    writeItem(connection, "c");
    EXPECT_TRUE(batch.itemDone());
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(seenByOthers(databasePath()), QStringList({"a", "a-2", "c", "c-2"}));
}

TEST_F(GroupCommitTest, CommitsWhenTheBatchIsOldOrTheCallerAsksAndRollsBackWhatIsLeftOpen)
{
    {
        db::GroupCommit batch(connection, 100, 0ms);
        batch.beginItem();
        writeItem(connection, "alt");
        EXPECT_TRUE(batch.itemDone());
    }
    {
        db::GroupCommit batch(connection, 100, 1h);
        batch.commit();  // nothing open
        batch.beginItem();
        writeItem(connection, "vor der Pause");
        EXPECT_FALSE(batch.itemDone());
        batch.commit();
        EXPECT_FALSE(connection.inTransaction());
        batch.beginItem();
        writeItem(connection, "offen");
    }
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(seenByOthers(databasePath()), QStringList({"alt", "alt-2", "vor der Pause", "vor der Pause-2"}));
}

TEST_F(GroupCommitTest, ABatchTheDatabaseRolledBackIsReportedAsLost)
{
    db::GroupCommit batch(connection, 100, 1h);
    batch.beginItem();
    writeItem(connection, "a");
    batch.itemDone();
    connection.rollbackOpenTransaction();
    EXPECT_THROW(batch.beginItem(), db::Error);
    EXPECT_NO_THROW(batch.commit());  // the failure above closed the batch
    batch.beginItem();
    writeItem(connection, "b");
    connection.rollbackOpenTransaction();
    EXPECT_THROW(batch.commit(), db::Error);
    EXPECT_TRUE(seenByOthers(databasePath()).isEmpty());
}

// Another user's write that waits for an open batch is let in at the batch's next item
// end, whatever the batch's size and age would allow.
TEST_F(GroupCommitTest, ABatchCommitsAtItsNextItemEndWhenAnotherUsersWriteWaits)
{
    db::GroupCommit batch(connection, std::numeric_limits<int>::max(), 1h);
    batch.beginItem();
    writeItem(connection, "erste");
    ASSERT_FALSE(batch.itemDone());
    std::atomic<bool> waiting{false};
    QString otherFailed;
    std::thread other([this, &waiting, &otherFailed] {
        try {
            const db::Connection writer = db::Connection::open(
                databasePath(), {.standsForAnotherWorkstation = true, .whileWaiting = [&waiting] { waiting = true; }});
            db::Transaction write(writer);
            writer.execute("INSERT INTO Ini (Feld1) VALUES ('anderer Benutzer')");
            write.commit();
        } catch (const db::Error& error) {
            otherFailed = error.description();
        }
        waiting = true;
    });
    // Far more items than the batch writes while it looks whether someone waits.
    constexpr int kHang = 2000000;
    int items = 0;
    bool committed = false;
    while (!committed && items < kHang) {
        batch.beginItem();
        writeItem(connection, waiting ? "danach" : "davor");
        committed = batch.itemDone() && waiting;
        ++items;
    }
    other.join();
    EXPECT_EQ(otherFailed, QString());
    EXPECT_TRUE(committed) << "the batch did not commit for the waiting write within " << items << " items";
    EXPECT_EQ(seenByOthers(databasePath()).last(), QStringLiteral("anderer Benutzer"));
}
