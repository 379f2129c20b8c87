/*
 * Carries calls, replies and events between a program and its session over one local socket. A
 * call sends its message and then reads the channel itself until its own reply is there, handling
 * events on the way; with no call waiting, the socket's readyRead signal does the reading. The
 * counter reading_ keeps the two from reading at once, and replies_ holds answers until the call
 * they belong to looks for them. Handling an event runs the sinks, pushes pending property edits
 * and then sends EventDone.
 */
#include "platform/cad/RemoteConnection.h"

#include "platform/cad/CadError.h"
#include "platform/cad/PeerCredentials.h"
#include "platform/cad/RemoteDocument.h"

#include <QLocalSocket>

namespace cad {

namespace {

// Marked noreturn so that call can end a branch with it without returning a value.
[[noreturn]] void sessionGone()
{
    throw runtime::Error(errors::ServerUnavailable, ApplicationSource,
                         QStringLiteral("Die CAD-Anwendung ist nicht mehr erreichbar."));
}

// Counts a running read of the channel for the time of a scope.
class ReadingScope {
public:
    // A counter and not a flag, because calls nest: with a call waiting and its event handler
    // calling again it stands at 2, and the end of the inner call must leave it at 1. The
    // destructor also counts down when an error is thrown.
    explicit ReadingScope(int& counter) : counter_(counter) { ++counter_; }
    ~ReadingScope() { --counter_; }
    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;

private:
    int& counter_;
};

}  // namespace

// The channel is built on the socket, so socket_ has to stay declared before channel_.
RemoteConnection::RemoteConnection() : socket_(std::make_unique<QLocalSocket>()), channel_(*socket_)
{
    connect(socket_.get(), &QLocalSocket::readyRead, this, [this] { readWaiting(); });
}

// The socket is destroyed as a member, before the QObject base would drop the signal connection by
// itself.
RemoteConnection::~RemoteConnection()
{
    socket_->disconnect(this);  // no late signal may reach a connection being destroyed
}

std::shared_ptr<RemoteConnection> RemoteConnection::open(const QString& socketPath)
{
    // The constructor is private, which rules out make_shared. The object must be owned by a
    // shared_ptr from the start, as shared_from_this is used later.
    std::shared_ptr<RemoteConnection> connection(new RemoteConnection());
    connection->socket_->connectToServer(socketPath);
    // Blocks the caller for up to 3000 ms.
    if (!connection->socket_->waitForConnected(3000))
        return nullptr;
    // Only a session of this user is a partner: another user's program answering at
    // the socket would see every call.
    if (!peerIsThisUser(connection->socket_->socketDescriptor())) {
        connection->socket_->abort();
        return nullptr;
    }
    return connection;
}

// Replies are matched by id, so nested calls cannot take each other's. If call 1 waits and a
// handler makes call 2, a reply to 1 read by the inner loop stays in replies_; the outer loop
// finds it there before it reads the channel again.
QVariant RemoteConnection::call(const QString& name, const QVariantList& args)
{
    const quint32 id = nextCall_++;
    if (!channel_.send(SessionMessage{SessionMessage::Kind::Call, id, name, args}))
        sessionGone();
    // A handler run below may release the last outside reference to this connection. Declared
    // before the scope object, this one is released after the counter has gone down.
    const std::shared_ptr<RemoteConnection> keepAlive = shared_from_this();
    const ReadingScope reading(reading_);
    for (;;) {
        const auto reply = replies_.find(id);
        if (reply != replies_.end()) {
            // Copied because the erase below destroys the stored message.
            const SessionMessage message = reply->second;
            replies_.erase(reply);
            if (message.kind == SessionMessage::Kind::Failure && message.args.size() == 4)
                throw runtime::Error(message.args[0].toInt(), message.args[1].toString(), message.args[2].toString(),
                                     message.args[3].toString());
            return message.args.value(0);
        }
        std::optional<SessionMessage> message;
        try {
            message = channel_.take();
        } catch (const runtime::Error&) {
            // After an unreadable message the position in the stream is no longer known, so the
            // connection is dropped and not read further.
            socket_->abort();
            sessionGone();
        }
        if (!message) {
            if (!channel_.waitForBytes())
                sessionGone();
        } else if (message->kind == SessionMessage::Kind::Event) {
            handleEvent(*message);
        } else if (message->kind == SessionMessage::Kind::Reply || message->kind == SessionMessage::Kind::Failure) {
            replies_.emplace(message->id, *message);
        }
    }
}

void RemoteConnection::readWaiting()
{
    // A waiting call further up the stack reads the messages itself.
    if (reading_ > 0)
        return;
    // As in call, a handler may let go of the connection while it is still reading.
    const std::shared_ptr<RemoteConnection> keepAlive = shared_from_this();
    const ReadingScope reading(reading_);
    try {
        while (const std::optional<SessionMessage> message = channel_.take()) {
            // Replies are passed over, since no call is waiting for one.
            if (message->kind == SessionMessage::Kind::Event)
                handleEvent(*message);
        }
    } catch (const runtime::Error&) {
        socket_->abort();
    }
}

// Edits made by the handlers are pushed before EventDone, so that the session has them before it
// is told that the event is finished. EventDone repeats the event's id and is sent after a caught
// error too.
void RemoteConnection::handleEvent(const SessionMessage& event)
{
    QVariant answer;
    try {
        answer = dispatchEvent(event);
        pushPropertyChanges();
    } catch (const std::exception&) {
        // Handlers trap their own errors; a failure here must not stop the session's call.
    }
    channel_.send(SessionMessage{SessionMessage::Kind::EventDone, event.id, event.name, {answer}});
}

// An unknown event name reaches no sink and gives an empty answer. For document events the object
// is looked up once, so all sinks get the same one.
QVariant RemoteConnection::dispatchEvent(const SessionMessage& event)
{
    const QString& name = event.name;
    if (name == QLatin1String("afterActiveDocumentChange")) {
        applicationSinks_.raise([](ApplicationEvents& sink) { sink.afterActiveDocumentChange(); });
    } else if (name == QLatin1String("afterWindowActivate")) {
        applicationSinks_.raise([](ApplicationEvents& sink) { sink.afterWindowActivate(); });
    } else if (name == QLatin1String("beforeDocumentClose")) {
        const std::shared_ptr<Document> closing = document(event.args.value(0));
        applicationSinks_.raise([&](ApplicationEvents& sink) { sink.beforeDocumentClose(closing); });
    } else if (name == QLatin1String("beforeDocumentSave")) {
        const std::shared_ptr<Document> saved = document(event.args.value(0));
        applicationSinks_.raise([&](ApplicationEvents& sink) { sink.beforeDocumentSave(saved); });
    } else if (name == QLatin1String("afterDocumentSave")) {
        const std::shared_ptr<Document> saved = document(event.args.value(0));
        applicationSinks_.raise([&](ApplicationEvents& sink) { sink.afterDocumentSave(saved); });
    } else if (name == QLatin1String("beforeQuit")) {
        applicationSinks_.raise([](ApplicationEvents& sink) { sink.beforeQuit(); });
    } else if (name == QLatin1String("onFileNewUI")) {
        fileUISinks_.raise([](FileUIEvents& sink) { sink.onFileNewUI(); });
    } else if (name == QLatin1String("onCreateInPlacePartUI")) {
        fileUISinks_.raise([](FileUIEvents& sink) { sink.onCreateInPlacePartUI(); });
    } else if (name == QLatin1String("onPlacePartUI")) {
        // The first file name that is not empty wins, though the later sinks are still called:
        // answers of nothing, a.par and b.par give a.par.
        QString answer;
        fileUISinks_.raise([&](FileUIEvents& sink) {
            QString fileName;
            sink.onPlacePartUI(fileName);
            if (answer.isEmpty())
                answer = fileName;
        });
        return answer;
    }
    return {};
}

void RemoteConnection::pushPropertyChanges()
{
    for (auto entry = documents_.begin(); entry != documents_.end();) {
        // The lock also protects the iterator: pushing can handle further events, which erase
        // expired entries from the map, and this entry cannot expire while the document is held.
        if (const std::shared_ptr<RemoteDocument> document = entry->second.lock()) {
            try {
                document->pushPropertyChanges();
            } catch (const runtime::Error&) {
                // a document closed meanwhile keeps its changes to itself
            }
            ++entry;
        } else {
            entry = documents_.erase(entry);
        }
    }
}

std::shared_ptr<RemoteDocument> RemoteConnection::document(const QVariant& id)
{
    if (!id.isValid() || id.isNull())
        return nullptr;
    const int number = id.toInt();
    if (const std::shared_ptr<RemoteDocument> known = documents_[number].lock())
        return known;
    // Entries of released documents go here, including the empty one the lookup above has just
    // made for a new number.
    std::erase_if(documents_, [](const auto& entry) { return entry.second.expired(); });
    // The document owns the connection while the map holds it weakly, so the two do not keep each
    // other alive.
    auto document = std::make_shared<RemoteDocument>(shared_from_this(), number);
    documents_[number] = document;
    return document;
}

}  // namespace cad
