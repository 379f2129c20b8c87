#pragma once
// The property sets a CAD document holds: their names, the streams and sections they
// live in, their format identifiers and, for the standard sets, the items at fixed
// positions. Position p (counted from 1) of a standard set is the p-th entry of items.

#include <QString>
#include <QStringView>
#include <QUuid>

#include <vector>

namespace cad {

struct SchemaItem {
    quint32 id;
    QString name;
};

struct SetSchema {
    QString name;
    QString streamName;
    int section;  // index of the set's section within the stream
    QUuid formatId;
    // The items at their positions; empty for a set of named items ("Custom").
    std::vector<SchemaItem> items;
};

// The sets of a document in the order the file-properties object numbers them:
// SummaryInformation, DocumentSummaryInformation, Custom, ProjectInformation,
// ExtendedSummaryInformation, MechanicalModeling.
const std::vector<SetSchema>& documentSets();
// The number of the first set and item on a document open in the CAD session.
inline constexpr int OpenDocumentFirstIndex = 1;
// The sets as a document open in the CAD session shows them: those of documentSets()
// with one more item at position 2 of ExtendedSummaryInformation, so that the status
// sits at position 3 there.
const std::vector<SetSchema>& openDocumentSets();
// The sets for collections numbered from firstIndex: openDocumentSets() for
// OpenDocumentFirstIndex, else documentSets().
const std::vector<SetSchema>& documentSetsFrom(int firstIndex);
// The set of that name, or null.
const SetSchema* documentSet(const QString& name);
// The set stored in that section of that stream, or null.
const SetSchema* documentSetInStream(QStringView streamName, int section);

// Names of the sets, as the programs address them.
namespace sets {
inline constexpr char16_t Summary[] = u"SummaryInformation";
inline constexpr char16_t DocumentSummary[] = u"DocumentSummaryInformation";
inline constexpr char16_t Custom[] = u"Custom";
inline constexpr char16_t Project[] = u"ProjectInformation";
inline constexpr char16_t ExtendedSummary[] = u"ExtendedSummaryInformation";
inline constexpr char16_t MechanicalModeling[] = u"MechanicalModeling";
}  // namespace sets

}  // namespace cad
