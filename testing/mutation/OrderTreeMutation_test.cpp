// Seeded random order trees of the shared order directory, hostile as other users may make
// them (links to ".", "..", to folders and files outside, dangling links, fifos, unreadable
// folders, names with control characters, files that turn into folders while they are
// read), run through the order lists, both order managers, Quandor's overview and walkers,
// releases of protocols and one offline step. The names the programs will write (the next
// second's protocol and released copy, the set-aside and claimed names of a released file,
// archive entries) are planted as dangling links, links outside and fifos, and protocols
// turn into links to outside while a box shows. Each tree must end in time, and nothing
// outside the order directory may change: a sentinel folder beside it is listed with its
// files' contents before and after, which also sees a file created there.

#include "common/ordermanager/OrderManagerFixture.h"
#include "common/orders/OrderClaims.h"
#include "common/orders/OrderFileLists.h"
#include "common/orders/OrderFiles.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/mail/RecordingMailClient.h"
#include "platform/os/OpenFolder.h"
#include "platform/os/SharedFolders.h"
#include "platform/runtime/Error.h"
#include "platform/ui/BeforeWindow.h"
#include "quandor/offline/OfflineRoutinesFixture.h"
#include "quandor/offline/OrderRowStep.h"
#include "quandor/offline/OrderStamping.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "quandor/orderoverview/OrderOverview.h"
#include "quandor/orderoverview/OrderStatusChange.h"
#include "quandor/send/CopyOrTranslate.h"
#include "quandor/send/OrderFolderWalkers.h"
#include "quandor/send/OrderMail.h"
#include "quandor/send/OrderZip.h"
#include "testing/database/RegisteredFile.h"
#include "testing/mutation/MutationRun.h"
#include "tormida/plotlist/PlotListFile.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include <sys/stat.h>

#include <unistd.h>

namespace ordermanager_test {
namespace {

// Answers every box as a user who agrees to everything would (never "Retry"); while the
// box shows, the files the tree named turn into links to outside. Like every ui it refuses
// a box while a lock is held.
class AgreeingUi : public ui::ScriptedUi {
public:
    std::function<void()> whileShown = [] {};

    ui::Answer message(const ui::Box& box) override
    {
        ui::windowAboutToShow("box", box.title, box.text);
        whileShown();
        switch (box.buttons) {
        case ui::Buttons::YesNo:
        case ui::Buttons::YesNoCancel:
            return ui::Answer::Yes;
        case ui::Buttons::RetryCancel:
            return ui::Answer::Cancel;
        case ui::Buttons::Ok:
        case ui::Buttons::OkCancel:
            break;
        }
        return ui::Answer::Ok;
    }
};

// One seeded tree below the order directory, with the sentinel beside it as target.
class TreeMaker {
public:
    TreeMaker(unsigned seed, QString orderDirectory, QString sentinel)
        : random_(seed), root_(std::move(orderDirectory)), sentinel_(std::move(sentinel))
    {
    }

    // The protocols released during the run, and the files that turn into links while a box shows.
    const QStringList& releasing() const { return releasing_; }
    const QStringList& swapping() const { return swapping_; }

    // Builds the tree; returns the paths that flip between file and folder while it is read.
    QStringList make()
    {
        QDir().mkpath(root_);
        const QStringList computers{QStringLiteral("R1"), pick({QStringLiteral("R2"), QStringLiteral("R\x01"), QStringLiteral("R\t2")})};
        const QStringList users{QStringLiteral("anna"), pick({QStringLiteral("bert"), QStringLiteral("an\nna"), QStringLiteral("x\r")})};
        for (const QString& computer : computers)
            for (const QString& user : users)
                makeUserFolder(computer + QLatin1Char('/') + user);
        makeArchive();
        for (int n = below(8) + 2; n > 0; --n)
            hostile(randomFolder());
        return flipping_;
    }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }
    QString pick(const QStringList& choices) { return choices[below(int(choices.size()))]; }
    QString at(const QString& relative) const { return root_ + QLatin1Char('/') + relative; }

    void file(const QString& relative, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(at(relative)).path());
        QFile out(at(relative));
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
    }

