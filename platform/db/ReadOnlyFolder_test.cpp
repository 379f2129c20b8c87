// A write to a database whose folder the user may not write, and whose journal therefore
// cannot be made (none stands there, or the one there is another user's to write), is
// refused with a failure that names the journal and why.

#include "platform/db/Error.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/SystemErrorText.h"
#include "schema/Schema.h"
#include "testing/core/HandMount.h"
#include "testing/core/OtherUser.h"
#include "testing/database/DatabaseTest.h"

#include <QDir>
#include <QFile>

#include <cerrno>

#include <grp.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class ReadOnlyFolderTest : public DatabaseTest {
protected:
    // A database in a folder of its own, both kOtherUser's.
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // kOtherUser may go through the test's root to the folder.
        ASSERT_EQ(::chmod(QFile::encodeName(root()).constData(), 0755), 0);
        folder = rootPath(QStringLiteral("Datenbank"));
        ASSERT_TRUE(QDir().mkpath(folder));
        path = folder + QStringLiteral("/Kelvana.kvdb");
        schema::createDatabase(path);
        for (const QString& name : {folder, path})
            ASSERT_EQ(::chown(QFile::encodeName(name).constData(), kOtherUser, kOtherUser), 0);
    }
    void TearDown() override
    {
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        DatabaseTest::TearDown();
    }
    // What a write of kOtherUser's into the database ends with: "" when written.
    QString writeAsOtherUser() const
    {
        QString failure = QStringLiteral("nicht gelaufen");
        runAsOtherUser([&] {
            try {
                const db::Connection connection = db::Connection::open(path);
                db::Transaction write(connection);
                connection.execute("INSERT INTO Ini (Feld1) VALUES ('neu')");
                write.commit();
                failure.clear();
            } catch (const db::Error& error) {
                failure = error.description();
            }
        });
        return failure;
    }

    QString folder;
    QString path;
};

TEST_F(ReadOnlyFolderTest, AWriteWhoseJournalCannotBeMadeNamesTheJournal)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "another user takes root's rights";
    const QString journal = path + QStringLiteral("-journal");
    const QString denied = QStringLiteral(" (") + runtime::systemErrorText(EACCES) + QStringLiteral(").");
    // No journal stands there.
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    const QString notMade = QStringLiteral("Das Journal der Datenbank kann nicht angelegt werden: ") + journal + denied;
    EXPECT_EQ(writeAsOtherUser().toStdString(), notMade.toStdString());
    // The journal that stands there is another account's of its own group, as an earlier
    // version left it: SQLite opens it to read alone (0644), or not at all (0600).
    ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0755), 0);
    const QString unopened = QStringLiteral("Das Journal der Datenbank kann nicht geöffnet werden: ") + journal + denied
                             + QStringLiteral(" Es gehört root (Gruppe root), die Datenbank gehört der Gruppe ")
                             + QString::fromLocal8Bit(::getgrgid(kOtherUser)->gr_name)
                             + QStringLiteral(". Geben Sie dem Journal die Gruppe und die Rechte der Datenbank, oder "
                                              "lassen Sie root die Programme von Kelvana beenden, die die Datenbank "
                                              "geöffnet haben.");
    for (const mode_t mode : {0644, 0600}) {
        SCOPED_TRACE(mode);
        const db::Connection byRoot = db::Connection::open(path);
        db::Transaction write(byRoot);
        byRoot.execute("INSERT INTO Ini (Feld1) VALUES ('alt')");
        write.commit();
        const QByteArray journalName = QFile::encodeName(journal);
        ASSERT_EQ(::chown(journalName.constData(), 0, 0), 0);
        ASSERT_EQ(::chmod(journalName.constData(), mode), 0);
        EXPECT_EQ(writeAsOtherUser().toStdString(), unopened.toStdString());
    }
    // Once the journal's program has closed the database, the journal is gone and the
    // database may be written.
    EXPECT_EQ(writeAsOtherUser().toStdString(), "");
}

// A database on a file system mounted read-only: a write is refused in German, with the
// system's word for why.
class ReadOnlyFileSystemTest : public DatabaseTest {};

TEST_F(ReadOnlyFileSystemTest, AWriteToADatabaseOnAReadOnlyFileSystemNamesWhy)
{
    const QString mountPoint = rootPath(QStringLiteral("Laufwerk"));
    HandMount share(rootPath(QStringLiteral("server/daten")), mountPoint);
    if (!share.mounted())
        GTEST_SKIP() << qPrintable(share.whyNot());
    const QString path = mountPoint + QStringLiteral("/Kelvana.kvdb");
    schema::createDatabase(path);
    if (!share.makeReadOnly())
        GTEST_SKIP() << "the mount cannot be made read-only here";
    QString failure;
    try {
        const db::Connection connection = db::Connection::open(path);
        db::Transaction write(connection);
        connection.execute("INSERT INTO Ini (Feld1) VALUES ('neu')");
        write.commit();
    } catch (const db::Error& error) {
        failure = error.description();
    }
    const QString refused
        = QStringLiteral("Die Datenbank ist schreibgeschützt (") + runtime::systemErrorText(EROFS) + QStringLiteral(").");
    EXPECT_EQ(failure.toStdString(), refused.toStdString());
}

}  // namespace
