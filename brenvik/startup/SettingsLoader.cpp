#include "brenvik/startup/SettingsLoader.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/RightsSteps.h"
#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <exception>

namespace startup {

namespace {

void missingTableExit(BrenvikState& state)
{
    state.ui->inform(QStringLiteral("Modul: Ini-Tabelle fehlt"),
                     QStringLiteral("Es wurde keine Datenbank vom Typ 'Kelvana' ausgewählt\r\n"
                                    "oder es fehlt die Ini-Tabelle in der Datenbank!"),
                     ui::Icon::Warning);
    state.DbPath.clear();
    state.ui->setBusy(false);
}

QString errorExitText(const QString& dbPath, const QString& stepText)
{
    return QStringList{
        dbPath,
        QString(),
        QStringLiteral("Fehler beim Öffnen, Lesen oder Bearbeiten der Datenbank!"),
        QString(),
        QStringLiteral("Fehler bei: ") + stepText,
        QString(),
        QStringLiteral("Mögliche Ursache:"),
        QStringLiteral("- Datenbank ist schreibgeschützt."),
        QStringLiteral("- Vergleichen sie den Aufbau ihrer Tabellen mit der neuesten Template."),
        QStringLiteral("- Falscher Eintrag beim Editieren der Ini-Tabelle."),
        QStringLiteral("- Alle Benutzer der Datenbank benötigen 'Vollzugriff'."),
        QStringLiteral("   Überprüfen Sie die Sicherheitseinstellungen der Datenbank."),
    }.join(QStringLiteral("\r\n"));
}

}  // namespace

bool OpenDatabaseAndLoadSettings(BrenvikState& state, const std::vector<SettingsStep>& laterSteps)
{
    state.ui->setBusy(true);
    QString stepText = QStringLiteral("Verbindung zur Datenbank");
    try {
        state.DbConnection = db::Connection();
        state.DbConnection = db::Connection::open(state.DbPath);

        db::Recordset rights;
        if (!openRightsRows(rights, state)) {
            missingTableExit(state);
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
        state.ui->setBusy(false);
        return true;
    } catch (const std::exception& caught) {
        state.ui->setBusy(false);
        reportFailure(*state.ui, nullptr, QStringLiteral("Fehler beim Öffnen der Datenbank"),
                      errorExitText(state.DbPath, stepText), caught);
        return false;
    }
}

}  // namespace startup