    QString stamp()
    {
        return QStringLiteral("07%1%2%3%4%5")
            .arg(below(12) + 1, 2, 10, QLatin1Char('0'))
            .arg(below(28) + 1, 2, 10, QLatin1Char('0'))
            .arg(below(24), 2, 10, QLatin1Char('0'))
            .arg(below(60), 2, 10, QLatin1Char('0'))
            .arg(below(60), 2, 10, QLatin1Char('0'));
    }

    // A header as the writers make it, sometimes with fields that try to leave their place.
    QByteArray header(const QString& owner, const QString& kind)
    {
        const QString fields = below(4) == 0 ? pick({QStringLiteral("../../sentinel"), QStringLiteral(".."), QString()}) : owner;
        const QString recipient = pick({QStringLiteral("Kunde"), QStringLiteral("..\\x"), QStringLiteral("../../sentinel"),
                                        QStringLiteral("R1, anna")});
        return os::toWindows1252(fields + QLatin1Char('/') + recipient + QLatin1Char('/') + kind + QLatin1Char('/')
                                 + pick({QStringLiteral("Inhaus"), QStringLiteral("Versand")}) + QLatin1Char('/')
                                 + pick({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("9"), QString()})).value()
               + "\r\n";
    }

    void makeUserFolder(const QString& owner)
    {
        for (int n = below(5) + 1; n > 0; --n) {
            const QString prefix = pick({QStringLiteral("PlotKVP"), QStringLiteral("VersandM"), QStringLiteral("KopieS"),
                                         QStringLiteral("E-MailE"), QStringLiteral("PDF1KVP"), QStringLiteral("VersandS")});
            const QString name = prefix + stamp();
            const bool offline = prefix.endsWith(QLatin1String("KVP"));
            const QString drawing = QStringLiteral("||") + sentinel_ + QStringLiteral("/Welle.dft\r\n");
            file(owner + QLatin1Char('/') + name + QStringLiteral(".txt"),
                 header(owner, offline ? QStringLiteral("KVP") : QStringLiteral("PDF")) + "Auftrag\r\n" + drawing.toUtf8());
            if (offline) {
                // Now and then a released file too long to read, which the reader sets aside.
                file(name + QStringLiteral(".kvp"), header(owner, QStringLiteral("KVP"))
                                                        + "||(2)|Acrobat PDFWriter |DIN A4 |In Farbe|300 |Hochformat|1 |2 |\r\n"
                                                        + drawing.toUtf8() + (below(4) == 0 ? QByteArray(70 * 1024, 'x') : QByteArray()));
                releasing_ << at(owner + QLatin1Char('/') + name + QStringLiteral(".txt"));
                for (int n = below(3); n > 0; --n)
                    plantUnderWrittenName(owner, name);
            }
            if (below(4) == 0)
                swapping_ << at(owner + QLatin1Char('/') + name + QStringLiteral(".txt"));
            if (below(2) == 0) {
                file(owner + QLatin1Char('/') + name + QStringLiteral("/a.stp"), "a");
                file(owner + QLatin1Char('/') + name + QStringLiteral("/unter/b.stp"), "b");
                if (below(3) == 0)
                    QFile::link(sentinel_, at(owner + QLatin1Char('/') + name + QStringLiteral("/unter/draussen")));
            } else if (below(2) == 0) {
                // The order folder is a link to a folder outside.
                QDir().mkpath(at(owner));
                QFile::link(sentinel_ + QStringLiteral("/tief"), at(owner + QLatin1Char('/') + name));
            }
            if (below(4) == 0)
                flipping_ << at(owner + QLatin1Char('/') + name + QStringLiteral(".txt"));
        }
        if (below(3) == 0)
            file(owner + QStringLiteral("/KVdrawingPart.txt"), "a|b|c\r\n");
    }

    void makeArchive()
    {
        const QString archive = pick({QStringLiteral("Auftragsarchiv"), QStringLiteral("AUFTRAGSARCHIV")});
        if (below(3) == 0) {
            QFile::link(sentinel_, at(archive));
            return;
        }
        file(archive + QStringLiteral("/0712/Kunde/KopieS071211100000.txt"), header(QStringLiteral("R1/anna"), QStringLiteral("PDF")));
    }

