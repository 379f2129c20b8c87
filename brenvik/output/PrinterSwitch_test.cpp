/*
 * Checks the choice of the job's printer, the two text splitters and the writing of TIFF driver
 * values to the registry. The splitter tests start with filled outputs, because one function must
 * clear them and the other must keep them. The registry test depends on its order: a write is
 * refused until the key has been created.
 */
#include "brenvik/output/PrinterSwitch.h"

#include "brenvik/output/TiffDriverRegistry.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/output/RegistryWriters.h"
#include "testing/core/KelvanaTest.h"

namespace {

class PrinterSwitchTest : public KelvanaTest {};

TEST_F(PrinterSwitchTest, OnlyAnInstalledPrinterBecomesTheJobsPrinter)
{
    BrenvikState state;
    state.printerNames = [] { return QStringList{"HSM TIFF", "Laser"}; };
    EXPECT_FALSE(output::MakeDefaultPrinter(state, QStringLiteral("Unknown")));
    // A refused name must leave the job's printer untouched, not just return false.
    EXPECT_TRUE(state.JobPrinter.isEmpty());
    EXPECT_TRUE(output::MakeDefaultPrinter(state, QStringLiteral("hsm tiff")));
    EXPECT_EQ(state.JobPrinter, "HSM TIFF");
    EXPECT_TRUE(output::MakeDefaultPrinter(state, QStringLiteral("Laser")));
    EXPECT_EQ(state.JobPrinter, "Laser");
}

TEST_F(PrinterSwitchTest, PortEntriesSplitAtTheirFirstTwoCommas)
{
    struct Case {
        const char* entry;
        const char* driver;
        const char* port;
    };
    // A second comma is needed before anything counts as the port, so "winspool,Ne01:" yields the
    // driver alone. Text after the second comma is dropped.
    const Case cases[] = {{"a,b,c", "a", "b"},
                          {"winspool,Ne01:,15,45", "winspool", "Ne01:"},
                          {"winspool,Ne01:", "winspool", ""},
                          {"abc", "", ""},
                          {",,", "", ""}};
    for (const Case& c : cases) {
        // The old values prove that both outputs are emptied even when the entry has no comma and
        // the function returns early.
        QString driver = QStringLiteral("old");
        QString port = QStringLiteral("old");
        output::SplitPrinterPortEntry(QString::fromUtf8(c.entry), driver, port);
        EXPECT_EQ(driver, QString::fromUtf8(c.driver)) << c.entry;
        EXPECT_EQ(port, QString::fromUtf8(c.port)) << c.entry;
    }
}

TEST_F(PrinterSwitchTest, ZeroSeparatedItemsSkipBlankPieces)
{
    struct Case {
        QString text;
        QStringList items;
    };
    // Blank pieces are skipped, but a kept piece is not trimmed: " P1 " keeps its spaces.
    const Case cases[] = {{QStringLiteral("P1") + QChar(0) + "  " + QChar(0) + "P2", {"P1", "P2"}},
                          {QStringLiteral(" P1 ") + QChar(0), {" P1 "}},
                          {QString(), {}}};
    for (const Case& c : cases) {
        QStringList items{"kept"};
        output::AddNulSeparatedItems(items, c.text);
        EXPECT_EQ(items, QStringList{"kept"} + c.items);
    }
}

TEST_F(PrinterSwitchTest, TiffDriverValuesGoToTheUsersHive)
{
    EXPECT_FALSE(output::SetTiffDriverRegistry(output::kTiffDriverKey, QStringLiteral("Path"), "/tmp", output::kRegSz));
    ASSERT_EQ(output::RegKeyCreate(os::Hive::CurrentUser, output::kTiffDriverKey), 1);
    EXPECT_TRUE(output::SetTiffDriverRegistry(output::kTiffDriverKey, QStringLiteral("Path"), "/tmp", output::kRegSz));
    EXPECT_TRUE(output::SetTiffDriverRegistry(output::kTiffDriverKey, QStringLiteral("Mode"), 3, output::kRegDword));
    // A type that is neither kRegSz nor kRegDword is refused, and the check below shows that no
    // value was left behind.
    EXPECT_FALSE(output::SetTiffDriverRegistry(output::kTiffDriverKey, QStringLiteral("Raw"), "x", 3));
    os::Registry user(os::Hive::CurrentUser);
    EXPECT_EQ(user.stringValue(output::kTiffDriverKey, QStringLiteral("Path")), QStringLiteral("/tmp"));
    EXPECT_EQ(user.numberValue(output::kTiffDriverKey, QStringLiteral("Mode")), 3u);
    EXPECT_FALSE(user.value(output::kTiffDriverKey, QStringLiteral("Raw")));
    EXPECT_FALSE(os::Registry(os::Hive::LocalMachine).keyExists(output::kTiffDriverKey));
}

}  // namespace
