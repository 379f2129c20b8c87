// Damaged CAD documents: every mutation of a real document either reads or ends in the
// parser's own error, and a directory that loops back on itself ends too.

#include "platform/cad/CompoundFile.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/PropertySetCodec.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/runtime/Error.h"
#include "testing/core/KelvanaTest.h"
#include "testing/mutation/ByteMutator.h"
#include "testing/mutation/CompoundDamage.h"
#include "testing/mutation/MutationRun.h"

#include <QFile>

namespace cad {
namespace {

// Keeps four sample documents in memory with their types, so the tests damage copies of the bytes
// and need the sample files only during SetUp.
class DocumentFileMutationTest : public KelvanaTest {
protected:
    void SetUp() override
    {
        KelvanaTest::SetUp();
        const SampleSet set = writeSampleDocuments(rootPath(QStringLiteral("Beispiele")), 0);
        // Order counts here: documents.first() is the part with the preview, and the mutation test
        // finds a sample's type by its index.
        for (const QString& path : {set.partWithPreview, set.topAssembly, set.partDrawing, set.weldment}) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            documents.append({file.readAll(), documentTypeOfPath(path)});
        }
    }

    // Reads bytes as a document of the sample's type and writes it again when it reads.
    void readDocument(const QByteArray& bytes, DocumentType type)
    {
        // Both results are dropped, because the calls only have to push the damaged bytes through
        // reading, the property sets and writing. Just runtime::Error is caught, so an exception
        // of another type leaves the method and fails the test.
        try {
            DocumentFile document(bytes, type);
            document.properties().count();
            document.toBytes();
        } catch (const runtime::Error&) {
        }
    }

    // The type is kept beside the bytes because a mutated input arrives without a path from which
    // to derive it.
    struct Sample {
        QByteArray bytes;
        DocumentType type;
    };
    QList<Sample> documents;
};

TEST_F(DocumentFileMutationTest, DamagedDocumentsReadOrFailWithTheirError)
{
    QList<QByteArray> samples;
    for (const Sample& sample : documents)
        samples.append(sample.bytes);
    const mutation::RunLimits limits{.seed = 60, .maxInputs = 20000};
    qsizetype next = 0;  // the samples are taken in turn
    const mutation::RunResult result = mutation::runMutations(samples, limits, {}, [&](const QByteArray& input) {
        // The type must belong to the sample that was mutated. With four samples, inputs 0 and 4
        // both use documents[0].type, so the list of samples has to keep the order of documents.
        readDocument(input, documents[next++ % documents.size()].type);
    });
    mutation::expectWithinLimits(QStringLiteral("compound file"), result, limits);
}

TEST_F(DocumentFileMutationTest, DamagedPropertySetStreamsDecodeOrFailWithTheirError)
{
    QList<QByteArray> streams;
    // Property set streams in a compound file have names that begin with the character 5, so this
    // prefix picks them out of the other streams.
    for (const Sample& sample : documents)
        for (const auto& [name, bytes] : CompoundFile(sample.bytes, QStringLiteral("Muster")).streamsStartingWith(QStringLiteral("\x05")))
            streams.append(bytes);
    // Without a stream there would be nothing to damage, and the run would say nothing about the
    // decoder.
    ASSERT_FALSE(streams.isEmpty());
    const mutation::RunLimits limits{.seed = 61, .maxInputs = 100000};
    const mutation::RunResult result = mutation::runMutations(streams, limits, {}, [](const QByteArray& input) {
        try {
            encodePropertyStream(decodePropertyStream(input));
        } catch (const runtime::Error&) {
        }
    });
    mutation::expectWithinLimits(QStringLiteral("property set"), result, limits);
}

TEST_F(DocumentFileMutationTest, DirectoryCyclesEndWithoutHanging)
{
    using namespace mutation::compound;
    // Directory entries link to one another by index, with the root at 0. Each case makes one such
    // link, or one sector link, lead back to where the walk has already been; the test passes when
    // every read comes to an end.
    const QByteArray original = documents.first().bytes;
    const Layout layout(original);
    const quint32 directorySector = layout.directorySector;
    const qsizetype directory = layout.directory;
    const qsizetype fat = layout.fat;
    struct Case {
        const char* name;
        qsizetype offset;
        quint32 value;
    };
    // Entry n starts at directory + n * kEntrySize, so writing 1 into a sibling field of entry 1
    // makes it point to itself. The allocation table has four bytes per sector: for directory
    // sector 1, the value 1 goes to fat + 4.
    const Case cases[] = {
        {"root's child is the root", directory + kChild, 0},
        {"an entry is its own left sibling", directory + kEntrySize + kLeftSibling, 1},
        {"an entry is its own right sibling", directory + kEntrySize + kRightSibling, 1},
        {"two entries are each other's sibling", directory + 2 * kEntrySize + kRightSibling, 1},
        {"an entry's child is the root", directory + kEntrySize + kChild, 0},
        {"the directory's sector chain loops", fat + directorySector * 4, directorySector},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts from the undamaged bytes, so one loop never hides the next.
        QByteArray bytes = original;
        // A mutual link needs two writes: entry 1 gets 2 here, and the case itself gives entry 2
        // the 1. The case is recognised by its name, which must go on starting with "two".
        if (QByteArray(c.name).startsWith("two"))
            mutation::putLittleEndian32(bytes, directory + kEntrySize + kRightSibling, 2);
        mutation::putLittleEndian32(bytes, c.offset, c.value);
        readDocument(bytes, documents.first().type);
    }
}

}  // namespace
}  // namespace cad