    // One of the names the programs will write for the order name of owner, taken by a
    // dangling link, a link to a file or folder outside, or a fifo.
    void plantUnderWrittenName(const QString& owner, const QString& name)
    {
        const QDateTime next =
            QDateTime::fromString(QStringLiteral("20") + name.right(12), QStringLiteral("yyyyMMddhhmmss")).addSecs(1);
        const QString nextName = name.left(name.size() - 12) + next.toString(QStringLiteral("yyMMddhhmmss"));
        const QString path = at(pick({owner + QLatin1Char('/') + nextName + QStringLiteral(".txt"), nextName + QStringLiteral(".kvp"),
                                      name + QStringLiteral(".kvp") + offline::kSetAsideSuffix,
                                      orders::ClaimedName(name + QStringLiteral(".kvp"), QString()),
                                      QStringLiteral("Auftragsarchiv/") + name.right(12).left(4) + QStringLiteral("/Kunde/") + name
                                          + QStringLiteral(".txt")}));
        QDir().mkpath(QFileInfo(path).path());
        if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
            plant(path, std::array{LinkOutside, LinkToFile, Dangling, Fifo}[below(4)]);
    }

    QString randomFolder()
    {
        return pick({QString(), QStringLiteral("R1"), QStringLiteral("R1/anna"), QStringLiteral("R1/anna/sub")});
    }

    void hostile(const QString& folder)
    {
        QDir().mkpath(at(folder));
        const QString base = folder.isEmpty() ? root_ : at(folder);
        const QString name = pick({QStringLiteral("a"), QStringLiteral("VersandM071205100000"), QStringLiteral("PlotKVP071203154512.kvp"),
                                   QStringLiteral("KopieS071207100000.txt"), QStringLiteral("b\x01\x7f"),
                                   QStringLiteral("Auftragsarchiv")});
        const QString path = base + QLatin1Char('/') + name;
        // One hostile entry a name: a later one must not act through an earlier link.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            return;
        plant(path, Hostile(below(8)));
    }

    enum Hostile { LinkToSelf, LinkUp, LinkOutside, LinkToFile, Dangling, Fifo, Unreadable, Flipping };

    // Puts the hostile entry kind at path.
    void plant(const QString& path, Hostile kind)
    {
        switch (kind) {
        case LinkToSelf:
            QFile::link(QStringLiteral("."), path);
            break;
        case LinkUp:
            QFile::link(QStringLiteral(".."), path);
            break;
        case LinkOutside:
            QFile::link(sentinel_, path);
            break;
        case LinkToFile:
            QFile::link(sentinel_ + QStringLiteral("/geheim.txt"), path);
            break;
        case Dangling:
            QFile::link(sentinel_ + QStringLiteral("/fehlt"), path);
            break;
        case Fifo:
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
            break;
        case Unreadable:
            QDir().mkpath(path + QStringLiteral("/innen"));
            QFile::setPermissions(path, QFileDevice::Permissions());
            break;
        case Flipping:
            flipping_ << path;
            break;
        }
    }

    std::mt19937 random_;
    const QString root_;
    const QString sentinel_;
    QStringList flipping_;
    QStringList releasing_;
    QStringList swapping_;
};

// Turns each file of paths that is still a regular file into a link to target.
void swapForLinks(const QStringList& paths, const QString& target)
{
    for (const QString& path : paths) {
        const QFileInfo info(path);
        if (info.isFile() && !info.isSymLink() && QFile::remove(path))
            QFile::link(target, path);
    }
}

// Turns each path from a file into a folder and back until stopped. The file is made only
// where nothing stands: a link that a box's swap puts there between the folder's removal
// and the file's creation is never written through.
class Flipper {
public:
    explicit Flipper(QStringList paths) : paths_(std::move(paths))
    {
        if (!paths_.isEmpty())
            thread_ = std::thread([this] { run(); });
    }
    ~Flipper()
    {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }

private:
    void run()
    {
        while (!stop_) {
            for (const QString& path : paths_) {
                if (QFileInfo(path).isDir()) {
                    QDir().rmdir(path);
                    QFile file(path);
                    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                        file.write("R1/anna/Kunde/KVP/Inhaus/0\r\n");
                } else {
                    QFile::remove(path);
                    QDir().mkdir(path);
                }
            }
            std::this_thread::yield();
        }
    }

    const QStringList paths_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

class OrderTreeMutationTest : public OrderManagerTest {
protected:
    // A folder a walk could not read while the tree changed under it: told, and the walk goes on.
    static inline const os::FolderFailure kTold = [](const QString&, int) {};

