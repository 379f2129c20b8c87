#pragma once
// The entries of the revision and copy frames checked, the new revision or copy created
// and the workbench finished on it.

#include <QString>

class FormDozezazAZ;
struct BrenvikState;

namespace revisions {

// What the user entered in the revision or copy frame.
struct RevisionCopyEntries {
    QString dokuBez;
    QString revBez;
    QString dateiname;
    QString folder;
    QString changeNote;  // required for a revision only
};

// True when name, revision, file name (given the type's extension; written back), folder
// and change text are given; then NewDokuBez, NewRevBez, NewDateiname and NewFilePath hold
// the key. Otherwise the first missing entry is told; false.
bool CheckCompleteRevision(BrenvikState& state, FormDozezazAZ& workbench, RevisionCopyEntries& entries);
// As CheckCompleteRevision without the change text; an empty revision becomes "0" (written
// back) and refuses this once without a box.
bool CheckCompleteCopy(BrenvikState& state, FormDozezazAZ& workbench, RevisionCopyEntries& entries);

// The "Erstellen" button of type index (0 part, 1 sheet-metal part, 2 assembly, 3 drawing,
// 4 weldment) of the revision (revision true) or copy frame: checks the entries, creates
// the file and row and finishes the workbench on the new document. False when a check or
// the creation refused (told there); other indexes do nothing.
bool CreateRevisionOrCopy(BrenvikState& state, FormDozezazAZ& workbench, int index, bool revision,
                          RevisionCopyEntries& entries);

}  // namespace revisions
