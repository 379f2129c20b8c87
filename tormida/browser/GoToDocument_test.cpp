/*
 * Tests GoToDocument through its answers, the current tab and row, and the boxes it opens. SetUp
 * leaves tab 1 shown, so a jump to the parts is a change that can be checked. Expected boxes are
 * registered with their answer before the call that opens them, and boxShownContaining checks
 * afterwards what they said. noFurtherBoxes then proves that no question came up beyond these.
 */
#include "tormida/browser/BrowserTest.h"

#include "platform/db/Recordset.h"

#include <QTabWidget>

namespace {

// Parts "Welle" (/cad/Welle.par) and "A-Welle alt", whose longer path begins with it.
class GoToDocumentTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        addDocument("PartTabelle", "Welle", "01", 0);
        // addDocument is not given a path, so the row with the longer one is inserted directly.
        // Its DokuBez puts it before "Welle", where a search by the beginning of the path would
        // stop first.
        connection.execute("INSERT INTO PartTabelle (DokuBez, RevBez, filename, Status) "
                           "VALUES ('A-Welle alt', '01', '/cad/Welle.par.alt', 0)");
        addDocument("SheetMTabelle", "Blech", "01", 0);
        browser().load();
        browser().SSTabDGDoku->setCurrentIndex(1);
    }
    QString currentPart() { return (*state.TypeRecordset[0])["DokuBez"].text(); }
};

TEST_F(GoToDocumentTest, ThePathIsFoundWholeByItsBytesAndItsTabShown)
{
    EXPECT_FALSE(browser().GoToDocument("/cad/Plan.dft")) << "drawings go their own way";
    EXPECT_EQ(browser().SSTabDGDoku->currentIndex(), 1);
    EXPECT_TRUE(noFurtherBoxes());

    // Upper case makes it another path: the search finds nothing and asks for a rebuild, which
    // "No" declines.
    ui.expectBoxContaining("Neuaufbau der Tabelle durchführen?", QString(), ui::Answer::No);
    EXPECT_FALSE(browser().GoToDocument("/CAD/WELLE.PAR")) << "another file";
    EXPECT_TRUE(boxShownContaining("Neuaufbau der Tabelle durchführen?", QString()));
    EXPECT_TRUE(browser().GoToDocument("/cad/Welle.par"));
    EXPECT_EQ(currentPart(), "Welle") << "the longer stored path standing first is not taken";
    EXPECT_EQ(browser().SSTabDGDoku->currentIndex(), 0);
    EXPECT_TRUE(browser().SearchFromStart);

    // 2 leads to tab 5 - 1 + 2 = 6 whatever the file's type, and that table does not hold the
    // part.
    browser().LinkedDocSpecialTable = 2;
    ui.expectBoxContaining("Neuaufbau der Tabelle durchführen?", QString(), ui::Answer::No);
    EXPECT_FALSE(browser().GoToDocument("/cad/Welle.par"));
    EXPECT_TRUE(boxShownContaining("Neuaufbau der Tabelle durchführen?", "Das Modell ist in der Tabelle nicht vorhanden!"));
    EXPECT_EQ(browser().LinkedDocSpecialTable, 0);
    EXPECT_EQ(browser().SSTabDGDoku->currentIndex(), 6) << "the special table was searched";
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(GoToDocumentTest, AFilteredTableIsSearchedAsItIsUnlessTheFilterIsLifted)
{
    browser().SSTabDGDoku->setCurrentIndex(0);
    // The filter hides "Welle" and leaves the other row. With the lifting declined, the search
    // misses it and the rebuild question follows, hence two boxes.
    state.TypeRecordset[0]->setFilter("DokuBez = 'A-Welle alt'");
    state.TypeMode[0] = kModeFiltered;
    ui.expectBoxContaining("Filterung der Tabelle 'Bauteile' aufheben?", QString(), ui::Answer::No);
    ui.expectBoxContaining("Neuaufbau der Tabelle durchführen?", QString(), ui::Answer::No);
    browser().hooks.calls.clear();
    EXPECT_FALSE(browser().GoToDocument("/cad/Welle.par"));
    EXPECT_TRUE(boxShownContaining("Filterung der Tabelle 'Bauteile' aufheben?", "ACHTUNG: Tabelle 'Bauteile' ist gefiltert!"));
    EXPECT_TRUE(boxShownContaining("Neuaufbau der Tabelle durchführen?", "/cad/Welle.par"));
    EXPECT_TRUE(browser().hooks.calls.contains("SetUpdatePanelText(3,)")) << "the part table's own panel";

    ui.expectBoxContaining("Filterung der Tabelle 'Bauteile' aufheben?", QString(), ui::Answer::Yes);
    EXPECT_TRUE(browser().GoToDocument("/cad/Welle.par"));
    EXPECT_TRUE(boxShownContaining("Filterung der Tabelle 'Bauteile' aufheben?", "Soll der Filter aufgehoben werden?"));
    EXPECT_EQ(state.TypeMode[0], kModeRows);
    EXPECT_EQ(currentPart(), "Welle");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(GoToDocumentTest, ARebuildCannotShowADocumentTheRightsHide)
{
    // Status 5 lies outside the states granted next, so the row exists but is not shown to this
    // user.
    connection.execute("UPDATE SheetMTabelle SET Status = 5, filename = '/cad/Blech.psm'");
    seeStates({0, 1, 2, 3, 4});
    browser().LoadSheetMTable();
    // After "Yes" the table is read again under the same rights, so a second box reports that
    // nothing was found.
    ui.expectBoxContaining("Neuaufbau der Tabelle durchführen?", QString(), ui::Answer::Yes);
    ui.expectBoxContaining("Suchergebnis", QString());
    browser().hooks.calls.clear();
    EXPECT_FALSE(browser().GoToDocument("/cad/Blech.psm"));
    EXPECT_TRUE(boxShownContaining("Neuaufbau der Tabelle durchführen?", "Soll ein 'Neuaufbau' durchgeführt werden?"));
    EXPECT_TRUE(boxShown("Suchergebnis", "/cad/Blech.psm\r\n\r\nDatei ist in der Tabelle nicht vorhanden!\r\noder\r\n"
                                         "Sie haben keine Zugriffsberechtigung."));
    EXPECT_TRUE(browser().hooks.calls.contains("SetUpdatePanelText(5,)")) << "the sheet-metal table's panel";
    EXPECT_EQ(state.TypeRecordset[1]->recordCount(), 0) << "read afresh under the rights";
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
