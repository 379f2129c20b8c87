/*
 * Takes one new file from writable to read-only and back, then asks the same of a path where no
 * file stands.
 */
#include "platform/os/ReadOnlyAttribute.h"

#include "testing/core/KelvanaTest.h"

#include <QFile>

namespace {

class ReadOnlyAttributeTest : public KelvanaTest {
protected:
    QString newFile()
    {
        const QString path = rootPath(QStringLiteral("teil.par"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    }
};

TEST_F(ReadOnlyAttributeTest, ReadOnlyAttributeIsTheOwnersWriteBit)
{
    const QString path = newFile();
    EXPECT_FALSE(os::isReadOnly(path));
    ASSERT_TRUE(os::setReadOnly(path, true));
    EXPECT_TRUE(os::isReadOnly(path));
    // isReadOnly looks at the owner's bit alone, so the other write bits are checked here.
    EXPECT_FALSE(QFile::permissions(path) & (QFileDevice::WriteGroup | QFileDevice::WriteOther));
    ASSERT_TRUE(os::setReadOnly(path, false));
    EXPECT_FALSE(os::isReadOnly(path));

    // A missing file is not read-only, yet cannot be made so.
    const QString missing = rootPath(QStringLiteral("missing.par"));
    EXPECT_FALSE(os::isReadOnly(missing));
    EXPECT_FALSE(os::setReadOnly(missing, true));
}

}  // namespace
