// The Tab order along a page's layouts.

#include "platform/ui/TabOrder.h"
#include "testing/core/FocusRoads.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Boxes, rows, grids and frames are read as they stand, whatever order the controls were
// made in; an editable combo box made so at once moves with its edit field, one made so
// after other controls keeps its place, and the chain stays whole either way.
TEST(TabOrder, FollowsTheLayoutsAndKeepsTheChainWhole)
{
    QWidget page;
    auto* column = new QVBoxLayout(&page);
    auto* lastRow = new QLineEdit(&page);
    auto* firstRow = new QLineEdit(&page);
    auto* late = new QComboBox(&page);
    auto* frame = new QGroupBox(&page);
    auto* inFrame = new QLineEdit(frame);
    auto* list = new QComboBox(frame);
    list->setEditable(true);
    (new QVBoxLayout(frame))->addWidget(list);
    frame->layout()->addWidget(inFrame);
    auto* grid = new QGridLayout;
    grid->addWidget(lastRow, 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Name"), &page), 0, 0);
    grid->addWidget(firstRow, 0, 1);
    column->addLayout(grid);
    column->addWidget(frame);
    column->addWidget(late);
    late->setEditable(true);  // its edit field is made after all other controls

    EXPECT_EQ(ui::controlsAlongLayout(page), QList<QWidget*>({firstRow, lastRow, list, inFrame}));
    ui::orderTabsAlongLayout(page);
    page.show();
    const QList<QWidget*> chain = testing_focus::tabChain(*firstRow);
    EXPECT_EQ(chain.mid(0, 4), QList<QWidget*>({firstRow, lastRow, list, inFrame}));
    EXPECT_TRUE(chain.contains(late)) << "the chain is whole";
    EXPECT_EQ(chain.size(), 5);
}

}  // namespace
