#pragma once
// The import record: the one record of the file the bulk import works on, emptied at
// the start of each file and filled from the file's properties.

#include "common/records/DocumentRecord.h"

struct EventLog;
namespace cad { class FileProperties; }

namespace dbimport {

// Empties the record except the file name and path the run has put in.
void ClearImportRecord(records::DocumentRecord& record);
// Reads the properties of the file open in properties into record (its DocType set
// before): the standard sets, main characteristics and values, revisions, additional
// documents and up to 100 user-defined properties. A failure ends the read with the
// warning (show-and-log mode; it names the damage where the reader judged the file
// damaged, which goes to damage too), the protocol lines and the module's error box: false.
bool ReadSolidEdgeProperties(EventLog& log, cad::FileProperties& properties, records::DocumentRecord& record,
                             QString& damage);

}  // namespace dbimport
