/*
 * Drives the real order manager window through the workbench's entries and checks rows, headings,
 * message boxes and files. Each test writes the order files it needs, opens the window through the
 * connected hook and then clicks its widgets. Answers to message boxes are queued before the click
 * that raises them, because the box is answered within that click. Where a command must do
 * nothing, the number of boxes before and after is compared.
 */
#include "brenvik/ordermanager/frmManageOrders.h"
#include "brenvik/workbench/WorkbenchHooksRecorder.h"

#include "brenvik/ordermanager/ConnectOrderManager.h"
#include "brenvik/startup/CreatorStateTest.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/CutTexts.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/RowClicks.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// Sets up user "anna" on computer "R1" with the order folder O, so the user's orders lie in
// O/R1/anna. The window keeps references to the state and the workbench, which fixes the order of
// the teardown.
class ManageOrdersTest : public CreatorStateTest {
protected:
    void SetUp() override
    {
        CreatorStateTest::SetUp();
        state.ComputerName = "R1";
        state.UserName = "anna";
        state.OrderDirectory = rootPath("O");
        state.MainWindow = &mainWindow;
        workbench = std::make_unique<FormDozezazAZ>(state);
        recordWorkbenchHookCalls(workbench->hooks);
        workbench->load();
        // Comes after the recorder has been installed, so the assignment made here is the one that
        // stands and the entry opens a real window.
        ordermanager::connectOrderManager(state, *workbench);
    }

    void TearDown() override
    {
        // The window goes before the workbench it refers to. With no visible window this deletes
        // null, which does nothing.
        delete window();
        workbench.reset();
        CreatorStateTest::TearDown();
    }

    // Writes a one-line order file. In "R1/anna/R/KVP/Inhaus/0" the third part heads the detail
    // and the next two show as " KVP/Inhaus"; a final 0 puts the order in the open view, 1 in the
    // done view. The date comes from the name: PlotKVP071203154512 shows as 03.12.07 15:45:12. A
    // failed ASSERT leaves just this helper, not the test.
    void writeOrder(const QString& name, const QString& header)
    {
        QDir().mkpath(rootPath("O/R1/anna"));
        QFile file(rootPath("O/R1/anna/" + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(header.toLatin1() + "\r\n");
    }

    // The open order manager window, if any.
    static frmManageOrders* window()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            // A closed window may still await its deferred deletion; the visibility check leaves
            // it out.
            if (auto* found = qobject_cast<frmManageOrders*>(widget); found && found->isVisible())
                return found;
        }
        return nullptr;
    }

    void clickTop(const QString& caption)
    {
        workbench->ToolbarBestandTop_ButtonClick(workbench->ToolbarBestandTop->indexOf(caption));
    }

    QWidget mainWindow;
    std::unique_ptr<FormDozezazAZ> workbench;
};

TEST_F(ManageOrdersTest, EveryTextShowsWhole)
{
    writeOrder("PlotKVP071203154512.txt", "R1/anna/R/KVP/Inhaus/0");
    // The temporary QFile just creates an empty file and closes it at the end of the statement.
    QFile(rootPath("O/PlotKVP071203154512.kvp")).open(QIODevice::WriteOnly);
    clickTop("Aufträge...");
    frmManageOrders* w = window();
    ASSERT_NE(w, nullptr);
    // Asserted first, so that the layout check measures a window with an order in it.
    ASSERT_EQ(w->DGOrders->model()->rowCount(), 1);
    EXPECT_EQ(testing_layout::cutTextReport(*w), "");
}

// After a row's deletion the rows left are nobody's choice: no row highlighted, no detail,
// and a second click on "Zeile löschen" asks and deletes nothing until the user clicks a row.
TEST_F(ManageOrdersTest, AfterARowIsDeletedNoRowIsChosenUntilTheUserClicksOne)
{
    writeOrder("VersandM071205100000.txt", "R1/anna/Kunde/PDF/Versand/0");
    writeOrder("VersandM071206100000.txt", "R1/anna/Kunde/PDF/Versand/0");
    clickTop("Aufträge...");
    frmManageOrders* w = window();
    ASSERT_NE(w, nullptr);
    const auto highlighted = [w] { return w->DGOrders->selectionModel()->selectedRows().size(); };
    const auto clickRow = [w](int row) {
        // visualRect gives viewport coordinates, so the click has to go to the viewport and not to
        // the table.
        const QRect cell = w->DGOrders->visualRect(w->DGOrders->model()->index(row, 1));
        QTest::mouseClick(w->DGOrders->viewport(), Qt::LeftButton, {}, cell.center());
    };
    const int deleteRow = w->TlbOrders->indexOf("Zeile löschen");
    ASSERT_EQ(w->DGOrders->model()->rowCount(), 2);
    clickRow(1);
    // Makes sure the click did fill the detail; otherwise the empty heading expected below would
    // prove nothing.
    ASSERT_FALSE(w->LblKopfOrders[1]->text().isEmpty());
    ui.queueAnswer(ui::Answer::Ok);
    w->TlbOrders->click(deleteRow);
    EXPECT_EQ(w->DGOrders->model()->rowCount(), 1);
    EXPECT_EQ(highlighted(), 0);
    EXPECT_EQ(w->LblKopfOrders[1]->text(), "");
    // The second click must add no box to this count.
    const qsizetype asked = ui.boxes().size();
    w->TlbOrders->click(deleteRow);
    EXPECT_EQ(ui.boxes().size(), asked);
    EXPECT_EQ(w->DGOrders->model()->rowCount(), 1);

    clickRow(0);
    EXPECT_EQ(highlighted(), 1);
    // The order of the 5th is left, so the deletion took the clicked row 1, the order of the 6th.
    EXPECT_EQ(w->LblKopfOrders[1]->text(), "Kunde vom 05.12.07  10:00:00");
    EXPECT_TRUE(w->close());
}

