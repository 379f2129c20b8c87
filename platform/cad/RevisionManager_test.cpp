/*
 * Tests reading, replacing, saving and copying document links against real files, which SetUp
 * writes afresh for each test. Most expectations go through links(), which opens the file again,
 * so they see what is on disk and not what an open document holds in memory. Failures are checked
 * by the number of the runtime::Error thrown, with ADD_FAILURE catching the case where nothing is
 * thrown. One test runs two threads against the same target name.
 */
#include "platform/cad/RevisionManager.h"

#include "platform/cad/CadError.h"
#include "platform/cad/CompoundFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/SampleDocuments.h"
#include "testing/core/KelvanaTest.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <thread>

namespace cad {
namespace {

QByteArray revisionFileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class RevisionManagerTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        // Zero generated documents and no revision separator, so files carry their plain names
        // such as Welle.par, which the tests rely on.
        samples = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
    }

    QString sample(const QString& fileName) const { return samples.folder + u'/' + fileName; }

    // The linked documents of a file as "file name xN" in their order.
    QStringList links(const QString& path) const
    {
        // A fresh open on each call is what lets a test compare the saved state with a document it
        // still holds open.
        const auto document = manager.open(path);
        QStringList result;
        LinkedDocuments& linked = document->linkedDocuments();
        // Linked documents are numbered from 1 to count() inclusive, unlike the property items
        // further down, which start at 0.
        for (int i = 1; i <= linked.count(); ++i) {
            const LinkedDocument& item = linked.item(i);
            result.append(QFileInfo(item.fullName()).fileName() + QStringLiteral(" x")
                          + QString::number(item.occurrenceCount()));
        }
        return result;
    }

    SampleSet samples;
    RevisionManager manager;
};

TEST_F(RevisionManagerTest, GivesTheSavedLinksOfAssembliesDrawingsAndWeldments)
{
    struct Case {
        const char* file;
        QStringList expected;
    };
    // The number after x counts the entries of a file, not their quantities: Schraube_M8.par is
    // one entry with quantity 6 and gives x1, while Passfeder.par is entered twice and gives x2.
    // Welle.par covers a document without links.
    const Case cases[] = {
        {"Getriebe.asm", {"Gehaeuse.par x1", "Deckel.psm x1", "Antrieb_BG.asm x1", "Schraube_M8.par x1",
                          "Grundrahmen.pwd x1"}},
        {"Antrieb_BG.asm", {"Welle.par x1", "Passfeder.par x2", "Lager_BG.asm x2"}},
        {"Lager_BG.asm", {"Kugellager.par x1", "Sicherungsring.par x1"}},
        {"Welle.dft", {"Welle.par x1"}},
        {"Getriebe.dft", {"Getriebe.asm x1", "Gehaeuse.par x1"}},
        {"Grundrahmen.pwd", {"Grundrahmen_BG.asm x1"}},
        {"Welle.par", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(links(sample(QString::fromLatin1(c.file))), c.expected) << c.file;

    const auto assembly = manager.open(samples.topAssembly);
    EXPECT_EQ(assembly->fullName(), samples.topAssembly);
    EXPECT_EQ(assembly->linkedDocuments().item(1).fullName(), sample(QStringLiteral("Gehaeuse.par")));
    try {
        // The assembly has five links, so 6 is the first index past the end.
        assembly->linkedDocuments().item(6);
        ADD_FAILURE() << "item 6 of 5";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::OutOfRange);
    }
}

TEST_F(RevisionManagerTest, ReplacedLinksReachTheFileOnlyThroughSaveAllLinks)
{
    const QString assemblyPath = sample(QStringLiteral("Antrieb_BG.asm"));
    const QString replacement = sample(QStringLiteral("Passfeder_neu.par"));
    ASSERT_TRUE(QFile::copy(sample(QStringLiteral("Passfeder.par")), replacement));
    // Taken before anything is replaced, as the reference for the stream comparison after saving.
    const CompoundFile before(revisionFileBytes(assemblyPath), QString());

    auto assembly = manager.open(assemblyPath);
    // A reference into the open document, so assembly has to outlive key.
    LinkedDocument& key = assembly->linkedDocuments().item(2);
    key.replace(replacement);
    EXPECT_EQ(key.fullName(), replacement);
    // The replacement shows in key but not yet in the file, although the document is still open.
    EXPECT_EQ(links(assemblyPath), QStringList({"Welle.par x1", "Passfeder.par x2", "Lager_BG.asm x2"}));

    assembly->saveAllLinks();
    // Both entries of the key move to the new file with one replace, so the count stays at 2 and
    // the order is kept.
    EXPECT_EQ(links(assemblyPath), QStringList({"Welle.par x1", "Passfeder_neu.par x2", "Lager_BG.asm x2"}));
    const CompoundFile after(revisionFileBytes(assemblyPath), QString());
    // Saving may change the Links stream only; properties and the other streams have to come back
    // byte for byte.
    for (const QString& name : before.streamNames()) {
        if (name != QStringLiteral("Links")) {
            EXPECT_EQ(after.stream(name), before.stream(name)) << qPrintable(name);
        }
    }

    // A drawing's model link is replaced the same way.
    auto drawing = manager.open(samples.partDrawing);
    drawing->linkedDocuments().item(1).replace(replacement);
    drawing->saveAllLinks();
    EXPECT_EQ(links(samples.partDrawing), QStringList({"Passfeder_neu.par x1"}));
}

TEST_F(RevisionManagerTest, SavingLinksFailsWhileAnotherProgramHoldsTheFile)
{
    auto assembly = manager.open(samples.topAssembly);
    // The pending change is made before the reader opens the file, so the save is the step that
    // meets the lock.
    assembly->linkedDocuments().item(1).replace(sample(QStringLiteral("Welle.par")));
    FileProperties reader;
    // The reader stays open until the end of the test and so holds the file during saveAllLinks.
    reader.open(samples.topAssembly, true);
    try {
        assembly->saveAllLinks();
        ADD_FAILURE() << "saved over a reader's lock";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::AccessDenied);
        EXPECT_EQ(error.source(), RevisionManagerSource);
    }
}

