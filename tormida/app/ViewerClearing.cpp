#include "tormida/app/ViewerClearing.h"

#include "common/startup/Failure.h"
#include "common/workflow/CheckInOutRows.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/ui/ToolBar.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/mainwindow/FinderWorkflowContext.h"
#include "tormida/mainwindow/frmSmartView.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/whereused/WhereUsedViews.h"

#include <QGroupBox>

#include <exception>

namespace app {

namespace viewerclearing {

constexpr int kViewButton = 4;  // "Anschauen" of the browser's top toolbar, checked on the viewer page

// Empties the viewers in turn; a viewer that shows a file loses its review row.
void emptyWithReviewRows(TormidaState& state, std::initializer_list<cad::DocumentViewer*> viewers)
{
    const workflow::Context context = mainwindow::finderContext(state);
    for (cad::DocumentViewer* viewer : viewers) {
        const QString shown = viewer->fileName();
        if (shown.isEmpty())
            continue;
        viewer->setFileName(QString());
        workflow::DeleteInReviewEntry(context, shown);
    }
}

}  // namespace viewerclearing

void ClearSmartViewers(TormidaState& state, browser::FormDAZada& browser)
{
    try {
        viewerclearing::emptyWithReviewRows(state, {browser.SEDraftXSmartView, browser.SEpartXSmartView});
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("Löschen SmartView"),
                               QStringLiteral("Fehler beim Löschen SmartView!"), caught);
    }
}

void DetachViewers(TormidaState& state, browser::FormDAZada* browser, whereused::WhereUsedViews* whereUsed,
                   finder::frmSmartView& viewerWindow)
{
    using namespace viewerclearing;
    try {
        if (browser) {
            browser->SEDraftX1->setFileName(QString());
            browser->SEPartX1->setFileName(QString());
            ClearSmartViewers(state, *browser);
        }
        if (whereUsed)
            whereUsed->EmptyPaneViewers();
        if (state.SmartViewOpen)
            emptyWithReviewRows(state, {viewerWindow.SEDraftXSmV, viewerWindow.SEpartXSmV});
        if (!browser)
            return;
        if (browser->ToolbarSEDokTop->style(kViewButton) == ui::ButtonStyle::Check)
            browser->showDocumentView();
        browser->showInfoPage(browser->FrmInfoDoku[1]);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, QStringLiteral("MDI-Form: Abhängen der Viewer"),
                               QStringLiteral("Fehler beim Abhängen der Viewer"), caught);
    }
}

}  // namespace app
