#include "platform/ui/CommandGuard.h"

#include "platform/runtime/Clock.h"
#include "platform/ui/EscapeKeyFilter.h"

#include <QAbstractButton>
#include <QApplication>

namespace ui {

namespace {

// The guard of one button's command, owned by the command's context.
class ButtonCommand : public QObject {
public:
    ButtonCommand(QAbstractButton& button, QObject& context, std::function<void()> command)
        : QObject(&context), command_(std::move(command))
    {
        QObject::connect(&button, &QAbstractButton::clicked, this, [this] { guard_.run(command_); });
    }

private:
    std::function<void()> command_;
    CommandGuard guard_;
};

}  // namespace

bool CommandGuard::run(const std::function<void()>& command)
{
    if (running_)
        return false;
    if (endedAtMs_ && runtime::Clock::monotonicMs() - *endedAtMs_ < QApplication::doubleClickInterval())
        return false;
    running_ = true;
    struct Lower {
        CommandGuard& guard;
        ~Lower()
        {
            // The input that waited is dropped while the guard still stands, so that none of
            // it reaches the command again.
            dropWaitingInput();
            guard.endedAtMs_ = runtime::Clock::monotonicMs();
            guard.running_ = false;
        }
    } lower{*this};
    command();
    return true;
}

void connectCommand(QAbstractButton& button, QObject& context, std::function<void()> command)
{
    new ButtonCommand(button, context, std::move(command));
}

void dropWaitingInput()
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return;
    EscapeKeyFilter filter;
    application->installEventFilter(&filter);
    // Timers stay out, as in the Escape poll, so that no tick handler runs here.
    QCoreApplication::processEvents(QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers);
    application->removeEventFilter(&filter);
}

}  // namespace ui
