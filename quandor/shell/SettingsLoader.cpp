/*
 * Opens the database at state.DbPath and fills the settings part of QuandorState from it. The
 * order is fixed: reset the old settings, check for write protection, open, settle the user's
 * rights, then read the settings rows and look at the key file. stepText follows the work, so that
 * one handler can name the step that failed. A false result has already been reported to the user
 * by a box.
 */
#include "quandor/shell/SettingsLoader.h"

#include "common/secrets/ZipPasswordSeal.h"
#include "common/settings/NameRows.h"
#include "common/settings/PlotRows.h"
#include "common/startup/Failure.h"
#include "common/startup/SettingsLoad.h"
#include "platform/db/Recordset.h"
#include "platform/os/ReadOnlyAttribute.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"
#include "quandor/import/EventProtocol.h"
#include "quandor/shell/ErrorBoxes.h"
#include "quandor/shell/QuandorState.h"
#include "quandor/shell/SettingsSteps.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace shell {

namespace settings_loader {

    // The error number of a file that cannot be found.
    constexpr int kFileNotFound = 53;

    // Covers a read-only file and a writable file on a read-only mount. The mount is asked only if
    // the path exists.
    bool isWriteProtected(const QString& path)
    {
        return os::isReadOnly(path) || (QFileInfo::exists(path) && QStorageInfo(path).isReadOnly());
    }

    void warnWriteProtected(const QuandorState& state)
    {
        state.ui->inform(QStringLiteral("Datenbank"),
                         state.DbPath + QStringLiteral("\r\n\r\nDie Datenbank ist schreibgeschützt!\r\n\r\n"
                                                       "Die Datenbank von Kelvana darf nicht schreibgeschützt sein."),
                         ui::Icon::Warning);
    }

    // stepText fills the line under "Mögliche Ursache:". It is still empty when the file was not
    // found, as no step had begun.
    QString failureText(const QString& dbPath, const QString& stepText)
    {
        return dbPath + QStringLiteral("\r\n\r\nFehler beim Öffnen, Lesen oder Bearbeiten der Datenbank!\r\n\r\n"
                                       "Mögliche Ursache:\r\n") +
               stepText +
               QStringLiteral("\r\nAlle Benutzer der Datenbank benötigen 'Vollzugriff'.\r\n"
                              "Überprüfen Sie die Sicherheitseinstellungen der Datenbank.");
    }

    // The display names of the 'Bezeichnung' rows, in Quandor's order of its property labels.
    void readPropertyDisplayNames(QuandorState& state)
    {
        // The names are read into the order shared by the programs and then picked by index: entry
        // 0, Projekt, takes names[10], and entry 1, Material, takes names[9]. The index list must
        // keep the order of QuandorPropertyName.
        settings::DisplayNames names;
        settings::readDisplayNames(state.DbConnection, *state.ui, names, settings::UnnamedProperty::KeepsItsName);
        // The indexes of Projekt, Material, Titel, Thema, Manager, Firma and Kategorie
        // among the programs' fourteen display names.
        constexpr std::array<size_t, kQuandorPropertyNames> kNameIndexes{10, 9, 12, 11, 8, 3, 7};
        for (size_t i = 0; i < kNameIndexes.size(); ++i)
            state.PropertyDisplayNames[i] = names[kNameIndexes[i]];
    }

    // The steps after the rights; each names itself in stepText before it runs.
    void loadSettingsRows(QuandorState& state, QString& stepText)
    {
        // The text is set before the call because an exception leaves it as it stands: if
        // readStartFolder throws, the warning names "Lesen Arbeitsverzeichnis.".
        stepText = QStringLiteral("Lesen der Allgemeinen Werte.");
        readGeneralValues(state);
        stepText = QStringLiteral("Lesen Arbeitsverzeichnis.");
        readStartFolder(state);
        stepText = QStringLiteral("Lesen Pfadname zum Plotverzeichnis.");
        settings::readOrderDirectory(state.DbConnection, *state.ui, state.OrderDirectory,
                                     state.ConfiguredOrderDirectory);
        stepText = QStringLiteral("Lesen der Bezeichnungen.");
        readPropertyDisplayNames(state);
        stepText = QStringLiteral("Lesen der Namen der Sondertabellen");
        settings::readSpecialTableNames(state.DbConnection, *state.ui, state.SpecialTableNames);
        stepText = QStringLiteral("Lesen der Einstellungen 'Printer' für 'Plotter/Drucker ermitteln'");
        bool printersComplete = false;
        settings::readAssignedPrinters(state.DbConnection, *state.ui, state.PrinterAssignment, printersComplete);
        stepText = QStringLiteral("Lesen der Einstellung 'PDF' für 'Plotter/Drucker ermitteln'");
        state.PdfWriterName = settings::readPdfWriterName(state.DbConnection);
    }

}  // namespace settings_loader

using namespace settings_loader;

bool OpenDatabaseAndLoadSettings(QuandorState& state)
{
    // Assigns only the base part. The old connection and settings are dropped, while ui, DbPath,
    // the event log and the rest of QuandorState keep their values.
    static_cast<QuandorSettings&>(state) = QuandorSettings{};
    // Checked before opening; this exit shows its own warning and writes no error report.
    if (isWriteProtected(state.DbPath)) {
        warnWriteProtected(state);
        return false;
    }
    ui::Ui& ui = *state.ui;
    QString stepText;
    try {
        // Thrown inside the try, so a missing file takes the same way as a failed step: warning,
        // then error box with number 53.
        if (!QFileInfo::exists(state.DbPath))
            throw runtime::Error(kFileNotFound, ui.programName(), QStringLiteral("Datei nicht gefunden"));
        stepText = QStringLiteral("Öffnen der Datenbank.");
        ui.setBusy(true);
        state.DbConnection = db::Connection::open(state.DbPath);
        db::Recordset rights;
        if (!openRightsRows(rights, state)) {
            startup::warnMissingIniTable(ui);
            // A database without the rights table is given up: the path is cleared, and the false
            // result comes without an error box.
            state.DbPath.clear();
            ui.setBusy(false);
            return false;
        }
        // No rights row means a user new to this database, who gets one entered; otherwise the
        // rows found are checked.
        if (rights.recordCount() == 0)
            enterNewUserRights(state);
        else
            checkExistingRights(state, rights);
        loadSettingsRows(state, stepText);
        ui.setBusy(false);
        // The zip page reads the key file later; an unattended run may never show it.
        secrets::LookAtKeyFile(state.DbConnection, ui, state.KeyFileNotice);
        return true;
    } catch (const std::exception& caught) {
        // Busy is switched off on each way out after it was set, and here before the boxes wait
        // for an answer.
        ui.setBusy(false);
        ui.inform(QStringLiteral("Fehler beim Öffnen der Datenbank"), failureText(state.DbPath, stepText),
                  ui::Icon::Warning);
        // After OK the function returns false and the caller goes on without loaded settings;
        // Cancel ends the program here.
        ShowErrorBox(state, ErrorBoxOwner::Module, startup::errorOf(caught, ui.programName()));
        return false;
    }
}

}  // namespace shell
