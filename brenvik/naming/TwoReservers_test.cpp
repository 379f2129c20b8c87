// Two processes generate and reserve running numbers in one database at the same time.

#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QProcess>

using TwoReserversTest = DatabaseTest;

TEST_F(TwoReserversTest, EveryReservedNameIsDistinctOverTheFiveTables)
{
    constexpr int perProcess = 500;
    connection.close();
    QProcess reservers[2];
    const char* types[2] = {"1", "2"};
    for (int i = 0; i < 2; ++i) {
        const QString folder = rootPath(QStringLiteral("Ordner%1").arg(i));
        QDir().mkpath(folder);
        reservers[i].start(KELVANA_NAME_RESERVER, {databasePath(), QString::number(perProcess), types[i], folder});
    }
    for (QProcess& reserver : reservers) {
        ASSERT_TRUE(reserver.waitForFinished(600000));
        EXPECT_EQ(reserver.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(reserver.exitCode(), 0) << reserver.readAllStandardError().toStdString();
    }

    connection = db::Connection::open(databasePath());
    const QString names = QStringLiteral(
        "SELECT DokuBez FROM PartTabelle UNION ALL SELECT DokuBez FROM SheetMTabelle UNION ALL SELECT DokuBez FROM AssembTabelle "
        "UNION ALL SELECT DokuBez FROM DraftTabelle UNION ALL SELECT DokuBez FROM WeldTabelle");
    const QList<QVariantList> counts =
        connection.allRows("SELECT count(*), count(DISTINCT DokuBez) FROM (" + names + ")");
    EXPECT_EQ(counts.at(0).at(0).toInt(), 2 * perProcess);
    EXPECT_EQ(counts.at(0).at(1).toInt(), 2 * perProcess);
    EXPECT_EQ(connection.allRows("SELECT count(*) FROM DraftTabelle").at(0).at(0).toInt(), perProcess);
}
