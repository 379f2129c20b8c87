// Putting the selected document into the document open in the CAD system: a model into the
// active assembly through the CAD system's place-part request, or onto the active drawing
// as a model link.

#include "tormida/mainwindow/MDIForm1.h"

#include "common/startup/Failure.h"
#include "platform/cad/Application.h"
#include "platform/cad/Document.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <exception>

namespace mdiform1placing {

// Hands the selected document to the document open in the CAD system. Both ways attach to the
// running application, check the type of its active document and explain a refusal in a message. A
// drawing gets its model link at once and the link to the application is dropped. An assembly
// takes two steps: the first brings the CAD window forward and keeps the connection, and the file
// name is delivered later, when the application asks for a part.
constexpr int16_t kDrawing = 2;
constexpr int16_t kAssembly = 3;
constexpr int kMinimized = 1;
constexpr int kNormal = 0;

QString undeterminedTypeText()
{
    return QStringLiteral("Die Dokumentenart konnte nicht festgestellt werden!\r\n\r\nMögliche Ursache:\r\n"
                          "- Solid Edge ist nicht gestartet.");
}

}  // namespace mdiform1placing

// Needs an attached application, as the pointer is used without a test; both callers have made
// sure of it by reading a document type other than 0. The CAD windows are restored before this
// window is minimized and the application comes to the front.
void MDIForm1::restoreSolidEdge()
{
    using namespace mdiform1placing;
    cad::Application& application = *state_.SolidEdgeApp;
    if (application.windowState() == kMinimized)
        application.setWindowState(kNormal);
    if (application.activeWindowState() == kMinimized)
        application.setActiveWindowState(kNormal);
    state_.ui->setMinimized(this, true);
    application.activate();
}

// True means that the CAD system is ready and still connected, and that the caller must now store
// the file to be placed.
bool MDIForm1::InsertIntoAssembly(int16_t docType)
{
    using namespace mdiform1placing;
    const QString title = QStringLiteral("Einfügen in Baugruppe");
    try {
        ConnectSolidEdge();
        const int16_t active = ActiveDocTypeOrZero();
        if (active != kAssembly) {
            state_.ui->focus(this);
            // 0 stands for no running application as well as for a type that couldn't be read, so
            // the text names a possible cause instead of a missing assembly.
            if (active == 0) {
                state_.ui->inform(title, undeterminedTypeText(), ui::Icon::Warning);
                return false;
            }
            state_.ui->inform(title, QStringLiteral("Es ist keine Baugruppe geöffnet!"), ui::Icon::Warning);
            releaseSolidEdge();
            return false;
        }
        if (docType == kDrawing) {
            state_.ui->focus(this);
            state_.ui->inform(title, QStringLiteral("Es können nur Modelle eingefügt werden!"), ui::Icon::Warning);
            releaseSolidEdge();
            return false;
        }
        // The connection stays open on this path alone, because the event hooks have to live until
        // the request for a part arrives.
        restoreSolidEdge();
        return true;
    } catch (const std::exception& caught) {
        state_.ui->focus(this);
        state_.ui->inform(title, QStringLiteral("Fehler beim Einfügen eines Teils!"), ui::Icon::Warning);
        // The plain message comes first, then a second box with the details of the caught error.
        startup::ShowErrorBox(*state_.ui, startup::errorOf(caught, state_.ui->programName()));
        releaseSolidEdge();
        return false;
    }
}

void MDIForm1::OnPlacePartUI(QString& fileName)
{
    // A request that wasn't prepared from here finds no pending file and keeps its own file name.
    if (state_.PendingPlaceFile.isEmpty())
        return;
    fileName = state_.PendingPlaceFile;
    // Clearing the name makes it good for one request only; the next one is left to the CAD
    // system.
    state_.PendingPlaceFile.clear();
    releaseSolidEdge();
}

void MDIForm1::PlaceOnDrawing()
{
    using namespace mdiform1placing;
    const QString title = QStringLiteral("Plazieren auf Zeichnung");
    try {
        ConnectSolidEdge();
        const int16_t active = ActiveDocTypeOrZero();
        if (active == kDrawing) {
            if (state_.SelectedDocument.FileType == kDrawing) {
                state_.ui->focus(this);
                state_.ui->inform(title, QStringLiteral("Es können nur Modelle auf einer Zeichnung plaziert werden!"),
                                  ui::Icon::Warning);
            } else {
                // The viewers let go of their document before the CAD system is told to link the
                // model.
                hooks.DetachViewers();
                restoreSolidEdge();
                state_.SolidEdgeApp->activeDocument()->addModelLink(state_.SelectedDocument.filename);
            }
            // No later event is awaited here, so the connection ends at once, whether the model
            // was linked or refused.
            releaseSolidEdge();
            return;
        }
        state_.ui->focus(this);
        if (active == 0) {
            state_.ui->inform(title, undeterminedTypeText(), ui::Icon::Warning);
            return;
        }
        state_.ui->inform(title, QStringLiteral("Es ist keine Zeichnung geöffnet!"), ui::Icon::Warning);
        releaseSolidEdge();
    } catch (const std::exception& caught) {
        state_.ui->focus(this);
        state_.ui->inform(title, QStringLiteral("Fehler beim Plazieren auf Zeichnung!"), ui::Icon::Warning);
        startup::ShowErrorBox(*state_.ui, startup::errorOf(caught, state_.ui->programName()));
        releaseSolidEdge();
    }
}
