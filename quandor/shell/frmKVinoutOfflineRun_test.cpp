#include "common/orders/OrderClaims.h"
#include "quandor/shell/frmKVinout.h"
#include "quandor/shell/frmKVinoutFixture.h"

#include "common/orders/FrmPlotorder.h"
#include "common/orders/OfflineOrder.h"
#include "common/orders/OrderContext.h"
#include "common/output/RegistryWriters.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/Session.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "platform/print/FakePrinterDriver.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "quandor/offline/OfflineRunValues.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "testing/core/ComboRoads.h"
#include "testing/core/ExecutorProcess.h"
#include "testing/database/RegisteredFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace {

using offline::OfflineRunState;

class OfflineRunTest : public FrmKVinoutTest {
protected:
    void SetUp() override
    {
        FrmKVinoutTest::SetUp();
        runtime::Clock::set(QDateTime(QDate(2026, 3, 4), QTime(21, 0, 0)));
        samples = cad::writeSampleDocuments(rootPath(QStringLiteral("cad")), 0);
        registerFiles(connection, samples.parts + samples.assemblies + samples.drawings + QStringList{samples.weldment});
        output::RegKeyCreate(os::Hive::CurrentUser, output::kPdfWriterKey);
    }
    void TearDown() override
    {
        runtime::Clock::reset();
        FrmKVinoutTest::TearDown();
    }
    void startOnOffline()
    {
        prepareDatabase();
        start();
        state.SolidEdgeVersion = 15;
        window->offlinePrinters = [] { return std::make_unique<print::FakePrinterDriver>(QList<print::FakePrinter>{}); };
        session = std::make_shared<cad::Session>();
        solidEdge.setRunning(session);
        window->TabMain->setCurrentIndex(3);
    }
    void write(const QString& path, const QStringList& lines)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        for (const QString& line : lines)
            out.write(os::toWindows1252(line).value() + "\r\n");
    }
    // A released PDF order of the drawings with its protocol in mueller's order folder.
    void release(const QString& orderNo, const QStringList& drawings, int rank = 1)
    {
        QStringList lines{QStringLiteral("PC1/mueller/PC1, mueller/KVP/Inhaus/0"), QString()};
        for (const QString& drawing : drawings)
            lines << QStringLiteral("||(2) |Acrobat PDFWriter |DIN A4 |In Farbe |300 |Hochformat |1,0 |%1 |1 |").arg(rank)
                  << QStringLiteral("||") + drawing;
        write(orderDirectory + QLatin1Char('/') + orderNo + QStringLiteral(".kvp"), lines);
        write(protocolOf(orderNo), lines);
    }
    QString protocolOf(const QString& orderNo) const
    {
        return orderDirectory + QStringLiteral("/PC1/mueller/") + orderNo + QStringLiteral(".txt");
    }
    QString field(int row, const QString& name) const
    {
        return window->rsPlotAuftrag->textAt(row, window->rsPlotAuftrag->fieldIndex(name));
    }
    QString status() const { return window->StatBarOfflinePlot->panelText(1); }
    bool locked() const
    {
        return !window->FrmTime->isEnabled() && !window->FrmTimer->isEnabled() && !window->FrmChangeRank->isEnabled()
               && !window->TlbOrders->buttonEnabled(2) && !window->TlbOrders->buttonEnabled(14);
    }
    // Lamp, state text and how many timers are armed, for the state the panel shows.
    void expectPanel(OfflineRunState expected, const QString& label)
    {
        EXPECT_EQ(window->offlineRunState(), expected);
        const bool red = expected == OfflineRunState::Stopped;
        const bool yellow = expected == OfflineRunState::WaitingForStart;
        EXPECT_EQ(window->ImageRed->isHidden(), !red);
        EXPECT_EQ(window->ImageYellow->isHidden(), !yellow);
        EXPECT_EQ(window->ImageGreen->isHidden(), red || yellow);
        EXPECT_EQ(window->Label[109]->text(), label);
        EXPECT_EQ(window->CmStartPlot->isHidden(), !red);
        EXPECT_EQ(window->CmStopPlot->isHidden(), red);
        EXPECT_EQ(locked(), !red);
        EXPECT_LE(int(window->TimerOfflinePlot->isActive()) + int(window->TimerEscape->isActive()), 1);
    }
    void setClock(int hour, int minute, int days = 0)
    {
        runtime::Clock::set(QDateTime(QDate(2026, 3, 4 + days), QTime(hour, minute)));
    }
    // The entry picked from the open list of a box of the page.
    void pick(QComboBox* list, const QString& entry)
    {
        ASSERT_TRUE(testing_combo::shown(*list));
        ASSERT_TRUE(testing_combo::pickByClick(*list, entry)) << entry.toStdString();
    }
    void chooseStartTime(const QString& hour, const QString& minute)
    {
        pick(window->CBHour, hour);
        pick(window->CBMinute, minute);
    }

    cad::SampleSet samples;
    std::shared_ptr<cad::Session> session;
};

