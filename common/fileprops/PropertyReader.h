#pragma once
// Reads every property set of a CAD document into a document record: the standard sets
// by position, the suite's families in the custom set, and the items that are neither
// (user-defined properties, dispatch stamps). The same read serves a document open in
// the CAD application (sets and items counted from 1, single failing values passed
// over) and a closed file through the file-properties object (counted from 0, the first
// failure after the set search ends the read).

#include "common/records/DocumentRecord.h"

#include <QString>

#include <functional>
#include <vector>

namespace cad { class PropertySets; }

namespace fileprops {

// One "ZusDoku_" item as read: its number as the read shows it ("07" from an open
// document, "7" from a closed file), the number and the value (path, "/J" when sent).
struct ZusDokuItem {
    QString numberText;
    int number = 0;
    QString value;
};

struct ReadOptions {
    bool closedFile = false;   // the file-properties object: from 0, strict, custom items into the record
    int docType = 0;           // MechanicalModeling is read for 1, 4 and 6 only
    int solidEdgeVersion = 0;  // an open document of version 12 or later has its status at position 3
    bool revTwoDigit = false;  // revision designations have two characters
    // The bulk import's reading: a status or main value that is no number reads as 0; a
    // revision item's designation is all between "Revision_" and "_Datum", "_Name" or
    // "_Text" (revTwoDigit is not asked), and one without a slot is passed over.
    bool importReading = false;
    // Closed files: true for an item that is a dispatch stamp; it is deleted and the sets
    // saved at once (saveSets). Unset: no item is a stamp.
    std::function<bool(const QString& name, const QString& value)> isDispatchStamp = {};
    std::function<void()> saveSets = {};
};

struct ReadResult {
    std::vector<ZusDokuItem> zusDoku;  // in the order of the items
    // Open documents: the user-defined properties (value trimmed, Type "Text") in item
    // order; closed files put them into the record's BenutzDef instead.
    std::vector<records::BenutzDefEntry> custom;
};

// Fills record from sets. The record is not emptied first: a field whose item is
// missing keeps its value. Throws runtime::Error when the collection holds no set, and
// on a closed file for the first value that fails after the set search.
ReadResult readProperties(cad::PropertySets& sets, records::DocumentRecord& record, const ReadOptions& options);

}  // namespace fileprops
