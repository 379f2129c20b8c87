#pragma once
// One program attached to cadhost's session through the local socket: serves its calls
// and, while it has hooked them, hands it the session's events. An event waits for the
// program's answer without a time limit and serves the program's nested calls meanwhile;
// a program that disconnects is dropped.

#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/EventHook.h"
#include "platform/cad/FileUIEvents.h"
#include "platform/cad/MessageChannel.h"
#include "platform/cad/SessionCalls.h"

#include <QObject>

#include <functional>
#include <memory>

class QLocalSocket;

namespace cad {

class DocumentRegistry;
class Session;

class SessionPeer : public QObject, private ApplicationEvents, private FileUIEvents {
public:
    // Serves the connection socket (taken over); gone is called once when the program
    // has disconnected.
    SessionPeer(QLocalSocket* socket, Session& session, DocumentRegistry& documents,
                std::function<void(SessionPeer*)> gone);
    ~SessionPeer() override;

private:
    void serveWaiting();
    void serveCall(const SessionMessage& call);
    QVariant serveHook(const QString& name);
    QVariant forwardEvent(const QString& name, const QVariantList& args);
    void drop();

    void afterActiveDocumentChange() override;
    void afterWindowActivate() override;
    void beforeDocumentClose(const std::shared_ptr<Document>& document) override;
    void beforeDocumentSave(const std::shared_ptr<Document>& document) override;
    void afterDocumentSave(const std::shared_ptr<Document>& document) override;
    void beforeQuit() override;
    void onFileNewUI() override;
    void onCreateInPlacePartUI() override;
    void onPlacePartUI(QString& fileName) override;

    QLocalSocket* socket_;
    MessageChannel channel_;
    Session& session_;
    DocumentRegistry& documents_;
    SessionCalls calls_;
    std::function<void(SessionPeer*)> gone_;
    std::unique_ptr<EventHook> applicationHook_;
    std::unique_ptr<EventHook> fileUIHook_;
    int reading_ = 0;
    quint32 nextEvent_ = 1;
    bool dropped_ = false;
};

}  // namespace cad