TEST_F(OfflineRunTest, TheStartTimeIsTestedAtEveryStepAndTheEmptyQueueWaitsForOrders)
{
    startOnOffline();
    expectPanel(OfflineRunState::Stopped, QStringLiteral("Programm ist angehalten!"));
    chooseStartTime(QStringLiteral("22"), QStringLiteral("00"));
    window->CmStartPlot->click();
    expectPanel(OfflineRunState::WaitingForStart, QStringLiteral("Programm wartet!"));
    EXPECT_EQ(status(), QStringLiteral("Programm ist in Warteschleife und wird um 22:00:00 gestartet!"));
    EXPECT_TRUE(window->TimerOfflinePlot->isActive());
    EXPECT_TRUE(window->ChOrderArchive->isEnabled());

    setClock(22, 5);
    window->TimerOfflinePlot_Timer();
    expectPanel(OfflineRunState::WaitingForOrders, QStringLiteral("Programm anhalten?"));
    EXPECT_EQ(status(), QStringLiteral("Programm wartet in einer Schleife auf den Eingang von Aufträgen."));
    EXPECT_EQ(window->CmStopPlot->text(), QStringLiteral("Stop"));
    EXPECT_TRUE(window->CmStopPlot->font().bold());
    EXPECT_FALSE(window->ChOrderArchive->isEnabled());

    setClock(0, 10, 1);
    window->TimerOfflinePlot_Timer();
    expectPanel(OfflineRunState::WaitingForStart, QStringLiteral("Programm wartet!"));

    window->CmStopPlot->click();
    expectPanel(OfflineRunState::Stopped, QStringLiteral("Programm ist angehalten!"));
    EXPECT_EQ(status(), QStringLiteral("Programm ist angehalten!"));
    EXPECT_FALSE(window->TimerOfflinePlot->isActive());

    setClock(21, 0);
    chooseStartTime(QStringLiteral("08"), QStringLiteral("00"));
    window->RunOfflineOrders();
    expectPanel(OfflineRunState::WaitingForOrders, QStringLiteral("Programm anhalten?"));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OfflineRunTest, IntervalAndStartTimeMakeTheSummaryLine)
{
    startOnOffline();
    pick(window->CbTimeInterval, QStringLiteral("30"));
    EXPECT_EQ(window->TimerOfflinePlot->interval(), 30000);
    EXPECT_EQ(window->Label[106]->text(), QStringLiteral("     Zeitintervall = 30 Sek.;    Startzeit 00:00"));
    chooseStartTime(QStringLiteral("22"), QStringLiteral("05"));
    EXPECT_EQ(window->Label[106]->text(), QStringLiteral("     Zeitintervall = 30 Sek.;    Startzeit 22:05"));
    EXPECT_EQ(state.OfflineStartTime.time(), QTime(22, 5));
}

