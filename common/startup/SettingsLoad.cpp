#include "common/startup/SettingsLoad.h"

#include "common/startup/Failure.h"
#include "platform/db/Error.h"
#include "platform/ui/Ui.h"

#include <QStringList>

#include <exception>

namespace startup {

namespace settings_load {

    QString errorExitText(const QString& dbPath, const QString& stepText, OlderFormatCause olderFormat)
    {
        QStringList lines{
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
        };
        if (olderFormat == OlderFormatCause::Listed)
            lines.append(QStringLiteral("- Sie benutzen ein älteres Format von Access."));
        lines.append(QStringLiteral("- Alle Benutzer der Datenbank benötigen 'Vollzugriff'."));
        lines.append(QStringLiteral("   Überprüfen Sie die Sicherheitseinstellungen der Datenbank."));
        return lines.join(QStringLiteral("\r\n"));
    }

}  // namespace settings_load

bool runSettingsLoad(ui::Ui& ui, const QString& dbPath, OlderFormatCause olderFormat,
                     const std::function<bool(QString& stepText)>& load)
{
    ui.setBusy(true);
    QString stepText = QStringLiteral("Verbindung zur Datenbank");
    try {
        const bool loaded = load(stepText);
        ui.setBusy(false);
        return loaded;
    } catch (const std::exception& caught) {
        ui.setBusy(false);
        reportFailure(ui, nullptr, QStringLiteral("Fehler beim Öffnen der Datenbank"),
                      settings_load::errorExitText(dbPath, stepText, olderFormat), caught);
        return false;
    }
}

void warnMissingIniTable(ui::Ui& ui)
{
    ui.inform(QStringLiteral("Modul: Ini-Tabelle fehlt"),
              QStringLiteral("Es wurde keine Datenbank vom Typ 'Kelvana' ausgewählt\r\n"
                             "oder es fehlt die Ini-Tabelle in der Datenbank!"),
              ui::Icon::Warning);
}

bool openRightsOfSuite(const std::function<void()>& openRights)
{
    try {
        openRights();
        return true;
    } catch (const db::Error& error) {
        using Kind = db::Error::Kind;
        if (error.kind() == Kind::NoSuchTable || error.kind() == Kind::NoSuchField || error.kind() == Kind::NotADatabase)
            return false;
        throw;
    }
}

}  // namespace startup
