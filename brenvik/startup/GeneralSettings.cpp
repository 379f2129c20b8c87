#include "brenvik/startup/GeneralSettings.h"

#include "brenvik/startup/BrenvikState.h"
#include "brenvik/startup/SettingsRows.h"
#include "common/settings/IniRows.h"
#include "common/settings/IniTable.h"
#include "platform/runtime/Numbers.h"
#include "platform/runtime/Text.h"

namespace startup {

namespace {

// A numeric text as a 16-bit integer; any other text gives 0.
int16_t numberOrZero(const BrenvikState& state, const QString& value)
{
    return runtime::isNumeric(value) ? int16OfNumeric(state, value) : 0;
}

// A switch of one character: True when it is the number 1. Another length gives False;
// one character that is no number cannot be compared with 1 and throws.
bool oneCharacterSwitch(const BrenvikState& state, const QString& value)
{
    if (value.size() != 1)
        return false;
    if (!runtime::isNumeric(value))
        throw typeMismatchError(state);
    return runtime::parseNumber(value) == 1.0;
}

void applyGeneralValue(BrenvikState& state, const QString& key, const QString& value)
{
    if (key == u"abstatus") {
        state.AbStatus = numberOrZero(state, value);
    } else if (key == u"diffuhr") {
        state.DiffUhr = numberOrZero(state, value);
    } else if (key == u"revnullbez") {
        state.RevNullBez = value.isEmpty() ? QStringLiteral("0") : value;
    } else if (key == u"revtrennbez") {
        const bool pair = value.size() == 2;
        state.RevSeparator = pair ? value.left(1) : QStringLiteral("-");
        state.RevFirstSymbol = pair ? value.mid(1) : QStringLiteral("1");
    } else if (key == u"revzweistellig") {
        state.RevTwoDigit = oneCharacterSwitch(state, value);
    } else if (key == u"showrevnull") {
        state.ShowRevNull = oneCharacterSwitch(state, value);
    } else if (key == u"zusdokutrenn") {
        state.ZusDokuSeparator = value.isEmpty() ? QStringLiteral("@") : value;
    } else if (key == u"txtstichtrenn") {
        state.KeywordSeparator = value.isEmpty() ? QStringLiteral(";") : value;
    }
}

}  // namespace

void ReadGeneralSettings(BrenvikState& state)
{
    state.AbStatus = 0;
    state.DiffUhr = 1;
    state.RevNullBez = QStringLiteral("0");
    state.RevSeparator = QStringLiteral("-");
    state.RevFirstSymbol = QStringLiteral("A");
    state.RevTwoDigit = false;
    state.ShowRevNull = false;
    state.ZusDokuSeparator = QStringLiteral("@");
    state.KeywordSeparator = QStringLiteral(";");

    db::Recordset rows;
    settings::openIniRows(rows, state.DbConnection, QStringLiteral("Feld3, Feld4"),
                          {settings::kSuiteMarker, QStringLiteral("Allgemein")});
    if (rows.recordCount() == 0) {
        settings::warnWrongEntry(*state.ui, settings::defaultsTakenText(QStringLiteral("Allgemein")));
        return;
    }
    for (; !rows.eof(); rows.moveNext()) {
        if (rows["Feld3"].isNull())
            continue;
        applyGeneralValue(state, runtime::lower(rows["Feld3"].text()), rows["Feld4"].textOrEmpty());
    }
}

}  // namespace startup
