/*
 * Keeps a drive list, a folder list, a file list and a text box in step with the folder held by
 * the caller. Changes run from drive to folders to files, and the file list takes its path from
 * the folder list where the user moves through the lists. While positioning is set, the handlers
 * leave the caller's folder as it is and merely show it. Failures end here, as a warning, an error
 * box or a silent skip, depending on the operation.
 */
#include "common/mainwindow/FolderLists.h"

#include "common/mainwindow/DriveWarning.h"
#include "common/startup/ErrorBox.h"
#include "common/startup/Failure.h"
#include "platform/os/FolderFailure.h"
#include "platform/runtime/Error.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>
#include <QLineEdit>

#include <exception>

namespace mainwindow {

bool OpenDrive(ui::DirListBox& folders, const QString& drive)
{
    // An empty drive text or a path that is no directory is turned away before the folder list is
    // touched.
    if (drive.isEmpty() || !QFileInfo(drive).isDir())
        return false;
    try {
        folders.setPath(drive);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void DriveListChanged(ui::Ui& ui, const FolderLists& lists, QString& folder, bool positioning)
{
    const QString drive = lists.Drive->drive();
    const auto followDrive = [&] {
        if (!OpenDrive(*lists.Folders, drive))
            return false;
        try {
            lists.Files->setPath(lists.Folders->path());
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    // Both lists must have followed before folder and the text are written; on failure this
    // returns first, so neither takes over the unreadable drive here.
    if (!followDrive()) {
        ShowDriveNotReady(ui);
        return;
    }
    if (!positioning)
        folder = drive;
    lists.FolderText->setText(folder);
}

void FolderListChanged(ui::Ui& ui, const FolderLists& lists, QString& folder, bool positioning)
{
    if (!positioning)
        folder = lists.Folders->path();
    // Set before the file list is tried, so the text shows the folder even when its files cannot
    // be listed.
    lists.FolderText->setText(folder);
    try {
        lists.Files->setPath(lists.Folders->path());
    } catch (const std::exception& caught) {
        startup::ShowErrorBox(ui, startup::errorOf(caught, ui.programName()));
    }
}

void FolderListUp(ui::Ui& ui, QWidget* focusWindow, const QString& title, const FolderLists& lists)
{
    try {
        const QString parent = lists.Folders->parentPath();
        if (parent.isEmpty())
            return;
        lists.Folders->setPath(parent);
        // Reads the path back from the folder list after its move, so both lists show the same
        // folder.
        lists.Files->setPath(lists.Folders->path());
    } catch (const std::exception& caught) {
        startup::reportFailure(ui, focusWindow, title, QStringLiteral("Fehler beim Wechsel Verzeichnis"), caught);
    }
}

void PositionFolderLists(ui::Ui& ui, const FolderLists& lists, const QString& folder, bool& driveSyncOff)
{
    if (!folder.isEmpty()) {
        // Covers the drive list's move alone. The step below catches standard exceptions, so a
        // failed move still reaches the line that clears the flag.
        driveSyncOff = true;
        SkipFailedListStep(ui, [&] { lists.Drive->setDrive(folder); });
        driveSyncOff = false;
        SkipFailedListStep(ui, [&] { lists.Folders->setPath(folder); });
        SkipFailedListStep(ui, [&] { lists.Files->setPath(folder); });
    }
    lists.FolderText->setText(folder);
}

void TellFolderOpenFailures(ui::Ui& ui, ui::DirListBox& folders, QObject& context)
{
    // With context as receiver, Qt drops the connection when context is destroyed. The lambda
    // holds ui by reference, so ui must live at least as long as context or folders.
    QObject::connect(&folders, &ui::DirListBox::openFailed, &context,
                     [&ui](const runtime::Error& failure) { startup::ShowErrorBox(ui, failure); });
}

void SkipFailedListStep(const FailureTeller& tell, const std::function<void()>& step)
{
    try {
        step();
    } catch (const runtime::Error& failure) {
        // A missing folder stays silent, other runtime errors are told; in both cases the function
        // returns normally and the caller's next step runs.
        if (!os::folderIsAbsent(failure))
            tell(failure);
    } catch (const std::exception&) {
        // Skipped, as the procedure says; the next step runs all the same.
    }
}

void SkipFailedListStep(ui::Ui& ui, const std::function<void()>& step)
{
    SkipFailedListStep([&ui](const runtime::Error& failure) { startup::ShowErrorBox(ui, failure); }, step);
}

}  // namespace mainwindow
