// Two processes make names in one database at the same time, through each path that
// makes a name: every name ends in one row, and the loser is told that it is taken and
// keeps nothing.

#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>

#include <ostream>

namespace {

struct RacePath {
    const char* path;
    int perProcess;
    bool sameNames;  // both processes make the same file names (else each reserves its own)
};

void PrintTo(const RacePath& race, std::ostream* out)
{
    *out << race.path;
}

class TwoReserversTest : public DatabaseTest, public testing::WithParamInterface<RacePath> {};

TEST_P(TwoReserversTest, EveryNameEndsInOneRowAndTheLoserKeepsNothing)
{
    const RacePath race = GetParam();
    connection.close();
    QProcess makers[2];
    QString folders[2];
    for (int i = 0; i < 2; ++i) {
        folders[i] = rootPath(QStringLiteral("Ordner%1").arg(i));
        QDir().mkpath(folders[i]);
        makers[i].start(KELVANA_NAME_RESERVER, {databasePath(), QString::fromLatin1(race.path),
                                                QString::number(race.perProcess), QString::number(i), folders[i]});
    }
    QSet<QString> made[2];
    int taken = 0;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(makers[i].waitForFinished(600000));
        EXPECT_EQ(makers[i].exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(makers[i].exitCode(), 0) << makers[i].readAllStandardError().toStdString();
        const QStringList lines = QString::fromLocal8Bit(makers[i].readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            if (line.startsWith(u"made "))
                made[i].insert(line.mid(5));
            else if (line == u"taken")
                ++taken;
            else
                ADD_FAILURE() << "process " << i << ": " << line.toStdString();
        }
    }
    if (HasFailure())
        return;

    connection = db::Connection::open(databasePath());
    const QString rows = QStringLiteral(
        "SELECT DokuBez, Dateiname FROM PartTabelle UNION ALL SELECT DokuBez, Dateiname FROM SheetMTabelle UNION ALL "
        "SELECT DokuBez, Dateiname FROM AssembTabelle UNION ALL SELECT DokuBez, Dateiname FROM DraftTabelle UNION ALL "
        "SELECT DokuBez, Dateiname FROM WeldTabelle");
    const QVariantList counts =
        connection.allRows("SELECT count(*), count(DISTINCT Dateiname), count(DISTINCT DokuBez) FROM (" + rows + ")").at(0);
    const qsizetype madeNames = made[0].size() + made[1].size();
    EXPECT_EQ(counts.at(0).toInt(), madeNames);
    EXPECT_EQ(counts.at(1).toInt(), madeNames);
    EXPECT_FALSE(made[0].intersects(made[1]));
    if (!race.sameNames) {
        // Running numbers are unique over the five tables, whatever the file's ending.
        EXPECT_EQ(madeNames, 2 * race.perProcess);
        EXPECT_EQ(counts.at(2).toInt(), madeNames);
        return;
    }
    EXPECT_EQ(madeNames, race.perProcess);
    EXPECT_EQ(taken, race.perProcess);
    // The winner's file stands in its folder; the loser removed the file it had made.
    QStringList misplaced;
    for (int i = 0; i < 2; ++i)
        for (const QString& name : made[i])
            if (!QFileInfo::exists(folders[i] + u'/' + name) || QFileInfo::exists(folders[1 - i] + u'/' + name))
                misplaced << name;
    EXPECT_TRUE(misplaced.isEmpty()) << misplaced.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Paths, TwoReserversTest,
                         testing::Values(RacePath{"assistant", 500, false}, RacePath{"create", 40, true},
                                         RacePath{"revision", 40, true}, RacePath{"copy", 40, true},
                                         RacePath{"replacement", 40, true}),
                         [](const testing::TestParamInfo<RacePath>& info) { return std::string(info.param.path); });

}  // namespace