TEST_F(OfflineRunTest, BrenvikOpenOrAFailingAttachArmsNothing)
{
    startOnOffline();
    otherProgramRuns(QStringLiteral("Brenvik"));
    ui.queueAnswer(ui::Answer::Ok);
    window->RunOfflineOrders();
    EXPECT_TRUE(boxShown(QStringLiteral("'Brenvik' ist geöffnet"),
                         QStringLiteral("A C H T U N G !\r\n\r\nBrenvik ist geöffnet!\r\n\r\nDie Offline-Bearbeitung kann "
                                        "nicht durchgeführt werden, wenn\r\n'Brenvik' geöffnet ist. Sie müssen Brenvik "
                                        "zuerst schließen.")));
    EXPECT_EQ(status(),
              QStringLiteral("Die Offline-Bearbeitung kann nicht durchgeführt werden, wenn 'Brenvik' geöffnet ist!"));
    expectPanel(OfflineRunState::Stopped, QStringLiteral("Programm ist angehalten!"));
    EXPECT_FALSE(window->TimerOfflinePlot->isActive());
    other.kill();
    other.waitForFinished();

    solidEdge.setRunning(nullptr);
    solidEdge.setStartable(false);
    ui.queueAnswer(ui::Answer::Ok);
    window->RunOfflineOrders();
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Plotten oder Vertiffen"), QStringLiteral("Solid Edge konnte nicht")));
    EXPECT_EQ(window->CmStopPlot->text(), QStringLiteral("(Stop)"));
    EXPECT_FALSE(window->TimerOfflinePlot->isActive());
    EXPECT_FALSE(window->TimerEscape->isActive());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OfflineRunTest, EscapeAtEachPollStopsAndLeavesTheRowOpen)
{
    release(QStringLiteral("PDF1KVP260304200000"), {samples.partDrawing});
    startOnOffline();
    // Before the reading, in the reading, after the faulty orders, before the row, after its open.
    for (int poll = 1; poll <= 5; ++poll) {
        QList<bool> presses(poll - 1, false);
        presses << true;
        ui.queueEscape(presses);
        window->RunOfflineOrders();
        expectPanel(OfflineRunState::Stopped, QStringLiteral("Programm ist angehalten!"));
        ASSERT_EQ(window->rsPlotAuftrag->recordCount(), 1) << poll;
        EXPECT_EQ(field(0, offline::kPlotStatus), QStringLiteral("Offen"));
    }
    EXPECT_EQ(session->documentCount(), 1);
    // The released file stays, claimed for this computer by the row that was begun.
    const QStringList files = QDir(orderDirectory).entryList({QStringLiteral("PDF1KVP260304200000.kvp*")}, QDir::Files);
    ASSERT_EQ(files.size(), 1);
    EXPECT_TRUE(files[0].startsWith(QStringLiteral("PDF1KVP260304200000.kvp") + orders::kClaimMark));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OfflineRunTest, ABillsAbortStopsTheRunAtTheNextPauseTick)
{
    startOnOffline();
    release(QStringLiteral("PDF1KVP260304200000"), {samples.partDrawing});
    window->RunOfflineOrders();
    expectPanel(OfflineRunState::StopWindow, QStringLiteral("Programm anhalten?"));
    EXPECT_EQ(status(), QStringLiteral("Auftrag wurde bearbeite! Das Programm kann bei Bedarf angehalten werden."));
    EXPECT_EQ(window->TimerEscape->interval(), 3000);
    window->OfflineRun->bill.BomAbortFlag = true;
    window->TimerEscape_Timer();
    expectPanel(OfflineRunState::Stopped, QStringLiteral("Programm ist angehalten!"));
    EXPECT_FALSE(window->OfflineRun->bill.BomAbortFlag);
}

