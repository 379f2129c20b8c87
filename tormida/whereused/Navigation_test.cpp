/*
 * Drives the jump from a where-used pane to the drawing in the browser's own table, by double
 * click, by direct call and by toolbar button. The fixture stores two drawings, AB1 and A_1, and
 * writes a file for A_1 alone. Expected message boxes are set up before the action that raises
 * them. The outcome is read from the recordset position, the current tab, the clipboard and the
 * hook calls, where an opened document or a new favourite leaves its trace.
 */
#include "tormida/whereused/WhereUsedTest.h"

#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"

#include <QTabWidget>

namespace {

using namespace whereused;

class GoingThere : public WhereUsedTest {
protected:
    void SetUp() override
    {
        WhereUsedTest::SetUp();
        drawing = writeFile("cad/A_1.dft");
        addDocument("DraftTabelle", "AB1", rootPath("cad/AB1.dft"), 0);
        addDocument("DraftTabelle", "A_1", drawing, 0);
        browser->load();
        // Cleared after load(), so the exact comparisons of hook calls in the tests see nothing
        // left over from loading.
        browser->hooks.calls.clear();
    }
    // Reads the row on which the recordset itself stands. Index 3 is the drawings table, as is tab
    // 3 of SSTabDGDoku.
    QString currentDrawing() { return (*state.TypeRecordset[3])["DokuBez"].text(); }
    // The caption must match the button's text exactly, including the three leading spaces of "
    // Pfad in ZwSp".
    void click(ui::ToolBar* bar, PaneIndex pane, const QString& caption)
    {
        views->LinkToolbarClick(pane, bar->indexOf(caption));
    }

    QString drawing;
};

TEST_F(GoingThere, DoubleClickFindsTheDrawingItselfThenOpensIt)
{
    views->ContainingDrawingKey.filename = rootPath("cad/fehlt.dft");
    ui.expectBoxContaining("Im Verzeichnis nicht vorhanden", "fehlt.dft\r\n\r\nist im Verzeichnis nicht vorhanden!");
    views->ContainingDoubleClick(PaneDrawings);
    EXPECT_TRUE(views->hooks.calls.isEmpty());

    views->ContainingDrawingKey.filename = drawing;
    views->ContainingDoubleClick(PaneDrawings);
    EXPECT_EQ(currentDrawing(), "A_1");
    EXPECT_EQ(browser->SSTabDGDoku->currentIndex(), 3);
    EXPECT_EQ(views->hooks.calls, QStringList({"CmMDIStartSE"}));
}

TEST_F(GoingThere, FilteredAndMissingDrawingsAskFirst)
{
    browser->LoadDraftTable();
    // The filter leaves AB1 and hides A_1, so the jump can't find its target without asking.
    state.TypeRecordset[3]->setFilter("DokuBez = 'AB1'");
    state.TypeMode[3] = kModeFiltered;
    ui.expectBoxContaining("Filterung der Tabelle 'Zeichnungen' aufheben?",
                           "Die zugehörige Zeichnung kann eventuell nicht angezeigt werden.", ui::Answer::No);
    ui.expectBoxContaining("Neuaufbau der Tabelle durchführen?", "Die Zeichnung ist in der Tabelle nicht vorhanden!",
                           ui::Answer::Cancel);
    // Cancel at the second box leaves the tab as it was. Answering No to both boxes further down
    // also returns false, yet ends on tab 3.
    const int tab = browser->SSTabDGDoku->currentIndex();
    EXPECT_FALSE(views->GoToContainingDrawing(drawing));
    EXPECT_EQ(browser->SSTabDGDoku->currentIndex(), tab);

    ui.expectBoxContaining("Filterung der Tabelle 'Zeichnungen' aufheben?", QString(), ui::Answer::No);
    ui.expectBoxContaining("Neuaufbau der Tabelle durchführen?", QString(), ui::Answer::No);
    EXPECT_FALSE(views->GoToContainingDrawing(drawing));
    EXPECT_EQ(browser->SSTabDGDoku->currentIndex(), 3);
    EXPECT_TRUE(browser->hooks.calls.contains("SetUpdatePanelText(9,)"));

    // Status 4 falls outside the clause "Status = 0", so even the agreed rebuild does not bring
    // A_1 back and the search ends in the access message.
    connection.execute("UPDATE DraftTabelle SET Status = 4 WHERE DokuBez = 'A_1'");
    state.RightsClause = " WHERE (Status = 0)";
    ui.expectBoxContaining("Filterung der Tabelle 'Zeichnungen' aufheben?", QString(), ui::Answer::No);
    ui.expectBoxContaining("Neuaufbau der Tabelle durchführen?", QString(), ui::Answer::Yes);
    ui.expectBoxContaining("Suchergebnis", "Sie haben keine Zugriffsberechtigung.");
    EXPECT_FALSE(views->GoToContainingDrawing(drawing));
}

TEST_F(GoingThere, ToolbarsCopyAddAndGoWithoutOpening)
{
    views->ContentsPath = QString();
    // With an empty path nothing stands between the two pairs of line breaks, hence four breaks in
    // a row.
    ui.expectBoxContaining("Im Verzeichnis nicht vorhanden", "Die Datei\r\n\r\n\r\n\r\nist im Verzeichnis");
    click(browser->TlbWeldMadeOf, PaneWeldAssembly, "Wechseln zu");
    views->SelectedComponentPath.clear();
    click(browser->TlbAssembMadeOf, PaneComponents, "Wechseln zu");
    click(browser->TlbAssembMadeOf, PaneComponents, "   Pfad in ZwSp");
    EXPECT_TRUE(ui.clipboardText().isEmpty());

    // Copying the path works for a file that does not exist, while adding the same file to the
    // favourites fails with a message.
    views->SelectedComponentPath = rootPath("cad/fehlt.par");
    click(browser->TlbAssembMadeOf, PaneComponents, "   Pfad in ZwSp");
    EXPECT_EQ(ui.clipboardText(), rootPath("cad/fehlt.par"));
    ui.expectBoxContaining("Favoriten", "Der Eintrag bei Favoriten konnte\r\nnicht erfolgreich durchgeführt werden!");
    click(browser->TlbAssembMadeOf, PaneComponents, "Zu Favoriten");

    views->ContainingDrawingKey.filename = drawing;
    click(browser->TlbModellInDraft, PaneDrawings, "Zu Favoriten");
    click(browser->TlbModellInDraft, PaneDrawings, "Wechseln zu");
    EXPECT_EQ(currentDrawing(), "A_1");
    // The list holds the favourite alone: "Wechseln zu" moved to A_1 without opening it.
    EXPECT_EQ(views->hooks.calls, QStringList({"AddFavourite(" + drawing + ",A_1,0)"}));
}

}  // namespace
