// The unattended offline run of frmKVinout: one scheduler step per press of Start, the
// stop, the pause after a row and the abort, the two timer ticks, the start time,
// interval and rank choices, and the switch to the local order folder.

#include "quandor/shell/frmKVinout.h"

#include "platform/db/Recordset.h"
#include "platform/print/PrinterDriver.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/ui/ComboChoice.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/offline/OfflineRunValues.h"
#include "quandor/offline/OutputRow.h"
#include "quandor/offline/PlotDocument.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "quandor/offline/StandardRowOutputs.h"
#include "quandor/shell/CheckAlreadyRunning.h"
#include "quandor/shell/QuandorImages.h"
#include "quandor/shell/QuandorState.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>

namespace kvinout_offline_run {

const QString kStoppedText = QStringLiteral("Programm ist angehalten!");
const QString kMayStopText = QStringLiteral("Programm anhalten?");

}  // namespace kvinout_offline_run

void frmKVinout::connectOfflineRunHandlers()
{
    offlinePrinters = [] { return std::make_unique<print::QtPrinterDriver>(); };
    connect(CmStartPlot, &QPushButton::clicked, this, &frmKVinout::RunOfflineOrders);
    connect(CmStopPlot, &QPushButton::clicked, this, &frmKVinout::StopOfflineOrders);
    connect(TimerOfflinePlot, &QTimer::timeout, this, &frmKVinout::TimerOfflinePlot_Timer);
    connect(TimerEscape, &QTimer::timeout, this, &frmKVinout::TimerEscape_Timer);
    ui::onComboChoice(CbRang, this, [this] { ChangeRowRank(); });
    ui::onComboChoice(CbTimeInterval, this, [this] { SetOrderInterval(); });
    for (QComboBox* part : {CBHour, CBMinute})
        ui::onComboChoice(part, this, [this] { SetStartTime(); });
    connect(ChLocalOrder, &QCheckBox::toggled, this, &frmKVinout::ChLocalOrder_Click);
    connect(TlbOrders, &ui::ToolBar::buttonClicked, this, [this](int index) {
        static const QStringList keys{QStringLiteral("RefreshOrders"), QStringLiteral("LockOrder"),
                                      QStringLiteral("LockRow"),       QStringLiteral("UnlockOrder"),
                                      QStringLiteral("UnlockRow"),     QStringLiteral("ViewOrder"),
                                      QStringLiteral("CheckOkOrder")};
        OfflineOrderToolbar(keys.value(index / 2 - 1));
    });
    // While Stop is shown it is the window's cancel button.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] {
        if (!CmStopPlot->isHidden() && CmStopPlot->isEnabled())
            StopOfflineOrders();
    });
}

void frmKVinout::setOfflineStatus(const QString& text)
{
    StatBarOfflinePlot->setPanelText(1, text);
}

void frmKVinout::lockOfflinePanel(bool locked)
{
    for (QGroupBox* frame : {FrmChangeRank, FrmTimer, FrmTime})
        frame->setEnabled(!locked);
    for (int index = 2; index <= 14; index += 2)
        TlbOrders->setButtonEnabled(index, !locked);
    if (!locked)
        ChOrderArchive->setEnabled(true);
}

void frmKVinout::showStopLook(bool busy)
{
    // Made once: the look changes twice in every step of the run.
    if (stopPictures_[0].isNull()) {
        const ui::ImageList plot = shell::plotImages();
        stopPictures_ = {plot.icon(2), plot.icon(3)};
    }
    CmStopPlot->setIcon(stopPictures_[busy ? 1 : 0]);
    CmStopPlot->setText(busy ? QStringLiteral("(Stop)") : QStringLiteral("Stop"));
    QFont font = CmStopPlot->font();
    font.setBold(!busy);
    CmStopPlot->setFont(font);
}

void frmKVinout::showStopReady()
{
    CmStopPlot->show();
    CmStopPlot->setEnabled(true);
}

void frmKVinout::showQueueCount()
{
    LabelAnz[4]->setText(QString::number(rsPlotAuftrag ? rsPlotAuftrag->recordCount() : 0));
}

