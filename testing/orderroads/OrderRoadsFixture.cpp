/*
 * Prepares a demo database and an emptied order directory for each test, then drives the programs
 * over the orders the writers put into `orders`. Faults are applied first, runExecutor works in a
 * separate process, and openQuandor builds the window that copyZipAndFinish needs for each
 * dispatch order. The manager methods then read the same database through one shared connection.
 * leftInOrderDirectory gives a meaningful answer only after archiveEveryOrder, since it skips the
 * archive and lists what remains beside it.
 */
#include "testing/orderroads/OrderRoadsFixture.h"

#include "brenvik/mainwindow/MDIBrenvik.h"
#include "common/ordermanager/OrderOverview.h"
#include "common/settings/OrderDirectoryMark.h"
#include "platform/cad/Installation.h"
#include "platform/cad/Session.h"
#include "platform/db/Recordset.h"
#include "platform/os/Identity.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ToolBar.h"
#include "quandor/shell/frmKVinout.h"
#include "testing/core/ExecutorProcess.h"
#include "tormida/app/FinderWindows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <algorithm>

namespace order_roads_fixture {

// The bound of a helper program's run: generous, since a loaded machine is slow.
constexpr int kProgramWaitMs = 120000;
// The computer Quandor runs on; the writers run on this one, as the system names it.
const QString kServer = QStringLiteral("PC-QUANDOR");

}  // namespace order_roads_fixture

// Constructor and destructor are defined here because the header only forward-declares the window
// classes held in unique_ptr members; destroying those needs the complete types included above.
OrderRoadsTest::OrderRoadsTest() = default;
OrderRoadsTest::~OrderRoadsTest() = default;

void OrderRoadsTest::SetUp()
{
    using namespace order_roads_fixture;
    KelvanaTest::SetUp();
    // The samples come before the database tool, which is given their folder as an argument.
    samples = cad::writeSampleDocuments(rootPath(QStringLiteral("Beispiele")), 0);
    database = rootPath(QStringLiteral("Demo/Kelvana-Demo.kvdb"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(database).absolutePath()));
    QProcess tool;
    tool.start(QStringLiteral(KELVANA_DB_TOOL), {QStringLiteral("demo"), database, samples.folder});
    // Also false when the tool could not be started, so the exit code below is read only from a
    // run that ended in time.
    ASSERT_TRUE(tool.waitForFinished(kProgramWaitMs));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    // The demo's sample orders are not the writers' own: the office starts with none, in
    // the order directory the tool marked.
    orderDirectory = QFileInfo(database).absolutePath() + QStringLiteral("/Auftraege");
    const QDir orders(orderDirectory);
    // Hidden and system entries are listed too, so nothing of the demo's orders survives unseen.
    // NoDotAndDotDot is essential: without it the recursive removal would reach the directory
    // itself and its parent, which holds the database.
    for (const QFileInfo& entry : orders.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.fileName() != QString::fromUtf16(settings::kOrderDirectoryMarkName)) {
            ASSERT_TRUE(entry.isDir() ? QDir(entry.filePath()).removeRecursively() : QFile::remove(entry.filePath()));
        }
    }
    ASSERT_TRUE(writePathFile(database));
    if (!demoPrinters)
        assignPrinters();
    cad::ensureInstallation();
    // The desktop's mail program takes every mail.
    qputenv("KELVANA_MAIL_PROGRAM", "true");
    runtime::Clock::set(QDateTime(QDate(2026, 4, 20), QTime(8, 0, 0)));
}

void OrderRoadsTest::TearDown()
{
    // Holds and windows go before the base class tears down, since the windows were built on state
    // that points at its `ui`.
    releaseHolds();
    quandorWindow.reset();
    finder.reset();
    brenvikWindow.reset();
    qunsetenv("KELVANA_MAIL_PROGRAM");
    runtime::Clock::reset();
    KelvanaTest::TearDown();
}

// The office's one printer "Laser" for every DIN sheet, in colour and black, in place of
// the demo's assignment.
void OrderRoadsTest::assignPrinters()
{
    // The old rows are deleted first, so each sheet and colour pair ends with exactly one printer
    // row.
    db::Connection connection = db::Connection::open(database);
    connection.execute(QStringLiteral("DELETE FROM Ini WHERE Feld1 = '!KV_Ini' AND Feld2 = 'Plot' AND Feld3 = 'Printer'"));
    // Ten slots make five sheets in two colour modes: slot 3 gives "A3/Color", slot 7 gives 7 % 5
    // = 2 and so "A2/Mono".
    for (int slot = 0; slot < 10; ++slot)
        connection.execute(QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) "
                                          "VALUES ('!KV_Ini', 'Plot', 'Printer', ?, 'Laser')"),
                           {QStringLiteral("A%1/%2").arg(slot % 5).arg(slot < 5 ? QStringLiteral("Color")
                                                                                : QStringLiteral("Mono"))});
}

