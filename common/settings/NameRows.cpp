#include "common/settings/NameRows.h"

#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/runtime/Text.h"

#include <utility>

namespace settings {

namespace name_rows {

    // The lower-case key and default name of each display name, in the programs' property order.
    const std::array<std::pair<QString, QString>, 14>& displayNameKeys()
    {
        static const std::array<std::pair<QString, QString>, 14> keys{{
            {QStringLiteral("autor"), QStringLiteral("Autor")},
            {QStringLiteral("bearbeiter"), QStringLiteral("Bearbeiter")},
            {QStringLiteral("erstellt"), QStringLiteral("Erstellt")},
            {QStringLiteral("firma"), QStringLiteral("Firma")},
            {QStringLiteral("geändert"), QStringLiteral("Geändert")},
            {QStringLiteral("hauptmerkmal a"), QStringLiteral("Hauptmerkmal A")},
            {QStringLiteral("hauptmerkmal b"), QStringLiteral("Hauptmerkmal B")},
            {QStringLiteral("kategorie"), QStringLiteral("Kategorie")},
            {QStringLiteral("manager"), QStringLiteral("Manager")},
            {QStringLiteral("material"), QStringLiteral("Material")},
            {QStringLiteral("projekt"), QStringLiteral("Projekt")},
            {QStringLiteral("thema"), QStringLiteral("Thema")},
            {QStringLiteral("titel"), QStringLiteral("Titel")},
            {QStringLiteral("stichwörter"), QStringLiteral("Stichwörter")},
        }};
        return keys;
    }

    const QString kSpecialTableName = QStringLiteral("Sondertabelle");

}  // namespace name_rows

DisplayNames defaultDisplayNames()
{
    const auto& keys = name_rows::displayNameKeys();
    DisplayNames names;
    for (size_t i = 0; i < keys.size(); ++i)
        names[i] = keys[i].second;
    return names;
}

std::array<QString, 3> defaultSpecialTableNames()
{
    std::array<QString, 3> names;
    for (size_t i = 0; i < names.size(); ++i)
        names[i] = name_rows::kSpecialTableName + QString::number(i + 1);
    return names;
}

void readDisplayNames(const db::Connection& connection, ui::Ui& ui, DisplayNames& names, UnnamedProperty unnamed)
{
    const auto& keys = name_rows::displayNameKeys();
    db::Recordset rows;
    openIniRows(rows, connection, QStringLiteral("Feld3, Feld4"), {kSuiteMarker, QStringLiteral("Bezeichnung")},
                db::LockType::ReadOnly);
    if (rows.recordCount() == 0) {
        warnWrongEntry(ui, defaultsTakenText(QStringLiteral("Bezeichnung")));
        names = defaultDisplayNames();
        return;
    }
    if (unnamed == UnnamedProperty::GetsTheDefault)
        names = defaultDisplayNames();
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = runtime::lower(rows["Feld3"].textOrEmpty());
        for (size_t i = 0; i < keys.size(); ++i) {
            if (key != keys[i].first)
                continue;
            const QString name = rows["Feld4"].textOrEmpty();
            names[i] = name.isEmpty() ? keys[i].second : name;
            break;
        }
    }
}

void readSpecialTableNames(const db::Connection& connection, ui::Ui& ui, std::array<QString, 3>& names)
{
    db::Recordset rows;
    openIniRows(rows, connection, QStringLiteral("Feld3, Feld4"), {kSuiteMarker, QStringLiteral("Tabelle")},
                db::LockType::ReadOnly);
    names = defaultSpecialTableNames();
    if (rows.recordCount() == 0) {
        warnWrongEntry(ui, defaultsTakenText(QStringLiteral("Tabelle")));
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = runtime::lower(rows["Feld3"].textOrEmpty());
        for (size_t i = 0; i < names.size(); ++i)
            if (key == runtime::lower(name_rows::kSpecialTableName) + QString::number(i + 1))
                names[i] = rows["Feld4"].text();
    }
}

}  // namespace settings
