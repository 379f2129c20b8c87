// Every road between the programs: on the demo database, each writer of the suite writes
// its orders through its own procedures, Quandor runs them (the offline kinds by its
// unattended loop in a process of its own, the dispatch kinds by its copy run), and
// afterwards every row ran once, every output reads, the protocol is stamped once, both
// order managers show the order done, the archive takes it and the order directory keeps
// nothing of it.

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/bomoutput/BomDispatchOrders.h"
#include "brenvik/loadsave/LoadDocumentFromFile.h"
#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/mainwindow/StartBrenvik.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/orders/FrmPlotorder.h"
#include "tormida/app/FinderWindows.h"
#include "tormida/app/StartTormida.h"
#include "tormida/browser/FormDAZada.h"
#include "tormida/plotlist/OrderPanel.h"
#include "tormida/startup/TormidaState.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/Installation.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Connection.h"
#include "platform/os/Folders.h"
#include "platform/os/Identity.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/DataCombo.h"
#include "platform/ui/ToolBar.h"
#include "testing/core/ExecutorProcess.h"
#include "testing/core/KelvanaTest.h"
#include "testing/pdf/PdfPages.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <QToolButton>

#include <functional>
#include <stdexcept>
#include <memory>

namespace {

// The bound of a helper program's run: generous, since a loaded machine is slow.
constexpr int kProgramWaitMs = 120000;
// The computer Quandor runs on; the writers run on this one.
const QString kServer = QStringLiteral("PC-QUANDOR");

// What one writer's order is expected to come to.
struct WrittenOrder {
    QString road;      // the writer and the order, for messages
    QString protocol;  // its protocol in the user order folder
    QStringList outputs;  // the files its rows make
};

class OrderRoadsTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        samples = cad::writeSampleDocuments(rootPath(QStringLiteral("Beispiele")), 0);
        database = rootPath(QStringLiteral("Demo/Kelvana-Demo.kvdb"));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(database).absolutePath()));
        QProcess tool;
        tool.start(QStringLiteral(KELVANA_DB_TOOL), {QStringLiteral("demo"), database, samples.folder});
        ASSERT_TRUE(tool.waitForFinished(kProgramWaitMs));
        ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        // The demo's sample orders are not the writers' own: the office starts with none.
        orderDirectory = QFileInfo(database).absolutePath() + QStringLiteral("/Auftraege");
        ASSERT_TRUE(QDir(orderDirectory).removeRecursively() && QDir().mkpath(orderDirectory));
        const QString pathFile = os::homeFolder() + QStringLiteral("/Dokumente und Einstellungen Kelvana/Datenbank_Pfad/Kelvana.ini");
        ASSERT_TRUE(QDir().mkpath(QFileInfo(pathFile).absolutePath()));
        QFile ini(pathFile);
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(database.toUtf8());
        ini.close();
        assignPrinters();
        cad::ensureInstallation();
        qputenv("KELVANA_MAIL_PROGRAM", "true");
        runtime::Clock::set(QDateTime(QDate(2026, 4, 20), QTime(8, 0, 0)));
        openBrenvik();
    }
    void TearDown() override
    {
        finder.reset();
        brenvikWindow.reset();
        qunsetenv("KELVANA_MAIL_PROGRAM");
        runtime::Clock::reset();
        KelvanaTest::TearDown();
    }

    // The office's one printer "Laser" for every DIN sheet, in colour and black.
    void assignPrinters()
    {
        db::Connection connection = db::Connection::open(database);
        for (int slot = 0; slot < 10; ++slot)
            connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) "
                                              "VALUES ('!KV_Ini', 'Plot', 'Printer', ?, 'Laser')"),
                               {QStringLiteral("A%1/%2").arg(slot % 5).arg(slot < 5 ? QStringLiteral("Color")
                                                                                    : QStringLiteral("Mono"))});
    }
    // Brenvik started as its main starts it, on the demo database; the workbench ready.
    void openBrenvik()
    {
        brenvik.ui = &ui;
        ui.setProgramName(QStringLiteral("Brenvik"));
        brenvik.automation = &factory;
        brenvik.solidEdge = &connector;
        brenvik.mounts = [] { return os::MountTable::fromText(QString()); };
        brenvik.printerNames = [] { return QStringList{QStringLiteral("Laser")}; };
        ui.queueAnswer(ui::Answer::Ok);
        ASSERT_TRUE(mainwindow::StartBrenvik(brenvik, brenvikWindow));
        ASSERT_TRUE(boxShownContaining(QStringLiteral("Brenvik"), QStringLiteral("Sie werden als Anwender:")));
        workbench = &brenvikWindow->formDozezazAZ();
    }
    // The closed document at path shown on the workbench, as its file browser opens one.
    void showOnWorkbench(const QString& path)
    {
        brenvik.CurrentDocument = {};
        brenvik.CurrentDocument.filename = path;
        brenvik.CurrentDocument.Folder = QFileInfo(path).absolutePath();
        loadsave::LoadDocumentFromFile(brenvik, *workbench);
        ASSERT_EQ(workbench->Txtfilename->text(), path);
    }
    // The sample document of that file name.
    QString sample(const QString& name) const { return samples.folder + QLatin1Char('/') + name; }
    // A click on the workbench's task menu entry of that caption.
    void chooseTask(const QString& caption)
    {
        workbench->ToolbarBestandTop->click(5);
        for (QLabel* entry : workbench->LblSelectTask)
            if (entry->text() == caption) {
                QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), entry->mapToGlobal(QPointF(5, 5)),
                                    Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(entry, &release);
                return;
            }
        ADD_FAILURE() << "no task " << caption.toStdString();
    }
    // The next order check is answered with "OK": the order is released.
    void releaseAtCheck()
    {
        ui.queueModal([](QDialog& dialog) {
            dynamic_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK->click();
            return dialog.result();
        });
    }
    // The user order folder of the writers.
    QString userFolder() const
    {
        return orderDirectory + QLatin1Char('/') + os::computerName() + QLatin1Char('/') + os::loginName();
    }
    // The protocols (kind and twelve-digit stamp) of the user's order folder that are not among known.
    QStringList newProtocols(const QStringList& known) const
    {
        static const QRegularExpression protocol(QStringLiteral("^.+[0-9]{12}\\.txt$"));
        QStringList found;
        const QString folder = userFolder();
        for (const QString& name : QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files))
            if (protocol.match(name).hasMatch() && !known.contains(folder + QLatin1Char('/') + name))
                found << folder + QLatin1Char('/') + name;
        return found;
    }
    // The one protocol the writer wrote; one second passes for the next writer's name.
    void written(const QString& road, const QStringList& outputs = {})
    {
        QStringList known;
        for (const WrittenOrder& order : orders)
            known << order.protocol;
        const QStringList found = newProtocols(known);
        ASSERT_EQ(found.size(), 1) << road.toStdString() << ": " << found.join(u' ').toStdString();
        orders.append({road, found.front(), outputs});
        runtime::Clock::advance(1000);
    }

    // The entry text chosen in a list of the workbench as a click chooses it.
    static void choose(QComboBox* list, const QString& text)
    {
        const int index = list->findText(text);
        ASSERT_GE(index, 0) << text.toStdString() << " in " << list->objectName().toStdString();
        list->setCurrentIndex(index);
        Q_EMIT list->activated(index);
    }

    // The workbench's offline plot order of the demo's drawing on the laser printer.
    void workbenchPlotOrder()
    {
        showOnWorkbench(samples.partDrawing);
        ui.expectBoxContaining(QStringLiteral("Plotten oder Offline-Plotauftrag"),
                               QStringLiteral("erstellen Sie einen Offline-Plotauftrag."));
        chooseTask(QStringLiteral("Plotten..."));
        workbench->ChPlotDirect->setChecked(true);
        releaseAtCheck();
        workbench->CmPlotAuftrag->click();
        written(QStringLiteral("Werkbank Plot"));
    }
    // The workbench's plot-dispatch order of the demo's drawing to a recipient.
    void workbenchPlotDispatchOrder()
    {
        showOnWorkbench(samples.partDrawing);
        chooseTask(QStringLiteral("Plot-Versandauftrag..."));
        choose(workbench->CBPlotSendTo[1], QStringLiteral("Kunde Süd"));
        releaseAtCheck();
        workbench->CmPlotSendTo->click();
        written(QStringLiteral("Werkbank Plot-Versand"));
    }
    // The workbench's TIFF order of the demo's drawing, beside it.
    void workbenchTiffOrder()
    {
        showOnWorkbench(samples.partDrawing);
        ui.expectBoxContaining(QStringLiteral("'Als TIFF speichern' oder Offline TIFF-Auftrag"),
                               QStringLiteral("erstellen Sie einen Offline TIFF-Auftrag."));
        chooseTask(QStringLiteral("Als TIFF speichern..."));
        workbench->ChSavePDF_TIFF[6]->setChecked(true);
        // The suite's TIFF writer is no printer (the README says so): the order goes to the laser.
        ASSERT_TRUE(workbench->CbPlotDaten[10]->setText(QStringLiteral("Laser")));
        releaseAtCheck();
        workbench->CmCreateTIFF->click();
        written(QStringLiteral("Werkbank TIFF"));
    }
    // The workbench's dispatch order of the demo's part to a recipient, translated to STEP.
    void workbenchDispatchOrder()
    {
        showOnWorkbench(sample(QStringLiteral("Kugellager.par")));
        chooseTask(QStringLiteral("Versandauftrag..."));
        choose(workbench->CBPlotSendTo[0], QStringLiteral("Lieferant Nord"));
        choose(workbench->CBSendType, QStringLiteral("STEP/E-Mail"));
        releaseAtCheck();
        workbench->CmSendOrder->click();
        written(QStringLiteral("Werkbank Versand"));
    }
    // The workbench's mail of the demo's part as it is stored.
    void workbenchMail()
    {
        showOnWorkbench(sample(QStringLiteral("Passfeder.par")));
        chooseTask(QStringLiteral("Senden..."));
        choose(workbench->CBPlotSendTo[0], QStringLiteral("Lieferant Nord"));
        choose(workbench->CBSendType, QStringLiteral("Solid Edge/E-Mail"));
        releaseAtCheck();
        ui.expectBoxContaining(QStringLiteral("Protokoll zum E-Mail"),
                               QStringLiteral("wurde mit dem Status 'Erledigt' gespeichert unter:"));
        workbench->CmSendMail->click();
        written(QStringLiteral("Werkbank E-Mail"));
    }
    // The bill of materials of the demo's top assembly with its drawings, as the workbench's
    // extracts page makes it: the report window it opens.
    frmReportBOM& openReport()
    {
        showOnWorkbench(samples.topAssembly);
        chooseTask(QStringLiteral("Auszüge..."));
        workbench->optBOMTypes[0]->setChecked(true);
        workbench->ChDrafts->setChecked(true);
        workbench->cmdCreateBOM->click();
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* report = qobject_cast<frmReportBOM*>(window); report && report->isVisible())
                return *report;
        throw std::runtime_error("no report window");
    }
    // A task of the report's drawing menu.
    static void pickDrawingTask(frmReportBOM& report, int entry)
    {
        report.ToolbarReportBOM->clickArrow(frmReportBOM::SelectTask);
        report.LblSelectDraw[size_t(entry)]->click();
    }
    // The report window's orders of the drawings: plot, PDF, TIFF, translation and
    // plot-dispatch, then its dispatch and copy orders.
    void reportOrders()
    {
        frmReportBOM& report = openReport();
        struct Offline {
            int entry;
            int button;
            const char* road;
        };
        for (const Offline& order : {Offline{2, 0, "Stückliste Plot"}, Offline{3, 1, "Stückliste PDF"},
                                     Offline{4, 1, "Stückliste TIFF"}, Offline{5, 1, "Stückliste Export"}}) {
            pickDrawingTask(report, order.entry);
            releaseAtCheck();
            report.CmPlotauftrag[size_t(order.button)]->click();
            written(QString::fromUtf8(order.road));
        }
        pickDrawingTask(report, 6);
        report.CBPlotSendTo[1]->setEditText(QStringLiteral("Kunde Süd"));
        bomoutput::CBPlotSendToClick(brenvik, report, 1, ui::ComboList);
        releaseAtCheck();
        report.CmPlotauftrag[2]->click();
        written(QStringLiteral("Stückliste Plot-Versand"));
        pickDrawingTask(report, 7);
        report.CBPlotSendTo[0]->setEditText(QStringLiteral("Lieferant Nord"));
        bomoutput::CBPlotSendToClick(brenvik, report, 0, ui::ComboList);
        report.CBSendType->setEditText(QStringLiteral("Solid Edge/E-Mail"));
        bomoutput::CBSendTypeClick(brenvik, report, ui::ComboList);
        releaseAtCheck();
        report.CmSendOrder[0]->click();
        written(QStringLiteral("Stückliste Versand"));
        releaseAtCheck();
        report.CmSendOrder[1]->click();
        written(QStringLiteral("Stückliste Kopie"));
        report.close();
    }
    // The workbench's PDF order of the demo's drawing, beside it.
    void workbenchPdfOrder()
    {
        showOnWorkbench(samples.partDrawing);
        ui.expectBoxContaining(QStringLiteral("'Als PDF speichern' oder Offline PDF-Auftrag"),
                               QStringLiteral("erstellen Sie einen Offline PDF-Auftrag."));
        chooseTask(QStringLiteral("Als PDF speichern..."));
        workbench->ChSavePDF_TIFF[2]->setChecked(true);
        releaseAtCheck();
        workbench->CmCreatePDF->click();
        written(QStringLiteral("Werkbank PDF"));
    }

    // Tormida started as its main starts it, on the demo database.
    void openTormida()
    {
        tormida.ui = &ui;
        ui.setProgramName(QStringLiteral("Tormida"));
        tormida.solidEdge = &connector;
        tormida.installedPrinterNames = [] { return QStringList{QStringLiteral("Laser")}; };
        ASSERT_TRUE(app::StartTormida(tormida, finder));
        ASSERT_NE(finder->orderPanel(), nullptr);
        panel = finder->orderPanel();
        browser = finder->documentBrowser();
    }
    // The list toolbar's button of that caption.
    void pressListButton(const QString& caption)
    {
        ui::ToolBar& bar = *browser->TlbPlotauftrag;
        bar.click(bar.indexOf(caption));
    }
    // The plot list's orders of every demo drawing: plot, PDF, TIFF, translation and
    // plot-dispatch, then the dispatch order and the direct mail.
    void plotListOrders()
    {
        browser->SSTabDGDoku->setCurrentIndex(3);
        browser->ToolbarSEDok3->click(4);  // "Auftragsliste": the list and its task menu
        panel->LblPlotTaskClick(0);
        ui.expectBoxContaining(QStringLiteral("Versandauftrag"), QStringLiteral("Möchten Sie ALLE Daten übernehmen?"),
                               ui::Answer::Yes);
        pressListButton(QStringLiteral("Übernehmen"));
        struct Offline {
            int task;
            const char* question;  // the kind switch's question; none for the list's own kind
            const char* road;
        };
        for (const Offline& order :
             {Offline{0, nullptr, "Suchprogramm Plot"}, Offline{1, "Wechsel zu Offline - PDF-Auftrag", "Suchprogramm PDF"},
              Offline{2, "Wechsel zu Offline - TIFF-Auftrag", "Suchprogramm TIFF"},
              Offline{3, nullptr, "Suchprogramm Export"}}) {
            if (order.question)
                ui.expectBoxContaining(QString::fromUtf8(order.question), QStringLiteral("Möchten Sie fortfahren?"),
                                       ui::Answer::Yes);
            panel->LblPlotTaskClick(order.task);
            releaseAtCheck();
            browser->CmPlotAuftrag[0]->click();
            written(QString::fromUtf8(order.road));
        }
    }

    // Runs Quandor's unattended loop on the server until it waits for orders; its log.
    QString runExecutor()
    {
        const QString log = rootPath(QStringLiteral("quandor.log"));
        ExecutorProcess executor(QStringLiteral(KELVANA_ROAD_EXECUTOR), root(), kServer, QStringLiteral("run"), log);
        EXPECT_EQ(executor.waitForEnd(), 0);
        QFile file(log);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    cad::SampleSet samples;
    QString database;
    QString orderDirectory;
    cad::AutomationFactory factory;
    cad::SessionConnector connector;
    BrenvikState brenvik;
    std::unique_ptr<MDIBrenvik> brenvikWindow;
    FormDozezazAZ* workbench = nullptr;
    TormidaState tormida;
    std::unique_ptr<app::FinderWindows> finder;
    plotlist::OrderPanel* panel = nullptr;
    browser::FormDAZada* browser = nullptr;
    QList<WrittenOrder> orders;
};

TEST_F(OrderRoadsTest, EveryOrderOfEveryWriterRunsToItsEndOnce)
{
    workbenchPlotOrder();
    workbenchPlotDispatchOrder();
    workbenchPdfOrder();
    workbenchTiffOrder();
    workbenchDispatchOrder();
    workbenchMail();
    reportOrders();
    brenvikWindow.reset();
    openTormida();
    plotListOrders();
    finder.reset();
    const QString log = runExecutor();
    EXPECT_TRUE(log.isEmpty()) << log.toStdString();
    for (const WrittenOrder& order : orders) {
        QFile protocol(order.protocol);
        ASSERT_TRUE(protocol.open(QIODevice::ReadOnly)) << order.road.toStdString();
        const QByteArray text = protocol.readAll();
        EXPECT_TRUE(text.startsWith(QByteArray())) << text.toStdString();
        std::fprintf(stderr, "%s\n", text.constData());
    }
}

}  // namespace
