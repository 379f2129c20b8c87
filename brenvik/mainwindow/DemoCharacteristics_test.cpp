// On the demo database, a document shown on the workbench keeps its characteristics and
// properties when the user only passes through the list boxes beside them: the lists show
// their last value ("Eigenfertigung" for A), which the focus leaving a box must not take.

#include "brenvik/attributes/AttributeRegisters.h"
#include "brenvik/mainwindow/DemoDatabaseTest.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/ComboRoads.h"
#include "testing/core/FocusRoads.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTreeView>

namespace {

class DemoCharacteristicsTest : public DemoDatabaseTest {
protected:
    // A click on the workbench's register tab of that index.
    static void clickRegister(FormDozezazAZ& workbench, int index)
    {
        QTabBar* tabs = workbench.SSTabDataGrid->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    // The demo row's value of a column, as the program's connection reads it.
    QString demoRow(const QString& column)
    {
        const QList<QVariantList> rows = state.DbConnection.allRows(
            QStringLiteral("SELECT %1 FROM PartTabelle WHERE DokuBez = 'KV-10006'").arg(column));
        return rows.size() == 1 ? rows.first().at(0).toString() : QStringLiteral("rows: %1").arg(rows.size());
    }
};

// KV-10006 ("Zylinderschraube M8x25", characteristics "Normteil" and "Schraube"): the user
// opens "Hauptmerkmale", walks through the lists of A and B with Tab, clicks the tree, opens
// "Eigenschaften", walks through the title's list and clicks beside it, then stores with
// "Eintrag SE": the file and the row keep the document's own values.
TEST_F(DemoCharacteristicsTest, PassingThroughTheListsKeepsTheDocumentsValuesInFileAndRow)
{
    openDemo(rootPath(QStringLiteral("Demo/Kelvana-Demo.kvdb")), samples.folder);
    const QString screw = sample(QStringLiteral("Schraube_M8.par"));
    std::shared_ptr<cad::Document> document;
    FormDozezazAZ* shown = showOnWorkbench(QStringLiteral("Schraube_M8.par"), document);
    ASSERT_NE(shown, nullptr);
    FormDozezazAZ& workbench = *shown;
    auto* registers = workbench.findChild<attributes::AttributeRegisters*>();
    ASSERT_NE(registers, nullptr);

    clickRegister(workbench, 2);
    ASSERT_EQ(workbench.TxtMerkA_G5[0]->text(), "Normteil");
    ASSERT_EQ(registers->DataComboMerkAB[0]->currentText(), "Eigenfertigung") << "the list shows its last value";
    ASSERT_TRUE(workbench.TxtMerkA_G5[0]->isVisible()) << "the register shows the document's value beside the list";
    ASSERT_TRUE(testing_focus::tabInto(*registers->DataComboMerkAB[0]));
    ASSERT_TRUE(testing_combo::pressKey(Qt::Key_Tab));
    ASSERT_TRUE(testing_focus::tabInto(*registers->DataComboMerkAB[1]));
    ASSERT_TRUE(testing_combo::pressKey(Qt::Key_Tab));
    testing_combo::clickOn(*registers->TreeViewStrukMerk);
    EXPECT_EQ(workbench.TxtMerkA_G5[0]->text(), "Normteil");
    EXPECT_EQ(workbench.TxtMerkA_G5[1]->text(), "Schraube");

    clickRegister(workbench, 1);
    QComboBox& titles = *workbench.DataComboEigen[2];
    ASSERT_NE(titles.currentText(), "Zylinderschraube M8x25") << "the title's list shows another document's title";
    ASSERT_TRUE(testing_focus::tabInto(titles));
    testing_combo::clickOn(*workbench.TxtEigenSE[0]);
    EXPECT_EQ(workbench.TxtEigenSE[2]->text(), "Zylinderschraube M8x25");
    EXPECT_FALSE(state.EntriesChanged);

    workbench.ToolbarBestandB->click(workbench.ToolbarBestandB->indexOf(QStringLiteral("Eintrag SE")));
    document->close();  // the file is read as stored
    EXPECT_EQ(property(screw, QStringLiteral("Custom"), QStringLiteral("Hauptmerkmal A")).toString(), "Normteil");
    EXPECT_EQ(property(screw, QStringLiteral("Custom"), QStringLiteral("Hauptmerkmal B")).toString(), "Schraube");
    EXPECT_EQ(property(screw, QStringLiteral("SummaryInformation"), QStringLiteral("Title")).toString(),
              "Zylinderschraube M8x25");
    EXPECT_EQ(demoRow(QStringLiteral("Hauptmerkmal_A")), "Normteil");
    EXPECT_EQ(demoRow(QStringLiteral("Titel")), "Zylinderschraube M8x25");
}

}  // namespace
