// The page viewer beside the tree and the large viewer in place of the document view,
// each a pair: the drawing viewer for ".dft" files, the part viewer for any other.

#include "tormida/infopages/InfoPages.h"

#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/workflow/CheckInOutRows.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/mainwindow/FinderWorkflowContext.h"
#include "tormida/mainwindow/IsOpenInSolidEdge.h"
#include "tormida/startup/TormidaState.h"

#include <QLabel>

namespace infopages {

namespace viewers {

// The marker of a template drawing, for which no review row is written.
const QString kTemplateMarker = QStringLiteral("KV_Vorlage");
constexpr int kViewerButton = 4;  // "Anschauen" of the top toolbar

bool isDrawing(const QString& path)
{
    return path.right(3).toLower() == QStringLiteral("dft");
}

}  // namespace viewers

void InfoPages::showViewerFailure(const QString& path)
{
    state_.ui->inform(QStringLiteral("Anzeigen im Viewer"),
                      QStringLiteral("Die Datei:\r\n\r\n") + path
                          + QStringLiteral("\r\n\r\nkonnte nicht geöffnet werden!\r\n\r\nMögliche Ursache:\r\n"
                                           "- Falscher Pfad- und/oder Dateiname.\r\n- Kein Zugriffsrecht."),
                      ui::Icon::Warning);
}

bool InfoPages::ShowInSmartView(const QString& path)
{
    try {
        if (mainwindow::IsOpenInSolidEdge(state_, path, true)) {
            hooks.DetachViewers();
            return false;
        }
        state_.ui->setBusy(true);
        cad::DocumentViewer* viewer = viewers::isDrawing(path) ? browser_.SEDraftX1 : browser_.SEPartX1;
        viewer->setFileName(path);
        browser_.showInfoPage(viewer);
        const int ready = viewer->readyState();
        state_.ui->setBusy(false);
        if (ready >= cad::DocumentViewer::Complete)
            return true;
        showViewerFailure(path);
    } catch (const std::exception& caught) {
        state_.ui->setBusy(false);
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Anzeigen Graphik mit SmartView"),
                               QStringLiteral("Fehler beim Anzeigen Graphik mit SmartView!"), caught);
    }
    return false;
}

void InfoPages::EmptyLargeViewers()
{
    const workflow::Context context = mainwindow::finderContext(state_);
    for (cad::DocumentViewer* viewer : {browser_.SEDraftXSmartView, browser_.SEpartXSmartView}) {
        const QString shown = viewer->fileName();
        if (shown.isEmpty())
            continue;
        viewer->setFileName(QString());
        workflow::DeleteInReviewEntry(context, shown);
    }
}

bool InfoPages::ShowTemplateInSmartView(const QString& docName, const QString& revision, const QString& fileName,
                                        const QString& path)
{
    try {
        if (mainwindow::IsOpenInSolidEdge(state_, path, true))
            return false;
        state_.ui->setBusy(true);
        EmptyLargeViewers();
        cad::DocumentViewer* viewer =
            viewers::isDrawing(path) ? browser_.SEDraftXSmartView : browser_.SEpartXSmartView;
        viewer->setFileName(path);
        const QString shown = viewer->fileName();
        viewer->raise();
        const int ready = viewer->readyState();
        state_.ui->setBusy(false);
        if (ready >= cad::DocumentViewer::Complete) {
            if (fileName != viewers::kTemplateMarker)
                workflow::RegisterInReview(mainwindow::finderContext(state_), docName, revision, fileName, shown);
            return true;
        }
        showViewerFailure(path);
    } catch (const std::exception& caught) {
        state_.ui->setBusy(false);
        startup::reportFailure(*state_.ui, nullptr, QStringLiteral("Anzeigen Graphik mit SmartView"),
                               QStringLiteral("Fehler beim Anzeigen Graphik mit SmartView!"), caught);
    }
    return false;
}

void InfoPages::CmViewVorlageClick()
{
    const QString path = LblPfadDateiVorlage->text();
    if (path.isEmpty())
        return;
    try {
        browser_.StatusBarDatei->setPanelText(2, records::FileNameOfPath(path));
        browser_.StatusBarDatei->setPanelText(4, records::PathOfFile(path));
        ui::ToolBar* top = browser_.ToolbarSEDokTop;
        top->setStyle(viewers::kViewerButton, ui::ButtonStyle::Check);
        top->setValue(viewers::kViewerButton, true);
        browser_.FrmDokuSmartView_Doku->hide();
        browser_.FrmDokuSmartView_SmartView->show();
        ShowTemplateInSmartView(QStringLiteral("Verweis"), QStringLiteral("Verweis"), viewers::kTemplateMarker, path);
        for (int button = 1; button <= top->buttonCount(); ++button)
            if (button == 2 || button == 3 || button >= 6)
                top->setButtonVisible(button, false);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, &browser_, QStringLiteral("Anschauen der Vorlage"),
                               QStringLiteral("Fehler bei Anschauen der Vorlage!"), caught);
    }
}

}  // namespace infopages