TEST_F(RevisionManagerTest, CopiesADocumentWithItsLinksAndTheNewNumberAndRevision)
{
    const QString copyPath = sample(QStringLiteral("Antrieb_BG_C.asm"));
    // The opened document is a temporary that lives to the end of this statement, so the source is
    // released before the checks below open it again.
    manager.open(sample(QStringLiteral("Antrieb_BG.asm")))->copy(copyPath, QStringLiteral("C"), QStringLiteral("KV-20099"));

    EXPECT_EQ(links(copyPath), links(sample(QStringLiteral("Antrieb_BG.asm"))));
    FileProperties properties;
    properties.open(copyPath, true);
    PropertySet& project = properties.item(QStringLiteral("ProjectInformation"));
    // Item 0 of this set is the document number and item 1 the revision.
    EXPECT_EQ(project.item(0).value(), QVariant(QStringLiteral("KV-20099")));
    EXPECT_EQ(project.item(1).value(), QVariant(QStringLiteral("C")));
    // The title comes from the source unchanged; copy rewrites the number and revision only.
    EXPECT_EQ(properties.item(QStringLiteral("SummaryInformation")).item(0).value(), QVariant(QStringLiteral("Antrieb")));
    properties.close();

    // Empty texts leave the number and revision as they are; an existing target is refused.
    const QString plain = sample(QStringLiteral("Welle_Kopie.par"));
    manager.open(sample(QStringLiteral("Welle.par")))->copy(plain, QString(), QString());
    // With nothing to rewrite, the copy is the same as its source byte for byte.
    EXPECT_EQ(revisionFileBytes(plain), revisionFileBytes(sample(QStringLiteral("Welle.par"))));
    try {
        // The target exists from the copy above, and the new revision D must not get it
        // overwritten.
        manager.open(sample(QStringLiteral("Welle.par")))->copy(plain, QStringLiteral("D"), QString());
        ADD_FAILURE() << "copied over an existing file";
    } catch (const runtime::Error& error) {
        EXPECT_EQ(error.number(), errors::FileExists);
    }
}

// Two programs copy different revisions to the same new name at once: one copy is
// written, the other fails with FileExists instead of overwriting it.
TEST_F(RevisionManagerTest, OfTwoCopiesToOneNewNameTheSecondFails)
{
    // The outcome depends on thread timing, so the race is run 20 times, each round with a new
    // target name.
    for (int round = 0; round < 20; ++round) {
        const QString target = sample(QStringLiteral("Welle_%1.par").arg(round));
        // Both threads open the source first and then spin until the other is there too, so that
        // the two copies start as close together as possible.
        std::atomic<int> ready = 0;
        // Each thread writes its own slot only, and the slots are read after both joins, so they
        // need no lock. 0 stands for success.
        int results[2] = {0, 0};
        const auto copyAs = [&](int copier) {
            const auto document = manager.open(sample(QStringLiteral("Welle.par")));
            ++ready;
            while (ready < 2)
                std::this_thread::yield();
            try {
                // The copier's index becomes the revision, which later tells whose copy is in the
                // file.
                document->copy(target, QString::number(copier), QString());
            } catch (const runtime::Error& error) {
                results[copier] = error.number();
            }
        };
        std::thread first(copyAs, 0);
        std::thread second(copyAs, 1);
        first.join();
        second.join();

        ASSERT_EQ(std::count(std::begin(results), std::end(results), errors::FileExists), 1) << "round " << round;
        // With results {FileExists, 0} the winner is 1. If the other copy failed with a different
        // error, the winner's slot isn't 0 and the next line catches it.
        const int winner = results[0] == 0 ? 0 : 1;
        ASSERT_EQ(results[winner], 0);
        FileProperties properties;
        properties.open(target, true);
        // The file must hold the winner's revision, so the losing copy has left no trace in it.
        EXPECT_EQ(properties.item(QStringLiteral("ProjectInformation")).item(1).value(),
                  QVariant(QString::number(winner)));
    }
}

TEST_F(RevisionManagerTest, OpeningAFileThatIsNoDocumentFails)
{
    struct Case {
        QString path;
        int expected;
    };
    // The first path is never written; the second is a PDF that exists but isn't a CAD document,
    // so the two errors tell missing from unreadable.
    const Case cases[] = {{sample(QStringLiteral("Fehlt.asm")), errors::FileNotFound},
                          {samples.additionalDocuments.front(), errors::FileAccess}};
    for (const Case& c : cases) {
        try {
            manager.open(c.path);
            ADD_FAILURE() << qPrintable(c.path);
        } catch (const runtime::Error& error) {
            EXPECT_EQ(error.number(), c.expected) << qPrintable(c.path);
        }
    }
}

}  // namespace
}  // namespace cad
