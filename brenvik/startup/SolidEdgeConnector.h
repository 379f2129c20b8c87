#pragma once
// The running CAD application as Brenvik attaches to it: the members AttachSolidEdge uses.
// Every member may throw a runtime::Error when the application does not answer.

#include <QString>

#include <cstdint>
#include <memory>

namespace startup {

class SolidEdgeDocument {
public:
    virtual ~SolidEdgeDocument() = default;
    // The document's full path; empty while it was never saved.
    virtual QString path() const = 0;
};

class SolidEdgeApplication {
public:
    virtual ~SolidEdgeApplication() = default;
    // Switches the application's alert boxes on or off.
    virtual void setDisplayAlerts(bool on) = 0;
    // Whether the application's window is visible.
    virtual bool visible() const = 0;
    // Shows or hides the application's window.
    virtual void setVisible(bool visible) = 0;
    // The DocType code of the active document, 0 when there is none.
    virtual int16_t activeDocumentType() const = 0;
    // The active document.
    virtual std::shared_ptr<SolidEdgeDocument> activeDocument() const = 0;
};

class SolidEdgeConnector {
public:
    virtual ~SolidEdgeConnector() = default;
    // The application running on this desktop, or null when none runs; never starts one.
    virtual std::shared_ptr<SolidEdgeApplication> attachRunning() = 0;
};

}  // namespace startup
