#pragma once
// The list groups of a model take-over: revision history, additional documents and
// user-defined properties, collected while the take-over passes over the model's
// custom items and written into the workbench's lists and grids at its end.

#include "common/records/DocumentRecord.h"

#include <QString>

#include <array>

class FormDozezazAZ;
struct BrenvikState;

namespace titleblock {

// Rows the workbench's revision and additional-document lists held when an all-data
// take-over began and keeps (0: the list is filled from the model).
struct ModelListCounts {
    int revisions = 0;
    int additionalDocuments = 0;
};

class ModelLists {
public:
    // The steps of a take-over of mode; onlyWithValue leaves out blank user-defined properties.
    ModelLists(BrenvikState& state, FormDozezazAZ& workbench, int mode, ModelListCounts counts, bool onlyWithValue);

    // A "Revision_" item into its row (1 to 9 by its designation); throws runtime::Error
    // when the designation gives another row.
    void collectRevision(const QString& name, const QString& value);
    // A "ZusDoku_" item with a numbered name added to the additional documents unless its
    // path is listed already (letter case ignored), not marked to be sent.
    void addDocument(const QString& name, const QString& value);
    // Any other item added to the user-defined properties or updating the row of that
    // exact name, unless a recipient of the address table has that key.
    void takeUserProperty(const QString& name, const QString& value);
    // The revision list rebuilt from the collected rows (when the mode takes it), then the
    // three lists shown again in their grids.
    void finish();

private:
    bool takesRevisions() const;
    bool takesDocuments() const;
    bool takesUserProperties() const;
    bool isRecipient(const QString& name) const;

    BrenvikState& state_;
    FormDozezazAZ& workbench_;
    int mode_;
    ModelListCounts counts_;
    bool onlyWithValue_;
    std::array<records::RevisionEntry, records::kRevisionEntries> revisions_;
};

}  // namespace titleblock
