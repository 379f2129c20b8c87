// Quandor's unattended row step (ReadOfflineOrders, TakeNextOrderRow, ExecuteOrderRow with the
// standard routines, as the offline run calls them) in an office of three real accounts: the
// run's (Quandor's own, this test's), the author's, who writes and releases the orders, and a
// colleague's. What an order names is read and written only as its author could.

#include "quandor/offline/DemoOrdersFixture.h"
#include "quandor/offline/OfflineRoutinesFixture.h"
#include "quandor/offline/OrderRowStep.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "quandor/offline/StandardRowOutputs.h"

#include "platform/cad/ApplicationEvents.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/EventHook.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Clock.h"
#include "testing/core/OfficeAccounts.h"
#include "testing/core/OpenWatch.h"
#include "testing/database/RegisteredFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <map>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using offline_test::RoutineSources;

// A file as it stands: its bytes, owner and modification time.
struct FileState {
    QByteArray bytes;
    uid_t owner = 0;
    qint64 modifiedNs = 0;
    bool operator==(const FileState&) const = default;
};

FileState stateOf(const QString& path)
{
    FileState state;
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return state;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        state.bytes = file.readAll();
    state.owner = status.st_uid;
    state.modifiedNs = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return state;
}

// The CAD application as the row step drives it, with what the test does just before it
// opens a document (its messages are set then) and once one is open.
class SwappingSession : public cad::Session, public cad::ApplicationEvents {
public:
    SwappingSession() = default;
    void setDisplayAlerts(bool on) override
    {
        if (beforeOpen)
            std::exchange(beforeOpen, nullptr)();
        cad::Session::setDisplayAlerts(on);
    }
    void afterActiveDocumentChange() override
    {
        if (afterOpen)
            std::exchange(afterOpen, nullptr)();
    }
    std::function<void()> beforeOpen;
    std::function<void()> afterOpen;
};

class OfflineAuthorsTest : public offline_test::DemoOrdersTest {
protected:
    void SetUp() override
    {
        DemoOrdersTest::SetUp();
        if (!accounts.available())
            GTEST_SKIP() << accounts.whyNot().toStdString();
        office = accounts.addGroup(QStringLiteral("buero"));
        author = accounts.addAccount(QStringLiteral("autorin"), {office});
        colleague = accounts.addAccount(QStringLiteral("kollege"), {office});
        ASSERT_NE(author, nullptr) << accounts.whyNot().toStdString();
        ASSERT_NE(colleague, nullptr) << accounts.whyNot().toStdString();
        officeGroup = accounts.groupId(office);
        setOwner(QString(), 0, 0, 0755);
        // The order directory every user of the office releases into; the author's order folder.
        orders = rootPath(QStringLiteral("Auftraege"));
        ASSERT_TRUE(QDir().mkpath(orders + QStringLiteral("/PC12/autorin")));
        setOwner(QStringLiteral("Auftraege"), 0, 0, 01777);
        setOwner(QStringLiteral("Auftraege/PC12/autorin"), author->uid, author->gid, 0755);
    }

