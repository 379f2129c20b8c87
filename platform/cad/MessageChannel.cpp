#include "platform/cad/MessageChannel.h"

#include <QLocalSocket>

namespace cad {

bool MessageChannel::send(const SessionMessage& message)
{
    if (!connected())
        return false;
    socket_->write(message.frame());
    while (socket_->bytesToWrite() > 0) {
        if (!socket_->waitForBytesWritten(1000) && !connected())
            return false;
    }
    return true;
}

std::optional<SessionMessage> MessageChannel::take()
{
    buffer_ += socket_->readAll();
    return SessionMessage::takeFrame(buffer_);
}

bool MessageChannel::waitForBytes()
{
    // Handlers may keep the peer busy for as long as a user needs for a box: no limit,
    // only the end of the connection stops the wait.
    while (connected()) {
        if (socket_->bytesAvailable() > 0 || socket_->waitForReadyRead(1000))
            return true;
    }
    return socket_->bytesAvailable() > 0;
}

bool MessageChannel::connected() const
{
    return socket_->state() == QLocalSocket::ConnectedState;
}

}  // namespace cad
