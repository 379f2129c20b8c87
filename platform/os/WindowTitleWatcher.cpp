#include "platform/os/WindowTitleWatcher.h"

#include <QWidget>

namespace os {

WindowTitleWatcher::WindowTitleWatcher(QWidget* window, const QString& program)
    : QObject(window), registration_(program, window->windowTitle())
{
    connect(window, &QWidget::windowTitleChanged, this,
            [this](const QString& title) { registration_.setTitle(title); });
}

}  // namespace os
