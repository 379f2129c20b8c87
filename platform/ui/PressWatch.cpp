/*
 * Runs a callback when the mouse is pressed on the watched widget, then lets the press go on to
 * the widget.
 */
#include "platform/ui/PressWatch.h"

#include <QEvent>

namespace ui {

PressWatch::PressWatch(QObject* widget, std::function<void()> onPress) : QObject(widget), onPress_(std::move(onPress))
{
    widget->installEventFilter(this);
}

bool PressWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::MouseButtonPress)
        onPress_();
    return QObject::eventFilter(watched, event);
}

}  // namespace ui
