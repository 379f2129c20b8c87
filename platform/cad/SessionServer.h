#pragma once
// cadhost's side of the desktop session: listens on the local socket, admits only
// programs of the same user and serves each through a SessionPeer.

#include "platform/cad/DocumentRegistry.h"

#include <QObject>
#include <QString>

#include <sys/types.h>

#include <memory>
#include <vector>

class QFileSystemWatcher;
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
    // A socket or lock file removed later is made again, so that programs keep finding
    // this server and no second one takes the name; where another took the lock meanwhile,
    // this server stops listening.
    bool listen(const QString& socketPath);
    // The number of attached programs.
    int peerCount() const { return int(peers_.size()); }

private:
    void accept();
    void forget(SessionPeer* peer);
    // Takes the socket's name back when its socket or lock file went.
    void keepName();
    // Listens at socketPath_ anew under the lock held; false when that fails.
    bool listenAgain();

    std::shared_ptr<Session> session_;
    DocumentRegistry documents_;
    std::unique_ptr<os::InstanceLock> socketLock_;  // let go only after the server has closed
    std::unique_ptr<QLocalServer> server_;
    std::unique_ptr<QFileSystemWatcher> folderWatch_;  // the socket's folder, while this server owns the name
    QString socketPath_;
    ino_t socketInode_ = 0;
    std::vector<SessionPeer*> peers_;
};

}  // namespace cad
