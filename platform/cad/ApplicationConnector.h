#pragma once
// Finds or starts the running CAD application. The desktop connector reaches the
// session of cadhost through the local socket; tests use a connector over an
// in-process session.

#include <memory>

namespace cad {

class Application;

class ApplicationConnector {
public:
    virtual ~ApplicationConnector() = default;
    // The application running on this desktop, or null when none runs; never starts one.
    virtual std::shared_ptr<Application> attachRunning() = 0;
    // Starts a new application (hidden, as automation starts it) and attaches to it;
    // throws runtime::Error (CannotCreateObject) when it cannot be started.
    virtual std::shared_ptr<Application> start() = 0;
};

}  // namespace cad
