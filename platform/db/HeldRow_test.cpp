#include "platform/db/HeldRow.h"

#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "testing/database/DatabaseTest.h"

namespace {

using HeldRowTest = DatabaseTest;

// A write by number goes through only while every held column holds its value exactly:
// letter case counts, Null is held as Null; a row that does not hold them is left alone.
TEST_F(HeldRowTest, AWriteByNumberNeedsTheRowToHoldWhatWasRead)
{
    connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3) VALUES ('mueller', 'Plot', NULL)");
    const qint64 row = connection.firstRow("SELECT max(rowid) FROM Ini")->at(0).toLongLong();
    const auto feld4 = [&] { return connection.firstRow("SELECT Feld4 FROM Ini")->at(0); };
    struct Case {
        QList<db::ColumnValue> held;
        bool written;
    };
    const Case cases[] = {
        {{{"Feld1", "Mueller"}}, false},
        {{{"Feld1", "mueller"}, {"Feld2", "PDF"}}, false},
        {{{"Feld3", ""}}, false},
        {{{"Feld1", "mueller"}, {"Feld3", QVariant()}}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db::updateWhileHolding(connection, "Ini", row, c.held, {{"Feld4", "neu"}}), c.written);
        EXPECT_EQ(feld4(), c.written ? QVariant("neu") : QVariant());
    }
    EXPECT_FALSE(db::deleteWhileHolding(connection, "Ini", row, {{"Feld4", "alt"}}));
    EXPECT_FALSE(db::deleteWhileHolding(connection, "Ini", row + 1, {{"Feld1", "mueller"}}));
    EXPECT_TRUE(db::deleteWhileHolding(connection, "ini", row, {{"feld4", "neu"}}));
    EXPECT_FALSE(connection.firstRow("SELECT 1 FROM Ini"));
    EXPECT_THROW(db::deleteWhileHolding(connection, "Ini", row, {{"Feld1 = Feld1 OR 1", "x"}}), db::Error);
}

// Holding nothing would write by number checking nothing: refused, the row left alone.
TEST_F(HeldRowTest, AWriteByNumberHoldingNothingIsRefused)
{
    connection.execute("INSERT INTO Ini (Feld1, Feld4) VALUES ('mueller', 'alt')");
    const qint64 row = connection.firstRow("SELECT max(rowid) FROM Ini")->at(0).toLongLong();
    EXPECT_THROW(db::updateWhileHolding(connection, "Ini", row, {}, {{"Feld4", "neu"}}), db::Error);
    EXPECT_THROW(db::deleteWhileHolding(connection, "Ini", row, {}), db::Error);
    EXPECT_EQ(connection.firstRow("SELECT Feld4 FROM Ini")->at(0), QVariant("alt"));
}

}  // namespace
