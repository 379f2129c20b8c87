/*
 * Checks when a batch of items reaches the database, by writing through one connection and reading
 * through a second one that sees committed rows only. The tests put maxItems or maxAge out of
 * reach so that a single cause can make the batch due: the count, the age, an explicit commit or
 * another user's waiting write. Others take the transaction away from under the batch, directly or
 * by a full disk, and expect the loss to be reported.
 */
#include "platform/db/GroupCommit.h"
#include "platform/runtime/SystemErrorText.h"

#include "platform/db/Error.h"
#include "schema/Schema.h"
#include "testing/core/SmallFileSystem.h"
#include "testing/database/DatabaseTest.h"

#include <atomic>
#include <cerrno>
#include <limits>
#include <thread>

using GroupCommitTest = DatabaseTest;
using namespace std::chrono_literals;

namespace {

// Writes one item as its own savepoint; kept unless rolledBack.
void writeItem(const db::Connection& connection, const char* value, bool rolledBack = false)
{
    // A savepoint while a batch is open; leaving the function without commit() rolls back this
    // item's rows alone.
    db::Transaction item(connection);
    connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {value});
    // The second row shows whether an item is kept or lost as a whole: "a" never without "a-2".
    connection.execute("INSERT INTO Ini (Feld1) VALUES (?)", {QString(QString::fromUtf8(value) + QStringLiteral("-2"))});
    if (!rolledBack)
        item.commit();
}

// The values stored as another user sees them.
QStringList seenByOthers(const QString& path)
{
    QStringList values;
    // A fresh connection is opened for each call, so rows of a batch still open do not appear.
    for (const QVariantList& row : db::Connection::open(path).allRows("SELECT Feld1 FROM Ini ORDER BY rowid"))
        values.append(row.at(0).toString());
    return values;
}

}  // namespace

TEST_F(GroupCommitTest, ARolledBackItemLeavesNoneOfItsRowsAndTheOthersOfItsBatchStay)
{
    // An hour of age is out of reach, so the count of three decides.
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
    // The rolled-back second item counts too, which makes this the third of three.
    EXPECT_TRUE(batch.itemDone());
    EXPECT_FALSE(connection.inTransaction());
    EXPECT_EQ(seenByOthers(databasePath()), QStringList({"a", "a-2", "c", "c-2"}));
}

TEST_F(GroupCommitTest, CommitsWhenTheBatchIsOldOrTheCallerAsksAndRollsBackWhatIsLeftOpen)
{
    {
        // With a maxAge of zero any elapsed time is enough, so the first item is due although 100
        // are allowed.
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
        // Left uncommitted on purpose: the end of the block destroys the batch, which must roll
        // this item back.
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
    // Ends the transaction without telling the batch, as the database does after a disk failure.
    connection.rollbackOpenTransaction();
    // beginItem() finds no transaction on the connection, drops the batch and throws instead of
    // writing the next item outside it.
    EXPECT_THROW(batch.beginItem(), db::Error);
    EXPECT_NO_THROW(batch.commit());  // the failure above closed the batch
    batch.beginItem();
    writeItem(connection, "b");
    connection.rollbackOpenTransaction();
    // The same check runs before a commit, so lost items are not taken for saved ones.
    EXPECT_THROW(batch.commit(), db::Error);
    EXPECT_TRUE(seenByOthers(databasePath()).isEmpty());
}

// The database's disk full in the middle of a batch: the rollback journal cannot take the
// pages a batch changes, SQLite rolls the batch back by itself, and both the item's
// failure and the batch's name the full disk as the system tells it.
TEST_F(GroupCommitTest, ABatchLostToAFullDiskNamesTheFullDisk)
{
    SmallFileSystem disk(rootPath(QStringLiteral("Voll")), 2 << 20);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    const QString path = disk.path() + QStringLiteral("/Kelvana.kvdb");
    const db::Connection full = schema::createDatabase(path);
    // Fifty rows of 8000 characters, committed before the disk is filled: the updates below then
    // change existing pages, whose old contents the journal has to take.
    const int rows = 50;
    {
        db::Transaction writing(full);
        for (int row = 0; row < rows; ++row)
            full.execute("INSERT INTO Ini (Feld1, Feld2) VALUES (?, ?)", {QString::number(row), QString(8000, u'a')});
        writing.commit();
    }
    disk.fill(16 * 1024);
    // The limit of 1000 lies above the 50 rows, so the count cannot commit the batch before the
    // disk is full.
    db::GroupCommit batch(full, 1000, 1h);
    QString itemFailure;
    QString batchFailure;
    // Runs until the second failure: the first is the item's own, the second comes from the next
    // beginItem(), which finds the batch gone.
    for (int row = 0; row < rows && batchFailure.isEmpty(); ++row) {
        try {
            batch.beginItem();
            db::Transaction writing(full);
            full.execute("UPDATE Ini SET Feld2 = ? WHERE Feld1 = ?", {QString(8000, u'b'), QString::number(row)});
            writing.commit();
            batch.itemDone();
        } catch (const db::Error& error) {
            (itemFailure.isEmpty() ? itemFailure : batchFailure) = error.description();
        }
    }
    const QString noSpace = runtime::systemErrorText(ENOSPC);
    EXPECT_TRUE(itemFailure.contains(noSpace)) << qPrintable(itemFailure);
    EXPECT_TRUE(batchFailure.startsWith(
        QStringLiteral("Die Datenbank hat die offenen Einträge zurückgesetzt; sie wurden nicht gespeichert.")))
        << qPrintable(batchFailure);
    EXPECT_TRUE(batchFailure.contains(noSpace)) << qPrintable(batchFailure);
    disk.makeRoom();
    // Items that had finished before the failure are lost as well, since they shared the
    // uncommitted batch.
    EXPECT_EQ(full.firstRow("SELECT count(*) FROM Ini WHERE Feld2 LIKE 'b*'")->at(0).toInt(), 0);
}

// Another user's write that waits for an open batch is let in at the batch's next item
// end, whatever the batch's size and age would allow.
TEST_F(GroupCommitTest, ABatchCommitsAtItsNextItemEndWhenAnotherUsersWriteWaits)
{
    // Neither count nor age can be reached here, which leaves the waiting writer as the only
    // reason to commit.
    db::GroupCommit batch(connection, std::numeric_limits<int>::max(), 1h);
    batch.beginItem();
    writeItem(connection, "erste");
    // The batch must still be open when the thread starts, or the other write would find nothing
    // to wait for.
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
        // A commit counts only if the other writer had reported by then that it waits.
        committed = batch.itemDone() && waiting;
        ++items;
    }
    // otherFailed is a plain QString written by the other thread, so it is read only after the
    // join.
    other.join();
    EXPECT_EQ(otherFailed, QString());
    EXPECT_TRUE(committed) << "the batch did not commit for the waiting write within " << items << " items";
    // The loop stops at the commit and no new batch begins, so the other user's row gets the last
    // rowid.
    EXPECT_EQ(seenByOthers(databasePath()).last(), QStringLiteral("anderer Benutzer"));
}