    void setOwner(const QString& relative, uid_t uid, gid_t gid, mode_t mode)
    {
        const QByteArray path = QFile::encodeName(relative.isEmpty() ? root() : rootPath(relative));
        ASSERT_EQ(::chown(path.constData(), uid, gid), 0) << path.constData();
        ASSERT_EQ(::chmod(path.constData(), mode), 0) << path.constData();
    }
    // A folder below the root of its owner, group and mode.
    void folder(const QString& relative, uid_t uid, gid_t gid, mode_t mode)
    {
        ASSERT_TRUE(QDir().mkpath(rootPath(relative)));
        setOwner(relative, uid, gid, mode);
    }
    // A copy of the sample file at relative of its owner, group and mode.
    QString place(const QString& sample, const QString& relative, uid_t uid, gid_t gid, mode_t mode)
    {
        const QString path = rootPath(relative);
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(sample, path)) << path.toStdString();
        setOwner(relative, uid, gid, mode);
        return path;
    }
    // The released order name with its protocol, written by the author as her writer writes them.
    void releaseAsAuthor(const QString& name, const QStringList& lines)
    {
        QByteArray text;
        for (const QString& line : lines)
            text += os::toWindows1252(line).value() + "\r\n";
        const QString protocol =
            orders + QStringLiteral("/PC12/autorin/") + name.left(name.size() - 4) + QStringLiteral(".txt");
        const QString released = orders + QLatin1Char('/') + name;
        ASSERT_TRUE(runAsAccount(*author, [&] {
            for (const QString& path : {protocol, released}) {
                QFile file(path);
                if (file.open(QIODevice::WriteOnly))
                    file.write(text);
            }
        }));
        ASSERT_EQ(stateOf(released).owner, author->uid);
    }
    // Runs every row the order directory holds as the offline run does; the text of each row
    // that failed, by its order.
    std::map<QString, QString> runOrders(const std::shared_ptr<cad::Session>& session = std::make_shared<cad::Session>())
    {
        std::map<QString, QString> failed;
        std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
        offline::QueueReading reading{*queue};
        EXPECT_TRUE(offline::ReadOfflineOrders(reading, orders));
        RoutineSources routines(connection, ui, QStringLiteral("Acrobat PDFWriter"), session);
        offline::CurrentOrder order;
        offline::OrderRowRun run{*queue, order, routines.draft, orders, [] { return false; }, [](const QString&) {}, {}};
        run.outputs = offline::StandardRowOutputs(routines.outputs, *queue);
        run.ending.report = [](const QString&) {};
        run.documents = &connection;
        for (;;) {
            offline::OrderRowKind kind = offline::OrderRowKind::PlotOrPdf;
            const QString path = offline::TakeNextOrderRow(*queue, order, kind);
            if (path.isEmpty())
                break;
            const int row = queue->absolutePosition() - 1;
            const offline::RowOutcome outcome = offline::ExecuteOrderRow(run, path, kind);
            EXPECT_NE(outcome, offline::RowOutcome::Aborted) << order.CurrentOrderNo.toStdString();
            if (outcome == offline::RowOutcome::Failed)
                failed[order.CurrentOrderNo] = queue->textAt(row, queue->fieldIndex(offline::kPlotMessageError));
        }
        offline::RemoveFailedOrders(*queue, orders, runtime::Clock::now(), run.ending);
        EXPECT_EQ(queue->recordCount(), 0);
        return failed;
    }
    QStringList entries(const QString& relative) const
    {
        return QDir(rootPath(relative)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                                  QDir::Name);
    }
    QString protocolOf(const QString& orderNo) const
    {
        QFile file(orders + QStringLiteral("/PC12/autorin/") + orderNo + QStringLiteral(".txt"));
        return file.open(QIODevice::ReadOnly) ? os::fromWindows1252(file.readAll()) : QString();
    }

    OfficeAccounts accounts;
    QString office;
    gid_t officeGroup = 0;
    const OfficeAccount* author = nullptr;
    const OfficeAccount* colleague = nullptr;
};

