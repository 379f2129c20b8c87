/*
 * Runs the start sequence and fills the shared state that the main window works on. The CAD steps
 * come first and outside the guarded part, so their end of the program is not turned into a
 * failure warning. Inside runMainProcedure the order matters: paper names, user name and folders
 * must be in state before the database is opened, because the settings steps read them. A start
 * without a database is a normal result, and the main window is loaded then too.
 */
#include "brenvik/startup/Main.h"

#include "brenvik/startup/AttachSolidEdge.h"
#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/PlotOptionLists.h"
#include "brenvik/startup/SettingsLoader.h"
#include "brenvik/startup/SystemNames.h"
#include "common/startup/DatabasePathFile.h"
#include "common/startup/LocalFolderTree.h"
#include "common/startup/MainCall.h"
#include "common/startup/SolidEdgeInstallation.h"
#include "common/startup/WarningTitles.h"
#include "platform/cad/AutomationFactory.h"
#include "platform/runtime/Clock.h"
#include "platform/ui/Ui.h"

#include <exception>

namespace startup {

namespace {

// Creates and releases the file-properties object and the revision manager; a missing
// one ends the program with its message.
void testCadPresence(BrenvikState& state)
{
    // The created object is dropped at once; only whether its creation throws matters here.
    try {
        state.automation->createFileProperties();
    } catch (const std::exception&) {
        state.ui->inform(QStringLiteral("Solid Edge wurde nicht gefunden"),
                         QStringLiteral("Fehler beim Erstellen des Property-Objektes!\r\n\r\n"
                                        "Die Eigenschaften der SE-Datei können nicht gelesen werden.\r\n\r\n"
                                        "Mögliche Ursache:\r\n"
                                        "- Solid Edge ist nicht installiert.\r\n\r\n"
                                        "Voraussetzung für die Anwendung 'Brenvik' ist Solid Edge.\r\n"
                                        "Das Programm wird beendet."),
                         ui::Icon::Warning);
        state.ui->endProgram();
    }
    try {
        state.automation->createRevisionManager();
    } catch (const std::exception&) {
        state.ui->inform(kModuleErrorTitle, QStringLiteral("Der Revisionmanager konnte nicht aufgerufen werden!"),
                         ui::Icon::Warning);
        state.ui->endProgram();
    }
}

void takeLocalFolderTree(BrenvikState& state)
{
    const LocalFolderTree tree = createLocalFolderTree(kDocumentsPrioFolderName);
    state.SEDocumentsFolder = tree.SEDocumentsFolder;
    state.PrioDocumentsFolder = tree.PrioDocumentsFolder;
    state.DatabasePathFolder = tree.DatabasePathFolder;
    state.OfflineDispatchFolder = tree.OfflineDispatchFolder;
}

// Leaves a path in DbPath only when the database is open, so the two fields agree on each way out.
void openDatabase(BrenvikState& state)
{
    // Needs DatabasePathFolder, so takeLocalFolderTree must have run before.
    state.DbPath = ReadIniDatabasePath(*state.ui, state.DatabasePathFolder);
    // An empty path is no error: a first start finds an empty ini file and goes on without a
    // database, with no working folders and the documents folder as save folder.
    if (state.DbPath.isEmpty()) {
        state.DatabaseOpen = false;
        state.WorkingFolder.fill(QString());
        state.CurrentSaveFolder = state.SEDocumentsFolder;
        return;
    }
    state.DatabaseOpen = OpenDatabaseAndLoadSettings(state);
    if (!state.DatabaseOpen)
        state.DbPath.clear();
}

}  // namespace

bool Main(BrenvikState& state, const std::function<void()>& loadMainWindow)
{
    ui::Ui& ui = *state.ui;
    ui.setBusy(true);
    QString build = QStringLiteral("Solid Edge");
    GetSolidEdgeBuild(build, state.SolidEdgeVersion, kCreatorSolidEdgeVersions);
    AttachSolidEdge(state);
    // Runs before the folder tree is created, so a computer without the CAD objects gets no
    // folders on its disk.
    testCadPresence(state);
    return runMainProcedure(ui, state.MainWindow, [&] {
        // The plot and PDF steps look up a printer's paper code in these names while the database
        // settings are read, so the list must be filled first.
        InitPlotOptionLists(state);
        state.ComputerName = GetComputerNameText(state);
        state.UserName = GetUserNameText(state);
        takeLocalFolderTree(state);
        openDatabase(state);
        // The first check is due one minute after the start: 14:34:12 gives 14:35:12.
        for (QDateTime& time : state.NextCheckTimes)
            time = runtime::Clock::now().addSecs(60);
        state.TargetTable = 0;
        // Comes last, so the window finds a complete state; an exception from a step above keeps
        // it from being loaded.
        loadMainWindow();
    });
}

}  // namespace startup
