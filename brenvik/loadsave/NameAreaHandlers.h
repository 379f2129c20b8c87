#pragma once
// Small handlers beside the shown document: the favourites of one type, the text of the
// last change, the take-over from a drawing's model and the document name taken from the
// file name.

#include <QString>

class FormDozezazAZ;
struct BrenvikState;

namespace loadsave {

// Connects the type options, CmEditChange, ChAlleDaten, CmRevisionenVomTeil,
// ChDokuEqualDatei and TxtDokuBezNeu of the workbench to the handlers below.
void connectNameArea(BrenvikState& state, FormDozezazAZ& workbench);

// A type option was chosen: a new favourites list of that type word is read and shown.
void OptSEType_Click(FormDozezazAZ& workbench, const QString& typeWord);

// Edits the text of the last change in an input box; an empty answer is warned about and
// changes nothing; without revisions the button and its label are disabled.
void CmEditChange_Click(BrenvikState& state, FormDozezazAZ& workbench);

// Shows the caption of the take-over "Alle Daten" chooses.
void ChAlleDaten_Click(FormDozezazAZ& workbench);

// Takes all data (with "Alle Daten") or the change data over from the drawing's model.
void CmRevisionenVomTeil_Click(BrenvikState& state, FormDozezazAZ& workbench);

// Ticked: the document name and revision follow the file name; when the table holds them
// for this file they become the existing document's key. Cleared: nothing.
void ChDokuEqualDatei_Click(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace loadsave
