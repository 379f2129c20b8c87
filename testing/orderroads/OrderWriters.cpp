// The writers' roads of the road test: each order written through the window its user
// works in, as the user clicks it, and released in the order check.

#include "testing/orderroads/OrderRoadsFixture.h"

#include "brenvik/bom/frmReportBOM.h"
#include "brenvik/loadsave/LoadDocumentFromFile.h"
#include "brenvik/mainwindow/MDIBrenvik.h"
#include "brenvik/mainwindow/StartBrenvik.h"
#include "brenvik/workbench/FormDozezazAZ.h"
#include "common/orders/FrmPlotorder.h"
#include "platform/os/Identity.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ChoiceList.h"
#include "platform/ui/ToolBar.h"
#include "tormida/app/FinderWindows.h"
#include "tormida/app/StartTormida.h"
#include "tormida/browser/FormDAZada.h"
#include "testing/core/ComboRoads.h"
#include "tormida/plotlist/OrderPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>

void OrderRoadsTest::writeEveryOrder()
{
    openBrenvik();
    workbenchOrders();
    reportOrders();
    brenvikWindow.reset();
    openTormida();
    plotListOrders();
    modelListOrders();
    finder.reset();
}

void OrderRoadsTest::writePlotOrders()
{
    openBrenvik();
    workbenchPlotOrder();
    frmReportBOM& report = openReport();
    reportDrawingOrder(report, 2, 0, QStringLiteral("Stückliste Plot"), {});
    report.close();
    brenvikWindow.reset();
    openTormida();
    openPlotList();
    plotListOrder(0, nullptr, QStringLiteral("Suchprogramm Plot"), {});
    browser->ToolbarSEDok3->click(4);  // the drawing list closes
    finder.reset();
}

// Brenvik started as its main starts it, on the demo database; the workbench ready.
void OrderRoadsTest::openBrenvik()
{
    brenvik.ui = &ui;
    ui.setProgramName(QStringLiteral("Brenvik"));
    brenvik.automation = &factory;
    brenvik.solidEdge = &connector;
    brenvik.mounts = [] { return os::MountTable::fromText(QString()); };
    brenvik.printerNames = [] { return QStringList{QStringLiteral("Laser")}; };
    ui.expectBoxContaining(QStringLiteral("Brenvik"), QStringLiteral("Sie werden als Anwender:"));
    ASSERT_TRUE(mainwindow::StartBrenvik(brenvik, brenvikWindow));
    workbench = &brenvikWindow->formDozezazAZ();
}

// Tormida started as its main starts it, on the demo database.
void OrderRoadsTest::openTormida()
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

// The closed document at path shown on the workbench, as its file browser opens one.
void OrderRoadsTest::showOnWorkbench(const QString& path)
{
    brenvik.CurrentDocument = {};
    brenvik.CurrentDocument.filename = path;
    brenvik.CurrentDocument.Folder = QFileInfo(path).absolutePath();
    loadsave::LoadDocumentFromFile(brenvik, *workbench);
    ASSERT_EQ(workbench->Txtfilename->text(), path);
}

// The workbench's task menu opened and its entry of that caption clicked.
void OrderRoadsTest::chooseTask(const QString& caption)
{
    workbench->ToolbarBestandTop->click(5);
    for (size_t entry = 0; entry < workbench->LblSelectTask.size(); ++entry)
        if (workbench->LblSelectTask[entry]->text() == caption) {
            workbench->LblSelectTask_Click(int(entry));
            return;
        }
    ADD_FAILURE() << "no task " << caption.toStdString();
}

// The next order check is answered with "OK": the order is released.
void OrderRoadsTest::releaseAtCheck()
{
    ui.queueModal([](QDialog& dialog) {
        dynamic_cast<orders::FrmPlotorder&>(dialog).CmPlotOrderOK->click();
        return dialog.result();
    });
}

// The entry text picked from the open list of a box, its window shown and active.
void OrderRoadsTest::choose(QComboBox* list, const QString& text)
{
    ASSERT_GE(list->findText(text), 0) << text.toStdString();
    ASSERT_TRUE(testing_combo::shown(*list)) << text.toStdString();
    ASSERT_TRUE(testing_combo::pickByClick(*list, text)) << text.toStdString();
}

