/*
 * Hands out the one in-process session kept in running_: attaching returns it until it has quit,
 * and starting puts a fresh one in its place.
 */
#include "platform/cad/SessionConnector.h"

#include "platform/cad/CadError.h"
#include "platform/cad/Session.h"

namespace cad {

std::shared_ptr<Session> SessionConnector::running() const
{
    return running_ && !running_->hasQuit() ? running_ : nullptr;
}

std::shared_ptr<Application> SessionConnector::attachRunning()
{
    return running();
}

std::shared_ptr<Application> SessionConnector::start()
{
    if (!startable_)
        throw runtime::Error(errors::CannotCreateObject, ApplicationSource,
                             QStringLiteral("Die CAD-Anwendung kann nicht gestartet werden."));
    // Replaces whatever session was kept before, even one that has not quit.
    running_ = std::make_shared<Session>();
    return running_;
}

}  // namespace cad
