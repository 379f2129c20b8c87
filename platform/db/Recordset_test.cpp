/*
 * Checks recordsets against a real test database: walking, editing, deleting, batches, sorting,
 * filtering and typed reading, and also recordsets that live in memory only. Most write tests
 * change a row through the recordset and then read the table again with column(), so that they
 * compare what is stored and not what the recordset remembers. Another user is played by
 * statements run beside the open recordset, on the same connection or on a second one to the same
 * database. Refusals are caught with failureOf() and compared by kind or number.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "testing/core/ScopedTimeZone.h"
#include "testing/database/DatabaseTest.h"

#include <functional>
#include <iterator>
#include <memory>

using RecordsetTest = DatabaseTest;

namespace {

// The database failure that running the call throws (General when none is thrown).
template <typename Call>
db::Error failureOf(Call call)
{
    try {
        call();
    } catch (const db::Error& error) {
        return error;
    }
    // A call that throws nothing fails the test here, and the returned error only lets the
    // caller's comparison go on. A caller that expects General therefore cannot pass by accident.
    ADD_FAILURE() << "no db::Error";
    return db::Error(db::Error::Kind::General, QString());
}

// Reads the first field of all rows the statement gives, through a read-only recordset of its own,
// so pending changes of the recordset under test do not show. A Null comes back as the empty text
// and cannot be told from one here.
QStringList column(const db::Connection& connection, const QString& sql, const QVariantList& parameters = {})
{
    QStringList values;
    db::Recordset rows(connection, sql, parameters, db::LockType::ReadOnly);
    for (; !rows.eof(); rows.moveNext())
        values.append(rows.field(0).textOrEmpty());
    return values;
}

// The list needs one value per placeholder, so five; an empty QVariant, written {}, stores Null.
void insertIni(const db::Connection& connection, const QVariantList& fields)
{
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)", fields);
}

}  // namespace

// The rows go in as c, a, b, and the sort later turns them round to c, b, a. Both ends of the walk
// are places of their own beyond the rows, with special position values.
TEST_F(RecordsetTest, WalksRowsWithBofEofPositionsAndBookmarks)
{
    for (const char* key : {"c", "a", "b"})
        insertIni(connection, {"!KV_Ini", "Gruppe", key, {}, {}});
    db::Recordset rs(connection, "SELECT * FROM Ini");
    EXPECT_EQ(rs.recordCount(), 3);
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.absolutePosition(), 1);

    rs.moveLast();
    EXPECT_EQ(rs.absolutePosition(), 3);
    // Leaving the last row is allowed and ends at eof; only the next step from there fails, with
    // 3021. A field read at eof fails as well, since no row is current.
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.absolutePosition(), db::Recordset::PositionEof);
    EXPECT_EQ(failureOf([&] { rs.moveNext(); }).number(), 3021);
    EXPECT_EQ(failureOf([&] { rs["Feld3"].value(); }).kind(), db::Error::Kind::NoCurrentRow);
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    EXPECT_EQ(rs.absolutePosition(), db::Recordset::PositionBof);

    rs.setAbsolutePosition(2);
    // The bookmark names the row and not its place: it is taken on "a" at position 2, and after
    // the descending sort it leads back to "a", now at position 3.
    const int mark = rs.bookmark();
    EXPECT_GT(mark, 0);
    rs.setSort("Feld3 DESC");
    // A new sort puts the recordset on the first row shown, which is why the bookmark is needed to
    // return.
    EXPECT_EQ(rs["Feld3"].text(), "c");
    rs.setBookmark(mark);
    EXPECT_EQ(rs["Feld3"].text(), "a");
    EXPECT_EQ(rs.absolutePosition(), 3);

    db::Recordset empty(connection, "SELECT * FROM Ini WHERE Feld1 = ?", {"niemand"});
    // Without rows both ends are true at once, which is how callers recognise an empty result.
    EXPECT_TRUE(empty.bof() && empty.eof());
    EXPECT_EQ(empty.recordCount(), 0);
}

TEST_F(RecordsetTest, APreparedQueryRunsAgainWithNewValuesIntoReadOnlyRows)
{
    for (const char* key : {"a", "b", "b"})
        insertIni(connection, {"!KV_Ini", "Gruppe", key, "1", {}});
    // The statement is prepared once and run with three values. Each open() replaces the rows of
    // the run before, and the result is read-only although a plain SELECT on one table would
    // otherwise be updatable.
    db::Query query(connection, "SELECT Feld3, Feld4 FROM Ini WHERE Feld3 = ?");
    db::Recordset rows;
    rows.open(query, {"B"});
    EXPECT_EQ(rows.recordCount(), 2) << "the database compares without letter case";
    EXPECT_EQ(rows["Feld3"].text(), "b");
    EXPECT_FALSE(rows.isUpdatable());
    rows.open(query, {"a"});
    EXPECT_EQ(rows.recordCount(), 1);
    EXPECT_EQ(rows["feld4"].text(), "1") << "every run finds the fields by name";
    // A run that finds nothing still knows its two fields, so code that looks at the columns works
    // on an empty result.
    rows.open(query, {"z"});
    EXPECT_TRUE(rows.bof() && rows.eof());
    EXPECT_EQ(rows.fieldCount(), 2);
    // The number of values must match the placeholders; too few is an error and not a comparison
    // with Null.
    EXPECT_EQ(failureOf([&] { rows.open(query, {}); }).kind(), db::Error::Kind::General) << "a value is missing";
}

TEST_F(RecordsetTest, NullReadsAsAnErrorOrAsTheEmptyText)
{
    // Feld3 gets an empty text and Feld4 a Null, the two cases that must stay apart: the first
    // reads as a text, the second makes text() and number() throw InvalidNull, and only
    // textOrEmpty() bridges them.
    insertIni(connection, {"x", {}, "", {}, {}});
    db::Recordset rs(connection, "SELECT * FROM Ini");
    EXPECT_TRUE(rs["Feld4"].isNull());
    EXPECT_EQ(rs["Feld4"].textOrEmpty(), "");
    const db::Error null = failureOf([&] { rs["Feld4"].text(); });
    EXPECT_EQ(null.kind(), db::Error::Kind::InvalidNull);
    EXPECT_EQ(null.number(), 94);
    EXPECT_EQ(failureOf([&] { rs["Feld4"].number(); }).kind(), db::Error::Kind::InvalidNull);
    EXPECT_FALSE(rs["Feld3"].isNull());
    EXPECT_EQ(rs["Feld3"].text(), "");
    EXPECT_EQ(rs["feld1"].text(), "x");
    // An unknown name already fails at the lookup, before a value is asked for, while letter case
    // in a known name does not matter.
    EXPECT_EQ(failureOf([&] { rs["Feld9"]; }).number(), 3265);
}

TEST_F(RecordsetTest, EditedRowIsSavedWhenTheWalkMovesOn)
{
    // Plain queries carry rowids; DISTINCT ones find their rows by the values read.
    for (const char* select : {"SELECT *", "SELECT DISTINCT *"}) {
        connection.execute("DELETE FROM Ini");
        // The status alternates between 0 and 1, so the walk writes "1" both over a different
        // value and over an equal one.
        for (int status = 0; status < 6; ++status)
            insertIni(connection, {"meier", "Berechtigung", QString("%1_Status").arg(status), status % 2, {}});
        // This row has the same group and key as one of the others but another owner; it must keep
        // its "0", which shows that the write reaches only the rows of the query.
        insertIni(connection, {"huber", "Berechtigung", "0_Status", "0", {}});

        db::Recordset rs(connection, QLatin1String(select) + " FROM Ini WHERE Feld1 = ? AND Feld2 = ?",
                         {"MEIER", "Berechtigung"});
        ASSERT_EQ(rs.recordCount(), 6) << select;
        // There is no update() in this loop: moveNext() stores the pending edit before it leaves
        // the row. The sixth row is stored by the step that reaches eof, so the loop leaves
        // nothing pending.
        for (; !rs.eof(); rs.moveNext())
            rs["Feld4"].setValue("1");
        EXPECT_EQ(column(connection, "SELECT Feld4 FROM Ini WHERE Feld1 = ?", {"meier"}), QStringList(6, "1")) << select;
        EXPECT_EQ(column(connection, "SELECT Feld4 FROM Ini WHERE Feld1 = ?", {"huber"}), QStringList{"0"}) << select;
    }
}

TEST_F(RecordsetTest, AddNewAndDeleteWriteBackToTheTable)
{
    // The query finds nothing, yet its fields are known and it names one table, so a row can still
    // be added through it, even with DISTINCT.
    db::Recordset rs(connection, "SELECT DISTINCT * FROM PartTabelle WHERE DokuBez = ? AND RevBez = ?", {"N-1", "A"});
    ASSERT_TRUE(rs.bof() && rs.eof());
    rs.addNew();
    EXPECT_EQ(rs.editMode(), db::EditMode::Add);
    rs["DokuBez"].setValue("N-1");
    rs["RevBez"].setValue("A");
    rs["Status"].setValue(0);
    rs.update();
    // After update() the new row stays current and holds what the table made of it, including the
    // default of a field that was not set.
    EXPECT_EQ(rs["Verweis_fehlt"].integer(), 0);  // the table's default, read back
    // Setting a field without addNew() edits the row just stored. The table must end with one row,
    // "N-1neu"; a second row would mean that the recordset could not find its own new row again.
    rs["Titel"].setValue("neu");
    rs.update();
    EXPECT_EQ(column(connection, "SELECT DokuBez || Titel FROM PartTabelle"), QStringList{"N-1neu"});

    rs.addNew();
    // Cancelling drops the row begun and returns to the row that was current before it.
    rs.cancelUpdate();
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["DokuBez"].text(), "N-1");

    for (int i = 0; i < 3; ++i)
        insertIni(connection, {"weg", {}, {}, {}, {}});
    db::Recordset doomed(connection, "SELECT * FROM Ini WHERE Feld1 = ?", {"weg"});
    while (!doomed.eof()) {
        // After a deletion no row is current, though the place is kept: moveNext() goes to the row
        // that followed. Deleting and stepping in turn therefore skips no row.
        doomed.deleteRow();
        EXPECT_EQ(failureOf([&] { doomed["Feld1"].value(); }).kind(), db::Error::Kind::NoCurrentRow);
        doomed.moveNext();
    }
    EXPECT_EQ(doomed.recordCount(), 0);
    EXPECT_TRUE(column(connection, "SELECT Feld1 FROM Ini").isEmpty());
}

// Deleting the first rows shown in one step does what deleting each of them does, with
// every lock, under a filter and without a connection; a refused row stays with the rows
// after it, the rows before it go.
TEST_F(RecordsetTest, DeletingTheFirstRowsDeletesEachOfThem)
{
    struct Case {
        const char* what;
        db::LockType lock;
        const char* filter;
        QStringList shownAfter;  // the rows shown after deleting the first two
        QStringList stored;      // the table's rows after it (and UpdateBatch)
    };
    // Under the filter the rows shown are a, c, d, e, so the first two are a and c. The hidden b
    // is not counted and stays stored, which gives b, d, e.
    const Case cases[] = {
        {"at once", db::LockType::Optimistic, "", {"c", "d", "e"}, {"c", "d", "e"}},
        {"in a batch", db::LockType::BatchOptimistic, "", {"c", "d", "e"}, {"c", "d", "e"}},
        {"under a filter", db::LockType::Optimistic, "Feld3 <> 'b'", {"d", "e"}, {"b", "d", "e"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        connection.execute("DELETE FROM Ini");
        for (const char* key : {"a", "b", "c", "d", "e"})
            insertIni(connection, {"!KV_Ini", "Gruppe", key, {}, {}});
        db::Recordset rs(connection, "SELECT * FROM Ini ORDER BY Feld3", {}, c.lock);
        rs.setFilter(QString::fromLatin1(c.filter));
        rs.deleteFirstRows(2);
        // The row after the deleted ones becomes current at once, with no moveNext() as
        // deleteRow() needs it.
        EXPECT_EQ(rs["Feld3"].text(), c.shownAfter.first());
        QStringList shown;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            shown.append(rs["Feld3"].text());
        EXPECT_EQ(shown, c.shownAfter);
        // With the batch lock the deletions reach the table only here; the optimistic recordsets
        // accept the call too, so one loop serves all the cases.
        rs.updateBatch();
        EXPECT_EQ(column(connection, "SELECT Feld3 FROM Ini ORDER BY Feld3"), c.stored);
        // Without the filter the count must equal the stored rows: in the filtered case three, as
        // b shows again.
        rs.clearFilter();
        EXPECT_EQ(rs.recordCount(), c.stored.size());
    }

    // Rows in memory, as a work list holds them.
    db::Recordset memory;
    memory.appendField("Name", db::FieldType::Text);
    memory.open();
    for (const char* name : {"a", "b", "c"})
        memory.addTextRow({QString::fromLatin1(name)});
    // Deleting as many rows as there are is allowed and leaves the recordset at eof.
    memory.deleteFirstRows(3);
    EXPECT_TRUE(memory.eof());
    EXPECT_EQ(memory.recordCount(), 0);

    // Another user deleted "b" meanwhile: "a" goes, "b" and the rows after it stay.
    connection.execute("DELETE FROM Ini");
    for (const char* key : {"a", "b", "c"})
        insertIni(connection, {"!KV_Ini", "Gruppe", key, {}, {}});
    db::Recordset mine(connection, "SELECT * FROM Ini ORDER BY Feld3");
    connection.execute("DELETE FROM Ini WHERE Feld3 = 'b'");
    // The deletion stops at b: a is gone from the recordset and from the table, while b stays
    // shown and current, with c after it. The table holds only c, since b had already been removed
    // there.
    EXPECT_EQ(failureOf([&] { mine.deleteFirstRows(3); }).kind(), db::Error::Kind::RowChanged);
    EXPECT_EQ(mine.recordCount(), 2);
    EXPECT_EQ(mine["Feld3"].text(), "b");
    EXPECT_EQ(column(connection, "SELECT Feld3 FROM Ini"), QStringList{"c"});

    // Two rows are left and three are asked for. The answer is NoCurrentRow and not the RowChanged
    // that deleting b would give, so the count is checked before a row is touched, and c stays
    // stored.
    EXPECT_EQ(failureOf([&] { mine.deleteFirstRows(3); }).kind(), db::Error::Kind::NoCurrentRow);
    db::Recordset reading(connection, "SELECT * FROM Ini", {}, db::LockType::ReadOnly);
    EXPECT_EQ(failureOf([&] { reading.deleteFirstRows(1); }).kind(), db::Error::Kind::NotUpdatable);
    EXPECT_EQ(column(connection, "SELECT Feld3 FROM Ini"), QStringList{"c"});
}

TEST_F(RecordsetTest, DuplicateKeyIsToldAndTheNewRowStaysPending)
{
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez) VALUES (?, ?)", {"K-1", "A"});
    db::Recordset rs(connection, "SELECT * FROM PartTabelle");
    rs.addNew();
    // The key is compared without letter case, so "k-1" with "a" collides with the stored "K-1"
    // with "A".
    rs["DokuBez"].setValue("k-1");
    rs["RevBez"].setValue("a");
    const db::Error duplicate = failureOf([&] { rs.update(); });
    EXPECT_EQ(duplicate.kind(), db::Error::Kind::DuplicateKey);
    // The number is a 32-bit code with its top bit set; the cast gives the negative int that
    // number() returns.
    EXPECT_EQ(duplicate.number(), int(0x80004005u));
    // The refused row stays pending in Add mode, so its values can be corrected and stored again,
    // or dropped with cancelUpdate().
    EXPECT_EQ(rs.editMode(), db::EditMode::Add);
    rs.cancelUpdate();
    EXPECT_EQ(rs.recordCount(), 1);
}

TEST_F(RecordsetTest, RowChangedByAnotherUserFailsTheWrite)
{
    insertIni(connection, {"u", "g", "k", "alt", "x"});
    const db::Connection other = db::Connection::open(databasePath());
    for (const char* select : {"SELECT *", "SELECT DISTINCT *"}) {
        db::Recordset mine(connection, QLatin1String(select) + " FROM Ini");
        // The text written includes the statement's own, so it differs in the second round from
        // what the first one left. With equal texts the second recordset would see no change.
        other.execute("UPDATE Ini SET Feld4 = ?", {QString(QString("fremd ") + QLatin1String(select))});
        mine["Feld4"].setValue("meins");
        const db::Error changed = failureOf([&] { mine.update(); });
        EXPECT_EQ(changed.kind(), db::Error::Kind::RowChanged) << select;
        EXPECT_EQ(changed.number(), 3197);
        // The other user's text must survive the refused write.
        EXPECT_EQ(column(connection, "SELECT Feld4 FROM Ini"), QStringList{QString("fremd ") + select});
        mine.cancelUpdate();
    }

    // Fields the other user left alone can still be written.
    db::Recordset mine(connection, "SELECT * FROM Ini");
    other.execute("UPDATE Ini SET Feld4 = ?", {"neu"});
    mine["Feld5"].setValue("y");
    // Only the changed field is compared and written: Feld4 became "neu" after the read, Feld5 is
    // still "x" and takes "y", so the stored row reads "neuy".
    mine.update();
    EXPECT_EQ(column(connection, "SELECT Feld4 || Feld5 FROM Ini"), QStringList{"neuy"});

    other.execute("DELETE FROM Ini");
    // A row that is gone counts as changed for a deletion, too.
    EXPECT_EQ(failureOf([&] { mine.deleteRow(); }).kind(), db::Error::Kind::RowChanged);
}

TEST_F(RecordsetTest, ADeletionAndAWholeRowUpdateFindOnlyTheRowAsRead)
{
    // What another workstation does between the read and the write, and which writes then
    // still go through: an update looks at its changed field only, the other two at the row.
    enum class Write { Update, UpdateWhileUnchanged, Delete };
    // In the third case the new row takes the number of the deleted one and also has "alt" in
    // Feld4. A plain update compares only that field and goes through; the other two writes see a
    // different Feld1 and are refused.
    const struct {
        const char* meanwhile;
        const char* sql;
        bool update, wholeRowUpdate, deletion;
    } cases[] = {
        {"nothing", "", true, true, true},
        {"another field changed", "UPDATE Ini SET Feld5 = 'fremd'", true, false, false},
        {"row deleted, another written under its number",
         "DELETE FROM Ini; INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('anderer', 'g', 'k', 'alt')", true,
         false, false},
    };
    const db::Connection other = db::Connection::open(databasePath());
    for (const auto& c : cases) {
        for (const Write write : {Write::Update, Write::UpdateWhileUnchanged, Write::Delete}) {
            SCOPED_TRACE(std::string(c.meanwhile) + " / write " + std::to_string(int(write)));
            connection.execute("DELETE FROM Ini");
            insertIni(connection, {"u", "g", "k", "alt", "x"});
            // The row's number is noted so that the check below can prove that the replacement
            // took the same one; without that the third case would test nothing of its kind.
            const QStringList rowids = column(connection, "SELECT rowid FROM Ini");
            db::Recordset mine(connection, "SELECT * FROM Ini");
            // The statements are run one by one, and parts without text are skipped, so the case
            // with nothing in between runs none.
            for (const QString& statement : QString::fromLatin1(c.sql).split(u';', Qt::SkipEmptyParts))
                other.execute(statement);
            ASSERT_EQ(column(connection, "SELECT rowid FROM Ini"), rowids) << "the other row took the number";
            // The replacement row has no Feld5, and joining a Null would make the whole text Null,
            // hence the ifnull.
            const QStringList before = column(connection, "SELECT Feld1 || '|' || Feld4 || '|' || ifnull(Feld5, '') FROM Ini");
            bool expected = c.deletion;
            try {
                if (write == Write::Delete) {
                    mine.deleteRow();
                } else {
                    expected = write == Write::Update ? c.update : c.wholeRowUpdate;
                    mine["Feld4"].setValue("meins");
                    write == Write::Update ? mine.update() : mine.updateWhileUnchanged();
                }
                // Reached only when the write did not throw, so the case must have allowed it; the
                // handler checks the opposite. One of the two runs for each combination.
                EXPECT_TRUE(expected);
            } catch (const db::Error& error) {
                EXPECT_EQ(error.kind(), db::Error::Kind::RowChanged);
                EXPECT_FALSE(expected);
                // A refused write must leave the table exactly as it was just before it.
                EXPECT_EQ(column(connection, "SELECT Feld1 || '|' || Feld4 || '|' || ifnull(Feld5, '') FROM Ini"), before);
                // A refused update keeps its edit pending for another try. A deletion has no edit,
                // so there is no mode to check.
                if (write != Write::Delete) {
                    EXPECT_EQ(mine.editMode(), db::EditMode::InProgress);
                }
            }
        }
    }

    db::Recordset batch(connection, "SELECT * FROM Ini", {}, db::LockType::BatchOptimistic);
    // The whole-row check belongs to a write made at once; a recordset with the batch lock refuses
    // it with NotUpdatable.
    batch["Feld4"].setValue("x");
    EXPECT_EQ(failureOf([&] { batch.updateWhileUnchanged(); }).kind(), db::Error::Kind::NotUpdatable);
}

TEST_F(RecordsetTest, DistinctRowsAreWrittenBackOnlyAmongTheRowsOfTheQuery)
{
    // Another owner's row with the same selected values lies before the user's own row.
    insertIni(connection, {"anderer", "Zeit", "PART", "01.02.04 10:00:00", {}});
    insertIni(connection, {"ich", "Zeit", "PART", "01.02.04 10:00:00", {}});
    insertIni(connection, {"ich", "Zeit", "DRAFT", "01.02.04 10:00:00", {}});
    const QString owners = "SELECT Feld1 || '/' || Feld3 || '=' || Feld4 FROM Ini ORDER BY rowid";
    const QString select = "SELECT DISTINCT Feld3, Feld4 FROM Ini WHERE Feld1 = ? AND Feld2 = ?";

    // The query selects neither the owner nor a row number, and both PART rows show the same two
    // values. The write must therefore apply the query's own conditions as well, or it could hit
    // the row of "anderer", which was stored first.
    db::Recordset mine(connection, select, {"ich", "Zeit"});
    ASSERT_TRUE(mine.find("Feld3 = 'PART'", db::FindStart::FirstRow));
    mine["Feld4"].setValue("02.02.04 11:00:00");
    mine.update();
    EXPECT_EQ(column(connection, owners), QStringList({"anderer/PART=01.02.04 10:00:00", "ich/PART=02.02.04 11:00:00",
                                                      "ich/DRAFT=01.02.04 10:00:00"}));

    db::Recordset again(connection, select, {"ich", "Zeit"});
    ASSERT_TRUE(again.find("Feld3 = 'DRAFT'", db::FindStart::FirstRow));
    // Deletions are narrowed in the same way: only the DRAFT row of "ich" goes.
    again.deleteRow();
    EXPECT_EQ(column(connection, owners), QStringList({"anderer/PART=01.02.04 10:00:00", "ich/PART=02.02.04 11:00:00"}));

    // The owner's row is gone: the other owner's row is no stand-in for it.
    connection.execute("DELETE FROM Ini WHERE Feld1 = ? AND Feld3 = ?", {"ich", "PART"});
    // The row is read as belonging to "anderer" and then given to "dritter". Its selected values
    // are unchanged, but it no longer meets the query's condition, so the update is refused and
    // the stored time stays.
    db::Recordset stale(connection, select, {"anderer", "Zeit"});
    connection.execute("UPDATE Ini SET Feld1 = ? WHERE Feld1 = ?", {"dritter", "anderer"});
    stale["Feld4"].setValue("x");
    EXPECT_EQ(failureOf([&] { stale.update(); }).kind(), db::Error::Kind::RowChanged);
    EXPECT_EQ(column(connection, "SELECT Feld4 FROM Ini"), QStringList{"01.02.04 10:00:00"});
}

TEST_F(RecordsetTest, ChangeOfLetterCaseByAnotherUserCountsAsAChange)
{
    // Searches ignore letter case, but the check against the values read must not: "Welle" turned
    // into "WELLE" is another user's change. The cases cover a row found by its number, and rows
    // found by their values for updating and for deleting.
    const struct {
        const char* select;
        bool remove;
    } cases[] = {
        {"SELECT * FROM Ini WHERE Feld1 = ?", false},
        {"SELECT DISTINCT Feld1, Feld4 FROM Ini WHERE Feld1 = ?", false},
        {"SELECT DISTINCT Feld1, Feld4 FROM Ini WHERE Feld1 = ?", true},
    };
    const db::Connection other = db::Connection::open(databasePath());
    for (const auto& c : cases) {
        connection.execute("DELETE FROM Ini");
        insertIni(connection, {"u", "g", "k", "Welle", {}});
        db::Recordset mine(connection, c.select, {"u"});
        other.execute("UPDATE Ini SET Feld4 = ?", {"WELLE"});
        if (c.remove) {
            EXPECT_EQ(failureOf([&] { mine.deleteRow(); }).kind(), db::Error::Kind::RowChanged) << c.select;
        } else {
            mine["Feld4"].setValue("Nabe");
            EXPECT_EQ(failureOf([&] { mine.update(); }).kind(), db::Error::Kind::RowChanged) << c.select;
            mine.cancelUpdate();
        }
        EXPECT_EQ(column(connection, "SELECT Feld4 FROM Ini"), QStringList{"WELLE"}) << c.select;
    }
}

TEST_F(RecordsetTest, UpdateBatchWritesEveryChangeOrNone)
{
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, Titel) VALUES (?, ?, ?)", {"B-1", "A", "alt"});
    connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez) VALUES (?, ?)", {"B-9", "A"});
    // With this lock the changes are collected in the recordset, and updateBatch() writes them
    // together: here a changed title, a deletion and two new rows.
    db::Recordset rs(connection, "SELECT * FROM PartTabelle ORDER BY DokuBez", {}, db::LockType::BatchOptimistic);
    rs["Titel"].setValue("neu");
    // Moving on takes the title into the batch and not into the table.
    rs.moveNext();
    rs.deleteRow();
    // The second addNew() takes the first new row into the batch, so only the last one needs the
    // update() after the loop.
    for (const char* name : {"B-2", "b-1"}) {
        rs.addNew();
        rs["DokuBez"].setValue(name);
        rs["RevBez"].setValue("a");
    }
    rs.update();
    // Still the old title: neither the moves nor update() have written to the table.
    EXPECT_EQ(column(connection, "SELECT DokuBez || '/' || Titel FROM PartTabelle WHERE Titel IS NOT NULL"),
              QStringList{"B-1/alt"});

    // "b-1" with "a" collides with the stored "B-1" with "A", and the whole batch is undone: B-2
    // is not added, B-9 is not deleted and the title stays "alt".
    EXPECT_EQ(failureOf([&] { rs.updateBatch(); }).kind(), db::Error::Kind::DuplicateKey);
    EXPECT_EQ(column(connection, "SELECT DokuBez FROM PartTabelle ORDER BY DokuBez"), QStringList({"B-1", "B-9"}));
    EXPECT_EQ(column(connection, "SELECT Titel FROM PartTabelle WHERE DokuBez = ?", {"B-1"}), QStringList{"alt"});

    // The recordset stands on the refused row, so a new name is enough to repair it. updateBatch()
    // also takes this pending edit along, without an update() before it, and repeats the collected
    // changes.
    rs["DokuBez"].setValue("B-3");
    rs.updateBatch();
    EXPECT_EQ(column(connection, "SELECT DokuBez FROM PartTabelle ORDER BY DokuBez"), QStringList({"B-1", "B-2", "B-3"}));
    EXPECT_EQ(column(connection, "SELECT Titel FROM PartTabelle WHERE DokuBez = ?", {"B-1"}), QStringList{"neu"});
    // Rows stored by a batch read the table's defaults back as well.
    EXPECT_EQ(rs["Verweis_fehlt"].integer(), 0);
}

// A number is a count of days from 30.12.1899, with the fraction as the time of day. The sign
// belongs to the whole days only: -1.25 is one day back, 29.12.1899, and then a quarter of a day
// forward, 06:00. A two-digit year 07 means 2007, and a date without a time means midnight.
TEST_F(RecordsetTest, DateFieldsStoreTheDateTheValueMeans)
{
    const struct {
        QVariant written;
        const char* stored;
    } cases[] = {
        {QString("05.03.07 14:22:10"), "2007-03-05 14:22:10"},
        {QString("31.12.1999"), "1999-12-31 00:00:00"},
        {0, "1899-12-30 00:00:00"},
        {1.5, "1899-12-31 12:00:00"},
        {-1.25, "1899-12-29 06:00:00"},
        {QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)), "2024-02-29 23:59:58"},
        {QDate(2001, 1, 2), "2001-01-02 00:00:00"},
    };
    db::Recordset rs(connection, "SELECT * FROM PartTabelle");
    int key = 0;
    for (const auto& c : cases) {
        rs.addNew();
        // The running number serves as a key of its own for each case, so the query below finds
        // just that row.
        rs["DokuBez"].setValue(++key);
        rs["Geaendert"].setValue(c.written);
        rs.update();
        // Joining with an empty text makes the query return the stored characters, so the storage
        // format is compared and not a converted date.
        EXPECT_EQ(column(connection, "SELECT Geaendert || '' FROM PartTabelle WHERE DokuBez = ?", {key}),
                  QStringList{c.stored})
            << c.written.toString().toStdString();
        EXPECT_EQ(rs["Geaendert"].dateTime(), QDateTime::fromString(c.stored, "yyyy-MM-dd HH:mm:ss"));
        EXPECT_EQ(rs["Geaendert"].value().typeId(), QMetaType::QDateTime);
    }
    rs.addNew();
    // A text that is no date is refused when it is set, not later when the row is stored.
    EXPECT_EQ(failureOf([&] { rs["Erstellt"].setValue("kein Datum"); }).kind(), db::Error::Kind::TypeMismatch);
    rs.cancelUpdate();

    connection.execute("UPDATE PartTabelle SET Erstellt = ?", {QDateTime(QDate(2007, 3, 5), QTime(8, 0))});
    // A date bound as a parameter must be stored in the same form as one set through a field;
    // DISTINCT folds the equal rows into one.
    EXPECT_EQ(column(connection, "SELECT DISTINCT Erstellt || '' FROM PartTabelle"), QStringList{"2007-03-05 08:00:00"});
}

TEST_F(RecordsetTest, LocalTimeTheClockSkipsIsATypeMismatch)
{
    // In this zone the clock goes from 02:00 to 03:00 on 31.03.2024, so 02:30 does not exist that
    // day. The zone is fixed because the result would otherwise depend on the machine's own.
    const ScopedTimeZone berlin("Europe/Berlin");
    const QString skipped = "31.03.24 02:30:00";
    insertIni(connection, {"Datum", "Sprung", skipped, skipped, QVariant()});
    // The time is passed as a text, so that it gets into the date field without the conversion
    // that setValue() refuses below.
    connection.execute("INSERT INTO PartTabelle (DokuBez, Geaendert) VALUES (?, ?)", {"B-1", "2024-03-31 02:30:00"});

    db::Recordset ini(connection, "SELECT * FROM Ini");
    EXPECT_EQ(failureOf([&] { ini["Feld4"].dateTime(); }).kind(), db::Error::Kind::TypeMismatch);
    db::Recordset parts(connection, "SELECT * FROM PartTabelle");
    EXPECT_EQ(failureOf([&] { parts["Geaendert"].dateTime(); }).kind(), db::Error::Kind::TypeMismatch);
    // Reading as text still works and gives the stored characters, so such a value can be shown
    // even though it is no valid time.
    EXPECT_EQ(parts["Geaendert"].text(), "2024-03-31 02:30:00");
    EXPECT_EQ(failureOf([&] { parts["Geaendert"].setValue(skipped); }).kind(), db::Error::Kind::TypeMismatch);
}

TEST_F(RecordsetTest, OpeningATableByNameTellsWhetherItExists)
{
    db::Recordset rs;
    // The table is found without regard to letter case.
    rs.openTable(connection, "schriftkopf05");
    EXPECT_TRUE(rs.isOpen());
    EXPECT_EQ(rs.fieldCount(), 14);
    EXPECT_EQ(failureOf([&] { rs.openTable(connection, "Schriftkopf07"); }).kind(), db::Error::Kind::NoSuchTable);
    // A failed open also closes what was open before: the fields of the former table are not left
    // behind.
    EXPECT_FALSE(rs.isOpen());
}

TEST_F(RecordsetTest, RowsThatCannotBeWrittenBackRefuseChanges)
{
    insertIni(connection, {"a", "b", {}, {}, {}});
    connection.execute("INSERT INTO PartTabelle (DokuBez) VALUES (?)", {"a"});
    db::Recordset readOnly(connection, "SELECT * FROM Ini", {}, db::LockType::ReadOnly);
    // A join has no single table to write to, so its rows refuse changes and new rows just as
    // those opened read-only do.
    db::Recordset joined(connection, "SELECT Ini.Feld1, PartTabelle.DokuBez FROM Ini, PartTabelle");
    db::Recordset counted(connection, "SELECT Feld1, count(*) AS n FROM Ini GROUP BY Feld1");
    for (db::Recordset* rs : {&readOnly, &joined}) {
        EXPECT_FALSE(rs->isUpdatable());
        EXPECT_EQ(failureOf([&] { rs->field(0).setValue("x"); }).kind(), db::Error::Kind::NotUpdatable);
        EXPECT_EQ(failureOf([&] { rs->addNew(); }).kind(), db::Error::Kind::NotUpdatable);
    }
    // For the grouped query the computed field is tried: a count has no column in the table that
    // could take a value.
    EXPECT_EQ(failureOf([&] { counted["n"].setValue(5); }).kind(), db::Error::Kind::NotUpdatable);
}

TEST_F(RecordsetTest, SortOrdersNumbersAndTextsAsTheyMean)
{
    db::Recordset rs;
    rs.appendField("Feld0", db::FieldType::Integer);
    rs.appendField("Name", db::FieldType::Text);
    rs.open();
    const struct {
        QVariant number;
        // One number is Null and two names differ only in letter case, so the sorts below need a
        // place for Null and a rule for equal names.
        const char* name;
    } rows[] = {{10, "b"}, {9, "Ä"}, {100, "ä"}, {{}, "c"}};
    for (const auto& row : rows) {
        rs.addNew();
        rs["Feld0"].setValue(row.number);
        rs["Name"].setValue(QString::fromUtf8(row.name));
        rs.update();
    }
    const auto names = [&] {
        QString result;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            result += rs["Name"].text();
        return result;
    };
    rs.setSort("Feld0");
    // Null comes first, then 9, 10, 100. Compared as texts, 10 and 100 would come before 9.
    EXPECT_EQ(names(), "cÄbä");
    rs.setSort("[Name] ASC, Feld0 DESC");
    // "Ä" and "ä" count as equal and sort before "b", so the second key decides between them:
    // descending, 100 puts "ä" before the "Ä" with 9.
    EXPECT_EQ(names(), "äÄbc");
    rs.setSort("");
    // Dropping the sort gives back the order in which the rows were added.
    EXPECT_EQ(names(), "bÄäc");
    EXPECT_EQ(failureOf([&] { rs.setSort("Gibtsnicht"); }).kind(), db::Error::Kind::NoSuchField);
}

TEST_F(RecordsetTest, RecordsetWithoutConnectionWorksInMemory)
{
    // The main-value list of the filter: seven rows "  a" to "  g", MinWert 0, MaxWert empty.
    db::Recordset rs;
    rs.appendField("HW", db::FieldType::Text);
    rs.appendField("MinWert", db::FieldType::Double);
    rs.appendField("MaxWert", db::FieldType::Double);
    // The fields must be complete before open(); the last check shows that appending one
    // afterwards fails with General.
    rs.open();
    EXPECT_TRUE(rs.bof() && rs.eof());
    for (char letter = 'a'; letter <= 'g'; ++letter) {
        rs.addNew();
        rs["HW"].setValue(QString(QString("  ") + QChar(letter)));
        rs["MinWert"].setValue(0);
        rs.update();
    }
    EXPECT_EQ(rs.recordCount(), 7);
    rs.moveFirst();
    EXPECT_EQ(rs["HW"].text(), "  a");
    EXPECT_EQ(rs["MinWert"].value(), QVariant(0.0));
    EXPECT_TRUE(rs["MaxWert"].isNull());

    // The text has a German decimal comma and goes into a Double field, which keeps it as 2.5.
    rs["MaxWert"].setValue("2,5");
    // Moving on stores the pending 2.5, so the filter then works on a stored row.
    rs.moveNext();
    rs.setFilter("MaxWert > 2");
    // The six rows with Null in MaxWert do not satisfy the comparison, which leaves one.
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs["MaxWert"].number(), 2.5);
    rs.clearFilter();
    // The star stands for any text, here the two leading blanks of "  e".
    EXPECT_TRUE(rs.find("HW Like '*e'", db::FindStart::FirstRow));
    rs.deleteRow();
    // Without a connection there is no table to write to, and the call is accepted: of seven rows
    // six are left.
    rs.updateBatch();
    EXPECT_EQ(rs.recordCount(), 6);
    EXPECT_EQ(failureOf([&] { rs.appendField("Neu", db::FieldType::Text); }).kind(), db::Error::Kind::General);
}

TEST_F(RecordsetTest, TextBytesAndIntegersAreTheStoredCellsOfTheRowShown)
{
    db::Recordset rs;
    rs.appendField("Name", db::FieldType::Text);
    rs.appendField("Rang", db::FieldType::Integer);
    rs.open();
    const std::pair<QString, int> rows[] = {{"Größe", 2}, {"Achse", 1}, {QString(), 0}};
    for (const auto& [name, rank] : rows) {
        rs.addNew();
        // For the third row the name is not set at all, so the field keeps Null.
        if (!name.isEmpty())
            rs["Name"].setValue(name);
        rs["Rang"].setValue(rank);
        rs.update();
    }
    // Sorted by falling Rang the order is Größe, Achse, Null. The row numbers passed below count
    // in this order shown and not in the order of adding; here the two agree.
    rs.setSort("Rang DESC");
    EXPECT_EQ(rs.textBytesAt(0, 0), QByteArrayView("Größe"));
    EXPECT_EQ(rs.textBytesAt(1, 0), QByteArrayView("Achse"));
    EXPECT_TRUE(rs.textBytesAt(2, 0).isEmpty()) << "Null";
    EXPECT_TRUE(rs.textBytesAt(0, 1).isEmpty()) << "no text";
    EXPECT_EQ(rs.integerAt(0, 1), 2);
    EXPECT_EQ(rs.integerAt(1, 1), 1);
    // integerAt() returns an optional, so a text field and a Null give no value instead of a 0
    // that could be taken for a stored one.
    EXPECT_FALSE(rs.integerAt(0, 0)) << "no integer";
    EXPECT_FALSE(rs.integerAt(2, 0)) << "Null";

    // A pending edit is read; a view taken before stays readable.
    const QByteArrayView before = rs.textBytesAt(1, 0);
    rs.setAbsolutePosition(2);
    rs["Name"].setValue("Welle");
    rs["Rang"].setValue(7);
    // The edit is not stored yet, but both calls already read it. The row also keeps its place 1,
    // although its new Rang of 7 would sort before the 2 of the first row.
    EXPECT_EQ(rs.textBytesAt(1, 0), QByteArrayView("Welle"));
    EXPECT_EQ(rs.integerAt(1, 1), 7);
    // The view points at the bytes of the old text, so an edit must leave those bytes in place and
    // put the new text elsewhere.
    EXPECT_EQ(before, QByteArrayView("Achse"));
    // Three rows have the numbers 0 to 2; the number after them is refused.
    EXPECT_EQ(failureOf([&] { rs.textBytesAt(3, 0); }).kind(), db::Error::Kind::NoCurrentRow);
}

TEST_F(RecordsetTest, ManyRowsOfShortAndLongTextsReadBackFilterAndCloseAsWritten)
{
    // Rows past many blocks of cells and many pieces of texts, texts longer than a piece,
    // and a second recordset of the same size opened while the first is closed.
    const auto textOf = [](int i) {
        // Multiples of 997, six of the 5000 including 0, give more than three million "ü", at two
        // bytes each in UTF-8. The others repeat a short text i % 40 times: 41 gives it once, 80
        // gives an empty text.
        return i % 997 == 0 ? QString(3 * 1024 * 1024 + i, QChar(u'ü')) : QString("Teil-%1-").arg(i).repeated(i % 40);
    };
    constexpr int count = 5000;
    {
        // One transaction spans all the inserts, and its commit() is needed for the rows to be
        // there for the passes below.
        db::Transaction transaction(connection);
        for (int i = 0; i < count; ++i)
            insertIni(connection, {QString::number(i), textOf(i), i % 7, {}, {}});
        transaction.commit();
    }
    // The recordset of the first pass is destroyed at the end of its round, so the second is
    // opened after the first has given up its storage.
    for (int pass = 0; pass < 2; ++pass) {
        db::Recordset rs(connection, "SELECT Feld1, Feld2, Feld3 FROM Ini ORDER BY rowid", {}, db::LockType::ReadOnly);
        ASSERT_EQ(rs.recordCount(), count);
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(rs.textAt(i, 0), QString::number(i));
            ASSERT_EQ(rs.textAt(i, 1), textOf(i)) << i;
        }
        rs.setFilter("Feld3 = '3' AND Feld2 Like 'Teil-1*'");
        int expected = 0;
        // The expected count comes from the same rule as the rows. 10 counts, as 10 % 7 is 3 and
        // its text starts with "Teil-10"; 80 also leaves 3, but its text is empty and does not
        // count.
        for (int i = 0; i < count; ++i)
            expected += i % 7 == 3 && textOf(i).startsWith("Teil-1") ? 1 : 0;
        EXPECT_EQ(rs.recordCount(), expected);
        for (int shown = 0; shown < rs.recordCount(); ++shown)
            EXPECT_EQ(rs.textAt(shown, 2), "3");
    }
}

TEST_F(RecordsetTest, TextRowsAreStoredAsAddNewSetValueAndUpdateStoreThem)
{
    // Makes an empty list in memory; the test fills two of them with the same texts by the two
    // ways of adding a row and then compares the stored bytes.
    const auto listOf = [] {
        auto rs = std::make_unique<db::Recordset>();
        rs->appendField("Name", db::FieldType::Text);
        rs->appendField("Anzahl", db::FieldType::Integer);
        rs->appendField("Rest", db::FieldType::Text);
        rs->open();
        return rs;
    };
    // ASCII, umlauts, a character beyond the BMP, a lone surrogate (stored as "?"), the empty text.
    struct Text {
        QString text;
        QByteArray utf8;
    };
    // In "Größe" the literal is split before the "e", which would otherwise be read as another
    // digit of the hexadecimal escape.
    const Text texts[] = {{"Welle.par", "Welle.par"},
                          {"Größe", "Gr\xC3\xB6\xC3\x9F" "e"},
                          {QString::fromUtf8("\xF0\x90\x90\x80x"), "\xF0\x90\x90\x80x"},
                          {QString(QChar(0xD800)) + "a", "?a"},
                          {"", ""}};
    const auto byRow = listOf();
    const auto byFields = listOf();
    for (const Text& text : texts) {
        // Two texts for three fields: "12" is converted to the Integer field's type, and the field
        // left over becomes Null.
        byRow->addTextRow({text.text, QStringLiteral("12")});
        EXPECT_EQ(byRow->currentIndex(), byRow->recordCount() - 1) << "the new row is current";
        byFields->addNew();
        byFields->field(0).setValue(text.text);
        byFields->field(1).setValue(QStringLiteral("12"));
        byFields->update();
    }
    ASSERT_EQ(byRow->recordCount(), byFields->recordCount());
    for (int row = 0; row < byRow->recordCount(); ++row) {
        // Both lists are compared with the expected bytes and not just with each other, so an
        // error common to both ways would show.
        EXPECT_EQ(byRow->textBytesAt(row, 0), texts[row].utf8) << row;
        EXPECT_EQ(byFields->textBytesAt(row, 0), texts[row].utf8) << row;
        EXPECT_EQ(byRow->integerAt(row, 1), 12);
        EXPECT_EQ(byRow->valueAt(row, 2), QVariant()) << "Null after the texts given";
    }

    // A failing row adds nothing.
    struct Failure {
        std::function<void()> call;
        db::Error::Kind kind;
    };
    // These rows come from a table with an optimistic lock; addTextRow() refuses them with
    // NotUpdatable, as it does not write to a table.
    db::Recordset read(connection, "SELECT Feld1 FROM Ini", {}, db::LockType::Optimistic);
    // In the first case the name is good and only the second text is no number, so a row filled
    // halfway must be taken back. The second case has four texts for three fields.
    const Failure failures[] = {
        {[&] { byRow->addTextRow({QStringLiteral("a"), QStringLiteral("zwölf")}); }, db::Error::Kind::TypeMismatch},
        {[&] { byRow->addTextRow({u"a", u"1", u"b", u"c"}); }, db::Error::Kind::NoSuchField},
        {[&] { read.addTextRow({u"a"}); }, db::Error::Kind::NotUpdatable},
    };
    for (const Failure& failure : failures)
        EXPECT_EQ(failureOf(failure.call).kind(), failure.kind);
    // The counts are as before the three failed calls: one row per text in the list and none in
    // the recordset read from the table.
    EXPECT_EQ(byRow->recordCount(), std::size(texts));
    EXPECT_EQ(read.recordCount(), 0);
}