// The one protocol (kind and twelve-digit stamp) the writer added to the user's order
// folder; one second passes for the next writer's name.
void OrderRoadsTest::written(const QString& road, const QStringList& outputs, const QString& folder, bool beside)
{
    static const QRegularExpression protocol(QStringLiteral("^.+[0-9]{12}\\.txt$"));
    QStringList found;
    for (const QString& name : QDir(userFolder()).entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        const QString path = userFolder() + QLatin1Char('/') + name;
        if (protocol.match(name).hasMatch()
            && std::none_of(orders.begin(), orders.end(),
                            [&](const roads::WrittenOrder& order) { return order.protocol == path; }))
            found << path;
    }
    ASSERT_EQ(found.size(), 1) << road.toStdString() << ": " << found.join(u' ').toStdString();
    orders.append({road, found.front(), outputs, folder, beside});
    runtime::Clock::advance(1000);
}

// The workbench's offline orders of the demo's drawing: plot, plot-dispatch, PDF and TIFF;
// then its dispatch order and its mail.
void OrderRoadsTest::workbenchOrders()
{
    workbenchPlotOrder();

    showOnWorkbench(samples.partDrawing);
    chooseTask(QStringLiteral("Plot-Versandauftrag..."));
    choose(workbench->CBPlotSendTo[1], QStringLiteral("Kunde Süd"));
    releaseAtCheck();
    workbench->CmPlotSendTo->click();
    written(QStringLiteral("Werkbank Plot-Versand"));

    // Each storage place of both pages: beside the drawing, in the page's folder, or both.
    for (const int place : {1, 2, 3})
        ASSERT_TRUE(QDir().mkpath(outputFolder(place)));
    for (const bool tiff : {false, true})
        for (const int place : {1, 2, 3})
            workbenchFileOrder(tiff, place, place == 1 ? samples.partDrawing : sample(QStringLiteral("Deckel.dft")));
    workbenchDispatchAndMail();
}

// The workbench's offline plot order of the demo's drawing.
void OrderRoadsTest::workbenchPlotOrder()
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

// The workbench's offline PDF or TIFF order of a drawing at a storage place.
void OrderRoadsTest::workbenchFileOrder(bool tiff, int place, const QString& drawing)
{
    const QString word = tiff ? QStringLiteral("TIFF") : QStringLiteral("PDF");
    showOnWorkbench(drawing);
    ui.expectBoxContaining(QStringLiteral("'Als %1 speichern' oder Offline %1-Auftrag").arg(word),
                           QStringLiteral("erstellen Sie einen Offline %1-Auftrag.").arg(word));
    chooseTask(QStringLiteral("Als %1 speichern...").arg(word));
    workbench->TxtFolderPDF_TIFF[tiff ? 1 : 0]->setText(outputFolder(place));
    // The box to tick first, so that both are never clear at once.
    QCheckBox* beside = workbench->ChSavePDF_TIFF[tiff ? 4 : 0];
    QCheckBox* inFolder = workbench->ChSavePDF_TIFF[tiff ? 5 : 1];
    (place == 2 ? inFolder : beside)->setChecked(true);
    (place == 2 ? beside : inFolder)->setChecked(place == 3);
    workbench->ChSavePDF_TIFF[tiff ? 6 : 2]->setChecked(true);
    if (tiff) {
        // The suite's TIFF writer is no printer (the README says so): the order goes to the laser.
        ASSERT_TRUE(workbench->CbPlotDaten[10]->setText(QStringLiteral("Laser")));
    }
    releaseAtCheck();
    (tiff ? workbench->CmCreateTIFF : workbench->CmCreatePDF)->click();
    written(QStringLiteral("Werkbank %1 Ort %2").arg(word).arg(place), tiff ? QStringList() : QStringList{QStringLiteral("pdf")},
            place == 1 ? QString() : outputFolder(place), place != 2);
    ASSERT_TRUE(roads::orderName(orders.back()).startsWith(QStringLiteral("%1%2KVP").arg(word).arg(place)))
        << orders.back().protocol.toStdString();
}

