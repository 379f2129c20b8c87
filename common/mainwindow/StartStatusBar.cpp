#include "common/mainwindow/StartStatusBar.h"

#include "platform/ui/PanelStatusBar.h"

#include <QString>

namespace mainwindow {

void SetupStartStatusBar(ui::PanelStatusBar& bar, int fileNameWidth, int folderWidth)
{
    bar.addPanels(3);
    bar.setPanelWidth(1, 840);
    bar.setPanelBevel(1, ui::Bevel::None);
    bar.setPanelText(1, QStringLiteral("Dateiname"));
    bar.setPanelWidth(2, fileNameWidth);
    bar.setPanelWidth(3, 840);
    bar.setPanelBevel(3, ui::Bevel::None);
    bar.setPanelText(3, QStringLiteral("Pfadname"));
    bar.setPanelWidth(4, folderWidth);
}

}  // namespace mainwindow
