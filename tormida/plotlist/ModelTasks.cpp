// The model task menu: translation, direct mail, dispatch and extract orders arrange the
// order pages for the model list; the order-manager entry opens the overview.

#include "tormida/plotlist/OrderPanel.h"

#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Twips.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

namespace plotlist {

// Arranges the order pages for a menu entry: 0 translation, 1 direct mail, 2 dispatch, 3 the
// current order, 4 the order manager, 5 extracts. Each order entry sets the captions and frames it
// needs, stores its kind in CurrentModelOrderKind and then opens the model list.
void OrderPanel::LblModellTaskClick(int index)
{
    QWidget* const* frames = controls_.FrmPlotversand.data();
    QTabWidget* tabs = controls_.SSTabPlotSendTo;
    try {
        // Frame 18 is the menu itself; it closes for each entry, also for those that return early.
        frames[18]->hide();
        // Entry 3 has no pages of its own and is turned into the entry of the stored kind: "BOM"
        // becomes 5, for example. "Export", an empty kind and a kind unknown here become 0, the
        // translation.
        if (index == 3) {
            const QString& current = state_.CurrentModelOrderKind;
            index = current == QStringLiteral("DirectMail") ? 1
                    : current == QStringLiteral("SendTo")   ? 2
                    : current == QStringLiteral("BOM")      ? 5
                                                            : 0;
        }
        if (index == 4)
            return;  // "Verwalten..." is the order manager's (OrderManagerPanel)
        // Translation and extracts share page 0, direct mail and dispatch share page 2, and page 3
        // belongs to direct mail alone. Entry 1 thus gives false, false, true, true.
        const std::array<bool, 4> shown{index == 0 || index == 5, false, index == 1 || index == 2, index == 1};
        for (int tab = 0; tab < 4; ++tab)
            tabs->setTabVisible(tab, shown[size_t(tab)]);
        tabs->setCurrentIndex(index == 0 || index == 5 ? 0 : 2);
        if (state_.PlotList->recordCount() > 0)
            state_.PlotList->moveFirst();
        switch (index) {
        case 0:
            tabs->setTabText(0, QStringLiteral("Übersetzung"));
            for (const size_t frame : {1, 10, 13})
                frames[frame]->show();
            // Frame 19 belongs to the extracts. They share the page with the translation and hide
            // frame 1, so each of the two entries must undo the frames of the other.
            frames[19]->hide();
            LblKopfOrders[6]->setText(QStringLiteral("Offline - Übersetzung"));
            controls_.CmPlotAuftrag0->setText(QStringLiteral("Übersetzungsauftrag"));
            CbPlotDaten[6]->setCurrentText(QStringLiteral("9"));
            if (auto* format = qobject_cast<QGroupBox*>(frames[10]))
                format->setTitle(QStringLiteral("Übersetzung"));
            LblInfo99->setText(QStringLiteral("Exportformat"));
            CbPlotDaten[2]->show();
            CbPlotDaten[5]->hide();
            for (QLabel* label : {controls_.LblInfo107, controls_.LblInfo108, LblInfo104, LblInfo154})
                label->hide();
            // Only the first name format is open to a translation. The option is stored as "(1)"
            // to match, since SwitchOrderPanel checks button 0 for that value.
            OpFormatName[0]->setEnabled(true);
            OpFormatName[0]->setChecked(true);
            state_.OutputNameOption = QStringLiteral("(1)");
            OpFormatName[1]->setEnabled(false);
            state_.CurrentModelOrderKind = QStringLiteral("Export");
            break;
        case 1:
            tabs->setTabText(2, QStringLiteral("E-Mail direkt"));
            tabs->setTabText(3, QStringLiteral("ZIP-Daten"));
            frames[4]->show();
            frames[3]->hide();
            LblKopfOrders[8]->setText(QStringLiteral("E-Mail direkt versenden"));
            // Attachments checked for an earlier order do not count for this one, so the button
            // starts again with the check.
            resetSendOrderButton(false);
            ChPassword->show();
            state_.CurrentModelOrderKind = QStringLiteral("DirectMail");
            break;
        case 2:
            tabs->setTabText(2, QStringLiteral("Versand"));
            LblKopfOrders[8]->setText(QStringLiteral("Versandauftrag"));
            // Direct mail and dispatch share this button, so its caption has to be set on each
            // change between them.
            controls_.CmSendOrder->setText(QStringLiteral("Versandauftrag"));
            ChPassword->hide();
            state_.CurrentModelOrderKind = QStringLiteral("SendTo");
            break;
        case 5:
            tabs->setTabText(0, QStringLiteral("Auszüge"));
            frames[19]->move(ui::twipsToPixels(90), frames[19]->y());
            frames[19]->show();
            frames[1]->hide();
            LblKopfOrders[10]->setText(state_.ComputerName + QStringLiteral(" / ") + state_.UserName);
            if (QPushButton* extract = controls_.CmPlotAuftrag2) {
                // The button names the output chosen at the moment. If the first option is missing
                // or not checked, the text table applies.
                const bool workbook = controls_.OpTabellenBOM[0] && controls_.OpTabellenBOM[0]->isChecked();
                extract->setText(workbook ? QStringLiteral("Auftrag Excel-Tabelle") : QStringLiteral("Auftrag Textabelle"));
                if (controls_.ImgLstPlot0)
                    extract->setIcon(controls_.ImgLstPlot0->icon(workbook ? 10 : 11));
            }
            CbPlotDaten[8]->setCurrentText(QStringLiteral("9"));
            state_.CurrentModelOrderKind = QStringLiteral("BOM");
            break;
        // An index that is not in the menu ends here, before the list panel opens.
        default:
            return;
        }
        // Comes last, when the kind is stored and the pages are arranged for it.
        openListPanel(false);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, state_.MainWindow, QStringLiteral("Aufruf der Aufträge"),
                               QStringLiteral("Fehler bei Aufruf der Aufträge!"), caught);
    }
}

}  // namespace plotlist
