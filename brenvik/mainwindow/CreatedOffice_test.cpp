// On a database fresh from `kelvana-db create`, the workbench reads the rows the tool wrote:
// "Hauptwerte" opens without the warning about missing 'Dimension' rows, and its general
// name lists offer no name yet, as an office that has entered none expects.

#include "brenvik/attributes/AttributeRegisters.h"
#include "brenvik/mainwindow/DemoDatabaseTest.h"
#include "brenvik/workbench/FormDozezazAZ.h"

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

using CreatedOfficeTest = DemoDatabaseTest;

TEST_F(CreatedOfficeTest, HauptwerteOpensWithoutAWarningAndOffersNoGeneralNameYet)
{
    openCreated(rootPath(QStringLiteral("Buero/Kelvana.kvdb")));
    std::shared_ptr<cad::Document> document;
    FormDozezazAZ* shown = showOnWorkbench(QStringLiteral("Schraube_M8.par"), document);
    ASSERT_NE(shown, nullptr);
    FormDozezazAZ& workbench = *shown;
    auto* registers = workbench.findChild<attributes::AttributeRegisters*>();
    ASSERT_NE(registers, nullptr);

    QTabBar* tabs = workbench.SSTabDataGrid->tabBar();
    ASSERT_EQ(tabs->tabText(3), "Hauptwerte");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(3).center());
    ASSERT_EQ(workbench.SSTabDataGrid->currentIndex(), 3);
    EXPECT_TRUE(noFurtherBoxes());
    // On the button's indicator: a wide button takes a click only there and on its caption.
    QTest::mouseClick(registers->OpDimIni, Qt::LeftButton, {}, QPoint(6, registers->OpDimIni->height() / 2));
    ASSERT_TRUE(registers->OpDimIni->isChecked());
    for (size_t i = 0; i < 7; ++i) {
        const QComboBox& names = *registers->DcDimNameIni[i];
        EXPECT_FALSE(names.isHidden()) << i;
        QStringList offered;
        for (int row = 0; row < names.count(); ++row)
            if (!names.itemText(row).isEmpty())
                offered << names.itemText(row);
        EXPECT_TRUE(offered.isEmpty()) << i << ": " << offered.join(u',').toStdString();
    }
    document->close();
}

}  // namespace
