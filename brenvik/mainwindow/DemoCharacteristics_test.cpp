// On the demo database as `make run` makes it, a document on the workbench takes from the
// list boxes beside its characteristics A and B and its title only what the user chose or
// made in them. The lists show their last value ("Eigenfertigung" for A), and keep what
// was typed for the document before: a press into a box, or leaving it, must not take
// that text; a text typed or walked to and then left, a pick and Enter are the document's
// value, and "Eintrag SE" writes exactly that into file and row.

#include "brenvik/attributes/AttributeRegisters.h"
#include "brenvik/mainwindow/DemoDatabaseTest.h"
#include "brenvik/newdocument/FormNeuSE.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "platform/cad/Document.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/ListBoxRoads.h"
#include "testing/core/ToolBarFaces.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include <functional>
#include <iterator>
#include <memory>

namespace {

// A list box of the workbench, the document's field beside it, where file and row keep
// that value, and the control a user clicks to leave the box.
struct ListBox {
    const char* name;
    int tab;  // the register that shows it
    QComboBox* list;
    QLineEdit* field;
    QWidget* elsewhere;
    const char* set;  // the file's property
    const char* property;
    const char* column;  // the row's column
};

class DemoCharacteristicsTest : public DemoDatabaseTest {
protected:
    // A click on the workbench's register tab of that index.
    static void clickRegister(FormDozezazAZ& workbench, int index)
    {
        QTabBar* tabs = workbench.SSTabDataGrid->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    // The part row's value of a column, as the program's connection reads it.
    QString row(const QString& dokuBez, const QString& column)
    {
        const QList<QVariantList> rows = state.DbConnection.allRows(
            QStringLiteral("SELECT %1 FROM PartTabelle WHERE DokuBez = ?").arg(column), {dokuBez});
        return rows.size() == 1 ? rows.first().at(0).toString() : QStringLiteral("rows: %1").arg(rows.size());
    }
    // A new part made in the CAD program and named on the new-document page.
    QString newPart(MDIBrenvik& main, const QString& name)
    {
        const QString folder = rootPath(QStringLiteral("Neu"));
        QDir().mkpath(folder);
        state.WorkingFolder[1] = folder;
        session->add(cad::DocumentType::Part);
        EXPECT_TRUE(main.newDocPageShown());
        FormNeuSE& page = main.formNeuSE();
        page.TxtDokuBez->setText(name);
        page.TxtDateiNameNeu->setText(name + QStringLiteral(".par"));
        testing_combo::clickOn(*page.CmErstellenNeu);
        return folder + u'/' + name + QStringLiteral(".par");
    }
};

// KV-10006 ("Zylinderschraube M8x25", "Normteil", "Schraube"), then a new part without any:
// each road of a user through A, B and the title's list, then "Eintrag SE".
TEST_F(DemoCharacteristicsTest, TheListBoxesGiveFileAndRowOnlyWhatTheUserChoseOrMade)
{
    openSuiteDemo();
    const QString screw =
        state.DbConnection.allRows(QStringLiteral("SELECT filename FROM PartTabelle WHERE DokuBez = 'KV-10006'"))
            .value(0)
            .value(0)
            .toString();
    ASSERT_FALSE(screw.isEmpty());
    MDIBrenvik& main = openMain();
    FormDozezazAZ& workbench = main.formDozezazAZ();
    auto* registers = workbench.findChild<attributes::AttributeRegisters*>();
    ASSERT_NE(registers, nullptr);
    const ListBox boxes[] = {
        {"A", 2, registers->DataComboMerkAB[0], workbench.TxtMerkA_G5[0], workbench.TxtMerkA_G5[2], "Custom",
         "Hauptmerkmal A", "Hauptmerkmal_A"},
        {"B", 2, registers->DataComboMerkAB[1], workbench.TxtMerkA_G5[1], workbench.TxtMerkA_G5[2], "Custom",
         "Hauptmerkmal B", "Hauptmerkmal_B"},
        {"Titel", 1, workbench.DataComboEigen[2], workbench.TxtEigenSE[2], workbench.TxtEigenSE[0],
         "SummaryInformation", "Title", "Titel"},
    };

    struct Document {
        QString dokuBez;
        std::function<QString()> show;  // brings it onto the workbench; its file
        QStringList own;                // its values of A, B and the title
    };
    std::shared_ptr<cad::Document> opened;
    const Document documents[] = {
        {QStringLiteral("KV-10006"),
         [&] {
             opened = session->open(screw);
             return screw;
         },
         {QStringLiteral("Normteil"), QStringLiteral("Schraube"), QStringLiteral("Zylinderschraube M8x25")}},
        {QStringLiteral("Neu-1"), [&] { return newPart(main, QStringLiteral("Neu-1")); },
         {QString(), QString(), QString()}},
    };
    int typedRoad = 0;
    for (const Document& document : documents) {
        SCOPED_TRACE(document.dokuBez.toStdString());
        const QString file = document.show();
        ASSERT_TRUE(main.workbenchShown());
        ASSERT_EQ(workbench.Txtfilename->text(), file);
        ASSERT_TRUE(testing_focus::activated(*workbench.window()));
        for (size_t k = 0; k < std::size(boxes); ++k) {
            clickRegister(workbench, boxes[k].tab);
            ASSERT_EQ(boxes[k].field->text(), document.own[qsizetype(k)]) << boxes[k].name;
        }
        // The list shows its last value, and for the next document what the last road left.
        const QString shownA = registers->DataComboMerkAB[0]->currentText();
        if (&document == &documents[0])
            ASSERT_EQ(shownA, "Eigenfertigung");
        else
            ASSERT_FALSE(shownA.isEmpty());

        for (const testing_combo::ListBoxRoad& road : testing_combo::listBoxRoads()) {
            SCOPED_TRACE(road.name);
            ++typedRoad;
            QStringList given;
            for (const ListBox& box : boxes) {
                SCOPED_TRACE(box.name);
                clickRegister(workbench, box.tab);
                const testing_combo::ListBoxScene scene{
                    *box.list, *box.elsewhere, QStringLiteral("Eingabe %1 %2").arg(typedRoad).arg(box.name),
                    box.field->text()};
                ASSERT_TRUE(testing_focus::tabInto(*box.list));
                ASSERT_TRUE(road.act(scene));
                QCoreApplication::processEvents();
                given << testing_combo::givenValue(road, scene, box.list->currentText());
                EXPECT_EQ(box.field->text(), given.last());
            }

            ASSERT_TRUE(testing_toolbar::clickFace(*workbench.ToolbarBestandB, QStringLiteral("Eintrag SE")));
            opened.reset();
            session->activeDocument()->close();  // the file is read as stored
            for (size_t k = 0; k < std::size(boxes); ++k) {
                const ListBox& box = boxes[k];
                SCOPED_TRACE(box.name);
                EXPECT_EQ(property(file, QString::fromLatin1(box.set), QString::fromLatin1(box.property)).toString(),
                          given[qsizetype(k)]);
                EXPECT_EQ(row(document.dokuBez, QString::fromLatin1(box.column)), given[qsizetype(k)]);
            }
            opened = session->open(file);
            ASSERT_EQ(workbench.Txtfilename->text(), file);
            ASSERT_TRUE(testing_focus::activated(*workbench.window()));
        }
    }
}

}  // namespace
