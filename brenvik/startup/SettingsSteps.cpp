#include "brenvik/startup/SettingsSteps.h"

#include "brenvik/startup/AuxiliaryTables.h"
#include "brenvik/startup/DocumentOutputDefaults.h"
#include "brenvik/startup/GeneralSettings.h"
#include "brenvik/startup/NameFolderSettings.h"
#include "brenvik/startup/PlotDefaultSettings.h"
#include "brenvik/startup/PrinterSettings.h"
#include "brenvik/startup/SwitchSettings.h"
#include "brenvik/startup/TemplateZipSettings.h"

namespace startup {

const std::vector<SettingsStep>& settingsSteps()
{
    static const std::vector<SettingsStep> steps{
        {QStringLiteral("Lesen der Allgemeinen Werte"), &ReadGeneralSettings},
        {QStringLiteral("Lesen der Bezeichnungen"), &ReadPropertyDisplayNames},
        {QStringLiteral("Lesen der Namen der Sondertabellen"), &ReadSpecialTableNames},
        {QStringLiteral("Lesen Pfadname zum Versand- u. Plotverzeichnis"), &ReadOrderDirectory},
        {QStringLiteral("Lesen Ursprungsverzeichnis / Bearbeiten von"), &ReadCurrentSaveFolder},
        {QStringLiteral("Lesen Arbeitsverzeichnis"), &ReadAllWorkingFolders},
        {QStringLiteral("Lesen der Einstellungen 'Printer' für 'Plotter/Drucker ermitteln'"), &ReadAssignedPrinters},
        {QStringLiteral("Lesen der Einstellung 'PDF' für 'Plotter/Drucker ermitteln'"), &ReadPdfWriterName},
        {QStringLiteral("Lesen CheckInOut Ja/Nein"), &ReadCheckInOutSwitch},
        {QStringLiteral("Lesen Forward Ja/Nein"), &ReadForwardSwitch},
        {QStringLiteral("Lesen ob Nachrichten sofort mitgeteilt werden."), &ReadNotifySwitches},
        {QStringLiteral("Lesen ob Eigenschaften in den Comboboxen markiert Ja/Nein"), &ReadPropertyMarks},
        {QStringLiteral("Lesen aktives Tormida Ja/Nein?"), &ReadEventsActive},
        {QStringLiteral("Lesen Zeitintervall"), &ReadWriteDbInterval},
        {QStringLiteral("Lesen der Pfadnamen zur Template"), &ReadTemplatePaths},
        {QStringLiteral("Lesen der ZIP-Daten 'Anwender'"), &ReadZipSettings},
        {QStringLiteral("Lesen Standardeinstellung Plotten"), &ReadPlotDefaults},
        {QStringLiteral("Lesen der Einstellung zum Offline-Plotten"), &ReadOfflinePlotProgram},
        {QStringLiteral("Lesen Standardeinstellung PDF"), &ReadPdfDefaults},
        {QStringLiteral("Lesen Standardeinstellung TIFF"), &ReadTiffDefaults},
        {QStringLiteral("Prüfen der Tabellen"), &CheckAuxiliaryTables},
    };
    return steps;
}

}  // namespace startup
