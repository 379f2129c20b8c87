// The start page's "Öffnen": the switch to the chosen database. The new database is
// opened and its settings loaded into a fresh settings part beside the running state;
// only when that succeeded does the program swap that part in, write the database path
// file and let the main window bring pages, check-outs, timers and lists into line. What
// the running window changed meanwhile (its watches' ticks during the loader's boxes)
// stays. A failed switch leaves the previous database, settings and path file.

#include "brenvik/mainwindow/FormStart.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/records/PathParts.h"
#include "common/startup/DatabasePathFile.h"
#include "common/startup/InstanceDetection.h"
#include "platform/ui/Ui.h"

#include <utility>

void FormStart::openChosenDatabase()
{
    if (ChosenDbPath.isEmpty()) {
        state_.ui->inform(QStringLiteral("Start: Name der Datenbank"), QStringLiteral("Es wurde keine Datenbank ausgewählt"),
                          ui::Icon::Warning);
        return;
    }
    if (startup::CheckOthersBeforeDbSwitch(*state_.ui, host_.hostWindow(), QStringLiteral("Tormida"),
                                           QStringLiteral("Quandor")))
        return;

    // The loader's steps read the user, the folders and the ui of the running state; what
    // they load goes into settings built from the defaults, never into the running state.
    BrenvikState loading = state_;
    static_cast<DatabaseSettings&>(loading) = DatabaseSettings();
    loading.DbPath = ChosenDbPath;
    if (!host_.loadDatabaseSettings(loading)) {
        host_.updateCaption();
        setDatabaseBand(records::FileNameOfPath(state_.DbPath));
        return;
    }
    static_cast<DatabaseSettings&>(state_) = std::move(static_cast<DatabaseSettings&>(loading));
    state_.DatabaseOpen = true;
    startup::WriteIniDatabasePath(*state_.ui, state_.DatabasePathFolder, state_.DbPath);
    host_.updateCaption();
    setDatabaseBand(records::FileNameOfPath(state_.DbPath));
    ShowStartPageSettings();
    host_.takeSwitchedDatabase();
    hide();
    host_.showReturnPage();
}
