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
#include "common/ordermanager/OrderManager.h"
#include "common/ordermanager/OrderOverview.h"
#include "common/orders/FrmPlotorder.h"
#include "platform/cad/Session.h"
#include "platform/db/Recordset.h"
#include "platform/mail/RecordingMailClient.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/frmKVinout.h"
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
#include "testing/archive/SevenZip.h"
#include "testing/spreadsheet/XlsxReader.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>

#include <QToolButton>

#include <algorithm>
#include <array>
#include <functional>
#include <stdexcept>
#include <memory>

namespace {

// The bound of a helper program's run: generous, since a loaded machine is slow.
constexpr int kProgramWaitMs = 120000;
// The computer Quandor runs on; the writers run on this one.
const QString kServer = QStringLiteral("PC-QUANDOR");

// One writer's order and what its rows make.
struct WrittenOrder {
    QString road;          // the writer and the order, for messages
    QString protocol;      // its protocol in the user order folder
    QStringList outputs;   // the extensions of the files each of its documents gets
    QStringList retranslated{};  // the documents whose translation lies beside them (the copy run asks)
};

// The order's own name: its protocol's file name without ".txt".
QString orderName(const WrittenOrder& order)
{
    return QFileInfo(order.protocol).completeBaseName();
}
// A dispatch or copy order: the copy run fills its order folder.
bool isDispatchOrder(const WrittenOrder& order)
{
    return orderName(order).startsWith(QLatin1String("Versand")) || orderName(order).startsWith(QLatin1String("KopieS"));
}
// An order with a released copy that Quandor's unattended loop runs.
bool isOfflineOrder(const WrittenOrder& order)
{
    return !isDispatchOrder(order) && !orderName(order).startsWith(QLatin1String("E-MailE"));
}
// A plot kind: its rows go to the printer.
bool isPlotOrder(const WrittenOrder& order)
{
    return orderName(order).startsWith(QLatin1String("PlotKVP")) || orderName(order).startsWith(QLatin1String("PlSeKVP"))
           || orderName(order).startsWith(QLatin1String("TIFF"));
}
// Listed by the order managers: their kinds leave the workbench's TIFF orders out.
bool isManaged(const WrittenOrder& order)
{
    return !orderName(order).startsWith(QLatin1String("TIFF"));
}

// What a protocol says of its order.
struct Protocol {
    QString text;
    QChar status;          // the last character of its first line
    int stamps = 0;        // its lines that set it done
    int rows = 0;          // the rows an executor runs
    int rowsDone = 0;      // the rows recorded done exactly once
    int progressLines = 0; // every row's done line
    QStringList documents; // its document lines, in order
};

Protocol readProtocol(const QString& path, bool offline)
{
    Protocol protocol;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return protocol;
    protocol.text = QString::fromLatin1(file.readAll());
    const QStringList lines = protocol.text.split(QStringLiteral("\r\n"));
    protocol.status = lines.value(0).isEmpty() ? QChar() : lines.value(0).back();
    QMap<int, int> done;
    static const QRegularExpression progress(QStringLiteral("^Auftragszeile ([0-9]+) erledigt am: "));
    const bool mail = QFileInfo(path).fileName().startsWith(QLatin1String("E-MailM"));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QString::fromUtf8("Statusänderung auf 'Erledigt' am: "))
            || line.contains(QStringLiteral("(mit Status 'Erledigt') bereitgestellt am: ")))
            ++protocol.stamps;
        if (const QRegularExpressionMatch match = progress.match(line); match.hasMatch()) {
            ++done[match.captured(1).toInt()];
            ++protocol.progressLines;
        }
        if (!line.startsWith(QLatin1String("||")))
            continue;
        if (line.endsWith(u'|')) {
            ++protocol.rows;
            continue;
        }
        protocol.documents << line.mid(2).section(u'<', 0, 0);
        if (offline && mail && !line.endsWith(QLatin1String("cfg")))
            ++protocol.rows;
    }
    for (int row = 1; row <= protocol.rows; ++row)
        protocol.rowsDone += done.value(row) == 1 ? 1 : 0;
    return protocol;
}

