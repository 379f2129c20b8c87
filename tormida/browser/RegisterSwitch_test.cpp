/*
 * Runs tab changes of the browser against a small set of documents and checks what they leave in
 * the labels, toolbars, status bar and shared state. The fixture fills the tables before it loads
 * the browser; switchTo then changes the tab, and the tests read the recorded hook calls and the
 * state. Tabs and state arrays count from 0, while the hooks count tables from 1, so tab 3 appears
 * as ShowTypeRow(4). The last test leaves the tabs alone and calls SetStatusColour directly.
 */
#include "tormida/browser/BrowserTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "tormida/startup/AccessCaption.h"

#include <QLabel>
#include <QTabWidget>

namespace {

class RegisterSwitchTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        state.AccessCaption = QStringLiteral("Zugriff: alle Stati");
        addDocument("PartTabelle", "B-1", "01", 0);
        addDocument("DraftTabelle", "Z-1", "01", 0);
        addDocument("DraftTabelle", "Z-2", "01", 0);
        addDocument("STbl1Tabelle", "S-1", "01", 0);
        browser().load();
    }
    // The recorded calls are emptied first, so a later contains() check can match this switch
    // alone. QTabWidget reports a change only when the index really differs; a test must therefore
    // visit another tab before it can enter the same one again.
    void switchTo(int tab)
    {
        browser().hooks.calls.clear();
        browser().SSTabDGDoku->setCurrentIndex(tab);
    }
};