    void SetUp() override
    {
        OrderManagerTest::SetUp();
        sentinel = rootPath(QStringLiteral("sentinel"));
        for (const char* name : {"geheim.txt", "Welle.dft", "tief/innen.par", "tief/c.stp", "tief/p2.par",
                                 "tief/PlotKVP071203154512.txt",
                                 "Auftragsarchiv/0712/Kunde/KopieS071211100000.txt"}) {
            const QString path = sentinel + QLatin1Char('/') + QString::fromLatin1(name);
            QDir().mkpath(QFileInfo(path).path());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("R1/anna/Kunde/KVP/Inhaus/0\r\n") + name);
        }
    }

    // Names, kinds, modes and contents of everything in the sentinel folder, a line each, so
    // that a failure shows what changed.
    std::string sentinelState() const
    {
        QByteArray state;
        os::walkFolders(sentinel, {}, [&](const QString& folder, const os::FolderEntries& entries) {
            state += QDir(sentinel).relativeFilePath(folder).toUtf8() + '/' + entries.folders.join(u'|').toUtf8() + '\n';
            for (const QString& name : entries.files) {
                QFile file(QDir(folder).filePath(name));
                if (file.open(QIODevice::ReadOnly))
                    state += name.toUtf8() + ':' + QByteArray::number(int(file.permissions())) + ':' + file.readAll() + '\n';
            }
            return os::WalkOn::Descend;
        });
        return state.toStdString();
    }

    // Every program's walk over the tree once, with the releases of its offline protocols.
    void runThrough(AgreeingUi& agreeing, const QStringList& releasing)
    {
        for (const QString& protocol : releasing)
            orders::ReleaseOrderCopy(protocol, orderDirectory + QLatin1Char('/') + QFileInfo(protocol).completeBaseName()
                                                   + QStringLiteral(".kvp"));
        orders::OrderFileList list;
        qsizetype count = 0;
        orders::CollectOrderFiles(orderDirectory, list, count, kTold, true);
        orders::OrderContext listing{agreeing, nullptr, &connection, orders::Program::Brenvik, QStringLiteral("R1"),
                                     QStringLiteral("anna"), orderDirectory, rootPath(QStringLiteral("lokal"))};
        orders::OrderFileList own;
        orders::ListOrderFiles(listing, own);
        orders::SearchOrderArchive(agreeing, QStringLiteral("Suche"), QStringLiteral("KopieS071211100000.txt"), orderDirectory,
                                   orders::Program::Brenvik, nullptr);

        for (const orders::Program program : {orders::Program::Brenvik, orders::Program::Tormida}) {
            ordermanager::OrderLists managerLists;
            RecordingView managerView;
            orders::OrderContext context = listing;
            context.program = program;
            ordermanager::OrderManager manager(context, managerLists, managerView);
            manager.OpenOrders();
            for (const bool all : {true, false}) {
                managerView.ticked = {true, true, all};
                manager.ChPlotVersand_Click();
                for (const bool open : {true, false}) {
                    managerView.openView = open;
                    manager.OptOrderStatus_Click();
                    if (db::Recordset* rs = manager.rsOrders(); rs && rs->recordCount() > 0) {
                        rs->moveFirst();
                        manager.ShowOrderDetail(true);
                    }
                }
            }
            managerView.ticked = {true, true, false};
            manager.ChPlotVersand_Click();
            for (const bool open : {true, false}) {
                managerView.openView = open;
                manager.OptOrderStatus_Click();
                manager.TlbOrders_ButtonClick(open ? QStringLiteral("Zeile löschen") : QStringLiteral("Alle archiv."));
                manager.TlbOrders_ButtonClick(QStringLiteral("Alle löschen"));
            }
        }

        orders::OrderFileList protocols;
        qsizetype protocolCount = 0;
        orders::CollectOrderFiles(orderDirectory, protocols, protocolCount, kTold, false);
        for (const auto state : {orderoverview::OrderState::Open, orderoverview::OrderState::Done}) {
            const std::unique_ptr<db::Recordset> overview = orderoverview::newOrderOverview();
            orderoverview::fillOrderOverview(*overview, protocols, protocolCount, state, {});
        }
        for (const orders::OrderFileRow& row : protocols) {
            const QString folder = row.path.chopped(4);
            const os::OpenFolder opened = send::OpenOrderFolder(orderDirectory, folder);
            send::FilesInFolder(opened, kTold);
            send::MailAttachmentPaths slots;
            int counter = 0;
            QStringList leftOut;
            send::CollectMailAttachments(opened, slots, counter, leftOut, kTold);
            orderoverview::ChangeProtocolStatus({row.path, 0, true, folder, orderDirectory, QDateTime({2026, 1, 2}, {3, 4, 5})});
        }

        const std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
        offline::QueueReading reading{*queue};
        offline::ReadOfflineOrders(reading, orderDirectory);
        const QDateTime now({2026, 1, 2}, {3, 4, 5});
        offline::RemoveFailedOrders(*queue, orderDirectory, now, {});
        offline::CurrentOrder order;
        offline::OrderRowKind kind = offline::OrderRowKind::PlotOrPdf;
        if (!offline::TakeNextOrderRow(*queue, order, kind).isEmpty())
            offline::FinishOfflineOrder(*queue, order, orderDirectory, now, {});
    }

