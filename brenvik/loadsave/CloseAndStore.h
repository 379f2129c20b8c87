#pragma once
// "Schließen" of the action toolbar: the loaded document stored into its file and the
// database and closed, through the CAD system's save event or by the workbench itself.

#include <QString>

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// What one click carries for its failure handling: the step text and the save mark
// (1 while the CAD system saves the document, 2 after).
struct ClickProgress {
    QString step;
    int saveMark = 0;
};

// Asks, then closes without storing (No, or a document in another user's work) or
// stores and closes; either road first checks that the active document is the shown one.
// Refusals end it with their box and leave the document open; may throw.
void CloseAndStore(BrenvikState& state, FormDozezazAZ& workbench, ClickProgress& progress);

// Sets the file's time, and a CAD document's creation date in its summary properties, to
// this minute; a refusal is told in a warning box.
void StampFileTime(BrenvikState& state, const QString& path);

}  // namespace loadsave
