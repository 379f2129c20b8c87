#include "quandor/offline/OrderClaim.h"

#include "common/orders/OrderClaims.h"
#include "platform/cad/Document.h"
#include "platform/db/Recordset.h"
#include "platform/os/AnsiTextFile.h"
#include "quandor/offline/OrderRowStep.h"
#include "quandor/offline/PlotOrderQueue.h"
#include "testing/core/ExecutorProcess.h"
#include "common/orders/OrderDocument.h"
#include "testing/database/DatabaseTest.h"
#include "testing/database/RegisteredFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <optional>

namespace {

// Two executors on one order directory: one in its own process, which is killed while it
// runs the order's row, and this one.
class OrderClaimTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        directory = rootPath(QStringLiteral("Auftraege"));
        ASSERT_TRUE(QDir().mkpath(directory + QStringLiteral("/PC12/anna")));
        const QString document = writeRootFile(QStringLiteral("Teile/Welle.dft"), "");
        registerFile(connection, document);
        const QByteArray header = "PC12/anna/Kunde A/KVP/Inhaus/0\r\n";
        writeRootFile(QStringLiteral("Auftraege/") + kOrder + QStringLiteral(".kvp"),
                      header + "||(2)|Acrobat PDFWriter |DIN A4 |In Farbe|300 |Hochformat|0,5 |2 |1 |\r\n||"
                          + os::toWindows1252(document).value() + "\r\n");
        writeRootFile(QStringLiteral("Auftraege/PC12/anna/") + kOrder + QStringLiteral(".txt"), header);
    }

    // This executor's scan of the order directory; true when it queued rows.
    bool scan()
    {
        offline::QueueReading reading{*queue};
        reading.executor = QStringLiteral("PC7");
        return offline::ReadOfflineOrders(reading, directory);
    }

    // The files of the order directory.
    QStringList files() const { return QDir(directory).entryList(QDir::Files | QDir::Hidden, QDir::Name); }

    const QString kOrder = QStringLiteral("PDF1KVP060315143022");
    QString directory;
    std::unique_ptr<db::Recordset> queue = offline::CreatePlotOrderRecordset();
};

TEST_F(OrderClaimTest, TheClaimOfAnExecutorThatWasKilledIsTakenUpAndTheOrderRunsOnce)
{
    QProcess holder;
    holder.start(QStringLiteral(KELVANA_CLAIM_HOLDER), {directory, QStringLiteral("PC8"), QStringLiteral("hold"), QString(), databasePath()});
    ASSERT_TRUE(holder.waitForStarted());
    while (!holder.canReadLine() && holder.state() == QProcess::Running)
        holder.waitForReadyRead(-1);
    ASSERT_EQ(holder.readLine(), "läuft\n");
    EXPECT_EQ(files(), QStringList{kOrder + QStringLiteral(".kvp.in_Arbeit_PC8")});
    // While its holder runs the order, no other executor reads it.
    EXPECT_FALSE(scan());
    EXPECT_EQ(queue->recordCount(), 0);

    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(-1));
    ASSERT_TRUE(scan());
    ASSERT_EQ(queue->recordCount(), 1);
    offline::ClaimLeases leases;
    offline::CurrentOrder order;
    offline::OrderRowKind kind = offline::OrderRowKind::PlotOrPdf;
    std::shared_ptr<cad::Document> draft;
    QStringList calls;
    offline::OrderRowRun run{*queue, order, draft, directory, [] { return false; }, [](const QString&) {}, {}};
    run.ending.executor = QStringLiteral("PC7");
    run.ending.leases = &leases;
    run.documents = &connection;
    run.outputs.open = [&](const orders::OrderDocument&) {
        calls << QStringLiteral("open");
        return true;
    };
    run.outputs.plot = [&](const orders::OrderDocument&, QString&, QString&) {
        // Claimed by this executor while its row runs.
        calls << QStringLiteral("plot ") + files().join(QLatin1Char(','));
        return true;
    };
    const QString path = offline::TakeNextOrderRow(*queue, order, kind);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_EQ(offline::ExecuteOrderRow(run, path, kind), offline::RowOutcome::Done);
    EXPECT_EQ(calls, (QStringList{QStringLiteral("open"), QStringLiteral("plot ") + kOrder + QStringLiteral(".kvp.in_Arbeit_PC7")}));
    EXPECT_TRUE(files().isEmpty());
    QFile protocol(directory + QStringLiteral("/PC12/anna/") + kOrder + QStringLiteral(".txt"));
    ASSERT_TRUE(protocol.open(QIODevice::ReadOnly));
    const QByteArray stamped = protocol.readAll();
    EXPECT_TRUE(stamped.startsWith("PC12/anna/Kunde A/KVP/Inhaus/1\r\n"));
    EXPECT_EQ(stamped.count("auf 'Erledigt'"), 1);
    EXPECT_FALSE(scan());
}

// A two-row order whose first executor is killed after its first row or between its done
// stamp and the end of its claim: a second executor on the same directory runs only what
// is left, and the protocol is stamped done once.
class TakenUpOrderTest : public DatabaseTest {
protected:
    // The order, released in a directory of its own under name.
    void release(const QString& name)
    {
        directory = rootPath(name);
        ASSERT_TRUE(QDir().mkpath(directory + QStringLiteral("/PC12/anna")));
        QByteArray text = "PC12/anna/Kunde A/KVP/Inhaus/0\r\n\r\nP L O T A U F T R A G\r\n";
        for (const char* name : {"Welle.dft", "Zahnrad.dft"}) {
            const QString document = writeRootFile(QStringLiteral("Teile/") + QLatin1String(name), "");
            registerFile(connection, document);
            text += "||(2)|Plotter A0 |DIN A0 |In Farbe|1 |Querformat|1,0 |2 |1 |\r\n||"
                    + os::toWindows1252(document).value() + "\r\n";
        }
        writeRootFile(name + QLatin1Char('/') + kOrder + QStringLiteral(".kvp"), text);
        writeRootFile(name + QStringLiteral("/PC12/anna/") + kOrder + QStringLiteral(".txt"), text);
        log = rootPath(name + QStringLiteral(".log"));
    }

