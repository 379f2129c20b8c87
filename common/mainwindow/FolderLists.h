#pragma once
// The drive, folder and file lists of a storage-folder page and the text box that shows the
// page's folder: what a change of the drive or folder list, the up button and the
// positioning on a stored folder do to them and to the folder kept in the program's state.

class QLineEdit;
class QString;
class QWidget;
namespace ui { class DirListBox; class DriveListBox; class FileListBox; class Ui; }

namespace mainwindow {

struct FolderLists {
    ui::DriveListBox* Drive = nullptr;
    ui::DirListBox* Folders = nullptr;
    ui::FileListBox* Files = nullptr;
    QLineEdit* FolderText = nullptr;
};

// The drive list changed: the folder and file lists follow the drive, unless positioning folder
// becomes the drive, and the text shows folder; an unreadable drive only gets "Fehler mit Laufwerk".
void DriveListChanged(ui::Ui& ui, const FolderLists& lists, QString& folder, bool positioning);
// The folder list changed: unless positioning, folder becomes the list's folder; the text
// shows folder and the file list follows the folder list.
void FolderListChanged(const FolderLists& lists, QString& folder, bool positioning);
// The folder list one folder up, the file list with it; nothing at a drive's root. A failure
// is reported with the given title.
void FolderListUp(ui::Ui& ui, QWidget* focusWindow, const QString& title, const FolderLists& lists);
// The three lists moved to a non-empty folder, each on its own (a step that fails is skipped),
// with driveSyncOff set while the drive list moves; the text then shows folder, also when empty.
void PositionFolderLists(const FolderLists& lists, const QString& folder, bool& driveSyncOff);

}  // namespace mainwindow
