#pragma once
// A connector over an in-process session, for tests and for programs run without
// cadhost: attaches to the session set as running; starting makes a new, hidden one
// unless starting was switched off.

#include "platform/cad/ApplicationConnector.h"

#include <memory>

namespace cad {

class Session;

class SessionConnector : public ApplicationConnector {
public:
    std::shared_ptr<Application> attachRunning() override;
    std::shared_ptr<Application> start() override;

    // The session that runs (null: none); one that has quit counts as not running.
    std::shared_ptr<Session> running() const;
    // Sets the running session (null: none runs).
    void setRunning(std::shared_ptr<Session> session) { running_ = std::move(session); }
    // Whether start succeeds (it throws CannotCreateObject when not).
    void setStartable(bool startable) { startable_ = startable; }

private:
    std::shared_ptr<Session> running_;
    bool startable_ = true;
};

}  // namespace cad