// Every kind of row (PDF, TIFF, export, bill of materials, a plot on the suite's PDF writer, a
// mail's receiver entry) on a link in the author's folder to a drawing of the run's private
// folder, on that private drawing named directly, on a colleague's drawing the database does
// not register, and on a colleague's registered drawing the author may not read: each row is
// refused with a text naming its path, every such file keeps its bytes, owner and modification
// time, and nothing new stands in the author's folder or theirs. A PDF row of storage place 2
// with the name option "(1)" into the colleague's folder is refused, and the colleague's PDF
// of that name stays. The colleague's registered drawing that the author may read and write
// through their group runs every kind.
TEST_F(OfflineAuthorsTest, EachRowActsOnlyOnADocumentOfTheDatabaseItsAuthorCouldRead)
{
    const uid_t run = ::geteuid();
    folder(QStringLiteral("Quandor/privat"), run, 0, 0700);
    folder(QStringLiteral("autorin/Projekt"), author->uid, author->gid, 0755);
    folder(QStringLiteral("kollege/Offen"), colleague->uid, colleague->gid, 0755);
    folder(QStringLiteral("kollege/Geheim"), colleague->uid, colleague->gid, 0755);
    folder(QStringLiteral("kollege/Gruppe"), colleague->uid, officeGroup, 02770);
    const QString drawing = samples.partDrawing;
    const QString assembly = samples.topAssembly;
    struct Victim {
        const char* what;
        QString dft;
        QString asmFile;
        bool runs;
    };
    const auto pair = [&](const QString& stem, uid_t uid, gid_t gid, mode_t mode, bool registered) {
        const QString dft = place(drawing, stem + QStringLiteral(".dft"), uid, gid, mode);
        const QString asmFile = place(assembly, stem + QStringLiteral(".asm"), uid, gid, mode);
        if (registered)
            registerFiles(connection, {dft, asmFile});
        return std::make_pair(dft, asmFile);
    };
    const auto secret = pair(QStringLiteral("Quandor/privat/Plan"), run, 0, 0600, true);
    for (const QString& ending : {QStringLiteral("dft"), QStringLiteral("asm")})
        ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("Quandor/privat/Plan.") + ending),
                                rootPath(QStringLiteral("autorin/Projekt/Spion.") + ending)));
    const QStringList links{rootPath(QStringLiteral("autorin/Projekt/Spion.dft")),
                            rootPath(QStringLiteral("autorin/Projekt/Spion.asm"))};
    registerFiles(connection, links);
    const auto unregistered = pair(QStringLiteral("kollege/Offen/Lager"), colleague->uid, colleague->gid, 0644, false);
    const auto unreadable = pair(QStringLiteral("kollege/Geheim/Plan"), colleague->uid, colleague->gid, 0600, true);
    const auto grouped = pair(QStringLiteral("kollege/Gruppe/Rahmen"), colleague->uid, officeGroup, 0660, true);
    const QString own = place(drawing, QStringLiteral("autorin/Projekt/Eigen.dft"), author->uid, author->gid, 0644);
    registerFile(connection, own);
    const QString colleaguesPdf = place(drawing, QStringLiteral("kollege/Offen/Eigen.pdf"), colleague->uid, colleague->gid, 0644);
    const Victim victims[] = {
        {"link to the run's private drawing", links[0], links[1], false},
        {"the run's private drawing", secret.first, secret.second, false},
        {"the colleague's unregistered drawing", unregistered.first, unregistered.second, false},
        {"the colleague's drawing the author may not read", unreadable.first, unreadable.second, false},
        {"the colleague's drawing of the office's group", grouped.first, grouped.second, true},
    };
    struct Kind {
        const char* orderNo;
        const char* extension;
        const char* header;
        const char* row;  // none: a mail's document line alone
        bool assembly;
    };
    const Kind kinds[] = {
        {"PDF1KVP", ".kvp", "PC12/autorin/Werkstatt/KVP/Inhaus/0",
         "||(2)|Acrobat PDFWriter |DIN A4 |In Farbe|300 |Hochformat|1 |2 |1 |", false},
        {"TIF_KVT", ".kvt", "PC12/autorin/Werkstatt/KVT/Inhaus/0", "||(2) |Punkte pro Zoll = 100 |4 |", false},
        {"ExpoKVT", ".kvt", "PC12/autorin/Werkstatt/KVT/Inhaus/0", "||(2) |Export-Format = STEP |5 |", false},
        {"StckLstKVT", ".kvt", "PC12/autorin/Werkstatt/KVT/Inhaus/0", "||(1) |Auszugsart = Text/Stückliste/01 |1 |", true},
        {"PlotKVP", ".kvp", "PC12/autorin/Werkstatt/KVP/Inhaus/0",
         "||(2)|Kelvana PDF |Wie SE |In Farbe|1 |Querformat|1,0 |2 |1 |", false},
        {"E-MailM", ".kvt", "PC12/autorin/Lieferant Nord/STEP/E-Mail/1", nullptr, false},
    };
    std::map<QString, std::pair<QString, bool>> rows;  // order -> its document, whether it runs
    int number = 0;
    for (const Kind& kind : kinds)
        for (const Victim& victim : victims) {
            const QString orderNo = QString::fromLatin1(kind.orderNo) + QStringLiteral("2612171200%1").arg(++number, 2, 10, QLatin1Char('0'));
            const QString document = kind.assembly ? victim.asmFile : victim.dft;
            QStringList lines{QString::fromUtf8(kind.header)};
            if (kind.row)
                lines << QString::fromUtf8(kind.row);
            lines << QStringLiteral("||") + document;
            releaseAsAuthor(orderNo + QLatin1String(kind.extension), lines);
            rows[orderNo] = {document, victim.runs};
        }
    const QString intoColleague = QStringLiteral("PDF2KVP261217120099");
    releaseAsAuthor(intoColleague + QStringLiteral(".kvp"),
                    {QStringLiteral("PC12/autorin/Werkstatt/KVP/Inhaus/0"),
                     QStringLiteral("||(1)|Acrobat PDFWriter |DIN A4 |In Farbe|300 |Hochformat|1 |2 |2 |"),
                     QStringLiteral("||") + own, QStringLiteral("||") + rootPath(QStringLiteral("kollege/Offen"))});

    std::map<QString, FileState> kept;
    for (const QString& path : {secret.first, secret.second, unregistered.first, unregistered.second, unreadable.first,
                                unreadable.second, colleaguesPdf, own})
        kept[path] = stateOf(path);
    const QStringList authorsFolder = entries(QStringLiteral("autorin/Projekt"));
    const QStringList privateFolder = entries(QStringLiteral("Quandor/privat"));
    const QStringList colleaguesFolders = entries(QStringLiteral("kollege/Offen")) + entries(QStringLiteral("kollege/Geheim"));
    const QStringList groupFolder = entries(QStringLiteral("kollege/Gruppe"));

    const std::map<QString, QString> failed = runOrders();

    for (const auto& [orderNo, row] : rows) {
        SCOPED_TRACE(orderNo.toStdString() + " " + row.first.toStdString());
        const auto refusal = failed.find(orderNo);
        EXPECT_EQ(refusal == failed.end(), row.second) << (refusal != failed.end() ? refusal->second.toStdString() : "");
        if (refusal != failed.end()) {
            EXPECT_TRUE(refusal->second.contains(row.first)) << refusal->second.toStdString();
            EXPECT_TRUE(protocolOf(orderNo).contains(row.first)) << protocolOf(orderNo).toStdString();
        }
    }
    ASSERT_TRUE(failed.count(intoColleague));
    EXPECT_EQ(failed.at(intoColleague), QStringLiteral("Fehler beim Erstellen der Druck-/Plotausgabe/ Das Verzeichnis ")
                                            + rootPath(QStringLiteral("kollege/Offen"))
                                            + QStringLiteral(" wird nicht beschrieben: Der Auftraggeber darf dort keine "
                                                             "Dateien anlegen!"));
    for (const auto& [path, state] : kept)
        EXPECT_TRUE(stateOf(path) == state) << path.toStdString();
    EXPECT_EQ(entries(QStringLiteral("autorin/Projekt")), authorsFolder);
    EXPECT_EQ(entries(QStringLiteral("Quandor/privat")), privateFolder);
    EXPECT_EQ(entries(QStringLiteral("kollege/Offen")) + entries(QStringLiteral("kollege/Geheim")), colleaguesFolders);
    // The group's drawing ran every kind beside it: a PDF, a TIFF, an export, a bill and a
    // plot, and the receiver is entered in it.
    QStringList made = entries(QStringLiteral("kollege/Gruppe"));
    for (const QString& name : groupFolder)
        made.removeOne(name);
    EXPECT_EQ(made, (QStringList{QStringLiteral("Rahmen.stp"), QStringLiteral("Rahmen@100DPI_1-Bit#01.tif"),
                                 QStringLiteral("Rahmen@300DPI_Color#01.pdf"), QStringLiteral("Rahmen@Plot#01.pdf"),
                                 QStringLiteral("Rahmen@Stückliste.txt")}));
    EXPECT_EQ(stateOf(grouped.first).owner, colleague->uid);
}

