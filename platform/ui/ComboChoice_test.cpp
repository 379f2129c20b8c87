#include "platform/ui/ComboChoice.h"

#include "platform/ui/WheelNeedsFocus.h"
#include "testing/core/ComboRoads.h"
#include "testing/core/FocusRoads.h"
#include "testing/core/WheelTurn.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace testing_combo;

// A box filled as the value lists are: its text is the list's last value while its current
// row is another one; beside it a text box, where the focus goes, and a command that takes
// no focus, as a toolbar's, also reached by its shortcut.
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
        command = new QToolButton(&window);
        command->setText(QStringLiteral("Eintrag SE"));
        command->setFocusPolicy(Qt::NoFocus);
        auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Ctrl+S")), &window);
        layout->addWidget(combo);
        layout->addWidget(beside);
        layout->addWidget(command);
        QObject::connect(&ui::ComboChoice::of(*combo), &ui::ComboChoice::clicked,
                         [this](int area) { areas.append(area); });
        QObject::connect(&ui::ComboChoice::of(*combo), &ui::ComboChoice::chosen, [this](int row) {
            chosen.append(row);
            textAtChoice = combo->currentText();
        });
        // The command acts on what was given before it.
        const auto act = [this] { givenAtCommand = areas; };
        QObject::connect(command, &QToolButton::clicked, act);
        QObject::connect(shortcut, &QShortcut::activated, act);
    }

    QWidget window;
    QComboBox* combo = nullptr;
    QLineEdit* beside = nullptr;
    QToolButton* command = nullptr;
    QList<int> areas;
    QList<int> chosen;
    QList<int> givenAtCommand;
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

void typeAnew(ChoiceWindow& w, const char* text)
{
    w.combo->lineEdit()->selectAll();
    ASSERT_TRUE(type(QString::fromUtf8(text)));
}

