#include "brenvik/records/UpdateRecordAfterReplace.h"

#include "brenvik/records/DocumentRows.h"
#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "common/startup/WarningTitles.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"

namespace records {

bool UpdateRecordAfterReplace(BrenvikState& state, const QString& table, const QString& dokuBez,
                              const QString& revBez)
{
    try {
        db::Recordset row;
        selectRows(row, state.DbConnection, QStringLiteral("Geaendert, Bearbeiter, Gespeichert"), table,
                   kKeyCondition, {dokuBez, revBez}, db::LockType::Optimistic);
        if (row.eof())
            return false;
        const QDateTime now = runtime::Clock::now();
        row["Geaendert"].setValue(runtime::dateTimeText(now));
        row["Bearbeiter"].setValue(state.UserName);
        row["Gespeichert"].setValue(now);
        row.update();
        return true;
    } catch (const std::exception& caught) {
        startup::reportFailure(*state.ui, state.MainWindow, startup::kModuleErrorTitle,
                               QStringLiteral("Fehler beim Eintrag Update 'Teil ersetzen' in Datenbank!"), caught);
        return false;
    }
}

}  // namespace records
