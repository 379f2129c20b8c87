#include "brenvik/startup/DirectoryAssistantLists.h"

#include "brenvik/startup/BrenvikState.h"
#include "common/startup/Failure.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetListModel.h"
#include "platform/db/RowKey.h"
#include "platform/ui/Ui.h"

#include <QComboBox>
#include <QLabel>

#include <exception>

namespace startup {

void FillDirectoryAssistantLists(BrenvikState& state, const DirectoryAssistantControls& controls)
{
    try {
        auto directories = std::make_unique<db::Recordset>(
            state.DbConnection,
            QStringLiteral("SELECT Feld5 FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld4 = ? GROUP BY Feld5 ORDER BY MIN(")
                + db::kRowKey + QStringLiteral(")"),
            QVariantList{state.UserName, QStringLiteral("Verzeichnisse"), QStringLiteral("....")}, db::LockType::ReadOnly);
        if (directories->recordCount() == 0)
            return;
        FillMainDirectoryList(state, controls, std::move(directories), QStringLiteral("Feld5"));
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
                           std::unique_ptr<db::Recordset> recordset, const QString& fieldName)
{
    try {
        controls.LblAnzHauptVerz->setText(QString::number(recordset->recordCount()));
        // The box owns the model and the model its recordset; the box deletes the model
        // it showed before.
        auto model = std::make_unique<db::RecordsetListModel>(fieldName);
        recordset->setParent(model.get());
        model->setRecordset(recordset.release());
        model->setParent(controls.CbHauptVerz);
        controls.CbHauptVerz->setModel(model.release());
        controls.CbHauptVerz->clearEditText();
        controls.CbUnterVerz->clearEditText();
        controls.LblAnzUnterVerz->clear();
    } catch (const std::exception& caught) {
        reportFailure(*state.ui, state.MainWindow, QString(),
                      QStringLiteral("Fehler beim Erstellen Auswahlliste für Hauptverzeichnisse!"), caught);
    }
}

}  // namespace startup
