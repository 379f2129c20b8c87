// Sudden death in a multi-row write: a real process repeats one operation and is killed
// with SIGKILL at random moments (fixed seeds). After every kill the database passes its
// integrity check, every operation's rows are there in full or not at all, no order or
// database path file is half written and every CAD document still reads. Quandor's
// property runs are also stopped at chosen points (a commit that waits, fails or meets a
// file size limit while it puts files back) with a second process at work beside them.

#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/db/ReadSnapshot.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/ScriptedUi.h"
#include "quandor/import/EventLog.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/maintenance/FileChangeBatch.h"
#include "quandor/maintenance/FileChangeRecovery.h"
#include "quandor/maintenance/StandardPropertyWrites.h"
#include "schema/Schema.h"
#include "testing/database/DatabaseTest.h"
#include "testing/suddendeath/DocumentWrite.h"
#include "testing/suddendeath/OrderStatusRewrite.h"
#include "testing/suddendeath/QuandorRuns.h"
#include "testing/suddendeath/SuddenDeathSetup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>

namespace {

constexpr int kKills = 50;

using RowSet = std::multiset<QString>;

class SuddenDeathTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        runtime::Clock::set(suddendeath::fixedNow());
        cad::writeSampleDocuments(suddendeath::samplesFolder(root()), 0);
    }
    void TearDown() override
    {
        runtime::Clock::reset();
        DatabaseTest::TearDown();
    }

    // Runs the driver for operation kKills times, each time killed with SIGKILL after a
    // random time of up to maxDelayMs once its loop runs, and calls check after each kill.
    void killRepeatedly(const char* operation, unsigned seed, int maxDelayMs, const std::function<void()>& check)
    {
        std::mt19937 random(seed);
        std::uniform_int_distribution<int> delay(0, maxDelayMs);
        for (int kill = 0; kill < kKills && !HasFatalFailure(); ++kill) {
            QProcess driver;
            driver.start(KELVANA_SUDDEN_DEATH_DRIVER, {QString::fromLatin1(operation), root()});
            ASSERT_TRUE(driver.waitForReadyRead(120000)) << driver.readAllStandardError().toStdString();
            QThread::msleep(static_cast<unsigned long>(delay(random)));
            ASSERT_EQ(driver.state(), QProcess::Running)
                << "the operation failed: " << driver.readAllStandardError().toStdString();
            driver.kill();
            ASSERT_TRUE(driver.waitForFinished(120000));
            ASSERT_EQ(driver.exitStatus(), QProcess::CrashExit);
            // A journal with content: the kill came while a write transaction was open.
            if (QFileInfo(databasePath() + "-journal").size() > 0)
                ++killsInTransaction;
            ASSERT_EQ(connection.allRows("PRAGMA integrity_check"), QList<QVariantList>{{QStringLiteral("ok")}});
            check();
        }
        std::cout << "[ figures  ] " << operation << ": " << kKills << " kills (" << killsInTransaction
                  << " inside a write transaction), " << operationsChecked << " operations checked" << std::endl;
    }

    // The rows of the import's tables, each as its table and its values.
    RowSet importRows()
    {
        RowSet rows;
        for (const QString& table : suddendeath::importTables(connection))
            for (const QVariantList& row : connection.allRows(QStringLiteral("SELECT * FROM %1").arg(table))) {
                QStringList values{table};
                for (const QVariant& value : row)
                    values.append(value.isNull() ? QStringLiteral("<Null>") : value.toString());
                rows.insert(values.join(u'|'));
            }
        return rows;
    }

    // Every document of the run opens and its property sets read.
    void expectDocumentsWhole()
    {
        for (const QString& path : suddendeath::documentsOf(root())) {
            cad::FileProperties file;
            EXPECT_NO_THROW({
                file.open(path, true);
                file.item(0);
            }) << qPrintable(path);
        }
    }

    int operationsChecked = 0;
    int killsInTransaction = 0;
};

