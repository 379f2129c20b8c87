// The start page's database switch: a file chosen in the file list, then "Öffnen". The
// chosen database is opened and its settings loaded into a fresh connection and settings;
// only when that succeeded does the finder take them, write the database path file and
// bring its browser, main window and watches into line. A failed opening leaves the
// program as it was before the click: the database in use open, named and watched, its
// settings and the path file unchanged; so does leaving the page without "Öffnen".

#include "tormida/mainwindow/FormDB.h"

#include "common/records/PathParts.h"
#include "common/startup/DatabasePathFile.h"
#include "common/startup/Failure.h"
#include "common/startup/InstanceDetection.h"
#include "common/startup/WindowTitle.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/PanelStatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Ui.h"
#include "tormida/mainwindow/MDIForm1.h"
#include "tormida/mainwindow/ViewerInstallation.h"
#include "tormida/startup/AccessCaption.h"
#include "tormida/startup/SettingsLoader.h"
#include "tormida/startup/TormidaState.h"

#include <QLabel>
#include <QStringList>

#include <exception>

namespace formdbopen {

const QString kDatabaseBand = QStringLiteral("  Datenbank:  ");

void clearWatchList(mainwindow::WatchList& list)
{
    list = mainwindow::WatchList{};
}

}  // namespace formdbopen

void FormDB::FileDB_Click()
{
    using namespace formdbopen;
    try {
        if (startup::CheckOthersBeforeDbSwitch(*state_.ui, &mainWindow_, QStringLiteral("Brenvik"),
                                               QStringLiteral("Quandor")))
            return;
        ChosenDatabasePath = DirDB->path() + u'/' + FileDB->fileName();
        const QString question = QStringList{QStringLiteral("Nach Drücken der Schaltfläche <Öffnen> wechselt die Datenbank"),
                                             QString(), QStringLiteral("von:    ") + state_.DbPath,
                                             QStringLiteral("nach:  ") + ChosenDatabasePath, QString(),
                                             QStringLiteral("Möchten Sie fortfahren?")}
                                     .join(QStringLiteral("\r\n"));
        if (!state_.ui->askYesNo(QStringLiteral("Wechsel der Datenbank"), question))
            return;
        // From here until "Öffnen" no database counts as open: the watches stop at their next
        // tick and the page stores nothing at unload. A failed opening puts this back.
        if (!databaseInUse_)
            databaseInUse_ = DatabaseInUse{state_.DatabaseOpen, StatusBarDB->panelText(2), StatusBarDB->panelText(4)};
        state_.DatabaseOpen = false;
        StatusBarDB->setPanelText(2, FileDB->fileName());
        StatusBarDB->setPanelText(4, DirDB->path());
        mainWindow_.setWindowTitle(startup::mainWindowTitle(QString(), QStringLiteral("Tormida")));
        LabelDB[0]->setText(kDatabaseBand);
    } catch (const std::exception& caught) {
        state_.DatabaseOpen = false;
        startup::reportFailure(*state_.ui, this, QStringLiteral("Auswahl der Datenbank"),
                               QStringLiteral("Fehler bei Auswahl der Datenbank!"), caught);
    }
}

void FormDB::ToolbarDB_ButtonClick(int index)
{
    const QString caption = ToolbarDB->caption(index);
    if (caption == u"Öffnen")
        openChosenDatabase();
    else if (caption == u"Verlassen")
        leavePage();
}

void FormDB::openChosenDatabase()
{
    using namespace formdbopen;
    if (state_.BrowserLoaded)
        mainWindow_.hooks.DetachViewers();
    if (ChosenDatabasePath.isEmpty()) {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("Start: Name der Datenbank"), QStringLiteral("Es wurde keine Datenbank ausgewählt"),
                          ui::Icon::Warning);
        return;
    }
    LabelDB[0]->setText(kDatabaseBand + records::FileNameOfPath(ChosenDatabasePath));
    // The loader takes the new connection and settings only when every step succeeded.
    if (!startup::OpenDatabaseAndLoadSettings(state_, ChosenDatabasePath)) {
        keepDatabaseInUse();
        return;
    }
    databaseInUse_.reset();
    startup::WriteIniDatabasePath(*state_.ui, state_.DatabasePathFolder, state_.DbPath);
    state_.TypeMode.fill(0);
    ShowStartSettings();
    ShowTreeviewOptions();
    MainWindowHooks& hooks = mainWindow_.hooks;
    hooks.CmStartPartVonDB();
    state_.DatabaseOpen = true;
    hooks.CreateFilterRecordsets();
    clearWatchList(state_.WatchListInWork);
    clearWatchList(state_.WatchListInReview);
    hooks.ShowDatabaseNames();
    state_.AccessCaption = startup::accessCaptionOf(state_.RightsClause, state_.StatusVisible);
    hooks.ShowAccessLegend(state_.AccessCaption);
    hooks.SelectFirstTabs();
    hide();
    hooks.HideFormSEFiltern();
    hooks.LockFilterValues();
    hooks.ShowFormDAZada();
    mainWindow_.updateCaption();
    hooks.ShowNotificationInterval();
    showInstallation();
    const auto& visible = state_.StatusVisible;
    const bool seesWork = visible[0] != 0 && visible[1] != 0 && visible[2] != 0;
    if (!seesWork) {
        state_.ActiveFinderFlag = 0;
        state_.ForwardOn = 0;
    }
    FrmActiveSE->setEnabled(seesWork);
    // A full installation shows the whole toolbar again, which the new rights then narrow:
    // a database with fewer rights before may have hidden buttons.
    if (!mainwindow::isViewerFolder(LblSolidEdgePfad->text()))
        for (int button = 2; button <= 15; ++button)
            mainWindow_.ToolbarMidiFrm->setButtonVisible(button, true);
    mainWindow_.applyToolbarLayout();
    if (seesWork)
        hooks.ShowForwardingToggles();
    mainWindow_.startWatches();
}

void FormDB::keepDatabaseInUse()
{
    using namespace formdbopen;
    LabelDB[0]->setText(kDatabaseBand + records::FileNameOfPath(state_.DbPath));
    if (!databaseInUse_)
        return;
    state_.DatabaseOpen = databaseInUse_->open;
    StatusBarDB->setPanelText(2, databaseInUse_->fileName);
    StatusBarDB->setPanelText(4, databaseInUse_->folder);
    databaseInUse_.reset();
    mainWindow_.updateCaption();
    if (state_.DatabaseOpen)
        mainWindow_.startWatches();
}

void FormDB::leavePage()
{
    if (!state_.DbPath.isEmpty()) {
        // A switch answered with "Ja" but not opened: the database in use stays as it was.
        keepDatabaseInUse();
        hide();
        mainWindow_.hooks.ShowFormDAZada();
        return;
    }
    state_.ui->focus(this);
    if (!state_.ui->askYesNo(QStringLiteral("Auswahl Datenbank"),
                             QStringLiteral("Es wurde keine Datenbank ausgewählt!\r\n\r\nMöchten Sie Tormida beenden?\r\n")))
        return;
    mainWindow_.close();
    state_.ui->endProgram();
}
