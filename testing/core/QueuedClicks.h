#pragma once
// Clicks as the window system queues them for a busy program: posted, and delivered only
// when the program next processes its events.

#include <QApplication>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

// Queues a click (press and release) on the middle of widget, or with doubleClick the
// second half of a double click (press, release, double-click press, release).
inline void queueClick(QWidget& widget, bool doubleClick = false)
{
    const QPointF middle(widget.width() / 2.0, widget.height() / 2.0);
    const QPointF global = widget.mapToGlobal(middle);
    const auto post = [&](QEvent::Type type) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QCoreApplication::postEvent(&widget, new QMouseEvent(type, middle, global, Qt::LeftButton, held, Qt::NoModifier));
    };
    post(QEvent::MouseButtonPress);
    post(QEvent::MouseButtonRelease);
    if (!doubleClick)
        return;
    post(QEvent::MouseButtonDblClick);
    post(QEvent::MouseButtonRelease);
}

// A double-click interval that no busy machine outlasts between two clicks of a test, so
// that a click right after another counts as the second half of a double click; the
// desktop's interval comes back at the end.
class ScopedDoubleClickInterval {
public:
    ScopedDoubleClickInterval() : saved_(QApplication::doubleClickInterval())
    {
        QApplication::setDoubleClickInterval(60000);
    }
    ~ScopedDoubleClickInterval() { QApplication::setDoubleClickInterval(saved_); }
    ScopedDoubleClickInterval(const ScopedDoubleClickInterval&) = delete;
    ScopedDoubleClickInterval& operator=(const ScopedDoubleClickInterval&) = delete;

    // From now on a click comes later than any double click's second half.
    void waitOut() const { QApplication::setDoubleClickInterval(0); }

private:
    int saved_;
};