    QString sentinel;
};

TEST_F(OrderTreeMutationTest, HostileTreesEndInTimeAndLeaveEverythingOutsideAlone)
{
    using Clock = std::chrono::steady_clock;
    const mutation::RunLimits limits;
    const std::string before = sentinelState();
    mutation::RunResult result;
    const Clock::time_point end = Clock::now() + limits.budget;
    while (result.inputsTried < limits.maxInputs && Clock::now() < end) {
        os::walkFolders(orderDirectory, {}, [](const QString& folder, const os::FolderEntries&) {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            return os::WalkOn::Descend;
        });
        ASSERT_TRUE(os::removeUnder(orderDirectory, root()));
        TreeMaker maker(limits.seed + unsigned(result.inputsTried), orderDirectory, sentinel);
        const QStringList flipping = maker.make();
        AgreeingUi agreeing;
        agreeing.whileShown = [&maker, this] { swapForLinks(maker.swapping(), sentinel + QStringLiteral("/geheim.txt")); };
        const mutation::InputClock clock;
        {
            const Flipper flipper(flipping);
            runThrough(agreeing, maker.releasing());
        }
        clock.addTo(result);
        ++result.inputsTried;
        ASSERT_EQ(sentinelState(), before) << "tree " << result.inputsTried;
    }
    mutation::expectWithinLimits(QStringLiteral("order trees"), result, limits);
    std::printf("sentinel unchanged after %d trees\n", result.inputsTried);
}

// Seeded hostile entries under the names that offline rows write beside a drawing and into
// the PDF folder (numbered and fixed names, and the temporary names of earlier runs): links
// to the sentinel's files, dangling links into the sentinel, fifos and folders.
class OutputFolderMaker {
public:
    OutputFolderMaker(unsigned seed, QString sentinel) : random_(seed), sentinel_(std::move(sentinel)) {}

    void plant(const QString& folder, const QString& base)
    {
        QStringList names{base + QStringLiteral(".pdf"), base + QStringLiteral(".stp"),
                          base + QStringLiteral("@100DPI_1-Bit#01.tif")};
        for (int n = 1; n <= 3; ++n)
            names << base + QStringLiteral("@300DPI_Color#0%1.pdf").arg(n);
        for (const QString& name : QStringList(names))
            names << QStringLiteral("~tmp_") + name;
        for (const QString& name : names) {
            const QString path = folder + QLatin1Char('/') + name;
            switch (below(6)) {
            case 0:
                QFile::link(sentinel_ + QStringLiteral("/geheim.txt"), path);
                break;
            case 1:
                QFile::link(sentinel_ + QStringLiteral("/neu-") + name, path);
                break;
            case 2:
                ::mkfifo(QFile::encodeName(path).constData(), 0600);
                break;
            case 3:
                QDir().mkdir(path);
                break;
            default:
                break;  // left free
            }
        }
    }

private:
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    std::mt19937 random_;
    const QString sentinel_;
};