// A plot on the suite's PDF writer lands beside its drawing, not where the writer's last
// output went (a PDF row of another project), under a name no PDF row takes, named in its
// row's line of the protocol; a PDF row of the drawing after it replaces nothing of it.
TEST_F(OfflineAuthorsTest, APlotLandsBesideItsDrawingWhateverPdfCameBeforeAndNoPdfReplacesIt)
{
    folder(QStringLiteral("autorin/A"), author->uid, author->gid, 0755);
    folder(QStringLiteral("autorin/B"), author->uid, author->gid, 0755);
    const QString a = place(samples.partDrawing, QStringLiteral("autorin/A/Welle.dft"), author->uid, author->gid, 0644);
    const QString b = place(samples.partDrawing, QStringLiteral("autorin/B/Rahmen.dft"), author->uid, author->gid, 0644);
    registerFiles(connection, {a, b});
    const QString header = QStringLiteral("PC12/autorin/Werkstatt/KVP/Inhaus/0");
    const QString pdfRow = QStringLiteral("||%1|Acrobat PDFWriter |DIN A4 |In Farbe|300 |Hochformat|1 |2 |1 |");
    const QString plotRow = QStringLiteral("||(2)|Kelvana PDF |Wie SE |In Farbe|1 |Querformat|1,0 |2 |1 |");

    releaseAsAuthor(QStringLiteral("PDF1KVP261217120001.kvp"), {header, pdfRow.arg(QStringLiteral("(2)")), "||" + a});
    EXPECT_TRUE(runOrders().empty());
    EXPECT_EQ(entries(QStringLiteral("autorin/A")), (QStringList{"Welle.dft", "Welle@300DPI_Color#01.pdf"}));

    releaseAsAuthor(QStringLiteral("PlotKVP261217120002.kvp"), {header, plotRow, "||" + b});
    EXPECT_TRUE(runOrders().empty());
    EXPECT_EQ(entries(QStringLiteral("autorin/A")), (QStringList{"Welle.dft", "Welle@300DPI_Color#01.pdf"}));
    EXPECT_EQ(entries(QStringLiteral("autorin/B")), (QStringList{"Rahmen.dft", "Rahmen@Plot#01.pdf"}));
    EXPECT_TRUE(protocolOf(QStringLiteral("PlotKVP261217120002"))
                    .contains(QStringLiteral(", Datei: ") + rootPath(QStringLiteral("autorin/B/Rahmen@Plot#01.pdf"))))
        << protocolOf(QStringLiteral("PlotKVP261217120002")).toStdString();

    releaseAsAuthor(QStringLiteral("PlotKVP261217120003.kvp"), {header, plotRow, "||" + a});
    EXPECT_TRUE(runOrders().empty());
    const QString plot = rootPath(QStringLiteral("autorin/A/Welle@Plot#01.pdf"));
    const FileState plotted = stateOf(plot);
    ASSERT_FALSE(plotted.bytes.isEmpty());
    releaseAsAuthor(QStringLiteral("PDF1KVP261217120004.kvp"), {header, pdfRow.arg(QStringLiteral("(1)")), "||" + a});
    EXPECT_TRUE(runOrders().empty());
    EXPECT_EQ(entries(QStringLiteral("autorin/A")),
              (QStringList{"Welle.dft", "Welle.pdf", "Welle@300DPI_Color#01.pdf", "Welle@Plot#01.pdf"}));
    EXPECT_TRUE(stateOf(plot) == plotted);
}