TEST_F(OfflineRunTest, AnOrderWhoseProtocolCannotBeStampedLeavesTheQueueAndTheRunGoesOn)
{
    release(QStringLiteral("PDF1KVP260304200000"), {samples.partDrawing});
    QFile::remove(protocolOf(QStringLiteral("PDF1KVP260304200000")));
    QDir().mkpath(protocolOf(QStringLiteral("PDF1KVP260304200000")));
    startOnOffline();
    window->RunOfflineOrders();
    expectPanel(OfflineRunState::StopWindow, QStringLiteral("Programm anhalten?"));
    const QString released = orderDirectory + QStringLiteral("/PDF1KVP260304200000.kvp");
    EXPECT_FALSE(QFile::exists(released));
    EXPECT_TRUE(QFile::exists(released + offline::kSetAsideSuffix));
    QFile protocol(state.events.EventProtocolPath);
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    EXPECT_TRUE(os::fromWindows1252(protocol.readAll()).contains(QStringLiteral("PDF1KVP260304200000 konnte nicht gestempelt werden")));
    // At the next start the order does not run again.
    window->RunOfflineOrders();
    EXPECT_EQ(window->rsPlotAuftrag->recordCount(), 0);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OfflineRunTest, TheLocalFolderEmptiesTheQueueAndARankChangeSortsIt)
{
    release(QStringLiteral("PDF1KVP260304200000"), {samples.partDrawing}, 5);
    release(QStringLiteral("PDF1KVP260304200001"), {samples.partDrawing}, 5);
    startOnOffline();
    ASSERT_EQ(window->rsPlotAuftrag->recordCount(), 2);
    window->rsPlotAuftrag->setAbsolutePosition(2);
    pick(window->CbRang, QStringLiteral("1"));
    EXPECT_EQ(field(0, offline::kPlotOrderNo), QStringLiteral("PDF1KVP260304200001"));
    EXPECT_EQ(field(0, offline::kRank), QStringLiteral("1"));
    window->rsPlotAuftrag->moveLast();
    window->rsPlotAuftrag->moveNext();
    ui.queueAnswer(ui::Answer::Ok);
    pick(window->CbRang, QStringLiteral("1"));
    EXPECT_TRUE(boxShown(QStringLiteral("Ändern der Rangfolge"), QStringLiteral("Es ist keine Zeile ausgewählt!")));

    window->ChLocalOrder->setChecked(true);
    EXPECT_EQ(window->rsPlotAuftrag->recordCount(), 0);
    EXPECT_EQ(window->TxtPlotVersandFolder->text(), state.OfflineDispatchFolder);
    EXPECT_EQ(window->Label[66]->text(),
              QStringLiteral("Verzeichnis mit den Aufträgen (ACHTUNG! Es ist 'lokale Aufträge' eingestellt):"));
    window->ChLocalOrder->setChecked(false);
    EXPECT_EQ(window->TxtPlotVersandFolder->text(), orderDirectory);
    EXPECT_EQ(window->Label[66]->text(), QStringLiteral("Verzeichnis mit den Aufträgen:"));
    EXPECT_TRUE(noFurtherBoxes());
}

