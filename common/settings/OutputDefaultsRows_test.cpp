#include "common/settings/OutputDefaultsRows.h"

#include "testing/database/IniTest.h"
#include "testing/database/RowNumberTaken.h"

namespace {

using OutputDefaultsRowsTest = IniTest;

// A store reads the user's rows under the write lock it writes them under: the row that
// another workstation deleted while the store waited for the lock, and the other user's row
// that took its number, are left alone; the user's other rows are written.
TEST_F(OutputDefaultsRowsTest, AStoreWaitingForTheLockLeavesTheRowThatTookANumber)
{
    addRow("mueller", "Plot", "Printer", "alt");
    addRow("mueller", "Plot", "NumCopies", "1");
    row_number_taken::expectTheIniRowThatTookTheNumberLeftAlone(connection, [](const db::Connection& own) {
        settings::OutputDefaults defaults;
        const settings::OutputDefaultsChoice choice{"Laser", "A4", "Schwarz", "2", "Hochformat", "1"};
        EXPECT_EQ(settings::storeOutputDefaults(own, "mueller", "Plot", choice, defaults, "Test"),
                  settings::DefaultsStored::StoredWithPrinter);
    });
    EXPECT_EQ(groupRows("Plot"), QStringList{"mueller|Printer|Laser|-"});

    connection.execute("DELETE FROM Ini");
    addRow("mueller", "PDF", "Pfadname", "1", "/alt");
    row_number_taken::expectTheIniRowThatTookTheNumberLeftAlone(connection, [](const db::Connection& own) {
        EXPECT_FALSE(settings::storeStoragePlace(own, "mueller", "PDF", 2, "/neu"));
    });
    EXPECT_TRUE(groupRows("PDF").isEmpty());
}

}  // namespace