TEST_F(SuddenDeathTest, BrenviksFullWriteOfADocumentIsWholeOrAbsent)
{
    for (const char* key : {"Zeitinterval", "PART", "DRAFT", "ASSEMB", "SHEETM", "WELD"})
        connection.execute("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4) VALUES ('!KV_Ini', 'WriteDB', ?, 'alt')",
                           {QString::fromUtf8(key)});
    const QString document = suddendeath::samplesFolder(root()) + "/Passfeder.par";
    const QString additionalFolder = root() + "/Zusatz/";
    killRepeatedly("write", 4711, 60, [&] {
        const auto rows = connection.allRows("SELECT COUNT(*) FROM PartTabelle WHERE DokuBez = ?",
                                             {suddendeath::kWrittenDokuBez});
        const int documentRows = rows.at(0).at(0).toInt();
        ASSERT_LE(documentRows, 1);
        std::set<QString> marks;
        const auto properties = connection.allRows("SELECT Wert FROM PartTabelleBenutzDef WHERE DokuBez = ?",
                                                   {suddendeath::kWrittenDokuBez});
        for (const QVariantList& row : properties)
            marks.insert(row.at(0).toString());
        const auto links = connection.allRows(
            "SELECT ZusDokufilename FROM VerbindungPartZusDoku WHERE Dokufilename = ?", {document});
        for (const QVariantList& row : links)
            marks.insert(row.at(0).toString().mid(additionalFolder.size()).section(u'-', 0, 1));
        if (documentRows == 0) {
            EXPECT_TRUE(marks.empty());
            return;
        }
        // One write's lists, complete: its number tells how many of each it stored.
        ASSERT_EQ(marks.size(), 1u);
        const int n = marks.begin()->section(u'-', 1).toInt();
        EXPECT_EQ(*marks.begin(), suddendeath::markOfWrite(n));
        EXPECT_EQ(properties.size(), suddendeath::userPropertiesOfWrite(n));
        EXPECT_EQ(links.size(), suddendeath::additionalDocumentsOfWrite(n));
        ++operationsChecked;
    });
}

TEST_F(SuddenDeathTest, EachImportedFileHasAllItsRowsOrNone)
{
    // The rows each file's import adds, from an undisturbed import after a first one has
    // settled the names in the files.
    std::map<QString, RowSet> rowsOfFile;
    {
        suddendeath::QuandorRuns runs(root());
        runs.importAll();
        runs.forgetImport();
        for (const QString& path : suddendeath::documentsOf(root())) {
            const RowSet before = importRows();
            runs.importFile(path);
            RowSet added = importRows();
            for (const QString& row : before)
                added.erase(added.find(row));
            rowsOfFile[path] = added;
        }
        runs.forgetImport();
        ASSERT_TRUE(runs.problems.isEmpty()) << runs.problems.join('\n').toStdString();
    }
    killRepeatedly("import", 815, 150, [&] {
        const RowSet present = importRows();
        size_t accounted = 0;
        for (const auto& [path, rows] : rowsOfFile) {
            size_t found = 0;
            for (const QString& row : rows)
                found += present.count(row) > 0 ? 1 : 0;
            EXPECT_TRUE(found == 0 || found == rows.size()) << qPrintable(path) << ": " << found << " of "
                                                            << rows.size() << " rows";
            if (found == rows.size()) {
                accounted += rows.size();
                ++operationsChecked;
            }
        }
        EXPECT_EQ(accounted, present.size()) << "rows of no file's import";
        expectDocumentsWhole();
    });
}

