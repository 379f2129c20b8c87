// The main window's short-lived link to the running CAD application: attached (never
// started) for the load's reconciliation, "EventON" and the hand-overs, and dropped
// again at their end, at unload and when the application quits.

#include "tormida/mainwindow/MDIForm1.h"

#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/ApplicationConnector.h"
#include "platform/cad/DocumentType.h"
#include "platform/cad/EventHook.h"
#include "tormida/startup/TormidaState.h"

#include <QTimer>

#include <exception>

// Attaches to a CAD application that is already running, hooks its events and lets go of both
// again. The program state holds the application and a running flag, the window holds the two
// event hooks. Failures while attaching or hooking are swallowed, so callers learn the outcome
// from the flag or from a document type of 0. Incoming events are passed straight to the window's
// methods.
void MDIForm1::ConnectSolidEdge()
{
    std::shared_ptr<cad::Application> application;
    try {
        if (state_.solidEdge)
            application = state_.solidEdge->attachRunning();
    } catch (const std::exception&) {
        application.reset();
    }
    // Pointer and flag are set together even when attaching failed, so no earlier connection
    // survives a failed attempt.
    state_.SolidEdgeApp = application;
    state_.SERunning = application != nullptr;
    // Events are hooked only while they are being followed; otherwise the connection serves direct
    // calls alone.
    if (application && state_.ActiveFinderFlag == 1)
        hookSolidEdgeEvents(*application);
}

void MDIForm1::hookSolidEdgeEvents(cad::Application& application)
{
    // Each hook has its own try block, so a failure of the first doesn't cost the second. The
    // reset makes sure that no older hook stays in its place.
    try {
        objSEAppEvents = application.hookApplicationEvents(solidEdgeEvents_);
    } catch (const std::exception&) {
        objSEAppEvents.reset();
    }
    try {
        objSEFileUIEvents = application.hookFileUIEvents(solidEdgeEvents_);
    } catch (const std::exception&) {
        objSEFileUIEvents.reset();
    }
}

// Turns every failure into 0, so callers compare a number and need no error handling of their own.
int16_t MDIForm1::ActiveDocTypeOrZero() const
{
    if (!state_.SERunning || !state_.SolidEdgeApp)
        return 0;
    try {
        return static_cast<int16_t>(state_.SolidEdgeApp->activeDocumentType());
    } catch (const std::exception&) {
        return 0;
    }
}

void MDIForm1::unhookSolidEdgeEvents()
{
    objSEAppEvents.reset();
    objSEFileUIEvents.reset();
}

void MDIForm1::releaseSolidEdge()
{
    // The hooks go before the application they were obtained from.
    state_.SERunning = false;
    unhookSolidEdgeEvents();
    state_.SolidEdgeApp.reset();
}

void MDIForm1::CmEventSEaufON_Click()
{
    ConnectSolidEdge();
}

void MDIForm1::CmEventSEaufOFF_Click()
{
    // Only the hooks are dropped here; the application stays attached and the flag stays set.
    if (state_.SERunning)
        unhookSolidEdgeEvents();
}

void MDIForm1::SolidEdgeBeforeQuit()
{
    try {
        state_.SERunning = false;
        unhookSolidEdgeEvents();
        // The application is inside its quit call: it goes once that call has returned.
        std::shared_ptr<cad::Application> quitting = std::move(state_.SolidEdgeApp);
        // The timer's function holds a share of the application, and that share ends when the
        // event loop has run it. Moving the pointer out has already emptied the program state, so
        // nothing else reaches for the application meanwhile.
        QTimer::singleShot(0, this, [quitting] {});
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Solid Edge konnte nicht beendet werden"),
                               QStringLiteral("Fehler beim Beenden Solid Edge!\r\n\r\n"
                                              "ACHTUNG!\r\n"
                                              "Solid Edge konnte nicht beendet werden.\r\n"
                                              "Der Prozeß muss im Task-Manager gelöscht werden."),
                               caught);
    }
}

void MDIForm1::SolidEdgeEvents::beforeQuit()
{
    window_.SolidEdgeBeforeQuit();
}

void MDIForm1::SolidEdgeEvents::onPlacePartUI(QString& fileName)
{
    window_.OnPlacePartUI(fileName);
}
