#include "platform/ui/ComboChoice.h"

#include "testing/core/ComboRoads.h"
#include "testing/core/FocusRoads.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace testing_combo;

// A box filled as the value lists are: its text is the list's last value while its current
// row is another one; beside it a text box, where the focus goes.
struct ChoiceWindow {
    explicit ChoiceWindow(bool editable)
    {
        auto* layout = new QHBoxLayout(&window);
        combo = new QComboBox(&window);
        combo->setEditable(editable);
        combo->addItems({QStringLiteral("Normteil"), QStringLiteral("Kaufteil"), QStringLiteral("Eigenfertigung")});
        combo->setCurrentIndex(1);
        if (editable)
            combo->setEditText(QStringLiteral("Eigenfertigung"));
        beside = new QLineEdit(&window);
        layout->addWidget(combo);
        layout->addWidget(beside);
        QObject::connect(&ui::ComboChoice::of(*combo), &ui::ComboChoice::clicked,
                         [this](int area) { areas.append(area); });
        QObject::connect(&ui::ComboChoice::of(*combo), &ui::ComboChoice::chosen, [this](int row) {
            chosen.append(row);
            textAtChoice = combo->currentText();
        });
    }

    QWidget window;
    QComboBox* combo = nullptr;
    QLineEdit* beside = nullptr;
    QList<int> areas;
    QList<int> chosen;
    QString textAtChoice;
};

// A box that comes up while the list is open, as a timer shows one, and is answered.
void closedByABox(QComboBox& combo)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Hinweis"), QStringLiteral("Zeit abgelaufen"));
    QTimer::singleShot(0, &box, [&box] { box.done(QMessageBox::Ok); });
    box.exec();
    ASSERT_FALSE(combo.view()->isVisible()) << "the box closed the list";
}