// Offline PDF rows at each storage place, a TIFF row and an export row over a drawing whose
// folder and PDF folder hold hostile entries under the names the rows write: every row ends
// in time, and nothing outside is written through a link.
TEST_F(OrderTreeMutationTest, HostileOutputFoldersEndInTimeAndLeaveEverythingOutsideAlone)
{
    using Clock = std::chrono::steady_clock;
    const mutation::RunLimits limits;
    const std::string before = sentinelState();
    const QString project = rootPath(QStringLiteral("Projekt"));
    mutation::RunResult result;
    const Clock::time_point end = Clock::now() + limits.budget;
    while (result.inputsTried < limits.maxInputs && Clock::now() < end) {
        ASSERT_TRUE(os::removeUnder(project, root()));
        ASSERT_TRUE(os::removeUnder(orderDirectory, root()));
        const cad::SampleSet samples = cad::writeSampleDocuments(project, 0);
        const QString pdfFolder = project + QStringLiteral("/PDF");
        QDir().mkpath(pdfFolder);
        QDir().mkpath(orderDirectory);
        const QFileInfo drawing(samples.partDrawing);
        OutputFolderMaker maker(limits.seed + unsigned(result.inputsTried), sentinel);
        maker.plant(drawing.absolutePath(), drawing.completeBaseName());
        maker.plant(pdfFolder, drawing.completeBaseName());

        const QString header = QStringLiteral("PC12/anna/Werkstatt/KVP/Inhaus/0\r\n");
        const QString document = QStringLiteral("||") + samples.partDrawing + QStringLiteral("\r\n");
        const QString folderLine = QStringLiteral("||") + pdfFolder + QStringLiteral("\r\n");
        const auto release = [&](const QString& name, const QString& body) {
            QFile file(orderDirectory + QLatin1Char('/') + name);
            if (file.open(QIODevice::WriteOnly))
                file.write(os::toWindows1252(header + body).value());
        };
        const QString numbered = QStringLiteral("||(2)|Acrobat PDFWriter |DIN A4 |In Farbe|300 |Hochformat|1 |2 |\r\n");
        const QString fixed = QStringLiteral("||(1)|Acrobat PDFWriter |DIN A4 |In Farbe|300 |Hochformat|1 |2 |\r\n");
        release(QStringLiteral("PDF1KVP261217120000.kvp"), numbered + document + fixed + document);
        release(QStringLiteral("PDF2KVP261217120001.kvp"), numbered + document + folderLine + fixed + document + folderLine);
        release(QStringLiteral("PDF3KVP261217120002.kvp"), numbered + document + folderLine);
        release(QStringLiteral("TIF_KVT261217120000.kvt"), QStringLiteral("||(2) |Punkte pro Zoll = 100 |4 |\r\n") + document);
        release(QStringLiteral("ExpoKVT261217120000.kvt"), QStringLiteral("||(2) |Export-Format = STEP |5 |\r\n") + document);

        AgreeingUi agreeing;
        const mutation::InputClock clock;
        {
            const std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
            offline::QueueReading reading{*queue};
            offline::ReadOfflineOrders(reading, orderDirectory);
            offline_test::RoutineSources routines(connection, agreeing, QStringLiteral("Acrobat PDFWriter"));
            offline::CurrentOrder order;
            offline::OrderRowRun run{*queue, order, routines.draft, orderDirectory, [] { return false; },
                                     [](const QString&) {}, {}};
            run.outputs = offline::StandardRowOutputs(routines.outputs, *queue);
            for (int rows = queue->recordCount(); rows > 0; --rows) {
                offline::OrderRowKind kind = offline::OrderRowKind::PlotOrPdf;
                const QString path = offline::TakeNextOrderRow(*queue, order, kind);
                if (path.isEmpty())
                    break;
                offline::ExecuteOrderRow(run, path, kind);
            }
        }
        clock.addTo(result);
        ++result.inputsTried;
        ASSERT_EQ(sentinelState(), before) << "folder " << result.inputsTried;
    }
    mutation::expectWithinLimits(QStringLiteral("output folders"), result, limits);
    std::printf("sentinel unchanged after %d output folders\n", result.inputsTried);
}

// The sending side: the names the finder's plot list and Quandor's copy, zip and mail
// pages will write or send stand as links to the sentinel (dangling or not), as fifos, or
// become links while a box shows; the order folder itself may be a link.
class SendingSideMutationTest : public OrderTreeMutationTest {
protected:
    // Answers as AgreeingUi, swapping the order folder's first file for a link to the
    // sentinel's secret whenever a box shows.
    class SwappingUi : public AgreeingUi {
    public:
        explicit SwappingUi(std::function<void()> swap) : swap_(std::move(swap)) {}
        ui::Answer message(const ui::Box& box) override
        {
            swap_();
            return AgreeingUi::message(box);
        }

