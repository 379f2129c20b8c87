#pragma once
// The property sets of a document file and the property-set streams they are stored
// in: reads the sets from the streams ("\005…") of a compound file and gives back the
// streams of the sets that changed, encoded anew. A stream keeps its header and any
// section that is not one of its sets; a set nobody changed is not re-encoded. A stream
// that cannot be decoded is never written: its bytes are all the file holds of its sets.

#include "platform/cad/CompoundFile.h"
#include "platform/cad/DocumentType.h"
#include "platform/cad/PropertySets.h"
#include "platform/cad/PropertyStream.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace cad {

struct SetSchema;

class PropertyStorage {
public:
    // The sets stored in the file: the standard sets whose streams it holds, "Custom"
    // always (empty when the file has none), then sets of streams this suite does not
    // know, named after their stream. The sets of a stream that cannot be decoded are left
    // out ("Custom" then starts empty), and that stream is kept as it is.
    PropertyStorage(const CompoundFile& file, int firstIndex);
    // The empty sets of a new document of that type (MechanicalModeling only for the
    // types with a material), all to be written.
    PropertyStorage(DocumentType type, int firstIndex);

    // The sets.
    PropertySets& sets() { return sets_; }
    const PropertySets& sets() const { return sets_; }
    // The streams of the changed sets, encoded, keyed by stream name. Throws runtime::Error
    // (FileAccess) when a changed set lives in a stream that could not be decoded.
    CompoundFile::Changes changedStreams() const;
    // Marks every set saved, after its streams were written.
    void markSaved();

private:
    struct Place {
        PropertySet* set;
        QString stream;
        int section;
        bool stored;  // the file held the set's section
    };

    void addSet(const QString& name, const SetSchema* schema, const QString& stream, int section,
                PropertySection content, bool stored);

    PropertySets sets_;
    // The streams as read, by name; the sections the standard sets took over are left
    // empty here.
    std::vector<std::pair<QString, PropertyStream>> originals_;
    std::vector<Place> places_;
    // The names of the streams that could not be decoded.
    QStringList unreadable_;
};

}  // namespace cad
