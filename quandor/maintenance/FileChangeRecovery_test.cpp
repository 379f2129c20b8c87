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
    // A whole copy of "von aussen" for the file that now holds "neu", outside the journal,
    // reached from it by a link under a copy's name.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash("neu", QCryptographicHash::Blake2b_256).toHex());
    write(journals + "/aussen.alt", QStringLiteral("10\t3\t%1\t%2\nvon aussen").arg(hash, path).toUtf8());
    write(journals + "/hinaus/Kennung.txt", ("hinaus\n" + connection.path()).toUtf8());
    ASSERT_TRUE(QFile::link(journals + "/aussen.alt", journals + "/hinaus/1.alt"));
    ASSERT_TRUE(QDir().mkpath(journals + "/fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(journals + "/fifo/Kennung.txt").constData(), 0600), 0);

    const filejournal::BatchJournal::Recovery recovery = maintenance::RecoverFileChanges(log, connection);
    EXPECT_TRUE(recovery.restored.isEmpty());
    EXPECT_EQ(bytes(path), "neu") << "a copy outside the journal was put back";
}

// A run ended while it wrote a file's copy, before that file's save: the copy's head line
// promises more bytes than follow, and the file is left as it is. A whole copy puts back.
TEST_F(FileChangeRecoveryTest, OnlyAWholeCopyIsPutBack)
{
    const QString journals = root() + "/Stapeljournal";
    const QString hash = QString::fromLatin1(QCryptographicHash::hash("neu", QCryptographicHash::Blake2b_256).toHex());
    const struct Case {
        const char* name;
        const char* former;  // what follows the head line that promises ten bytes
        QByteArray after;
    } cases[] = {{"cut", "von au", "neu"}, {"whole", "von aussen", "von aussen"}};
    for (const Case& c : cases) {
        const QString path = rootPath(QStringLiteral("%1.par").arg(c.name));
        write(path, "neu");
        write(journals + '/' + c.name + "/Kennung.txt", (c.name + QStringLiteral("\n") + connection.path()).toUtf8());
        write(journals + '/' + c.name + "/1.alt", QStringLiteral("10\t3\t%1\t%2\n%3").arg(hash, path, c.former).toUtf8());
        maintenance::RecoverFileChanges(log, connection);
        EXPECT_EQ(bytes(path), c.after) << c.name;
        EXPECT_FALSE(QDir(journals + '/' + c.name).exists()) << c.name;
    }
}

}  // namespace
