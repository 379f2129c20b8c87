/*
 * Checks the settings writers against a real Ini table and the caption lookup without one. Rows
 * are read back as "user|Feld3|Feld4|Feld5", with "-" for a column that was not filled.
 */
#include "tormida/browser/BrowserSettingsRows.h"

#include "testing/database/IniTest.h"

namespace {

class BrowserSettingsRowsTest : public IniTest {};

// The old row of "mueller" must disappear while that of "schmidt" survives.
TEST_F(BrowserSettingsRowsTest, SearchWordsReplaceTheUsersRowsWithGapsAndCutWords)
{
    addRow("mueller", "Suchen/Filtern", "Text0", "alt");
    addRow("schmidt", "Suchen/Filtern", "Text0", "fremd");
    std::array<QString, 8> words;
    words[2] = "Welle";
    // 60 characters, so the cut has to drop precisely the ten x at the front.
    words[5] = QString(10, u'x') + QString(50, u'y');
    browser::WriteSearchWordRows(connection, "mueller", words);
    EXPECT_EQ(groupRows("Suchen/Filtern"),
              QStringList({"schmidt|Text0|fremd|-", "mueller|Text2|Welle|-", "mueller|Text5|" + QString(50, u'y') + "|-"}));
    EXPECT_EQ(words[5], QString(50, u'y'));
}

TEST_F(BrowserSettingsRowsTest, StartTableAndOfflineDataUpdateExistingRowsOnly)
{
    browser::WriteStartTableRow(connection, "mueller", "Zeichnungen");
    browser::WriteOfflineDataRow(connection, "mueller", "PDF", "(2)", "BOM");
    // With no row present, neither writer may insert one.
    EXPECT_TRUE(groupRows("Starttabelle").isEmpty());
    EXPECT_TRUE(groupRows("OfflineDaten").isEmpty());

    addRow("mueller", "Starttabelle", "Bauteile");
    addRow("mueller", "OfflineDaten", "Plot", "(1)", "Export");
    browser::WriteStartTableRow(connection, "mueller", "Zeichnungen");
    // Empty kinds must arrive as "Leer", replacing "Plot" and "Export".
    browser::WriteOfflineDataRow(connection, "mueller", "", "(2)", "");
    EXPECT_EQ(groupRows("Starttabelle"), QStringList({"mueller|Zeichnungen|-|-"}));
    EXPECT_EQ(groupRows("OfflineDaten"), QStringList({"mueller|Leer|(2)|Leer"}));
}

TEST(StartTableCaption, TabsZeroToFourByCaptionElseBauteile)
{
    EXPECT_EQ(browser::startTableCaptionOfTab(3), "Zeichnungen");
    EXPECT_EQ(browser::startTableCaptionOfTab(4), "Schweißteile");
    // Tab 6 lies past the last caption, 4.
    EXPECT_EQ(browser::startTableCaptionOfTab(6), "Bauteile");
}

}  // namespace
