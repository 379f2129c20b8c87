#include "platform/office/ZipWriter.h"

#include "platform/runtime/Error.h"
#include "testing/archive/SevenZip.h"
#include "testing/core/KelvanaTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using ZipWriterTest = KelvanaTest;
using office::ZipWriter;

namespace {

void putFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Text that deflates well, with some variety so that levels differ.
QByteArray compressible(int lines)
{
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += "Zeile " + QByteArray::number(i * 7919 % 1000) + " Welle Bauteil Maß\n";
    return bytes;
}

QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

}  // namespace



TEST_F(ZipWriterTest, PasswordArchiveIsAes256AndExtractsOnlyWithThePassword)
{
    const QString order = rootPath("Versand/VersandS1");
    putFile(order + "/A/p1.par", compressible(3000));
    putFile(order + "/B/Größe.asm", QByteArray(1000, '\x7f'));
    putFile(order + "/leer.txt", "");
    const QString archive = rootPath("Versand/VersandS1.zip");

    ZipWriter zip(archive);
    zip.setPassword("Pa55wörter");
    EXPECT_EQ(zip.addFolder(order, "VersandS1/"), 3);
    ASSERT_EQ(zip.write(), ZipWriter::Outcome::Written);

    const auto entries = testing_archive::listArchive(archive);
    ASSERT_EQ(entries.size(), 3);
    EXPECT_EQ(entries[0].path, "VersandS1/A/p1.par");
    EXPECT_EQ(entries[1].path, "VersandS1/B/Größe.asm");
    EXPECT_EQ(entries[2].path, "VersandS1/leer.txt");
    for (const auto& entry : entries) {
        EXPECT_TRUE(entry.encrypted) << entry.path.toStdString();
        EXPECT_TRUE(entry.method.startsWith("AES-256")) << entry.method.toStdString();
    }

    EXPECT_FALSE(testing_archive::extractArchive(archive, rootPath("ohne"), ""));
    EXPECT_FALSE(testing_archive::extractArchive(archive, rootPath("falsch"), "pa55wörter"));
    ASSERT_TRUE(testing_archive::extractArchive(archive, rootPath("aus"), "Pa55wörter"));
    for (const char* file : {"A/p1.par", "B/Größe.asm", "leer.txt"})
        EXPECT_EQ(fileBytes(rootPath("aus/VersandS1/") + file), fileBytes(order + "/" + file)) << file;
}

TEST_F(ZipWriterTest, LevelsChooseStoreOrDeflateWithoutPassword)
{
    const QString source = rootPath("p1.par");
    putFile(source, compressible(20000));
    struct Case {
        int level;
        QString method;
    };
    qint64 fastest = 0;
    qint64 smallest = 0;
    for (const Case& c : {Case{0, "Store"}, Case{1, "Deflate"}, Case{9, "Deflate"}, Case{-4, "Store"}}) {
        const QString archive = rootPath(QStringLiteral("stufe%1.zip").arg(c.level));
        ZipWriter zip(archive);
        zip.setLevel(c.level);
        zip.addFile(source, "p1.par");
        ASSERT_EQ(zip.write(), ZipWriter::Outcome::Written);
        const auto entries = testing_archive::listArchive(archive);
        ASSERT_EQ(entries.size(), 1) << c.level;
        EXPECT_TRUE(entries[0].method.startsWith(c.method)) << c.level << entries[0].method.toStdString();
        EXPECT_FALSE(entries[0].encrypted);
        ASSERT_TRUE(testing_archive::extractArchive(archive, rootPath(QStringLiteral("aus%1").arg(c.level)), ""));
        EXPECT_EQ(fileBytes(rootPath(QStringLiteral("aus%1/p1.par").arg(c.level))), fileBytes(source));
        if (c.level == 1)
            fastest = QFileInfo(archive).size();
        if (c.level == 9)
            smallest = QFileInfo(archive).size();
    }
    EXPECT_LT(smallest, fastest);
    EXPECT_LT(fastest, QFileInfo(source).size() / 4);
}

TEST_F(ZipWriterTest, ProgressRisesToTheWholeAndTheCancelIsAsked)
{
    for (int i = 0; i < 5; ++i)
        putFile(rootPath(QStringLiteral("teile/t%1.par").arg(i)), compressible(20000));
    ZipWriter zip(rootPath("teile.zip"));
    zip.setPassword("geheim");
    zip.addFolder(rootPath("teile"));
    QList<double> shares;
    int asked = 0;
    zip.setProgress([&](double done) { shares.append(done); });
    zip.setCancel([&] {
        ++asked;
        return false;
    });
    ASSERT_EQ(zip.write(), ZipWriter::Outcome::Written);
    ASSERT_GE(shares.size(), 5);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_DOUBLE_EQ(shares.last(), 1.0);
    EXPECT_GE(asked, 5);
}

TEST_F(ZipWriterTest, CancelAndFailuresLeaveNoPartialArchiveAndKeepAnOlderOne)
{
    const QString folder = rootPath("auftrag");
    for (int i = 0; i < 4; ++i)
        putFile(QStringLiteral("%1/t%2.par").arg(folder, QString::number(i)), compressible(20000));
    const QString archive = rootPath("ablage/auftrag.zip");
    putFile(archive, "altes Archiv");

    {
        ZipWriter zip(archive);
        zip.setPassword("geheim");
        zip.addFolder(folder);
        int asked = 0;
        zip.setCancel([&] { return ++asked > 3; });
        EXPECT_EQ(zip.write(), ZipWriter::Outcome::Cancelled);
    }
    EXPECT_EQ(namesIn(rootPath("ablage")), QStringList{"auftrag.zip"});
    EXPECT_EQ(fileBytes(archive), "altes Archiv");

    {
        ZipWriter zip(archive);
        zip.addFolder(folder);
        zip.setProgress([](double done) {
            if (done > 0.3)
                throw runtime::Error(7, "Test", "Abbruch im Fortschritt");
        });
        EXPECT_THROW(zip.write(), runtime::Error);
    }
    EXPECT_EQ(namesIn(rootPath("ablage")), QStringList{"auftrag.zip"});

    ZipWriter missing(rootPath("ablage/neu.zip"));
    missing.addFile(rootPath("gibt-es-nicht.par"), "x.par");
    EXPECT_THROW(missing.write(), runtime::Error);
    ZipWriter empty(rootPath("ablage/leer.zip"));
    EXPECT_THROW(empty.write(), runtime::Error);
    ZipWriter noFolder(rootPath("fehlt/auftrag.zip"));
    noFolder.addFolder(folder);
    EXPECT_THROW(noFolder.write(), runtime::Error);
    EXPECT_EQ(namesIn(rootPath("ablage")), QStringList{"auftrag.zip"});
    EXPECT_FALSE(QFileInfo::exists(rootPath("fehlt")));
}
