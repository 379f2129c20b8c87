/*
 * Exercises the title-block reader on rows the tests write into the database themselves. Each case
 * fills a table through writeRows, announces the message boxes it expects and then reads the table
 * through the fixture, so the order is rows, boxes, read. The first test covers row counts,
 * rounding and unit conversion, the second which table names are accepted, the third which cell
 * values end the reading with an exception.
 */
#include "brenvik/titleblock/TitleBlockTable.h"

#include "brenvik/titleblock/TitleBlockTestTable.h"
#include "brenvik/workbench/WorkbenchCadTest.h"
#include "platform/runtime/Error.h"

namespace {

using titleblocktest::writeRows;

class TitleBlockTableTest : public WorkbenchCadTest {
protected:
    // The vertical offset is fixed at 20 mm, so the plain row's 100 mm comes back as 0.12 in the
    // checks.
    std::optional<titleblock::TitleBlockLayout> read(const QString& table = "Schriftkopf01", double offsetX = 0.0)
    {
        return titleblock::ReadTitleBlockTable(state, workbench.get(), table, offsetX, 0.02);
    }
};

const char* const kIncomplete = "Schriftkopf-Tabelle ist unvollständig!\r\n\r\nEs sollten 50 Einträge vorhanden sein.";
const char* const kTooMany = "Schriftkopf-Tabelle ist falsch aufgebaut!\r\n\r\nSie enthält mehr als 50 Einträge.";
const char* const kWrongId =
    "Falscher Eintrag in der Schriftkopftabelle bei ID-Nr!\r\n\r\nDie Werte in der ersten Spalte müssen zwischen 1 und 50 liegen.";

TEST_F(TitleBlockTableTest, RowsAreCheckedAndConverted)
{
    const auto all = [](int) { return true; };
    // One run of the table: edit changes rows before they are written, boxes lists the warnings
    // the read must raise, and an empty check means that the warnings alone are tested.
    const struct Case {
        const char* name;
        int rows;
        std::function<void(int, QVariantList&)> edit;
        QStringList boxes;  // the texts of the warnings, in order
        std::function<void(const titleblock::TitleBlockLayout&)> check;
    } cases[] = {
        {"49 rows", 49, {}, {kIncomplete}, [](const auto& layout) { EXPECT_FALSE(layout[50].PrintFlag); }},
        {"51 rows", 51, [](int id, QVariantList& row) { row[0] = id == 51 ? 3 : id; row[7] = id == 51 ? 9 : 20; },
         {kTooMany}, [](const auto& layout) { EXPECT_EQ(layout[3].MaxLength, 9); }},  // the later row counts
        {"ID 0", 50, [](int id, QVariantList& row) { row[0] = id == 4 ? 0 : id; }, {kWrongId},
         [](const auto& layout) { EXPECT_FALSE(layout[4].PrintFlag); }},
        {"ID 51", 50, [](int id, QVariantList& row) { row[0] = id == 4 ? 51 : id; }, {kWrongId}, {}},
        {"halves to even", 50,
         [](int id, QVariantList& row) {
             // 7.5 becomes ID 8 and 6.5 becomes ID 6, the even neighbours. The regular row 8 is
             // given ID 0, so it is rejected with the one expected warning and cannot overwrite
             // the row of 7.5.
             row[0] = id == 7 ? 7.5 : id == 6 ? 6.5 : id == 8 ? 0 : id;
             // A text cell with a decimal comma is converted too: "12,5" is 12.5 and becomes 12,
             // the even neighbour.
             row[7] = id == 1 ? QVariant("12,5") : row[7];
         },
         {kWrongId},
         [](const auto& layout) {
             // The row's own left edge of 7 mm plus the 10 mm offset.
             EXPECT_NEAR(layout[8].X1, 0.017, 1e-12);  // the row of 7.5 is ID 8
             EXPECT_NEAR(layout[6].X1, 0.016, 1e-12);  // the row of 6.5 is ID 6
             // No row ends up with ID 7, so the entry keeps its defaults.
             EXPECT_FALSE(layout[7].PrintFlag);
             EXPECT_EQ(layout[1].MaxLength, 12);
         }},
        {"box in metres", 50,
         [](int id, QVariantList& row) {
             if (id == 5) {
                 row[3] = 12.5;
                 row[10] = 0;
                 row[11] = 1;
                 row[13] = "Ja";
             }
         },
         {},
         [](const auto& layout) {
             // 12.5 mm plus the 10 mm offset; the width of 30 mm then gives the right edge at
             // 0.0525.
             EXPECT_NEAR(layout[5].X1, 0.0225, 1e-12);
             EXPECT_NEAR(layout[5].X2, 0.0525, 1e-12);
             EXPECT_NEAR(layout[5].Y1, 0.12, 1e-12);
             // The height is subtracted from the top edge, 0.12 - 0.005, because Y grows upwards
             // on the sheet.
             EXPECT_NEAR(layout[5].Y2, 0.115, 1e-12);
             EXPECT_EQ(layout[5].TextSize, 0.0);
             EXPECT_TRUE(layout[5].Bold);
             EXPECT_FALSE(layout[5].Italic);
             EXPECT_TRUE(layout[5].Underline);
             EXPECT_EQ(layout.propertyNames[0], "Eigenschaft35");
         }},
    };
    for (const Case& c : cases) {
        // The cases share one table, and leftover rows would change the row count of the next
        // case.
        connection.execute("DELETE FROM Schriftkopf01");
        writeRows(connection, "Schriftkopf01", c.rows, all, c.edit);
        for (const QString& text : c.boxes)
            ui.expectBox("Schriftkopftabelle", text);
        const std::optional<titleblock::TitleBlockLayout> layout = read("Schriftkopf01", 0.01);
        ASSERT_TRUE(layout) << c.name;
        if (c.check)
            c.check(*layout);
    }
}

TEST_F(TitleBlockTableTest, OnlyTheOfferedTablesAreRead)
{
    writeRows(connection, "Schriftkopf02", 50, [](int) { return true; });
    connection.execute("INSERT INTO Ini (Feld1) VALUES ('x')");
    // Ini has a row but is not an offered table, Schriftkopf01 gets no rows in this test, 07 lies
    // past the last offered number, and schriftkopf02 differs from the filled table just in its
    // case.
    for (const char* table : {"Ini", "Schriftkopf01", "Schriftkopf07", "schriftkopf02"}) {
        ui.expectBox("Brenvik", QStringLiteral("Kein Zugriff auf Schriftkopf-Tabelle!\r\n\r\nMögliche Ursache:\r\n"
                                               "- Die Schriftkopftabelle '%1' ist nicht vorhanden.\r\n"
                                               "- Der in 'Blattformat' eingetragene Name ist falsch.")
                                    .arg(table));
        EXPECT_FALSE(read(table)) << table;
    }
    EXPECT_TRUE(read("Schriftkopf02"));
}

TEST_F(TitleBlockTableTest, AnEmptyOrWrongCellThrows)
{
    // No value, a text that is no number, and 40000, which exceeds the 32767 an int16_t length can
    // hold. A single row, ID 9, is enough to make the whole read throw.
    for (const QVariant& value : {QVariant(), QVariant("breit"), QVariant(40000)}) {
        connection.execute("DELETE FROM Schriftkopf01");
        writeRows(connection, "Schriftkopf01", 50, [](int) { return true; },
                  [&value](int id, QVariantList& row) { row[7] = id == 9 ? value : row[7]; });
        EXPECT_THROW(read(), runtime::Error) << value.toString().toStdString();
    }
}

}  // namespace
