/*
 * Declares an Application whose only state is a shared connection, so several of these objects
 * could use one connection without getting out of step. Public members go through the private call
 * or the connection's sink lists, and returned documents and hooks share ownership of the
 * connection.
 */
#pragma once
// The running CAD application of cadhost's session as an attached program sees it:
// every member is a call over the program's connection; events reach the program's
// sinks inside the calls that raised them.

#include "platform/cad/Application.h"

#include <memory>

namespace cad {

class RemoteConnection;

class RemoteApplication : public Application {
public:
    // The connection must not be null, since the members use it unchecked.
    explicit RemoteApplication(std::shared_ptr<RemoteConnection> connection);
    ~RemoteApplication() override;

    bool displayAlerts() const override;
    void setDisplayAlerts(bool on) override;
    bool visible() const override;
    void setVisible(bool visible) override;
    int windowState() const override;
    void setWindowState(int state) override;
    WindowGeometry geometry() const override;
    void setGeometry(const WindowGeometry& geometry) override;
    void activate() override;
    void idle() override;
    QString defaultFilePath() const override;
    void setDefaultFilePath(const QString& folder) override;

    DocumentType activeDocumentType() const override;
    std::shared_ptr<Document> activeDocument() override;
    QString activeEnvironment() const override;
    QString activeWindowCaption() const override;
    int activeWindowState() const override;
    int activeWindowHeight() const override;
    int activeWindowWidth() const override;
    void setActiveWindowState(int state) override;
    void fitActiveWindow() override;
    void fitActiveWindowEx(int mode) override;
    bool interactive() const override;
    void setInteractive(bool on) override;

    int documentCount() const override;
    std::shared_ptr<Document> document(int index) override;
    // Default arguments are picked by the static type of the object, so they should agree with
    // those of the base class.
    std::shared_ptr<Document> open(const QString& fileName, bool readOnly = false) override;
    std::shared_ptr<Document> add(DocumentType type, const QString& templateFile = QString()) override;

    // The returned hook holds the connection itself and may therefore outlive this object.
    std::unique_ptr<EventHook> hookApplicationEvents(ApplicationEvents& sink) override;
    std::unique_ptr<EventHook> hookFileUIEvents(FileUIEvents& sink) override;

    void quit() override;

private:
    // Blocks until the session replies; event handlers can run meanwhile.
    QVariant call(const QString& name, const QVariantList& args = {}) const;

    std::shared_ptr<RemoteConnection> connection_;
};

}  // namespace cad