TEST_F(SuddenDeathTest, ABulkPropertyChangeLeavesEachRowAndFileOfOneRound)
{
    {
        suddendeath::QuandorRuns runs(root());
        runs.importAll();
        ASSERT_TRUE(runs.problems.isEmpty()) << runs.problems.join('\n').toStdString();
    }
    const QStringList documents = suddendeath::documentsOf(root());
    // The round of each changed property's value; all alike, or none changed (-1).
    const auto expectOneRound = [](const QList<int>& rounds, const QString& what) {
        EXPECT_EQ(std::set<int>(rounds.begin(), rounds.end()).size(), 1u) << qPrintable(what);
    };
    // Files of a batch whose commit a kill prevented, put back at the restart.
    int filesPutBack = 0;
    killRepeatedly("properties", 1789, 150, [&] {
        filesPutBack += int(suddendeath::QuandorRuns(root()).recoverFileChanges().restored.size());
        std::map<QString, int> roundOfRow;
        int rows = 0;
        for (const char* table : {"PartTabelle", "SheetMTabelle", "AssembTabelle", "DraftTabelle", "WeldTabelle"})
            for (const QVariantList& row : connection.allRows(
                     QStringLiteral("SELECT filename, Titel, Thema, Firma FROM %1").arg(QString::fromLatin1(table)))) {
                QList<int> rounds;
                for (int i = 0; i < 3; ++i)
                    rounds.append(suddendeath::roundOfValue(row.at(i + 1).toString(), suddendeath::kChangedProperties[i]));
                expectOneRound(rounds, row.at(0).toString());
                roundOfRow[row.at(0).toString()] = rounds.first();
                ++rows;
                ++operationsChecked;
            }
        EXPECT_EQ(rows, documents.size());
        // New bytes staged beside a file whose batch never placed them are gone with the restart.
        EXPECT_TRUE(QDir(suddendeath::samplesFolder(root())).entryList({"*.tmp*"}, QDir::Files | QDir::Hidden).isEmpty());
        for (const QString& path : documents) {
            cad::FileProperties file;
            ASSERT_NO_THROW(file.open(path, true)) << qPrintable(path);
            QList<int> rounds;
            for (int property : suddendeath::kChangedProperties) {
                const maintenance::StandardProperty& standard = maintenance::kStandardProperties[size_t(property)];
                rounds.append(suddendeath::roundOfValue(
                    file.item(QString::fromUtf16(standard.set)).item(standard.position).value().toString(), property));
            }
            expectOneRound(rounds, path);
            EXPECT_EQ(rounds.first(), roundOfRow[path]) << "file and row disagree after the restart: "
                                                        << qPrintable(path);
            ++operationsChecked;
        }
    });
    std::cout << "[ figures  ] properties: " << filesPutBack << " files put back at a restart" << std::endl;
}

TEST_F(SuddenDeathTest, OrderProtocolAndDatabasePathFileAreNeverHalfWritten)
{
    // A second order directory where the same rewrites run undisturbed, one at a time,
    // gives every state the protocol may be in.
    const QString replay = rootPath("Vergleich");
    for (const QString& run : {root(), replay}) {
        ASSERT_TRUE(QDir().mkpath(suddendeath::orderDirectory(run)));
        QFile protocol(suddendeath::orderProtocol(run));
        ASSERT_TRUE(protocol.open(QIODevice::WriteOnly));
        protocol.write(suddendeath::newOrderProtocol());
    }
    ASSERT_TRUE(QDir().mkpath(suddendeath::pathFileFolder(root())));
    const QString pathFile = suddendeath::pathFileFolder(root()) + "/Kelvana.ini";
    const QStringList pathTexts = suddendeath::pathFileTexts(root());
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    killRepeatedly("orderstatus", 1848, 60, [&] {
        const QByteArray written = bytesOf(suddendeath::orderProtocol(root()));
        QByteArray state = bytesOf(suddendeath::orderProtocol(replay));
        while (state.size() < written.size()) {
            ASSERT_TRUE(suddendeath::toggleOrderStatus(replay));
            state = bytesOf(suddendeath::orderProtocol(replay));
            ++operationsChecked;
        }
        EXPECT_EQ(written, state) << "the protocol is no state a whole rewrite leaves";
        EXPECT_EQ(QDir(suddendeath::orderDirectory(root())).entryList({"*.txt"}, QDir::Files).size(), 1);
        if (QFile::exists(pathFile)) {
            EXPECT_TRUE(pathTexts.contains(QString::fromUtf8(bytesOf(pathFile)))) << bytesOf(pathFile).toStdString();
        }
    });
}

// A property batch killed after it saved files it never committed, then Quandor's next
// start after other users met those files.
class KilledPropertyBatchTest : public SuddenDeathTest {
protected:
    void SetUp() override
    {
        SuddenDeathTest::SetUp();
        suddendeath::QuandorRuns runs(root());
        runs.importAll();
        ASSERT_TRUE(runs.problems.isEmpty()) << runs.problems.join('\n').toStdString();
    }

    QString journals() const { return suddendeath::localFolder(root()) + "/Stapeljournal"; }

