#include "quandor/maintenance/FileChangeRecovery.h"

#include "quandor/maintenance/MaintenanceFixture.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

class FileChangeRecoveryTest : public MaintenanceTest {
protected:
    void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(path.section('/', 0, -2));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Journals left by runs that ended suddenly, as someone else might have planted them.
TEST_F(FileChangeRecoveryTest, AJournalIsReadWithoutWaitingOnAFifoAndNamesNoCopyOutsideIt)
{
    const QString journals = root() + "/Stapeljournal";
    const QString path = rootPath("Teil.par");
    write(path, "neu");
    // A whole record of "von aussen" for the file that now holds "neu", outside the journal,
    // reached from it by a link under the name of the journal's copies.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash("neu", QCryptographicHash::Blake2b_256).toHex());
    write(journals + "/aussen.alt", QStringLiteral("10\t3\t%1\t%2\nvon aussen").arg(hash, path).toUtf8());
    write(journals + "/hinaus/Kennung.txt", ("hinaus\n" + connection.path()).toUtf8());
    ASSERT_TRUE(QFile::link(journals + "/aussen.alt", journals + "/hinaus/Kopien.alt"));
    ASSERT_TRUE(QDir().mkpath(journals + "/fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(journals + "/fifo/Kennung.txt").constData(), 0600), 0);

    const filejournal::BatchJournal::Recovery recovery = maintenance::RecoverFileChanges(log, connection);
    EXPECT_TRUE(recovery.restored.isEmpty());
    EXPECT_EQ(bytes(path), "neu") << "a copy outside the journal was put back";
}

// A run ended while it wrote a file's record into the copies, before that file's save: the
// record's line promises more bytes than follow, and that file is left as it is. Whole
// records before it put back.
TEST_F(FileChangeRecoveryTest, OnlyWholeRecordsOfCopiesArePutBack)
{
    const QString hash = QString::fromLatin1(QCryptographicHash::hash("neu", QCryptographicHash::Blake2b_256).toHex());
    const QString whole = rootPath("ganz.par");
    const QString cut = rootPath("halb.par");
    write(whole, "neu");
    write(cut, "neu");
    const QString journal = root() + "/Stapeljournal/abgebrochen";
    write(journal + "/Kennung.txt", ("abgebrochen\n" + connection.path()).toUtf8());
    write(journal + "/Kopien.alt",
          QStringLiteral("10\t3\t%1\t%2\nvon aussen10\t3\t%1\t%3\nvon au").arg(hash, whole, cut).toUtf8());

    const filejournal::BatchJournal::Recovery recovery = maintenance::RecoverFileChanges(log, connection);
    EXPECT_EQ(recovery.restored, QStringList{whole});
    EXPECT_EQ(bytes(whole), "von aussen");
    EXPECT_EQ(bytes(cut), "neu");
    EXPECT_FALSE(QDir(journal).exists());
}

}  // namespace
