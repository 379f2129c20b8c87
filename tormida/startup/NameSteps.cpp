#include "tormida/startup/NameSteps.h"

#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "platform/runtime/Text.h"
#include "tormida/startup/TormidaState.h"

#include <utility>

namespace startup {

namespace {

    // The lower-case key and default name of each display name, in FinderPropertyName order.
    const std::array<std::pair<QString, QString>, kFinderPropertyNames>& displayNameKeys()
    {
        static const std::array<std::pair<QString, QString>, kFinderPropertyNames> keys{{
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

    void readSearchTerms(const TormidaState& state, FinderSettings& fresh)
    {
        fresh.SearchTermHistory.fill(QString());
        db::Recordset rows;
        settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("*"),
                              {state.UserName, QStringLiteral("Suchen/Filtern")}, db::LockType::ReadOnly);
        for (size_t slot = 0; slot < fresh.SearchTermHistory.size() && !rows.eof(); ++slot, rows.moveNext())
            fresh.SearchTermHistory[slot] = rows["Feld4"].text();
    }

}  // namespace

void ReadDisplayNamesAndSearchTerms(const TormidaState& state, FinderSettings& fresh)
{
    const auto& keys = displayNameKeys();
    db::Recordset rows;
    settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("Feld3, Feld4"),
                          {settings::kSuiteMarker, QStringLiteral("Bezeichnung")}, db::LockType::ReadOnly);
    for (size_t i = 0; i < keys.size(); ++i)
        fresh.PropertyDisplayNames[i] = keys[i].second;
    if (rows.recordCount() == 0)
        settings::warnWrongEntry(*state.ui, settings::defaultsTakenText(QStringLiteral("Bezeichnung")));
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = runtime::lower(rows["Feld3"].textOrEmpty());
        for (size_t i = 0; i < keys.size(); ++i) {
            if (key != keys[i].first)
                continue;
            const QString name = rows["Feld4"].textOrEmpty();
            fresh.PropertyDisplayNames[i] = name.isEmpty() ? keys[i].second : name;
            break;
        }
    }
    readSearchTerms(state, fresh);
}

void ReadSpecialTableNames(const TormidaState& state, FinderSettings& fresh)
{
    db::Recordset rows;
    settings::openIniRows(rows, fresh.DbConnection, QStringLiteral("Feld3, Feld4"),
                          {settings::kSuiteMarker, QStringLiteral("Tabelle")}, db::LockType::ReadOnly);
    for (size_t i = 0; i < fresh.SpecialTableNames.size(); ++i)
        fresh.SpecialTableNames[i] = kSpecialTableName + QString::number(i + 1);
    if (rows.recordCount() == 0) {
        settings::warnWrongEntry(*state.ui, settings::defaultsTakenText(QStringLiteral("Tabelle")));
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        const QString key = runtime::lower(rows["Feld3"].textOrEmpty());
        for (size_t i = 0; i < fresh.SpecialTableNames.size(); ++i)
            if (key == runtime::lower(kSpecialTableName) + QString::number(i + 1))
                fresh.SpecialTableNames[i] = rows["Feld4"].text();
    }
}

}  // namespace startup
