#pragma once
// An attached program's connection to cadhost's session. Calls are synchronous: while a
// call waits for its reply, events of the session are handed to the program's sinks and
// their nested calls are made, so the session's events arrive inside the call that
// raised them. Events that arrive while no call waits are handled from the event loop.

#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/EventSinks.h"
#include "platform/cad/FileUIEvents.h"
#include "platform/cad/MessageChannel.h"

#include <QObject>
#include <QVariant>

#include <map>
#include <memory>

class QLocalSocket;

namespace cad {

class RemoteDocument;

class RemoteConnection : public QObject, public std::enable_shared_from_this<RemoteConnection> {
public:
    // A connection to the session at socketPath, or null when none answers there or the
    // process answering runs as another user.
    static std::shared_ptr<RemoteConnection> open(const QString& socketPath);
    ~RemoteConnection() override;

    // Makes the named call and returns its result; throws the session's runtime::Error,
    // or ServerUnavailable when the session has gone.
    QVariant call(const QString& name, const QVariantList& args = {});
    // True while the session is connected.
    bool connected() const { return channel_.connected(); }
    // The document of a number the session handed over (one object per number); null
    // for an empty value.
    std::shared_ptr<RemoteDocument> document(const QVariant& id);

    // The program's application-event sinks.
    EventSinks<ApplicationEvents>& applicationSinks() { return applicationSinks_; }
    // The program's file-interface-event sinks.
    EventSinks<FileUIEvents>& fileUISinks() { return fileUISinks_; }

private:
    RemoteConnection();
    void readWaiting();
    void handleEvent(const SessionMessage& event);
    QVariant dispatchEvent(const SessionMessage& event);
    void pushPropertyChanges();

    std::unique_ptr<QLocalSocket> socket_;
    MessageChannel channel_;
    quint32 nextCall_ = 1;
    int reading_ = 0;
    std::map<quint32, SessionMessage> replies_;
    std::map<int, std::weak_ptr<RemoteDocument>> documents_;
    EventSinks<ApplicationEvents> applicationSinks_;
    EventSinks<FileUIEvents> fileUISinks_;
};

}  // namespace cad
