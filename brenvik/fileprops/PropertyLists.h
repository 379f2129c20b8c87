#pragma once
// The workbench's lists of a read document: revision history and user-defined
// properties (recordsets without database, every field text), rows added as the reads
// find them.

#include "common/records/DocumentRecord.h"

#include <QString>
#include <QVariant>

#include <memory>

class FormDozezazAZ;
struct BrenvikState;
namespace db { class Recordset; }

namespace fileprops {

// A new, open revision list: Nr, Datum, Name, Text.
std::shared_ptr<db::Recordset> newRevisionList();
// A new, open list of user-defined properties: Name, Wert, Type.
std::shared_ptr<db::Recordset> newCustomPropsList();
// A new, open list of additional documents (the fields of ZusDokuRecordset).
std::shared_ptr<db::Recordset> newZusDokuList();

// Adds a row for each filled revision slot, the date as the pattern gives it
// ("dd.MM.yy" or "d.MM.yy"; a date text that is no date stays as it is). True when a
// row was added.
bool addRevisionRows(db::Recordset& list, const records::DocumentRecord& record, const QString& datePattern);
// True when the revision list's date text stands for the loaded date: the same text, or
// dates of the same day (the list shows the day only).
bool sameRevisionDate(const QString& loaded, const QString& listed);
// The value a revision date is written into the file with: a date when the text is one,
// else the text.
QVariant revisionDateValue(const QString& text);
// Adds a row of a user-defined property.
void addCustomPropsRow(db::Recordset& list, const records::BenutzDefEntry& entry);
// Adds a row of an additional document: path and send mark from the value, file name,
// and the file's date or "Datei nicht vorh.!" when it is missing.
void addZusDokuRow(db::Recordset& list, const QString& numberText, const QString& value);

// The workbench; throws runtime::Error 91 while it is not loaded.
FormDozezazAZ& loadedWorkbench(BrenvikState& state);
// Sets the entry of each row of ZusDokuRecordset at its number: the path, "/J" appended
// when SendWithOrder is "Ja" (exact). ZusDokuListBusy is set during the walk; a number
// outside 0 to 99 throws (the flag is left for the caller's failure path to clear).
void zusDokuListIntoRecord(BrenvikState& state, records::DocumentRecord& record);

}  // namespace fileprops
