#pragma once
// A user's acts on a combo box, as the window system delivers them: its list opened by a
// press on its drop-down button, an entry picked from the open list by a click or by the
// keys, a press on its text, keys on the widget that has the focus (Tab moves it on, Enter
// ends an entry), and a click on another control.

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testing_combo {

// The middle of combo's drop-down button.
inline QPoint arrowOf(QComboBox& combo)
{
    QStyleOptionComboBox option;
    option.initFrom(&combo);
    option.editable = combo.isEditable();
    return combo.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &combo).center();
}

// Shows combo's window and makes it the active one; true when it is (a hang ends the wait).
inline bool shown(QComboBox& combo)
{
    QWidget* window = combo.window();
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window, 60000) && combo.isVisible();
}

// Opens combo's list by a press on its drop-down button; true once the list shows and has
// the keyboard, as the window system gives it.
inline bool openList(QComboBox& combo)
{
    const QPoint arrow = arrowOf(combo);
    QTest::mousePress(&combo, Qt::LeftButton, {}, arrow);
    QWidget* list = combo.view()->window();
    const bool open = QTest::qWaitFor(
        [list] { return list->isVisible() && QGuiApplication::focusWindow() == list->windowHandle(); }, 60000);
    QTest::mouseRelease(&combo, Qt::LeftButton, {}, arrow);
    return open;
}

// Whether the list of combo closed and the box's window has the keyboard again (a hang ends
// the wait).
inline bool listClosed(QComboBox& combo)
{
    QWidget* list = combo.view()->window();
    return QTest::qWaitFor(
        [&combo, list] {
            return !list->isVisible() && QApplication::activeWindow() == combo.window()
                   && QGuiApplication::focusWindow() == combo.window()->windowHandle();
        },
        60000);
}

// Opens combo's list and clicks its entry text; true once the list closed on the click.
inline bool pickByClick(QComboBox& combo, const QString& text)
{
    const int row = combo.findText(text);
    if (row < 0 || !openList(combo))
        return false;
    QAbstractItemView* list = combo.view();
    // A list longer than its window is scrolled to the entry first, as by its scroll bar.
    const QModelIndex index = list->model()->index(row, combo.modelColumn());
    list->scrollTo(index);
    const QPoint entry = list->visualRect(index).intersected(list->viewport()->rect()).center();
    QTest::mouseMove(list->viewport(), entry);
    // The list lets a click pass that comes within a double click of the press that opened it,
    // as the release of that press: the user clicks again.
    return QTest::qWaitFor(
               [&] {
                   QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, entry);
                   return !list->isVisible();
               },
               60000)
           && listClosed(combo);
}

// Opens combo's list, walks to its entry text with the arrow keys and takes it with Return;
// true once the list closed.
inline bool pickByKeys(QComboBox& combo, const QString& text)
{
    const int row = combo.findText(text);
    if (row < 0 || !openList(combo))
        return false;
    QAbstractItemView* list = combo.view();
    for (int guard = list->model()->rowCount(); guard >= 0 && list->currentIndex().row() != row; --guard)
        QTest::keyClick(list, list->currentIndex().row() < row ? Qt::Key_Down : Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    return listClosed(combo);
}

// A click of button on the middle of the edit field of combo. A middle click pastes the
// selection under X11: it is emptied first, so that the click pastes nothing.
inline void pressText(QComboBox& combo, Qt::MouseButton button)
{
    QGuiApplication::clipboard()->clear(QClipboard::Selection);
    QLineEdit& edit = *combo.lineEdit();
    QTest::mouseClick(&edit, button, {}, edit.rect().center());
}

// Presses key on the widget that has the keyboard focus; false when none has it.
inline bool pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return false;
    QTest::keyClick(focus, key, modifiers);
    return true;
}

// Types text into the widget that has the keyboard focus; false when none has it.
inline bool type(const QString& text)
{
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr)
        return false;
    QTest::keyClicks(focus, text);
    return true;
}

// Clicks the middle of widget, which takes the focus where it takes a click.
inline void clickOn(QWidget& widget)
{
    QTest::mouseClick(&widget, Qt::LeftButton, {}, widget.rect().center());
}

}  // namespace testing_combo
