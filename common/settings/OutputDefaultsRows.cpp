#include "common/settings/OutputDefaultsRows.h"

#include "common/settings/UserGroupRows.h"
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

DefaultsStored storeOutputDefaults(const db::Connection& connection, const QString& userName, const QString& group,
                                   const OutputDefaultsChoice& choice, OutputDefaults& defaults,
                                   const QString& errorSource)
{
    using outputdefaultsrows::notNumeric;
    UserGroupRows write(connection, userName, group);
    db::Recordset& rows = write.rows();
    if (rows.recordCount() == 0)
        return DefaultsStored::NoRows;
    OutputDefaults stored = defaults;
    bool printerStored = false;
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
        write.set({{QStringLiteral("Feld4"), value}});
    }
    write.commit();
    defaults = stored;
    return printerStored ? DefaultsStored::StoredWithPrinter : DefaultsStored::Stored;
}

bool storeStoragePlace(const db::Connection& connection, const QString& userName, const QString& group, int16_t place,
                       const QString& folder)
{
    UserGroupRows write(connection, userName, group, QStringLiteral("Pfadname"));
    if (write.rows().recordCount() == 0)
        return false;
    write.set({{QStringLiteral("Feld4"), QString::number(place)}, {QStringLiteral("Feld5"), folder}});
    write.commit();
    return true;
}

void showCannotStore(ui::Ui& ui, const QString& firstLine)
{
    ui.message(ui::Box{QString(),
                       firstLine + QStringLiteral("\r\n\r\nMögliche Ursache.\r\n- Die Ini-Tabelle wurde falsch editiert."),
                       ui::Icon::None, ui::Buttons::Ok, 0});
}

}  // namespace settings
