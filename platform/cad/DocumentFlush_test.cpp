// A document's save reaches the disk before it takes the document's name: the new bytes
// are written to a private temporary file, flushed on its descriptor, renamed over the
// document, and the folder flushed after. A flush that fails leaves the document as it
// was and nothing beside it, and names the system's cause.

#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/LockedFile.h"
#include "platform/cad/PropertySchema.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/SystemErrorText.h"
#include "testing/core/KelvanaTest.h"
#include "testing/core/SmallFileSystem.h"
#include "testing/syscalls/FileCalls.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <functional>

namespace cad {
namespace {

class DocumentFlushTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        folder = rootPath(QStringLiteral("Dokumente"));
        ASSERT_TRUE(QDir().mkpath(folder));
        document = folder + QStringLiteral("/Welle.par");
        DocumentFile(DocumentType::Part).save(document);
    }

    // Sets the document's title to title and saves it through the file-properties object.
    void saveTitle(const QString& title) const
    {
        FileProperties properties;
        properties.open(document, false);
        properties.item(QString::fromUtf16(sets::Summary)).item(0).setValue(title);
        properties.save();
    }

    QByteArray bytes(const QString& path) const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QString folder;
    QString document;
};

TEST_F(DocumentFlushTest, SavesAndNewDocumentsAreOnTheDiskBeforeTheyTakeTheirNames)
{
    struct Road {
        const char* name;
        QString path;
        std::function<void()> write;
    };
    const QString created = folder + QStringLiteral("/Neu.par");
    const QString copy = folder + QStringLiteral("/Kopie.par");
    const Road roads[] = {
        {"a property save", document, [this] { saveTitle(QStringLiteral("Neu")); }},
        {"a new document", created, [&] { DocumentFile(DocumentType::Part).save(created); }},
        {"a copy made new", copy, [&] { LockedFile::create(copy, bytes(document), QString()); }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        const filecalls::FileCallLog log;
        road.write();
        EXPECT_TRUE(log.createdPrivate(road.path));
        EXPECT_TRUE(log.flushedBeforeItsName(road.path));
    }
}

TEST_F(DocumentFlushTest, AFlushThatFailsKeepsTheDocumentAndLeavesNothingBesideIt)
{
    const QByteArray before = bytes(document);
    const QString ioError = runtime::systemErrorText(EIO);
    const filecalls::FailingFlushes failing(folder);
    for (const auto& write : std::initializer_list<std::function<void()>>{
             [this] { saveTitle(QStringLiteral("Neu")); },
             [this] { DocumentFile(DocumentType::Part).save(folder + QStringLiteral("/Neu.par")); }}) {
        try {
            write();
            ADD_FAILURE() << "a write whose flush failed passed";
        } catch (const runtime::Error& error) {
            EXPECT_TRUE(error.description().contains(ioError)) << qPrintable(error.description());
        }
    }
    EXPECT_GE(failing.failures(), 2);
    EXPECT_EQ(bytes(document), before);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Welle.par")});
}

// A save on a full disk: the document keeps its bytes, nothing stays beside it, and the
// failure names the full disk as the system tells it.
TEST_F(DocumentFlushTest, ASaveOnAFullDiskKeepsTheDocumentAndNamesTheFullDisk)
{
    SmallFileSystem disk(rootPath(QStringLiteral("Voll")), 1 << 20);
    if (!disk.mounted())
        GTEST_SKIP() << qPrintable(disk.whyNot());
    document = disk.path() + QStringLiteral("/Welle.par");
    DocumentFile(DocumentType::Part).save(document);
    const QByteArray before = bytes(document);
    disk.fill();
    try {
        saveTitle(QString(4000, u'x'));
        ADD_FAILURE() << "a save on a full disk passed";
    } catch (const runtime::Error& error) {
        EXPECT_TRUE(error.description().contains(runtime::systemErrorText(ENOSPC)))
            << qPrintable(error.description());
    }
    disk.makeRoom();
    EXPECT_EQ(bytes(document), before);
    EXPECT_EQ(QDir(disk.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Welle.par")});
}

}  // namespace
}  // namespace cad
