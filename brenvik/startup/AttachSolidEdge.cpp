/*
 * Looks for a running CAD application through the state's connector and notes it, with its active
 * document, in BrenvikState. AttachSolidEdge first puts the flags back to "not running", then
 * attaches, and goes on to noteActiveDocument only when an application was found. Calls into the
 * application run inside passOver, so a failing one leaves its own value unset while later steps
 * still run.
 */
#include "brenvik/startup/AttachSolidEdge.h"

#include "brenvik/records/SheetSize.h"
#include "brenvik/startup/BrenvikState.h"
#include "platform/cad/Application.h"
#include "platform/cad/ApplicationConnector.h"
#include "platform/cad/Document.h"

#include <QWidget>

#include <exception>

namespace startup {

namespace {

// Runs one step; a failure is absorbed there. True when the step succeeded.
template <typename Step>
bool passOver(Step step)
{
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void showDrawingFrameOption(BrenvikState& state, bool show)
{
    if (state.WorkbenchLoaded && state.DrawingFrameOption)
        state.DrawingFrameOption->setVisible(show);
}

void noteActiveDocument(BrenvikState& state, cad::Application& application)
{
    // None until the query succeeds. A failed query and None both return before anything is
    // written, so the cleared flags stand, while SheetInfoText and ActiveSEDocument keep what an
    // earlier call left.
    cad::DocumentType type = cad::DocumentType::None;
    if (!passOver([&] { type = application.activeDocumentType(); }) || type == cad::DocumentType::None)
        return;
    state.SEActiveDocType = static_cast<int16_t>(type);
    state.SEHasActiveDocument = true;
    passOver([&] { state.ActiveSEDocument = application.activeDocument(); });
    state.SheetInfoText.clear();
    if (type == cad::DocumentType::Draft && state.WorkbenchLoaded) {
        // The frame name goes to SheetInfoText and the captions to the workbench; the size is
        // read again where it is used.
        records::DrawingFrameCaptions captions;
        records::SheetSize size;
        passOver([&] {
            if (const std::shared_ptr<cad::Document> drawing = application.activeDocument()) {
                records::DetectSheetSize(*drawing, state.SheetInfoText, captions, size);
                records::ShowDrawingFrameCaptions(state, captions);
            }
        });
        showDrawingFrameOption(state, true);
    }
    // Stays empty when there is no document object, which then counts as having no path, just as a
    // failed read does.
    QString path;
    const bool pathRead = passOver([&] {
        if (const std::shared_ptr<cad::Document> document = application.activeDocument())
            path = document->path();
    });
    state.SEActiveDocHasPath = pathRead && !path.isEmpty();
}

}  // namespace

void AttachSolidEdge(BrenvikState& state)
{
    // Cleared before the attempt, because the early return for a missing application relies on
    // these values already being in place.
    state.SERunning = false;
    state.SEHasActiveDocument = false;
    state.SEActiveDocType = 0;
    state.SEActiveDocHasPath = false;
    state.SEApplication.reset();
    showDrawingFrameOption(state, false);

    if (state.solidEdge)
        passOver([&] { state.SEApplication = state.solidEdge->attachRunning(); });
    // This copy shares ownership, so the application object lives until the alerts are back on.
    const std::shared_ptr<cad::Application> application = state.SEApplication;
    if (!application)
        return;
    passOver([&] { application->setDisplayAlerts(false); });
    state.SERunning = true;
    passOver([&] {
        if (!application->visible())
            application->setVisible(true);
    });
    noteActiveDocument(state, *application);
    passOver([&] { application->setDisplayAlerts(true); });
}

}  // namespace startup