// Whether a helper program reads the file at path without complaint.
bool readByTool(const QString& tool, const QString& path)
{
    QProcess process;
    process.start(tool, {path});
    return process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// Whether an output reads as what its extension says.
bool readable(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    if (extension == u"pdf")
        return readByTool(QStringLiteral("pdfinfo"), path);
    if (extension == u"tif")
        return readByTool(QStringLiteral("tiffinfo"), path);
    if (extension == u"xlsx")
        return readXlsx(path).lastRow > 1;
    return QFileInfo(path).size() > 0;
}

// The controls of an order manager's window as plain values: which view is chosen.
class ManagerView : public ordermanager::OrderManagerView {
public:
    bool kindTicked(int box) const override { return ticked[size_t(box)]; }
    void setKindTicked(int box, bool value) override { ticked[size_t(box)] = value; }
    bool openViewSelected() const override { return openView; }
    void selectOpenView(bool open) override { openView = open; }
    void bindOrders(db::Recordset*) override {}
    void setHeading(const QString&) override {}
    void setDetailHeading(const QString&) override {}
    void setAddress(int, const QString&) override {}
    void setCount(const QString&) override {}
    void setListButton(int, const QString&, int) override {}
    void setListButtonsEnabled(bool) override {}
    void leave() override {}

    std::array<bool, 3> ticked{true, true, false};
    bool openView = true;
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
        quandorWindow.reset();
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
    // The file names of the demo's drawings, in the finder's table order.
    static QStringList drawingNames()
    {
        return {QStringLiteral("Welle.dft"), QStringLiteral("Deckel.dft"), QStringLiteral("Getriebe.dft"),
                QStringLiteral("Grundrahmen.dft")};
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
    void written(const QString& road, const QStringList& outputs = {}, const QStringList& retranslated = {})
    {
        QStringList known;
        for (const WrittenOrder& order : orders)
            known << order.protocol;
        const QStringList found = newProtocols(known);
        ASSERT_EQ(found.size(), 1) << road.toStdString() << ": " << found.join(u' ').toStdString();
        orders.append({road, found.front(), outputs, retranslated});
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
            const char* output;  // the extension of the files it makes; none for plots
        };
        for (const Offline& order : {Offline{2, 0, "Stückliste Plot", nullptr}, Offline{3, 1, "Stückliste PDF", "pdf"},
                                     Offline{4, 1, "Stückliste TIFF", "tif"}, Offline{5, 1, "Stückliste Export", "igs"}}) {
            pickDrawingTask(report, order.entry);
            releaseAtCheck();
            report.CmPlotauftrag[size_t(order.button)]->click();
            written(QString::fromUtf8(order.road),
                    order.output ? QStringList{QString::fromLatin1(order.output)} : QStringList());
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
        written(QStringLiteral("Werkbank PDF"), {QStringLiteral("pdf")});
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
            const char* output;    // the extension of the files it makes; none for plots
        };
        for (const Offline& order : {Offline{0, nullptr, "Suchprogramm Plot", nullptr},
                                     Offline{1, "Wechsel zu Offline - PDF-Auftrag", "Suchprogramm PDF", "pdf"},
                                     Offline{2, "Wechsel zu Offline - TIFF-Auftrag", "Suchprogramm TIFF", "tif"},
                                     Offline{3, nullptr, "Suchprogramm Export", "igs"}}) {
            if (order.question)
                ui.expectBoxContaining(QString::fromUtf8(order.question), QStringLiteral("Möchten Sie fortfahren?"),
                                       ui::Answer::Yes);
            panel->LblPlotTaskClick(order.task);
            releaseAtCheck();
            browser->CmPlotAuftrag[0]->click();
            written(QString::fromUtf8(order.road),
                    order.output ? QStringList{QString::fromLatin1(order.output)} : QStringList());
        }
        ui.expectBoxContaining(QStringLiteral("Wechsel zu Offline - Plot-Versandauftrag"),
                               QStringLiteral("Möchten Sie fortfahren?"), ui::Answer::Yes);
        panel->LblPlotTaskClick(4);
        choose(panel->CBPlotSendTo[1], QStringLiteral("Kunde Süd"));
        releaseAtCheck();
        browser->CmPlotAuftrag[1]->click();
        written(QStringLiteral("Suchprogramm Plot-Versand"));

        ui.expectBoxContaining(QStringLiteral("Wechsel zu Versandauftrag"), QStringLiteral("Möchten Sie fortfahren?"),
                               ui::Answer::Yes);
        panel->LblPlotTaskClick(6);
        choose(panel->CBPlotSendTo[0], QStringLiteral("Lieferant Nord"));
        choose(panel->CBSendType, QStringLiteral("PDF/E-Mail"));
        releaseAtCheck();
        browser->CmSendOrder->click();
        written(QStringLiteral("Suchprogramm Versand"), {}, drawingNames());

        panel->LblPlotTaskClick(5);
        choose(panel->CBPlotSendTo[0], QStringLiteral("Lieferant Nord"));
        choose(panel->CBSendType, QStringLiteral("Solid Edge mit Modell/E-Mail"));
        releaseAtCheck();
        ui.expectBoxContaining(QStringLiteral("Protokoll zum e-Mail"),
                               QStringLiteral("wurde mit dem Status 'Erledigt' gespeichert unter:"));
        browser->CmSendOrder->click();  // "E-Mail erstellen"
        written(QStringLiteral("Suchprogramm E-Mail"));
        browser->ToolbarSEDok3->click(4);  // the drawing list closes

        // The model list of every demo assembly: its extracts, then its translation.
        browser->SSTabDGDoku->setCurrentIndex(2);
        browser->ToolbarSEDok4->click(4);
        panel->LblModellTaskClick(5);
        ui.expectBoxContaining(QStringLiteral("Versandauftrag"), QStringLiteral("Möchten Sie ALLE Daten übernehmen?"),
                               ui::Answer::Yes);
        pressListButton(QStringLiteral("Übernehmen"));
        browser->OpTabellenBOM[0]->click();  // as spreadsheets
        releaseAtCheck();
        browser->CmPlotAuftrag[2]->click();
        written(QStringLiteral("Suchprogramm Stückliste"), {QStringLiteral("xlsx")});
        panel->LblModellTaskClick(0);
        releaseAtCheck();
        browser->CmPlotAuftrag[0]->click();
        written(QStringLiteral("Suchprogramm Export Modelle"), {QStringLiteral("x_t")});
        browser->ToolbarSEDok4->click(4);
    }

    // Quandor started as its main starts it, on the server, with a CAD session for translations.
    void openQuandor()
    {
        ui.setProgramName(QStringLiteral("Quandor"));
        quandor.ui = &ui;
        quandor.automation = &factory;
        quandor.solidEdge = &quandorCad;
        quandor.mailClient = &quandorMail;
        quandor.computerName = [] { return kServer; };
        quandorCad.setRunning(std::make_shared<cad::Session>());
        quandorWindow = std::make_unique<frmKVinout>(quandor);
        quandorWindow->load();
        ASSERT_TRUE(quandor.DatabaseOpen);
        quandorWindow->TabMain->setCurrentIndex(4);
    }
    // The dispatch or copy order chosen in Quandor's order overview, as a click in its grid chooses it.
    bool chooseOrder(const QString& name)
    {
        db::Recordset& rs = *quandorWindow->rsOrders;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            if (rs[QStringLiteral("OrderName")].text() == name) {
                QTableView& grid = *quandorWindow->DGOrders;
                Q_EMIT grid.clicked(grid.model()->index(rs.absolutePosition() - 1, 1));
                return true;
            }
        return false;
    }
    // Quandor's copy run of a dispatch or copy order, its zip with a password, then the order
    // set done in the overview; the zip's password.
    QString copyZipAndFinish(const WrittenOrder& order, const QStringList& retranslated)
    {
        const QString name = QFileInfo(order.protocol).completeBaseName();
        EXPECT_TRUE(chooseOrder(name)) << name.toStdString();
        quandorWindow->SSTabCopySend->setCurrentIndex(0);
        for (const QString& document : retranslated)
            ui.expectBoxContaining(QStringLiteral("Übersetzen der Datei ") + document,
                                   QStringLiteral("Soll das Dokument vor dem Versand neu übersetzt werden?"), ui::Answer::Yes);
        quandorWindow->CmCreateSendTo->click();
        quandorWindow->SSTabCopySend->setCurrentIndex(1);
        quandorWindow->ChPassword->setChecked(true);
        quandorWindow->TxtNumberPassword->setText(QStringLiteral("12"));
        quandorWindow->CmPasswort->click();
        const QString password = quandorWindow->TxtPassword->text();
        quandorWindow->CmMakeZip->click();
        ui.expectBoxContaining(QStringLiteral("Ändern Auftragsstatus"), QStringLiteral("Verzeichnis angelegt"),
                               ui::Answer::Yes);
        quandorWindow->tbrStatusOrder->click(2);
        EXPECT_TRUE(ui.unusedAnswers().isEmpty()) << name.toStdString() << ": " << ui.unusedAnswers().join(u'\n').toStdString();
        return password;
    }

    // Every writer's orders, each program started and ended as its user does.
    void writeEveryOrder()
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
    }
    // The files below the sample documents' folder.
    QStringList samplesFolderFiles() const
    {
        QStringList files;
        QDirIterator it(samples.folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << it.next();
        return files;
    }
    // The plot rows of every order that print document.
    int plotRowsOf(const QString& document) const
    {
        int rows = 0;
        for (const WrittenOrder& order : orders)
            if (isPlotOrder(order))
                rows += int(readProtocol(order.protocol, true).documents.count(document));
        return rows;
    }
    // Whether an output of document with extension lies beside it.
    static bool hasOutput(const QStringList& outputs, const QString& document, const QString& extension)
    {
        const QFileInfo source(document);
        for (const QString& output : outputs) {
            const QFileInfo file(output);
            if (file.absolutePath() == source.absolutePath() && file.fileName().startsWith(source.completeBaseName())
                && file.suffix().compare(extension, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
    // The order's zip beside its protocol holds each of its documents as the order's format
    // wants it, and opens with its password only.
    void expectZipHolds(const WrittenOrder& order, const Protocol& protocol)
    {
        const QString archive = userFolder() + QLatin1Char('/') + orderName(order) + QStringLiteral(".zip");
        const QString unpacked = rootPath(QStringLiteral("Ausgepackt/") + orderName(order));
        ASSERT_TRUE(testing_archive::extractArchive(archive, unpacked, zips.value(order.protocol))) << archive.toStdString();
        EXPECT_FALSE(testing_archive::extractArchive(archive, unpacked + QStringLiteral("-ohne"), QString()));
        QStringList names;
        QDirIterator it(unpacked, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QFileInfo(it.next()).fileName();
        const QString format = protocol.text.section(QStringLiteral("\r\n"), 0, 0).section(u'/', 3, 3);
        for (const QString& document : protocol.documents) {
            const QFileInfo source(document);
            const QString expected = format == u"STEP" ? source.completeBaseName() + QStringLiteral(".stp")
                                     : format == u"PDF" ? source.completeBaseName() + QStringLiteral(".pdf")
                                                        : source.fileName();
            EXPECT_TRUE(names.contains(expected)) << expected.toStdString() << " in " << names.join(u' ').toStdString();
        }
    }
    // A manager of program on the writers' computer, in its view of done orders.
    std::unique_ptr<ordermanager::OrderManager> doneView(orders::Program program, ManagerView& view)
    {
        managerContext = std::make_unique<orders::OrderContext>(orders::OrderContext{
            ui, nullptr, &managerConnection, program, os::computerName(), os::loginName(), orderDirectory,
            rootPath(QStringLiteral("Offline_Versand"))});
        auto manager = std::make_unique<ordermanager::OrderManager>(*managerContext, managerLists, view);
        EXPECT_TRUE(manager->OpenOrders());
        view.openView = false;
        manager->OptOrderStatus_Click();
        return manager;
    }
    // Both order managers list every order they know of as done.
    void expectManagersShowEveryOrderDone()
    {
        managerConnection = db::Connection::open(database);
        for (const orders::Program program : {orders::Program::Brenvik, orders::Program::Tormida}) {
            SCOPED_TRACE(program == orders::Program::Brenvik ? "Brenvik" : "Tormida");
            ManagerView view;
            const std::unique_ptr<ordermanager::OrderManager> manager = doneView(program, view);
            QMap<QString, QString> shown;
            db::Recordset& rs = *manager->rsOrders();
            for (rs.moveFirst(); !rs.eof(); rs.moveNext())
                shown[rs[QString::fromLatin1(ordermanager::kOrderName)].text()] =
                    rs[QString::fromLatin1(ordermanager::kOrderStatus)].text();
            for (const WrittenOrder& order : orders) {
                if (isManaged(order)) {
                    EXPECT_EQ(shown.value(QFileInfo(order.protocol).fileName()), QStringLiteral("Erledigt"))
                        << order.road.toStdString();
                }
            }
        }
    }
    // The creator's order manager archives every done order.
    void archiveEveryOrder()
    {
        ManagerView view;
        const std::unique_ptr<ordermanager::OrderManager> manager = doneView(orders::Program::Brenvik, view);
        ui.queueAnswer(ui::Answer::Ok);
        manager->TlbOrders_ButtonClick(QStringLiteral("Alle archiv."));
        QStringList archived;
        QDirIterator it(orderDirectory + QStringLiteral("/Auftragsarchiv"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            archived << QFileInfo(it.next()).fileName();
        for (const WrittenOrder& order : orders) {
            if (isManaged(order)) {
                EXPECT_TRUE(archived.contains(QFileInfo(order.protocol).fileName())) << order.road.toStdString();
            }
        }
    }
    // What the order directory holds outside its archive, but the finder's plot-list work
    // files and the orders the managers do not list.
    QStringList leftInOrderDirectory() const
    {
        QStringList left;
        QDirIterator it(orderDirectory, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = QDir(orderDirectory).relativeFilePath(path);
            if (relative.startsWith(QLatin1String("Auftragsarchiv/")) || relative.endsWith(QLatin1String("Part.txt")))
                continue;
            if (std::any_of(orders.begin(), orders.end(),
                            [&](const WrittenOrder& order) { return !isManaged(order) && order.protocol == path; }))
                continue;
            left << relative;
        }
        return left;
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
    cad::SessionConnector quandorCad;
    mail::RecordingMailClient quandorMail;
    QuandorState quandor;
    std::unique_ptr<frmKVinout> quandorWindow;
    QList<WrittenOrder> orders;
    QMap<QString, QString> zips;  // each dispatch order's zip password, by protocol
    db::Connection managerConnection;
    std::unique_ptr<orders::OrderContext> managerContext;
    ordermanager::OrderLists managerLists;
};

TEST_F(OrderRoadsTest, EveryOrderOfEveryWriterRunsToItsEndOnce)
{
    writeEveryOrder();
    const QStringList before = samplesFolderFiles();
    const QString log = runExecutor();
    openQuandor();
    for (const WrittenOrder& order : orders)
        if (isDispatchOrder(order))
            zips[order.protocol] = copyZipAndFinish(order, order.retranslated);

    QStringList outputs = samplesFolderFiles();
    for (const QString& file : before)
        outputs.removeOne(file);
    int plotRows = 0;
    for (const WrittenOrder& order : orders) {
        SCOPED_TRACE(order.road.toStdString());
        const Protocol protocol = readProtocol(order.protocol, isOfflineOrder(order));
        EXPECT_EQ(protocol.status, u'1') << protocol.text.toStdString();
        EXPECT_EQ(protocol.stamps, 1) << protocol.text.toStdString();
        if (isOfflineOrder(order)) {
            EXPECT_EQ(protocol.rowsDone, protocol.rows) << protocol.text.toStdString();
            EXPECT_EQ(protocol.progressLines, protocol.rows);
        }
        if (isDispatchOrder(order))
            expectZipHolds(order, protocol);
        if (isPlotOrder(order)) {
            plotRows += int(protocol.documents.size());
            for (const QString& document : protocol.documents)
                EXPECT_EQ(log.count(QStringLiteral("plot Laser ") + document + QLatin1Char('\n')), plotRowsOf(document))
                    << document.toStdString();
        }
        for (const QString& extension : order.outputs)
            for (const QString& document : protocol.documents)
                EXPECT_TRUE(hasOutput(outputs, document, extension)) << document.toStdString() << " " << extension.toStdString();
    }
    EXPECT_EQ(log.count(QStringLiteral("plot Laser ")), plotRows) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("box "))) << log.toStdString();
    for (const QString& output : outputs)
        EXPECT_TRUE(readable(output)) << output.toStdString();
    expectManagersShowEveryOrderDone();
    archiveEveryOrder();
    EXPECT_EQ(leftInOrderDirectory().join(u' ').toStdString(), "") << "left in the order directory";
}

}  // namespace
