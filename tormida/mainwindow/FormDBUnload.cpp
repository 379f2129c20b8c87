// The start page's unload: the user's events switch, the offline plot program and the
// tree options go back into the rows that exist, while a database is open.

#include "tormida/mainwindow/FormDB.h"

#include "common/settings/IniTable.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Ui.h"
#include "tormida/startup/TormidaState.h"
#include "tormida/startup/TreeviewStep.h"

#include <QToolButton>

#include <exception>

namespace {

const QString kOne = QStringLiteral("1");
const QString kZero = QStringLiteral("0");

// Sets column of the first row the query finds, when there is one.
void updateFirstRow(const db::Connection& connection, const QString& condition, const QVariantList& values,
                    const QString& column, const QString& value)
{
    // The order by row key makes the choice steady when several rows match: the first one is
    // changed and the others stay.
    db::Recordset row(connection, QStringLiteral("SELECT * FROM Ini WHERE ") + condition + QStringLiteral(" ORDER BY ")
                                      + db::kRowKey,
                      values);
    // A missing row is not an error and is not added, so a user without stored options gets none
    // here.
    if (row.eof())
        return;
    row[column].setValue(value);
    row.update();
}

}  // namespace

void FormDB::unload()
{
    if (!state_.DatabaseOpen)
        return;
    try {
        unloadSteps();
    } catch (const std::exception& caught) {
        startup::reportFailure(*state_.ui, this, QStringLiteral("Schließen der Startseite"),
                               QStringLiteral("Fehler beim Schließen der Startseite!"), caught);
    }
}

void FormDB::unloadSteps()
{
    // All updates share one transaction, committed after the last of them, so the stored settings
    // change together.
    const db::Connection& connection = state_.DbConnection;
    db::Transaction transaction(connection);
    // This group keeps its value in Feld3, the column also used to find the row; a row holding
    // anything but '0' or '1' is left alone. The value comes from the button, not from
    // ActiveFinderFlag.
    updateFirstRow(connection, QStringLiteral("Feld1 = ? AND Feld2 = 'ActiveTormida' AND Feld3 IN ('0', '1')"),
                   {state_.UserName}, QStringLiteral("Feld3"), TggBtActiveSE->isChecked() ? kOne : kZero);
    // The row belongs to the suite marker and not to a user, so it is written only after a choice;
    // otherwise this program's older value would replace one stored by someone else meanwhile.
    if (offlineProgramChosen_)
        updateFirstRow(connection, QStringLiteral("Feld1 = ? AND Feld2 = 'Plot' AND Feld3 = 'Offline'"),
                       {settings::kSuiteMarker}, QStringLiteral("Feld4"), state_.OfflinePlotProgram);
    // The keys must stand in the same order as TreeviewOptions, because one index serves both.
    for (size_t option = 0; option < startup::kTreeviewKeys.size(); ++option)
        updateFirstRow(connection, QStringLiteral("Feld1 = ? AND Feld2 = 'Treeview' AND Feld3 = ?"),
                       {state_.UserName, startup::kTreeviewKeys[option]}, QStringLiteral("Feld4"),
                       state_.TreeviewOptions[option] ? kOne : kZero);
    transaction.commit();
}
