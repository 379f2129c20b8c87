/*
 * Works the order panel inside the browser window as a user would, with toolbar buttons, filters
 * and clicks in the grid, and checks what the window then shows. The fixture lays down one open
 * and one done order, so either view lists exactly one row. The tests cover the way in and out
 * from the plot list and from a task menu, the widths of the list, and the rule that a command for
 * a row does nothing while no row is chosen.
 */
#include "tormida/orders/OrderManagerPanel.h"

#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/CutTexts.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/RowClicks.h"
#include "tormida/browser/BrowserTest.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

// The names and the order folder are set before the panel is created, because its constructor
// passes them to the manager's context.
class OrderManagerPanelTest : public BrowserTest {
protected:
    void SetUp() override
    {
        BrowserTest::SetUp();
        state.ComputerName = "PC1";
        state.OrderDirectory = rootPath("O");
        browser().load();
        panel = new finderorders::OrderManagerPanel(state, browser());
        // The last field of the header is the state, so the plot order ending in 0 is open and the
        // dispatch order ending in 1 is done. The digits in the file name are the order's time:
        // 071203154512 is shown as 03.12.07 15:45:12.
        for (const auto& [name, header] : {std::pair{"PlotKVP071203154512.txt", "PC1/mueller/R/KVP/Inhaus/0"},
                                           {"VersandM071205100000.txt", "PC1/mueller/Kunde/PDF/Versand/1"}}) {
            QDir().mkpath(rootPath("O/PC1/mueller"));
            QFile file(rootPath("O/PC1/mueller/") + name);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray(header) + "\r\n");
        }
        // Opening for writing is enough to create the empty file beside the user folders; the
        // temporary QFile closes it at the end of the statement.
        QFile(rootPath("O/PlotKVP071203154512.kvp")).open(QIODevice::WriteOnly);
    }

    // Finds the button by its caption, so a test also fails when the caption does not fit the
    // current view.
    void press(ui::ToolBar* bar, const QString& caption) { bar->click(bar->indexOf(caption)); }

    finderorders::OrderManagerPanel* panel = nullptr;  // owned by the browser
};

TEST_F(OrderManagerPanelTest, VerwaltenOpensThePanelWithItsDefaultsAndVerlassenReturnsToTheList)
{
    browser::FormDAZada& b = browser();
    // The filters are set away from their defaults first; otherwise the checks after opening would
    // hold even if nothing had been reset.
    b.ChPlotVersand[2]->setChecked(true);
    panel->OptOrderStatus[1]->setChecked(true);
    b.FrmPlotauftrag->show();
    press(b.TlbPlotauftrag, "Verwalten.....");
    EXPECT_FALSE(b.FrmOrders->isHidden());
    EXPECT_TRUE(b.FrmPlotauftrag->isHidden());
    EXPECT_TRUE(b.ChPlotVersand[0]->isChecked());
    EXPECT_TRUE(b.ChPlotVersand[1]->isChecked());
    EXPECT_FALSE(b.ChPlotVersand[2]->isChecked());
    EXPECT_EQ(b.ChPlotVersand[1]->text(), "Kopier-/Versandaufträge");
    EXPECT_TRUE(panel->OptOrderStatus[0]->isChecked());
    EXPECT_EQ(b.LblKopfOrders0->text(), "    Offene Aufträge PC1/mueller");
    EXPECT_EQ(b.TlbOrders->caption(4), "Alle löschen");
    EXPECT_EQ(b.TlbOrders->caption(6), "Zeile löschen");
    EXPECT_TRUE(b.TlbOrders->buttonEnabled(4));
    EXPECT_EQ(b.LblCountOrders->text(), "1");
    EXPECT_EQ(b.DGOrders->model()->rowCount(), 1);
    EXPECT_EQ(panel->LblKopfOrders[1]->text(), "R vom 03.12.07  15:45:12");
    // The type line joins the fourth and fifth field of the header, KVP and Inhaus.
    EXPECT_EQ(panel->LblAdress[10]->text(), " KVP/Inhaus");

    // The done view lists the other order, so the count is 1 again, but the buttons now archive
    // where they deleted before.
    panel->OptOrderStatus[1]->setChecked(true);
    EXPECT_EQ(b.TlbOrders->caption(4), "Alle archiv.");
    EXPECT_EQ(b.LblKopfOrders0->text(), "    Erledigte Aufträge PC1/mueller");
    EXPECT_EQ(b.LblCountOrders->text(), "1");

    press(b.TlbOrders, "Verlassen");
    EXPECT_TRUE(b.FrmOrders->isHidden());
    EXPECT_FALSE(b.FrmPlotauftrag->isHidden());
}

// The order list shows its captions, dates, names and states whole.
TEST_F(OrderManagerPanelTest, TheOrderListShowsItsColumnsWhole)
{
    browser::FormDAZada& b = browser();
    b.FrmPlotauftrag->show();
    press(b.TlbPlotauftrag, "Verwalten.....");
    ASSERT_EQ(b.DGOrders->model()->rowCount(), 1);
    EXPECT_EQ(testing_layout::cutTextReport(*b.DGOrders), "");
}

