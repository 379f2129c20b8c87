#include "platform/ui/TabOrder.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>
#include <tuple>

namespace ui {

namespace {

void collectWidget(QWidget& widget, QList<QWidget*>& controls);

// Whether the parts of a compound control (an editable combo box's edit field: a child that
// hands the focus to it) follow it directly in Qt's chain. Qt moves a compound with everything
// up to its last part, so one whose part was made later, after other controls, would cut the
// chain in two: it keeps its place instead.
bool partsFollow(QWidget& control)
{
    QList<QWidget*> following;
    for (QWidget* next = control.nextInFocusChain(); next != &control && control.isAncestorOf(next);
         next = next->nextInFocusChain())
        following.append(next);
    const QList<QWidget*> children = control.findChildren<QWidget*>();
    return std::all_of(children.begin(), children.end(), [&](QWidget* part) {
        return part->focusProxy() != &control || following.contains(part);
    });
}

void collectItem(QLayoutItem* item, QList<QWidget*>& controls);

// The items of a grid by row, then column.
QList<QLayoutItem*> gridItems(QGridLayout& grid)
{
    QList<std::tuple<int, int, QLayoutItem*>> placed;
    for (int i = 0; i < grid.count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid.getItemPosition(i, &row, &column, &rows, &columns);
        placed.append({row, column, grid.itemAt(i)});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) {
        return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
    });
    QList<QLayoutItem*> items;
    for (const auto& entry : placed)
        items.append(std::get<2>(entry));
    return items;
}

// The items of a form row by row: the label, then the field.
QList<QLayoutItem*> formItems(QFormLayout& form)
{
    QList<QLayoutItem*> items;
    for (int row = 0; row < form.rowCount(); ++row)
        for (const QFormLayout::ItemRole role : {QFormLayout::LabelRole, QFormLayout::FieldRole, QFormLayout::SpanningRole})
            if (QLayoutItem* item = form.itemAt(row, role))
                items.append(item);
    return items;
}

void collectLayout(QLayout& layout, QList<QWidget*>& controls)
{
    QList<QLayoutItem*> items;
    if (auto* grid = qobject_cast<QGridLayout*>(&layout)) {
        items = gridItems(*grid);
    } else if (auto* form = qobject_cast<QFormLayout*>(&layout)) {
        items = formItems(*form);
    } else {
        for (int i = 0; i < layout.count(); ++i)
            items.append(layout.itemAt(i));
    }
    for (QLayoutItem* item : items)
        collectItem(item, controls);
}

void collectItem(QLayoutItem* item, QList<QWidget*>& controls)
{
    if (!item)
        return;
    if (QWidget* widget = item->widget())
        collectWidget(*widget, controls);
    else if (QLayout* inner = item->layout())
        collectLayout(*inner, controls);
}

void collectWidget(QWidget& widget, QList<QWidget*>& controls)
{
    if (widget.isWindow())
        return;
    if (widget.focusPolicy() & Qt::TabFocus) {
        if (partsFollow(widget))
            controls.append(&widget);
        return;
    }
    if (auto* area = qobject_cast<QScrollArea*>(&widget)) {
        if (QWidget* page = area->widget())
            collectWidget(*page, controls);
        return;
    }
    if (QLayout* layout = widget.layout())
        collectLayout(*layout, controls);
}

}  // namespace

void setTabOrder(const QList<QWidget*>& controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

QList<QWidget*> controlsAlongLayout(QWidget& page)
{
    QList<QWidget*> controls;
    if (QLayout* layout = page.layout())
        collectLayout(*layout, controls);
    return controls;
}

void orderTabsAlongLayout(QWidget& page)
{
    setTabOrder(controlsAlongLayout(page));
}

}  // namespace ui
