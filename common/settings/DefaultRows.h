#pragma once
// The rows of a group of per-user defaults: a new user's rows written together, and the
// completion of settings that stay unset after the rows of the group were read.

#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <vector>

namespace settings {

// Inserts a new user's default rows (Feld1 to Feld5 each) in one transaction, each unless
// a row of its owner, group and key exists by then; a row that cannot be written is
// passed over, as is a transaction that cannot begin.
void insertNewUserRows(const db::Connection& connection, const std::vector<QVariantList>& rows);

// A setting that stays unset after the rows were read: the row that holds it is corrected
// in place (column set to value) when the reading met one, else newRow is inserted unless
// a row of its owner, group and key exists by then.
struct UnsetSetting {
    QString key;
    QString column;
    QVariant value;
    QVariantList newRow;
};

// Writes the settings in one transaction; lastRowOfKey gives the bookmark in rows of the
// row of each key the reading met last. Throws when a write fails.
void completeSettings(const db::Connection& connection, db::Recordset& rows, const QMap<QString, int>& lastRowOfKey,
                      const std::vector<UnsetSetting>& settings);

}  // namespace settings