    // The files whose save a batch's journal shows ended; only batches that did not commit
    // once the driver is gone.
    QStringList filesSavedByOpenBatches(bool driverGone)
    {
        QStringList saved;
        for (const QString& name : QDir(journals()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile kennung(journals() + '/' + name + "/Kennung.txt");
            if (!kennung.open(QIODevice::ReadOnly))
                continue;
            const QString id = QString::fromUtf8(kennung.readAll()).section('\n', 0, 0);
            if (driverGone && connection.firstRow("SELECT 1 FROM Ini WHERE Feld1 = '!KV_Journal' AND Feld2 = ?", {id}))
                continue;
            // A file's first save is noted in its record among the copies, later ones in the
            // list; the file's name is the last field, percent-encoded. A record the kill cut
            // short notes no save: the save waits for its note.
            const QDir journal(journals() + '/' + name);
            QList<QByteArray> lines;
            QFile copies(journal.filePath(QStringLiteral("Kopien.alt")));
            const QByteArray records = copies.open(QIODevice::ReadOnly) ? copies.readAll() : QByteArray();
            for (qsizetype at = 0, end = 0; (end = records.indexOf('\n', at)) >= 0;) {
                const QByteArray line = records.mid(at, end - at);
                const qsizetype next = end + 1 + line.left(line.indexOf('\t')).toLongLong();
                if (next > records.size())
                    break;
                lines.append("=\t" + line.mid(line.indexOf('\t') + 1));
                at = next;
            }
            QFile list(journal.filePath(QStringLiteral("Dateien.txt")));
            if (list.open(QIODevice::ReadOnly))
                lines += list.readAll().split('\n');
            for (const QByteArray& line : lines) {
                const QString path = QFile::decodeName(QByteArray::fromPercentEncoding(line.split('\t').last()));
                if (line.startsWith("=\t") && !saved.contains(path))
                    saved.append(path);
            }
        }
        return saved;
    }

    // Kills the property driver once a batch has saved a file and not yet committed;
    // returns the files that batch saved.
    QStringList killBatchHalfWay()
    {
        for (int attempt = 0; attempt < 50; ++attempt) {
            QProcess driver;
            driver.start(KELVANA_SUDDEN_DEATH_DRIVER, {QStringLiteral("properties"), root()});
            if (!driver.waitForReadyRead(120000))
                break;
            while (driver.state() == QProcess::Running && filesSavedByOpenBatches(false).isEmpty())
                QThread::msleep(1);
            driver.kill();
            driver.waitForFinished(120000);
            if (driver.exitStatus() != QProcess::CrashExit)
                break;
            // The batch may have committed between the look and the kill: then again.
            if (const QStringList saved = filesSavedByOpenBatches(true); !saved.isEmpty())
                return saved;
        }
        ADD_FAILURE() << "no batch was killed half-way";
        return {};
    }

    // Quandor's next start, events shown and protocolled, its boxes answered from ui.
    filejournal::BatchJournal::Recovery startQuandor()
    {
        ui.setProgramName(QStringLiteral("Quandor"));
        EventLog log;
        log.ui = &ui;
        log.EventMode = 1;
        log.PrioDocumentsFolder = suddendeath::localFolder(root());
        const filejournal::BatchJournal::Recovery recovery = maintenance::RecoverFileChanges(log, connection);
        protocol = QString::fromLatin1(log.EventProtocolFile.isOpen() ? readAll(log.EventProtocolPath) : QByteArray());
        dbimport::CloseEventProtocol(log);
        return recovery;
    }
    static QByteArray readAll(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The round of the Titel a document's file and its row hold (-1: none).
    int roundOfFile(const QString& path)
    {
        cad::FileProperties file;
        file.open(path, true);
        const maintenance::StandardProperty& titel = maintenance::kStandardProperties[2];
        return suddendeath::roundOfValue(file.item(QString::fromUtf16(titel.set)).item(titel.position).value().toString(), 2);
    }
    QString titelOfRow(const QString& path)
    {
        for (const char* table : {"PartTabelle", "SheetMTabelle", "AssembTabelle", "DraftTabelle", "WeldTabelle"})
            if (const auto row = connection.firstRow(
                    QStringLiteral("SELECT Titel FROM %1 WHERE filename = ?").arg(QString::fromLatin1(table)), {path}))
                return row->at(0).toString();
        return QString();
    }
    // Saves a new Titel into the document at path as another user; gives the file's bytes.
    QByteArray saveAsAnotherUser(const QString& path)
    {
        cad::FileProperties other;
        other.open(path, false);
        const maintenance::StandardProperty& titel = maintenance::kStandardProperties[2];
        other.item(QString::fromUtf16(titel.set)).item(titel.position).setValue(QStringLiteral("Von anderer Seite"));
        other.save();
        other.close();
        return readAll(path);
    }
    // Saves the Titel title into the document at path as a program that takes no lock
    // may: its new file written elsewhere and renamed over the name. Gives the file's bytes.
    QByteArray saveByRenameAsAnotherProgram(const QString& path, const QString& title)
    {
        const QString copy = root() + "/Fremd.par";
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(path, copy));
        cad::FileProperties other;
        other.open(copy, false);
        const maintenance::StandardProperty& titel = maintenance::kStandardProperties[2];
        other.item(QString::fromUtf16(titel.set)).item(titel.position).setValue(title);
        other.save();
        other.close();
        EXPECT_EQ(::rename(QFile::encodeName(copy).constData(), QFile::encodeName(path).constData()), 0);
        return readAll(path);
    }
    // Every document's file and row hold the same round.
    void expectFilesMatchRows()
    {
        for (const QString& path : suddendeath::documentsOf(root()))
            EXPECT_EQ(roundOfFile(path), suddendeath::roundOfValue(titelOfRow(path), 2)) << qPrintable(path);
    }

    QString protocol;  // the event protocol of the last start

    // Starts the driver's property batch over every document in mode and waits until
    // every file is saved and the batch is about to commit (it says line then).
    void startBatch(QProcess& driver, const char* mode, const QByteArray& line = "commit\n")
    {
        driver.start(KELVANA_SUDDEN_DEATH_DRIVER, {QStringLiteral("batch"), root(), QString::fromLatin1(mode)});
        ASSERT_TRUE(driver.waitForReadyRead(120000)) << driver.readAllStandardError().toStdString();
        while (!driver.canReadLine() || driver.readLine() != line)
            ASSERT_TRUE(driver.waitForReadyRead(120000)) << driver.readAllStandardError().toStdString();
    }
    // The temporary files that writes left beside the documents.
    QStringList leftovers() const
    {
        return QDir(suddendeath::samplesFolder(root())).entryList({"*.tmp*"}, QDir::Files | QDir::Hidden);
    }
    // Holds a read lock on the database, so that a commit waits for it.
    void holdReadLock()
    {
        if (!reader)
            reader = db::Connection::open(databasePath());
        reading.emplace(*reader);
        reader->firstRow("SELECT COUNT(*) FROM PartTabelle");
    }

    std::optional<db::Connection> reader;
    std::optional<db::ReadSnapshot> reading;
};

TEST_F(KilledPropertyBatchTest, ASecondStartLeavesTheFilesOfABatchThatWaitsForItsCommit)
{
    holdReadLock();
    QProcess driver;
    startBatch(driver, "wait");
    const filejournal::BatchJournal::Recovery recovery = startQuandor();
    EXPECT_TRUE(recovery.restored.isEmpty()) << qPrintable(recovery.restored.join(' '));
    reading.reset();
    ASSERT_TRUE(driver.waitForFinished(120000));
    EXPECT_EQ(driver.exitCode(), 0) << driver.readAllStandardError().toStdString();
    for (const QString& path : suddendeath::documentsOf(root()))
        EXPECT_EQ(roundOfFile(path), 1000) << qPrintable(path);
    expectFilesMatchRows();
    EXPECT_TRUE(QDir(journals()).isEmpty());
}

TEST_F(KilledPropertyBatchTest, AFailedCommitLeavesAFileThatAnotherProcessSavedWhileItWaited)
{
    holdReadLock();
    QProcess driver;
    startBatch(driver, "fail");
    const QString changed = suddendeath::documentsOf(root()).first();
    const QByteArray othersSave = saveAsAnotherUser(changed);
    driver.write("go\n");
    ASSERT_TRUE(driver.waitForFinished(120000));
    EXPECT_EQ(driver.exitCode(), 4) << "the commit went through";
    reading.reset();
    EXPECT_EQ(readAll(changed), othersSave) << "another process's save was undone";
    for (const QString& path : suddendeath::documentsOf(root())) {
        if (path != changed) {
            EXPECT_EQ(roundOfFile(path), -1) << qPrintable(path);
            EXPECT_EQ(roundOfFile(path), suddendeath::roundOfValue(titelOfRow(path), 2)) << qPrintable(path);
        }
    }
    const QString written =
        QString::fromLatin1(readAll(suddendeath::localFolder(root()) + "/" + dbimport::kEventProtocolFileName));
    EXPECT_TRUE(written.contains("anderweitig gespeichert:\r\n" + changed)) << qPrintable(written);
    EXPECT_TRUE(QDir(journals()).isEmpty());
}

TEST_F(KilledPropertyBatchTest, APutBackCutShortByAFailingWriteOrItsEndIsFinishedAtTheNextStart)
{
    for (const char* mode : {"fail-limited", "killed-limited"}) {
        SCOPED_TRACE(mode);
        holdReadLock();
        QProcess driver;
        startBatch(driver, mode);
        driver.write("go\n");
        ASSERT_TRUE(driver.waitForFinished(120000));
        reading.reset();
        if (QByteArray(mode).startsWith("fail")) {
            EXPECT_EQ(driver.exitCode(), 4);
            EXPECT_TRUE(driver.readAllStandardError().contains("kept: ")) << "the run did not say what it kept";
        } else {
            EXPECT_EQ(driver.exitStatus(), QProcess::CrashExit);
            EXPECT_FALSE(leftovers().isEmpty()) << "the put-back was not cut short";
        }
        expectDocumentsWhole();
        EXPECT_FALSE(startQuandor().restored.isEmpty());
        expectDocumentsWhole();
        expectFilesMatchRows();
        EXPECT_TRUE(leftovers().isEmpty()) << qPrintable(leftovers().join(' '));
        EXPECT_TRUE(QDir(journals()).isEmpty());
    }
}

// A document's name may hold any byte a file system takes, a line break among them: a
// batch over such names killed after its placement while its commit waits, and one whose
// commit fails, put every file back.
TEST_F(KilledPropertyBatchTest, EveryFileOfABatchIsPutBackWhateverItsNameHolds)
{
    const QString samples = suddendeath::samplesFolder(root());
    // Drawings, which no other document links; the first sorts before every other name.
    for (const auto& [from, to] : {std::pair{"Deckel.dft", "A\nDeckel%0A.dft"},
                                   std::pair{"Getriebe.dft", "Getriebe\tZeile\n2.dft"}})
        ASSERT_TRUE(QFile::rename(samples + '/' + from, samples + '/' + QString::fromUtf8(to)));
    {
        suddendeath::QuandorRuns runs(root());
        runs.forgetImport();
        runs.importAll();
        ASSERT_TRUE(runs.problems.isEmpty()) << runs.problems.join('\n').toStdString();
    }
    const QStringList documents = suddendeath::documentsOf(root());
    for (const char* mode : {"wait", "fail"}) {
        SCOPED_TRACE(mode);
        holdReadLock();
        QProcess driver;
        startBatch(driver, mode);
        for (const QString& path : documents)
            EXPECT_EQ(roundOfFile(path), 1000) << "not placed before the commit: " << qPrintable(path);
        if (qstrcmp(mode, "wait") == 0) {
            driver.kill();
            ASSERT_TRUE(driver.waitForFinished(120000));
        } else {
            driver.write("go\n");
            ASSERT_TRUE(driver.waitForFinished(120000));
            EXPECT_EQ(driver.exitCode(), 4) << "the commit went through";
        }
        reading.reset();
        const filejournal::BatchJournal::Recovery recovery = startQuandor();
        EXPECT_EQ(recovery.restored.size(), qstrcmp(mode, "wait") == 0 ? documents.size() : 0);
        EXPECT_TRUE(recovery.unreachable.isEmpty()) << qPrintable(recovery.unreachable.join(' '));
        EXPECT_TRUE(recovery.unreadJournals.isEmpty());
        for (const QString& path : documents)
            EXPECT_EQ(roundOfFile(path), -1) << "not put back: " << qPrintable(path);
        expectFilesMatchRows();
        EXPECT_TRUE(QDir(journals()).isEmpty());
    }
}

// Kill points while a batch's files are staged and none is placed yet, another program
// saving one of them by rename meanwhile: killed there, the next start leaves that save
// and every other file as it was; going on, the placement refuses the name the other
// program took, and the batch puts back the files it placed and names the other's save.
TEST_F(KilledPropertyBatchTest, AnotherProgramsSaveByRenameWhileTheFilesAreStagedIsKept)
{
    const QStringList documents = suddendeath::documentsOf(root());
    // A file in the middle: the placement reaches it after placing others.
    const QString changed = documents[documents.size() / 2];
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed while staged" : "placing after the other's save");
        std::map<QString, QByteArray> before;
        for (const QString& path : documents)
            before[path] = readAll(path);
        QProcess driver;
        startBatch(driver, "staged", "staged\n");
        EXPECT_FALSE(leftovers().isEmpty()) << "nothing staged";
        for (const QString& path : documents)
            EXPECT_EQ(readAll(path), before[path]) << "placed while staged: " << qPrintable(path);
        const QByteArray othersSave =
            saveByRenameAsAnotherProgram(changed, killed ? QStringLiteral("Fremd 1") : QStringLiteral("Fremd 2"));
        if (killed) {
            driver.kill();
            ASSERT_TRUE(driver.waitForFinished(120000));
            ui.expectBoxContaining(QStringLiteral("Zurücksetzen nach Abbruch"), changed);
            EXPECT_EQ(startQuandor().changedSince, QStringList{changed});
        } else {
            driver.write("go\n");
            ASSERT_TRUE(driver.waitForFinished(120000));
            EXPECT_EQ(driver.exitCode(), 4) << "the batch committed over another program's save";
            const QString written = QString::fromLatin1(
                readAll(suddendeath::localFolder(root()) + "/" + dbimport::kEventProtocolFileName));
            EXPECT_TRUE(written.contains("anderweitig gespeichert:\r\n" + changed)) << qPrintable(written);
        }
        EXPECT_EQ(readAll(changed), othersSave) << "another program's save was replaced";
        for (const QString& path : documents)
            EXPECT_EQ(roundOfFile(path), -1) << qPrintable(path);
        expectFilesMatchRows();
        EXPECT_TRUE(leftovers().isEmpty()) << qPrintable(leftovers().join(' '));
        EXPECT_TRUE(QDir(journals()).isEmpty());
    }
}