// After "Alle archiv." rebuilds the list with an order left (its name already stands in the
// archive), the grid reached without a click on a row (by Tab, or with the focus when the
// window is activated again) shows no row chosen, and "Zeile archiv." takes none.
TEST_F(ManageOrdersTest, TheGridTakingTheFocusAfterARebuildChoosesNoRow)
{
    const QStringList names{"VersandM071205100000", "VersandM071206100000", "VersandM071207100000"};
    writeOrder(names[0] + ".txt", "R1/anna/Kunde/PDF/Versand/1");
    clickTop("Aufträge...");
    frmManageOrders* w = window();
    ASSERT_NE(w, nullptr);
    w->OptOrderStatus[1]->setChecked(true);
    QTableView& grid = *w->DGOrders;
    // Both signs are needed: the highlight could be gone while the detail still names an order.
    const auto nothingChosen = [&] {
        return grid.selectionModel()->selectedRows().isEmpty() && w->LblKopfOrders[1]->text().isEmpty();
    };
    for (const testing_focus::Road& road : testing_focus::roads()) {
        SCOPED_TRACE(road.name);
        // Archiving changes the folders, so every road starts from the same state: three done
        // orders and an archive that already holds the name of the first, under 0712 for December
        // 2007.
        QDir(rootPath("O/Auftragsarchiv")).removeRecursively();
        QDir().mkpath(rootPath("O/Auftragsarchiv/0712/Kunde"));
        QFile(rootPath("O/Auftragsarchiv/0712/Kunde/VersandM071205100000.txt")).open(QIODevice::WriteOnly);
        for (const QString& name : names) {
            writeOrder(name + ".txt", "R1/anna/Kunde/PDF/Versand/1");
            QFile(rootPath("O/R1/anna/" + name + ".zip")).open(QIODevice::WriteOnly);
        }
        // The files were written behind the window's back, so the list has to be read again.
        w->TlbOrders->click(w->TlbOrders->indexOf("     Neuaufbau"));
        ASSERT_EQ(grid.model()->rowCount(), 3);
        ASSERT_TRUE(testing_focus::activated(*w));
        // The click gives the grid both a chosen row and the focus, which the rebuild then has to
        // clear.
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, grid.visualRect(grid.model()->index(0, 1)).center());
        ASSERT_TRUE(grid.hasFocus());
        ui.queueAnswer(ui::Answer::Ok);
        ui.queueAnswer(ui::Answer::Yes);  // the order whose name the archive holds stays
        w->TlbOrders->click(w->TlbOrders->indexOf("Alle archiv."));
        // Of three orders two are archived and the one with the taken name remains.
        ASSERT_EQ(grid.model()->rowCount(), 1);
        ASSERT_TRUE(nothingChosen());

        ASSERT_TRUE(road.reach(grid));
        EXPECT_TRUE(nothingChosen()) << "the grid's focus chose a row";
        const qsizetype asked = ui.boxes().size();
        w->TlbOrders->click(w->TlbOrders->indexOf("Zeile archiv."));
        EXPECT_EQ(ui.boxes().size(), asked) << "the archiving of a row nobody chose was asked";
        EXPECT_EQ(grid.model()->rowCount(), 1);
    }
    EXPECT_TRUE(w->close());
}

// Ctrl+click on the chosen order takes its highlight away: no order is chosen, the detail
// shows none, and "Zeile löschen" asks about none and deletes none.
TEST_F(ManageOrdersTest, ACtrlClickOnTheChosenRowLeavesNoRowForTheCommands)
{
    writeOrder("VersandM071205100000.txt", "R1/anna/Kunde/PDF/Versand/0");
    clickTop("Aufträge...");
    frmManageOrders* w = window();
    ASSERT_NE(w, nullptr);
    QTableView& grid = *w->DGOrders;
    ASSERT_TRUE(testing_focus::activated(*w));
    clickRow(grid, 0);
    ASSERT_EQ(grid.selectionModel()->selectedRows().size(), 1);
    ASSERT_EQ(w->LblKopfOrders[1]->text(), "Kunde vom 05.12.07  10:00:00");

    // In single selection Ctrl+click removes the highlight, though the view may keep its current
    // cell; the test shows that the command goes by the highlight.
    clickRow(grid, 0, Qt::ControlModifier);
    EXPECT_EQ(grid.selectionModel()->selectedRows().size(), 0);
    EXPECT_EQ(w->LblKopfOrders[1]->text(), "");
    const qsizetype asked = ui.boxes().size();
    w->TlbOrders->click(w->TlbOrders->indexOf("Zeile löschen"));
    EXPECT_EQ(ui.boxes().size(), asked) << "the deletion of an order nobody chose was asked";
    EXPECT_TRUE(QFile::exists(rootPath("O/R1/anna/VersandM071205100000.txt")));
    EXPECT_TRUE(w->close());
}

