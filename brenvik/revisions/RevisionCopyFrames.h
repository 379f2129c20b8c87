#pragma once
// The revision and copy frames of the workbench at work: their "Erstellen" buttons, the
// storage options, the frames' toolbars ("Speicherort", "Verlassen"), the copy's name
// linkage and the storage-folder browser through which the type's working folder is chosen.

#include <exception>

class FormDozezazAZ;
struct BrenvikState;

namespace revisions {

// Connects the frames' buttons, options, toolbars and the browser's lists to the handlers below.
void connectRevisionCopy(BrenvikState& state, FormDozezazAZ& workbench);

// "Erstellen" of type index in the revision (revision true) or copy frame: the frame's
// entries checked, the revision or copy made; a corrected file name or the copy's default
// revision is written back into its box.
void CmCreate_Click(BrenvikState& state, FormDozezazAZ& workbench, int index, bool revision);
// The storage options: 0 the loaded file's folder, 1 the type's working folder; the
// revision's also put the focus into the change text.
void OpFolderRev_Click(BrenvikState& state, FormDozezazAZ& workbench, int index);
void OpFolderCopy_Click(BrenvikState& state, FormDozezazAZ& workbench, int index);
// A button of the revision (revision true) or copy frame's toolbar: "Speicherort" opens
// the browser (only warns under "Wie Original"; the copy first offers to give up the
// assistant's reservation), "Verlassen" ends the task.
void StoragePlaceToolbar_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench, bool revision, int index);
// While the copy's names are coupled, its document name is its file name without extension.
void CheckDatei_DokuBez_Click(FormDozezazAZ& workbench);
void TxtDateinameCopy_Change(FormDozezazAZ& workbench);

// The browser: a drive change moves the folder list (a drive without medium warns); a
// folder the user opened, and one folder up, become the type's working folder (and, when
// asked, the CAD system's standard folder); a file click only explains; the back button
// returns to the task frame with the chosen folder.
void DrvSpeichernIn_Change(BrenvikState& state, FormDozezazAZ& workbench);
void DirSpeichernIn_Click(FormDozezazAZ& workbench);
void DirSpeichernIn_Change(BrenvikState& state, FormDozezazAZ& workbench);
// A failed folder change of the browser (or a folder a double click could not open):
// "Fehler bei Auswahl Arbeitsverzeichnis!", then the error box.
void DirSpeichernIn_Failed(BrenvikState& state, const std::exception& caught);
void TbUpSpeichernIn_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench);
void FileSpeichernIn_Click(BrenvikState& state);
void CmSpeichernIn_Click(FormDozezazAZ& workbench);

}  // namespace revisions