    ExecutorProcess executor(const char* computer, const char* mode) const
    {
        return ExecutorProcess(QStringLiteral(KELVANA_CLAIM_HOLDER), directory, QLatin1String(computer),
                               QLatin1String(mode), log, databasePath());
    }
    QByteArray read(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    const QString kOrder = QStringLiteral("PlotKVP071203154512");
    QString directory, log;
};

// The second executor starts after the kill, or had queued the order from its released
// file before the first one claimed it and goes on after the kill.
TEST_F(TakenUpOrderTest, AnExecutorThatTakesUpAKilledOnesClaimRunsOnlyWhatIsLeftAndStampsOnce)
{
    struct Case {
        const char* mode;       // where the first executor is killed
        const char* stop;       // what it prints there
        bool queuedBefore;      // the second one read the order before the first claimed it
        QByteArray plots;       // the plots of both executors
    };
    const Case cases[] = {
        {"row", "läuft", false, "PC8 plot Welle.dft\nPC7 plot Zahnrad.dft\n"},
        {"stamp", "gestempelt", false, "PC8 plot Welle.dft\nPC8 plot Zahnrad.dft\n"},
        {"row", "läuft", true, "PC8 plot Welle.dft\nPC7 plot Zahnrad.dft\n"},
        {"stamp", "gestempelt", true, "PC8 plot Welle.dft\nPC8 plot Zahnrad.dft\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.queuedBefore ? ", queued before" : ""));
        release(QLatin1String(c.mode) + (c.queuedBefore ? QStringLiteral("_vorher") : QString()));
        std::optional<ExecutorProcess> queued;
        if (c.queuedBefore) {
            queued.emplace(QStringLiteral(KELVANA_CLAIM_HOLDER), directory, QStringLiteral("PC7"), QStringLiteral("queued"), log,
                           databasePath());
            ASSERT_EQ(queued->waitForStop(), QStringLiteral("gelesen"));
        }
        ExecutorProcess first = executor("PC8", c.mode);
        ASSERT_EQ(first.waitForStop(), QString::fromUtf8(c.stop));
        first.kill();
        if (queued) {
            queued->proceed();
            EXPECT_EQ(queued->waitForEnd(), 0);
        } else {
            EXPECT_EQ(executor("PC7", "run").waitForEnd(), 0);
        }
        EXPECT_EQ(QString::fromUtf8(read(log)), QString::fromUtf8(c.plots));
        const QByteArray protocol = read(directory + QStringLiteral("/PC12/anna/") + kOrder + QStringLiteral(".txt"));
        EXPECT_TRUE(protocol.startsWith("PC12/anna/Kunde A/KVP/Inhaus/1\r\n"));
        EXPECT_EQ(protocol.count("auf 'Erledigt' am: "), 1);
        EXPECT_EQ(protocol.count(" erledigt am: "), 2);
        EXPECT_EQ(QDir(directory).entryList(QDir::Files | QDir::Hidden), QStringList());
        // A third executor finds nothing to run.
        EXPECT_EQ(executor("PC9", "run").waitForEnd(), 0);
        EXPECT_EQ(QString::fromUtf8(read(log)), QString::fromUtf8(c.plots));
    }
}

// Claims left by executors that ended at other moments: every row recorded but the order
// not yet stamped, or the protocol gone. Neither runs a row again.
TEST_F(TakenUpOrderTest, AClaimWithEveryRowRecordedIsStampedAndOneWithoutItsProtocolIsSetAside)
{
    release(QStringLiteral("recorded"));
    const QString protocol = directory + QStringLiteral("/PC12/anna/") + kOrder + QStringLiteral(".txt");
    QFile::rename(directory + QLatin1Char('/') + kOrder + QStringLiteral(".kvp"),
                  directory + QLatin1Char('/') + orders::ClaimedName(kOrder + QStringLiteral(".kvp"), QStringLiteral("PC8")));
    {
        QFile file(protocol);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("\r\nAuftragszeile 2 erledigt am: 04.03.26 05:06:07\r\n\r\nAuftragszeile 1 erledigt am: 04.03.26 05:06:08\r\n");
    }
    EXPECT_EQ(executor("PC7", "run").waitForEnd(), 0);
    EXPECT_FALSE(QFile::exists(log));
    const QByteArray stamped = read(protocol);
    EXPECT_TRUE(stamped.startsWith("PC12/anna/Kunde A/KVP/Inhaus/1\r\n"));
    EXPECT_EQ(stamped.count("auf 'Erledigt' am: "), 1);
    EXPECT_EQ(QDir(directory).entryList(QDir::Files), QStringList());

    release(QStringLiteral("deleted"));
    QFile::rename(directory + QLatin1Char('/') + kOrder + QStringLiteral(".kvp"),
                  directory + QLatin1Char('/') + orders::ClaimedName(kOrder + QStringLiteral(".kvp"), QStringLiteral("PC8")));
    QFile::remove(directory + QStringLiteral("/PC12/anna/") + kOrder + QStringLiteral(".txt"));
    EXPECT_EQ(executor("PC7", "run").waitForEnd(), 0);
    EXPECT_FALSE(QFile::exists(log));
    EXPECT_EQ(QDir(directory).entryList(QDir::Files), QStringList{kOrder + QStringLiteral(".kvp") + offline::kSetAsideSuffix});
}

}  // namespace
