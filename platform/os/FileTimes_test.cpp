#include "platform/os/FileTimes.h"

#include "platform/os/ReadOnlyAttribute.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>

namespace {

class FileTimesTest : public KelvanaTest {
protected:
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
    EXPECT_FALSE(os::setModificationTime(rootPath(QStringLiteral("missing.par")), time));
    EXPECT_FALSE(os::modificationTime(rootPath(QStringLiteral("missing.par"))).isValid());
}

TEST_F(FileTimesTest, CreationTimeIsTheBirthTimeOrElseTheModificationTime)
{
    const QString path = newFile();
    const QDateTime past = QDateTime(QDate(2001, 1, 2), QTime(3, 4, 5));
    ASSERT_TRUE(os::setModificationTime(path, past));
    const QDateTime birth = QFileInfo(path).birthTime();
    EXPECT_EQ(os::creationTime(path), birth.isValid() ? birth : past);
    EXPECT_FALSE(os::creationTime(rootPath(QStringLiteral("missing.par"))).isValid());
}

}  // namespace
