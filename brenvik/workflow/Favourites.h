#pragma once
// The workbench's favourites: writing, deleting and choosing them, their management bars,
// adding a workflow document, and the last-used documents' labels.

#include <QString>

class FormDozezazAZ;
struct BrenvikState;

namespace workflow {

// Connects the favourites' bars, a click on a favourite and the last-used labels of the
// workbench to the handlers below.
void connectFavourites(BrenvikState& state, FormDozezazAZ& workbench);

// Adds the user's favourite unless it exists; a failure is reported.
void WriteFavourite(BrenvikState& state, const QString& typeWord, const QString& dokuBez, const QString& revBez);

// Deletes the rows of that favourite; false after a reported failure.
bool DeleteFavourite(BrenvikState& state, const QString& typeWord, const QString& dokuBez, const QString& revBez);

// Deletes every favourite the workbench's list shows, in one transaction, and empties the
// list; on a failure (reported) the list and the rows stay as they were.
void DeleteAllFavourites(BrenvikState& state, FormDozezazAZ& workbench, const QString& typeWord);

// Acts on the list's current row: names the replacement part while the list serves the
// exchange, else loads the favourite's file and closes the list, or warns that its
// document has no path. Nothing without a current row; a failure is reported.
void SelectFavourite(BrenvikState& state, FormDozezazAZ& workbench);

// Adds the document of a CAD file to the favourites of its type; another extension does
// nothing, a path its table does not hold is warned about; a failure is reported.
void ZuFavoritenWorkflow(BrenvikState& state, const QString& fullPath);

// The buttons of TBarFavVerlassen ("Verwalten.....") and TBarFavVerwalten ("Alle löschen",
// "Zeile löschen", "Verlassen"), by caption.
void TBarFavVerlassen_ButtonClick(FormDozezazAZ& workbench, int index);
void TBarFavVerwalten_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench, int index);

// Loads the document of last-used entry index.
void LblLastUsed_Click(BrenvikState& state, FormDozezazAZ& workbench, int index);

}  // namespace workflow
