#pragma once
// The roads a user takes through a list box that gives its text to a field beside it (a
// document's value, a property a run writes), and what each leaves in the field. A box the
// user did not edit gives nothing: not when its text is pressed with any button, its list
// opened and left, or the box left. A text typed, or an entry walked to with the arrow keys
// (down, or up where the list ends), is given as the user leaves the box, by Tab or by a
// click elsewhere. A pick from the open list and Enter give the entry.

#include "testing/core/ComboRoads.h"

#include <QList>
#include <QString>

#include <functional>

namespace testing_combo {

// What a road leaves in the field.
enum class Given {
    Nothing,  // the value the field held
    Typed,    // the text the road typed
    Shown,    // the text the box shows after the road
};

// Where a road is taken: the box, which has the keyboard in its active window; a control
// the user clicks to leave it; the text a road types; the value the field holds.
struct ListBoxScene {
    QComboBox& list;
    QWidget& elsewhere;
    QString typed;
    QString held;
};

struct ListBoxRoad {
    const char* name;
    std::function<bool(const ListBoxScene& scene)> act;  // false when a step could not be taken
    Given given;
};

// The rows of the box's list other than its shown text and the field's value, in order.
inline QStringList otherEntries(const ListBoxScene& scene)
{
    QStringList others;
    for (int row = 0; row < scene.list.count(); ++row) {
        const QString entry = scene.list.itemText(row);
        if (entry != scene.list.currentText() && entry != scene.held && !entry.trimmed().isEmpty())
            others << entry;
    }
    return others;
}

// The roads, each from the focus given to the box.
inline QList<ListBoxRoad> listBoxRoads()
{
    const auto presses = [](const ListBoxScene& scene) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            pressText(scene.list, button);
        return scene.list.hasFocus();
    };
    const auto typeAnew = [](const ListBoxScene& scene) {
        scene.list.lineEdit()->selectAll();
        return type(scene.typed);
    };
    // Down until the box shows an entry other than the field's value; up where the list ends.
    const auto walk = [](const ListBoxScene& scene) {
        Qt::Key key = Qt::Key_Down;
        for (int guard = 2 * scene.list.count(); guard > 0; --guard) {
            const QString before = scene.list.currentText();
            if (!pressKey(key))
                return false;
            const QString shown = scene.list.currentText();
            if (shown == before)
                key = Qt::Key_Up;
            else if (shown != scene.held && !shown.trimmed().isEmpty())
                return true;
        }
        return false;
    };
    // A control that takes no focus (a label, a toolbar's command) leaves the box as well.
    const auto leaveByClick = [](const ListBoxScene& scene) {
        if (!scene.elsewhere.isVisible())
            return false;
        clickOn(scene.elsewhere);
        return true;
    };
    return {
        {"presses on the text with each button, then Tab",
         [presses](const ListBoxScene& scene) { return presses(scene) && pressKey(Qt::Key_Tab); }, Given::Nothing},
        {"presses on the text with each button, then a click elsewhere",
         [presses, leaveByClick](const ListBoxScene& scene) { return presses(scene) && leaveByClick(scene); },
         Given::Nothing},
        {"the list opened and left with Escape, then Tab",
         [](const ListBoxScene& scene) {
             if (!openList(scene.list))
                 return false;
             QTest::keyClick(scene.list.view(), Qt::Key_Escape);
             return listClosed(scene.list) && pressKey(Qt::Key_Tab);
         },
         Given::Nothing},
        {"a text typed, then Tab",
         [typeAnew](const ListBoxScene& scene) { return typeAnew(scene) && pressKey(Qt::Key_Tab); }, Given::Typed},
        {"a text typed, then a click elsewhere",
         [typeAnew, leaveByClick](const ListBoxScene& scene) { return typeAnew(scene) && leaveByClick(scene); },
         Given::Typed},
        {"the arrow keys to another entry, then Tab",
         [walk](const ListBoxScene& scene) { return walk(scene) && pressKey(Qt::Key_Tab); }, Given::Shown},
        {"the arrow keys to another entry, then a click elsewhere",
         [walk, leaveByClick](const ListBoxScene& scene) { return walk(scene) && leaveByClick(scene); },
         Given::Shown},
        {"a pick from the open list",
         [](const ListBoxScene& scene) {
             const QStringList others = otherEntries(scene);
             return !others.isEmpty() && pickByClick(scene.list, others.first());
         },
         Given::Shown},
        {"Enter on the value shown", [](const ListBoxScene&) { return pressKey(Qt::Key_Return); }, Given::Shown},
    };
}

// The value the road leaves in the field, the box showing shown afterwards.
inline QString givenValue(const ListBoxRoad& road, const ListBoxScene& scene, const QString& shown)
{
    switch (road.given) {
    case Given::Nothing:
        return scene.held;
    case Given::Typed:
        return scene.typed;
    case Given::Shown:
        break;
    }
    return shown;
}

}  // namespace testing_combo
