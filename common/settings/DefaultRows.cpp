#include "common/settings/DefaultRows.h"

#include "common/settings/IniRows.h"
#include "platform/db/Transaction.h"

#include <exception>

namespace settings {

namespace {

    // True when Ini holds a row of the owner, group and key of fields (the key compared
    // exactly, as the readings compare it); run inside the write's transaction, so that a
    // row another program wrote since the step looked is seen.
    bool defaultKeyRowPresent(const db::Connection& connection, const QVariantList& fields)
    {
        db::Recordset present(connection, QStringLiteral("SELECT Feld3 FROM Ini WHERE Feld1 = ? AND Feld2 = ? AND Feld3 = ?"),
                              fields.mid(0, 3), db::LockType::ReadOnly);
        // The database compares without case; the key must match exactly.
        for (; !present.eof(); present.moveNext())
            if (present["Feld3"].textOrEmpty() == fields.at(2).toString())
                return true;
        return false;
    }

}  // namespace

void insertNewUserRows(const db::Connection& connection, const std::vector<QVariantList>& rows)
{
    try {
        db::Transaction transaction(connection);
        for (const QVariantList& row : rows) {
            try {
                if (!defaultKeyRowPresent(connection, row))
                    insertIniRow(connection, row);
            } catch (const std::exception&) {
                // A row that cannot be written is added by a later start.
            }
        }
        transaction.commit();
    } catch (const std::exception&) {
        // Without the rows the defaults hold for this run; a later start writes them.
    }
}

void completeSettings(const db::Connection& connection, db::Recordset& rows, const QMap<QString, int>& lastRowOfKey,
                      const std::vector<UnsetSetting>& settings)
{
    if (settings.empty())
        return;
    db::Transaction transaction(connection);
    for (const UnsetSetting& setting : settings) {
        const auto row = lastRowOfKey.constFind(setting.key);
        if (row == lastRowOfKey.cend()) {
            if (!defaultKeyRowPresent(connection, setting.newRow))
                insertIniRow(connection, setting.newRow);
            continue;
        }
        rows.setBookmark(*row);
        rows[setting.column].setValue(setting.value);
        rows.update();
    }
    transaction.commit();
}

}  // namespace settings
