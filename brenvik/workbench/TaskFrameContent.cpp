/*
 * Gives a task frame one named child widget whose vertical layout takes the content. column()
 * finds that widget by its name or makes it, so a column that scrollColumn() put inside a scroll
 * area earlier is the one content() fills. The frame must already have a QVBoxLayout, as the casts
 * are unchecked.
 */
#include "brenvik/workbench/TaskFrameContent.h"

#include "platform/ui/PageScrollArea.h"
#include "platform/ui/PanelStatusBar.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace taskframe {

namespace {

const QString kColumnName = QStringLiteral("taskColumn");

QVBoxLayout* newColumn(QWidget* area)
{
    area->setObjectName(kColumnName);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    return layout;
}

}  // namespace

QVBoxLayout* column(QFrame* frame)
{
    // The search goes through all descendants, so it also reaches a column inside the scroll area.
    if (auto* area = frame->findChild<QWidget*>(kColumnName))
        return static_cast<QVBoxLayout*>(area->layout());
    auto* area = new QWidget(frame);
    QVBoxLayout* layout = newColumn(area);
    static_cast<QVBoxLayout*>(frame->layout())->addWidget(area, 1);
    return layout;
}

void scrollColumn(QFrame* frame)
{
    auto* scroll = new ui::PageScrollArea(frame);
    // Has no parent yet; setWidget() takes ownership.
    auto* area = new QWidget;
    newColumn(area);
    scroll->setWidget(area);
    static_cast<QVBoxLayout*>(frame->layout())->addWidget(scroll, 1);
}

void tighten(QFrame* frame)
{
    for (QLayout* layout : frame->findChildren<QLayout*>()) {
        QWidget* holder = layout->parentWidget();
        // A status bar's panels fill its low height: its own layout keeps its margins.
        if (holder == frame || qobject_cast<QTabWidget*>(holder) || qobject_cast<ui::PanelStatusBar*>(holder))
            continue;
        // Only a widget's own layout gets margins; for nested ones they would add up.
        if (layout->parent() == holder)
            layout->setContentsMargins(qobject_cast<QGroupBox*>(holder) ? QMargins(6, 0, 6, 2) : QMargins(2, 2, 2, 2));
        if (auto* form = qobject_cast<QFormLayout*>(layout)) {
            form->setVerticalSpacing(2);
        } else if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
            grid->setVerticalSpacing(2);
        } else {
            layout->setSpacing(2);
        }
    }
}

QWidget* content(QFrame* frame)
{
    QVBoxLayout* layout = column(frame);
    auto* area = new QWidget(layout->parentWidget());
    layout->addWidget(area);
    return area;
}

}  // namespace taskframe
