#include "tormida/startup/NameSteps.h"

#include "common/settings/IniRows.h"
#include "common/settings/NameRows.h"
#include "tormida/startup/TormidaState.h"

namespace startup {

namespace {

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
    settings::readDisplayNames(fresh.DbConnection, *state.ui, fresh.PropertyDisplayNames,
                               settings::UnnamedProperty::GetsTheDefault);
    readSearchTerms(state, fresh);
}

void ReadSpecialTableNames(const TormidaState& state, FinderSettings& fresh)
{
    settings::readSpecialTableNames(fresh.DbConnection, *state.ui, fresh.SpecialTableNames);
}

}  // namespace startup
