#include "brenvik/startup/DirectoryAssistantLists.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QLabel>

#include <exception>

namespace startup {

void FillDirectoryAssistantLists(BrenvikState& state, const DirectoryAssistantControls& controls)
{
    try {
        db::Recordset directories(
            state.DbConnection,
            QStringLiteral("SELECT Feld3 FROM Ini WHERE Feld1 = ? AND Feld2 = ? GROUP BY Feld3 ORDER BY MIN(rowid)"),
            {state.UserName, QStringLiteral("Verzeichnisse")}, db::LockType::ReadOnly);
        if (directories.recordCount() == 0)
            return;
        FillMainDirectoryList(state, controls, directories, QStringLiteral("Feld3"));
    } catch (const std::exception&) {
        state.ui->focus(state.MainWindow);
        state.ui->inform(QString(),
                         QStringLiteral("Fehler beim Erstellen der Auswahlliste für Verzeichnis-Assistenten!\r\n\r\n"
                                        "Mögliche Ursache:\r\n"
                                        "- Tabelle 'Verzeichnisse' fehlt oder ist falsch."),
                         ui::Icon::Warning);
    }
}

void FillMainDirectoryList(BrenvikState& state, const DirectoryAssistantControls& controls,
                           db::Recordset& recordset, const QString& fieldName)
{
    try {
        controls.LblAnzHauptVerz->setText(QString::number(recordset.recordCount()));
        QStringList names;
        for (recordset.moveFirst(); !recordset.eof(); recordset.moveNext())
            names.append(recordset[fieldName].textOrEmpty());
        controls.CbHauptVerz->clear();
        controls.CbHauptVerz->addItems(names);
        controls.CbHauptVerz->clearEditText();
        controls.CbUnterVerz->clearEditText();
        controls.LblAnzUnterVerz->clear();
    } catch (const std::exception& caught) {
        reportFailure(*state.ui, state.MainWindow, QString(),
                      QStringLiteral("Fehler beim Erstellen Auswahlliste für Hauptverzeichnisse!"), caught);
    }
}

}  // namespace startup
