#pragma once
// The connector of the suite's programs: attaches to the session of the cadhost
// running on this desktop through its local socket, and starts cadhost (with an
// argument list, never a shell) when a program asks for a new application. All
// attachments of one connector share one connection, so that an event raised by one
// of them reaches the sinks hooked through another while the first waits.

#include "platform/cad/ApplicationConnector.h"

#include <QString>

#include <memory>

namespace cad {

class RemoteConnection;

class DesktopConnector : public ApplicationConnector {
public:
    // Attaches through socketPath and starts hostProgram; empty values mean the
    // desktop's socket and cadhostProgram().
    explicit DesktopConnector(QString socketPath = QString(), QString hostProgram = QString());

    std::shared_ptr<Application> attachRunning() override;
    std::shared_ptr<Application> start() override;

    // The cadhost program: $KELVANA_CADHOST, else beside this program, else on the
    // PATH, else the one of the build tree; empty when none exists.
    static QString cadhostProgram();

private:
    QString socketPath_;
    QString hostProgram_;
    std::weak_ptr<RemoteConnection> connection_;
};

}  // namespace cad
