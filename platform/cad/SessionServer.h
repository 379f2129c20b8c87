#pragma once
// cadhost's side of the desktop session: listens on the local socket, admits only
// programs of the same user and serves each through a SessionPeer.

#include "platform/cad/DocumentRegistry.h"

#include <QObject>
#include <QString>

#include <sys/types.h>

#include <chrono>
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
    // How a claim of the socket's name ended.
    enum class Claim {
        Listening,        // this server serves the name
        ServedByAnother,  // another server holds the name and listens at it
        Failed,           // the socket cannot be set up, or its holder never listened
    };

    explicit SessionServer(std::shared_ptr<Session> session);
    ~SessionServer() override;

    // Listens at socketPath, which it owns alone while it lives; a stale socket file is
    // replaced. Another server that holds the name is waited for (at most wait) until it
    // listens, so that a program that started this one finds a session when it ends; one that
    // ends meanwhile leaves the name to this one. The folder is watched from before the
    // listen: a socket or lock file removed at any time later is made again, so that programs
    // keep finding this server and no second one takes the name; where another took the lock
    // meanwhile, this server stops listening.
    Claim listen(const QString& socketPath, std::chrono::milliseconds wait = std::chrono::seconds(15));
    // The number of attached programs.
    int peerCount() const { return int(peers_.size()); }

private:
    void accept();
    void forget(SessionPeer* peer);
    // Takes the socket's name back when its socket or lock file went.
    void keepName();
    // Listens at socketPath_ anew under the lock held; false when that fails.
    bool listenAgain();
    // Whether a server of this user accepts a connection at socketPath_.
    bool servedThere() const;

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
