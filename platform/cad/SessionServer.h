#pragma once
// cadhost's side of the desktop session: listens on the local socket, admits only
// programs of the same user and serves each through a SessionPeer.

#include "platform/cad/DocumentRegistry.h"

#include <QObject>

#include <memory>
#include <vector>

class QLocalServer;

namespace os {
class InstanceLock;
}

namespace cad {

class Session;
class SessionPeer;

class SessionServer : public QObject {
public:
    explicit SessionServer(std::shared_ptr<Session> session);
    ~SessionServer() override;

    // Listens at socketPath, which it owns alone while it lives. False when another
    // server owns it or the socket cannot be set up; a stale socket file is replaced.
    bool listen(const QString& socketPath);
    // The number of attached programs.
    int peerCount() const { return int(peers_.size()); }

private:
    void accept();
    void forget(SessionPeer* peer);

    std::shared_ptr<Session> session_;
    DocumentRegistry documents_;
    std::unique_ptr<os::InstanceLock> socketLock_;  // let go only after the server has closed
    std::unique_ptr<QLocalServer> server_;
    std::vector<SessionPeer*> peers_;
};

}  // namespace cad
