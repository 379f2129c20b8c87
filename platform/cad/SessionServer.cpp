#include "platform/cad/SessionServer.h"

#include "platform/cad/PeerCredentials.h"
#include "platform/cad/Session.h"
#include "platform/cad/SessionPeer.h"
#include "platform/cad/SessionSocket.h"

#include <QFileInfo>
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
    if (QFileInfo::exists(socketPath)) {
        QLocalSocket probe;
        probe.connectToServer(socketPath);
        if (probe.waitForConnected(1000))
            return false;  // another session runs
        QLocalServer::removeServer(socketPath);
    }
    return server_->listen(socketPath);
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
