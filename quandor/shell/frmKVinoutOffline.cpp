// The offline page of frmKVinout: the queue of released order rows with its grid, the
// archive list of offline protocols, opening a row's protocol and attaching to the CAD
// application for the offline run.

#include "quandor/shell/frmKVinout.h"

#include "quandor/offline/OfflineRunValues.h"

#include "common/orders/OrderFolderFailure.h"
#include "common/orders/OrderPaths.h"
#include "platform/cad/Application.h"
#include "platform/cad/ApplicationConnector.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetBinder.h"
#include "platform/db/RecordsetTableModel.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/ColumnFitter.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "quandor/offline/OrderArchiveList.h"
#include "quandor/offline/OrderStamping.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"

#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

namespace kvinout_offline {

QList<db::RecordsetTableModel::Column> queueColumns(bool mailOrder)
{
    return {{offline::kRank, QStringLiteral("Rang")},
            {offline::kPlotStatus, QStringLiteral("Status")},
            {offline::kPlotOrderNo, QStringLiteral("Offline-Auftrag")},
            {offline::kPlotAnwender, QStringLiteral("Auftraggeber")},
            {offline::kPlotDateiname, mailOrder ? QStringLiteral("Dateiname oder Empfänger") : QStringLiteral("Dateiname")},
            {offline::kFormatName, QStringLiteral("Dateiname Format")},
            {offline::kPrinter, QStringLiteral("Plotter/Drucker oder Format")},
            {offline::kPaperSize, QStringLiteral("Papiergröße")},
            {offline::kColorMode, QStringLiteral("Farbe")},
            {offline::kNumCopies, QStringLiteral("Expl./Res.")},
            {offline::kOrientation, QStringLiteral("Orientierung")},
            {offline::kPlotscale, QStringLiteral("Skalierung")},
            {offline::kPlotFilename, QStringLiteral("Pfad- u. Dateiname Solid Edge-Verzeichnis")},
            {offline::kPDFfilename, QStringLiteral("Pfad- und Dateiname PDF-Verzeichnis")},
            {offline::kPlotMessageError, QStringLiteral("Fehlermeldung ")}};
}

// Shows a column's dates (the grid's date text) as "ddd, dd MMM yyyy" with German names.
class DayDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        const std::optional<QDateTime> day = runtime::parseDateTime(value.toString());
        if (!day)
            return QStyledItemDelegate::displayText(value, locale);
        return QLocale(QLocale::German).toString(day->date(), QStringLiteral("ddd, dd MMM yyyy"));
    }
};

bool hasCurrentRow(const db::Recordset* rs)
{
    return rs && rs->recordCount() > 0 && !rs->bof() && !rs->eof();
}

}  // namespace kvinout_offline

void frmKVinout::connectOfflineHandlers()
{
    plotModel_ = new db::RecordsetTableModel(this);
    plotModel_->setColumns(kvinout_offline::queueColumns(false));
    DataGridPlot->setModel(plotModel_);
    archiveModel_ = new db::RecordsetTableModel(this);
    archiveModel_->setColumns({{offline::kYM, QStringLiteral("Auftrag vom:")},
                               {offline::kReceiver, QStringLiteral("Empfänger")},
                               {offline::kOrder, QStringLiteral("Auftragsnummer")},
                               {offline::kFilenameArchive, QStringLiteral("Pfad- u. Dateiname")}});
    DGOfflineArchive->setModel(archiveModel_);
    DGOfflineArchive->setItemDelegateForColumn(0, new kvinout_offline::DayDelegate(DGOfflineArchive));
    // Names and paths are long: cells stay on one line, shortened in the middle, a cut one
    // whole as its tooltip.
    for (QTableView* grid : {DataGridPlot, DGOfflineArchive}) {
        grid->setWordWrap(false);
        grid->setTextElideMode(Qt::ElideMiddle);
    }
    // The queue's many columns are as wide as their values, the list scrolls sideways; in the
    // archive the date, receiver and order take their width, the path the rest.
    ui::fitColumnsToValues(*DataGridPlot, ui::ColumnWidths::Fit);
    DGOfflineArchive->horizontalHeader()->setStretchLastSection(true);
    ui::fitColumnsToValues(*DGOfflineArchive, ui::ColumnWidths::Fit, ui::columnsButLast());
    connect(ChOrderArchive, &QCheckBox::toggled, this, [this] { hooks.ChOrderArchiveClick(); });
    connect(DataGridPlot, &QTableView::doubleClicked, this, &frmKVinout::DataGridPlot_DblClick);
    connect(DGOfflineArchive, &QTableView::doubleClicked, this, &frmKVinout::DGOfflineArchive_DblClick);
    connectOfflineRunHandlers();
}

