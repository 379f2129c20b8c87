// The start page's database picker: drive, folder and file lists and the folder-up button.
// A file is taken as the chosen database only after the user confirms the switch.

#include "brenvik/mainwindow/FormStart.h"

#include "brenvik/mainwindow/StartPageTexts.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/mainwindow/DriveWarning.h"
#include "common/mainwindow/FolderLists.h"
#include "common/startup/Failure.h"
#include "common/startup/InstanceDetection.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/Ui.h"

#include <QDir>
#include <QStringList>

#include <exception>

void FormStart::DriveDB_Change()
{
    if (!mainwindow::OpenDrive(*DirDB, DriveDB->drive()))
        mainwindow::ShowDriveNotReady(*state_.ui);
}

void FormStart::DirDB_Change()
{
    if (StartPageLoading)
        return;
    try {
        StatusBarDB->setPanelText(4, DirDB->path());
        FileDB->setPath(DirDB->path());
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, kStartErrorTitle, QStringLiteral("Fehler bei Auswahl der Datenbank!"),
                               caught);
    }
}

void FormStart::DirDB_OpenFailed(const runtime::Error& failure)
{
    startup::reportFailure(*state_.ui, nullptr, kStartErrorTitle, QStringLiteral("Fehler bei Auswahl der Datenbank!"),
                           failure);
}

void FormStart::TbUpDB_Click()
{
    try {
        const QString parent = DirDB->parentPath();
        if (parent.isEmpty())
            return;
        DirDB->setPath(parent);
        FileDB->setPath(parent);
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, kStartErrorTitle, QStringLiteral("Fehler beim Wechsel Verzeichnis"),
                               caught);
    }
}

void FormStart::FileDB_Click()
{
    try {
        if (startup::CheckOthersBeforeDbSwitch(*state_.ui, host_.hostWindow(), QStringLiteral("Tormida"), QStringLiteral("Quandor")))
            return;
        const QString chosen = QDir(DirDB->path()).filePath(FileDB->fileName());
        const QString question = QStringList{
            QStringLiteral("Nach Drücken der Schaltfläche <Öffnen> wechselt die Datenbank"),
            QString(),
            QStringLiteral("von:    ") + state_.DbPath,
            QStringLiteral("nach:  ") + chosen,
            QString(),
            QStringLiteral("Möchten Sie fortfahren?"),
        }.join(QStringLiteral("\r\n"));
        if (!state_.ui->askYesNo(QStringLiteral("Wechsel der Datenbank?"), question)) {
            ChosenDbPath.clear();
            return;
        }
        ChosenDbPath = chosen;
        StatusBarDB->setPanelText(2, FileDB->fileName());
        StatusBarDB->setPanelText(4, DirDB->path());
        host_.setCaption(QString());
        setDatabaseBand(QString());
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, nullptr, kStartErrorTitle, QStringLiteral("Fehler bei Auswahl der Datenbank!"),
                               caught);
    }
}
