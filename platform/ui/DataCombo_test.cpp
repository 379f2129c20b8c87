#include "platform/ui/DataCombo.h"

#include "platform/db/Recordset.h"
#include "testing/core/ComboRoads.h"
#include "testing/core/FocusRoads.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<db::Recordset> namesOf(const QStringList& names)
{
    auto list = std::make_shared<db::Recordset>();
    list->appendField("Name", db::FieldType::Text);
    list->open();
    for (const QString& name : names) {
        list->addNew();
        list->field(0).setValue(name);
        list->update();
    }
    return list;
}

TEST(DataCombo, ListsAFieldAndShowsALongValueFromItsStart)
{
    ui::DataCombo combo;
    combo.setText("shown");
    combo.bind(namesOf({"Alu", "Stahl"}), "Name");
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.text(), "shown") << "binding keeps the text";
    // A long value shows its start, in the edit field and in the list.
    combo.setText(QStringLiteral("Getriebegehäuse Baureihe 7, Ausführung mit verstärkter Welle"));
    EXPECT_EQ(combo.lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(combo.view()->textElideMode(), Qt::ElideRight);
}

// The user's own presses, through the window system: leaving the box, and opening its list
// on the arrow and closing it with Escape take nothing; a pick from the list and Enter on an
// entry's name take the entry, shown from its start.
TEST(DataCombo, OnlyAPickFromTheListOrEnterOnAnEntryIsAClickOnTheList)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* combo = new ui::DataCombo(&window);
    auto* beside = new QLineEdit(&window);
    layout->addWidget(combo);
    layout->addWidget(beside);
    combo->bind(namesOf({"Alu", "Getriebegehäuse Baureihe 7, Ausführung mit verstärkter Welle", "S235JR"}), "Name");
    combo->setText("S235JR");  // a filled list shows its last value
    ASSERT_TRUE(testing_combo::shown(*combo));
    QList<int> areas;
    QObject::connect(combo, &ui::DataCombo::clicked, [&areas](int area) { areas.append(area); });

    ASSERT_TRUE(testing_focus::tabInto(*combo));
    ASSERT_TRUE(testing_combo::pressKey(Qt::Key_Tab));
    testing_combo::clickOn(*beside);
    ASSERT_TRUE(testing_combo::openList(*combo));
    QTest::keyClick(combo->view(), Qt::Key_Escape);
    ASSERT_TRUE(testing_combo::listClosed(*combo));
    ASSERT_TRUE(testing_combo::pressKey(Qt::Key_Tab));
    EXPECT_EQ(areas, QList<int>({ui::ComboButton})) << "leaving the box and the list chose nothing";
    EXPECT_EQ(combo->text(), "S235JR");

    areas.clear();
    ASSERT_TRUE(testing_combo::pickByClick(*combo, combo->itemText(1)));
    EXPECT_EQ(areas, QList<int>({ui::ComboButton, ui::ComboList}));
    EXPECT_EQ(combo->text(), combo->itemText(1));
    EXPECT_EQ(combo->lineEdit()->cursorPosition(), 0);

    areas.clear();
    combo->lineEdit()->clear();
    ASSERT_TRUE(testing_combo::type(QStringLiteral("Alu")));
    ASSERT_TRUE(testing_combo::pressKey(Qt::Key_Return));
    EXPECT_EQ(areas, QList<int>({ui::ComboList}));
    EXPECT_EQ(combo->text(), "Alu");
}

}  // namespace