void frmKVinout::CreatePlotOrderRecordset()
{
    try {
        delete plotBinder_;
        plotBinder_ = nullptr;
        plotModel_->setRecordset(nullptr);
        rsPlotAuftrag = offline::CreatePlotOrderRecordset();
        // The orders of the emptied queue are left to any executor that takes them up.
        if (OfflineRun)
            OfflineRun->claims.clear();
        plotModel_->setRecordset(rsPlotAuftrag.get());
        plotBinder_ = new db::RecordsetBinder(DataGridPlot->selectionModel(), rsPlotAuftrag.get(), this);
    } catch (const std::exception& caught) {
        rsPlotAuftrag.reset();
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Recordset für Plot- und TIFF-Aufträge"),
                             QStringLiteral("Fehler beim Erstellen Recordset für Plot- und TIFF-Aufträge!"), caught);
    }
}

void frmKVinout::ReadOfflineOrders(const QString& folder)
{
    if (!rsPlotAuftrag)
        return;
    try {
        offline::QueueReading reading{*rsPlotAuftrag, state_.ZusDokuSeparator, [this] {
                                          offlineEscapeSeen_ = state_.ui->escapePressed();
                                          return offlineEscapeSeen_;
                                      }};
        reading.report = [this](const QString& text) { reportOfflineEvent(text); };
        reading.executor = state_.ComputerName;
        reading.heldBack = &OfflineRun->HeldBackOrders;
        reading.leases = &OfflineRun->claims;
        NewOrdersRead = offline::ReadOfflineOrders(reading, folder);
        if (reading.mailOrderRead)
            plotModel_->setColumns(kvinout_offline::queueColumns(true));
        // Only new rows can change the order by rank.
        if (NewOrdersRead)
            rsPlotAuftrag->setSort(QStringLiteral("Rank ASC"));
    } catch (const std::exception&) {
        // A scan that fails ends quietly; the rows read so far stay queued.
        NewOrdersRead = false;
    }
}

void frmKVinout::ChOrderArchive_Click()
{
    if (ChOrderArchive->isChecked()) {
        BuildOrderArchiveList();
        LabelAnz[4]->setText(QString::number(rsOfflineArchive ? rsOfflineArchive->recordCount() : 0));
        DataGridPlot->hide();
        CmStartPlot->setText(QStringLiteral("(Start)"));
        QFont font = CmStartPlot->font();
        font.setBold(false);
        CmStartPlot->setFont(font);
        CmStartPlot->setEnabled(false);
        DGOfflineArchive->show();
        for (int index = 4; index <= 11; ++index)
            TlbOrders->setButtonVisible(index, false);
        return;
    }
    for (int index = 4; index <= 11; ++index)
        TlbOrders->setButtonVisible(index, true);
    LabelAnz[4]->setText(QString::number(rsPlotAuftrag ? rsPlotAuftrag->recordCount() : 0));
    DGOfflineArchive->hide();
    DataGridPlot->show();
    CmStartPlot->setText(QStringLiteral("Start"));
    QFont font = CmStartPlot->font();
    font.setBold(true);
    CmStartPlot->setFont(font);
    CmStartPlot->setEnabled(true);
}