void frmKVinout::RunOfflineOrders()
{
    try {
        if (shell::CheckAlreadyRunning(state_, true)) {
            state_.ui->focus(this);
            state_.ui->inform(QStringLiteral("'Brenvik' ist geöffnet"),
                              QStringLiteral("A C H T U N G !\r\n\r\nBrenvik ist geöffnet!\r\n\r\n"
                                             "Die Offline-Bearbeitung kann nicht durchgeführt werden, wenn\r\n"
                                             "'Brenvik' geöffnet ist. Sie müssen Brenvik zuerst schließen."),
                              ui::Icon::Warning);
            setOfflineStatus(QStringLiteral(
                "Die Offline-Bearbeitung kann nicht durchgeführt werden, wenn 'Brenvik' geöffnet ist!"));
            return;
        }
        const QTime startTime = state_.OfflineStartTime.time();
        if (startTime > runtime::Clock::now().time()) {
            TimerOfflinePlot->start();
            lockOfflinePanel(true);
            CmStartPlot->hide();
            Label[109]->setText(QStringLiteral("Programm wartet!"));
            setOfflineStatus(QStringLiteral("Programm ist in Warteschleife und wird um ")
                             + startTime.toString(QStringLiteral("hh:mm:ss")) + QStringLiteral(" gestartet!"));
            ImageGreen->hide();
            ImageRed->hide();
            ImageYellow->show();
            showStopReady();
            return;
        }
        showStopLook(true);
        if (!OfflineSolidEdgeReady) {
            if (!AttachOrStartSolidEdge())
                return;
            OfflineSolidEdgeReady = true;
        }
        lockOfflinePanel(true);
        ChOrderArchive->setEnabled(false);
        CmStartPlot->hide();
        ImageGreen->show();
        Label[109]->setText(QStringLiteral("Programm läuft!"));
        setOfflineStatus(QStringLiteral("Es werden die Aufträge mit dem niedersten Rang abgearbeitet!"));
        ImageRed->hide();
        ImageYellow->hide();
        showStopReady();
        if (state_.ui->escapePressed()) {
            StopOfflineOrders();
            return;
        }
        NewOrdersRead = false;
        offlineEscapeSeen_ = false;
        ReadOfflineOrders(state_.OrderDirectory);
        if (offlineEscapeSeen_) {
            StopOfflineOrders();
            return;
        }
        if (NewOrdersRead) {
            TimerEscape->start();
            showStopLook(false);
            Label[109]->setText(kvinout_offline_run::kMayStopText);
            setOfflineStatus(QStringLiteral("Auftrag wurde bearbeite! Das Programm kann bei Bedarf angehalten werden."));
            return;
        }
        if (rsPlotAuftrag)
            offline::RemoveFailedOrders(*rsPlotAuftrag, state_.OrderDirectory, runtime::Clock::now(), offlineEnding());
        if (state_.ui->escapePressed()) {
            StopOfflineOrders();
            return;
        }
        offline::OrderRowKind kind = offline::OrderRowKind::PlotOrPdf;
        const QString path =
            rsPlotAuftrag ? offline::TakeNextOrderRow(*rsPlotAuftrag, OfflineRun->order, kind) : QString();
        if (path.isEmpty()) {
            showStopLook(false);
            Label[109]->setText(kvinout_offline_run::kMayStopText);
            setOfflineStatus(QStringLiteral("Programm wartet in einer Schleife auf den Eingang von Aufträgen."));
            TimerEscape->stop();
            TimerOfflinePlot->start();
            showQueueCount();
            return;
        }
        switch (executeOfflineRow(path, kind)) {
        case offline::RowOutcome::Done:
        case offline::RowOutcome::Failed:
            PauseAfterOrderRow();
            break;
        case offline::RowOutcome::Stopped:
            StopOfflineOrders();
            break;
        case offline::RowOutcome::Aborted:
            AbortOfflineRun();
            break;
        }
    } catch (const std::exception&) {
        AbortOfflineRun();
    }
}

offline::RowOutcome frmKVinout::executeOfflineRow(const QString& path, offline::OrderRowKind kind)
{
    offline::OfflineRunValues& run = *OfflineRun;
    if (!state_.SEApplication || !state_.automation)
        return offline::RowOutcome::Aborted;
    offline::OutputRowContext output{*state_.SEApplication, run.CurrentDraftDocument, *state_.automation,
                                     state_.DbConnection, ChMessageSECopy->isChecked(), &run.swept};
    const std::unique_ptr<print::PrinterDriver> printers = offlinePrinters();
    const offline::PlotSettings plot{*printers,           state_.ComputerName,      state_.PdfWriterName,
                                     state_.PrinterAssignment, state_.SolidEdgeVersion, state_.OrderDirectory};
    offline::OrderBomSources bom{state_.DbConnection, *state_.automation, *state_.ui, this};
    bom.swept = &run.swept;
    offline::RowOutputSources sources{
        output, plot, bom, run.bill, run.BomKind, state_.UserName, state_.SEFileProperties, state_.events,
        state_.ZusDokuSeparator};
    offline::OrderRowRun step{*rsPlotAuftrag,
                              run.order,
                              run.CurrentDraftDocument,
                              state_.OrderDirectory,
                              [this] { return state_.ui->escapePressed(); },
                              [this](const QString& text) { setOfflineStatus(text); },
                              offline::StandardRowOutputs(sources, *rsPlotAuftrag),
                              offlineEnding(),
                              &state_.DbConnection};
    return offline::ExecuteOrderRow(step, path, kind);
}

void frmKVinout::StopOfflineOrders()
{
    TimerOfflinePlot->stop();
    TimerEscape->stop();
    OfflineRun->bill.BomAbortFlag = false;
    // The next run sweeps its folders of leftovers again.
    OfflineRun->swept.clear();
    lockOfflinePanel(false);
    CmStartPlot->show();
    ImageGreen->hide();
    ImageYellow->hide();
    ImageRed->show();
    Label[109]->setText(kvinout_offline_run::kStoppedText);
    setOfflineStatus(kvinout_offline_run::kStoppedText);
    showQueueCount();
    CmStopPlot->hide();
}

