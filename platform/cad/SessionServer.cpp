#include "platform/cad/SessionServer.h"

#include "platform/cad/PeerCredentials.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionPeer.h"
#include "platform/cad/SessionSocket.h"
#include "platform/os/InstanceLock.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace cad {

SessionServer::SessionServer(std::shared_ptr<Session> session)
    : session_(std::move(session)), server_(std::make_unique<QLocalServer>())
{
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_.get(), &QLocalServer::newConnection, this, [this] { accept(); });
}

SessionServer::~SessionServer()
{
    server_->close();
    for (SessionPeer* peer : peers_)
        delete peer;
}

bool SessionServer::listen(const QString& socketPath)
{
    if (!prepareSocketFolder(socketPath))
        return false;
    // The lock beside the socket claims its name in one step: of two servers started at
    // once only one takes it, and the other leaves the socket alone (listening would
    // replace the socket file of the one that runs).
    auto socketLock = std::make_unique<os::InstanceLock>(socketPath + QStringLiteral(".lock"));
    if (!socketLock->isHeld())
        return false;
    QLocalServer::removeServer(socketPath);  // left by a server that has ended
    if (!server_->listen(socketPath))
        return false;
    socketLock_ = std::move(socketLock);
    return true;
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