// Each property run that changes one file by itself, and the link repair, killed while
// its commit waits: the next start gives the file its former bytes back.
TEST_F(KilledPropertyBatchTest, ASingleFileRunKilledWhileItsCommitWaitsIsUndoneAtTheNextStart)
{
    const QString part = suddendeath::samplesFolder(root()) + "/Passfeder.par";
    {
        cad::FileProperties file;
        file.open(part, false);
        file.item(QString::fromUtf16(cad::sets::Custom)).add(QStringLiteral("Farbe"), QStringLiteral("rot"));
        file.save();
        suddendeath::QuandorRuns runs(root());
        runs.importFile(part);
        ASSERT_TRUE(runs.problems.isEmpty()) << runs.problems.join('\n').toStdString();
    }
    for (const char* run : {"standard", "user", "delete", "docname", "links"}) {
        SCOPED_TRACE(run);
        const QString path =
            qstrcmp(run, "links") == 0 ? suddendeath::samplesFolder(root()) + "/Lager_BG.asm" : part;
        const QByteArray before = readAll(path);
        holdReadLock();
        QProcess driver;
        driver.start(KELVANA_SUDDEN_DEATH_DRIVER, {QStringLiteral("single"), root(), QString::fromLatin1(run)});
        ASSERT_TRUE(driver.waitForReadyRead(120000)) << driver.readAllStandardError().toStdString();
        while (readAll(path) == before)
            ASSERT_FALSE(driver.waitForFinished(1)) << driver.readAllStandardError().toStdString();
        driver.kill();
        ASSERT_TRUE(driver.waitForFinished(120000));
        reading.reset();
        EXPECT_EQ(startQuandor().restored, QStringList{path});
        EXPECT_EQ(readAll(path), before);
        EXPECT_TRUE(QDir(journals()).isEmpty());
    }
}

