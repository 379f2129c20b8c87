#pragma once
// The column name of the key that identifies a row in every table of the database.

#include <QLatin1StringView>

namespace db {

// The key every table's rows carry: ascending in the order the rows were written, usable to
// select, to order by and to address one row in SQL texts.
inline constexpr QLatin1StringView kRowKey{"rowid"};

}  // namespace db
