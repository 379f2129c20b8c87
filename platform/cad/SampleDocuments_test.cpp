/*
 * Writes a sample set with twelve generated files and reads the files back through DocumentFile to
 * check what they hold. One part is checked for its custom properties, a variable and its preview;
 * then the assemblies are followed from the top file downwards, and last come the generated files
 * and the weldment's link. The paths checked come from the SampleSet that the write returns.
 */
#include "platform/cad/SampleDocuments.h"

#include "platform/cad/DocumentFile.h"
#include "platform/cad/PropertySchema.h"
#include "testing/core/KelvanaTest.h"

#include <QDateTime>
#include <QFileInfo>
#include <QImage>

namespace cad {
namespace {

class SampleDocumentsTest : public KelvanaTest {};

TEST_F(SampleDocumentsTest, PartsCarryTheSuitesFamiliesAndTheTreeIsThreeLevelsDeep)
{
    const SampleSet samples = writeSampleDocuments(rootPath(QStringLiteral("Muster")), 12);

    DocumentFile welle = DocumentFile::load(samples.folder + QStringLiteral("/Welle.par"));
    PropertySet& custom = welle.properties().item(QString::fromUtf16(sets::Custom));
    EXPECT_EQ(custom.item(QStringLiteral("Hauptmerkmal A")).value(), QVariant(QStringLiteral("Welle")));
    EXPECT_EQ(custom.item(QStringLiteral("Hauptwert a")).value(), QVariant(QStringLiteral("25,5")));
    EXPECT_EQ(custom.item(QStringLiteral("Benennung a")).value(), QVariant(QStringLiteral("Durchmesser")));
    // Only the type is compared: the date has to come back as a QDateTime and not as text,
    // whatever day it holds.
    EXPECT_EQ(custom.item(QStringLiteral("Revision_B_Datum")).value().metaType(), QMetaType::fromType<QDateTime>());
    EXPECT_EQ(custom.item(QStringLiteral("Revision_B_Text")).value(), QVariant(QStringLiteral("Passung geändert")));
    EXPECT_EQ(custom.item(QStringLiteral("ZusDoku_00")).value(),
              QVariant(samples.additionalDocuments.front() + QStringLiteral("/J")));
    EXPECT_TRUE(QFileInfo::exists(samples.additionalDocuments.front()));
    // The variable holds a thousandth of the number in the text property "25,5": 25.5 / 1000 =
    // 0.0255.
    EXPECT_EQ(welle.variables().find(QStringLiteral("hwa"))->value.toDouble(), 0.0255);
    EXPECT_EQ(samples.partWithPreview, samples.folder + QStringLiteral("/Welle.par"));
    EXPECT_FALSE(QImage::fromData(welle.preview()).isNull());

    // Getriebe.asm > Antrieb_BG.asm > Lager_BG.asm > parts.
    QString assembly = samples.topAssembly;
    int depth = 0;
    // Each pass loads one assembly and goes down into its first subassembly; the first assembly
    // without one ends the loop, after it has been counted.
    for (;;) {
        const DocumentFile document = DocumentFile::load(assembly);
        ++depth;
        const auto sub = std::find_if(document.links().occurrences.begin(), document.links().occurrences.end(),
                                      [](const Occurrence& o) { return o.subassembly; });
        if (sub == document.links().occurrences.end())
            break;
        // sub points into the document of this pass, so the name is copied out before that
        // document goes.
        assembly = sub->fileName;
    }
    EXPECT_EQ(depth, 3);

    EXPECT_EQ(samples.generated.size(), 12);
    for (const QString& path : samples.generated)
        EXPECT_NE(documentTypeOfPath(path), DocumentType::None) << qPrintable(path);
    EXPECT_EQ(DocumentFile::load(samples.weldment).links().modelLinks,
              QStringList({samples.folder + QStringLiteral("/Grundrahmen_BG.asm")}));
}

}  // namespace
}  // namespace cad
