#include "common/settings/ChangeTimeSignal.h"

#include "common/settings/IniTable.h"
#include "platform/db/Recordset.h"
#include "platform/db/RowKey.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/DateText.h"
#include "platform/runtime/Text.h"

#include <exception>

namespace settings {

namespace {

// The group holds the interval row and the five key rows; with fewer the signal is off.
constexpr int kMinimumGroupRows = 5;

const QString kWriteDbGroup = QStringLiteral("WriteDB");

// Opens the distinct key and value pairs of the group, in the order they were written.
void openGroup(db::Recordset& group, const db::Connection& connection, db::LockType lock)
{
    group.open(
        connection,
        QStringLiteral("SELECT DISTINCT Feld3, Feld4 FROM Ini WHERE Feld1 = ? AND Feld2 = ? ORDER BY ") + db::kRowKey,
        {kSuiteMarker, kWriteDbGroup}, lock);
}

// Moves to the first row of the key; false when the group is too small or has none.
bool findKey(db::Recordset& group, const QString& key)
{
    if (group.recordCount() < kMinimumGroupRows)
        return false;
    for (group.moveFirst(); !group.eof(); group.moveNext())
        if (runtime::upper(group["Feld3"].textOrEmpty()) == key)
            return true;
    return false;
}

}  // namespace

void writeChangeTime(const db::Connection& connection, const QString& key)
{
    db::Recordset group;
    openGroup(group, connection, db::LockType::ReadOnly);
    if (!findKey(group, key))
        return;
    // The first suite-wide row of the pair: a user's row with the same key and value is
    // not the signal and stays as it is.
    connection.execute(
        QStringLiteral("UPDATE Ini SET Feld4 = ? WHERE %1 = (SELECT %1 FROM Ini WHERE Feld1 = ? AND Feld2 = ? "
                       "AND Feld3 = ? AND Feld4 IS ? ORDER BY %1 LIMIT 1)")
            .arg(db::kRowKey),
        {runtime::generalDateText(runtime::Clock::now().addSecs(60)), kSuiteMarker, kWriteDbGroup,
         group["Feld3"].value(), group["Feld4"].value()});
}

bool ReadChangeTimes(const db::Connection& connection, const QString& key, QDateTime& changeTime)
{
    changeTime = runtime::zeroDate();
    try {
        db::Recordset group;
        openGroup(group, connection, db::LockType::ReadOnly);
        if (!findKey(group, key))
            return false;
        changeTime = runtime::parseDateTime(group["Feld4"].textOrEmpty()).value_or(runtime::zeroDate());
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace settings
