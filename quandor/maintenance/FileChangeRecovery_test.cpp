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
    // A journal's name file as a run writes it: name, form and the database's encoded path.
    QByteArray kennung(const QString& id) const { return (id + "\nForm 2\n").toUtf8() + encoded(connection.path()); }
    static QByteArray encoded(const QString& path) { return QFile::encodeName(path).toPercentEncoding("/"); }
    static QByteArray hashOf(const QByteArray& content)
    {
        return QCryptographicHash::hash(content, QCryptographicHash::Blake2b_256).toHex();
    }
    // The record of a file's first save: former bytes, then what the save wrote into path.
    static QByteArray record(const QString& path, const QByteArray& former, const QByteArray& written)
    {
        return QByteArray::number(former.size()) + '\t' + QByteArray::number(written.size()) + '\t' +
               hashOf(written) + '\t' + encoded(path) + '\n' + former;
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
    write(journals + "/aussen.alt", record(path, "von aussen", "neu"));
    write(journals + "/hinaus/Kennung.txt", kennung("hinaus"));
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
    const QString whole = rootPath("ganz.par");
    const QString cut = rootPath("halb.par");
    write(whole, "neu");
    write(cut, "neu");
    const QString journal = root() + "/Stapeljournal/abgebrochen";
    write(journal + "/Kennung.txt", kennung("abgebrochen"));
    write(journal + "/Kopien.alt", record(whole, "von aussen", "neu") + record(cut, "von aussen", "neu").chopped(4));

    const filejournal::BatchJournal::Recovery recovery = maintenance::RecoverFileChanges(log, connection);
    EXPECT_EQ(recovery.restored, QStringList{whole});
    EXPECT_EQ(bytes(whole), "von aussen");
    EXPECT_EQ(bytes(cut), "neu");
    EXPECT_FALSE(QDir(journal).exists());
}

// A journal whose records this program cannot read puts nothing back and stays whole,
// named at each start.
TEST_F(FileChangeRecoveryTest, AJournalThatCannotBeReadIsKeptWholeAndNamed)
{
    const QString first = rootPath("erste.par");
    const QString second = rootPath("zweite.par");
    const QByteArray records = record(first, "alt", "neu") + record(second, "alt", "neu");
    const QByteArray list = "=\t3\t" + hashOf("neu") + '\t' + encoded(first) + '\n';
    struct Case {
        const char* what;
        QByteArray kennung;
        QByteArray copies;
        QByteArray list;
    };
    const Case cases[] = {
        {"a record's head broken before another record", kennung("kopf"), "x" + records, {}},
        {"a list line broken", kennung("liste"), records, list + "=\t3\tkaputt\n"},
        {"a list line of no record", kennung("fremd"), records, QByteArray(list).replace(encoded(first), encoded(rootPath("x")))},
        {"a name not written in the earlier form", ("roh\n" + connection.path()).toUtf8(),
         QByteArray::number(3) + "\t3\t" + hashOf("neu") + '\t' + QByteArray("\xff\xfe") + "\nalt", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(first, "neu");
        write(second, "neu");
        const QString journal = root() + "/Stapeljournal/" + QString::fromLatin1(c.what).section(' ', -1);
        write(journal + "/Kennung.txt", c.kennung);
        write(journal + "/Kopien.alt", c.copies);
        if (!c.list.isEmpty())
            write(journal + "/Dateien.txt", c.list);
        for (int start = 0; start < 2; ++start) {
            const filejournal::BatchJournal::Recovery recovery = maintenance::RecoverFileChanges(log, connection);
            EXPECT_TRUE(recovery.restored.isEmpty()) << qPrintable(recovery.restored.join(' '));
            EXPECT_EQ(recovery.unreadJournals, QStringList{journal});
            EXPECT_TRUE(protocol().contains("aufbewahrt:\r\n" + journal))
                << qPrintable(protocol());
            EXPECT_EQ(bytes(first), "neu");
            EXPECT_EQ(bytes(journal + "/Kopien.alt"), c.copies);
        }
        ASSERT_TRUE(QDir(journal).removeRecursively());
    }
}

// A run of a version that wrote names raw into its journal was killed before the program
// was updated: its journal is read as that version wrote it, each file that holds what the
// run wrote gets its former bytes back, and the entry of a file out of reach is kept in
// the current form, to be put back at a later start.
TEST_F(FileChangeRecoveryTest, AJournalOfTheEarlierFormIsPutBack)
{
    const QString once = rootPath("einmal.par");
    const QString twice = rootPath("zwei\tmal.par");
    const QString away = rootPath("weg/fort.par");
    write(once, "neu");
    write(twice, "zweite");
    // The earlier form: the database raw after the name, names raw at the end of each line.
    const auto earlierRecord = [](const QString& path, const QByteArray& former, const QByteArray& written) -> QByteArray {
        return QByteArray::number(former.size()) + '\t' + QByteArray::number(written.size()) + '\t' + hashOf(written)
               + '\t' + path.toUtf8() + '\n' + former;
    };
    const QString journal = root() + "/Stapeljournal/frueher";
    write(journal + "/Kennung.txt", ("frueher\n" + connection.path()).toUtf8());
    write(journal + "/Kopien.alt", earlierRecord(once, "alt1", "neu") + earlierRecord(twice, "alt2", "erste")
                                       + earlierRecord(away, "alt3", "neu3"));
    write(journal + "/Dateien.txt", "=\t6\t" + hashOf("zweite") + '\t' + twice.toUtf8() + '\n');

    filejournal::BatchJournal::Recovery recovery = maintenance::RecoverFileChanges(log, connection);
    EXPECT_EQ(recovery.restored, QStringList({once, twice}));
    EXPECT_EQ(recovery.unreachable, QStringList{away});
    EXPECT_TRUE(recovery.unreadJournals.isEmpty());
    EXPECT_EQ(bytes(once), "alt1");
    EXPECT_EQ(bytes(twice), "alt2");
    EXPECT_FALSE(protocol().contains("Journal nicht lesbar")) << qPrintable(protocol());

    write(away, "neu3");
    recovery = maintenance::RecoverFileChanges(log, connection);
    EXPECT_EQ(recovery.restored, QStringList{away});
    EXPECT_TRUE(recovery.unreadJournals.isEmpty());
    EXPECT_EQ(bytes(away), "alt3");
    EXPECT_FALSE(QDir(journal).exists());
}

}  // namespace