// After "Alle archiv." rebuilds the list with an order left (its name already stands in the
// archive), the grid reached without a click on a row (by Tab, or with the focus when the
// window is activated again) shows no row chosen, and "Zeile archiv." takes none.
TEST_F(OrderManagerPanelTest, TheGridTakingTheFocusAfterARebuildChoosesNoRow)
{
    browser::FormDAZada& b = browser();
    b.show();
    b.FrmPlotauftrag->show();
    press(b.TlbPlotauftrag, "Verwalten.....");
    panel->OptOrderStatus[1]->setChecked(true);
    QTableView& grid = *b.DGOrders;
    const auto nothingChosen = [&] {
        return grid.selectionModel()->selectedRows().isEmpty() && panel->LblKopfOrders[1]->text().isEmpty();
    };
    // Every way of reaching the grid gets its own round, and SCOPED_TRACE names it in a failure.
    for (const testing_focus::Road& road : testing_focus::roads()) {
        SCOPED_TRACE(road.name);
        // The round before has moved orders into the archive, so it is emptied and built anew. The
        // folder 0712 is the year and month of the stamp, followed by the recipient; the one file
        // placed there blocks the order of the same name.
        QDir(rootPath("O/Auftragsarchiv")).removeRecursively();
        QDir().mkpath(rootPath("O/Auftragsarchiv/0712/Kunde"));
        QFile(rootPath("O/Auftragsarchiv/0712/Kunde/VersandM071205100000.txt")).open(QIODevice::WriteOnly);
        // Three done orders, one of which already has its name in the archive: two can go and one
        // must stay, which gives the rebuilt list its single row. The open plot order of the
        // fixture does not count in this view.
        for (const char* name : {"VersandM071205100000", "VersandM071206100000", "VersandM071207100000"}) {
            QFile file(rootPath("O/PC1/mueller/") + name + ".txt");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("PC1/mueller/Kunde/PDF/Versand/1\r\n");
            QFile(rootPath("O/PC1/mueller/") + name + ".zip").open(QIODevice::WriteOnly);
        }
        press(b.TlbOrders, "     Neuaufbau");
        ASSERT_EQ(grid.model()->rowCount(), 3);
        ASSERT_TRUE(testing_focus::activated(b));
        // A real click chooses a row and gives the grid the focus. Without it the later checks
        // could not tell a cleared choice from one that had never been made.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(0, 1)).center());
        ASSERT_TRUE(grid.hasFocus());
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Yes);  // the order whose name the archive holds stays
        press(b.TlbOrders, "Alle archiv.");
        ASSERT_EQ(grid.model()->rowCount(), 1);
        ASSERT_TRUE(nothingChosen());

        ASSERT_TRUE(road.reach(grid));
        EXPECT_TRUE(nothingChosen()) << "the grid's focus chose a row";
        // The boxes are counted before the command, as earlier steps have already shown some; only
        // a new one would mean that a row was taken.
        const qsizetype asked = ui.boxes().size();
        press(b.TlbOrders, "Zeile archiv.");
        EXPECT_EQ(ui.boxes().size(), asked) << "the archiving of a row nobody chose was asked";
        EXPECT_EQ(grid.model()->rowCount(), 1);
    }
}

// Ctrl+click on the chosen order takes its highlight away: no order is chosen, the detail
// shows none, and "Zeile löschen" asks about none and deletes none; a click chooses it again.
TEST_F(OrderManagerPanelTest, ACtrlClickOnTheChosenRowLeavesNoRowForTheCommands)
{
    browser::FormDAZada& b = browser();
    b.show();
    b.FrmPlotauftrag->show();
    press(b.TlbPlotauftrag, "Verwalten.....");
    QTableView& grid = *b.DGOrders;
    ASSERT_EQ(grid.model()->rowCount(), 1);
    ASSERT_TRUE(testing_focus::activated(b));
    clickRow(grid, 0);
    ASSERT_EQ(panel->LblKopfOrders[1]->text(), "R vom 03.12.07  15:45:12");

    // The click with Ctrl removes the selection, though Qt may keep the cell as the current one.
    // The commands must therefore go by the selection.
    clickRow(grid, 0, Qt::ControlModifier);
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 0);
    EXPECT_EQ(panel->LblKopfOrders[1]->text(), "");
    const qsizetype asked = ui.boxes().size();
    press(b.TlbOrders, "Zeile löschen");
    EXPECT_EQ(ui.boxes().size(), asked) << "the deletion of an order nobody chose was asked";
    // The missing box alone would not rule out a silent deletion, so the file is checked too.
    EXPECT_TRUE(QFile::exists(rootPath("O/PC1/mueller/PlotKVP071203154512.txt")));

    clickRow(grid, 0);
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(panel->LblKopfOrders[1]->text(), "R vom 03.12.07  15:45:12");
}

// The panel is opened by the drawings' menu, and leaving must show the single document and not the
// plot list.
TEST_F(OrderManagerPanelTest, FromATaskMenuVerlassenReturnsToTheSingleDocument)
{
    browser::FormDAZada& b = browser();
    b.FrmEinzelDoku->hide();
    b.FrmPlotversand[9]->show();
    b.LblPlotTask[8]->click();
    EXPECT_FALSE(b.FrmOrders->isHidden());
    EXPECT_TRUE(b.FrmPlotversand[9]->isHidden());
    EXPECT_TRUE(b.ToolbarSEDok3->value(4));
    EXPECT_TRUE(panel->OrdersOpenedFromTask);
    // The models' list button is pressed by hand although the drawings' menu was used, to show
    // that leaving releases both.
    b.ToolbarSEDok4->setValue(4, true);
    press(b.TlbOrders, "Verlassen");
    EXPECT_FALSE(b.FrmEinzelDoku->isHidden());
    EXPECT_TRUE(b.FrmOrders->isHidden());
    EXPECT_TRUE(b.FrmPlotauftrag->isHidden());
    EXPECT_FALSE(b.ToolbarSEDok3->value(4));
    EXPECT_FALSE(b.ToolbarSEDok4->value(4));
    EXPECT_FALSE(panel->OrdersOpenedFromTask);
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
