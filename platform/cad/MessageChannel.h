#pragma once
// Messages over one local-socket connection, read and written blocking: the session
// and its programs call each other synchronously, nested calls included.

#include "platform/cad/SessionMessage.h"

#include <QByteArray>

#include <optional>

class QLocalSocket;

namespace cad {

class MessageChannel {
public:
    // Works on socket, which stays owned by the caller.
    explicit MessageChannel(QLocalSocket& socket) : socket_(&socket) {}

    // Sends a message; false when the connection is gone.
    bool send(const SessionMessage& message);
    // The next message already received, if any (reads what the socket holds).
    std::optional<SessionMessage> take();
    // Waits, without a time limit, until more bytes arrive; false when the connection is gone.
    bool waitForBytes();
    // True while the peer is connected.
    bool connected() const;

private:
    QLocalSocket* socket_;
    QByteArray buffer_;
};

}  // namespace cad