// Changes the files on disk, so it must run after the orders are written and before Quandor works
// on them. A failed assertion leaves the remaining faults unapplied.
void OrderRoadsTest::applyFaults(const roads::Faults& faults)
{
    for (auto fault = faults.byDocument.begin(); fault != faults.byDocument.end(); ++fault) {
        const QString& path = fault.key();
        switch (fault.value()) {
        case roads::Fault::Missing:
            ASSERT_TRUE(QFile::remove(path)) << path.toStdString();
            break;
        case roads::Fault::Renamed:
            // The last four characters are taken as the dot and extension: "Getriebe.dft" becomes
            // "Getriebe_umbenannt.dft". A path with a longer or shorter extension would be split
            // in the wrong place.
            ASSERT_TRUE(QFile::rename(path, path.chopped(4) + QStringLiteral("_umbenannt") + path.right(4)));
            break;
        case roads::Fault::Held:
            // The lock lasts as long as its entry in `holds`, so it outlives this method and ends
            // with releaseHolds.
            holds.push_back(cad::LockedFile::open(path, cad::LockedFile::Access::Write, QStringLiteral("Andere")));
            break;
        case roads::Fault::None:
            break;
        }
    }
}

QString OrderRoadsTest::runExecutor()
{
    using namespace order_roads_fixture;
    const QString log = rootPath(QStringLiteral("quandor.log"));
    ExecutorProcess executor(QStringLiteral(KELVANA_ROAD_EXECUTOR), root(), kServer, QStringLiteral("run"), log, QString());
    // The log is read only once the process has ended. EXPECT is used because a gtest ASSERT
    // cannot return from a function with a result; an unreadable log yields an empty string.
    EXPECT_EQ(executor.waitForEnd(), 0);
    QFile file(log);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void OrderRoadsTest::openQuandor()
{
    ui.setProgramName(QStringLiteral("Quandor"));
    // The state is filled before the window is constructed from it.
    quandor.ui = &ui;
    quandor.automation = &factory;
    quandor.solidEdge = &quandorCad;
    quandor.mailClient = &quandorMail;
    quandor.computerName = [] { return order_roads_fixture::kServer; };
    quandorCad.setRunning(std::make_shared<cad::Session>());
    quandorWindow = std::make_unique<frmKVinout>(quandor);
    quandorWindow->load();
    ASSERT_TRUE(quandor.DatabaseOpen);
    quandorWindow->TabMain->setCurrentIndex(4);
}

// The order chosen in Quandor's order overview as a click in its grid chooses it.
bool OrderRoadsTest::chooseOrder(const QString& name)
{
    // Moves the window's own recordset, so on a match its current row is the chosen order. Without
    // a match it ends at eof and nothing is clicked.
    db::Recordset& rs = *quandorWindow->rsOrders;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs[QStringLiteral("OrderName")].text() == name) {
            QTableView& grid = *quandorWindow->DGOrders;
            // absolutePosition counts from 1 and model rows from 0, so the third order is clicked
            // at row 2.
            Q_EMIT grid.clicked(grid.model()->index(rs.absolutePosition() - 1, 1));
            return true;
        }
    return false;
}

QString OrderRoadsTest::copyZipAndFinish(const roads::WrittenOrder& order, const roads::Faults& faults)
{
    const QString name = roads::orderName(order);
    EXPECT_TRUE(chooseOrder(name)) << name.toStdString();
    const QString extension = roads::translationExtension(order);
    // The expected questions are registered before the copy button is pressed, because click()
    // returns only after its handlers have run. A document that reaches the folder raises a
    // question only if the order translates, the line names no kept translation, and a file with
    // the same base name and the target extension already lies beside it.
    for (const orders::DocumentLine& document : roads::readProtocol(order).documents) {
        const QFileInfo source(document.path);
        if (!roads::reachesOrderFolder(order, document, faults))
            ui.expectBoxContaining(QStringLiteral("Kopieren Dokumente in neues Verzeichnis"),
                                   extension.isEmpty()
                                       ? QStringLiteral("Das Dokument ") + source.fileName()
                                             + QStringLiteral(" konnte nicht kopiert werden!")
                                       : QStringLiteral("Dokument konnte nicht geöffnet werden!"),
                                   ui::Answer::Yes);
        else if (!extension.isEmpty() && document.translation.isEmpty()
                 && QFileInfo::exists(source.absolutePath() + QLatin1Char('/') + source.completeBaseName()
                                      + QLatin1Char('.') + extension))
            ui.expectBoxContaining(QStringLiteral("Übersetzen der Datei ") + source.fileName(),
                                   QStringLiteral("Soll das Dokument vor dem Versand neu übersetzt werden?"),
                                   ui::Answer::Yes);
    }
    quandorWindow->SSTabCopySend->setCurrentIndex(0);
    quandorWindow->CmCreateSendTo->click();
    quandorWindow->SSTabCopySend->setCurrentIndex(1);
    quandorWindow->ChPassword->setChecked(true);
    quandorWindow->TxtNumberPassword->setText(QStringLiteral("12"));
    quandorWindow->CmPasswort->click();
    // Read after the button has filled the field and returned, so the caller can open the zip with
    // it.
    const QString password = quandorWindow->TxtPassword->text();
    quandorWindow->CmMakeZip->click();
    ui.expectBoxContaining(QStringLiteral("Ändern Auftragsstatus"), QStringLiteral("Verzeichnis angelegt"),
                           ui::Answer::Yes);
    // Later than the second half of a double click on the status button.
    runtime::Clock::advance(QApplication::doubleClickInterval() + 1000);
    quandorWindow->tbrStatusOrder->click(2);
    // Fails when a predicted question was never asked, so the predictions above are checked as
    // well as answered.
    EXPECT_TRUE(ui.unusedAnswers().isEmpty()) << name.toStdString() << ": "
                                              << ui.unusedAnswers().join(u'\n').toStdString();
    return password;
}

