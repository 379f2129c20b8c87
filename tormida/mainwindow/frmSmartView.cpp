#include "tormida/mainwindow/frmSmartView.h"

#include "common/workflow/CheckInOutRows.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/mainwindow/FinderWorkflowContext.h"
#include "tormida/startup/TormidaState.h"


#include <exception>

namespace finderviewer {

constexpr int kWidthTwips = 14085;
constexpr int kHeightTwips = 10800;
constexpr int kBelowViewerTwips = 780;

QString dateText(const QDateTime& date)
{
    return date.toString(QStringLiteral("dd.MM.yy"));
}

}  // namespace finderviewer

namespace finder {

frmSmartView::frmSmartView(TormidaState& state, QWidget* parent)
    : SmartViewWindow(parent),
      StatusBarSmartView(new ui::PanelStatusBar(this)),
      state_(state)
{
}

bool frmSmartView::isOpen() const
{
    return state_.SmartViewOpen;
}

void frmSmartView::emptyViewers()
{
    const workflow::Context context = mainwindow::finderContext(state_);
    for (cad::DocumentViewer* viewer : {SEDraftXSmV, SEpartXSmV}) {
        const QString shown = viewer->fileName();
        if (shown.isEmpty())
            continue;
        viewer->setFileName(QString());
        workflow::DeleteInReviewEntry(context, shown);
    }
}

void frmSmartView::load()
{
    using namespace finderviewer;
    ViewLoading = true;
    state_.SmartViewOpen = true;
    const SelectedDocumentRecord& document = state_.SelectedDocument;
    shownFile_ = document.filename;
    // A fresh status bar of one empty panel; a shown file adds four.
    delete StatusBarSmartView;
    StatusBarSmartView = new ui::PanelStatusBar(this);
    StatusBarSmartView->show();
    resize(ui::twipsToPixels(kWidthTwips), ui::twipsToPixels(kHeightTwips));
    const int viewerHeight = kHeightTwips - kBelowViewerTwips;
    StatusBarSmartView->setGeometry(0, ui::twipsToPixels(viewerHeight), ui::twipsToPixels(kWidthTwips),
                                    ui::twipsToPixels(kBelowViewerTwips));
    try {
        emptyViewers();
    } catch (const std::exception&) {
        // The load goes on with the viewers as they are.
    }
    cad::DocumentViewer* viewer =
        showViewerFor(document.filename, QRect(0, 0, ui::twipsToPixels(kWidthTwips), ui::twipsToPixels(viewerHeight)));

    state_.ui->setBusy(true);
    viewer->setFileName(document.filename);
    const QString loaded = viewer->fileName();
    const int ready = viewer->readyState();
    state_.ui->setBusy(false);
    if (ready <= 3) {
        state_.ui->inform(QStringLiteral("Anzeigen im Viewer"),
                          QStringLiteral("Die Datei:\r\n\r\n") + document.filename +
                              QStringLiteral("\r\n\r\nkonnte nicht geöffnet werden!\r\n\r\nMögliche Ursache:\r\n"
                                             "- Falscher Pfad- und/oder Dateiname.\r\n- Kein Zugriffsrecht."),
                          ui::Icon::Warning);
        return;
    }
    try {
        workflow::RegisterInReview(mainwindow::finderContext(state_), document.DokuBez, document.RevBez,
                                   document.Dateiname, loaded);
    } catch (const std::exception&) {
        // The file is shown without its review row.
    }
    const QString date = document.Geaendert.isNull() ? QStringLiteral("Erstellt: ") + dateText(document.Erstellt)
                                                     : QStringLiteral("Geändert: ") + dateText(document.Geaendert);
    fillDocumentPanels(*StatusBarSmartView, kWidthTwips, document.DokuBez, document.RevBez, document.Dateiname, date,
                       document.filename);
    ViewLoading = false;
}

void frmSmartView::Form_Resize()
{
    if (ViewLoading)
        return;
    cad::DocumentViewer* viewer = viewerFor(shownFile_);
    viewer->setGeometry(0, 0, width(), height() - ui::twipsToPixels(finderviewer::kBelowViewerTwips));
    viewer->refresh();
}

void frmSmartView::unload()
{
    state_.SmartViewOpen = false;
    try {
        emptyViewers();
    } catch (const std::exception&) {
        state_.ui->inform(QStringLiteral("Unload SmartView"), QStringLiteral("Fehler beim Unload SmartView!"),
                          ui::Icon::Warning);
    }
}

}  // namespace finder
