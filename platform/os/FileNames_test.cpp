#include "platform/os/FileNames.h"

#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>

#include <algorithm>

#include <sys/stat.h>

namespace {

using FileNamesTest = KelvanaTest;

TEST_F(FileNamesTest, RegularFilesAndLinksToThemAreListedNothingElse)
{
    const QDir folder(rootPath(QStringLiteral("Auftraege")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    const auto make = [&folder](const QString& name) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    };
    make(QStringLiteral("A1.kvp"));
    make(QStringLiteral("Ü2.KVT"));
    make(QStringLiteral(".verborgen"));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("Unterordner.kvp")));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("A1.kvp")), folder.filePath(QStringLiteral("Verweis.kvp"))));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("fehlt")), folder.filePath(QStringLiteral("Tot.kvp"))));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("Unterordner.kvp")), folder.filePath(QStringLiteral("Ordner.kvp"))));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("Rohr.kvp"))).constData(), 0600), 0);

    std::optional<QStringList> names = os::fileNamesIn(folder.path());
    ASSERT_TRUE(names);
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (QStringList{QStringLiteral("A1.kvp"), QStringLiteral("Verweis.kvp"), QStringLiteral("Ü2.KVT")}));
    EXPECT_FALSE(os::fileNamesIn(folder.filePath(QStringLiteral("fehlt"))));
    EXPECT_FALSE(os::fileNamesIn(folder.filePath(QStringLiteral("A1.kvp"))));
}

}  // namespace
