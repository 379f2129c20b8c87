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
    write(journals + "/aussen.alt", "von aussen");
    const QString hash = QString::fromLatin1(QCryptographicHash::hash("neu", QCryptographicHash::Blake2b_256).toHex());
    write(journals + "/hinaus/Kennung.txt", ("hinaus\n" + connection.path()).toUtf8());
    write(journals + "/hinaus/Dateien.txt",
          QStringLiteral("../aussen.alt\t%1\n=\t3\t%2\t%1\n").arg(path, hash).toUtf8());
    ASSERT_TRUE(QDir().mkpath(journals + "/fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(journals + "/fifo/Kennung.txt").constData(), 0600), 0);

    const filejournal::BatchJournal::Recovery recovery = maintenance::RecoverFileChanges(log, connection);
    EXPECT_TRUE(recovery.restored.isEmpty());
    EXPECT_EQ(bytes(path), "neu") << "a copy outside the journal was put back";
}

}  // namespace
