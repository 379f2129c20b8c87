#pragma once
// Serves the calls of attached programs on cadhost's session: the application's and
// the documents' members by name, documents passed by their registered numbers.

#include <QString>
#include <QVariant>

namespace cad {

class DocumentRegistry;
class Session;

class SessionCalls {
public:
    SessionCalls(Session& session, DocumentRegistry& documents) : session_(session), documents_(documents) {}

    // Runs the named call and returns its result; throws the call's runtime::Error, or
    // InvalidCall for an unknown name or wrong arguments.
    QVariant serve(const QString& name, const QVariantList& args);

private:
    QVariant serveApplication(const QString& name, const QVariantList& args);
    QVariant serveDocument(const QString& name, const QVariantList& args);

    Session& session_;
    DocumentRegistry& documents_;
};

}  // namespace cad
