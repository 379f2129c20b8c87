#pragma once
// The roads by which a widget gets the keyboard focus without a click on it: the Tab key from
// the widget before it, and its window activated again after the user was in another one.

#include <QAbstractItemView>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QWidget>

#include <functional>

namespace testing_focus {

// Waits for window to be the active window; a hang, not the machine's speed, ends the wait.
inline bool activated(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, 60000);
}

// Whether Tab gives widget the focus in its window, as Qt's focus chain judges it.
inline bool takesTab(const QWidget& widget)
{
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isVisibleTo(widget.window()) && widget.isEnabled();
}

// Whether widget hands Tab on to the next widget (a grid or a text field keeps it for itself).
inline bool passesTab(const QWidget& widget)
{
    return !qobject_cast<const QAbstractItemView*>(&widget) && !qobject_cast<const QTextEdit*>(&widget)
           && !qobject_cast<const QPlainTextEdit*>(&widget);
}

// Activates target's window and gives target the focus by the keyboard, as a user does: Tab
// on the widget before it in the tab chain or, where that one keeps Tab, Shift+Tab on the one
// after it; true when target then has the focus.
inline bool tabInto(QWidget& target)
{
    if (!activated(*target.window()))
        return false;
    QWidget* before = target.previousInFocusChain();
    while (before != &target && !takesTab(*before))
        before = before->previousInFocusChain();
    QWidget* after = target.nextInFocusChain();
    while (after != &target && !takesTab(*after))
        after = after->nextInFocusChain();
    if (before != &target && passesTab(*before)) {
        before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(before, Qt::Key_Tab);
    } else if (after != &target && passesTab(*after)) {
        after->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(after, Qt::Key_Backtab, Qt::ShiftModifier);
    }
    return target.hasFocus();
}

// Activates another window and then window again, as a user coming back to it does; true
// when window is active again.
inline bool activatedAgain(QWidget& window)
{
    QWidget other;
    other.setWindowTitle(QStringLiteral("Ein anderes Fenster"));
    other.resize(200, 100);
    other.show();
    if (!activated(other))
        return false;
    return activated(window);
}

// The widgets that take the focus, in turn, as the user presses Tab from first (which is
// given the focus first) until the focus comes back to first or leaves the window; at most
// limit stops. Tab is sent to the widget that holds the focus, as the keyboard does.
inline QList<QWidget*> tabChain(QWidget& first, int limit = 200)
{
    QList<QWidget*> chain;
    if (!activated(*first.window()))
        return chain;
    first.setFocus(Qt::TabFocusReason);
    QWidget* current = QApplication::focusWidget();
    while (current && chain.size() < limit) {
        chain.append(current);
        QTest::keyClick(current, Qt::Key_Tab);
        current = QApplication::focusWidget();
        if (current == chain.constFirst() || current->window() != first.window())
            break;
    }
    return chain;
}

struct Road {
    const char* name;
    std::function<bool(QWidget& target)> reach;  // true when target has the focus after it
};

// Both roads to target's focus without a click on it: Tab, and the window activated again
// while target holds its window's focus.
inline QList<Road> roads()
{
    return {{"Tab", tabInto},
            {"activation", [](QWidget& target) { return activatedAgain(*target.window()) && target.hasFocus(); }}};
}

}  // namespace testing_focus