// The order as Brenvik's workbench writes and releases it, executed by the timer ticks.
TEST_F(OfflineRunTest, AReleasedPdfOrderOfTwoDrawingsRunsRowByRowAndIsStampedDone)
{
    runtime::Clock::set(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7)));
    startOnOffline();
    ASSERT_GE(samples.drawings.size(), 2);
    orders::OfflineOrderRequest request;
    request.kind = orders::OfflineKind::Pdf;
    request.storagePlace = 1;
    for (const QString& drawing : samples.drawings.mid(0, 2))
        request.plotRows.append({QStringLiteral("(2)"), QStringLiteral("Acrobat PDFWriter"), QStringLiteral("DIN A4"),
                                 QStringLiteral("In Farbe"), 300, QStringLiteral("Hochformat"), 1.0, 2, drawing, {}});
    ui.queueModal([](QDialog& dialog) {
        dynamic_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK->click();
        return dialog.result();
    });
    orders::OrderContext context{ui, nullptr, nullptr, orders::Program::Brenvik, QStringLiteral("PC1"),
                                 QStringLiteral("mueller"), orderDirectory, {}};
    orders::OfflineSettings settings;
    settings.OfflinePlotProgram = QStringLiteral("Quandor");
    settings.PdfOfflineWriterName = QStringLiteral("Acrobat PDFWriter");
    const orders::OfflineOrderResult order = orders::WriteOfflineOrder(context, settings, request);
    ASSERT_TRUE(order.released);

    runtime::Clock::set(QDateTime(QDate(2026, 3, 4), QTime(5, 10, 0)));
    window->CmStartPlot->click();
    EXPECT_EQ(window->offlineRunState(), OfflineRunState::StopWindow);
    ASSERT_EQ(window->rsPlotAuftrag->recordCount(), 2);
    window->TimerEscape_Timer();
    EXPECT_EQ(window->offlineRunState(), OfflineRunState::StopWindow);
    EXPECT_EQ(window->rsPlotAuftrag->recordCount(), 1);
    EXPECT_EQ(window->LabelAnz[4]->text(), QStringLiteral("1"));
    window->TimerEscape_Timer();
    EXPECT_EQ(window->offlineRunState(), OfflineRunState::StopWindow);
    EXPECT_EQ(window->rsPlotAuftrag->recordCount(), 0);

    for (const QString& drawing : samples.drawings.mid(0, 2)) {
        const QString pdf = QFileInfo(drawing).path() + QLatin1Char('/') + QFileInfo(drawing).completeBaseName()
                            + QStringLiteral("@300DPI_Color#01.pdf");
        EXPECT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    }
    EXPECT_FALSE(QFile::exists(order.releasedPath));
    QFile protocol(order.protocolPath);
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    const QByteArray stamped = protocol.readAll().replace(root().toLocal8Bit(), "/ROOT");
    QFile golden(QStringLiteral(QUANDOR_SHELL_TESTDATA "/PDF1KVP_done.txt"));
    EXPECT_TRUE(golden.open(QIODevice::ReadOnly));
    if (stamped != golden.readAll()) {
        QFile actual(QStringLiteral("PDF1KVP_done.txt.actual"));
        if (actual.open(QIODevice::WriteOnly))
            actual.write(stamped);
        ADD_FAILURE() << "the stamped protocol differs; written to " << actual.fileName().toStdString();
    }

    window->TimerEscape_Timer();
    EXPECT_EQ(window->offlineRunState(), OfflineRunState::WaitingForOrders);
    EXPECT_TRUE(noFurtherBoxes());
}

class OrderToolbarTest : public OfflineRunTest {
protected:
    void click(const char* key) { window->OfflineOrderToolbar(QString::fromLatin1(key)); }
    void noRowCurrent()
    {
        window->rsPlotAuftrag->moveLast();
        window->rsPlotAuftrag->moveNext();
    }
    QStringList states() const
    {
        QStringList result;
        for (int i = 0; i < window->rsPlotAuftrag->recordCount(); ++i)
            result << field(i, offline::kPlotStatus);
        return result;
    }
};

