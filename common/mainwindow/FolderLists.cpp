#include "common/mainwindow/FolderLists.h"

#include "common/mainwindow/DriveWarning.h"
#include "common/startup/Failure.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"

#include <QFileInfo>
#include <QLineEdit>

#include <exception>

namespace mainwindow {

namespace folderlists {

template <typename Step>
void skipFailure(const Step& step)
{
    try {
        step();
    } catch (const std::exception&) {
        // The list stays where it stands; the next step runs all the same.
    }
}

}  // namespace folderlists

void DriveListChanged(ui::Ui& ui, const FolderLists& lists, QString& folder, bool positioning)
{
    const QString drive = lists.Drive->drive();
    if (!QFileInfo(drive).isDir()) {
        ShowDriveNotReady(ui);
        return;
    }
    lists.Folders->setPath(drive);
    lists.Files->setPath(lists.Folders->path());
    if (!positioning)
        folder = drive;
    lists.FolderText->setText(folder);
}

void FolderListChanged(const FolderLists& lists, QString& folder, bool positioning)
{
    if (!positioning)
        folder = lists.Folders->path();
    lists.FolderText->setText(folder);
    lists.Files->setPath(lists.Folders->path());
}

void FolderListUp(ui::Ui& ui, QWidget* focusWindow, const QString& title, const FolderLists& lists)
{
    try {
        const QString parent = lists.Folders->parentPath();
        if (parent.isEmpty())
            return;
        lists.Folders->setPath(parent);
        lists.Files->setPath(lists.Folders->path());
    } catch (const std::exception& caught) {
        startup::reportFailure(ui, focusWindow, title, QStringLiteral("Fehler beim Wechsel Verzeichnis"), caught);
    }
}

void PositionFolderLists(const FolderLists& lists, const QString& folder, bool& driveSyncOff)
{
    if (!folder.isEmpty()) {
        driveSyncOff = true;
        folderlists::skipFailure([&] { lists.Drive->setDrive(folder); });
        driveSyncOff = false;
        folderlists::skipFailure([&] { lists.Folders->setPath(folder); });
        folderlists::skipFailure([&] { lists.Files->setPath(folder); });
    }
    lists.FolderText->setText(folder);
}

}  // namespace mainwindow