TEST_F(KilledPropertyBatchTest, AFileSavedByAnotherUserSinceTheKillIsLeftAndReported)
{
    const QStringList saved = killBatchHalfWay();
    ASSERT_FALSE(saved.isEmpty());
    const QString changed = saved.first();
    const QString rowBefore = titelOfRow(changed);
    const QByteArray othersSave = saveAsAnotherUser(changed);
    ui.expectBoxContaining(QStringLiteral("Zurücksetzen nach Abbruch"), changed);
    const filejournal::BatchJournal::Recovery recovery = startQuandor();
    EXPECT_EQ(recovery.changedSince, QStringList{changed});
    EXPECT_EQ(readAll(changed), othersSave) << "another user's save was undone";
    EXPECT_EQ(titelOfRow(changed), rowBefore);
    EXPECT_TRUE(protocol.contains("seitdem anderweitig gespeichert:\r\n" + changed)) << qPrintable(protocol);
    for (const QString& path : suddendeath::documentsOf(root())) {
        if (path != changed) {
            EXPECT_EQ(roundOfFile(path), suddendeath::roundOfValue(titelOfRow(path), 2)) << qPrintable(path);
        }
    }
    EXPECT_TRUE(QDir(journals()).isEmpty());
}

TEST_F(KilledPropertyBatchTest, AJournalOfAnotherDatabaseOutlivesBatchesThere)
{
    ASSERT_FALSE(killBatchHalfWay().isEmpty());
    // Quandor is started on database B next, and a property batch runs there.
    const QString other = rootPath("B");
    cad::writeSampleDocuments(suddendeath::samplesFolder(other), 0);
    schema::createDatabase(suddendeath::databasePath(other)).close();
    {
        suddendeath::QuandorRuns runs(other, suddendeath::localFolder(root()));
        runs.importAll();
        EXPECT_TRUE(runs.recoverFileChanges().restored.isEmpty());
        runs.changeProperties(1000);
        ASSERT_TRUE(runs.problems.isEmpty()) << runs.problems.join('\n').toStdString();
    }
    // Back on database A, the killed batch's files are put back.
    EXPECT_FALSE(startQuandor().restored.isEmpty());
    expectFilesMatchRows();
    EXPECT_TRUE(QDir(journals()).isEmpty());
}