    private:
        std::function<void()> swap_;
    };

    // A hostile entry under path, one of the planted kinds by choice.
    void plant(const QString& path, int choice)
    {
        switch (choice) {
        case 0:
            QFile::link(sentinel + QStringLiteral("/geheim.txt"), path);
            break;
        case 1:
            QFile::link(sentinel + QStringLiteral("/neu.txt"), path);
            break;
        case 2:
            ::mkfifo(QFile::encodeName(path).constData(), 0600);
            break;
        case 3:
            QFile::link(sentinel, path);
            break;
        default: {
            // Longer than the sentinel's files, so that a read through a swapped link would take all of one.
            QFile file(path);
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray("eigen").leftJustified(128, '.'));
        }
        }
    }

    // One seeded tree: the user's work files, one order with its protocol, archive and
    // folder, and the documents the copy run copies in.
    void makeTree(std::mt19937& random)
    {
        const auto below = [&random](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random); };
        QDir().mkpath(userFolder());
        for (const QString& name : {plotlist::kDrawingListFile, plotlist::kModelListFile})
            plant(userFolder() + QLatin1Char('/') + name, below(5));
        QFile protocol(orderFolder() + QStringLiteral(".txt"));
        if (protocol.open(QIODevice::WriteOnly))
            protocol.write("R1/anna/Kunde/STEP/Versand/0\r\n");
        protocol.close();
        plant(orderFolder() + QStringLiteral(".zip"), below(5));
        if (below(3) == 0) {
            QFile::link(sentinel + QStringLiteral("/tief"), orderFolder());
        } else {
            QDir().mkpath(orderFolder() + QStringLiteral("/A"));
            for (const char* name : {"a.stp", "b.stp", "A/c.stp", "p1.par", "A/p2.par"})
                plant(orderFolder() + QLatin1Char('/') + QString::fromLatin1(name), below(6));
        }
        for (const char* name : {"Proj/p1.par", "Proj/A/p2.par"}) {
            const QString path = rootPath(QStringLiteral("Konstr/") + QString::fromLatin1(name));
            QDir().mkpath(QFileInfo(path).path());
            QFile document(path);
            if (document.open(QIODevice::WriteOnly))
                document.write("teil");
        }
    }

    QString userFolder() const { return orderDirectory + QStringLiteral("/R1/anna"); }
    QString orderFolder() const { return userFolder() + QStringLiteral("/VersandS071205100000"); }

    // The finder's plot list and Quandor's walks, zip, mail and copy over the tree once.
    void sendThrough(mail::RecordingMailClient& client)
    {
        const os::OpenFolder work = os::OpenFolder::openUnder(orderDirectory, userFolder());
        const std::shared_ptr<db::Recordset> list = plotlist::newPlotList();
        for (const QString& name : {plotlist::kDrawingListFile, plotlist::kModelListFile}) {
            const os::FileBytes read = work.read(name, plotlist::kWorkFileBound);
            if (read.ok())
                plotlist::readPlotListLines(read.bytes, *list, true);
            work.append(name, "Welle|A|1|Welle.par|/cad/Welle.par\r\n");
            list->addNew();
            list->update();
            plotlist::writePlotListFile(work, name, *list, false, plotlist::workFileLines(read.bytes, false));
        }

        const os::OpenFolder order = send::OpenOrderFolder(orderDirectory, orderFolder());
        send::FilesInFolder(order, kTold);
        const auto swap = [this] {
            const QString first = orderFolder() + QStringLiteral("/a.stp");
            if (!QFileInfo(first).isSymLink() && QFile::remove(first))
                QFile::link(sentinel + QStringLiteral("/geheim.txt"), first);
        };
        // While libzip writes the planned files (stored, so that the sentinel's text would
        // show in the archive), a file and a folder of the order turn into links to outside.
        const auto swapFolder = [this] {
            const QString folder = orderFolder() + QStringLiteral("/A");
            if (QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink() && os::removeUnder(folder, orderDirectory))
                QFile::link(sentinel + QStringLiteral("/tief"), folder);
        };
        for (const bool keep : {true, false}) {
            const send::OrderZipPlan plan = send::PlanOrderZip(order, keep);
            const send::OrderZipRun run{orderDirectory, orderFolder() + QStringLiteral(".zip"), {}, 0, [&](double) {
                                            swap();
                                            swapFolder();
                                        },
                                        {}};
            try {
                send::WriteOrderZip(order, plan, run);
            } catch (const runtime::Error&) {
                // A changed file fails the archive.
            }
            const os::FileBytes archive = os::readRegularFile(run.archivePath, 1 << 20);
            EXPECT_FALSE(archive.bytes.contains("Inhaus/0")) << "keep " << keep << ": the archive holds the sentinel's file";
        }
        SwappingUi swapping(swap);
        for (const bool zip : {true, false}) {
            send::MailAttachmentPaths slots;
            send::OrderMailContext context{swapping, client};
            context.orderChosen = true;
            context.OrderName = QStringLiteral("VersandS071205100000");
            context.Orderfilename = orderFolder() + QStringLiteral(".txt");
            context.OrderSendTypeOn = QStringLiteral("Diskette");  // asks, and the box swaps a file
            context.shownAddress = QStringLiteral("kunde@example.com");
            context.shownFolder = context.OrderName;
            context.OrderDirectory = orderDirectory;
            context.OrderFolder = orderFolder();
            context.ChZipFile = zip;
            context.protocolAttached = true;
            context.CurrentAddress.EMail = QStringLiteral("kunde@example.com");
            send::ComposeOrderMail(context, slots);
        }

        send::CopyContext copy{swapping};
        copy.connection = &connection;
        copy.author = quint32(::geteuid());
        copy.OrderDirectory = orderDirectory;
        copy.OrderFolder = orderFolder();
        copy.OrderSendFormat = QStringLiteral("Solid Edge");
        copy.OrderMainAssembly = QStringLiteral("main.asm");
        copy.showMessage = [](const QString&) {};
        copy.showStatus = [](int, const QString&) {};
        copy.ShowErrorBox = [](const std::exception&) {};
        for (const char* name : {"Proj/p1.par", "Proj/A/p2.par"}) {
            const QString path = rootPath(QStringLiteral("Konstr/") + QString::fromLatin1(name));
            send::CopyOrTranslateDocument(copy, nullptr, QFileInfo(path).fileName(), path, rootPath(QStringLiteral("Konstr/Proj")));
        }
        send::FinishCopies(copy);
    }
};

