#pragma once
// The buttons of a toolbar as the user sees and clicks them.

#include "platform/ui/ToolBar.h"

#include <QTest>
#include <QWidget>

namespace testing_toolbar {

// The face of button index (from 1) of bar; null when the bar holds none.
inline QWidget* buttonFace(const ui::ToolBar& bar, int index)
{
    return index >= 1 && index <= bar.actions().size() ? bar.widgetForAction(bar.actions().at(index - 1)) : nullptr;
}

// A click on the face of the button captioned caption, as the user clicks it; false when
// the bar shows no such button.
inline bool clickFace(ui::ToolBar& bar, const QString& caption)
{
    QWidget* face = buttonFace(bar, bar.indexOf(caption));
    if (face == nullptr || !face->isVisible())
        return false;
    QTest::mouseClick(face, Qt::LeftButton, {}, face->rect().center());
    return true;
}

}  // namespace testing_toolbar
