// The file browser of frmKVinout: drive, folder and file lists, one folder up, and the
// switch to another database chosen in the file list.

#include "quandor/shell/frmKVinout.h"

#include "common/startup/DatabasePathFile.h"
#include "common/startup/Failure.h"
#include "common/startup/InstanceDetection.h"
#include "platform/runtime/Error.h"
#include "platform/ui/DirListBox.h"
#include "platform/ui/DriveListBox.h"
#include "platform/ui/FileListBox.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/maintenance/FileChangeRecovery.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/SettingsLoader.h"
#include "quandor/worklist/WorkListTable.h"

#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>

namespace kvinout_browser {

// The error of a drive that is not ready.
constexpr int kDeviceUnavailable = 68;

// Shown in Label[83] after a failed switch when no earlier database is open, so there is no path
// to name.
const QString kChooseDatabaseText =
    QStringLiteral("Es muss eine Datenbank ausgewählt werden (Filter *.kvdb ist eingestellt)!");

// True for the name of a dispatch or copy order file ("VERSAND…", "KOPIES…", ".txt").
bool isOrderFileName(const QString& name)
{
    // Looks at the start of the name and leaves the extension to the caller: "VERSAND.doc" passes
    // here and is dropped by the ".txt" test in FileCurrent_Click.
    return name.startsWith(QLatin1String("VERSAND"), Qt::CaseInsensitive) ||
           name.startsWith(QLatin1String("KOPIES"), Qt::CaseInsensitive);
}

}  // namespace kvinout_browser

using namespace kvinout_browser;

// The drive is tested before the folder list is touched, so a drive without a readable folder
// leaves the list and the label as they were.
void frmKVinout::DrvCurrent_Change()
{
    try {
        const QString drive = DrvCurrent->drive();
        // Thrown to the handler below, so a drive that is not ready and a folder list that cannot
        // move there end in the same warning, protocol entry and error box.
        if (!QFileInfo(drive).isDir() || !QFileInfo(drive).isReadable())
            throw runtime::Error(kDeviceUnavailable, state_.ui->programName(), QStringLiteral("Gerät nicht verfügbar"));
        DirCurrent->setPath(drive);
        Label[83]->setText(DirCurrent->path());
    } catch (const std::exception& caught) {
        const QStringList lines{QStringLiteral("Das Laufwerk ist nicht eingerichtet oder"),
                                QStringLiteral("es ist wahrscheinlich kein Datenträger im Laufwerk!")};
        state_.ui->inform(QStringLiteral("Datenträger im Laufwerk"), lines.join(QStringLiteral("\r\n")),
                          ui::Icon::Warning);
        // The empty third string puts a blank line after the two message lines in the protocol.
        dbimport::writeProtocolLines(state_.events, lines + QStringList{QString()});
        shell::ShowErrorBox(state_, shell::ErrorBoxOwner::Window, startup::errorOf(caught, state_.ui->programName()));
    }
}

void frmKVinout::DirCurrent_Change()
{
    // While settings are loading, neither the file list nor the label follows the folder list.
    if (state_.LoadInProgress)
        return;
    // The folder change traps no failure of its own: the window's error box tells it.
    try {
        FileCurrent->setPath(DirCurrent->path());
    } catch (const std::exception& caught) {
        shell::ShowErrorBox(state_, shell::ErrorBoxOwner::Window, startup::errorOf(caught, state_.ui->programName()));
    }
    // Runs after a failure too: the label names the folder list's path even if the file list could
    // not follow.
    Label[83]->setText(DirCurrent->path());
}

void frmKVinout::showWindowErrorBox(const runtime::Error& failure)
{
    shell::ShowErrorBox(state_, shell::ErrorBoxOwner::Window, failure);
}

// An empty parent path means there is no folder above; nothing moves then and the label is just
// written again.
void frmKVinout::TbUpDB_ButtonClick()
{
    try {
        const QString parent = DirCurrent->parentPath();
        if (!parent.isEmpty()) {
            // The folder list goes first. If it throws, the file list is not reached and both stay
            // in the old folder.
            DirCurrent->setPath(parent);
            // Set here as well, because DirCurrent_Change returns early during a load and would
            // leave the file list behind.
            FileCurrent->setPath(parent);
        }
        Label[83]->setText(DirCurrent->path());
    } catch (const std::exception& caught) {
        state_.ui->focus(this);
        state_.ui->inform(QStringLiteral("Wechsel Verzeichnis"), QStringLiteral("Fehler beim Wechsel Verzeichnis"),
                          ui::Icon::Warning);
        shell::ShowErrorBox(state_, shell::ErrorBoxOwner::Window, startup::errorOf(caught, state_.ui->programName()));
    }
}

// One click has two meanings, told apart by DbConnected: with a connection it may pick an order
// file, without one it switches to the clicked database.
void frmKVinout::FileCurrent_Click()
{
    state_.ImportRunPaused = false;
    // Only an open database makes the tabs usable.
    if (state_.DatabaseOpen)
        TabMain->setEnabled(true);
    const QString name = FileCurrent->fileName();
    if (name.isEmpty())
        return;
    if (state_.DbConnected) {
        // Both tests must hold: "kopies2.TXT" reaches the hook, "notiz.txt" fails on the prefix
        // and "VERSAND.doc" on the extension.
        if (name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive) && isOrderFileName(name))
            hooks.SelectOrderFromFileList();
        return;
    }
    // A true result ends the click before any state has changed, so the database path stays as it
    // was.
    if (startup::CheckOthersBeforeDbSwitch(*state_.ui, this, QStringLiteral("Tormida"), QStringLiteral("Brenvik")))
        return;
    switchDatabase(worklist::FixDriveBackslash(DirCurrent->path(), name));
}

bool frmKVinout::switchDatabase(const QString& path)
{
    try {
        // The loader fills the settings afresh; a failed load leaves Quandor as it was: the
        // running settings and connection, the database's path, open state and label.
        const QuandorSettings previous = state_;
        const QString previousPath = state_.DbPath;
        // The loader is handed nothing but state_, so the new path has to be in place before the
        // call.
        state_.DbPath = path;
        if (!shell::OpenDatabaseAndLoadSettings(state_)) {
            // The cast assigns just the QuandorSettings part; the other members of state_ keep
            // their values.
            static_cast<QuandorSettings&>(state_) = previous;
            state_.DbPath = previousPath;
            Label[83]->setText(state_.DatabaseOpen ? state_.DbPath : kChooseDatabaseText);
            return false;
        }
        state_.DatabaseOpen = true;
        Label[83]->setText(state_.DbPath);
        updateCaption();
        // Written after the load has succeeded, so a database that would not load never replaces
        // the path in the file.
        startup::WriteIniDatabasePath(*state_.ui, state_.DatabasePathFolder, state_.DbPath);
        showPropertyNames();
        showSettingsOfDatabase();
        maintenance::RecoverFileChanges(state_.events, state_.DbConnection);
        return true;
    } catch (const std::exception& caught) {
        shell::reportFailure(state_, shell::ErrorBoxOwner::Window, QStringLiteral("Auswahl Datenbank"),
                             QStringLiteral("Fehler bei Auswahl Datenbank!"), caught);
        return false;
    }
}
