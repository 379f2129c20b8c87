#include "platform/cad/PropertySchema.h"

namespace cad {

namespace {

QString streamOf(const char16_t* setName)
{
    return QChar(5) + QString::fromUtf16(setName);
}

std::vector<SetSchema> buildSets()
{
    const QUuid summary(0xF29F85E0, 0x4FF9, 0x1068, 0xAB, 0x91, 0x08, 0x00, 0x2B, 0x27, 0xB3, 0xD9);
    const QUuid documentSummary(0xD5CDD502, 0x2E9C, 0x101B, 0x93, 0x97, 0x08, 0x00, 0x2B, 0x2C, 0xF9, 0xAE);
    const QUuid custom(0xD5CDD505, 0x2E9C, 0x101B, 0x93, 0x97, 0x08, 0x00, 0x2B, 0x2C, 0xF9, 0xAE);
    // Format identifiers of this suite's own sets.
    const QUuid project(0xD53CF9F0, 0x1528, 0x4D44, 0x8D, 0xA6, 0x6B, 0xE2, 0x75, 0x1F, 0x6D, 0x4C);
    const QUuid extendedSummary(0x68C1AFEE, 0x16A8, 0x428D, 0x8D, 0xA5, 0x71, 0xC5, 0x9E, 0x58, 0xF5, 0x9D);
    const QUuid mechanicalModeling(0x8B3CCF7A, 0xEF8E, 0x41BE, 0xA0, 0x57, 0xD8, 0x89, 0x66, 0xBA, 0x32, 0x9D);
    const QString documentSummaryStream = streamOf(sets::DocumentSummary);

    return {
        {QString::fromUtf16(sets::Summary), streamOf(sets::Summary), 0, summary,
         {{2, QStringLiteral("Title")},
          {3, QStringLiteral("Subject")},
          {4, QStringLiteral("Author")},
          {5, QStringLiteral("Keywords")},
          {6, QStringLiteral("Comments")},
          {7, QStringLiteral("Template")},
          {8, QStringLiteral("Last Author")},
          {9, QStringLiteral("Revision Number")},
          {10, QStringLiteral("Total Editing Time")},
          {11, QStringLiteral("Last Print Date")},
          {12, QStringLiteral("Creation Date")},
          {13, QStringLiteral("Last Save Date")},
          {14, QStringLiteral("Number of Pages")},
          {15, QStringLiteral("Number of Words")},
          {16, QStringLiteral("Number of Characters")},
          {17, QStringLiteral("Thumbnail")},
          {18, QStringLiteral("Name of Creating Application")},
          {19, QStringLiteral("Security")}}},
        {QString::fromUtf16(sets::DocumentSummary), documentSummaryStream, 0, documentSummary,
         {{2, QStringLiteral("Category")},
          {3, QStringLiteral("Presentation Format")},
          {4, QStringLiteral("Byte Count")},
          {5, QStringLiteral("Line Count")},
          {6, QStringLiteral("Paragraph Count")},
          {7, QStringLiteral("Slide Count")},
          {8, QStringLiteral("Note Count")},
          {9, QStringLiteral("Hidden Count")},
          {10, QStringLiteral("Multimedia Clip Count")},
          {14, QStringLiteral("Manager")},
          {15, QStringLiteral("Company")},
          {11, QStringLiteral("Scale")},
          {16, QStringLiteral("Links Up To Date")},
          {12, QStringLiteral("Heading Pairs")},
          {13, QStringLiteral("Document Parts")}}},
        {QString::fromUtf16(sets::Custom), documentSummaryStream, 1, custom, {}},
        {QString::fromUtf16(sets::Project), streamOf(sets::Project), 0, project,
         {{2, QStringLiteral("Document Number")},
          {3, QStringLiteral("Revision")},
          {4, QStringLiteral("Project Name")}}},
        {QString::fromUtf16(sets::ExtendedSummary), streamOf(sets::ExtendedSummary), 0, extendedSummary,
         {{2, QStringLiteral("Name of Saving Application")},
          {3, QStringLiteral("Status")},
          {4, QStringLiteral("Username")}}},
        {QString::fromUtf16(sets::MechanicalModeling), streamOf(sets::MechanicalModeling), 0, mechanicalModeling,
         {{2, QStringLiteral("Material")}}},
    };
}

std::vector<SetSchema> buildOpenDocumentSets()
{
    std::vector<SetSchema> all = buildSets();
    for (SetSchema& set : all) {
        if (set.name == QString::fromUtf16(sets::ExtendedSummary))
            set.items.insert(set.items.begin() + 1, {5, QStringLiteral("Saving Application Version")});
    }
    return all;
}

}  // namespace

const std::vector<SetSchema>& documentSets()
{
    static const std::vector<SetSchema> all = buildSets();
    return all;
}

const std::vector<SetSchema>& openDocumentSets()
{
    static const std::vector<SetSchema> all = buildOpenDocumentSets();
    return all;
}

const std::vector<SetSchema>& documentSetsFrom(int firstIndex)
{
    return firstIndex == OpenDocumentFirstIndex ? openDocumentSets() : documentSets();
}

const SetSchema* documentSet(const QString& name)
{
    for (const SetSchema& set : documentSets()) {
        if (set.name == name)
            return &set;
    }
    return nullptr;
}

const SetSchema* documentSetInStream(QStringView streamName, int section)
{
    for (const SetSchema& set : documentSets()) {
        if (set.streamName == streamName && set.section == section)
            return &set;
    }
    return nullptr;
}

}  // namespace cad