TEST_F(OrderToolbarTest, AnEmptyListIsSilentAndNoCurrentRowGetsEachButtonsBox)
{
    startOnOffline();
    for (const char* key : {"LockOrder", "LockRow", "UnlockOrder", "UnlockRow", "ViewOrder", "CheckOkOrder", "Neu"})
        click(key);
    EXPECT_TRUE(noFurtherBoxes());

    release(QStringLiteral("PDF1KVP260304200000"), {samples.partDrawing});
    click("RefreshOrders");
    ASSERT_EQ(window->rsPlotAuftrag->recordCount(), 1);
    const std::pair<const char*, const char*> boxes[] = {
        {"LockOrder", "Auftrag sperren"},          {"LockRow", "Zeile sperren"},
        {"UnlockOrder", "Auftrag entsperren"},     {"UnlockRow", "Zeile entsperren"},
        {"ViewOrder", "Auftrag anschauen"},        {"CheckOkOrder", "Auftrag auf 'Erledigt' setzen"},
    };
    for (const auto& [key, title] : boxes) {
        noRowCurrent();
        ui.queueAnswer(ui::Answer::Ok);
        click(key);
        const bool rowButton = QByteArray(key).endsWith("Row");
        EXPECT_TRUE(boxShown(QString::fromUtf8(title), rowButton ? QStringLiteral("Es ist keine Zeile ausgewählt!")
                                                                 : QStringLiteral("Es ist keine Zeile eines Auftrags ausgewählt!")));
    }
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OrderToolbarTest, RowsAndOrdersAreLockedAndUnlockedWhateverTheirState)
{
    release(QStringLiteral("PDF1KVP260304200000"), {samples.partDrawing, samples.partDrawing});
    release(QStringLiteral("PDF1KVP260304200001"), {samples.partDrawing});
    startOnOffline();
    ASSERT_EQ(states(), (QStringList{"Offen", "Offen", "Offen"}));
    window->rsPlotAuftrag->moveFirst();
    click("LockOrder");
    EXPECT_EQ(states(), (QStringList{"Gesperrt", "Gesperrt", "Offen"}));
    EXPECT_TRUE(window->rsPlotAuftrag->eof());
    window->rsPlotAuftrag->setAbsolutePosition(3);
    click("LockRow");
    window->rsPlotAuftrag->moveFirst();
    click("UnlockRow");
    EXPECT_EQ(states(), (QStringList{"Offen", "Gesperrt", "Gesperrt"}));
    window->rsPlotAuftrag->moveFirst();
    (*window->rsPlotAuftrag)[offline::kPlotStatus].setValue(QStringLiteral("Fehler"));
    window->rsPlotAuftrag->update();
    click("UnlockOrder");
    EXPECT_EQ(states(), (QStringList{"Offen", "Offen", "Gesperrt"}));
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OrderToolbarTest, RefreshViewAndRemoveWorkOnTheChosenOrder)
{
    release(QStringLiteral("PDF1KVP260304200000"), {samples.partDrawing, samples.partDrawing});
    release(QStringLiteral("PDF1KVP260304200001"), {samples.partDrawing});
    startOnOffline();
    QFile::remove(orderDirectory + QStringLiteral("/PDF1KVP260304200001.kvp"));
    release(QStringLiteral("PDF1KVP260304200002"), {samples.partDrawing});
    click("RefreshOrders");
    QStringList orders;
    for (int i = 0; i < window->rsPlotAuftrag->recordCount(); ++i)
        orders << field(i, offline::kPlotOrderNo);
    EXPECT_EQ(orders, (QStringList{"PDF1KVP260304200000", "PDF1KVP260304200000", "PDF1KVP260304200002"}));
    EXPECT_EQ(window->rsPlotAuftrag->absolutePosition(), 1);
    EXPECT_EQ(window->LabelAnz[4]->text(), QStringLiteral("3"));

    click("ViewOrder");
    EXPECT_EQ(ui.openedDocuments(), QStringList{protocolOf(QStringLiteral("PDF1KVP260304200000"))});

    click("CheckOkOrder");
    EXPECT_EQ(window->rsPlotAuftrag->recordCount(), 1);
    EXPECT_FALSE(QFile::exists(orderDirectory + QStringLiteral("/PDF1KVP260304200000.kvp")));
    QFile protocol(protocolOf(QStringLiteral("PDF1KVP260304200000")));
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    EXPECT_TRUE(protocol.readLine().startsWith("PC1/mueller/PC1, mueller/KVP/Inhaus/9"));
    EXPECT_TRUE(protocol.readAll().contains("Auftrag als fehlerhaft entfernt am: "));
    EXPECT_TRUE(noFurtherBoxes());
}

