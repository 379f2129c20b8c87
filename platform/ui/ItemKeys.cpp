/*
 * Puts an event filter on an item view that turns a plain Enter, Return or Space into a call of
 * the handler with the current item. The filter is a child of the view and is destroyed with it.
 */
#include "platform/ui/ItemKeys.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>

#include <utility>

namespace ui {

namespace {

class ItemKeys : public QObject {
public:
    ItemKeys(QAbstractItemView& view, const QObject* context, std::function<void(const QModelIndex&)> handler)
        : QObject(&view), view_(view), context_(context), handler_(std::move(handler))
    {
        view.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The handler may use what the context owned, so once the context is gone the keys go to
        // the view again.
        if (watched != &view_ || event->type() != QEvent::KeyPress || context_.isNull())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool clickKey =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        const QModelIndex item = view_.currentIndex();
        // The keypad's Enter carries KeypadModifier, so that flag alone is masked out; Ctrl+Enter
        // still reaches the view.
        if (!clickKey || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !item.isValid())
            return false;
        handler_(item);
        return true;
    }

private:
    QAbstractItemView& view_;
    QPointer<const QObject> context_;
    std::function<void(const QModelIndex&)> handler_;
};

}  // namespace

void onItemKeyClick(QAbstractItemView& view, const QObject* context,
                    std::function<void(const QModelIndex& item)> handler)
{
    new ItemKeys(view, context, std::move(handler));
}

}  // namespace ui
