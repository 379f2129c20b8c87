#include "brenvik/workbench/TaskFrameContent.h"

#include <QFrame>
#include <QScrollArea>
#include <QVBoxLayout>

namespace taskframe {

QVBoxLayout* column(QFrame* frame)
{
    if (auto* scroll = frame->findChild<QScrollArea*>(QString(), Qt::FindDirectChildrenOnly))
        return static_cast<QVBoxLayout*>(scroll->widget()->layout());
    auto* scroll = new QScrollArea(frame);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* area = new QWidget;
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    scroll->setWidget(area);
    static_cast<QVBoxLayout*>(frame->layout())->addWidget(scroll, 1);
    return layout;
}

QWidget* content(QFrame* frame)
{
    QVBoxLayout* layout = column(frame);
    auto* area = new QWidget(layout->parentWidget());
    layout->addWidget(area);
    return area;
}

}  // namespace taskframe
