/*
 * Lays out the status bar of the database-change watch in one of two forms, chosen by the
 * interval. With a watch, panel 1 is the caption and five pairs of label and date panel follow;
 * without one, panels 1 and 2 carry text and the rest are hidden.
 */
#include "common/mainwindow/DbChangePanels.h"

#include "common/mainwindow/PanelFit.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/PanelStatusBar.h"

#include <QString>

namespace mainwindow {

void SetupDBChangePanels(ui::PanelStatusBar& bar, int32_t intervalMs, const std::array<int, 5>& datePanelWidths)
{
    // With the panel the bar already has this makes 11, the highest number used below.
    bar.addPanels(10);
    if (intervalMs <= 0) {
        bar.setPanelBevel(1, ui::Bevel::None);
        setFittingPanel(bar, 1, 2700, QStringLiteral("Änderung DB (0,0 Sek-Takt):"));
        bar.setPanelBevel(2, ui::Bevel::Inset);
        setFittingPanel(bar, 2, 5520,
                        QStringLiteral("Keine laufende Überprüfung der Datenbank (siehe Ini-Tabelle 'Timeinterval')."));
        for (int panel = 3; panel <= 11; ++panel)
            bar.setPanelVisible(panel, false);
        return;
    }
    struct Label {
        int width;
        const char* text;
    };
    static const Label labels[] = {{600, "Bauteil"}, {720, "Blechteil"}, {900, "Baugruppe"},
                                   {900, "Zeichnung"}, {930, "Schweißteil"}};
    bar.setPanelBevel(1, ui::Bevel::None);
    for (int type = 0; type < 5; ++type) {
        // Table 0 gets label panel 2 and date panel 3, table 4 gets 10 and 11.
        const int labelPanel = 2 + 2 * type;
        bar.setPanelBevel(labelPanel, ui::Bevel::None);
        setFittingPanel(bar, labelPanel, labels[type].width, QString::fromUtf8(labels[type].text));
        // A date panel shows "dd.mm.yy".
        setFittingPanel(bar, labelPanel + 1, datePanelWidths[static_cast<size_t>(type)], QStringLiteral("00.00.00"));
        // The zero date served to measure the width; the panel starts out empty.
        bar.setPanelText(labelPanel + 1, QString());
    }
    // Dividing by 1000.0 keeps the fraction: 1500 ms reads "1,5".
    setFittingPanel(bar, 1, 2175,
                    QStringLiteral("Änderung DB (") + runtime::formatNumber(intervalMs / 1000.0, 1)
                        + QStringLiteral(" Sek-Takt):"));
}

}  // namespace mainwindow