// The roads of an editable box, each from the focus given to it by Tab: the focus leaving,
// the list opened and left, and the program setting the box choose nothing; a pick from the
// list and Enter on one of its values choose that entry; a press on the edit field is a click
// on the text part.
TEST(ComboChoice, AnEditableBoxChoosesOnlyByItsListOrEnter)
{
    struct Case {
        const char* road;
        std::function<void(ChoiceWindow&)> act;
        QList<int> areas;
        QList<int> chosen;
        const char* text;  // the box's text afterwards
    };
    const QList<int> none;
    const Case cases[] = {
        {"Tab", [](ChoiceWindow&) { ASSERT_TRUE(pressKey(Qt::Key_Tab)); }, none, none, "Eigenfertigung"},
        {"a click beside the box", [](ChoiceWindow& w) { clickOn(*w.beside); }, none, none, "Eigenfertigung"},
        {"the list opened and closed with Escape, then Tab",
         [](ChoiceWindow& w) {
             ASSERT_TRUE(openList(*w.combo));
             QTest::keyClick(w.combo->view(), Qt::Key_Escape);
             ASSERT_TRUE(listClosed(*w.combo));
             ASSERT_TRUE(pressKey(Qt::Key_Tab));
         },
         {ui::ComboButton}, none, "Eigenfertigung"},
        {"the list closed by a box coming up, then a click beside",
         [](ChoiceWindow& w) {
             ASSERT_TRUE(openList(*w.combo));
             closedByABox(*w.combo);
             clickOn(*w.beside);
         },
         {ui::ComboButton}, none, "Eigenfertigung"},
        {"the program setting text and row",
         [](ChoiceWindow& w) {
             w.combo->setCurrentIndex(0);
             w.combo->setEditText(QStringLiteral("Kaufteil"));
             ASSERT_TRUE(pressKey(Qt::Key_Tab));
         },
         none, none, "Kaufteil"},
        {"a pick by a click on the open list",
         [](ChoiceWindow& w) { ASSERT_TRUE(pickByClick(*w.combo, QStringLiteral("Normteil"))); },
         {ui::ComboButton, ui::ComboList}, {0}, "Normteil"},
        {"a pick by the keys on the open list",
         [](ChoiceWindow& w) { ASSERT_TRUE(pickByKeys(*w.combo, QStringLiteral("Kaufteil"))); },
         {ui::ComboButton, ui::ComboList}, {1}, "Kaufteil"},
        {"the entry shown picked",
         [](ChoiceWindow& w) { ASSERT_TRUE(pickByClick(*w.combo, QStringLiteral("Eigenfertigung"))); },
         {ui::ComboButton, ui::ComboList}, {2}, "Eigenfertigung"},
        {"Enter on the value shown", [](ChoiceWindow&) { ASSERT_TRUE(pressKey(Qt::Key_Return)); },
         {ui::ComboList}, {2}, "Eigenfertigung"},
        {"Enter on a value typed in other letters",
         [](ChoiceWindow& w) {
             w.combo->lineEdit()->clear();
             ASSERT_TRUE(type(QStringLiteral("normteil")));
             ASSERT_TRUE(pressKey(Qt::Key_Enter));
         },
         {ui::ComboList}, {0}, "Normteil"},
        {"Enter on a text the list does not hold, then Tab",
         [](ChoiceWindow& w) {
             w.combo->lineEdit()->clear();
             ASSERT_TRUE(type(QStringLiteral("Gussteil")));
             ASSERT_TRUE(pressKey(Qt::Key_Return));
             ASSERT_TRUE(pressKey(Qt::Key_Tab));
             EXPECT_EQ(w.combo->count(), 3) << "a text typed is not added to the list";
         },
         none, none, "Gussteil"},
        {"the list left with Escape, then Enter",
         [](ChoiceWindow& w) {
             ASSERT_TRUE(openList(*w.combo));
             QTest::keyClick(w.combo->view(), Qt::Key_Escape);
             ASSERT_TRUE(listClosed(*w.combo));
             ASSERT_TRUE(pressKey(Qt::Key_Return));
         },
         {ui::ComboButton, ui::ComboList}, {2}, "Eigenfertigung"},
        {"a press on the edit field, then Tab",
         [](ChoiceWindow& w) {
             clickOn(*w.combo->lineEdit());
             ASSERT_TRUE(pressKey(Qt::Key_Tab));
         },
         {ui::ComboText}, none, "Eigenfertigung"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        ChoiceWindow w(true);
        ASSERT_TRUE(shown(*w.combo));
        ASSERT_TRUE(testing_focus::tabInto(*w.combo));
        c.act(w);
        QCoreApplication::processEvents();
        EXPECT_EQ(w.areas, c.areas);
        EXPECT_EQ(w.chosen, c.chosen);
        EXPECT_EQ(w.combo->currentText().toStdString(), c.text);
        if (!c.chosen.isEmpty()) {
            EXPECT_EQ(w.textAtChoice.toStdString(), c.text) << "the handler sees the entry chosen";
            EXPECT_EQ(w.combo->currentIndex(), c.chosen.last());
        }
    }
}

// A box without an edit field chooses by its list and by its keys; the focus leaving it
// chooses nothing.
TEST(ComboChoice, AClosedListChoosesByItsListAndKeys)
{
    ChoiceWindow w(false);
    ASSERT_TRUE(shown(*w.combo));
    ASSERT_TRUE(testing_focus::tabInto(*w.combo));
    ASSERT_TRUE(pressKey(Qt::Key_Down));
    EXPECT_EQ(w.chosen, QList<int>({2}));
    ASSERT_TRUE(pressKey(Qt::Key_Tab));
    clickOn(*w.beside);
    EXPECT_EQ(w.chosen, QList<int>({2}));
    ASSERT_TRUE(pickByClick(*w.combo, QStringLiteral("Normteil")));
    EXPECT_EQ(w.chosen, QList<int>({2, 0}));
    EXPECT_EQ(w.areas, QList<int>({ui::ComboList, ui::ComboButton, ui::ComboList}));
}

// An edit field the box is given later is watched as its first one was.
TEST(ComboChoice, ABoxMadeEditableLaterIsWatchedAsWell)
{
    ChoiceWindow w(false);
    w.combo->setEditable(true);
    w.combo->setEditText(QStringLiteral("Eigenfertigung"));
    ASSERT_TRUE(shown(*w.combo));
    w.combo->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(pressKey(Qt::Key_Tab));
    EXPECT_TRUE(w.chosen.isEmpty());
    w.combo->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(pressKey(Qt::Key_Return));
    EXPECT_EQ(w.chosen, QList<int>({2}));
}

}  // namespace
