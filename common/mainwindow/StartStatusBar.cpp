#include "common/mainwindow/StartStatusBar.h"

#include "common/mainwindow/PanelFit.h"
#include "platform/ui/PanelStatusBar.h"

#include <QString>

namespace mainwindow {

namespace {

constexpr int kCaptionWidth = 840;

}  // namespace


void SetupStartStatusBar(ui::PanelStatusBar& bar, int fileNameWidth, int folderWidth)
{
    bar.addPanels(3);
    bar.setPanelBevel(1, ui::Bevel::None);
    setFittingPanel(bar, 1, kCaptionWidth, QStringLiteral("Dateiname"));
    bar.setPanelWidth(2, fileNameWidth);
    bar.setPanelBevel(3, ui::Bevel::None);
    setFittingPanel(bar, 3, kCaptionWidth, QStringLiteral("Pfadname"));
    // The folder panel gives up what the captions need beyond their design width, so
    // that the bar keeps its width.
    const int captionsGrowth = fittingPanelWidth(bar, QStringLiteral("Dateiname"), kCaptionWidth)
                               + fittingPanelWidth(bar, QStringLiteral("Pfadname"), kCaptionWidth) - 2 * kCaptionWidth;
    bar.setPanelWidth(4, folderWidth - captionsGrowth);
}

}  // namespace mainwindow
