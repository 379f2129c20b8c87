#include "brenvik/startup/SettingsLoader.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/RightsSteps.h"
#include "common/startup/SettingsLoad.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

namespace startup {

bool OpenDatabaseAndLoadSettings(BrenvikState& state, const std::vector<SettingsStep>& laterSteps)
{
    return runSettingsLoad(*state.ui, state.DbPath, OlderFormatCause::Left, [&](QString& stepText) {
        state.DbConnection = db::Connection();
        state.DbConnection = db::Connection::open(state.DbPath);

        db::Recordset rights;
        if (!openRightsRows(rights, state)) {
            warnMissingIniTable(*state.ui);
            state.DbPath.clear();
            return false;
        }
        stepText = QStringLiteral("Prüfen der Einträge");
        if (rights.recordCount() == 0) {
            stepText = QStringLiteral("Berechtigung eintragen");
            enterNewUserRights(state);
        } else {
            stepText = QStringLiteral("Berechtigung lesen");
            const int rightsSum = sumRights(state, rights);
            stepText = QStringLiteral("Berechtigung auswerten");
            evaluateRights(state, rightsSum);
        }
        state.Permissions.fill(1);

        for (const SettingsStep& step : laterSteps) {
            stepText = step.text;
            step.run(state);
        }
        return true;
    });
}

}  // namespace startup
