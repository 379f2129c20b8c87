// The start page's database picker: drive, folder and file lists and the folder-up button.

#include "tormida/mainwindow/FormDB.h"

#include "common/mainwindow/FolderLists.h"
#include "common/startup/Failure.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"

#include <exception>

// OpenDrive moves the folder list and tells whether that worked. A drive that cannot be opened
// ends in a warning, not in the error report used for folders.
void FormDB::DriveDB_Change()
{
    if (mainwindow::OpenDrive(*DirDB, DriveDB->drive()))
        return;
    state_.ui->focus(this);
    state_.ui->inform(QStringLiteral("Start: Fehler beim Laufwerk"),
                      QStringLiteral("Das Laufwerk ist nicht eingerichtet oder\r\n"
                                     "es ist wahrscheinlich kein Datenträger im Laufwerk!"),
                      ui::Icon::Warning);
}

void FormDB::DirDB_Change()
{
    // During load the page places the lists itself, so their change must not act as a choice by
    // the user.
    if (loading_)
        return;
    try {
        // A chosen file belongs to the folder it was clicked in. After a change of folder "Öffnen"
        // refuses until a file is clicked again.
        ChosenDatabasePath.clear();
        StatusBarDB->setPanelText(4, DirDB->path());
        FileDB->setPath(DirDB->path());
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Auswahl der Datenbank"),
                               QStringLiteral("Fehler bei Auswahl der Datenbank!"), caught);
    }
}

// Takes the error handed over when a folder cannot be opened and reports it in the same words as a
// failed change of folder.
void FormDB::DirDB_OpenFailed(const runtime::Error& failure)
{
    startup::reportFailure(*state_.ui, this, QStringLiteral("Auswahl der Datenbank"),
                           QStringLiteral("Fehler bei Auswahl der Datenbank!"), failure);
}

void FormDB::TbUpDB_ButtonClick()
{
    try {
        const QString parent = DirDB->parentPath();
        if (parent.isEmpty())
            return;
        // The folder list goes first: when it throws on an unreadable parent, the file list has
        // not moved and both still show the same folder.
        DirDB->setPath(parent);
        FileDB->setPath(parent);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Start: Wechsel Verzeichnis"),
                               QStringLiteral("Fehler beim Wechsel Verzeichnis"), caught);
    }
}