void frmKVinout::BuildOrderArchiveList()
{
    std::unique_ptr<db::Recordset> built = offline::newOrderArchive();
    try {
        orders::OrderFileList files;
        orders::UnreadFolders unread;
        offline::BuildOrderArchiveList(*built, state_.OrderDirectory, files, unread.noter());
        reportUnreadFolders(unread);
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Offline-Aufträge im Archiv"),
                             QStringLiteral("Fehler beim Zusammenstellen der Offline-Aufträge im Archiv!"), caught);
        return;
    }
    delete archiveBinder_;
    archiveBinder_ = nullptr;
    archiveModel_->setRecordset(nullptr);
    rsOfflineArchive = std::move(built);
    archiveModel_->setRecordset(rsOfflineArchive.get());
    archiveBinder_ = new db::RecordsetBinder(DGOfflineArchive->selectionModel(), rsOfflineArchive.get(), this);
}

void frmKVinout::DataGridPlot_DblClick()
{
    if (!rsPlotAuftrag || rsPlotAuftrag->recordCount() == 0)
        return;
    if (!kvinout_offline::hasCurrentRow(rsPlotAuftrag.get())) {
        state_.ui->inform(QStringLiteral("Auftrag anschauen"), QStringLiteral("Es ist keine Zeile eines Auftrags ausgewählt!"),
                          ui::Icon::Warning);
        return;
    }
    const QString protocol = offline::orderProtocolPath(state_.OrderDirectory, offline::currentOrderOfRow(*rsPlotAuftrag));
    // A header naming no plain computer and user folder names no protocol to open.
    if (!protocol.isEmpty())
        StartAssociatedApplication(protocol);
}

void frmKVinout::DGOfflineArchive_DblClick()
{
    if (!rsOfflineArchive || rsOfflineArchive->recordCount() == 0)
        return;
    if (!kvinout_offline::hasCurrentRow(rsOfflineArchive.get())) {
        state_.ui->inform(QStringLiteral("Auftrag anschauen"), QStringLiteral("Es ist keine Zeile eines Auftrags ausgewählt!"),
                          ui::Icon::Warning);
        return;
    }
    const QString path = (*rsOfflineArchive)[offline::kFilenameArchive].textOrEmpty();
    if (orders::liesBelow(path, state_.OrderDirectory))
        StartAssociatedApplication(path);
}

bool frmKVinout::AttachOrStartSolidEdge()
{
    state_.ui->setBusy(true);
    std::shared_ptr<cad::Application> application;
    try {
        application = state_.solidEdge ? state_.solidEdge->attachRunning() : nullptr;
    } catch (const std::exception&) {
        application.reset();
    }
    if (application) {
        try {
            if (!application->visible())
                application->setVisible(true);
        } catch (const std::exception&) {
            // Each step of the attach ignores its own failure.
        }
    } else {
        StatBarOfflinePlot->setPanelText(1, QStringLiteral("Solid Edge wird gestartet!"));
        Label[109]->setText(QStringLiteral("Solid Edge aufrufen"));
        try {
            application = state_.solidEdge ? state_.solidEdge->start() : nullptr;
        } catch (const std::exception&) {
            application.reset();
        }
        if (!application) {
            state_.ui->focus(this);
            state_.ui->inform(QStringLiteral("Plotten oder Vertiffen"),
                              QStringLiteral("Solid Edge konnte nicht aufgerufen werden!") + QStringLiteral("\r\n\r\n")
                                  + QStringLiteral("Starten Sie Solid Edge über den Progammaufruf."),
                              ui::Icon::Warning);
            state_.ui->setBusy(false);
            Label[109]->setText(QStringLiteral("Kein Aufruf Solid Edge"));
            return false;
        }
    }
    state_.SEApplication = application;
    try {
        application->setInteractive(true);
    } catch (const std::exception&) {
        // Each step of the attach ignores its own failure.
    }
    state_.ui->setBusy(false);
    return true;
}
