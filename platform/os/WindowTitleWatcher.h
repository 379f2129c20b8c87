#pragma once
// Keeps a main window in the window-title registry: registers it with its title, follows
// every change of the title and removes the entry when the window goes away.

#include "platform/os/WindowRegistration.h"

#include <QObject>
#include <QString>

class QWidget;

namespace os {

class WindowTitleWatcher : public QObject {
    Q_OBJECT

public:
    // Registers window under the program's name; the watcher is a child of window, so
    // the entry lives exactly as long as the window.
    WindowTitleWatcher(QWidget* window, const QString& program);

    // The registration kept current.
    const WindowRegistration& registration() const { return registration_; }

private:
    WindowRegistration registration_;
};

}  // namespace os
