#pragma once
// "Löschen Eingabe": the new-document page back to its empty state.

class FormNeuSE;
struct BrenvikState;

namespace loadsave {

// Gives back a pending reservation of the naming assistant, empties the page's names,
// file names and folders, deselects and enables the type options, resets the hand-over
// flags, the in-place creation and NewDocType, and ends the new-document task.
void ClearNewDocumentEntries(BrenvikState& state, FormNeuSE& page);

}  // namespace loadsave
