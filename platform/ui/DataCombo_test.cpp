#include "platform/ui/DataCombo.h"

#include "platform/db/Recordset.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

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

// A box that comes up while the list is open, as a timer shows one, and is answered.
void closedByABox(QComboBox& combo)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Hinweis"), QStringLiteral("Zeit abgelaufen"));
    QTimer::singleShot(0, &box, [&box] { box.done(QMessageBox::Ok); });
    box.exec();
    ASSERT_FALSE(combo.view()->isVisible()) << "the box closed the list";
}

TEST(DataCombo, ListsAFieldAndReportsTheAreaClicked)
{
    ui::DataCombo combo;
    combo.setText("shown");
    combo.bind(namesOf({"Alu", "Stahl"}), "Name");
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.text(), "shown") << "binding keeps the text";

    QList<int> areas;
    QObject::connect(&combo, &ui::DataCombo::clicked, [&areas](int area) { areas.append(area); });
    combo.clickArea(ui::ComboList, 1);
    EXPECT_EQ(combo.text(), "Stahl");
    // A long value shows its start, in the edit field and in the list.
    combo.setText(QStringLiteral("Getriebegehäuse Baureihe 7, Ausführung mit verstärkter Welle"));
    EXPECT_EQ(combo.lineEdit()->cursorPosition(), 0);
    EXPECT_EQ(combo.view()->textElideMode(), Qt::ElideRight);
    Q_EMIT combo.activated(0);  // typing that ended on an entry's text
    EXPECT_EQ(areas, QList<int>({ui::ComboList}));
}

// The user's own presses, through the window system: opening the list on its arrow, which
// ends the typing in the edit field, and closing it with Escape take nothing, nor does an
// entry's name typed after the list was closed from outside; a pick from the list takes the entry.
TEST(DataCombo, OnlyAPickFromTheOpenListIsAClickOnTheList)
{
    ui::DataCombo combo;
    combo.bind(namesOf({"Alu", "S235JR"}), "Name");
    combo.setText("S235JR");  // a filled list shows its last value
    combo.resize(200, combo.sizeHint().height());
    combo.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&combo));
    QList<int> areas;
    QObject::connect(&combo, &ui::DataCombo::clicked, [&areas](int area) { areas.append(area); });

    const auto openOnArrow = [&combo] {
        QStyleOptionComboBox option;
        option.initFrom(&combo);
        option.editable = true;
        const QRect arrow =
            combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &combo);
        QTest::mousePress(&combo, Qt::LeftButton, {}, arrow.center());
        const bool open = QTest::qWaitFor([&combo] { return combo.view()->isVisible(); });
        QTest::mouseRelease(&combo, Qt::LeftButton, {}, arrow.center());
        return open;
    };
    ASSERT_TRUE(openOnArrow());
    QTest::keyClick(combo.view(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&combo] { return !combo.view()->isVisible(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(areas, QList<int>({ui::ComboButton})) << "opening and closing the list chose nothing";
    EXPECT_EQ(combo.text(), "S235JR");

    // A box coming up closes the list's window directly; typing an entry's name then is no pick.
    areas.clear();
    ASSERT_TRUE(openOnArrow());
    closedByABox(combo);
    combo.lineEdit()->clear();
    QTest::keyClicks(combo.lineEdit(), "Alu");
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    EXPECT_EQ(areas, QList<int>({ui::ComboButton}));

    areas.clear();
    ASSERT_TRUE(openOnArrow());
    combo.view()->setCurrentIndex(combo.model()->index(1, 0));
    QTest::keyClick(combo.view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&combo] { return !combo.view()->isVisible(); }));
    EXPECT_EQ(areas, QList<int>({ui::ComboButton, ui::ComboList}));
    EXPECT_EQ(combo.text(), "S235JR");
}

}  // namespace
