#pragma once
// Reading a document's property sets into a record and the workbench's lists: from the
// document open in the CAD application, or from a closed file through the
// file-properties object, there also in Clean mode, which removes dispatch stamps from
// a copy and touches no list.

#include "common/records/DocumentRecord.h"

struct BrenvikState;
namespace cad { class FileProperties; class PropertySets; }

namespace fileprops {

// Reads the property sets of an open document (numbered from 1) into record, which is
// not emptied first; rebuilds RevisionRecordset, ZusDokuRecordset and
// CustomPropsRecordset, clears CustomPropsChanged, sets the main values to 0 first and
// DocumentSource to 2. Single values that fail are passed over. False, after the
// failure was reported, when the sets cannot be counted or there is none.
bool ReadFileProperties(BrenvikState& state, cad::PropertySets& sets, records::DocumentRecord& record, int docType);

// Reads a closed file through file (opened by the caller; for writing in Clean mode)
// into record: user-defined properties into its BenutzDef list. Without clean the three
// lists are rebuilt as by ReadFileProperties; with clean no list is touched and every
// dispatch stamp (a Kennung of Adresstabelle holding a protocol path) is deleted and
// the file saved at once. The first failure ends the read, reported; result false.
bool ReadFilePropertiesClean(BrenvikState& state, cad::FileProperties& file, records::DocumentRecord& record,
                             int docType, bool clean);

}  // namespace fileprops
