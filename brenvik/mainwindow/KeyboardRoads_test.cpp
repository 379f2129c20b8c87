// The creator's pages by keyboard alone: Tab walks the new-document page and the workbench's
// "Eigenschaften" as they read, with no stop that shows nothing, and the toolbars' commands
// are Tab stops that Space presses.

#include "brenvik/mainwindow/CadEventsTest.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/Document.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/FocusRoads.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace {

class KeyboardRoadsTest : public CadEventsTest {
protected:
    // The workbench on the sample part, entered in the part table.
    FormDozezazAZ& workbenchOnPart()
    {
        part = sample("Passfeder.par");
        addRow("PartTabelle", "KV-10002", "A", part);
        MDIBrenvik& main = openMain();
        session->open(part);
        EXPECT_TRUE(main.workbenchShown());
        return main.formDozezazAZ();
    }
    // A click on the register's tab of that index.
    static void clickRegister(FormDozezazAZ& workbench, int index)
    {
        QTabBar* tabs = workbench.SSTabDataGrid->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    // The button of that caption among bar's.
    static QToolButton* button(ui::ToolBar& bar, const QString& caption)
    {
        for (QToolButton* found : bar.findChildren<QToolButton*>())
            if (found->text() == caption)
                return found;
        return nullptr;
    }
    static QStringList captions(ui::ToolBar& bar, const QStringList& wanted)
    {
        QStringList found;
        for (const QString& caption : wanted)
            found << (button(bar, caption) ? caption : QString());
        return found;
    }

    QString part;
};

TEST_F(KeyboardRoadsTest, TabWalksTheNewDocumentPageAsItReads)
{
    MDIBrenvik& main = openMain();
    session->add(cad::DocumentType::Part);
    ASSERT_TRUE(main.newDocPageShown());
    FormNeuSE& page = main.formNeuSE();
    ui::ToolBar& bar = *page.ToolbarNeuSE;
    const QList<QWidget*> toolbar{button(bar, "Template"), button(bar, "Aktive Doku"), button(bar, "Löschen Eingabe"),
                                  button(bar, "Speicherort"), button(bar, "Beenden")};
    // The document name follows the file name while the box is ticked: Tab passes it.
    EXPECT_EQ(testing_focus::tabChain(*page.OptSEPart),
              QList<QWidget*>({page.OptSEPart, page.TxtDateiNameNeu, page.CheckDatei_DokuBez, page.TxtPfad,
                               page.CmErstellenNeu})
                  + toolbar);

    // Space on the box clears it: the document name is typed then, and Tab stops there.
    page.CheckDatei_DokuBez->setFocus(Qt::TabFocusReason);
    QTest::keyClick(page.CheckDatei_DokuBez, Qt::Key_Space);
    ASSERT_FALSE(page.CheckDatei_DokuBez->isChecked());
    EXPECT_EQ(testing_focus::tabChain(*page.OptSEPart),
              QList<QWidget*>({page.OptSEPart, page.TxtDokuBez, page.TxtDateiNameNeu, page.CheckDatei_DokuBez,
                               page.TxtPfad, page.CmErstellenNeu})
                  + toolbar);
}

// From the register's tab, Tab reaches each property's value, then its list of the
// database's values and its mark, row by row down the page.
TEST_F(KeyboardRoadsTest, TabWalksThePropertyRegisterRowByRow)
{
    FormDozezazAZ& workbench = workbenchOnPart();
    QTabBar* tabs = workbench.SSTabDataGrid->tabBar();
    ASSERT_TRUE(testing_focus::activated(*workbench.window()));
    clickRegister(workbench, 1);
    ASSERT_EQ(workbench.SSTabDataGrid->currentIndex(), 1);
    QList<QWidget*> rows{tabs};
    for (size_t i = 0; i < workbench.TxtEigenSE.size(); ++i)
        rows << workbench.TxtEigenSE[i] << workbench.DataComboEigen[i] << workbench.ChEigen[i];
    EXPECT_EQ(testing_focus::tabChain(*tabs, int(rows.size())), rows);
}

// "Eintrag SE" is reached by Tab from the workbench's value boxes and stored with Space.
TEST_F(KeyboardRoadsTest, SpaceOnTheToolbarsCommandReachedByTabStoresTheDocument)
{
    FormDozezazAZ& workbench = workbenchOnPart();
    QToolButton* store = button(*workbench.ToolbarBestandB, "Eintrag SE");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(captions(*workbench.ToolbarBestandB, {"Neuaufbau", "Lesen SE", "Eintrag SE", "Schließen"}),
              QStringList({"Neuaufbau", "Lesen SE", "Eintrag SE", "Schließen"}));
    ASSERT_TRUE(testing_focus::activated(*workbench.window()));
    clickRegister(workbench, 1);
    ASSERT_TRUE(testing_focus::tabInto(*workbench.TxtEigenSE[2]));
    workbench.TxtEigenSE[2]->selectAll();
    QTest::keyClicks(workbench.TxtEigenSE[2], "Passfeder neu");
    ASSERT_TRUE(testing_focus::tabInto(*store));
    QTest::keyClick(store, Qt::Key_Space);
    session->activeDocument()->close();  // the file is read as stored
    EXPECT_EQ(property(part, "SummaryInformation", "Title").toString(), "Passfeder neu");
    EXPECT_EQ(rowValue("PartTabelle", "KV-10002", "A", "Titel"), "Passfeder neu");
}

}  // namespace
