// An office of two accounts of one group, set up as the README tells the administrator:
// the group's folder, `kelvana-db create --group`, each account's path file. The second
// account writes, through the suite's connection and at the start of its own finder, while
// the first account's finder holds the database open, and after the first account's writer
// was killed in the middle of its write (its journal hot); each account makes its own order
// folder below the other's computer folder; the database stays whole.

#include "common/settings/OrderDirectoryMark.h"
#include "testing/core/ProgramSession.h"
#include "testing/office/OfficeFixture.h"

namespace {

class OfficeAccountsRoadTest : public OfficeFixture {
protected:
    void SetUp() override
    {
        OfficeFixture::SetUp();
        if (!accounts.available())
            GTEST_SKIP() << accounts.whyNot().toStdString();
        office = accounts.addGroup(QStringLiteral("buero"));
        ASSERT_FALSE(office.isEmpty()) << accounts.whyNot().toStdString();
        first = accounts.addAccount(QStringLiteral("anna"), {office});
        second = accounts.addAccount(QStringLiteral("bernd"), {office});
        ASSERT_TRUE(first && second) << accounts.whyNot().toStdString();
        officeGroup = accounts.groupId(office);
        // The office's folder: the group's. A file made in it takes its maker's own group (the
        // folder passes on none), so what the suite makes beside the database must take it.
        const QString folder = rootPath(QStringLiteral("Buero"));
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_EQ(::chown(QFile::encodeName(folder).constData(), 0, officeGroup), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0770), 0);
        database = folder + QStringLiteral("/Kelvana.kvdb");
        QString said;
        ASSERT_EQ(runTool({QStringLiteral("create"), QStringLiteral("--group"), office, database}, &said), 0)
            << said.toStdString();
    }

    // The rows the finder's start wrote for account, a user new to the database.
    int startRowsOf(const OfficeAccount& account) const
    {
        return db::Connection::open(database)
            .firstRow(QStringLiteral("SELECT count(*) FROM Ini WHERE Feld1 = ? AND Feld2 <> 'Schreibprobe'"),
                      {account.name})
            ->value(0)
            .toInt();
    }

    OfficeAccounts accounts;
    QString office;
    gid_t officeGroup = 0;
    const OfficeAccount* first = nullptr;
    const OfficeAccount* second = nullptr;
    QString database;
};

TEST_F(OfficeAccountsRoadTest, CreateWithAGroupMakesTheOfficeOfThatGroupAndEachAccountMakesItsOrderFolder)
{
    const QString orders = rootPath(QStringLiteral("Buero/Auftraege"));
    struct Made {
        QString path;
        mode_t mode;
    };
    for (const Made& made : {Made{database, 0660}, Made{database + QStringLiteral(".key"), 0640}, Made{orders, 02770}}) {
        const struct stat status = statusOf(made.path);
        EXPECT_EQ(status.st_gid, officeGroup) << made.path.toStdString();
        EXPECT_EQ(status.st_mode & 07777, made.mode) << made.path.toStdString();
    }
    EXPECT_TRUE(QFileInfo(orders + u'/' + QString::fromUtf16(settings::kOrderDirectoryMarkName)).isFile());

    // The first makes the computer's folder, the second its own folder in it.
    const QString computer = orders + u'/' + os::computerName();
    for (const OfficeAccount* account : {first, second}) {
        SCOPED_TRACE(account->name.toStdString());
        EXPECT_EQ(makeOrderFolderAs(*account, database), computer + u'/' + account->name);
        const struct stat status = statusOf(computer + u'/' + account->name);
        EXPECT_EQ(status.st_uid, account->uid);
        EXPECT_EQ(status.st_gid, officeGroup);
        EXPECT_EQ(status.st_mode & 07777, 02770u);
    }
    EXPECT_EQ(statusOf(computer).st_uid, first->uid);
    EXPECT_EQ(statusOf(computer).st_mode & 07777, 02770u);
    EXPECT_TRUE(noFurtherBoxes());
}

TEST_F(OfficeAccountsRoadTest, TheSecondAccountWritesWhileTheFirstAccountsProgramsHoldTheDatabaseOpen)
{
    QProcess firstFinder;
    ASSERT_TRUE(startFinder(firstFinder, *first, database));
    ASSERT_GT(startRowsOf(*first), 0);
    // A writer of the first account's writes and holds the database open: its journal stays
    // beside the database while it runs, the group's.
    QProcess firstWriter;
    startProgramAs(firstWriter, *first, QStringLiteral(KELVANA_DB_WRITER),
                   {database, QStringLiteral("serve"), first->name}, QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(waitForLine(firstWriter, "ready"));
    const auto firstWrites = [&] {
        firstWriter.write("add\n");
        return waitForLine(firstWriter, "added");
    };
    ASSERT_TRUE(firstWrites());
    const struct stat journal = statusOf(database + QStringLiteral("-journal"));
    EXPECT_EQ(journal.st_uid, first->uid);
    EXPECT_EQ(journal.st_gid, officeGroup);
    EXPECT_EQ(journal.st_mode & 07777, 0660u);

    EXPECT_EQ(writeAs(*second, database).toStdString(), "");
    // The second account's close took the journal away; the first account's next write makes it again.
    ASSERT_TRUE(firstWrites());
    ASSERT_EQ(statusOf(database + QStringLiteral("-journal")).st_uid, first->uid);
    QProcess secondFinder;
    ASSERT_TRUE(startFinder(secondFinder, *second, database));
    EXPECT_GT(startRowsOf(*second), 0);
    EXPECT_TRUE(endsOnSigterm(secondFinder));
    firstWriter.closeWriteChannel();
    EXPECT_TRUE(firstWriter.waitForFinished(kStateWaitMs));
    EXPECT_EQ(firstWriter.exitCode(), 0);
    EXPECT_TRUE(endsOnSigterm(firstFinder));
    EXPECT_EQ(integrityOf(database), "ok");
}

TEST_F(OfficeAccountsRoadTest, TheSecondAccountWritesAfterTheFirstAccountsWriterWasKilledMidWrite)
{
    QProcess writer;
    writer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    startProgramAs(writer, *first, QStringLiteral(KELVANA_DB_WRITER),
                   {database, QStringLiteral("midwrite"), first->name}, QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(waitForLine(writer, "midwrite"));
    writer.kill();
    ASSERT_TRUE(writer.waitForFinished(kStateWaitMs));
    // Its journal is left hot: it holds what the write changed in the database file.
    const struct stat journal = statusOf(database + QStringLiteral("-journal"));
    ASSERT_GT(journal.st_size, 0);
    EXPECT_EQ(journal.st_uid, first->uid);

    EXPECT_EQ(writeAs(*second, database).toStdString(), "");
    EXPECT_EQ(db::Connection::open(database)
                  .firstRow(QStringLiteral("SELECT count(*) FROM Ini WHERE Feld1 = ?"), {first->name})
                  ->value(0)
                  .toInt(),
              0)
        << "the killed write is rolled back";
    QProcess secondFinder;
    ASSERT_TRUE(startFinder(secondFinder, *second, database));
    EXPECT_GT(startRowsOf(*second), 0);
    EXPECT_TRUE(endsOnSigterm(secondFinder));
    EXPECT_EQ(integrityOf(database), "ok");
}

}  // namespace
