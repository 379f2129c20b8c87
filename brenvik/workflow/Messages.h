#pragma once
// The workbench's messages: the notification toggles, the message list with its detail and
// its two bars, opening a message's document, forwarding the shown document to a user and
// announcing forwarded documents.

class FormDozezazAZ;
struct BrenvikState;

namespace workflow {

// Connects the toggles, the list, its bars and the user labels of the workbench to the
// handlers below and makes them the workbench's hooks for the list and the toggles.
void connectMessages(BrenvikState& state, FormDozezazAZ& workbench);

// A notification toggle changed (0 forwarded documents, 1 workflow): switched on, it
// first waits 3 seconds (not during the workbench's load) and gives way to the finder when
// that announces the kind already; its lamp and the user's own row follow. A failure is reported.
void TggBtForward_Change(BrenvikState& state, FormDozezazAZ& workbench, int index);

// Builds the list of the user's messages, binds it to DGForward and shows the first one.
// A failure is reported and leaves the grid as it was.
void CreateRecordsetForward(BrenvikState& state, FormDozezazAZ& workbench);

// Shows the list's current message in the detail, marks this user's unread messages about
// its file as read and makes its file the one to open. The workflow timer stops.
void ShowSelectedMessage(BrenvikState& state, FormDozezazAZ& workbench);

// Closes the list and loads the chosen message's file, when it is an existing CAD file.
void OpenMessageDocument(BrenvikState& state, FormDozezazAZ& workbench);

// The buttons of TbarForwardVerl and TbarForwardVerw, by caption.
void TbarForwardVerl_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench, int index);
void TbarForwardVerw_ButtonClick(BrenvikState& state, FormDozezazAZ& workbench, int index);

// Forwards the shown document to the user of label index, after the checks and the notice.
void LblUser_Click(BrenvikState& state, FormDozezazAZ& workbench, int index);

// Announces the user's first delivered forwarded document: Yes keeps it, No deletes it,
// Cancel switches the forwarding toggle off and delivers it again later.
void MessageInfoToUser(BrenvikState& state, FormDozezazAZ& workbench);

}  // namespace workflow
