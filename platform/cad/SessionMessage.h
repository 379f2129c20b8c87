#pragma once
// One message between cadhost's session and an attached program: a call and its reply
// or failure, an event and its answer. On the socket a message is a 32-bit length and
// the message's QDataStream bytes.

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <optional>

namespace cad {

struct SessionMessage {
    enum class Kind : quint8 {
        Call = 1,       // program to session: name and arguments
        Reply = 2,      // session to program: the call's result in args[0]
        Failure = 3,    // session to program: error number, source, description
        Event = 4,      // session to program: event name and arguments
        EventDone = 5,  // program to session: the handlers finished; an answer in args[0]
    };

    Kind kind = Kind::Call;
    quint32 id = 0;  // pairs a reply with its call and an answer with its event
    QString name;
    QVariantList args;

    // The message as a frame for the socket.
    QByteArray frame() const;
    // Takes the first complete frame off the front of buffer; nothing while it is
    // incomplete. Throws runtime::Error (FileAccess) for a damaged frame.
    static std::optional<SessionMessage> takeFrame(QByteArray& buffer);
};

}  // namespace cad