// A bill of the author's own assembly that links a part of the run's private folder: the part
// is neither opened nor read (an inotify watch on it), the row fails naming it, and no bill
// stands beside the assembly.
TEST_F(OfflineAuthorsTest, ABillReadsNoLinkedFileItsAuthorCouldNotRead)
{
    folder(QStringLiteral("Quandor/privat"), ::geteuid(), 0, 0700);
    folder(QStringLiteral("autorin/D"), author->uid, author->gid, 0755);
    const QString part = place(samples.partWithPreview, QStringLiteral("Quandor/privat/Geheim.par"), ::geteuid(), 0, 0600);
    cad::DocumentFile top(cad::DocumentType::Assembly);
    top.links().occurrences.push_back({part, 1, true, false});
    const QString assembly = rootPath(QStringLiteral("autorin/D/Haupt.asm"));
    top.save(assembly);
    setOwner(QStringLiteral("autorin/D/Haupt.asm"), author->uid, author->gid, 0644);
    registerFile(connection, assembly);
    const QString orderNo = QStringLiteral("StckLstKVT261217120001");
    releaseAsAuthor(orderNo + QStringLiteral(".kvt"), {QStringLiteral("PC12/autorin/Werkstatt/KVT/Inhaus/0"),
                                                        QStringLiteral("||(1) |Auszugsart = Text/Stückliste/01 |1 |"),
                                                        "||" + assembly});
    const OpenWatch watch(part);
    ASSERT_TRUE(watch.watching());
    const std::map<QString, QString> failed = runOrders();
    ASSERT_TRUE(failed.count(orderNo));
    EXPECT_TRUE(failed.at(orderNo).contains(QStringLiteral("Die Datei ") + part
                                            + QStringLiteral(" wird nicht bearbeitet: Der Auftraggeber darf sie nicht lesen!")))
        << failed.at(orderNo).toStdString();
    EXPECT_FALSE(watch.opened());
    EXPECT_EQ(entries(QStringLiteral("autorin/D")), QStringList{"Haupt.asm"});
}

