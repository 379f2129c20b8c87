#pragma once
// The drive, folder and file lists of a storage-folder page and the text box that shows the
// page's folder: what a change of the drive or folder list, the up button and the
// positioning on a stored folder do to them and to the folder kept in the program's state.

#include <functional>

class QLineEdit;
class QObject;
class QString;
class QWidget;
namespace runtime { class Error; }
namespace ui { class DirListBox; class DriveListBox; class FileListBox; class Ui; }

namespace mainwindow {

struct FolderLists {
    ui::DriveListBox* Drive = nullptr;
    ui::DirListBox* Folders = nullptr;
    ui::FileListBox* Files = nullptr;
    QLineEdit* FolderText = nullptr;
};

// Opens the root of drive in folders; false when no drive stands there or folders cannot open
// or list it (folders then stays where it was), for the caller's drive box.
bool OpenDrive(ui::DirListBox& folders, const QString& drive);

// The drive list changed: the folder and file lists follow the drive, unless positioning folder
// becomes the drive, and the text shows folder; a drive the lists cannot open or list only gets
// "Fehler mit Laufwerk".
void DriveListChanged(ui::Ui& ui, const FolderLists& lists, QString& folder, bool positioning);
// The folder list changed: unless positioning, folder becomes the list's folder; the text
// shows folder and the file list follows the folder list (a folder it cannot list is told by
// the error box).
void FolderListChanged(ui::Ui& ui, const FolderLists& lists, QString& folder, bool positioning);
// The folder list one folder up, the file list with it; nothing at a drive's root. A failure
// is reported with the given title.
void FolderListUp(ui::Ui& ui, QWidget* focusWindow, const QString& title, const FolderLists& lists);
// The three lists moved to a non-empty folder, each on its own (a step that fails is skipped as
// SkipFailedListStep skips it), with driveSyncOff set while the drive list moves; the text then
// shows folder, also when empty.
void PositionFolderLists(ui::Ui& ui, const FolderLists& lists, const QString& folder, bool& driveSyncOff);

// Tells by the error box each folder that a double click into folders could not open, for as
// long as context lives: a folder change that its procedure does not trap.
void TellFolderOpenFailures(ui::Ui& ui, ui::DirListBox& folders, QObject& context);

// Tells a failure to the user: the program's error box.
using FailureTeller = std::function<void(const runtime::Error& failure)>;

// Runs step, a move of a drive, folder or file list that its procedure skips when it fails: a
// folder that is not there is passed over in silence, as the procedure says; one that stands
// there but cannot be opened or listed is told, so that no list stands empty without a word.
// The procedure goes on either way.
void SkipFailedListStep(const FailureTeller& tell, const std::function<void()>& step);
// As above, told by the error box of ui.
void SkipFailedListStep(ui::Ui& ui, const std::function<void()>& step);

}  // namespace mainwindow
