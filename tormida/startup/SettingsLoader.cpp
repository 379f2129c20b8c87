#include "tormida/startup/SettingsLoader.h"

#include "common/startup/Failure.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"
#include "tormida/filterengine/DocTables.h"
#include "tormida/savedfilters/SavedFilterStorage.h"
#include "tormida/startup/NameSteps.h"
#include "tormida/startup/PlotSettings.h"
#include "tormida/startup/RightsSteps.h"
#include "tormida/startup/TormidaState.h"

#include <QStringList>

#include <exception>

namespace startup {

namespace {

    void missingTableExit(const TormidaState& state)
    {
        state.ui->focus(state.MainWindow);
        state.ui->inform(QStringLiteral("Modul: Ini-Tabelle fehlt"),
                         QStringLiteral("Es wurde keine Datenbank vom Typ 'Kelvana' ausgewählt\r\n"
                                        "oder es fehlt die Ini-Tabelle in der Datenbank!"),
                         ui::Icon::Warning);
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
            QStringLiteral("- Sie benutzen ein älteres Format von Access."),
            QStringLiteral("- Alle Benutzer der Datenbank benötigen 'Vollzugriff'."),
            QStringLiteral("   Überprüfen Sie die Sicherheitseinstellungen der Datenbank."),
        }
            .join(QStringLiteral("\r\n"));
    }

    // The last step: a new list of saved filters per document table, filled from the user's rows.
    void createSavedFilterLists(const TormidaState& state, FinderSettings& fresh)
    {
        const savedfilters::SavedFilterContext context{fresh.DbConnection, state.UserName, *state.ui, state.MainWindow};
        for (size_t i = 0; i < filterengine::kDocTableTypeWords.size(); ++i) {
            fresh.SavedFilterRecordset[i] = savedfilters::newSavedFilterList();
            savedfilters::LoadSavedFilters(context, filterengine::kDocTableTypeWords[i],
                                           *fresh.SavedFilterRecordset[i]);
        }
    }

}  // namespace

const std::vector<LoaderStep>& laterLoaderSteps()
{
    static const std::vector<LoaderStep> steps{
        {QStringLiteral("Lesen der Bezeichnungen"), &ReadDisplayNamesAndSearchTerms},
        {QStringLiteral("Lesen der Namen der Sondertabellen"), &ReadSpecialTableNames},
        {QStringLiteral("Lesen Pfadname zum Versand- u. Plotverzeichnis"), &ReadOrderDirectory},
        {QStringLiteral("Lesen der Einstellung zum Offline-Plotten 'Allgemein'"), &ReadOfflinePlotProgram},
        {QStringLiteral("Lesen der Einstellungen 'Printer' für 'Plotter/Drucker ermitteln'"), &ReadPrinterAssignment},
        {QStringLiteral("Lesen der Einstellung 'PDF' für 'Plotter/Drucker ermitteln'"), &ReadPdfWriterName},
        {QStringLiteral("Erstellen der Recordsets"), &createSavedFilterLists},
    };
    return steps;
}

bool OpenDatabaseAndLoadSettings(TormidaState& state, const QString& dbPath, const std::vector<LoaderStep>& laterSteps)
{
    state.ui->setBusy(true);
    FinderSettings fresh;
    QString stepText = QStringLiteral("Verbindung zur Datenbank");
    try {
        fresh.DbConnection = db::Connection::open(dbPath);

        db::Recordset rights;
        if (!openRightsRows(rights, state, fresh)) {
            missingTableExit(state);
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
        stepText = QStringLiteral("Berechtigung auswerten");
        evaluateRights(fresh);

        for (const LoaderStep& step : laterSteps) {
            stepText = step.text;
            step.run(state, fresh);
        }
    } catch (const std::exception& caught) {
        state.ui->setBusy(false);
        reportFailure(*state.ui, nullptr, QStringLiteral("Fehler beim Öffnen der Datenbank"),
                      errorExitText(dbPath, stepText), caught);
        return false;
    }
    static_cast<FinderSettings&>(state) = std::move(fresh);
    state.DbPath = dbPath;
    state.ui->setBusy(false);
    return true;
}

}  // namespace startup
