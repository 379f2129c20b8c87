#include "platform/cad/SessionServer.h"

#include "platform/cad/PeerCredentials.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionPeer.h"
#include "platform/cad/SessionSocket.h"
#include "platform/os/InstanceLock.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

#include <sys/stat.h>

namespace cad {

SessionServer::SessionServer(std::shared_ptr<Session> session)
    : session_(std::move(session)), server_(std::make_unique<QLocalServer>())
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, [this] { accept(); });
}

namespace {

// The inode of the socket file at path; 0 when no socket stands there.
ino_t socketInodeAt(const QString& path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISSOCK(info.st_mode))
        return 0;
    return info.st_ino;
}

}  // namespace

SessionServer::~SessionServer()
{
    folderWatch_.reset();
    server_->close();
    for (SessionPeer* peer : peers_)
        delete peer;
}

SessionServer::Claim SessionServer::listen(const QString& socketPath, std::chrono::milliseconds wait)
{
    if (!prepareSocketFolder(socketPath))
        return Claim::Failed;
    socketPath_ = socketPath;
    // The folder is watched, not the files: a removed file is seen as its folder changes,
    // from before the listen on, so that no removal after it goes unseen.
    folderWatch_ = std::make_unique<QFileSystemWatcher>(QStringList{QFileInfo(socketPath).absolutePath()});
    connect(folderWatch_.get(), &QFileSystemWatcher::directoryChanged, this, [this] { keepName(); });
    const QDeadlineTimer deadline(wait);
    for (;;) {
        // The lock beside the socket claims its name in one step: of two servers started at
        // once only one takes it, and the other leaves the socket alone (listening would
        // replace the socket file of the one that runs).
        auto socketLock = std::make_unique<os::InstanceLock>(socketPath + QStringLiteral(".lock"));
        if (socketLock->isHeld()) {
            socketLock_ = std::move(socketLock);
            break;
        }
        if (!socketLock->heldByAnother() || deadline.hasExpired()) {
            folderWatch_.reset();
            return Claim::Failed;
        }
        if (servedThere()) {
            folderWatch_.reset();
            return Claim::ServedByAnother;
        }
        QThread::msleep(20);
    }
    if (!listenAgain()) {
        folderWatch_.reset();
        socketLock_.reset();
        return Claim::Failed;
    }
    // What went between the watch's start and the listen.
    keepName();
    return Claim::Listening;
}

bool SessionServer::servedThere() const
{
    QLocalSocket probe;
    probe.connectToServer(socketPath_);
    const bool served = probe.waitForConnected(1000) && peerIsThisUser(probe.socketDescriptor());
    probe.abort();
    return served;
}

bool SessionServer::listenAgain()
{
    server_->close();
    QLocalServer::removeServer(socketPath_);  // left by a server that has ended
    if (!server_->listen(socketPath_))
        return false;
    socketInode_ = socketInodeAt(socketPath_);
    return true;
}

void SessionServer::keepName()
{
    if (!socketLock_)
        return;
    if (!socketLock_->stillNamed()) {
        // The lock file went: taken anew unless another server took it first.
        auto again = std::make_unique<os::InstanceLock>(socketPath_ + QStringLiteral(".lock"));
        socketLock_.reset();
        if (!again->isHeld()) {
            server_->close();
            folderWatch_.release()->deleteLater();  // its signal is being delivered
            return;
        }
        socketLock_ = std::move(again);
    }
    if (socketInode_ == 0 || socketInodeAt(socketPath_) != socketInode_)
        listenAgain();
}

void SessionServer::accept()
{
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        if (!peerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        peers_.push_back(new SessionPeer(socket, *session_, documents_, [this](SessionPeer* peer) { forget(peer); }));
    }
}

void SessionServer::forget(SessionPeer* peer)
{
    std::erase(peers_, peer);
    peer->deleteLater();
}

}  // namespace cad
