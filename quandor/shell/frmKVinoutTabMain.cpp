// The Click of frmKVinout's TabMain: what entering each tab prepares.

#include "quandor/shell/frmKVinout.h"

#include "common/orders/StandardDirectory.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Ui.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>

void frmKVinout::TabMain_Click(int tab)
{
    try {
        showOnlyFrame(tab);
        switch (tab) {
        case 0:
            enterWorkListTab();
            break;
        case 1:
            enterStoreTab();
            break;
        case 2:
            FileOrders->setPattern(QStringLiteral("*.kvp;*.kvt"));
            showWorkListCounts();
            break;
        case 3:
            enterOfflineTab();
            break;
        case 4:
            enterCopySendTab();
            break;
        case 5:
            state_.TabSwitchByCode = true;
            if (!state_.OtherFileTypesAllowed)
                CheckFormat();
            break;
        default:
            break;
        }
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Wechsel Register"),
                             QStringLiteral("Fehler beim Wechseln der Register!"), caught);
    }
}

void frmKVinout::showOnlyFrame(int tab)
{
    for (size_t i = 0; i < FrameBasis.size(); ++i)
        if (int(i) != tab)
            FrameBasis[i]->hide();
    FrameBasis[size_t(tab)]->show();
    if (tab <= 1)
        FrameBasis[size_t(tab)]->repaint();
}

bool frmKVinout::confirmAffectedDocuments(const QString& tableWord, const QString& notice)
{
    const QString crLf = QStringLiteral("\r\n");
    return state_.ui->askYesNo(QStringLiteral("Dokumente der Tabelle ") + tableWord,
                               QStringLiteral("Von der Änderung sind ") + QString::number(workListRows())
                                   + QStringLiteral(" Dokumente betroffen!") + crLf + crLf
                                   + (notice.isEmpty() ? QString() : notice + crLf + crLf)
                                   + QStringLiteral("Möchten Sie fortfahren?"));
}

bool frmKVinout::workListClearedOrEmpty()
{
    if (workListRows() == 0)
        return true;
    if (!state_.ui->askYesNo(QStringLiteral("Inhalt der Zwischentabelle löschen"),
                             QStringLiteral("Der Inhalt der Zwischentabelle mit ") + QString::number(workListRows())
                                 + QStringLiteral(" Datensätzen wird gelöscht!\r\n\r\nMöchten Sie fortfahren?")))
        return false;
    ClearIntermediateTable();
    return true;
}

void frmKVinout::informWorkListEmpty(bool fileMode)
{
    const QString text =
        fileMode ? QStringLiteral("Es ist 'Dateien in der Zwischentabelle' eingestellt!\r\n"
                                  "Bei diesem Verfahren erfolgt die Auswahl der von der"
                                  "Änderung betroffenen Dateien über die Verzeichnisse.\r\n\r\n"
                                  "Es wurden keine Dateien eingelesen.")
                 : QStringLiteral("Es ist 'Dokumente der Datenbank' eingestellt!\r\n"
                                  "Bei diesem Verfahren erfolgt die Auswahl der von der"
                                  "Änderung betroffenen Dateien über die genannten Suchbegriffe.\r\n\r\n"
                                  "Es wurden keine Dokumente gefunden.");
    state_.ui->inform(QStringLiteral("Zwischentabelle ist leer"), text, ui::Icon::Warning);
}

int frmKVinout::workListRows() const
{
    return state_.IntermediateTable ? state_.IntermediateTable->recordCount() : 0;
}

void frmKVinout::enterWorkListTab()
{
    state_.WorkListTabActive = true;
    if (workListRows() > 0) {
        if (!state_.OtherFileTypesAllowed) {
            CmEintragDB->setEnabled(true);
            CmEintragDBZw->setEnabled(true);
            CmWriteProperty->setEnabled(true);
        }
        state_.IntermediateTable->moveFirst();
        RowsLeft = workListRows();
        Label[81]->setText(QString::number(RowsLeft));
        Label[81]->repaint();
    }
    workListModel_->setRecordset(state_.IntermediateTable.get());
    DataGridZT->setEnabled(true);
    if (!state_.OtherFileTypesAllowed)
        CheckFormat();
}