std::unique_ptr<ordermanager::OrderManager> OrderRoadsTest::doneView(orders::Program program, ManagerView& view)
{
    if (!managerConnection.isOpen())
        managerConnection = db::Connection::open(database);
    // Replaces the context the previous manager was given, so that manager must be gone before the
    // next call; managersShow ends each one within its loop pass. The view must likewise outlive
    // the manager.
    managerContext = std::make_unique<orders::OrderContext>(
        orders::OrderContext{ui, nullptr, &managerConnection, program, os::computerName(), os::loginName(),
                             orderDirectory, rootPath(QStringLiteral("Offline_Versand"))});
    auto manager = std::make_unique<ordermanager::OrderManager>(*managerContext, managerLists, view);
    EXPECT_TRUE(manager->OpenOrders());
    // Setting the field only changes what the view reports; the click handler makes the manager
    // act on it.
    view.openView = false;
    manager->OptOrderStatus_Click();
    return manager;
}

QMap<orders::Program, QMap<QString, QString>> OrderRoadsTest::managersShow()
{
    // Keyed by program, then order name; if a name were listed twice, the later row's status would
    // stay.
    QMap<orders::Program, QMap<QString, QString>> shown;
    for (const orders::Program program : {orders::Program::Brenvik, orders::Program::Tormida}) {
        ManagerView view;
        const std::unique_ptr<ordermanager::OrderManager> manager = doneView(program, view);
        db::Recordset& rs = *manager->rsOrders();
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            shown[program][rs[QString::fromLatin1(ordermanager::kOrderName)].text()] =
                rs[QString::fromLatin1(ordermanager::kOrderStatus)].text();
    }
    return shown;
}

QStringList OrderRoadsTest::archiveEveryOrder()
{
    ManagerView view;
    const std::unique_ptr<ordermanager::OrderManager> manager = doneView(orders::Program::Brenvik, view);
    // Queued before the button, whose handler asks for confirmation while it runs.
    ui.queueAnswer(ui::Answer::Ok);
    manager->TlbOrders_ButtonClick(QStringLiteral("Alle archiv."));
    QStringList archived;
    // Searches all levels of the archive but returns bare file names, so callers compare without
    // knowing the subfolder.
    QDirIterator it(orderDirectory + QStringLiteral("/Auftragsarchiv"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        archived << QFileInfo(it.next()).fileName();
    return archived;
}

QStringList OrderRoadsTest::leftInOrderDirectory() const
{
    QStringList left;
    // Only files are listed, so empty folders left behind do not count.
    QDirIterator it(orderDirectory, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(orderDirectory).relativeFilePath(path);
        // The mark is compared with the whole relative path and so is skipped only at the top
        // level, while the "Part.txt" ending is skipped at any depth.
        if (relative.startsWith(QLatin1String("Auftragsarchiv/")) || relative.endsWith(QLatin1String("Part.txt"))
            || relative == QString::fromUtf16(settings::kOrderDirectoryMarkName))
            continue;
        // Only unmanaged orders are excused; a managed order's protocol still lying here is
        // reported. Paths are compared as text, so both must be spelled alike.
        if (std::any_of(orders.begin(), orders.end(), [&](const roads::WrittenOrder& order) {
                return !roads::isManaged(order) && order.protocol == path;
            }))
            continue;
        left << relative;
    }
    return left;
}

QStringList OrderRoadsTest::samplesFolderFiles() const
{
    // Full paths in no particular order; the test takes one list before the run and one after, and
    // the difference is the output.
    QStringList files;
    QDirIterator it(samples.folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

QString OrderRoadsTest::userFolder() const
{
    // Built from the same computer and login names that doneView puts into the managers' context,
    // not from the server name Quandor is given.
    return orderDirectory + QLatin1Char('/') + os::computerName() + QLatin1Char('/') + os::loginName();
}