// The workbench's dispatch order of the weldment translated to STEP, and its mail of a part
// as stored.
void OrderRoadsTest::workbenchDispatchAndMail()
{
    showOnWorkbench(samples.weldment);
    chooseTask(QStringLiteral("Versandauftrag..."));
    choose(workbench->CBPlotSendTo[0], QStringLiteral("Lieferant Nord"));
    choose(workbench->CBSendType, QStringLiteral("STEP/E-Mail"));
    releaseAtCheck();
    workbench->CmSendOrder->click();
    written(QStringLiteral("Werkbank Versand"));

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
frmReportBOM& OrderRoadsTest::openReport()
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

// The report window's orders of the drawings: plot, PDF, TIFF, translation and
// plot-dispatch, then its dispatch and copy orders.
void OrderRoadsTest::reportOrders()
{
    frmReportBOM& report = openReport();
    const auto pick = [&report](int entry) {
        report.ToolbarReportBOM->clickArrow(frmReportBOM::SelectTask);
        report.LblSelectDraw[size_t(entry)]->click();
    };
    struct Offline {
        int entry;
        int button;
        const char* road;
        const char* output;  // the extension of the files it makes; none for plots
    };
    for (const Offline& order : {Offline{2, 0, "Stückliste Plot", nullptr}, Offline{3, 1, "Stückliste PDF", "pdf"},
                                 Offline{4, 1, "Stückliste TIFF", "tif"}, Offline{5, 1, "Stückliste Export", "igs"}})
        reportDrawingOrder(report, order.entry, order.button, QString::fromUtf8(order.road),
                           order.output ? QStringList{QString::fromLatin1(order.output)} : QStringList());
    pick(6);
    choose(report.CBPlotSendTo[1], QStringLiteral("Kunde Süd"));
    releaseAtCheck();
    report.CmPlotauftrag[2]->click();
    written(QStringLiteral("Stückliste Plot-Versand"));

    pick(7);
    choose(report.CBPlotSendTo[0], QStringLiteral("Lieferant Nord"));
    // A send type the recipient's list does not offer, typed and taken as the user leaves the
    // box with the click on the order's button.
    ASSERT_TRUE(testing_combo::shown(*report.CBSendType));
    testing_combo::clickOn(*report.CBSendType->lineEdit());
    report.CBSendType->lineEdit()->clear();
    ASSERT_TRUE(testing_combo::type(QStringLiteral("Solid Edge/E-Mail")));
    releaseAtCheck();
    testing_combo::clickOn(*report.CmSendOrder[0]);
    written(QStringLiteral("Stückliste Versand"));
    releaseAtCheck();
    report.CmSendOrder[1]->click();
    written(QStringLiteral("Stückliste Kopie"));
    report.close();
}

// The report window's offline order of its drawings from the task menu's entry, written by
// the button of its pane.
void OrderRoadsTest::reportDrawingOrder(frmReportBOM& report, int entry, int button, const QString& road,
                                        const QStringList& outputs)
{
    report.ToolbarReportBOM->clickArrow(frmReportBOM::SelectTask);
    report.LblSelectDraw[size_t(entry)]->click();
    releaseAtCheck();
    report.CmPlotauftrag[size_t(button)]->click();
    written(road, outputs);
}

// The list toolbar's button of that caption.
void OrderRoadsTest::pressListButton(const QString& caption)
{
    ui::ToolBar& bar = *browser->TlbPlotauftrag;
    bar.click(bar.indexOf(caption));
}

// The plot list's orders of every demo drawing: plot, PDF, TIFF, translation and
// plot-dispatch, then the dispatch order and the direct mail.
void OrderRoadsTest::plotListOrders()
{
    openPlotList();
    struct Offline {
        int task;
        const char* question;  // the kind switch's question; none for the list's own kind
        const char* road;
        const char* output;    // the extension of the files it makes; none for plots
    };
    for (const Offline& order : {Offline{0, nullptr, "Suchprogramm Plot", nullptr},
                                 Offline{1, "Wechsel zu Offline - PDF-Auftrag", "Suchprogramm PDF", "pdf"},
                                 Offline{2, "Wechsel zu Offline - TIFF-Auftrag", "Suchprogramm TIFF", "tif"},
                                 Offline{3, nullptr, "Suchprogramm Export", "igs"}})
        plotListOrder(order.task, order.question, QString::fromUtf8(order.road),
                      order.output ? QStringList{QString::fromLatin1(order.output)} : QStringList());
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
    written(QStringLiteral("Suchprogramm Versand"));

    // A translation of one drawing lies beside it already: the next order keeps it.
    const QString kept = sample(QStringLiteral("Deckel.dxf"));
    QFile translation(kept);
    ASSERT_TRUE(translation.open(QIODevice::WriteOnly) && translation.write("DXF vorhanden\n") > 0);
    translation.close();
    choose(panel->CBSendType, QStringLiteral("DXF/E-Mail"));
    ui.queueAnswer(ui::Answer::No);
    releaseAtCheck();
    browser->CmSendOrder->click();
    written(QStringLiteral("Suchprogramm Versand mit behaltener Übersetzung"));
    ASSERT_FALSE(ui.boxes().isEmpty());
    EXPECT_TRUE(ui.boxes().last().text.startsWith(kept)) << ui.boxes().last().text.toStdString();
    const roads::Protocol keeping = roads::readProtocol(orders.back());
    EXPECT_TRUE(std::any_of(keeping.documents.begin(), keeping.documents.end(), [&](const orders::DocumentLine& line) {
        return line.path == sample(QStringLiteral("Deckel.dft")) && line.translation == u"dxf";
    })) << keeping.text.toStdString();

    panel->LblPlotTaskClick(5);
    choose(panel->CBPlotSendTo[0], QStringLiteral("Lieferant Nord"));
    choose(panel->CBSendType, QStringLiteral("Solid Edge mit Modell/E-Mail"));
    releaseAtCheck();
    ui.expectBoxContaining(QStringLiteral("Protokoll zum e-Mail"),
                           QStringLiteral("wurde mit dem Status 'Erledigt' gespeichert unter:"));
    browser->CmSendOrder->click();  // "E-Mail erstellen"
    written(QStringLiteral("Suchprogramm E-Mail"));
    browser->ToolbarSEDok3->click(4);  // the drawing list closes
}

// The plot list of every demo drawing, as the browser's drawing tab opens it, all taken over.
void OrderRoadsTest::openPlotList()
{
    browser->SSTabDGDoku->setCurrentIndex(3);
    browser->ToolbarSEDok3->click(4);  // "Auftragsliste": the list and its task menu
    panel->LblPlotTaskClick(0);
    ui.expectBoxContaining(QStringLiteral("Versandauftrag"), QStringLiteral("Möchten Sie ALLE Daten übernehmen?"),
                           ui::Answer::Yes);
    pressListButton(QStringLiteral("Übernehmen"));
}

// The plot list's offline order of the task, after the kind switch's question when there is one.
void OrderRoadsTest::plotListOrder(int task, const char* question, const QString& road, const QStringList& outputs)
{
    if (question)
        ui.expectBoxContaining(QString::fromUtf8(question), QStringLiteral("Möchten Sie fortfahren?"), ui::Answer::Yes);
    panel->LblPlotTaskClick(task);
    releaseAtCheck();
    browser->CmPlotAuftrag[0]->click();
    written(road, outputs);
}

// The model list of every demo assembly: its extracts as spreadsheets, then its translation.
void OrderRoadsTest::modelListOrders()
{
    browser->SSTabDGDoku->setCurrentIndex(2);
    browser->ToolbarSEDok4->click(4);
    panel->LblModellTaskClick(5);
    ui.expectBoxContaining(QStringLiteral("Versandauftrag"), QStringLiteral("Möchten Sie ALLE Daten übernehmen?"),
                           ui::Answer::Yes);
    pressListButton(QStringLiteral("Übernehmen"));
    browser->OpTabellenBOM[0]->click();
    releaseAtCheck();
    browser->CmPlotAuftrag[2]->click();
    written(QStringLiteral("Suchprogramm Stückliste"), {QStringLiteral("xlsx")});
    panel->LblModellTaskClick(0);
    releaseAtCheck();
    browser->CmPlotAuftrag[0]->click();
    written(QStringLiteral("Suchprogramm Export Modelle"), {QStringLiteral("x_t")});
    browser->ToolbarSEDok4->click(4);
}
