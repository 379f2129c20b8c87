/*
 * Turns messages into length-prefixed frames and back. frame puts the body's size in four
 * big-endian bytes before the body; takeFrame reads them from a growing buffer. Both sides must
 * keep the same field order and stream version.
 */
#include "platform/cad/SessionMessage.h"

#include "platform/cad/CadError.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

namespace cad {

namespace {

constexpr qsizetype HeaderSize = 4;
constexpr quint32 LargestFrame = 256u * 1024u * 1024u;

}  // namespace

QByteArray SessionMessage::frame() const
{
    QByteArray body;
    {
        QDataStream stream(&body, QIODevice::WriteOnly);
        stream.setVersion(QDataStream::Qt_6_4);
        stream << quint8(kind) << id << name << args;
    }
    QByteArray result(HeaderSize, Qt::Uninitialized);
    // A body of 10 bytes gets the header 00 00 00 0A, 14 bytes in all.
    qToBigEndian(quint32(body.size()), result.data());
    return result + body;
}

std::optional<SessionMessage> SessionMessage::takeFrame(QByteArray& buffer)
{
    if (buffer.size() < HeaderSize)
        return std::nullopt;
    const quint32 size = qFromBigEndian<quint32>(buffer.constData());
    // Tested before waiting for the body, so an absurd length fails at once instead of filling the
    // buffer.
    if (size > LargestFrame)
        throw runtime::Error(errors::FileAccess, ApplicationSource, QStringLiteral("Ungültige Nachricht."));
    if (buffer.size() < HeaderSize + qsizetype(size))
        return std::nullopt;

    const QByteArray body = buffer.mid(HeaderSize, size);
    buffer.remove(0, HeaderSize + size);
    QDataStream stream(body);
    stream.setVersion(QDataStream::Qt_6_4);
    SessionMessage message;
    quint8 kind = 0;
    stream >> kind >> message.id >> message.name >> message.args;
    // Kinds 1 to 5 are the enumerators of Kind.
    if (stream.status() != QDataStream::Ok || kind < 1 || kind > 5)
        throw runtime::Error(errors::FileAccess, ApplicationSource, QStringLiteral("Ungültige Nachricht."));
    message.kind = Kind(kind);
    return message;
}

}  // namespace cad
