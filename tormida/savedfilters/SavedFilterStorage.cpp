#include "tormida/savedfilters/SavedFilterStorage.h"

#include "platform/db/RowKey.h"
#include "tormida/filterengine/ModuleErrorBox.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <exception>

namespace savedfilters {

namespace {

    const QString kFilterGroup = QStringLiteral("Filterwerte");

}  // namespace

std::shared_ptr<db::Recordset> newSavedFilterList()
{
    auto list = std::make_shared<db::Recordset>();
    list->appendField(QStringLiteral("Filtername"), db::FieldType::Text);
    list->appendField(QStringLiteral("Filterstring"), db::FieldType::Text);
    list->open();
    return list;
}

void LoadSavedFilters(const SavedFilterContext& context, const QString& typeWord, db::Recordset& list)
{
    try {
        db::Recordset rows(context.connection,
                           QStringLiteral("SELECT Feld4, Feld5 FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 = ? "
                                          "ORDER BY ")
                               + db::kRowKey,
                           {context.userName, kFilterGroup, typeWord}, db::LockType::ReadOnly);
        for (; !rows.eof(); rows.moveNext()) {
            list.addNew();
            list[QStringLiteral("Filtername")].setValue(rows[QStringLiteral("Feld4")].value());
            list[QStringLiteral("Filterstring")].setValue(rows[QStringLiteral("Feld5")].value());
            list.update();
        }
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(
            context.ui, context.mainWindow, QStringLiteral("SE-Filtern: Aufbereiten der Filterwerte aus Ini-Tabelle"),
            QStringLiteral("Fehler beim Aufbereiten der Filterwerte aus Ini-Tabelle!"), caught);
    }
}

void StoreSavedFilters(const SavedFilterContext& context, const QString& typeWord, db::Recordset& list)
{
    try {
        db::Transaction transaction(context.connection);
        context.connection.execute(QStringLiteral("DELETE FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 = ?"),
                                   {context.userName, kFilterGroup, typeWord});
        if (list.recordCount() > 0) {
            for (list.moveFirst(); !list.eof(); list.moveNext())
                context.connection.execute(
                    QStringLiteral("INSERT INTO Ini (Feld1, Feld2, Feld3, Feld4, Feld5) VALUES (?, ?, ?, ?, ?)"),
                    {context.userName, kFilterGroup, typeWord, list[QStringLiteral("Filtername")].value(),
                     list[QStringLiteral("Filterstring")].value()});
        }
        transaction.commit();
    } catch (const std::exception& caught) {
        filterengine::reportModuleFailure(
            context.ui, context.mainWindow,
            QStringLiteral("SE-Filtern: Zurückschreiben der Filterwerte in die Ini-Tabelle"),
            QStringLiteral("Fehler beim Zurückschreiben der Filterwerte in die Ini-Tabelle!"), caught);
    }
}

}  // namespace savedfilters
