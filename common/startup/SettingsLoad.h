#pragma once
// The frame of the programs' settings loaders: the busy pointer around the load, the box
// for a file without the table Ini, and the closing boxes that name the failed step.

#include <QString>

#include <functional>

namespace ui {
class Ui;
}

namespace startup {

// Whether the closing box lists an older Access format among the possible causes.
enum class OlderFormatCause { Listed, Left };

// Runs load under the busy pointer; load names the step it is at in stepText (first
// "Verbindung zur Datenbank"). load's result when it returns; after an exception the
// box "Fehler beim Öffnen der Datenbank" naming dbPath and the step, the error box, and
// false.
bool runSettingsLoad(ui::Ui& ui, const QString& dbPath, OlderFormatCause olderFormat,
                     const std::function<bool(QString& stepText)>& load);
// The box "Modul: Ini-Tabelle fehlt": the file is no database of the suite.
void warnMissingIniTable(ui::Ui& ui);
// Runs openRights, which opens the user's rights rows: false when the file is no database
// of the suite (no table Ini or no such column, or no database at all); any other failure,
// a lock among them, is thrown on to the loader's own report.
bool openRightsOfSuite(const std::function<void()>& openRights);

}  // namespace startup