// "Stop" after a row, then the toolbar's refresh: the order this Quandor holds keeps its
// rows, another executor on the same directory leaves it alone, and the next Start runs
// only the row left.
TEST_F(OrderToolbarTest, ARefreshAfterStopKeepsTheOrderThisQuandorHolds)
{
    const QString orderNo = QStringLiteral("PDF1KVP260304200000");
    const QStringList drawings = samples.drawings.mid(0, 2);
    ASSERT_EQ(drawings.size(), 2);
    release(orderNo, drawings);
    startOnOffline();
    ASSERT_EQ(window->rsPlotAuftrag->recordCount(), 2);
    window->CmStartPlot->click();
    ASSERT_EQ(window->rsPlotAuftrag->recordCount(), 1);
    EXPECT_EQ(window->offlineRunState(), OfflineRunState::StopWindow);
    window->CmStopPlot->click();
    expectPanel(OfflineRunState::Stopped, QStringLiteral("Programm ist angehalten!"));
    window->TlbOrders->click(2);
    ASSERT_EQ(window->rsPlotAuftrag->recordCount(), 1);
    EXPECT_EQ(field(0, offline::kPlotFilename), drawings[1]);
    const QString log = rootPath(QStringLiteral("plots.log"));
    EXPECT_EQ(ExecutorProcess(QStringLiteral(KELVANA_CLAIM_HOLDER), orderDirectory, QStringLiteral("PC8"),
                              QStringLiteral("run"), log, databasePath())
                  .waitForEnd(),
              0);
    EXPECT_FALSE(QFile::exists(log));

    window->CmStartPlot->click();
    EXPECT_EQ(window->rsPlotAuftrag->recordCount(), 0);
    for (const QString& drawing : drawings) {
        const QString pdf = QFileInfo(drawing).path() + QLatin1Char('/') + QFileInfo(drawing).completeBaseName()
                            + QStringLiteral("@300DPI_Color#0%1.pdf");
        EXPECT_TRUE(QFile::exists(pdf.arg(1))) << pdf.toStdString();
        EXPECT_FALSE(QFile::exists(pdf.arg(2))) << pdf.toStdString();
    }
    QFile protocol(protocolOf(orderNo));
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    const QByteArray stamped = protocol.readAll();
    EXPECT_TRUE(stamped.startsWith("PC1/mueller/PC1, mueller/KVP/Inhaus/1\r\n"));
    EXPECT_EQ(stamped.count("auf 'Erledigt' am: "), 1);
    EXPECT_EQ(QDir(orderDirectory).entryList(QDir::Files), QStringList());
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OrderToolbarTest, TheArchiveViewDeletesAtOnceButNoReadOnlyProtocol)
{
    const QString archived = orderDirectory + QStringLiteral("/Auftragsarchiv/2603/Kunde A/PlotKVP260301101010.txt");
    const QString kept = orderDirectory + QStringLiteral("/Auftragsarchiv/2603/Kunde A/PlotKVP260302101010.txt");
    write(archived, {QStringLiteral("PC1/mueller/Kunde A/KVP/Inhaus/1")});
    write(kept, {QStringLiteral("PC1/mueller/Kunde A/KVP/Inhaus/1")});
    startOnOffline();
    window->ChOrderArchive->setChecked(true);
    EXPECT_FALSE(window->TlbOrders->buttonVisible(4));
    EXPECT_TRUE(window->TlbOrders->buttonVisible(12));
    ASSERT_EQ(window->rsOfflineArchive->recordCount(), 2);
    window->rsOfflineArchive->moveFirst();
    click("CheckOkOrder");
    EXPECT_FALSE(QFile::exists(archived));
    ASSERT_EQ(window->rsOfflineArchive->recordCount(), 1);

    QFile(kept).setPermissions(QFile::ReadOwner);
    window->rsOfflineArchive->moveFirst();
    ui.queueAnswer(ui::Answer::Ok);
    ui.queueAnswer(ui::Answer::Ok);
    click("CheckOkOrder");
    EXPECT_TRUE(boxShown(QStringLiteral("DA-Zada: Neuaufbau/Ändern Auftragsstatus"),
                         QStringLiteral("Fehler beim Neuaufbau/Ändern Auftragsstatus!")));
    EXPECT_TRUE(boxShownContaining(QStringLiteral("Fehlermeldung"), kept));
    EXPECT_TRUE(QFile::exists(kept));
    EXPECT_EQ(window->rsOfflineArchive->recordCount(), 1);
    EXPECT_TRUE(noFurtherBoxes());
}

}  // namespace
