#pragma once
// The fixture of the road test: the demo database with the office's printer, each program
// started as its main starts it, every writer's orders written through its own windows,
// Quandor's unattended loop run in a process of its own and its copy run, zip and status
// change in its window, and both order managers over what they left.

#include "brenvik/startup/BrenvikState.h"
#include "common/ordermanager/OrderManager.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/cad/LockedFile.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/cad/SessionConnector.h"
#include "platform/db/Connection.h"
#include "platform/mail/RecordingMailClient.h"
#include "quandor/shell/QuandorState.h"
#include "testing/core/KelvanaTest.h"
#include "testing/orderroads/RoadOrders.h"
#include "tormida/startup/TormidaState.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class FormDozezazAZ;
class MDIBrenvik;
class QComboBox;
class frmKVinout;
class frmReportBOM;
namespace app { class FinderWindows; }
namespace browser { class FormDAZada; }
namespace plotlist { class OrderPanel; }

// The controls of an order manager's window as plain values: which kinds and view are chosen.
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
    OrderRoadsTest();
    ~OrderRoadsTest() override;
    void SetUp() override;
    void TearDown() override;

    // Every writer's orders, each program started and ended as its user does.
    void writeEveryOrder();
    // The plot orders of each writer of plot rows, as writeEveryOrder writes them: the
    // workbench's, the bill of materials' and the plot list's.
    void writePlotOrders();
    // Makes the documents of faults missing, renamed or held by another program.
    void applyFaults(const roads::Faults& faults);
    // Lets go of the documents another program held.
    void releaseHolds() { holds.clear(); }
    // Runs Quandor's unattended loop on the server until it waits for orders; its log.
    QString runExecutor();
    // Quandor started as its main starts it, on the server, with a CAD session for translations.
    void openQuandor();
    // Quandor's copy run of a dispatch or copy order (its questions about documents that are
    // gone or whose translation lies beside them answered Yes), its zip with a password, then
    // the order set done in the overview; the zip's password.
    QString copyZipAndFinish(const roads::WrittenOrder& order, const roads::Faults& faults);
    // A manager of program on the writers' computer, in its view of done orders.
    std::unique_ptr<ordermanager::OrderManager> doneView(orders::Program program, ManagerView& view);
    // The status each order manager shows for each order it lists, by program and order file name.
    QMap<orders::Program, QMap<QString, QString>> managersShow();
    // The creator's order manager archives every done order; the file names in the archive.
    QStringList archiveEveryOrder();
    // What the order directory holds outside its archive, but the finder's plot-list work
    // files and the protocols of the orders the managers do not list.
    QStringList leftInOrderDirectory() const;
    // The files below the sample documents' folder.
    QStringList samplesFolderFiles() const;
    // The user order folder of the writers.
    QString userFolder() const;
    // The sample document of that file name.
    QString sample(const QString& name) const { return samples.folder + QLatin1Char('/') + name; }
    // The folder of the workbench's PDF and TIFF pages for the orders of a storage place (2
    // and 3 put files there): one for each place, so that one place's output never stands in
    // for another's.
    QString outputFolder(int place) const { return sample(QStringLiteral("Ablage%1").arg(place)); }

    cad::SampleSet samples;
    QString database;
    QString orderDirectory;
    QList<roads::WrittenOrder> orders;
    // Set before SetUp to keep the demo's printer rows, which name the suite's PDF writer.
    bool demoPrinters = false;

private:
    void assignPrinters();
    void openBrenvik();
    void openTormida();
    void showOnWorkbench(const QString& path);
    void chooseTask(const QString& caption);
    void releaseAtCheck();
    static void choose(QComboBox* list, const QString& text);
    void written(const QString& road, const QStringList& outputs = {}, const QString& folder = {}, bool beside = true);
    void workbenchOrders();
    void workbenchPlotOrder();
    void workbenchFileOrder(bool tiff, int place, const QString& drawing);
    void workbenchDispatchAndMail();
    frmReportBOM& openReport();
    void reportOrders();
    void reportDrawingOrder(frmReportBOM& report, int entry, int button, const QString& road, const QStringList& outputs);
    void pressListButton(const QString& caption);
    void plotListOrders();
    void openPlotList();
    void plotListOrder(int task, const char* question, const QString& road, const QStringList& outputs);
    void modelListOrders();
    bool chooseOrder(const QString& name);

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
    std::vector<cad::LockedFile> holds;
    db::Connection managerConnection;
    std::unique_ptr<orders::OrderContext> managerContext;
    ordermanager::OrderLists managerLists;
};
