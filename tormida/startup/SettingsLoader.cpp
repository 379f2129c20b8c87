/*
 * Loads a user's settings as a chain of steps that write into one fresh FinderSettings, which
 * replaces the settings in the state at the end. The chain runs in a callback of runSettingsLoad
 * and sets stepText before each step, so that a failure is reported under the right name. Rights
 * come first, then the list of later steps, whose order matters because some read what earlier
 * ones left in the fresh settings.
 */
#include "tormida/startup/SettingsLoader.h"

#include "common/records/DocumentTypes.h"
#include "common/startup/SettingsLoad.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "tormida/savedfilters/SavedFilterStorage.h"
#include "tormida/startup/DefaultPlotSteps.h"
#include "tormida/startup/NameSteps.h"
#include "tormida/startup/OfflineZipSteps.h"
#include "tormida/startup/PlotSettings.h"
#include "tormida/startup/RightsSteps.h"
#include "tormida/startup/SwitchSteps.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/startup/TreeviewStep.h"

namespace startup {

namespace {

    // The last step: a new list of saved filters per document table, filled from the user's rows.
    void createSavedFilterLists(const TormidaState& state, FinderSettings& fresh)
    {
        // The filters are read through the new connection in fresh; the state still holds the
        // previous one at this point.
        const savedfilters::SavedFilterContext context{fresh.DbConnection, state.UserName, *state.ui, state.MainWindow};
        // The index ties a type word to its slot, so both arrays must keep the same order.
        for (size_t i = 0; i < records::finderTypeWords().size(); ++i) {
            fresh.SavedFilterRecordset[i] = savedfilters::newSavedFilterList();
            savedfilters::LoadSavedFilters(context, records::finderTypeWords()[i],
                                           *fresh.SavedFilterRecordset[i]);
        }
    }

}  // namespace

// The text of an entry is the step name given to the error exit. ReadCheckInOutSwitch must stay
// before ReadForwardSwitch, which reads CheckInOutOn, and that one before ReadNotifySwitches,
// which reads ForwardOn.
const std::vector<LoaderStep>& laterLoaderSteps()
{
    static const std::vector<LoaderStep> steps{
        {QStringLiteral("Lesen der Bezeichnungen"), &ReadDisplayNamesAndSearchTerms},
        {QStringLiteral("Lesen der Namen der Sondertabellen"), &ReadSpecialTableNames},
        {QStringLiteral("Lesen Pfadname zum Versand- u. Plotverzeichnis"), &ReadOrderDirectory},
        {QStringLiteral("Lesen der Einstellung zum Offline-Plotten 'Allgemein'"), &ReadOfflinePlotProgram},
        {QStringLiteral("Lesen der Einstellungen 'Printer' für 'Plotter/Drucker ermitteln'"), &ReadPrinterAssignment},
        {QStringLiteral("Lesen der Einstellung 'PDF' für 'Plotter/Drucker ermitteln'"), &ReadPdfWriterName},
        {QStringLiteral("Lesen CheckInOut Ja/Nein"), &ReadCheckInOutSwitch},
        {QStringLiteral("Lesen Forward Ja/Nein"), &ReadForwardSwitch},
        {QStringLiteral("Lesen ob Nachrichten sofort mitgeteilt werden."), &ReadNotifySwitches},
        {QStringLiteral("Lesen aktives Tormida Ja/Nein?"), &ReadActiveFinderFlag},
        {QStringLiteral("Lesen Zeitintervall"), &ReadWriteDbInterval},
        {QStringLiteral("Lesen Starttabelle"), &ReadStartTable},
        {QStringLiteral("Lesen der Einstellung der TREEVIEW des Anwenders."), &ReadTreeviewOptions},
        {QStringLiteral("Lesen der Einstellung zum Offline-Plotten 'Anwender'"), &ReadOfflineTasks},
        {QStringLiteral("Lesen der ZIP-Daten 'Anwender'"), &ReadZipSettings},
        {QStringLiteral("Lesen Standardeinstellung Plotten"), &ReadPlotDefaults},
        {QStringLiteral("Lesen Standardeinstellung PDF"), &ReadPdfDefaults},
        {QStringLiteral("Erstellen der Recordsets"), &createSavedFilterLists},
    };
    return steps;
}

bool OpenDatabaseAndLoadSettings(TormidaState& state, const QString& dbPath, const std::vector<LoaderStep>& laterSteps)
{
    // Declared outside the callback, because it is filled there by reference and moved into the
    // state afterwards.
    FinderSettings fresh;
    const bool loaded = runSettingsLoad(*state.ui, dbPath, OlderFormatCause::Listed, [&](QString& stepText) {
        fresh.DbConnection = db::Connection::open(dbPath);

        // Lives only inside the callback, so it is gone before its connection moves into the
        // state.
        db::Recordset rights;
        // A missing table is an answer and no exception: it gets its own warning and ends the load
        // with false, without the error exit.
        if (!openRightsRows(rights, state, fresh)) {
            state.ui->focus(state.MainWindow);
            warnMissingIniTable(*state.ui);
            return false;
        }
        stepText = QStringLiteral("Prüfen der Einträge");
        if (rights.recordCount() == 0) {
            stepText = QStringLiteral("Berechtigung eintragen");
            enterNewUserRights(state, fresh);
        } else {
            stepText = QStringLiteral("Berechtigung lesen");
            readUserRights(state, fresh, rights);
        }
        // Needed after both branches, as each of them only fills the visibilities from which the
        // clauses are built.
        stepText = QStringLiteral("Berechtigung auswerten");
        evaluateRights(fresh);

        for (const LoaderStep& step : laterSteps) {
            stepText = step.text;
            step.run(state, fresh);
        }
        return true;
    });
    if (!loaded)
        return false;
    // The cast limits the assignment to the FinderSettings part, so members outside it, such as
    // the user name and the ui, survive. DbPath follows after the move, which therefore cannot
    // overwrite it.
    static_cast<FinderSettings&>(state) = std::move(fresh);
    state.DbPath = dbPath;
    return true;
}

}  // namespace startup
