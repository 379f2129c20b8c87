// The order pages' naming and table options: the file-name option of TIFF and export
// output, the extracts' file-name option and table kind, with their overwrite warnings.

#include "tormida/plotlist/OrderPanel.h"

#include "platform/ui/ImageList.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace plotlist {

void OrderPanel::OpFormatNameClick(int index)
{
    if (index == 1) {
        state_.OutputNameOption = QStringLiteral("(2)");
        return;
    }
    state_.OutputNameOption = QStringLiteral("(1)");
    if (state_.CurrentOrderKind == QStringLiteral("TIFF") && !LblInfo104->isHidden())
        state_.ui->inform(QStringLiteral("Vorhandene TIFF-Datei wird überschrieben"),
                          QStringLiteral("ACHTUNG:\r\nEine vorhandene TIFF-Datei mit dem gleichen Namen wie die\r\n"
                                         "Zeichnung und der Dateiendung 'tif' wird überschrieben!"),
                          ui::Icon::Warning);
}

void OrderPanel::OpBOMNameClick(int index)
{
    // Extract tables are workbooks ".xlsx" or text tables ".txt".
    if (index == 0)
        state_.ui->inform(QStringLiteral("Vorhandene Stückliste wird überschrieben"),
                          QStringLiteral("ACHTUNG:\r\nEine vorhandene '") + CbPlotDaten[10]->currentText()
                              + QStringLiteral("' mit dem gleichen Namen wie die\r\n"
                                               "Baugruppe und der Dateiendung 'txt' oder 'xlsx' wird überschrieben!"),
                          ui::Icon::Warning);
}

void OrderPanel::OpTabellenBOMClick(int index)
{
    if (!controls_.CmPlotAuftrag2 || (index != 0 && index != 1))
        return;
    controls_.CmPlotAuftrag2->setText(index == 0 ? QStringLiteral("Auftrag Excel-Tabelle")
                                                 : QStringLiteral("Auftrag Texttabelle"));
    if (controls_.ImgLstPlot0)
        controls_.CmPlotAuftrag2->setIcon(controls_.ImgLstPlot0->icon(index == 0 ? 10 : 11));
}

}  // namespace plotlist