TEST_F(KilledPropertyBatchTest, AFileOutOfReachKeepsItsEntryUntilItIsPutBack)
{
    const QStringList saved = killBatchHalfWay();
    ASSERT_FALSE(saved.isEmpty());
    const QString samples = suddendeath::samplesFolder(root());
    ASSERT_TRUE(QDir().rename(samples, samples + "-weg"));  // the share is not mounted
    for (int start = 0; start < 2; ++start) {
        ui.expectBoxContaining(QStringLiteral("Zurücksetzen nach Abbruch"), saved.first(), ui::Answer::Yes);
        const filejournal::BatchJournal::Recovery recovery = startQuandor();
        EXPECT_TRUE(recovery.restored.isEmpty());
        for (const QString& path : saved)
            EXPECT_TRUE(recovery.unreachable.contains(path)) << "start " << start << ": " << qPrintable(path);
        EXPECT_TRUE(protocol.contains("nicht erreichbar:\r\n" + saved.first())) << qPrintable(protocol);
    }
    ASSERT_TRUE(QDir().rename(samples + "-weg", samples));
    const filejournal::BatchJournal::Recovery recovery = startQuandor();
    for (const QString& path : saved)
        EXPECT_TRUE(recovery.restored.contains(path)) << qPrintable(path);
    EXPECT_TRUE(recovery.unreachable.isEmpty());
    expectFilesMatchRows();
    EXPECT_TRUE(QDir(journals()).isEmpty());
}

}  // namespace
