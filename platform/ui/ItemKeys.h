#pragma once
// A list or tree whose items act on a click answers the keyboard as well: Enter and Space on
// its current item are that item's click, so that a user without a mouse walks it too.

#include <QModelIndex>

#include <functional>

class QAbstractItemView;
class QObject;

namespace ui {

// Runs handler(item) when Enter or Space is pressed on view's current item, context being
// alive; the view's own handling of those keys (selection, activation) is left out.
void onItemKeyClick(QAbstractItemView& view, const QObject* context,
                    std::function<void(const QModelIndex& item)> handler);

}  // namespace ui
