// The CAD stand-in's outputs (images, PDFs, prints into a file, exchange files) are written
// by the one writer: private until flushed, renamed into place, and on a full disk not
// written at all, the old file kept and the full disk named. A new output in a folder of the
// user's own (the private output its caller places) has every write checked as well.

#include "platform/cad/DocumentExport.h"

#include "platform/cad/Document.h"
#include "platform/cad/DocumentPicture.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/SmallFileSystem.h"
#include "testing/pdf/PdfPages.h"
#include "testing/syscalls/FileCalls.h"

#include <QDir>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <functional>

namespace cad {
namespace {

class DocumentExportTest : public KelvanaTest {
protected:
    DocumentExportTest()
    {
        picture.type = DocumentType::Draft;
        picture.name = QStringLiteral("Welle.dft");
        picture.number = QStringLiteral("4711");
        DrawingSheet sheet;
        sheet.setup.width = 0.297;
        sheet.setup.height = 0.210;
        picture.sheets.sheets.push_back(sheet);
    }

    static QByteArray bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Each output, by the name of its file in folder, and whether what stands there is whole.
    struct Output {
        const char* name;
        std::function<void(const QString& path)> write;
        std::function<bool(const QString& path)> whole;
    };
    std::vector<Output> outputs() const
    {
        const auto pdf = [](const QString& path) {
            return readPdfPages(path).sizes.size() == 1 && bytes(path).trimmed().endsWith("%%EOF");
        };
        return {
            {"Welle.stp", [](const QString& path) { writeExchangeFile(QStringLiteral("/cad/Welle.dft"), path); },
             [](const QString& path) { return bytes(path).startsWith("KELVANA CAD-AUSTAUSCHDATEI") && bytes(path).endsWith("Welle.dft\n"); }},
            {"Welle.tif", [this](const QString& path) { writeImage(picture, ImageRequest{path, 700, 500, 1}); },
             [](const QString& path) { return QImageReader(path).read().size() == QSize(700, 500); }},
            {"Welle.pdf", [this](const QString& path) { writePdf(picture, path); }, pdf},
            {"Schwarz.pdf",
             [this](const QString& path) {
                 PrintJob job;
                 job.outputFile = path;
                 job.black = true;
                 printPicture(picture, job);
             },
             pdf},
        };
    }

    DocumentPicture picture;
};

TEST_F(DocumentExportTest, EachOutputIsPrivateAndOnTheDiskBeforeItTakesItsName)
{
    ASSERT_TRUE(QDir().mkpath(rootPath(QStringLiteral("Ausgaben"))));
    for (const Output& output : outputs()) {
        SCOPED_TRACE(output.name);
        const QString path = rootPath(QStringLiteral("Ausgaben/") + QLatin1String(output.name));
        const filecalls::FileCallLog log;
        output.write(path);
        EXPECT_TRUE(output.whole(path));
        EXPECT_TRUE(log.createdPrivate(path));
        EXPECT_TRUE(log.flushedBeforeItsName(path));
    }
}

// A failing flush or a full disk: the old file stays, nothing is left beside it, and the
// failure carries the system's cause; once there is room the output is made whole.
TEST_F(DocumentExportTest, AnOutputThatCannotBeWrittenWholeLeavesTheOldFileAndNamesTheCause)
{
    const auto fails = [](const std::function<void()>& write, int error) {
        try {
            write();
            return ::testing::AssertionFailure() << "written";
        } catch (const runtime::Error& failure) {
            if (failure.cause() != runtime::systemErrorText(error) || !failure.description().endsWith(u')'))
                return ::testing::AssertionFailure() << qPrintable(failure.description());
            return ::testing::AssertionSuccess();
        }
    };
    const QString flushed = rootPath(QStringLiteral("Flush"));
    ASSERT_TRUE(QDir().mkpath(flushed));
    {
        const filecalls::FailingFlushes failing(flushed);
        for (const Output& output : outputs()) {
            const QString path = flushed + u'/' + QLatin1String(output.name);
            writeRootFile(QStringLiteral("Flush/") + QLatin1String(output.name), "alt");
            EXPECT_TRUE(fails([&] { output.write(path); }, EIO)) << output.name;
            EXPECT_EQ(bytes(path), "alt") << output.name;
        }
    }
    EXPECT_EQ(QDir(flushed).entryList({QStringLiteral(".~*")}, QDir::Files | QDir::Hidden), QStringList());

    for (const qint64 free : {qint64(0), qint64(4096), qint64(16384)}) {
        SmallFileSystem disk(rootPath(QStringLiteral("Voll")), 1 << 20);
        if (!disk.mounted())
            GTEST_SKIP() << qPrintable(disk.whyNot());
        // A folder others may read, an old file in it; and a new file in a folder of the user's own.
        const QString own = disk.path() + QStringLiteral("/Privat");
        ASSERT_TRUE(QDir().mkdir(own) && QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        for (const Output& output : outputs()) {
            for (const QString& folder : {disk.path(), own}) {
                SCOPED_TRACE(QStringLiteral("%1 bytes free, %2/%3").arg(free).arg(folder, QLatin1String(output.name)).toStdString());
                const QString path = folder + u'/' + QLatin1String(output.name);
                const QByteArray old = folder == own ? QByteArray() : QByteArray("alt");
                disk.makeRoom();
                QFile::remove(path);
                if (!old.isEmpty())
                    writeRootFile(QDir(root()).relativeFilePath(path), old);
                disk.fill(free);
                // Written whole where it fits, else refused for the full disk.
                try {
                    output.write(path);
                    EXPECT_TRUE(output.whole(path));
                } catch (const runtime::Error& failure) {
                    EXPECT_EQ(failure.cause(), runtime::systemErrorText(ENOSPC)) << qPrintable(failure.description());
                    EXPECT_EQ(bytes(path), old);
                    EXPECT_EQ(QFile::exists(path), !old.isEmpty());
                }
                EXPECT_EQ(QDir(folder).entryList({QStringLiteral(".~*")}, QDir::Files | QDir::Hidden), QStringList());
                disk.makeRoom();
                QFile::remove(path);
                output.write(path);
                EXPECT_TRUE(output.whole(path));
            }
        }
    }
}

}  // namespace
}  // namespace cad
