#pragma once
// Writers that stamp a document's identity or history directly into its property sets:
// number and revision of new documents, new revisions and copies, the revision entry of
// a change, the removal of the revision history on a copy, an additional document, and
// the creator stamp of a drawing, and the creation date of a closed file.

#include "common/fileprops/PropertyTarget.h"

#include <QString>

class QDateTime;

struct BrenvikState;
namespace cad { class Document; class PropertySets; }

namespace fileprops {

// The writers of new files (revisions, copies, new documents) make UserName the file's last
// author ("Last Author"), for the user made the file; the revision entries name UserName too.

// Author = UserName, creation date = now, every revision item removed (also from the
// revision lists of CurrentDocument and EditedDocument); saves. False after a reported failure.
bool DeleteRevisionHistoryOnCopy(BrenvikState& state, const PropertyTarget& target);
// Adds the revision entry of revision with note (date now, UserName, note); saves.
bool AddRevisionEntry(BrenvikState& state, const PropertyTarget& target, const QString& revision, const QString& note);
// Number and revision at positions 1 and 2 of ProjectInformation, the status 0 when it
// is not; on a copy (newRevision false) the revision history removed; saves.
bool WriteNumberRevisionStatus(BrenvikState& state, const PropertyTarget& target, const QString& documentName,
                               const QString& revision, bool newRevision);
// The revision at position 2 (the number stays), the status 0, the revision entry of
// the replacement's note; saves.
bool WriteReplacePartNote(BrenvikState& state, const PropertyTarget& target, const QString& documentName,
                          const QString& revision, const QString& note);
// Number ("Document Number", else "Dokumentnummer") and revision by name into the
// document's sets, and Author = UserName; saves them.
bool WriteNumberIntoTemplate(BrenvikState& state, cad::Document& document, const QString& documentName,
                             const QString& revision);
// Author = UserName in the new document made from a template; saves.
bool WriteNewDocumentAuthor(BrenvikState& state, const PropertyTarget& target);
// Number and revision by name, author and creation date; then a revision entry
// (newRevision) or the removal of the revision history (a copy); saves the sets.
bool WriteNumberIntoActiveFile(BrenvikState& state, cad::Document& document, const QString& documentName,
                               const QString& revision, bool newRevision, const QString& note);
// Adds documentPath to the file at filePath as the first free "ZusDoku_" item unless it
// is listed already (compared without letter case and send mark); saves the file.
void AddZusDokuToFile(BrenvikState& state, const QString& filePath, const QString& documentPath);
// Sets or adds "Erstellt_Name" (UserName) and "Erstellt_Datum" (today, "dd.mm.yy"); the
// caller saves. An item that can be neither set nor added is reported.
void WriteCreatedProperties(BrenvikState& state, cad::PropertySets& sets);
// Sets the creation date of the summary properties of the closed document at path to
// moment and saves the file. False when the file cannot be opened, changed or saved. Silent.
bool WriteCreationDate(BrenvikState& state, const QString& path, const QDateTime& moment);

}  // namespace fileprops
