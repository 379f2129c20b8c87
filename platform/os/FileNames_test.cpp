/*
 * Checks which entries of a real folder are listed as files, which folders count as unreadable,
 * and that a long listing comes back complete.
 */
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
    // Hidden names are skipped before their kind is looked at.
    make(QStringLiteral(".verborgen"));
    ASSERT_TRUE(folder.mkdir(QStringLiteral("Unterordner.kvp")));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("A1.kvp")), folder.filePath(QStringLiteral("Verweis.kvp"))));
    // The link's target is missing, so the look through the link fails and the name is left out.
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("fehlt")), folder.filePath(QStringLiteral("Tot.kvp"))));
    ASSERT_TRUE(QFile::link(folder.filePath(QStringLiteral("Unterordner.kvp")), folder.filePath(QStringLiteral("Ordner.kvp"))));
    // A FIFO is neither a regular file nor a link; the listing takes its kind from the entry and
    // never opens it, which could block.
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder.filePath(QStringLiteral("Rohr.kvp"))).constData(), 0600), 0);

    std::optional<QStringList> names = os::fileNamesIn(folder.path());
    ASSERT_TRUE(names);
    // The directory gives no order. Sorting goes by code unit, which puts "Ü" after "V".
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, (QStringList{QStringLiteral("A1.kvp"), QStringLiteral("Verweis.kvp"), QStringLiteral("Ü2.KVT")}));
    EXPECT_FALSE(os::fileNamesIn(folder.filePath(QStringLiteral("fehlt"))));
    // A file opened as a directory fails, which gives nothing rather than an empty list.
    EXPECT_FALSE(os::fileNamesIn(folder.filePath(QStringLiteral("A1.kvp"))));
}

TEST_F(FileNamesTest, AFolderOfManyFilesIsReadToTheEnd)
{
    const QDir folder(rootPath(QStringLiteral("Viele")));
    ASSERT_TRUE(folder.mkpath(QStringLiteral(".")));
    QStringList expected;
    // Each name is 42 bytes long, so 600 of them take over 25,000 bytes and cannot fit one
    // 8192-byte block; the read loop must run several times. The zero padding makes the sorted
    // order that of creation.
    for (int i = 0; i < 600; ++i) {
        expected << QStringLiteral("PDF1KVP%1_Auftrag_mit_langem_Namen.kvp").arg(i, 6, 10, QChar(u'0'));
        QFile file(folder.filePath(expected.last()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    std::optional<QStringList> names = os::fileNamesIn(folder.path());
    ASSERT_TRUE(names);
    std::sort(names->begin(), names->end());
    EXPECT_EQ(*names, expected);
}

}  // namespace
