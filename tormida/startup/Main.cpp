#include "tormida/startup/Main.h"

#include "common/startup/DatabasePathFile.h"
#include "common/startup/MainCall.h"
#include "common/startup/LocalFolderTree.h"
#include "platform/ui/Ui.h"
#include "tormida/filterengine/FilterSlots.h"
#include "tormida/plotlist/InitPlotData.h"
#include "tormida/startup/SettingsLoader.h"
#include "tormida/startup/SystemNames.h"
#include "tormida/startup/TormidaState.h"


namespace startup {

namespace {

    // The main window's height in twips (the taller Windows XP layout does not apply here).
    constexpr int16_t kMdiHeight = 10090;

    void takeLocalFolderTree(TormidaState& state)
    {
        const LocalFolderTree tree = createLocalFolderTree(kProtocolPrioFolderName);
        state.SEDocumentsFolder = tree.SEDocumentsFolder;
        state.DatabasePathFolder = tree.DatabasePathFolder;
        state.OfflineDispatchFolder = tree.OfflineDispatchFolder;
    }

}  // namespace

bool Main(TormidaState& state, const std::function<void()>& loadMainWindow)
{
    ui::Ui& ui = *state.ui;
    ui.setBusy(true);
    return runMainProcedure(ui, state.MainWindow, [&] {
        state.MdiHeight = kMdiHeight;
        state.ComputerName = GetComputerNameText(state);
        state.UserName = GetUserNameText(state);
        plotlist::InitPlotData(ui, state.MainWindow, state.PlotList, state.PaperNameTable);
        state.Filter.ui = state.ui;
        filterengine::ZeroFilterValues(state.Filter);
        takeLocalFolderTree(state);
        state.DbPath =
            ReadIniDatabasePath(ui, state.DatabasePathFolder,
                                PathFileWarning{state.MainWindow, QStringLiteral("Modul: Auswerten der Kelvana.ini")});
        state.DatabaseOpen = !state.DbPath.isEmpty() && OpenDatabaseAndLoadSettings(state, state.DbPath);
        loadMainWindow();
    });
}

}  // namespace startup