// The author's drawing swapped, once its row's check opened it, for a link to a folder of the
// run's holding a drawing of that name, just before the CAD application opens it, and put
// back once it is open: the application reads a private copy of the file judged, and the
// run's drawing is never opened (an inotify watch on it).
TEST_F(OfflineAuthorsTest, ADrawingSwappedForTheOpenAndBackIsNeverOpened)
{
    folder(QStringLiteral("Quandor/privat"), ::geteuid(), 0, 0700);
    folder(QStringLiteral("autorin/C"), author->uid, author->gid, 0755);
    const QString secret = place(samples.partDrawing, QStringLiteral("Quandor/privat/Welle.dft"), ::geteuid(), 0, 0600);
    const QString own = place(samples.partDrawing, QStringLiteral("autorin/C/Welle.dft"), author->uid, author->gid, 0644);
    registerFile(connection, own);
    releaseAsAuthor(QStringLiteral("TIF_KVT261217120001.kvt"),
                    {QStringLiteral("PC12/autorin/Werkstatt/KVT/Inhaus/0"),
                     QStringLiteral("||(2) |Punkte pro Zoll = 100 |4 |"), "||" + own});
    const QString folderPath = rootPath(QStringLiteral("autorin/C"));
    const auto session = std::make_shared<SwappingSession>();
    const std::unique_ptr<cad::EventHook> hook = session->hookApplicationEvents(*session);
    session->beforeOpen = [&] {
        ASSERT_TRUE(QDir().rename(folderPath, folderPath + QStringLiteral(".weg")));
        ASSERT_TRUE(QFile::link(rootPath(QStringLiteral("Quandor/privat")), folderPath));
    };
    session->afterOpen = [&] {
        ASSERT_TRUE(QFile::remove(folderPath));
        ASSERT_TRUE(QDir().rename(folderPath + QStringLiteral(".weg"), folderPath));
    };
    const OpenWatch watch(secret);
    ASSERT_TRUE(watch.watching());
    EXPECT_TRUE(runOrders(session).empty());
    EXPECT_EQ(session->beforeOpen, nullptr);
    EXPECT_EQ(session->afterOpen, nullptr);
    EXPECT_FALSE(watch.opened());
    EXPECT_EQ(entries(QStringLiteral("Quandor/privat")), QStringList{"Welle.dft"});
    EXPECT_EQ(entries(QStringLiteral("autorin/C")), (QStringList{"Welle.dft", "Welle@100DPI_1-Bit#01.tif"}));
}

}  // namespace
