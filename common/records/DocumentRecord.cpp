/*
 * Empties a record by moving the kept fields into a fresh one and assigning that back, so a newly
 * added field is cleared by default.
 */
#include "common/records/DocumentRecord.h"

#include <utility>

namespace records {

void ClearDocumentRecord(DocumentRecord& record)
{
    DocumentRecord cleared;
    cleared.CaptionText = std::move(record.CaptionText);
    cleared.DocumentSource = record.DocumentSource;
    cleared.Dateiname = std::move(record.Dateiname);
    cleared.Folder = std::move(record.Folder);
    cleared.filename = std::move(record.filename);
    record = std::move(cleared);
}

}  // namespace records