void frmKVinout::PauseAfterOrderRow()
{
    TimerEscape->start();
    showStopLook(false);
    Label[109]->setText(kvinout_offline_run::kMayStopText);
    setOfflineStatus(QStringLiteral("Auftrag wurde bearbeite! Das Programm kann bei Bedarf angehalten werden."));
    showQueueCount();
}

offline::OrderEnding frmKVinout::offlineEnding()
{
    return {state_.ComputerName, [this](const QString& text) { reportOfflineEvent(text); }, &OfflineRun->HeldBackOrders,
            &OfflineRun->claims};
}

void frmKVinout::reportOfflineEvent(const QString& text)
{
    dbimport::reportEvent(state_.events, text);
}

void frmKVinout::AbortOfflineRun()
{
    state_.ui->inform(QStringLiteral("Ausnahmefehler"),
                      QStringLiteral("Ein Ausnahmefehler ist aufgetreten!\r\n\r\nDas Programm kann nicht fortgesetzt werden."),
                      ui::Icon::Critical);
    setOfflineStatus(
        QStringLiteral("Ein Ausnahmefehler ist aufgetreten! Das Programm kann nicht fortgesetzt werden."));
    TimerOfflinePlot->stop();
    StopOfflineOrders();
}

void frmKVinout::TimerOfflinePlot_Timer()
{
    TimerOfflinePlot->stop();
    RunOfflineOrders();
}

void frmKVinout::TimerEscape_Timer()
{
    TimerEscape->stop();
    if (OfflineRun->bill.BomAbortFlag)
        StopOfflineOrders();
    else
        RunOfflineOrders();
}

offline::OfflineRunState frmKVinout::offlineRunState() const
{
    using offline::OfflineRunState;
    if (!CmStartPlot->isHidden())
        return OfflineRunState::Stopped;
    if (!ImageYellow->isHidden())
        return OfflineRunState::WaitingForStart;
    if (TimerEscape->isActive())
        return OfflineRunState::StopWindow;
    if (TimerOfflinePlot->isActive())
        return OfflineRunState::WaitingForOrders;
    return OfflineRunState::Processing;
}

void frmKVinout::ChangeRowRank()
{
    const QString text = CbRang->currentText();
    if (text.isEmpty() || !rsPlotAuftrag || rsPlotAuftrag->recordCount() == 0)
        return;
    db::Recordset& queue = *rsPlotAuftrag;
    if (queue.bof() || queue.eof()) {
        state_.ui->inform(QStringLiteral("Ändern der Rangfolge"), QStringLiteral("Es ist keine Zeile ausgewählt!"),
                          ui::Icon::Warning);
        return;
    }
    try {
        queue[offline::kRank].setValue(text.toInt());
        queue.update();
        queue.setSort(QStringLiteral("Rank ASC"));
    } catch (const std::exception&) {
        state_.ui->inform(QStringLiteral("Rangfolge Plotten"), QStringLiteral("Fehler beim Ändern der Rangfolge!"),
                          ui::Icon::Warning);
    }
}

void frmKVinout::showIntervalSummary(const QString& seconds)
{
    Label[106]->setText(QStringLiteral("     Zeitintervall = ") + seconds + QStringLiteral(" Sek.;    Startzeit ")
                        + CBHour->currentText() + QLatin1Char(':') + CBMinute->currentText());
}

void frmKVinout::SetOrderInterval()
{
    const QString text = CbTimeInterval->currentText();
    if (text.isEmpty())
        return;
    bool number = false;
    const int seconds = text.toInt(&number);
    if (!number || seconds < 1) {
        state_.ui->inform(QStringLiteral("Zeitintervall Plotten"),
                          QStringLiteral("Fehler bei der Änderung des Zeitintervalls!"), ui::Icon::Warning);
        return;
    }
    TimerOfflinePlot->setInterval(seconds * 1000);
    showIntervalSummary(text);
}

void frmKVinout::SetStartTime()
{
    if (CBHour->currentText().isEmpty() || CBMinute->currentText().isEmpty())
        return;
    showIntervalSummary(CbTimeInterval->currentText());
    QTime time = QTime::fromString(CBHour->currentText() + QLatin1Char(':') + CBMinute->currentText(),
                                   QStringLiteral("hh:mm"));
    if (!time.isValid())
        time = QTime(0, 0);
    state_.OfflineStartTime = QDateTime(runtime::zeroDate().date(), time);
}

void frmKVinout::ChLocalOrder_Click()
{
    if (ChLocalOrder->isChecked()) {
        state_.OrderDirectory = state_.OfflineDispatchFolder;
        Label[66]->setText(
            QStringLiteral("Verzeichnis mit den Aufträgen (ACHTUNG! Es ist 'lokale Aufträge' eingestellt):"));
    } else {
        state_.OrderDirectory = state_.ConfiguredOrderDirectory;
        Label[66]->setText(QStringLiteral("Verzeichnis mit den Aufträgen:"));
    }
    TxtPlotVersandFolder->setText(state_.OrderDirectory);
    CreatePlotOrderRecordset();
}
