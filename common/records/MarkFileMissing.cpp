#include "common/records/MarkFileMissing.h"

#include "common/records/PathParts.h"
#include "common/startup/Failure.h"
#include "common/startup/MissingFileText.h"
#include "common/startup/WarningTitles.h"
#include "platform/runtime/Error.h"
#include "platform/ui/Ui.h"

#include <QFileInfo>

namespace records {

namespace {

// The error number of an index outside an array.
constexpr int kSubscriptOutOfRange = 9;

void markMissing(BomItem& item)
{
    const QString missing = QStringLiteral("fehlt");
    for (QString* text : {&item.DokuBez, &item.RevBez, &item.Projekt, &item.Material, &item.Titel, &item.Thema,
                          &item.Autor, &item.Manager, &item.Firma, &item.Kategorie, &item.Stichwoerter,
                          &item.Kommentar, &item.Vorlage, &item.Bearbeiter})
        *text = missing;
    item.Hauptmerkmal.fill(missing);
    item.Status = 0;
    item.Hauptwert.fill(0.0);
    item.Erstellt = 0;
    item.Geaendert = 0;
    item.BenutzDefName.fill(QString());
    item.BenutzDefWert.fill(QString());
}

}  // namespace

void MarkFileMissing(std::vector<BomItem>& items, qsizetype index, const QString& path, ui::Ui& ui,
                     QWidget* mainWindow)
{
    ui.focus(mainWindow);
    if (!QFileInfo::exists(path)) {
        ui.inform(QStringLiteral("Auszüge"), path + QStringLiteral("\r\n\r\n") + startup::missingFileText(FileNameOfPath(path)),
                  ui::Icon::Warning);
    }
    if (index < 0 || index >= qsizetype(items.size())) {
        startup::reportFailure(ui, mainWindow, startup::kModuleErrorTitle, QStringLiteral("Fehler beim Eintrag 'fehlt'!"),
                               runtime::Error(kSubscriptOutOfRange, ui.programName(),
                                              QStringLiteral("Index außerhalb des gültigen Bereichs")));
        return;
    }
    markMissing(items[size_t(index)]);
}

}  // namespace records
