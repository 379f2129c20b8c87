/*
 * Serves one attached program: its calls are read from the channel, run, and answered under the
 * same id. Hooked session events go the other way and block until the program answers. The two
 * nest: a call may raise an event, and while that waits, further calls are served. reading_ counts
 * these levels so that only the innermost one reads; dropped_ ends them all.
 */
#include "platform/cad/SessionPeer.h"

#include "platform/cad/CadError.h"
#include "platform/cad/DocumentRegistry.h"
#include "platform/cad/Session.h"

#include <QLocalSocket>

namespace cad {

SessionPeer::SessionPeer(QLocalSocket* socket, Session& session, DocumentRegistry& documents,
                         std::function<void(SessionPeer*)> gone)
    : socket_(socket), channel_(*socket), session_(session), documents_(documents), calls_(session, documents),
      gone_(std::move(gone))
{
    // As a child the socket is deleted after this object's members, so it outlives channel_, which
    // refers to it.
    socket_->setParent(this);
    connect(socket_, &QLocalSocket::readyRead, this, [this] { serveWaiting(); });
    connect(socket_, &QLocalSocket::disconnected, this, [this] { drop(); });
    // Bytes that arrived before the connection above raise no further readyRead. Queued, so that
    // serving starts only after the constructor has returned.
    QMetaObject::invokeMethod(this, [this] { serveWaiting(); }, Qt::QueuedConnection);
}

SessionPeer::~SessionPeer() = default;

void SessionPeer::serveWaiting()
{
    // A wait further up the stack reads this program's messages itself.
    if (reading_ > 0 || dropped_)
        return;
    ++reading_;
    try {
        while (const std::optional<SessionMessage> message = channel_.take()) {
            // Other kinds are discarded: no event is waiting for an answer at this level.
            if (message->kind == SessionMessage::Kind::Call)
                serveCall(*message);
            if (dropped_)
                break;
        }
    } catch (const runtime::Error&) {
        drop();  // a damaged message: the program is no partner
    }
    --reading_;
}

// Errors travel back as a Failure instead of unwinding into the session. Nested calls are answered
// before the outer one, so the program must pair replies by id.
void SessionPeer::serveCall(const SessionMessage& call)
{
    SessionMessage reply{SessionMessage::Kind::Reply, call.id, call.name, {}};
    try {
        // Hook calls need this object as the event receiver, so they are not passed to calls_.
        if (call.name.startsWith(QLatin1String("hook")) || call.name.startsWith(QLatin1String("unhook")))
            reply.args = {serveHook(call.name)};
        else
            reply.args = {calls_.serve(call.name, call.args)};
    } catch (const runtime::Error& error) {
        reply.kind = SessionMessage::Kind::Failure;
        reply.args = {error.number(), error.source(), error.description(), error.cause()};
    } catch (const std::exception& error) {
        reply.kind = SessionMessage::Kind::Failure;
        reply.args = {errors::InvalidCall, ApplicationSource, QString::fromLocal8Bit(error.what()), QString()};
    }
    if (!channel_.send(reply))
        drop();
}

// Hooking twice keeps the first hook, so events do not arrive doubled; unhooking without a hook
// does nothing.
QVariant SessionPeer::serveHook(const QString& name)
{
    if (name == QLatin1String("hookApplicationEvents")) {
        if (!applicationHook_)
            applicationHook_ = session_.hookApplicationEvents(*this);
    } else if (name == QLatin1String("unhookApplicationEvents")) {
        applicationHook_.reset();
    } else if (name == QLatin1String("hookFileUIEvents")) {
        if (!fileUIHook_)
            fileUIHook_ = session_.hookFileUIEvents(*this);
    } else if (name == QLatin1String("unhookFileUIEvents")) {
        fileUIHook_.reset();
    } else {
        throw runtime::Error(errors::InvalidCall, ApplicationSource, QStringLiteral("Unbekannter Aufruf %1.").arg(name));
    }
    return {};
}

// Sends the event and reads messages until the answer with its id arrives. If event 7 is followed
// by a call and then EventDone 7, the call is served first and the answer ends the wait. A dropped
// program gives an empty answer, so the session goes on.
QVariant SessionPeer::forwardEvent(const QString& name, const QVariantList& args)
{
    if (dropped_)
        return {};
    const quint32 id = nextEvent_++;
    if (!channel_.send(SessionMessage{SessionMessage::Kind::Event, id, name, args})) {
        drop();
        return {};
    }
    // Keeps serveWaiting from taking the answer if readyRead fires meanwhile.
    ++reading_;
    QVariant answer;
    try {
        for (bool answered = false; !answered && !dropped_;) {
            while (const std::optional<SessionMessage> message = channel_.take()) {
                if (message->kind == SessionMessage::Kind::Call) {
                    serveCall(*message);
                } else if (message->kind == SessionMessage::Kind::EventDone && message->id == id) {
                    // value(0) gives an invalid QVariant when the program sent no answer value.
                    answer = message->args.value(0);
                    answered = true;
                    break;
                }
                if (dropped_)
                    break;
            }
            // Waits for bytes only after the complete messages already received are used up.
            if (!answered && !dropped_ && !channel_.waitForBytes())
                drop();
        }
    } catch (const runtime::Error&) {
        drop();
    }
    --reading_;
    return answer;
}

void SessionPeer::drop()
{
    if (dropped_)
        return;
    // Set before the socket is aborted, because that can signal disconnected and lead back here;
    // the second pass returns at once and gone_ is called only once.
    dropped_ = true;
    applicationHook_.reset();
    fileUIHook_.reset();
    socket_->abort();
    if (gone_)
        gone_(this);
}

void SessionPeer::afterActiveDocumentChange()
{
    forwardEvent(QStringLiteral("afterActiveDocumentChange"), {});
}

void SessionPeer::afterWindowActivate()
{
    forwardEvent(QStringLiteral("afterWindowActivate"), {});
}

void SessionPeer::beforeDocumentClose(const std::shared_ptr<Document>& document)
{
    // Documents cross to the program as registry ids, since a pointer means nothing in another
    // process.
    forwardEvent(QStringLiteral("beforeDocumentClose"), {documents_.idOf(document)});
}

void SessionPeer::beforeDocumentSave(const std::shared_ptr<Document>& document)
{
    forwardEvent(QStringLiteral("beforeDocumentSave"), {documents_.idOf(document)});
}

void SessionPeer::afterDocumentSave(const std::shared_ptr<Document>& document)
{
    forwardEvent(QStringLiteral("afterDocumentSave"), {documents_.idOf(document)});
}

void SessionPeer::beforeQuit()
{
    forwardEvent(QStringLiteral("beforeQuit"), {});
}

void SessionPeer::onFileNewUI()
{
    forwardEvent(QStringLiteral("onFileNewUI"), {});
}

void SessionPeer::onCreateInPlacePartUI()
{
    forwardEvent(QStringLiteral("onCreateInPlacePartUI"), {});
}

void SessionPeer::onPlacePartUI(QString& fileName)
{
    const QString answer = forwardEvent(QStringLiteral("onPlacePartUI"), {}).toString();
    // A name filled in by an earlier handler wins, though the program is still asked.
    if (fileName.isEmpty())
        fileName = answer;
}

}  // namespace cad
