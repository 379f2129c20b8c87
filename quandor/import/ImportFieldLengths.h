#pragma once
// The import's check of a record against the document table's column limits: an
// over-long name, revision or path refuses the row; other over-long texts are cut and
// each cut is reported as an event.

#include <QString>

struct EventLog;
namespace records { struct DocumentRecord; }

namespace dbimport {

// Checks record and the path of the file in work (log.CurrentFullName) in the order of
// the limits; a refused value stays cut, FileEntryOk is cleared and the result is true.
// EntryFileName receives the file-name part of the path, cut to 100 characters (event 19),
// also after a refusal of name or revision, so it always belongs to the file in work.
bool CheckImportFieldLengths(EventLog& log, records::DocumentRecord& record, QString& EntryFileName);

// The change text of the row: the text of the revision slot whose symbol is the record's
// revision; failing that, the text before the first slot without text (none at slot 1),
// or the text of slot 9 when every slot has text.
QString derivedChangeText(const records::DocumentRecord& record);

}  // namespace dbimport
