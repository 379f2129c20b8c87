#include "common/settings/OutputDefaultsRows.h"

#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"
#include "platform/ui/Ui.h"

namespace settings {

namespace outputdefaultsrows {

runtime::Error notNumeric(const QString& errorSource, const QString& text)
{
    return runtime::Error(13, errorSource, QStringLiteral("Typen unverträglich: ") + text);
}

}  // namespace outputdefaultsrows

db::Recordset userGroupRows(const db::Connection& connection, const QString& userName, const QString& group,
                            const QString& key)
{
    QString sql = QStringLiteral("SELECT MIN(rowid) AS id, Feld3 FROM Ini WHERE Feld1 = ? AND Feld2 = ?");
    QVariantList parameters{userName, group};
    if (!key.isEmpty()) {
        sql += QStringLiteral(" AND Feld3 = ?");
        parameters << key;
    }
    sql += QStringLiteral(" GROUP BY Feld1, Feld2, Feld3, Feld4, Feld5 ORDER BY MIN(rowid)");
    return db::Recordset(connection, sql, parameters);
}

DefaultsStored storeOutputDefaults(const db::Connection& connection, const QString& userName, const QString& group,
                                   const OutputDefaultsChoice& choice, OutputDefaults& defaults,
                                   const QString& errorSource)
{
    using outputdefaultsrows::notNumeric;
    db::Recordset rows = userGroupRows(connection, userName, group);
    if (rows.recordCount() == 0)
        return DefaultsStored::NoRows;
    OutputDefaults stored = defaults;
    bool printerStored = false;
    db::Transaction transaction(connection);
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = rows[QStringLiteral("Feld3")].text().toUpper();
        QString value;
        if (key == u"PRINTER") {
            value = stored.Printer = choice.Printer;
            printerStored = true;
        } else if (key == u"PAPERSIZE") {
            value = stored.PaperSize = choice.PaperSize;
        } else if (key == u"COLORMODE") {
            value = stored.ColorMode = choice.ColorMode;
            if (choice.ColorRowKept)
                continue;
        } else if (key == u"NUMCOPIES") {
            const std::optional<int16_t> copies = runtime::textToInt16(choice.Copies);
            if (!copies)
                throw notNumeric(errorSource, choice.Copies);
            stored.NumCopies = *copies;
            value = choice.Copies;
        } else if (key == u"ORIENTATION") {
            value = stored.Orientation = choice.Orientation;
        } else if (key == u"PLOTSCALE") {
            const std::optional<double> scale = runtime::parseNumber(choice.Scale);
            if (!scale)
                throw notNumeric(errorSource, choice.Scale);
            stored.PlotScale = *scale;
            value = choice.Scale;
        } else {
            continue;
        }
        connection.execute(QStringLiteral("UPDATE Ini SET Feld4 = ? WHERE rowid = ?"),
                           {value, rows[QStringLiteral("id")].value()});
    }
    transaction.commit();
    defaults = stored;
    return printerStored ? DefaultsStored::StoredWithPrinter : DefaultsStored::Stored;
}

bool storeStoragePlace(const db::Connection& connection, const QString& userName, const QString& group, int16_t place,
                       const QString& folder)
{
    db::Recordset rows = userGroupRows(connection, userName, group, QStringLiteral("Pfadname"));
    if (rows.recordCount() == 0)
        return false;
    db::Transaction transaction(connection);
    connection.execute(QStringLiteral("UPDATE Ini SET Feld4 = ?, Feld5 = ? WHERE rowid = ?"),
                       {QString::number(place), folder, rows[QStringLiteral("id")].value()});
    transaction.commit();
    return true;
}

void showCannotStore(ui::Ui& ui, const QString& firstLine)
{
    ui.message(ui::Box{QString(),
                       firstLine + QStringLiteral("\r\n\r\nMögliche Ursache.\r\n- Die Ini-Tabelle wurde falsch editiert."),
                       ui::Icon::None, ui::Buttons::Ok, 0});
}

}  // namespace settings
