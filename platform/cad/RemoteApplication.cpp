/*
 * Turns operations on the running CAD application into named calls over one shared
 * RemoteConnection and converts the replies to C++ types. Nothing is cached here: a getter asks
 * the session again each time, and an error thrown by the connection passes straight to the
 * caller. Documents come back as numbers, which the connection maps to its RemoteDocument objects.
 * Event hooks work on the connection's sink lists, and the session is told when a list gets its
 * first sink or loses its last.
 */
#include "platform/cad/RemoteApplication.h"

#include "platform/cad/RemoteConnection.h"
#include "platform/cad/RemoteDocument.h"
#include "platform/cad/SessionCodec.h"
#include "platform/runtime/Error.h"

namespace cad {

namespace {

// A program's hook on one kind of event: the program's own sink list holds the sink;
// the session hands the program that kind of event while any sink is hooked.
template <typename Sink>
class RemoteHook : public EventHook {
public:
    // The call goes out before the sink joins the list, so a call that throws leaves no sink
    // behind. For the kind FileUIEvents, the first hook calls hookFileUIEvents and a second one,
    // finding the list filled, makes no call. The list must belong to the given connection,
    // because the shared pointer to it is what keeps the reference valid.
    RemoteHook(std::shared_ptr<RemoteConnection> connection, EventSinks<Sink>& sinks, Sink& sink, QString kind)
        : connection_(std::move(connection)), sinks_(sinks), kind_(std::move(kind))
    {
        if (sinks_.empty())
            connection_->call(QStringLiteral("hook") + kind_);
        inner_ = sinks_.hook(sink);
    }

    ~RemoteHook() override
    {
        // The sink has to leave the list first; otherwise the check below would still see it and
        // the last hook would never be reported as gone.
        inner_.reset();
        if (!sinks_.empty())
            return;
        // An error leaving a destructor would end the program, so it is caught here.
        try {
            connection_->call(QStringLiteral("unhook") + kind_);
        } catch (const runtime::Error&) {
            // the session has gone: nothing is hooked any more
        }
    }

private:
    std::shared_ptr<RemoteConnection> connection_;
    EventSinks<Sink>& sinks_;
    QString kind_;
    std::unique_ptr<EventHook> inner_;
};

}  // namespace

RemoteApplication::RemoteApplication(std::shared_ptr<RemoteConnection> connection)
    : connection_(std::move(connection))
{
}

RemoteApplication::~RemoteApplication() = default;

// Const getters can use this because connection_ is a pointer, and its target stays changeable:
// even a getter sends a message and may run event handlers while it waits.
QVariant RemoteApplication::call(const QString& name, const QVariantList& args) const
{
    return connection_->call(name, args);
}

// A reply without a value reads as false here, as toBool does for an invalid QVariant.
bool RemoteApplication::displayAlerts() const
{
    return call(QStringLiteral("displayAlerts")).toBool();
}

void RemoteApplication::setDisplayAlerts(bool on)
{
    call(QStringLiteral("setDisplayAlerts"), {on});
}

bool RemoteApplication::visible() const
{
    return call(QStringLiteral("visible")).toBool();
}

void RemoteApplication::setVisible(bool visible)
{
    call(QStringLiteral("setVisible"), {visible});
}

int RemoteApplication::windowState() const
{
    return call(QStringLiteral("windowState")).toInt();
}

void RemoteApplication::setWindowState(int state)
{
    call(QStringLiteral("setWindowState"), {state});
}

WindowGeometry RemoteApplication::geometry() const
{
    return geometryFrom(call(QStringLiteral("geometry")));
}

void RemoteApplication::setGeometry(const WindowGeometry& geometry)
{
    call(QStringLiteral("setGeometry"), {toVariant(geometry)});
}

void RemoteApplication::activate()
{
    call(QStringLiteral("activate"));
}

void RemoteApplication::idle()
{
    call(QStringLiteral("idle"));
}

QString RemoteApplication::defaultFilePath() const
{
    return call(QStringLiteral("defaultFilePath")).toString();
}

void RemoteApplication::setDefaultFilePath(const QString& folder)
{
    call(QStringLiteral("setDefaultFilePath"), {folder});
}

// The type travels as its integer value, the counterpart of the cast in add.
DocumentType RemoteApplication::activeDocumentType() const
{
    return DocumentType(call(QStringLiteral("activeDocumentType")).toInt());
}

// The reply is a document number; the connection returns the object already in use for it, or null
// when the session sends an empty value.
std::shared_ptr<Document> RemoteApplication::activeDocument()
{
    return connection_->document(call(QStringLiteral("activeDocument")));
}

QString RemoteApplication::activeEnvironment() const
{
    return call(QStringLiteral("activeEnvironment")).toString();
}

QString RemoteApplication::activeWindowCaption() const
{
    return call(QStringLiteral("activeWindowCaption")).toString();
}

int RemoteApplication::activeWindowState() const
{
    return call(QStringLiteral("activeWindowState")).toInt();
}

int RemoteApplication::activeWindowHeight() const
{
    return call(QStringLiteral("activeWindowHeight")).toInt();
}

int RemoteApplication::activeWindowWidth() const
{
    return call(QStringLiteral("activeWindowWidth")).toInt();
}

void RemoteApplication::setActiveWindowState(int state)
{
    call(QStringLiteral("setActiveWindowState"), {state});
}

void RemoteApplication::fitActiveWindow()
{
    call(QStringLiteral("fitActiveWindow"));
}

void RemoteApplication::fitActiveWindowEx(int mode)
{
    call(QStringLiteral("fitActiveWindowEx"), {mode});
}

bool RemoteApplication::interactive() const
{
    return call(QStringLiteral("interactive")).toBool();
}

void RemoteApplication::setInteractive(bool on)
{
    call(QStringLiteral("setInteractive"), {on});
}

int RemoteApplication::documentCount() const
{
    return call(QStringLiteral("documentCount")).toInt();
}

std::shared_ptr<Document> RemoteApplication::document(int index)
{
    return connection_->document(call(QStringLiteral("document"), {index}));
}

// Events raised by the opening are handled while this call waits, so the sinks may have run before
// the caller gets the document.
std::shared_ptr<Document> RemoteApplication::open(const QString& fileName, bool readOnly)
{
    return connection_->document(call(QStringLiteral("open"), {fileName, readOnly}));
}

std::shared_ptr<Document> RemoteApplication::add(DocumentType type, const QString& templateFile)
{
    return connection_->document(call(QStringLiteral("add"), {int(type), templateFile}));
}

// The caller keeps the returned hook for as long as it wants the events, since destroying it takes
// the sink off the list.
std::unique_ptr<EventHook> RemoteApplication::hookApplicationEvents(ApplicationEvents& sink)
{
    return std::make_unique<RemoteHook<ApplicationEvents>>(connection_, connection_->applicationSinks(), sink,
                                                           QStringLiteral("ApplicationEvents"));
}

std::unique_ptr<EventHook> RemoteApplication::hookFileUIEvents(FileUIEvents& sink)
{
    return std::make_unique<RemoteHook<FileUIEvents>>(connection_, connection_->fileUISinks(), sink,
                                                      QStringLiteral("FileUIEvents"));
}

// If the connection ends before the reply arrives, this throws ServerUnavailable, so callers
// should be ready for that.
void RemoteApplication::quit()
{
    call(QStringLiteral("quit"));
}

}  // namespace cad
