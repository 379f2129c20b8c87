// Saves into documents whose compound structure is damaged, as a disk, a cut copy or a
// faulty writer leaves them: each save either writes a document that reads back with the
// new value, or is refused with a text that says the file is damaged, the file then byte
// for byte as it was and nothing left beside it.

#include "platform/cad/CompoundFile.h"
#include "platform/cad/DocumentFile.h"
#include "platform/cad/FileProperties.h"
#include "platform/cad/PropertySchema.h"
#include "platform/cad/SampleDocuments.h"
#include "platform/runtime/Error.h"
#include "testing/core/KelvanaTest.h"
#include "testing/mutation/ByteMutator.h"
#include "testing/mutation/CompoundDamage.h"

#include <QDir>
#include <QFile>

namespace cad {
namespace {

// The stream the save writes, and the one the damages to a single entry hit.
const QString kSummaryStream = QStringLiteral("\005SummaryInformation");
const QString kDamagedStream = QStringLiteral("\005DocumentSummaryInformation");

class DamagedDocumentSaveTest : public KelvanaTest {};

TEST_F(DamagedDocumentSaveTest, ASaveIntoADamagedDocumentWritesItWholeOrSaysItIsDamaged)
{
    const SampleSet set = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
    QFile sample(set.partWithPreview);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    const QByteArray original = sample.readAll();
    const mutation::compound::Layout layout(original);
    ASSERT_GE(layout.entry(original, kDamagedStream), 0);
    const QString folder = rootPath(QStringLiteral("Beschaedigt"));
    ASSERT_TRUE(QDir().mkpath(folder));
    int refused = 0;
    for (const mutation::compound::Damage& damage : mutation::compound::damages()) {
        SCOPED_TRACE(damage.name);
        QByteArray damaged = original;
        damage.apply(damaged, layout, kDamagedStream);
        ASSERT_NE(damaged, original);
        const QString path = folder + QStringLiteral("/Teil.par");
        QFile::remove(path);
        {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(damaged);
        }
        QString refusal;
        try {
            FileProperties properties;
            properties.open(path, false);
            properties.item(QString::fromUtf16(sets::Summary)).item(0).setValue(QStringLiteral("Neu"));
            properties.save();
        } catch (const runtime::Error& error) {
            refusal = error.description();
        }
        QFile written(path);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly));
        const QByteArray now = written.readAll();
        if (refusal.isEmpty()) {
            // Saved: the new value and every other stream of the document as they were.
            const CompoundFile before(original, QString());
            const CompoundFile after(now, QString());
            EXPECT_EQ(after.streamNames().size(), before.streamNames().size());
            for (const QString& stream : before.streamNames()) {
                if (stream != kSummaryStream) {
                    EXPECT_EQ(after.stream(stream), before.stream(stream)) << qPrintable(stream.mid(1));
                }
            }
            FileProperties reread;
            reread.open(path, true);
            EXPECT_EQ(reread.item(QString::fromUtf16(sets::Summary)).item(0).value().toString(), QStringLiteral("Neu"));
            continue;
        }
        ++refused;
        EXPECT_TRUE(refusal.startsWith(QStringLiteral("Die Datei ist beschädigt: "))) << qPrintable(refusal);
        EXPECT_EQ(now, damaged);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Teil.par")});
    }
    // Every damage but the byte order mark, which libgsf does not read.
    EXPECT_EQ(refused, 14);
}

// A document whose preview picture's place lies beyond its mini stream is refused as damaged
// when the CAD application opens it: saved, it would lose the picture.
TEST_F(DamagedDocumentSaveTest, ADocumentWhosePreviewCannotBeReadIsNotSavedWithoutIt)
{
    const SampleSet set = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 0);
    QFile sample(set.partWithPreview);
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    QByteArray damaged = sample.readAll();
    const mutation::compound::Layout layout(damaged);
    const qsizetype preview = layout.entry(damaged, DocumentFile::previewStreamName());
    ASSERT_GE(preview, 0);
    mutation::putLittleEndian32(damaged, preview + mutation::compound::kStartSector, 0x00FFFFFF);
    const QString path = rootPath(QStringLiteral("Teil.par"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    QString refusal;
    try {
        DocumentFile document = DocumentFile::load(path);
        document.save(path);
    } catch (const runtime::Error& error) {
        refusal = error.description();
    }
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Die Datei ist beschädigt: "))) << qPrintable(refusal);
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), damaged);
}

}  // namespace
}  // namespace cad
