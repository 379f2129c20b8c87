// Three workstations on one database file at once, each a process of the suite's own
// code: Brenvik writes parts with their satellite rows and check-in/out rows, Tormida
// loads, filters and deletes, Quandor imports. Afterwards every committed operation is in
// the file exactly once, every deleted document is gone with its rows, and no process met
// a lock it could not wait out.

#include "platform/db/Connection.h"
#include "schema/Schema.h"
#include "testing/core/KelvanaTest.h"
#include "testing/database/SharedDatabase.h"

#include <QMap>
#include <QProcess>
#include <QSet>

#include <cstdio>

namespace {

// Handed to each worker as text in its environment, in milliseconds; it must stay well below the
// 300 s that runAll() waits for a worker's end.
constexpr int kRunMs = 4000;

class WorkstationsTest : public KelvanaTest {
protected:
    // A worker's test executable and the gtest filter that picks its workstation tests.
    struct Worker {
        const char* program;
        const char* test;
    };

    // The names each worker reported, by operation.
    QMap<QString, QSet<QString>> reported;

    // Starts all three workers before it waits for the first, so that they overlap on the file;
    // database must exist by then. The names they print are added to reported, which is not
    // cleared here.
    void runAll(const QString& database)
    {
        const Worker workers[] = {{BRENVIK_WORKER, "BrenvikWorkstation.*"},
                                  {TORMIDA_WORKER, "TormidaWorkstation.*"},
                                  {QUANDOR_WORKER, "QuandorWorkstation.*"}};
        // The process environment replaces the inherited one as a whole, so it begins as a copy of
        // this test's own.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(shared_database::kPathVariable), database);
        environment.insert(QString::fromLatin1(shared_database::kRunTimeVariable), QString::number(kRunMs));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess processes[3];
        for (int i = 0; i < 3; ++i) {
            processes[i].setProcessEnvironment(environment);
            // The flag lets gtest run matching tests even where their names mark them disabled.
            processes[i].start(QString::fromLatin1(workers[i].program),
                               {QStringLiteral("--gtest_also_run_disabled_tests"),
                                QStringLiteral("--gtest_filter=") + QLatin1String(workers[i].test)});
        }
        for (int i = 0; i < 3; ++i) {
            QProcess& process = processes[i];
            const bool ended = process.waitForFinished(300000);
            if (!ended)
                process.kill();
            const QString output = QString::fromUtf8(process.readAllStandardOutput());
            // EXPECT rather than ASSERT, so that one failed worker does not keep the others'
            // output from being collected.
            EXPECT_TRUE(ended) << workers[i].test;
            EXPECT_EQ(process.exitStatus(), QProcess::NormalExit) << workers[i].test;
            EXPECT_EQ(process.exitCode(), 0) << workers[i].test << "\n" << output.toStdString()
                                             << process.readAllStandardError().toStdString();
            for (const QString& line : output.split(u'\n')) {
                // A report is an operation and a name with one space between: "written A1" adds A1
                // to reported["written"]. Lines with another word count, and gtest's own that
                // begin with a bracket, are passed over. A name holding a space would be lost.
                const QStringList words = line.split(u' ');
                if (words.size() == 2 && !words[0].startsWith(u'['))
                    reported[words[0]].insert(words[1]);
            }
        }
    }
};

TEST_F(WorkstationsTest, ThreeProgramsOnOneDatabaseLoseAndDoubleNothing)
{
    const QString path = rootPath(QStringLiteral("Gemeinsam.kvdb"));
    schema::createDatabase(path);
    runAll(path);

    // An operation nobody reported gives an empty set here.
    const QSet<QString>& written = reported[QStringLiteral("written")];
    const QSet<QString>& imported = reported[QStringLiteral("imported")];
    const QSet<QString>& deleted = reported[QStringLiteral("deleted")];
    std::printf("parts written %lld, imported %lld, deleted %lld\n", static_cast<long long>(written.size()),
                static_cast<long long>(imported.size()), static_cast<long long>(deleted.size()));
    // Without these three, empty sets would let the loops below pass with nothing checked.
    EXPECT_GT(written.size(), 0);
    EXPECT_GT(imported.size(), 0);
    EXPECT_GT(deleted.size(), 0);

    const db::Connection connection = db::Connection::open(path);
    EXPECT_EQ(connection.firstRow(QStringLiteral("PRAGMA integrity_check"))->at(0).toString(), QStringLiteral("ok"));
    // For statements that yield a row in any case, as a bare COUNT(*) does; the result is
    // dereferenced unchecked.
    const auto count = [&](const QString& sql, const QVariantList& values) {
        return connection.firstRow(sql, values)->at(0).toInt();
    };
    // A kept part has one row of its own, three satellite rows under its bare name and two links,
    // to its .pdf and .txt; a deleted one has none of them.
    for (const QString& name : written) {
        SCOPED_TRACE(name.toStdString());
        const bool kept = !deleted.contains(name);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PartTabelle WHERE Dateiname = ?"), {QString(name + ".par")}), kept ? 1 : 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PartTabelleBenutzDef WHERE DokuBez = ?"), {name}), kept ? 3 : 0);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM VerbindungPartZusDoku WHERE ZusDokuDateiname IN (?, ?)"),
                        {QString(name + ".pdf"), QString(name + ".txt")}),
                  kept ? 2 : 0);
        // Judged by the reports alone, whatever kept says: a part reported both checked out and
        // deleted would still need its row.
        const bool checkedOut = reported[QStringLiteral("checkedout")].contains(name);
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM CheckInOut WHERE DateinameNutzer = ? AND ADNutzer = 1"),
                        {QString(name + ".par")}),
                  checkedOut ? 1 : 0);
    }
    for (const QString& name : imported)
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PartTabelle WHERE Dateiname = ?"), {QString(name + ".par")}),
                  deleted.contains(name) ? 0 : 1)
            << name.toStdString();
    // With 10 written, 3 of them deleted, and 5 imported, 1 of them deleted, 7 + 4 = 11 rows must
    // remain. This also finds rows that no worker reported. The sum needs written and imported
    // names to be distinct, and a table that was empty at the start.
    const int kept = int((written - deleted).size() + (imported - deleted).size());
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM PartTabelle"), {}), kept);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM (SELECT Dateiname FROM PartTabelle GROUP BY Dateiname "
                                   "HAVING COUNT(*) > 1)"),
                    {}),
              0);
}

}  // namespace