void frmKVinout::enterStoreTab()
{
    state_.WorkListTabActive = false;
    if (state_.TabSwitchByCode)
        return;
    if (workListRows() == 0) {
        Label[81]->setText(QStringLiteral("0"));
        Label[87]->setText(QStringLiteral("0"));
        CmCreateSendTo->setEnabled(false);
        PrgBarCopy->setMinimum(0);
        PrgBarCopy->setValue(0);
        Label[91]->setText(QStringLiteral("0"));
    } else {
        state_.IntermediateTable->moveLast();
        state_.IntermediateTable->moveFirst();
        RowsLeft = workListRows();
        ProgressBar1->setMaximum(RowsLeft);
        const QString rows = QString::number(RowsLeft);
        Label[81]->setText(rows);
        Label[87]->setText(rows);
        ProgressBar1->setValue(RowsLeft);
        Label[91]->setText(rows);
    }
    if (!state_.OtherFileTypesAllowed)
        CheckFormat();
}

bool frmKVinout::orderDirectoryConfirmed(const QString& title)
{
    if (!state_.OrderDirectory.isEmpty())
        return true;
    state_.OrderDirectory = state_.OfflineDispatchFolder;
    const QString text =
        orders::missingOrderDirectoryText(QStringLiteral("Plot-/Versandverzeichnis"), state_.OfflineDispatchFolder);
    if (state_.ui->message(ui::Box{title, text, ui::Icon::Warning, ui::Buttons::OkCancel, 0}) == ui::Answer::Ok)
        return true;
    state_.OrderDirectory.clear();
    return false;
}

void frmKVinout::enterOfflineTab()
{
    if (!orderDirectoryConfirmed(QStringLiteral("Plotauftrag oder Versandauftrag")))
        return;
    TxtPlotVersandFolder->setText(state_.OrderDirectory);
    OfflineSolidEdgeReady = false;
    ChOrderArchive->setChecked(false);
    if (CmStartPlot->isHidden())
        return;
    FileOrders->setPattern(QStringLiteral("*.kvp;*.kvt"));
    hooks.ReadOfflineOrders(state_.OrderDirectory);
    CmStopPlot->hide();
    CmStartPlot->show();
    ImageGreen->hide();
    ImageYellow->hide();
    ImageRed->show();
    Label[109]->setText(QStringLiteral("Programm ist angehalten!"));
    LabelAnz[4]->setText(QString::number(hooks.OfflineOrderCount()));
}

void frmKVinout::enterCopySendTab()
{
    Label[91]->setText(QString::number(workListRows()));
    Label[91]->repaint();
    OptOrderStatus[0]->setChecked(true);
    ChOrderArchive->setChecked(false);
    if (OpDokuIn[1]->isChecked()) {
        const int rows = workListRows();
        PrgBarCopy->setMinimum(0);
        CmCreateSendTo->setEnabled(rows > 0);
        Label[95]->setText(rows == 0 ? QStringLiteral("Zwischentabelle ist leer.")
                                     : QStringLiteral("Es werden die in der Zwischentabelle eingetragenen Dokumente kopiert."));
        if (rows > 0)
            PrgBarCopy->setMaximum(rows);
        PrgBarCopy->setValue(rows);
        Label[91]->setText(QString::number(rows));
    }
    if (OrderOverviewBuilt)
        return;
    if (!orderDirectoryConfirmed(QStringLiteral("Versandauftrag bearbeiten")))
        return;
    TxtPlotVersandFolder->setText(state_.OrderDirectory);
    FileOrders->setPattern(QStringLiteral("*.txt"));
    OrderFileCount = 0;
    OrderFileList.clear();
    hooks.CollectOrderFiles(state_.OrderDirectory, OrderFileCount);
    state_.SuppressOrderStatusClick = true;
    OptOrderStatus[0]->setChecked(true);
    state_.SuppressOrderStatusClick = false;
    hooks.BuildOrderOverview(OrderFileCount);
    OrderOverviewBuilt = true;
}