TEST_F(ManageOrdersTest, WithoutAUserFolderNoWindowOpens)
{
    // No order was written, so the folder O/R1/anna does not exist, loading fails and the hook
    // deletes the window before showing it.
    ui.expectBox("Liste der Aufträge", "Für R1/anna sind keine Aufträge eingetragen!");
    clickTop("Aufträge...");
    EXPECT_EQ(window(), nullptr);
}

TEST_F(ManageOrdersTest, BothEntriesOpenTheWindowBesideTheWorkbenchAndLeavingGivesItsPagesBack)
{
    // One order is open and one done, so each view must count exactly 1.
    writeOrder("PlotKVP071203154512.txt", "R1/anna/R/KVP/Inhaus/0");
    writeOrder("VersandM071205100000.txt", "R1/anna/Kunde/PDF/Versand/1");
    QFile(rootPath("O/PlotKVP071203154512.kvp")).open(QIODevice::WriteOnly);
    clickTop("Aufträge...");
    frmManageOrders* w = window();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(w->windowTitle(), "Plot- und Versandaufträge verwalten");
    EXPECT_EQ(w->pos(), QPoint(0, 0));
    EXPECT_TRUE(w->ChPlotVersand[0]->isChecked());
    EXPECT_TRUE(w->ChPlotVersand[1]->isChecked());
    EXPECT_FALSE(w->ChPlotVersand[2]->isChecked());
    EXPECT_TRUE(w->OptOrderStatus[0]->isChecked());
    EXPECT_EQ(w->LblKopfOrders[0]->text(), "    Offene Aufträge R1/anna");
    EXPECT_EQ(w->LblCountOrders->text(), "1");
    EXPECT_EQ(w->DGOrders->model()->rowCount(), 1);
    EXPECT_EQ(w->DGOrders->model()->headerData(3, Qt::Horizontal).toString(), "Pfad- u. Dateiname");
    EXPECT_EQ(w->LblKopfOrders[1]->text(), "R vom 03.12.07  15:45:12");
    EXPECT_EQ(w->LblAdress[0]->text(), "Inhaus");
    EXPECT_EQ(w->LblAdress[10]->text(), " KVP/Inhaus");
    EXPECT_EQ(w->TlbOrders->caption(4), "Alle löschen");

    // The done view by its option; "Alle Aufträge" locks the list buttons.
    w->OptOrderStatus[1]->setChecked(true);
    EXPECT_EQ(w->LblKopfOrders[0]->text(), "    Erledigte Aufträge R1/anna");
    EXPECT_EQ(w->TlbOrders->caption(6), "Zeile archiv.");
    EXPECT_EQ(w->LblCountOrders->text(), "1");
    w->ChPlotVersand[2]->setChecked(true);
    EXPECT_FALSE(w->TlbOrders->buttonEnabled(4));
    EXPECT_EQ(w->LblKopfOrders[0]->text(), "    Alle Aufträge (es kann nicht gelöscht/archiviert werden).");

    // A second opening brings the same window forward.
    clickTop("Aufträge...");
    // The same pointer shows that the hook raised the window and built no second one.
    EXPECT_EQ(window(), w);

    // Moves the workbench away from what Form_Unload restores; without this the checks after
    // leaving could pass with nothing done.
    workbench->SSTabDataGrid->setCurrentIndex(2);
    workbench->FrmTask[0]->hide();
    workbench->ToolbarBestandA->setStyle(2, ui::ButtonStyle::Check);
    workbench->ToolbarBestandA->setValue(2, true);
    w->TlbOrders->click(w->TlbOrders->indexOf("Verlassen"));
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(workbench->SSTabDataGrid->currentIndex(), 0);
    // isHidden asks the frame's own flag and does not depend on whether its parents are shown.
    EXPECT_FALSE(workbench->FrmTask[0]->isHidden());
    EXPECT_EQ(workbench->ToolbarBestandA->style(2), ui::ButtonStyle::Default);
    EXPECT_FALSE(workbench->ToolbarBestandA->value(2));
    // No event loop runs here, so the deferred deletion is delivered by hand. After it the hook's
    // QPointer is null and the next entry builds a new window.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // The task menu's entry opens it again, with its defaults.
    workbench->LblSelectTask[4]->setText("Aufträge verwalten...");
    workbench->LblSelectTask_Click(4);
    w = window();
    ASSERT_NE(w, nullptr);
    // Ticked in the first window, so an empty box shows that the state did not carry over.
    EXPECT_FALSE(w->ChPlotVersand[2]->isChecked());
    EXPECT_TRUE(w->OptOrderStatus[0]->isChecked());
    EXPECT_TRUE(w->close());
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