// The roads of an editable box, each from the focus given to it by Tab. A box the user did
// not edit gives nothing: not when left (Tab, a click beside, a command), not when pressed
// with any button, its list opened, scrolled or left, nor when the program sets it. A pick
// from the list and Enter on one of its values choose that entry; a text the user typed or
// walked to with the arrows is given by Enter or by leaving the box, as the entry it names
// or as the user's own text, before a command elsewhere acts.
TEST(ComboChoice, AnEditableBoxGivesOnlyWhatTheUserChoseOrMadeInIt)
{
    ui::installWheelNeedsFocus(*QApplication::instance());
    struct Case {
        const char* road;
        std::function<void(ChoiceWindow&)> act;
        QList<int> areas;
        QList<int> chosen;
        const char* text;  // the box's text afterwards
    };
    const QList<int> none;
    const QList<int> list{ui::ComboList};
    const QList<int> own{ui::ComboText};
    const Case cases[] = {
        {"Tab", [](ChoiceWindow&) { ASSERT_TRUE(pressKey(Qt::Key_Tab)); }, none, none, "Eigenfertigung"},
        {"a click beside the box", [](ChoiceWindow& w) { clickOn(*w.beside); }, none, none, "Eigenfertigung"},
        {"a command that takes no focus", [](ChoiceWindow& w) { clickOn(*w.command); }, none, none, "Eigenfertigung"},
        {"presses on the text with each button, then Tab",
         [](ChoiceWindow& w) {
             for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
                 pressText(*w.combo, button);
             ASSERT_TRUE(pressKey(Qt::Key_Tab));
         },
         none, none, "Eigenfertigung"},
        {"the wheel turned over the box while the focus is beside",
         [](ChoiceWindow& w) {
             clickOn(*w.beside);
             turnWheel(*w.combo);
             clickOn(*w.command);
         },
         none, none, "Eigenfertigung"},
        {"the list opened and closed with Escape, then Tab",
         [](ChoiceWindow& w) {
             ASSERT_TRUE(openList(*w.combo));
             QTest::keyClick(w.combo->view(), Qt::Key_Escape);
             ASSERT_TRUE(listClosed(*w.combo));
             ASSERT_TRUE(pressKey(Qt::Key_Tab));
         },
         {ui::ComboButton}, none, "Eigenfertigung"},
        {"the list scrolled and left with Escape, then a click beside",
         [](ChoiceWindow& w) {
             ASSERT_TRUE(openList(*w.combo));
             turnWheel(*w.combo->view()->viewport());
             QTest::keyClick(w.combo->view(), Qt::Key_Escape);
             ASSERT_TRUE(listClosed(*w.combo));
             clickOn(*w.beside);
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
        {"Enter on the value shown", [](ChoiceWindow&) { ASSERT_TRUE(pressKey(Qt::Key_Return)); }, list, {2},
         "Eigenfertigung"},
        {"Enter on a value typed in other letters",
         [](ChoiceWindow& w) {
             typeAnew(w, "normteil");
             ASSERT_TRUE(pressKey(Qt::Key_Enter));
         },
         list, {0}, "Normteil"},
        {"the list left with Escape, then Enter",
         [](ChoiceWindow& w) {
             ASSERT_TRUE(openList(*w.combo));
             QTest::keyClick(w.combo->view(), Qt::Key_Escape);
             ASSERT_TRUE(listClosed(*w.combo));
             ASSERT_TRUE(pressKey(Qt::Key_Return));
         },
         {ui::ComboButton, ui::ComboList}, {2}, "Eigenfertigung"},
        {"a text the list does not hold, Enter, then Tab",
         [](ChoiceWindow& w) {
             typeAnew(w, "Gussteil");
             ASSERT_TRUE(pressKey(Qt::Key_Return));
             ASSERT_TRUE(pressKey(Qt::Key_Tab));
             EXPECT_EQ(w.combo->count(), 3) << "a text typed is not added to the list";
         },
         own, none, "Gussteil"},
        {"a text the list does not hold, then Tab",
         [](ChoiceWindow& w) {
             typeAnew(w, "Gussteil");
             ASSERT_TRUE(pressKey(Qt::Key_Tab));
         },
         own, none, "Gussteil"},
        {"a value typed in other letters, then a click beside",
         [](ChoiceWindow& w) {
             typeAnew(w, "kaufteil");
             clickOn(*w.beside);
         },
         list, none, "Kaufteil"},
        {"a text typed, its list opened and left with Escape, then Tab",
         [](ChoiceWindow& w) {
             typeAnew(w, "Gussteil");
             ASSERT_TRUE(openList(*w.combo));
             QTest::keyClick(w.combo->view(), Qt::Key_Escape);
             ASSERT_TRUE(listClosed(*w.combo));
             ASSERT_TRUE(pressKey(Qt::Key_Tab));
         },
         {ui::ComboButton, ui::ComboText}, none, "Gussteil"},
        {"the arrow up, then Tab",
         [](ChoiceWindow&) {
             ASSERT_TRUE(pressKey(Qt::Key_Up));
             ASSERT_TRUE(pressKey(Qt::Key_Tab));
         },
         list, none, "Kaufteil"},
        {"the arrow up twice, then a click beside",
         [](ChoiceWindow& w) {
             ASSERT_TRUE(pressKey(Qt::Key_Up));
             ASSERT_TRUE(pressKey(Qt::Key_Up));
             clickOn(*w.beside);
         },
         list, none, "Normteil"},
        {"the wheel turned on the box, then Tab",
         [](ChoiceWindow& w) {
             w.combo->setCurrentIndex(0);
             turnWheel(*w.combo);
             ASSERT_TRUE(pressKey(Qt::Key_Tab));
         },
         list, none, "Kaufteil"},
        {"an arrow, then the program setting the text, then Tab",
         [](ChoiceWindow& w) {
             ASSERT_TRUE(pressKey(Qt::Key_Up));
             QCoreApplication::processEvents();
             w.combo->setEditText(QStringLiteral("Normteil"));
             ASSERT_TRUE(pressKey(Qt::Key_Tab));
         },
         none, none, "Normteil"},
        {"a text typed, then a command that takes no focus",
         [](ChoiceWindow& w) {
             typeAnew(w, "Gussteil");
             clickOn(*w.command);
             EXPECT_EQ(w.givenAtCommand, QList<int>({ui::ComboText}));
         },
         own, none, "Gussteil"},
        {"a text typed, then a shortcut",
         [](ChoiceWindow& w) {
             typeAnew(w, "Gussteil");
             ASSERT_TRUE(pressKey(Qt::Key_S, Qt::ControlModifier));
             EXPECT_EQ(w.givenAtCommand, QList<int>({ui::ComboText}));
         },
         own, none, "Gussteil"},
        {"a text typed, then another window",
         [](ChoiceWindow& w) {
             typeAnew(w, "Gussteil");
             ASSERT_TRUE(testing_focus::activatedAgain(w.window));
         },
         own, none, "Gussteil"},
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

// A text typed in a box whose window then closes, or is destroyed while shown, is given to
// nothing: the window's fields are gone with it.
TEST(ComboChoice, ATextTypedInABoxWhoseWindowGoesIsGivenToNothing)
{
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed ? "destroyed" : "closed");
        auto w = std::make_unique<ChoiceWindow>(true);
        QList<int> areas;
        QObject::connect(&ui::ComboChoice::of(*w->combo), &ui::ComboChoice::clicked,
                         [&areas](int area) { areas.append(area); });
        ASSERT_TRUE(shown(*w->combo));
        ASSERT_TRUE(testing_focus::tabInto(*w->combo));
        ASSERT_TRUE(type(QStringLiteral("Gussteil")));
        if (destroyed)
            w.reset();
        else
            w->window.close();
        QCoreApplication::processEvents();
        EXPECT_TRUE(areas.isEmpty());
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
