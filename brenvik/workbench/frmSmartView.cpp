#include "brenvik/workbench/frmSmartView.h"

#include "brenvik/startup/BrenvikState.h"
#include "platform/cad/viewer/DocumentViewer.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"

#include <QApplication>

#include <exception>

namespace frmsmartview {

constexpr int kWidthTwips = 14085;
constexpr int kHeightTwips = 10740;
constexpr int kStatusBarTwips = 350;

QString dateText(const QDateTime& date)
{
    return date.isNull() ? QStringLiteral("0") : runtime::generalDateText(date);
}

}  // namespace frmsmartview

frmSmartView::frmSmartView(BrenvikState& state, Services services, QWidget* parent)
    : SmartViewWindow(parent),
      StatusBar1(new ui::PanelStatusBar(this)),
      state_(state),
      services_(std::move(services))
{
}

bool frmSmartView::isOpen() const
{
    return state_.SmartViewOpen;
}

void frmSmartView::load()
{
    using namespace frmsmartview;
    ViewLoading = true;
    state_.SmartViewOpen = true;
    const records::DocumentRecord& document = state_.CurrentDocument;
    const QString created = dateText(document.Erstellt);
    const QString saved = dateText(document.LastSaveDate);
    const int height = state_.XpLayoutOffset + kHeightTwips;
    // A fresh status bar of one empty panel; a shown file adds four.
    delete StatusBar1;
    StatusBar1 = new ui::PanelStatusBar(this);
    StatusBar1->show();
    resize(ui::twipsToPixels(kWidthTwips), ui::twipsToPixels(height));
    StatusBar1->setGeometry(0, ui::twipsToPixels(height - kStatusBarTwips), ui::twipsToPixels(kWidthTwips),
                            ui::twipsToPixels(kStatusBarTwips));
    cad::DocumentViewer* viewer = showViewerFor(
        document.filename, QRect(0, 0, ui::twipsToPixels(kWidthTwips), ui::twipsToPixels(height - kStatusBarTwips)));

    state_.ui->setBusy(true);
    viewer->setFileName(QString());
    viewer->setFileName(document.filename);
    const int ready = viewer->readyState();
    state_.ui->setBusy(false);
    if (ready >= cad::DocumentViewer::Complete) {
        shownFile_ = document.filename;
        services_.RegisterInReview(document.DokuBez, document.RevBez, document.Dateiname, document.filename);
        fillDocumentPanels(*StatusBar1, kWidthTwips, document.DokuBez, document.RevBez, document.Dateiname,
                           document.LastSaveDate.isNull() ? QStringLiteral("Erstellt: ") + created
                                                          : QStringLiteral("Geändert: ") + saved,
                           document.filename);
        ViewLoading = false;
        return;
    }
    if (services_.MessageUserWork(document.filename))
        return;
    state_.ui->inform(QString(),
                      QStringLiteral("Die Datei:\r\n\r\n") + document.filename +
                          QStringLiteral("\r\n\r\nkonnte nicht geöffnet werden!\r\n\r\nMögliche Ursache:\r\n"
                                         "- Falscher Pfad- und/oder Dateiname.\r\n"
                                         "- Die Datei ist in Solid Edge geöffnet.\r\n- Kein Zugriffsrecht."),
                      ui::Icon::Warning);
}

void frmSmartView::Form_Resize()
{
    if (ViewLoading)
        return;
    cad::DocumentViewer* viewer = viewerFor(state_.CurrentDocument.filename);
    viewer->setGeometry(0, 0, width(), height() - ui::twipsToPixels(frmsmartview::kStatusBarTwips));
    viewer->update();
    StatusBar1->setGeometry(0, viewer->height(), width(), StatusBar1->height());
}

void frmSmartView::unload()
{
    try {
        releaseFile();
        // The row goes by the file shown at load, also when the viewers were emptied since.
        if (!shownFile_.isEmpty()) {
            const QString file = shownFile_;
            shownFile_.clear();
            services_.DeleteInReviewEntry(file);
        }
        state_.SmartViewOpen = false;
    } catch (const std::exception&) {
        state_.ui->inform(QString(), QStringLiteral("Fehler beim Unload SmartView!"), ui::Icon::Warning);
    }
}

void frmSmartView::releaseFile()
{
    for (cad::DocumentViewer* viewer : {SEDraftXSmV, SEpartXSmV}) {
        if (!viewer->fileName().isEmpty())
            viewer->setFileName(QString());
    }
}

void ReleaseViewerFiles()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* viewer = qobject_cast<frmSmartView*>(window);
        if (!viewer || !viewer->isVisible())
            continue;
        try {
            viewer->releaseFile();
        } catch (const std::exception&) {
            // A viewer that keeps its file lets the open fail, which is told there.
        }
    }
}
