#pragma once
// Making the file and the reservation of a new revision or copy of the workbench's
// document, and moving the workbench onto it.

#include <QString>

class FormDozezazAZ;
struct BrenvikState;

namespace revisions {

// The key of the revision or copy to make (CurrentDocument.NewIsRevision says which).
struct NewDocumentKey {
    QString path;       // new full path
    QString dateiname;  // new file name with extension
    QString table;      // document table of the type
    QString dokuBez;
    QString revBez;
    QString changeNote;  // the revision entry's text
};

// Refuses a name taken in the folder or the table (a failed look-up refuses) or too long
// for its columns, before any file is made. Then makes the file: copied through the
// revision manager when the workbench's document is not the CAD system's active one; as a
// plain disk copy that stays off the workbench for a copy whose "Kopie wird aktuelle
// Datei" is unticked (reserved, change time written, result false); else the active
// document saved as a new file under the new path with the save guard set for the call
// only (a file another user made under that name meanwhile is kept, and the user told with
// a box naming it; nothing else happens then). The new
// file gets its number, revision and history stamps and status 0; its row is reserved
// (the naming assistant's row is taken over when it holds this very key, file name and
// path; a reservation of another is given back first), the in-work row moves to it and
// the workbench shows
// it with status 0. True when the workbench shows the new document. A failure after the
// file was made removes that file (or tells that the CAD system holds it open) and leaves
// the workbench's document, rows and key untouched.
bool CreateBestandNew(BrenvikState& state, FormDozezazAZ& workbench, const NewDocumentKey& key);

}  // namespace revisions