TEST_F(SendingSideMutationTest, HostileWorkFilesAndOrderFoldersSendAndWriteNothingOfOutside)
{
    using Clock = std::chrono::steady_clock;
    const mutation::RunLimits limits{.seed = 82, .maxInputs = 300};
    const std::string before = sentinelState();
    // The copy run takes only what the database registers: the tree's documents are.
    for (const char* name : {"Proj/p1.par", "Proj/A/p2.par"})
        registerFile(connection, rootPath(QStringLiteral("Konstr/") + QString::fromLatin1(name)));
    mutation::RunResult result;
    const Clock::time_point end = Clock::now() + limits.budget;
    while (result.inputsTried < limits.maxInputs && Clock::now() < end) {
        ASSERT_TRUE(os::removeUnder(orderDirectory, root()));
        ASSERT_TRUE(os::removeUnder(rootPath(QStringLiteral("Konstr")), root()));
        std::mt19937 random(limits.seed + unsigned(result.inputsTried));
        makeTree(random);
        mail::RecordingMailClient client;
        client.signOn();
        const mutation::InputClock clock;
        sendThrough(client);
        clock.addTo(result);
        ++result.inputsTried;
        ASSERT_EQ(sentinelState(), before) << "tree " << result.inputsTried;
        for (const QList<QByteArray>& sent : client.attachedBytes())
            for (const QByteArray& bytes : sent)
                ASSERT_FALSE(bytes.contains("Inhaus/0")) << "tree " << result.inputsTried << " sent the sentinel's file";
    }
    mutation::expectWithinLimits(QStringLiteral("sending side"), result, limits);
    std::printf("sentinel unchanged and never sent after %d trees\n", result.inputsTried);
}

}  // namespace
}  // namespace ordermanager_test
