/*
 * Fills a table with values that differ in letter case, umlauts, number type and Null, and
 * compares each list with what SQLite itself returns for the same column. A query without rows and
 * an unknown column name follow at the end.
 */
#include "platform/db/DistinctValues.h"

#include "platform/db/Error.h"
#include "platform/db/Recordset.h"
#include "testing/database/DatabaseTest.h"

using DistinctValuesTest = DatabaseTest;

namespace {

// The first column of all rows as text, with Null spelled out so that it cannot pass for an empty
// string.
QStringList shown(db::Recordset& rows)
{
    QStringList values;
    for (rows.moveFirst(); !rows.eof(); rows.moveNext())
        values.append(rows.isNull(0) ? QStringLiteral("<Null>") : rows.text(0));
    return values;
}

}  // namespace

// The database itself tells what each list must be: its DISTINCT with ORDER BY.
TEST_F(DistinctValuesTest, ListsAreTheDatabasesDistinctValuesInItsOrder)
{
    const QVariantList texts{"welle", "Welle", "", " ", {}, QString::fromUtf8("Ähre"), QString::fromUtf8("ähre"),
                             QString::fromUtf8("äh"), "Zahn", "zahnrad", QString::fromUtf8("ÄHRE"), "a b", "A B"};
    const QVariantList numbers{2, 2.0, -1, 0, 0.0, {}, "abc", 2.5, "ABC"};
    // Two rounds of the 13 texts make 26 rows, d0 to d25. The 9 numbers run at their own pace, so
    // a text meets another number in the second round: "welle" stands with 2 in d0 and with 0.0 in
    // d13.
    for (int i = 0; i < 2 * int(texts.size()); ++i)
        connection.execute("INSERT INTO PartTabelle (DokuBez, Titel, Hauptwert_a) VALUES (?, ?, ?)",
                           {QString("d%1").arg(i), texts[i % texts.size()], numbers[i % numbers.size()]});
    // where goes into the query under test and condition into the expected one; they differ where
    // leftOut has to do the filtering instead.
    const struct {
        QString column, where, condition;
        QVariantList leftOut;
    } cases[] = {
        {"Titel", {}, {}, {}},
        {"Titel", {}, " WHERE Titel <> '' AND Titel <> ' '", {"", " "}},
        {"Titel", " WHERE DokuBez <> 'd0' AND DokuBez <> 'd1'", " WHERE DokuBez <> 'd0' AND DokuBez <> 'd1'", {}},
        {"Hauptwert_a", {}, {}, {}},
        {"Hauptwert_a", {}, " WHERE Hauptwert_a <> 0", {0}},
    };
    for (const auto& c : cases) {
        const db::DistinctValues lists(connection, "SELECT DokuBez, Titel, Hauptwert_a FROM PartTabelle" + c.where);
        // Asked for in lower case, while the field name checked below keeps the query's spelling.
        const std::shared_ptr<db::Recordset> list = lists.values(c.column.toLower(), c.leftOut);
        db::Recordset expected(connection,
                               "SELECT DISTINCT " + c.column + " FROM PartTabelle" + c.condition + " ORDER BY " + c.column,
                               {}, db::LockType::ReadOnly);
        EXPECT_EQ(shown(*list), shown(expected)) << c.column.toStdString() << c.condition.toStdString();
        EXPECT_EQ(list->fieldName(0), c.column);
        EXPECT_FALSE(list->isUpdatable());
    }
    // No row inserted above is called "keines", so the list exists but is empty.
    const db::DistinctValues lists(connection, "SELECT Titel FROM PartTabelle WHERE DokuBez = ?", {"keines"});
    EXPECT_EQ(lists.values("Titel")->recordCount(), 0);
    try {
        lists.values("Thema");
        ADD_FAILURE() << "no db::Error";
    } catch (const db::Error& error) {
        EXPECT_EQ(error.kind(), db::Error::Kind::NoSuchField);
    }
}
