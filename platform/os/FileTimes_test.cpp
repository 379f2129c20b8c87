/*
 * Sets modification times on a fresh file under the test root and reads them back through the same
 * module, which takes the path a time goes through from QDateTime to the file system and back. The
 * creation time is checked against both answers a file system can lead to. Missing files must fail
 * on setting and read as invalid times.
 */
#include "platform/os/FileTimes.h"

#include "platform/os/ReadOnlyAttribute.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>

namespace {

class FileTimesTest : public KelvanaTest {
protected:
    // The file is closed when the function returns, so no pending write moves the time a test sets
    // afterwards.
    QString newFile()
    {
        const QString path = rootPath(QStringLiteral("teil.par"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
};

TEST_F(FileTimesTest, ModificationTimeIsSetAlsoOnAReadOnlyFile)
{
    const QString path = newFile();
    ASSERT_TRUE(os::setReadOnly(path, true));
    const QDateTime time = QDateTime(QDate(2003, 4, 17), QTime(9, 30, 15, 250));
    ASSERT_TRUE(os::setModificationTime(path, time));
    EXPECT_EQ(os::modificationTime(path), time);
    // Setting a time does not create the file, so the read after it still finds nothing.
    EXPECT_FALSE(os::setModificationTime(rootPath(QStringLiteral("missing.par")), time));
    EXPECT_FALSE(os::modificationTime(rootPath(QStringLiteral("missing.par"))).isValid());
}

TEST_F(FileTimesTest, ModificationTimesBefore1970KeepTheirFraction)
{
    const QString path = newFile();
    // -1500 ms has to become -2 s plus 500000000 ns, and -1 ms becomes -1 s plus 999000000 ns;
    // plain division would leave negative nanoseconds, which utimensat refuses.
    const QDateTime times[] = {
        QDateTime::fromMSecsSinceEpoch(-1500, Qt::UTC),
        QDateTime::fromMSecsSinceEpoch(-1, Qt::UTC),
        QDateTime(QDate(1969, 7, 20), QTime(20, 17, 40, 750), Qt::UTC),
        QDateTime(QDate(1950, 6, 1), QTime(0, 0, 0, 1), Qt::UTC),
    };
    for (const QDateTime& time : times) {
        ASSERT_TRUE(os::setModificationTime(path, time)) << time.toString(Qt::ISODateWithMs).toStdString();
        EXPECT_EQ(os::modificationTime(path).toMSecsSinceEpoch(), time.toMSecsSinceEpoch());
    }
}

TEST_F(FileTimesTest, CreationTimeIsTheBirthTimeOrElseTheModificationTime)
{
    // The birth time, where kept, is the moment the file was made: after this second
    // began, and not the modification time set below.
    const QDateTime before = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() - 1);
    const QString path = newFile();
    const QDateTime past = QDateTime(QDate(2001, 1, 2), QTime(3, 4, 5));
    ASSERT_TRUE(os::setModificationTime(path, past));
    const QDateTime created = os::creationTime(path);
    // Equality holds where creationTime falls back to the modification time; the range holds where
    // a birth time is kept.
    EXPECT_TRUE(created == past || (created >= before && created <= QDateTime::currentDateTime()))
        << created.toString(Qt::ISODateWithMs).toStdString();
    EXPECT_FALSE(os::creationTime(rootPath(QStringLiteral("missing.par"))).isValid());
}

}  // namespace