TEST_F(RegisterSwitchTest, TheFirstSwitchLoadsTheTableOnceTheNextShowsItsRow)
{
    switchTo(3);
    EXPECT_EQ(state.TypeMode[3], kModeRows);
    EXPECT_TRUE(browser().hooks.calls.contains("BuildDraftTree")) << "a fresh load shows its row by the tree builder";
    EXPECT_TRUE(browser().hooks.calls.contains("SetMainToolbarPicture(12)"));
    EXPECT_EQ(browser().LabelDAZada->text(), "  Solid Edge - Dokumente, Zeichnungen, Anzahl: 2");
    EXPECT_EQ(state.TypeCountCaption[3], browser().LabelDAZada->text());
    EXPECT_TRUE(browser().ToolbarSEDok3->isVisible());
    EXPECT_FALSE(browser().ToolbarSEDok4->isVisible());
    // The raw pointer is kept to prove identity after the second visit; the shared pointer in the
    // state owns the recordset. Moving to Z-2 makes the kept row distinguishable from Z-1, where a
    // fresh load would start.
    db::Recordset* drafts = state.TypeRecordset[3].get();
    drafts->moveLast();

    switchTo(0);
    EXPECT_TRUE(browser().ToolbarSEDok4->isVisible());
    // The record is filled while tab 0 is shown, because the return to tab 3 is expected to copy
    // it into SelectedDocument and the status bar. Panel 4 gets the directory alone: /cad/Z-2.dft
    // becomes /cad.
    browser().BrowserDocumentRecord[3].Dateiname = "Z-2.dft";
    browser().BrowserDocumentRecord[3].filename = "/cad/Z-2.dft";
    switchTo(3);
    EXPECT_EQ(state.TypeRecordset[3].get(), drafts) << "not loaded again";
    EXPECT_EQ((*drafts)["DokuBez"].text(), "Z-2");
    EXPECT_TRUE(browser().hooks.calls.contains("ShowTypeRow(4)"));
    EXPECT_TRUE(browser().hooks.calls.contains("FillGeneralPage(4,DraftTabelle)"));
    EXPECT_EQ(state.SelectedDocument.FileType, 2);
    EXPECT_EQ(state.SelectedDocument.Dateiname, "Z-2.dft");
    EXPECT_EQ(browser().StatusBarDatei->panelText(2), "Z-2.dft");
    EXPECT_EQ(browser().StatusBarDatei->panelText(4), "/cad");
    EXPECT_EQ(browser().LblZugriffDAZada->text(), state.AccessCaption);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(RegisterSwitchTest, TheZurueckButtonTheSpecialTablesAndTheFilterCount)
{
    switchTo(3);
    // The mode has to be set before the tab is left and entered again, since button 8 is checked
    // for what the new switch makes of it.
    state.TypeMode[3] = kModeChanged;
    switchTo(0);
    switchTo(3);
    EXPECT_EQ(browser().ToolbarSEDok2->buttonToolTip(8), "Filterung aufheben, alle Dokumente anzeigen");
    // QIcon has no equality operator, so the cache keys are compared to show that both are the
    // same image.
    EXPECT_EQ(browser().ToolbarSEDok2->buttonIcon(8).cacheKey(), browser().images.ImgListDoku.icon(11).cacheKey());

    // A leftover condition and an open dialog are set up so that the switch to the special table
    // has something to clear.
    state.Filter.StatusFilterClause = " ( Status = 0)";
    state.Filter.windows.FormSEFilternLoaded = true;
    switchTo(5);
    EXPECT_EQ(browser().LblZugriffDAZada->text(), startup::kAllStatesCaption) << "even with the dialog open";
    EXPECT_EQ(state.Filter.StatusFilterClause, "");
    EXPECT_FALSE(browser().LblAchtungRev->isVisible());
    EXPECT_EQ(browser().LblInfo[21]->text(), "  Eigenschaften Sondertabelle1");
    EXPECT_EQ(browser().LabelDAZada->text(), "  Solid Edge - Dokumente, Sondertabelle1, Anzahl: 1");

    // A listed criterion with the user-defined result: its count follows the caption.
    state.Filter.windows.FormSEFilternLoaded = false;
    state.TypeMode[0] = kModeUserDefResult;
    // The one row added here is the listed criterion. The part table holds one document and the
    // result three, so the label reads 1 and 3, while the stored caption stays without the filter
    // count.
    auto& info = state.Filter.TypeFilterInfoRecordset[0];
    info->addNew();
    info->field("Feldname").setValue("Material");
    info->update();
    auto result = std::make_shared<db::Recordset>();
    result->appendField("DokuBez", db::FieldType::Text);
    result->open();
    for (const char* name : {"R-1", "R-2", "R-3"}) {
        result->addNew();
        result->field("DokuBez").setValue(name);
        result->update();
    }
    state.Filter.FilterResultRecordset[0] = result;
    switchTo(0);
    EXPECT_EQ(browser().LabelDAZada->text(), "  Solid Edge - Dokumente, Bauteile, Anzahl: 1; Filteranzahl: 3");
    EXPECT_EQ(state.TypeCountCaption[0], "  Solid Edge - Dokumente, Bauteile, Anzahl: 1");
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(RegisterSwitchTest, TheStatusHeaderNamesTheHolderOrTheStatusInItsColour)
{
    struct Case {
        int16_t status;
        const char* holder;
        const char* caption;
        Qt::Alignment alignment;
        int left;
        QColor colour;
    };
    // The order of the cases matters: status 7 expects the colour that status 5 left behind, and
    // placed after a status 1 case it would meet red instead. The first two cases share status 1
    // and differ in the holder alone, which decides between the centred status text and the wider,
    // left-aligned header.
    const Case cases[] = {
        {1, "MUELLER", " Status 1", Qt::AlignCenter, 11820, QColor(255, 0, 0)},
        {1, "schmidt", "<schmidt> 'In Arbeit'", Qt::AlignLeft | Qt::AlignVCenter, 9990, QColor(255, 0, 0)},
        {5, "", " Status 5", Qt::AlignCenter, 11820, QColor(0, 128, 128)},
        {7, "", " Status 7", Qt::AlignCenter, 11820, QColor(0, 128, 128)},
    };
    QLabel& header = *browser().LblKopfStatus;
    for (const Case& c : cases) {
        browser().SetStatusColour(c.status, c.holder);
        EXPECT_EQ(header.text(), c.caption);
        EXPECT_EQ(header.alignment(), c.alignment) << c.caption;
        EXPECT_EQ(header.x(), ui::twipsToPixels(c.left)) << c.caption;
        EXPECT_EQ(header.palette().color(QPalette::WindowText), c.colour) << c.caption << " keeps the last colour";
        // The status bar ends where the header begins, so its width follows the same left value.
        EXPECT_EQ(browser().StatusBarDatei->width(), ui::twipsToPixels(c.left));
    }
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
