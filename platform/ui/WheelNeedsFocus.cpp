#include "platform/ui/WheelNeedsFocus.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QTabBar>

namespace ui {

namespace wheel_needs_focus {

    class Filter : public QObject {
    public:
        using QObject::QObject;

        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* list = qobject_cast<QComboBox*>(watched);
            QWidget* choice = list ? static_cast<QWidget*>(list) : qobject_cast<QTabBar*>(watched);
            if (!choice)
                return false;
            // A list would take the focus from the wheel itself, before the wheel reaches it.
            if (list && event->type() == QEvent::Polish && list->focusPolicy() == Qt::WheelFocus)
                list->setFocusPolicy(Qt::StrongFocus);
            if (event->type() != QEvent::Wheel || choice->hasFocus())
                return false;
            // Kept from the list or strip but not accepted: the wheel goes on to its parents.
            event->ignore();
            return true;
        }
    };

}  // namespace wheel_needs_focus

void installWheelNeedsFocus(QCoreApplication& application)
{
    application.installEventFilter(new wheel_needs_focus::Filter(&application));
}

}  // namespace ui
