#pragma once
// The mouse wheel turned over a widget, as the window system delivers it.

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

// One turn of the wheel towards the user over the middle of widget; true when the widget
// took it (else the window system's wheel goes on to the widget's parents).
inline bool turnWheel(QWidget& widget)
{
    const QPointF middle(widget.width() / 2.0, widget.height() / 2.0);
    QWheelEvent turn(middle, widget.mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&widget, &turn);
    return turn.isAccepted();
}
