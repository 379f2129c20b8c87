// The compound file's own reading against libgsf's, on the sample documents in sectors of
// either size and on files whose names and sizes the format orders and places in its several
// ways; a mini stream whose stated size runs past its chain; and a set missing from a damaged
// document, which is told as damaged.

#include "platform/cad/CadError.h"
#include "platform/cad/CompoundFile.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/runtime/Error.h"
#include "testing/cadfiles/PropertyDump.h"
#include "testing/cadfiles/SectorSizes.h"
#include "testing/core/KelvanaTest.h"
#include "testing/mutation/ByteMutator.h"
#include "testing/mutation/CompoundDamage.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>

#include <QFile>
#include <QtEndian>

namespace cad {
namespace {

// The top-level streams of a compound file with their bytes, as libgsf reads them, in its order.
std::vector<std::pair<QString, QByteArray>> gsfStreams(const QByteArray& bytes)
{
    std::vector<std::pair<QString, QByteArray>> streams;
    GsfInput* input = gsf_input_memory_new(reinterpret_cast<const guint8*>(bytes.constData()), bytes.size(), FALSE);
    GsfInfile* root = gsf_infile_msole_new(input, nullptr);
    for (int i = 0; root != nullptr && i < gsf_infile_num_children(root); ++i) {
        GsfInput* child = gsf_infile_child_by_index(root, i);
        if (gsf_infile_num_children(GSF_INFILE(child)) < 0) {
            QByteArray content(qsizetype(gsf_input_size(child)), Qt::Uninitialized);
            if (!content.isEmpty()
                && gsf_input_read(child, size_t(content.size()), reinterpret_cast<guint8*>(content.data())) == nullptr)
                content = "<nicht lesbar>";
            streams.emplace_back(QString::fromUtf8(gsf_infile_name_by_index(root, i)), content);
        }
        g_object_unref(child);
    }
    if (root != nullptr)
        g_object_unref(root);
    g_object_unref(input);
    return streams;
}

std::vector<std::pair<QString, QByteArray>> ownStreams(const QByteArray& bytes)
{
    std::vector<std::pair<QString, QByteArray>> streams;
    const CompoundFile file(bytes, QStringLiteral("Test"));
    for (const QString& name : file.streamNames()) {
        try {
            streams.emplace_back(name, file.stream(name).value_or(QByteArray()));
        } catch (const runtime::Error&) {
            streams.emplace_back(name, QByteArray("<nicht lesbar>"));
        }
    }
    return streams;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sector sizes of compound files: 512 bytes (version 3) and 4096 (version 4).
constexpr unsigned kSectorSizes[] = {512, 4096};

QByteArray filled(qsizetype size, char seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(seed + i * 7 % 251);
    return bytes;
}

class CompoundReaderTest : public KelvanaTest {};

// In sectors of either size, as libgsf's own writer makes them.
TEST_F(CompoundReaderTest, ReadsTheStreamsLibgsfReadsInItsOrder)
{
    const SampleSet set = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 10);
    QStringList paths = set.parts + set.assemblies + set.drawings + set.generated;
    paths.append(set.weldment);
    for (const unsigned sectorSize : kSectorSizes) {
        for (const QString& path : paths) {
            SCOPED_TRACE(qPrintable(QStringLiteral("%1 in sectors of %2").arg(path).arg(sectorSize)));
            const QByteArray bytes = cadfiles::inSectorsOf(fileBytes(path), sectorSize);
            ASSERT_EQ(cadfiles::sectorSizeOf(bytes), sectorSize);
            EXPECT_EQ(ownStreams(bytes), gsfStreams(bytes));
        }
    }

    // Names of one length and of several, in capitals and small letters and beyond ASCII;
    // streams in the mini stream, at its limit and in sectors of their own, and empty ones.
    const std::vector<std::pair<QString, QByteArray>> streams = {
        {QStringLiteral("b"), filled(10, 'b')},
        {QStringLiteral("A"), filled(4095, 'A')},
        {QStringLiteral("a2"), filled(4096, 'a')},
        {QStringLiteral("Zz"), QByteArray()},
        {QStringLiteral("zZa"), filled(20000, 'z')},
        {QStringLiteral("ä"), filled(65, 'x')},
        {QStringLiteral("Ö1"), filled(64, 'o')},
        {QStringLiteral("\005SummaryInformation"), filled(700, 's')},
        {QStringLiteral("Größe"), filled(9000, 'g')},
        {QStringLiteral("klein"), filled(1, 'k')},
    };
    const QByteArray made = CompoundFile::create(streams);
    const std::vector<std::pair<QString, QByteArray>> read = ownStreams(made);
    EXPECT_EQ(read, gsfStreams(made));
    EXPECT_EQ(read.size(), streams.size());
    const QByteArray madeLarge = cadfiles::inSectorsOf(made, 4096);
    EXPECT_EQ(ownStreams(madeLarge), read);
    std::vector<std::pair<QString, QByteArray>> visited;
    CompoundFile(made, QString()).visitStreamsStartingWith(u"\005", [&](QStringView name, QByteArrayView bytes) {
        visited.emplace_back(name.toString(), bytes.toByteArray());
    });
    EXPECT_EQ(visited, (std::vector<std::pair<QString, QByteArray>>{streams[7]}));
}

// A root whose mini stream's size runs a sector past its chain (other writers leave that):
// the small streams the chain holds read as libgsf reads them, the property sets are read
// whole, and a save keeps every stream, the preview picture among them.
TEST_F(CompoundReaderTest, AMiniStreamIsReadAsFarAsItsChainReaches)
{
    const SampleSet set = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
    const QByteArray original = fileBytes(set.partWithPreview);
    const QByteArray preview = DocumentFile(original, DocumentType::Part).preview();
    ASSERT_FALSE(preview.isEmpty());
    for (const unsigned sectorSize : kSectorSizes) {
        SCOPED_TRACE(sectorSize);
        QByteArray bytes = cadfiles::inSectorsOf(original, sectorSize);
        const mutation::compound::Layout layout(bytes);
        const qsizetype rootSize = layout.directory + mutation::compound::kStreamSize;
        const quint32 miniStreamSize = qFromLittleEndian<quint32>(bytes.constData() + rootSize);
        ASSERT_GT(miniStreamSize, 0u);
        ASSERT_LT(qsizetype(preview.size()), qsizetype(qFromLittleEndian<quint32>(bytes.constData() + 0x38)))
            << "the preview stands in the mini stream";
        mutation::putLittleEndian32(bytes, rootSize, miniStreamSize + sectorSize);
        const std::vector<std::pair<QString, QByteArray>> read = ownStreams(bytes);
        EXPECT_EQ(read, gsfStreams(bytes));
        EXPECT_EQ(read, ownStreams(original));

        const QString path = rootPath(QStringLiteral("Welle-%1.par").arg(sectorSize));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        EXPECT_EQ(cadfiles::propertyDump(path), cadfiles::propertyDump(set.partWithPreview));
        FileProperties properties;
        properties.open(path, false);
        properties.item(QString::fromUtf16(sets::Summary)).item(0).setValue(QStringLiteral("Welle neu"));
        properties.save();
        properties.close();
        std::map<QString, QByteArray> before = cadfiles::compoundEntries(bytes);
        std::map<QString, QByteArray> after = cadfiles::compoundEntries(fileBytes(path));
        const QString summary = QStringLiteral("\005SummaryInformation");
        EXPECT_NE(after[summary], before[summary]);
        before.erase(summary);
        after.erase(summary);
        EXPECT_EQ(after, before);
        EXPECT_EQ(DocumentFile::load(path).preview(), preview);
    }
}

// A set the document lacks is missing; in a document whose structure is damaged (another
// stream's place lies beyond the file) it is told as damaged, as its loss may be the damage.
TEST_F(CompoundReaderTest, AMissingSetIsToldAsDamagedOnlyInADamagedDocument)
{
    const SampleSet set = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
    QFile sample(set.topAssembly);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray whole = sample.readAll();
    const mutation::compound::Layout layout(whole);
    ASSERT_GE(layout.entry(whole, QStringLiteral("Links")), 0);
    QByteArray damaged = whole;
    mutation::putLittleEndian32(damaged, layout.entry(damaged, QStringLiteral("Links")) + 0x78, 0x3FFFFFFF);

    const QString material = QString::fromUtf16(sets::MechanicalModeling);
    const struct {
        const char* what;
        const QByteArray& bytes;
        int error;
    } cases[] = {{"whole", whole, errors::InvalidCall}, {"damaged", damaged, errors::FileAccess}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = rootPath(QStringLiteral("Baugruppe.asm"));
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(c.bytes);
        out.close();
        FileProperties properties;
        properties.open(path, true);
        EXPECT_EQ(properties.propertySets().find(material), nullptr);
        int number = 0;
        try {
            properties.item(material);
        } catch (const runtime::Error& error) {
            number = error.number();
        }
        EXPECT_EQ(number, c.error);
        // The sets the file holds read in both.
        EXPECT_FALSE(properties.item(QString::fromUtf16(sets::Project)).item(0).value().toString().isEmpty());
    }
}

}  // namespace
}  // namespace cad
